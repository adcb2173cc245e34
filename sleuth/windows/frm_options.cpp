/*
 * Builds the options dialog from fixed positions in twips and carries the diagnosis settings
 * between their store and the widgets. The constructor builds the four pages, which fill checks_
 * and the number boxes, and only then loads the stored options into them. OK gathers the widgets
 * into one DiagnosisOptions, has its numbers checked, saves it and clears blnCancel, which tells
 * the report window to make its report again. Defaults writes to the store at once and closes as
 * if cancelled.
 */
#include "sleuth/windows/frm_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "promptkit/procs.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"
#include "sleuth/logic/sleuth_show.h"
#include "sleuth/windows/window_parts.h"

namespace vg::sleuth {

namespace {

constexpr int kBoxExclamation = 48;
constexpr int kBoxInformation = 64;
// Holds for the arrow buttons only; a number typed in is left as it is until OK passes it to
// LastUnfitNumber.
constexpr Long kMostRunLength = 32767;

template <typename W>
W* placed(W* widget, QWidget* page, const char* name, QRect where) {
    // The page becomes the parent, so it owns the widget and the rectangle, already in pixels,
    // counts from the page's corner.
    widget->setParent(page);
    widget->setGeometry(where);
    return Named(widget, name);
}

// A picture of a rule: the centre line, the lines 1, 2 and 3 SD from it, and points (in SD from
// the centre line) that the rule finds. widthTwips and heightTwips give its size.
QPixmap rulePicture(const std::vector<double>& sds, int widthTwips = 2400, int heightTwips = 1200) {
    const int w = twipsToPixels(widthTwips), h = twipsToPixels(heightTwips);
    QPixmap picture(w, h);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Six SD, from -3 to +3, share the height less 4 pixels at the top and bottom. At 80 pixels
    // high an SD is 12 pixels and the outer lines lie at 4 and 76.
    const double sd = (h - 8) / 6.0, centre = h / 2.0;
    for (int k = -3; k <= 3; ++k) {
        p.setPen(k == 0
                     ? QPen(Qt::darkGreen, 1, Qt::DashLine)
                     : QPen(std::abs(k) == 3 ? Qt::red : Qt::gray, 1, std::abs(k) == 3 ? Qt::SolidLine : Qt::DotLine));
        // Qt's y grows downwards, so SDs above the centre line are subtracted.
        p.drawLine(QPointF(0, centre - k * sd), QPointF(w, centre - k * sd));
    }
    QPolygonF line;
    // The points spread over the width less 8 pixels at each side: 160 pixels and 5 points give a
    // step of 36. The floor of 1 avoids dividing by zero for a single point.
    const double step = double(w - 16) / double(std::max<std::size_t>(sds.size() - 1, 1));
    double x = 8;
    for (double v : sds) {
        line << QPointF(x, centre - v * sd);
        x += step;
    }
    p.setPen(QPen(Qt::blue, 2));
    p.drawPolyline(line);
    p.setBrush(Qt::blue);
    for (const QPointF& at : line) p.drawEllipse(at, 2.5, 2.5);
    p.setPen(QPen(Qt::black));
    // Without this the frame would be filled with the points' blue and cover the picture.
    p.setBrush(Qt::NoBrush);
    // The outline reaches one pixel past the size given, so a full w by h would lose its right and
    // bottom edges.
    p.drawRect(0, 0, w - 1, h - 1);
    return picture;
}

// The pictures of the zigzag options: points going up and down as the option asks (ticked) or
// not (cleared).
enum PictureKind { kAboutCentre, kFrom1SD, kAtLeast1SD };

QPixmap zigZagPicture(int kind, bool ticked) {
    // These heights satisfy all three options: they lie on both sides of the line, 1.5 SD from it
    // and 3 SD apart. Each cleared picture below breaks the option it is for.
    double high = 1.5, low = -1.5;
    // Both 1.5 and 0.4 are above the line, so the zigzag does not cross it.
    if (!ticked && kind == kAboutCentre) low = 0.4;
    // The points still cross the line but stay within 1 SD of it.
    if (!ticked && kind == kFrom1SD) high = 0.5, low = -0.5;
    // The points 1.5 and 1.0 are only 0.5 SD apart.
    if (!ticked && kind == kAtLeast1SD) low = 1.0;
    std::vector<double> sds;
    for (int i = 0; i < 8; ++i) sds.push_back(i % 2 == 0 ? high : low);
    return rulePicture(sds, 1800, 1080);
}

QLabel* pictureOfRule(QWidget* page, const char* name, int x, int y, const std::vector<double>& sds) {
    auto* picture = Named(new QLabel(page), name);
    picture->setPixmap(rulePicture(sds));
    // This size must match rulePicture's default size, or the label would cut the picture or leave
    // a gap beside it.
    picture->setGeometry(TwipsRect(x, y, 2400, 1200));
    return picture;
}

}  // namespace

FrmOptions::FrmOptions(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Diagnosis Options"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(DesignFont());

    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menuBar"));
    QAction* about = menu->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [this] { aboutClicked(); });
    // The body starts below the menu bar, so positions within it need no allowance for the menu's
    // height.
    const int top = menu->sizeHint().height();
    auto* body = new QWidget(this);
    body->setGeometry(0, top, twipsToPixels(7485), twipsToPixels(7215));

    placed(new QLabel(QStringLiteral("Please select which irregularities you would like to look for:")), body, "Label1",
           TwipsRect(120, 120, 7215, 300));
    tbsLookFor_ = placed(new QTabWidget, body, "tbsLookFor", TwipsRect(120, 480, 7215, 5775));
    // The four captions side by side in the strip's width.
    tbsLookFor_->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 7px; }"));
    struct Tab {
        const char* caption;
        const char* key;
        const char* tip;
    };
    const Tab tabs[] = {
        {"Commonly Used", "Common", "Commonly Used Irregularities"},
        {"Repeated Patterns", "Patterns", "Look for Repeating Patterns"},
        {"SD Levels", "Levels", "Look for irregularities between Process SD Levels"},
        {"Advanced SD Levels", "AdvancedLevels", "Look for more irregularities between Process SD Levels"},
    };
    // A braced list is evaluated from left to right, so the numbers in the separators' names run
    // on in page order. The order must also match the captions in tabs.
    QWidget* const pages[] = {buildCommonPage(), buildPatternsPage(), buildLevelsPage(), buildAdvancedLevelsPage()};
    for (int i = 0; i < 4; ++i) {
        pages[i]->setObjectName(QStringLiteral("fraLookFor_%1").arg(i));
        tbsLookFor_->addTab(pages[i], QString::fromUtf8(tabs[i].caption));
        tbsLookFor_->tabBar()->setTabData(i, QString::fromUtf8(tabs[i].key));
        tbsLookFor_->setTabToolTip(i, QString::fromUtf8(tabs[i].tip));
    }
    // Adding the first tab already changes the current index, so the signal is connected after the
    // pages are in; tabClicked also uses the SD note, which is made below.
    connect(tbsLookFor_, &QTabWidget::currentChanged, this, [this](int index) { tabClicked(index); });

    lblWhatIsSD_ = placed(new QLabel(QStringLiteral("(By 'SD' is meant the Process Standard Deviation, i.e. a third of "
                                                    "the distance between the central line and the control limits.)")),
                          body, "lblWhatIsSD", TwipsRect(120, 6360, 4335, 585));
    lblWhatIsSD_->setWordWrap(true);
    // The dialog opens on the first page, whose captions do not mention SD.
    lblWhatIsSD_->hide();
    auto* cmdCancel =
        placed(new QPushButton(QStringLiteral("Cancel")), body, "cmdCancel", TwipsRect(4440, 6360, 1335, 375));
    auto* cmdOk = placed(new QPushButton(QStringLiteral("OK")), body, "cmdOk", TwipsRect(6000, 6360, 1335, 375));
    auto* cmdDefaults =
        placed(new QPushButton(QStringLiteral("&Defaults")), body, "cmdDefaults", TwipsRect(6000, 6840, 1455, 255));
    cmdOk->setDefault(true);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetEscapeButton(this, cmdCancel);
    connect(cmdOk, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cmdDefaults, &QPushButton::clicked, this, [this] { defaultsClicked(); });

    // The client area ends 120 twips below the lower of Defaults and the SD note.
    const int bottom = std::max(6840 + 255, 6360 + 585) + 120;
    setFixedSize(twipsToPixels(7485), top + twipsToPixels(bottom));
    // Must stay after the pages are built, because it writes through the pointers they fill.
    loadDiagnosisOptions();
}

QCheckBox* FrmOptions::checkFor(QWidget* page, std::size_t key, const char* name, const char* caption, int x, int y,
                                int height, int width) {
    // A width of 0 asks for the room up to 6960 twips: a box at 240 becomes 6720 wide.
    if (width == 0) width = 6960 - x;
    auto* box = placed(new QCheckBox, page, name, TwipsRect(x, y, width, height));
    // A check box does not wrap its caption, so the lines are broken here, which needs the box's
    // final width.
    box->setText(CaptionInLines(font(), QString::fromUtf8(caption), box->width()));
    // The key is the place of this rule in DiagnosisOptions::checkFor. Loading and saving go
    // through every entry of checks_, so each key needs a box; the pages use 0 to 12, once each.
    checks_.at(key) = box;
    return box;
}

QLineEdit* FrmOptions::numberBox(QWidget* page, const char* name, const char* labelName, const char* label, int labelX,
                                 int x, int y, Long least) {
    auto* box = placed(new QLineEdit, page, name, TwipsRect(x, y, 495, 375));
    // The label ends 60 twips short of the box. It starts 60 higher and is 120 taller, so their
    // middles are level.
    auto* caption =
        placed(new QLabel(QString::fromUtf8(label)), page, labelName, TwipsRect(labelX, y - 60, x - labelX - 60, 495));
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buddy makes the label's underlined letter move the focus to the box.
    caption->setBuddy(box);
    // Drops the "txt" in front, so txtWithin1SD gets the buttons updWithin1SDUp and
    // updWithin1SDDown.
    const QString stem = QString::fromLatin1(name).mid(3);
    const auto stepper = [&](const char* suffix, Qt::ArrowType arrow, int dy, int step) {
        auto* b = new QToolButton(page);
        b->setObjectName(QStringLiteral("upd") + stem + QLatin1String(suffix));
        b->setArrowType(arrow);
        b->setGeometry(TwipsRect(x + 495, y + dy, 255, 188));
        // The click comes long after numberBox has returned, so the lambda holds copies of box,
        // step and least and no references to them.
        connect(b, &QToolButton::clicked, this, [box, step, least] {
            const Long now = WholeNumberOfText(box->text().toStdString());
            // Clamping also brings in a number typed outside the range: with 40000 in the box,
            // either arrow sets 32767.
            box->setText(QString::number(std::clamp<Long>(now + step, least, kMostRunLength)));
        });
    };
    stepper("Up", Qt::UpArrow, 0, 1);
    stepper("Down", Qt::DownArrow, 188, -1);
    return box;
}

QStackedWidget* FrmOptions::picturePair(QWidget* page, const char* ticked, const char* cleared, int kind, int x,
                                        int y) {
    auto* stack = placed(new QStackedWidget, page, "", TwipsRect(x, y, 1800, 1080));
    stack->setObjectName(QString::fromLatin1(ticked) + QStringLiteral("Pair"));
    // The order matters: the ticked picture becomes page 0 and the cleared one page 1, which
    // zigZagOption counts on.
    for (const auto& [name, state] : {std::pair<const char*, bool>{ticked, true}, {cleared, false}}) {
        auto* picture = new QLabel;
        picture->setObjectName(QLatin1String(name));
        picture->setPixmap(zigZagPicture(kind, state));
        stack->addWidget(picture);
    }
    return stack;
}

QCheckBox* FrmOptions::zigZagOption(QWidget* page, const char* name, const char* caption, int x, int y,
                                    QStackedWidget* pictures) {
    auto* box = placed(new QCheckBox(QString::fromUtf8(caption)), page, name, TwipsRect(x, y, 6960 - x, 300));
    // The picture in front shows what the box's state means.
    connect(box, &QCheckBox::toggled, pictures, [pictures](bool ticked) { pictures->setCurrentIndex(ticked ? 0 : 1); });
    // A new box is cleared, and toggled is sent only on a change, so the cleared picture has to be
    // put in front here.
    pictures->setCurrentIndex(1);
    return box;
}

void FrmOptions::separator(QWidget* page, int y) {
    auto* line = new QFrame(page);
    // The running number keeps the names of the separators apart across the pages.
    line->setObjectName(QStringLiteral("linSep_%1").arg(separators_++));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // From 240 twips in to 240 twips short of the tab strip's client width.
    line->setGeometry(twipsToPixels(240), twipsToPixels(y), twipsToPixels(7215 - 2 * 240 - 60), 2);
}

QWidget* FrmOptions::buildCommonPage() {
    auto* page = new QWidget;
    checkFor(page, 0, "chkAboveUCL", "Points above &UCL", 240, 240);
    placed(new QLabel(QStringLiteral("For Single Measurements Chart Only:")), page, "lblSingleMeasOnly_0",
           TwipsRect(600, 720, 4000, 240));
    checkFor(page, 1, "chkAboveUCLForMR", "&Diagnose Moving Range (MR) Chart Also", 600, 960);
    separator(page, 1500);
    checkFor(page, 2, "chkBelowLCL", "Points below &LCL", 240, 1920);
    separator(page, 2520);
    checkFor(page, 3, "chkEitherSideMean", "&Consecutive Points are all on one side of the Centre Line", 240, 3000);
    // The lowest number the arrows reach comes from the setting's own definition, so the two
    // cannot drift apart.
    txtNumSigEitherSideCentre_ = numberBox(page, "txtNumSigEitherSideCentre", "Label2", "&Number of Significant Points",
                                           240, 2640, 3360, kAllAboveBelowMean.least);
    checkFor(page, 4, "chkEitherSideMeanForMR", "D&iagnose Moving Range (MR) Chart Also", 600, 4080);
    placed(new QLabel(QStringLiteral("(Single Measurements Chart Only)")), page, "lblSingleMeasOnly_1",
           TwipsRect(840, 4320, 4000, 240));
    txtNumSigEitherSideCentreMR_ =
        numberBox(page, "txtNumSigEitherSideCentreMR", "Label7", "Nu&mber of Significant Points", 600, 3600, 4560,
                  kAllAboveBelowMeanMR.least);
    return page;
}

QWidget* FrmOptions::buildPatternsPage() {
    auto* page = new QWidget;
    checkFor(page, 10, "chkAllIncreasingOrDecreasing",
             "Consecutive Points are either all &Increasing or All Decreasing", 240, 240);
    txtNumSigIncDec_ = numberBox(page, "txtNumSigIncDec", "Label3", "&Number of Significant Points", 240, 2640, 1080,
                                 kAllIncreasingOrDecreasing.least);
    separator(page, 1620);
    // The keys do not follow the pages: this page has 10 and 12, while 9 and 11 are on the
    // advanced page.
    checkFor(page, 12, "chkZigZag", "Consecutive Points are in a &ZigZag Form", 240, 1800);
    // The pictures come before the boxes because each box is connected to its pair as it is made.
    QStackedWidget* from = picturePair(page, "imgZigZagFrom1SD", "imgVbdFyuKueYwly1BL", kFrom1SD, 240, 4080);
    QStackedWidget* apart = picturePair(page, "imgZigZagAtLeast1SD", "imcLlbCldKcwDeUblgj8SA", kAtLeast1SD, 2520, 4080);
    QStackedWidget* about = picturePair(page, "imgZigZagWithMean", "imgZigZagWithoutMean", kAboutCentre, 4800, 4080);
    // Focus moves in the order in which widgets were made, as no tab order is set here, so these
    // controls are made from top to bottom.
    chkZigZagAboutCentre_ =
        zigZagOption(page, "chkZigZagAboutCentre", "ZigZag Must Be About the &Centre Line", 600, 2160, about);
    txtNumSigZigZag_ = numberBox(page, "txtNumSigZigZag", "Label4",
                                 "Number of &Times Pattern Repeats (e.g. 7 repeats is zigzagging on 14 points)", 600,
                                 4200, 2640, kZigZagRepeats.least);
    chkZigZagFrom1SD_ =
        zigZagOption(page, "chkZigZagFrom1SD", "ZigZags At Least 1SD Away &From Centre Line", 600, 3240, from);
    chkZigZagAtLeast1SD_ =
        zigZagOption(page, "chkZigZagAtLeast1SD", "ZigZags At Least 1SD &Between  Points", 600, 3600, apart);
    return page;
}

QWidget* FrmOptions::buildLevelsPage() {
    auto* page = new QWidget;
    // Above the centre line on the left, below it on the right.
    const int width = 2880, height = 600;
    checkFor(page, 5, "chkBetween23SDAbove",
             "2 out of 3 consecutive points are all above the centre line and between &2 and 3 SD", 240, 240, height,
             width);
    checkFor(page, 6, "chkBetween23SDBelow",
             "2 out of 3 consecutive points are all below the centre line and between 2 and &3 SD", 3360, 240, height,
             width);
    separator(page, 2280);
    checkFor(page, 7, "chkBetween13SDAbove",
             "4 out of 5 consecutive points are all above the centre line and between &1 and 3 SD", 240, 2640, height,
             width);
    checkFor(page, 8, "chkBetween13SDBelow",
             "4 out of 5 consecutive points are all below the centre line and between 1 and 3 &SD", 3360, 2640, height,
             width);
    // The points 2.4 and 2.6 are two of three neighbours between 2 and 3 SD, with 1.0 as the one
    // allowed outside.
    pictureOfRule(page, "imgBetween23SDAbove", 480, 960, {0.5, 2.4, 1.0, 2.6, 0.2});
    pictureOfRule(page, "imgBetween23SDBelow", 3600, 960, {-0.5, -2.4, -1.0, -2.6, -0.2});
    // Four of the five points lie between 1 and 3 SD; 0.4 is the one that does not.
    pictureOfRule(page, "imgBetween13SDAbove", 480, 3360, {1.3, 1.6, 0.4, 1.2, 1.8});
    pictureOfRule(page, "imgBetween13SDBelow", 3600, 3360, {-1.3, -1.6, -0.4, -1.2, -1.8});
    auto* divider = Named(new QFrame(page), "linDivide");
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setGeometry(TwipsRect(3240, 240, 30, 4440));
    return page;
}

QWidget* FrmOptions::buildAdvancedLevelsPage() {
    auto* page = new QWidget;
    checkFor(page, 9, "chkWithin1SD", "Consecutive Points are all &within 1SD of the centre line", 240, 240, 495, 3480);
    txtWithin1SD_ = numberBox(page, "txtWithin1SD", "Label5", "&Number of Significant Points", 240, 2640, 1680,
                              kAllWithin1SD.least);
    pictureOfRule(page, "imgWithin1SD", 3960, 240, {0.3, -0.4, 0.2, -0.2, 0.5, -0.6, 0.1, 0.4, -0.3});
    checkFor(page, 11, "chkExtremeSwitch", "An Extreme &Switch", 240, 2520, 300, 3480);
    // The switch is the step from 2.5 to -2.4, two neighbours in opposite outer zones.
    pictureOfRule(page, "imgExtremeSwitch", 3960, 2520, {0.2, 2.5, -2.4, 0.3});
    auto* switchNote =
        placed(new QLabel(QStringLiteral("(from beyond 2SD one side of central line to beyond 2SD the other side.)")),
               page, "Label6", TwipsRect(600, 2880, 3240, 735));
    switchNote->setWordWrap(true);
    separator(page, 3960);
    return page;
}

void FrmOptions::tabClicked(int index) {
    if (index == currentTab_) return;
    currentTab_ = index;
    // The pages after the first use SD in their captions, so the note explaining it goes with
    // them.
    lblWhatIsSD_->setVisible(index >= 1);
}

void FrmOptions::loadDiagnosisOptions() {
    const DiagnosisOptions o = LoadDiagnosisOptions();
    // Only ticks are set, which suffices for boxes just built; a second load into the same dialog
    // would not clear a box ticked before.
    for (std::size_t i = 0; i < checks_.size(); ++i)
        if (o.checkFor[i]) checks_[i]->setChecked(true);
    txtNumSigIncDec_->setText(QString::fromStdString(o.increasingOrDecreasing));
    txtWithin1SD_->setText(QString::fromStdString(o.within1SD));
    txtNumSigEitherSideCentre_->setText(QString::fromStdString(o.eitherSideCentre));
    txtNumSigEitherSideCentreMR_->setText(QString::fromStdString(o.eitherSideCentreMR));
    // Ticking these boxes sends toggled, which brings their ticked pictures to the front.
    chkZigZagAboutCentre_->setChecked(o.zigZagAboutCentre);
    chkZigZagFrom1SD_->setChecked(o.zigZagFrom1SD);
    chkZigZagAtLeast1SD_->setChecked(o.zigZagAtLeast1SD);
    txtNumSigZigZag_->setText(QString::fromStdString(o.zigZagRepeats));
}

// The counterpart of loadDiagnosisOptions: an option added to one must be added to the other, or
// it would be lost on OK. Numbers stay text here, so that unfit input reaches the check as typed.
DiagnosisOptions FrmOptions::shownOptions() const {
    DiagnosisOptions o;
    for (std::size_t i = 0; i < checks_.size(); ++i) o.checkFor[i] = checks_[i]->isChecked();
    o.eitherSideCentre = txtNumSigEitherSideCentre_->text().toStdString();
    o.eitherSideCentreMR = txtNumSigEitherSideCentreMR_->text().toStdString();
    o.increasingOrDecreasing = txtNumSigIncDec_->text().toStdString();
    o.within1SD = txtWithin1SD_->text().toStdString();
    o.zigZagRepeats = txtNumSigZigZag_->text().toStdString();
    o.zigZagAboutCentre = chkZigZagAboutCentre_->isChecked();
    o.zigZagFrom1SD = chkZigZagFrom1SD_->isChecked();
    o.zigZagAtLeast1SD = chkZigZagAtLeast1SD_->isChecked();
    return o;
}

void FrmOptions::okClicked() {
    const DiagnosisOptions o = shownOptions();
    if (const std::optional<UnfitNumber> unfit = LastUnfitNumber(o)) {
        // The page with the unfit number is brought to the front. Nothing is saved and the dialog
        // stays open, so the other entries are kept.
        tbsLookFor_->setCurrentIndex(unfit->tab);
        // Paints at once, so the page just chosen is drawn before the message box takes over.
        repaint();
        promptkit::Procs().ShowMsgBox(unfit->message, kBoxExclamation, windowTitle().toStdString());
        return;
    }
    SaveDiagnosisOptions(o);
    // showOptions in the report window reads this flag and not the result of exec, so it must be
    // cleared before the dialog closes.
    blnCancel = false;
    accept();
}

void FrmOptions::defaultsClicked() {
    // The defaults are stored without waiting for OK, and what was entered in the dialog is
    // dropped.
    RestoreDefaultDiagnosisOptions();
    // Counts as cancelled, so the report on screen stays as it is; the defaults take effect with
    // the next report made.
    blnCancel = true;
    reject();
}

void FrmOptions::aboutClicked() {
    promptkit::Procs().ShowMsgBox(std::string("Varigram Diagnosis program version ") + kSleuthVersion, kBoxInformation,
                                  windowTitle().toStdString());
}

}  // namespace vg::sleuth
