/*
 * Builds one dialog in two shapes, chosen by the request number given to the constructor. A page
 * number adds a picture widget that redraws the page at each paint and keeps the image, which the
 * Copy command later puts on the clipboard. A request of -1 hides the menu and turns the two names
 * into a question and two button captions. The buttons store their number in answer_ before
 * closing, and ChooseChartPart reads it once exec has returned. Only the preview restores and
 * saves its window placement.
 */
#include "varigram/printing/frm_multi_slave.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/graphics/image_target.h"
#include "runtime/errors.h"
#include "shared/widgets/placed_widget.h"
#include "shared/windows/escape_button.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/printing/logic/multiple_printing.h"

namespace vg {

namespace {

// A name without a space comes back whole, since find gives npos and substr then runs to the end.
std::string firstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

}  // namespace

// The preview's picture: the page drawn afresh at every paint, at the widget's size.
class PreviewPicture : public QWidget {
public:
    PreviewPicture(Integer page, bool sameScales, QWidget* parent)
        : QWidget(parent), page_(page), sameScales_(sameScales) {
        setMinimumSize(200, 150);
    }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override {
        // Each side is held to at least one pixel, so a widget squeezed to no width or height
        // still gets a target to draw on.
        ImageTarget target(std::max(width(), 1), std::max(height(), 1), drawingState().lngBackgroundColour);
        target.SetScaleMode(kScalePixels);
        DrawPagePreview(target, page_, sameScales_);
        // The kept copy is the very picture painted below, so image() matches what was last on
        // screen; before the first paint it is a null image.
        image_ = target.image().copy();
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    Integer page_;
    bool sameScales_;
    QImage image_;
};

FrmMultiSlave::FrmMultiSlave(Integer request, const std::string& partNames, bool sameScales, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmMultiSlave"));
    auto* layout = new QVBoxLayout(this);
    auto* menus = named(new QMenuBar(this), "mnuBar");
    QMenu* mnuEdit = menus->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* copy = mnuEdit->addAction(QStringLiteral("&Copy"));
    copy->setObjectName(QStringLiteral("mnuEditCopy"));
    connect(copy, &QAction::triggered, this, [this] { mnuEditCopyClick(); });
    layout->setMenuBar(menus);
    auto* lblMessage = named(new QLabel(this), "lblMessage");
    lblMessage->setWordWrap(true);
    layout->addWidget(lblMessage);
    auto* buttons = new QHBoxLayout;
    auto* cmdMean = named(new QPushButton(QStringLiteral("Mean"), this), "cmdMean");
    auto* cmdRange = named(new QPushButton(QStringLiteral("Range"), this), "cmdRange");
    auto* cmdCan = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCan");
    connect(cmdMean, &QPushButton::clicked, this, [this] { answerWith(0); });
    connect(cmdRange, &QPushButton::clicked, this, [this] { answerWith(1); });
    connect(cmdCan, &QPushButton::clicked, this, [this] { answerWith(-1); });
    SetEscapeButton(this, cmdCan);
    // picGraph_ stays null for any other request, and picture() then gives a null image.
    if (request >= 1) {
        picGraph_ = new PreviewPicture(request, sameScales, this);
        picGraph_->setObjectName(QStringLiteral("picGraph"));
        layout->addWidget(picGraph_, 1);
    }
    buttons->addStretch();
    buttons->addWidget(cmdMean);
    buttons->addWidget(cmdRange);
    buttons->addWidget(cmdCan);
    layout->addLayout(buttons);

    if (request == -1) {
        menus->hide();
        setWindowTitle(QStringLiteral("Choose Chart"));
        // With Mean before the TAB and Moving Range after it, the question names both in full
        // while the buttons read Mean and Range. Without a TAB the whole text is the upper name
        // and the lower one is empty.
        const auto tab = partNames.find('\t');
        const std::string upper = partNames.substr(0, tab);
        const std::string lower = tab == std::string::npos ? std::string() : partNames.substr(tab + 1);
        lblMessage->setText(qs("Do you want the " + upper + ", or the " + lower + "?"));
        cmdMean->setText(UpperButtonCaption(upper));
        cmdRange->setText(LowerButtonCaption(lower));
    } else if (request >= 1) {
        setWindowTitle(QStringLiteral("Preview (not to scale)"));
        lblMessage->hide();
        cmdMean->hide();
        cmdRange->hide();
        cmdCan->setText(QStringLiteral("Close"));
        resize(800, 600);
        // Where the preview was; maximised the first time.
        PlacedWidget placed(*this, "frmMultiSlave");
        ResumeNext().step([&] { RestoreWindowPlacement(placed, kWindowMaximised); });
        // Set after the restore, so that sizing the window during construction does not overwrite
        // the stored placement; the choice window leaves it false and saves none.
        placementKept_ = true;
    } else {
        menus->hide();
    }
}

QString FrmMultiSlave::UpperButtonCaption(const std::string& name) { return qs(firstWord(name)); }

QString FrmMultiSlave::LowerButtonCaption(const std::string& name) {
    const QString word = qs(firstWord(name));
    // The first word of Moving Range would not name the part, so moving in any capitalisation
    // becomes Range; other first words stand as they are.
    return word.toLower() == QLatin1String("moving") ? QStringLiteral("Range") : word;
}

QImage FrmMultiSlave::picture() const { return picGraph_ ? picGraph_->image() : QImage(); }

void FrmMultiSlave::mnuEditCopyClick() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(picture());
}

// Cancel comes through here too, with -1, so the dialog's result code is Accepted for all three
// buttons and a caller has to read answer() instead.
void FrmMultiSlave::answerWith(Integer value) {
    answer_ = value;
    accept();
}

void FrmMultiSlave::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!placementKept_ || !isVisible()) return;
    ResumeNext steps;  // a placement that cannot be written now is written at the next change
    steps.step([&] { SaveWindowPlacement(PlacedWidget(*this, "frmMultiSlave")); });
}

void FrmMultiSlave::closeEvent(QCloseEvent* event) {
    answer_ = -1;
    QDialog::closeEvent(event);
}

Integer ChooseChartPart(QWidget* parent, const std::string& partNames) {
    FrmMultiSlave choice(-1, partNames, false, parent);
    choice.exec();
    return choice.answer();
}

}  // namespace vg
