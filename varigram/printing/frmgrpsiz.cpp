/*
 * Lets the user pick a width and height in percent with two scroll bars and draws the choice as
 * nested frames. The constructor loads the stored options into the controls, and the bars' changes
 * then run through barChanged to UpdateCopySizeDisplay. The flag setting_ marks moves made by the
 * code itself, so that one user action leads to one redraw. The options are written back only in
 * cmdokClick.
 */
#include "varigram/printing/frmgrpsiz.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "runtime/twips.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/frmprintopt.h"
#include "varigram/printing/logic/copy_size.h"

namespace vg {

namespace {

// The 200 % frame, in twips, and what the chosen size keeps clear of it at 200 %.
constexpr double kBigWidth = 2880;
constexpr double kBigHeight = 2160;
constexpr double kSizeInset = 30;

// Rounds to the nearest pixel instead of cutting off the fraction.
int pixels(double twips) { return int(std::lround(twips / kScreenTwipsPerPixel)); }

void place(QFrame* shape, const ShapePlace& at) {
    // A size that rounds to nothing is still drawn one pixel wide or high.
    shape->setGeometry(pixels(at.left), pixels(at.top), std::max(1, pixels(at.width)), std::max(1, pixels(at.height)));
}

QFrame* shape(QWidget* parent, const char* name, const char* style) {
    auto* frame = named(new QFrame(parent), name);
    // The style is tied to the frame's object name, so the name given here has to be the one the
    // widget carries.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(QLatin1String(name), QLatin1String(style)));
    return frame;
}

}  // namespace

FrmGrpSiz::FrmGrpSiz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmgrpsiz"));
    setWindowTitle(QStringLiteral("Copy Sized"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        named(new QLabel(QStringLiteral("Use the scroll bars to obtain your required size."), this), "Label1"));

    auto* picture = named(new QWidget(this), "picSize");
    // One pixel more than the 200 % frame each way, so its right and bottom borders lie inside the
    // picture.
    picture->setFixedSize(pixels(kBigWidth) + 1, pixels(kBigHeight) + 1);
    shpbig_ = shape(picture, "shpbig", "border: 1px solid #606060; background: white;");
    shpnorm_ = shape(picture, "shpnorm", "border: 1px dashed #606060; background: transparent;");
    shpsize_ = shape(picture, "shpsize", "border: 2px solid #0000c0; background: rgba(0, 0, 192, 40);");
    place(shpbig_, {0, 0, kBigWidth, kBigHeight});
    HScroll1_ = named(new QScrollBar(Qt::Horizontal, this), "HScroll1");
    VScroll1_ = named(new QScrollBar(Qt::Vertical, this), "VScroll1");
    auto* bars = new QGridLayout;
    bars->addWidget(picture, 0, 0);
    bars->addWidget(VScroll1_, 0, 1);
    bars->addWidget(HScroll1_, 1, 0);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addLayout(bars);
    pictureRow->addStretch();
    layout->addLayout(pictureRow);

    lblpercent_ = named(new QLabel(QStringLiteral("100x100 %"), this), "lblpercent");
    lblpercent_->setAlignment(Qt::AlignHCenter);
    layout->addWidget(lblpercent_);
    chkkeep_ = named(new QCheckBox(QStringLiteral("&Keep Dimensions"), this), "chkkeep");
    chkAdjustFont_ = named(new QCheckBox(QStringLiteral("&Adjust Text Size"), this), "chkAdjustFont");
    layout->addWidget(chkkeep_);
    layout->addWidget(chkAdjustFont_);
    AddOkCancelRow(this, layout, "cmdok", "cmdcan", [this] { cmdokClick(); });

    // The load.
    {
        const FlagAt guard(setting_, true);
        const ProgramOptions& o = appState().options;
        for (QScrollBar* bar : {HScroll1_, VScroll1_}) {
            // The range must come before the value: a scroll bar starts with 0 to 99 and would cut
            // a stored 150 down to 99. Both bars share one range, so either can take the other's
            // value.
            bar->setRange(o.GraphCopyMinPercent, o.GraphCopyMaxPercent);
            bar->setPageStep(10);
        }
        HScroll1_->setValue(o.GraphCopyPercentX);
        VScroll1_->setValue(o.GraphCopyPercentY);
        chkkeep_->setChecked(o.GraphCopyKeepDimension);
        chkAdjustFont_->setChecked(o.GraphCopyAdjustFontSize);
    }
    // This has to follow the block above, because the method returns at once while setting_ is
    // true.
    UpdateCopySizeDisplay();
    // The signals are connected after the load, so filling in the stored values does not call the
    // handlers.
    connect(HScroll1_, &QScrollBar::valueChanged, this, [this] { barChanged(HScroll1_, VScroll1_); });
    connect(VScroll1_, &QScrollBar::valueChanged, this, [this] { barChanged(VScroll1_, HScroll1_); });
    // The clicked signal comes from the user's action and not from setChecked.
    connect(chkkeep_, &QCheckBox::clicked, this, [this] { chkkeepClick(); });
    adjustSize();
    CentreOnScreen(this);
    SetFormIcon(this);
}

void FrmGrpSiz::UpdateCopySizeDisplay() {
    if (setting_) return;
    const auto x = Integer(HScroll1_->value());
    const auto y = Integer(VScroll1_->value());
    lblpercent_->setText(qs(CopySizePercentText(x, y)));
    const CopySizeShapes shapes = CopySizeShapesFor({0, 0, kBigWidth, kBigHeight}, x, y, kSizeInset);
    place(shpnorm_, shapes.normal);
    place(shpsize_, shapes.chosen);
    // The chosen size stays on top, so its outline is not covered by the 100 % frame when it is
    // the smaller one.
    shpsize_->raise();
}

void FrmGrpSiz::barChanged(QScrollBar* moved, QScrollBar* other) {
    if (setting_) return;
    {
        const FlagAt guard(setting_, true);
        // With the dimensions kept, moving one bar to 150 sets the other to 150; that raises
        // valueChanged and enters barChanged again, where setting_ ends the call. The display is
        // then updated once, with both values in place.
        if (chkkeep_->isChecked()) other->setValue(moved->value());
    }
    UpdateCopySizeDisplay();
}

// Ticked or cleared, the height takes the width once.
void FrmGrpSiz::chkkeepClick() {
    if (setting_) return;
    {
        const FlagAt guard(setting_, true);
        VScroll1_->setValue(HScroll1_->value());
    }
    UpdateCopySizeDisplay();
}

void FrmGrpSiz::cmdokClick() {
    // Set on every OK, even when no value has changed. The dialog does not clear it on opening, so
    // a caller that reads it as the confirmation has to clear it beforehand.
    coreState().blnNeedsRedraw = kTrue;
    ProgramOptions& o = appState().options;
    o.GraphCopyPercentX = Integer(HScroll1_->value());
    o.GraphCopyPercentY = Integer(VScroll1_->value());
    o.GraphCopyKeepDimension = chkkeep_->isChecked();
    o.GraphCopyAdjustFontSize = chkAdjustFont_->isChecked();
    accept();
}

void ShowCopySizeDialog(QWidget* parent) {
    FrmGrpSiz dialog(parent);
    dialog.exec();
}

}  // namespace vg
