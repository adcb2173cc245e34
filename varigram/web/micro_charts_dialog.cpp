/*
 * Shows the MicroCharts settings and carries them between the widgets and a MicroChartsForm. The
 * constructor builds every frame first and then fills the widgets from LoadMicroChartsForm while
 * loading_ is set, which keeps unitClicked from acting. After that the widgets hold the current
 * values: form() reads them into a fresh MicroChartsForm, both when another unit is clicked and
 * when OK is pressed. A unit click passes that form through ChooseMicroChartsUnit and writes the
 * two size texts back, while OK hands it to MicroChartsOk.
 */
#include "varigram/web/micro_charts_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include "runtime/flag_scope.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/dialogs/widget_names.h"

namespace vg {

namespace {

// The width of the notes inside the frames, in pixels; the text beside the picture is narrower.
constexpr int kNoteWidth = 540;
constexpr int kIntroWidth = 500;

// A note broken into lines at its width and exactly as tall as those lines, so that no layout
// can squeeze it.
QLabel* wrappedLabel(const char* text, const char* name, int width = kNoteWidth) {
    auto* label = named(new QLabel(QString::fromUtf8(text)), name);
    label->setWordWrap(true);
    label->setFixedWidth(width);
    // The rectangle only gives the width to wrap at; its height of 0 is no limit, because
    // boundingRect returns the space that the wrapped text needs. The font must therefore be the
    // final one when this is measured.
    const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, label->text());
    label->setFixedHeight(lines.height() + 2);
    return label;
}

// A small axis with a data line and its labels in the style: split over two lines, the last
// label only, or the first and the last.
QPixmap labelStylePicture(int style) {
    // All positions below are pixels of this 132 x 56 picture: the axis frame covers y 3 to 27 and
    // the labels take the space from 28 down.
    QPixmap picture(132, 56);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(4, 3, 123, 24);
    const QPoint line[] = {{8, 20}, {24, 11}, {40, 17}, {56, 9}, {72, 15}, {88, 10}, {104, 18}, {122, 13}};
    p.setPen(QPen(QColor(0, 0, 160), 1));
    // The count must match the points above, whose x runs from 8 to 122 and y from 9 to 20, inside
    // the frame.
    p.drawPolyline(line, 8);
    QFont font = p.font();
    // A size in pixels keeps the text in proportion to the picture, which a size in points would
    // not do on screens of different resolution.
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect under(3, 29, 126, 26);
    switch (style) {
        case kLabelsSplit:
            for (int i = 0; i < 3; ++i) {
                // Three cells of 41 pixels start at x 4, 45 and 86 and end at 127, so together
                // they are as wide as the frame. They hold the 10th, 11th and 12th, each broken
                // after the month.
                const QRect cell(4 + i * 41, 28, 41, 28);
                p.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("%1 Jan\n2024").arg(10 + i));
            }
            break;
        case kLabelsLastOnly: p.drawText(under, Qt::AlignRight | Qt::AlignTop, QStringLiteral("12 Jan 2024")); break;
        // Also takes any style number that the cases above don't name.
        default:
            p.drawText(under, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("1 Jan 2024"));
            p.drawText(under, Qt::AlignRight | Qt::AlignTop, QStringLiteral("12 Jan 2024"));
    }
    return picture;
}

// The folded corner beside the text, drawn in the window's own colours.
QPixmap curlPicture(const QPalette& palette) {
    QPixmap picture(40, 40);
    // The window colour makes the square around the sheet blend into the dialog.
    picture.fill(palette.color(QPalette::Window));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet of five corners, with the lower right one cut off between (36, 24) and (24, 36).
    QPainterPath sheet;
    sheet.moveTo(4, 4);
    sheet.lineTo(36, 4);
    sheet.lineTo(36, 24);
    sheet.lineTo(24, 36);
    sheet.lineTo(4, 36);
    sheet.closeSubpath();
    p.fillPath(sheet, palette.color(QPalette::Base));
    p.setPen(palette.color(QPalette::Dark));
    p.drawPath(sheet);
    // The triangle lies along the cut and is painted after the sheet, so that its fill and outline
    // come on top. It is outlined with the pen set for the sheet.
    QPainterPath fold;
    fold.moveTo(36, 24);
    fold.lineTo(24, 24);
    fold.lineTo(24, 36);
    fold.closeSubpath();
    p.fillPath(fold, palette.color(QPalette::Midlight));
    p.drawPath(fold);
    return picture;
}

}  // namespace

frmMicroCharts::frmMicroCharts(QWidget* parent, ScreenTwips twips) : QDialog(parent), twips_(twips) {
    setObjectName(QStringLiteral("frmMicroCharts"));
    setWindowTitle(QStringLiteral("MicroCharts"));
    auto* top = new QVBoxLayout(this);
    auto* intro = new QHBoxLayout;
    auto* curl = named(new QLabel, "imgcurl");
    curl->setPixmap(curlPicture(palette()));
    intro->addWidget(curl, 0, Qt::AlignTop);
    intro->addWidget(
        wrappedLabel("MicroCharts are 'thumbnail' charts which can be used to summarise a control chart based on "
                     "its most recent points. The thumbnail chart images are saved in the same folder as the "
                     "control chart itself with the suffix '_Thm'. These chart images can be linked into a "
                     "document, and the thumbnail chart images can be updated either individually or as a group "
                     "with any web page images. (Please note that the settings here will apply to all the "
                     "MicroCharts made.)",
                     "lblIntro", kIntroWidth),
        1);
    top->addLayout(intro);

    auto* fraSize = named(new QGroupBox(QStringLiteral("Size of Images")), "fraSize");
    auto* sizeBox = new QVBoxLayout(fraSize);
    auto* sizeGrid = new QGridLayout;
    sizeBox->addLayout(sizeGrid);
    txtWidth_ = named(new QLineEdit, "txtWidth");
    txtHeight_ = named(new QLineEdit, "txtHeight");
    auto* lblWidth = named(new QLabel(QStringLiteral("&Width")), "lblWidth");
    auto* lblHeight = named(new QLabel(QStringLiteral("&Height")), "lblHeight");
    // The buddy makes the letter marked with & in the label a shortcut that moves to the text
    // field.
    lblWidth->setBuddy(txtWidth_);
    lblHeight->setBuddy(txtHeight_);
    sizeGrid->addWidget(lblWidth, 0, 0);
    sizeGrid->addWidget(txtWidth_, 0, 1);
    sizeGrid->addWidget(lblHeight, 1, 0);
    sizeGrid->addWidget(txtHeight_, 1, 1);
    // The position in this list is the unit's number in optSize and in the call to
    // ChooseMicroChartsUnit, so the order can't be changed on its own.
    const char* units[] = {"cm", "inches", "pixels"};
    for (int i = 0; i < 3; ++i) {
        // Adding the buttons to the grid makes fraSize their parent, and radio buttons with one
        // parent exclude each other. The label styles have their own frame, so the two choices
        // stay independent.
        optSize_[std::size_t(i)] = named(new QRadioButton(QString::fromLatin1(units[i])), "optSize", i);
        sizeGrid->addWidget(optSize_[std::size_t(i)], i, 2);
        // The clicked signal comes from the user's choice and not from setChecked, so filling the
        // dialog does not start a conversion through it.
        connect(optSize_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { unitClicked(i); });
    }
    sizeBox->addWidget(wrappedLabel("(Default width is 117 pixels,  height 93 pixels.)", "lblDefaultSize"));
    chkSingleSizeAlso_ =
        named(new QCheckBox(QStringLiteral("Make &Single sized MicroChart also")), "chkSingleSizeAlso");
    sizeBox->addWidget(chkSingleSizeAlso_);
    sizeBox->addWidget(
        wrappedLabel("By default, the MicroCharts are made twice this size: inserting a double-sized MicroChart "
                     "shrunk to 50% yields a better resolution when printing from a document. However, if "
                     "required, a MicroChart with the exact dimensions above can also be made (these file names "
                     "have the suffix '_Sng' as opposed to the double-sized MicroCharts which have a suffix '_Dbl').",
                     "lblSingleSizeNote"));
    top->addWidget(fraSize);

    // A doubled & shows as one; a single one would mark a shortcut letter.
    auto* fraColour = named(new QGroupBox(QStringLiteral("Colour and/or Black && White")), "fraColour");
    auto* colour = new QVBoxLayout(fraColour);
    colour->addWidget(
        wrappedLabel("In addition to colour charts, black & white charts can also be made. The colour "
                     "charts have the suffix '_Col' in their file names, and the black & white charts "
                     "have the suffix '_BlW' in their file names.",
                     "lblColourNote"));
    chkBlackAndWhite_ = named(new QCheckBox(QStringLiteral("Make &Black && White MicroChart")), "chkBlackAndWhite");
    chkHideMeanIfRefLinesBW_ =
        named(new QCheckBox(QStringLiteral("Hide &Mean Line if Reference Lines shown")), "chkHideMeanIfRefLinesBW");
    colour->addWidget(chkBlackAndWhite_);
    colour->addWidget(chkHideMeanIfRefLinesBW_);
    colour->addWidget(
        wrappedLabel("The B&W Microcharts show the control limits via shading, and the central mean "
                     "line via a dotted line. However, the central line can be removed if reference "
                     "lines can not be clearly distinguished.",
                     "lblBlackAndWhiteNote"));
    top->addWidget(fraColour);

    auto* fraLabels = named(new QGroupBox(QStringLiteral("Show Horizontal Axis Labels:  ")), "fraLabels");
    auto* labels = new QGridLayout(fraLabels);
    const char* styles[] = {"S&plit across lines", "&Last Label Only", "&First and Last Labels Only"};
    for (int i = 0; i < 3; ++i) {
        optLabels_[std::size_t(i)] = named(new QRadioButton(QString::fromLatin1(styles[i])), "optLabels", i);
        imgLabels_[std::size_t(i)] = named(new QLabel, "imgLabels", i);
        // The picture is chosen by the button's number, so the captions above must stand in the
        // order of the style numbers that labelStylePicture tests.
        imgLabels_[std::size_t(i)]->setPixmap(labelStylePicture(i));
        // A QLabel has no clicked signal, so the dialog watches the picture's events itself in
        // eventFilter.
        imgLabels_[std::size_t(i)]->installEventFilter(this);
        labels->addWidget(optLabels_[std::size_t(i)], i, 0);
        labels->addWidget(imgLabels_[std::size_t(i)], i, 1);
    }
    top->addWidget(fraLabels);

    chkShowFullTitle_ =
        named(new QCheckBox(QStringLiteral("Show Full &Title at the Bottom of the MicroChart")), "chkShowFullTitle");
    chkShowPointColours_ = named(new QCheckBox(QStringLiteral("Show Point &Colours")), "chkShowPointColours");
    top->addWidget(chkShowFullTitle_);
    top->addWidget(chkShowPointColours_);

    AddOkCancelRow(this, top, "OKButton", "CancelButton", [this] { ok(); });

    // Loading: selecting the stored unit converts nothing.
    {
        const FlagScope loading(loading_);
        const MicroChartsForm f = LoadMicroChartsForm(twips_);
        // The number is used as an index without a test, so the loaded form must name one of the
        // three units.
        optSize_[std::size_t(f.optSize)]->setChecked(true);
        // The texts are shown as loaded; they are expected to be in the unit selected just above.
        txtWidth_->setText(qs(f.txtWidth));
        txtHeight_->setText(qs(f.txtHeight));
        chkSingleSizeAlso_->setChecked(f.chkSingleSizeAlso);
        chkBlackAndWhite_->setChecked(f.chkBlackAndWhite);
        chkHideMeanIfRefLinesBW_->setChecked(f.chkHideMeanIfRefLinesBW);
        // A negative number means that no label style is chosen: all three buttons stay off, and
        // form() gives -1 back until one is selected.
        if (f.optLabels >= 0) optLabels_[std::size_t(f.optLabels)]->setChecked(true);
        chkShowFullTitle_->setChecked(f.chkShowFullTitle);
        chkShowPointColours_->setChecked(f.chkShowPointColours);
    }
    SetFormIcon(this);
}

// Reads the widgets as they stand and changes none of them. The size texts are passed on as typed,
// without a check here.
MicroChartsForm frmMicroCharts::form() const {
    MicroChartsForm f;
    f.txtWidth = ss(txtWidth_->text());
    f.txtHeight = ss(txtHeight_->text());
    // If no button were on, optSize would keep the form's own default.
    for (int i = 0; i < 3; ++i)
        if (optSize_[std::size_t(i)]->isChecked()) f.optSize = Integer(i);
    f.chkSingleSizeAlso = chkSingleSizeAlso_->isChecked();
    f.chkBlackAndWhite = chkBlackAndWhite_->isChecked();
    f.chkHideMeanIfRefLinesBW = chkHideMeanIfRefLinesBW_->isChecked();
    f.optLabels = -1;
    // Counting down would let the lowest number win if several were on; with none on, -1 remains.
    for (int i = 2; i >= 0; --i)
        if (optLabels_[std::size_t(i)]->isChecked()) f.optLabels = Integer(i);
    f.chkShowFullTitle = chkShowFullTitle_->isChecked();
    f.chkShowPointColours = chkShowPointColours_->isChecked();
    return f;
}

void frmMicroCharts::unitClicked(int unit) {
    if (loading_) return;
    // The clicked button is already on when its signal arrives, so this form names the new unit
    // while its texts are still those from before the click.
    MicroChartsForm f = form();
    ChooseMicroChartsUnit(f, Integer(unit), twips_);
    // Only the two size texts go back to the widgets; the other fields of the form are not shown
    // again.
    txtWidth_->setText(qs(f.txtWidth));
    txtHeight_->setText(qs(f.txtHeight));
}

// A click on a label style's picture selects its option.
bool frmMicroCharts::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of any mouse button, not just the left one.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (std::size_t i = 0; i < imgLabels_.size(); ++i)
            if (watched == imgLabels_[i]) optLabels_[i]->setChecked(true);
    }
    // The event is passed on even after a match, so the label still gets its normal handling.
    return QDialog::eventFilter(watched, event);
}

void frmMicroCharts::ok() {
    // The form is read inside the function passed on, so it holds what the widgets show when
    // FinishOk calls it.
    FinishOk(this, [this] { return MicroChartsOk(form(), twips_); });
}

void OpenMicroChartsDialog(QWidget* parent) {
    // Declared before the dialog so that it ends after it: locals are destroyed in reverse order.
    MainWindowDialogScope scope;
    frmMicroCharts dialog(parent);
    // Returns only when the dialog has been closed, so the dialog can live on the stack.
    dialog.exec();
}

}  // namespace vg
