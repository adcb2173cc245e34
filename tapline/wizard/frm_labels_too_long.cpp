// The labels pattern dialog: the example label's characters over a row of boxes, at most 15
// of them ticked, the characters kept shown as a preview; OK writes "X" and blanks into the
// link's label pattern, Cancel leaves it. Lengths are twips unless a name says pixels.
#include "tapline/wizard/frm_labels_too_long.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "shared/windows/design_layout.h"
#include "shared/windows/escape_button.h"
#include "tapline/wizard/logic/label_pattern.h"

namespace vg::tapline {

namespace {

constexpr int kBoxGap = 30;
constexpr int kRightMargin = 60;
// The row of characters and boxes: its top in the dialog and its height (twips).
constexpr int kRowTop = 900;
constexpr int kRowHeight = 540;

// Without a primary screen a 1024 by 768 area stands in, so the centring and width sums have a
// rectangle to work on.
QRect availableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Index 3 of "optChars" gives "optChars(3)". Callers pass constData() on within the same
// expression, while the returned array is still alive.
QByteArray indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index).toLatin1();
}

}  // namespace

// Builds the fixed parts and box 0 only, since the label is not known yet; FormActivate adds the
// other boxes at the first show. The "tag" property and clsD therefore have to be set before the
// dialog is shown.
frmLabelsTooLong::frmLabelsTooLong(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLabelsTooLong"));
    setWindowTitle(QStringLiteral("Filter for Labels"));
    resize(twipsToPixels(6480), twipsToPixels(2460));
    Label1_ = Named(new QLabel(this), "Label1");
    Label1_->setText(QStringLiteral(
        "If the labels to be imported are too long then by default they will be truncated (maximum length=15). To "
        "change their appearance, please select or deselect which characters/letters to show."));
    Label1_->setWordWrap(true);
    Label1_->setGeometry(twipsToPixels(120), twipsToPixels(120), twipsToPixels(6240), twipsToPixels(675));
    // A label longer than the screen is wide scrolls its row of characters; the dialog stays on
    // the screen.
    rowArea_ = Named(new QScrollArea(this), "rowArea");
    rowArea_->setFrameShape(QFrame::NoFrame);
    rowArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rowArea_->setGeometry(0, twipsToPixels(kRowTop), width(), twipsToPixels(kRowHeight));
    charRow_ = Named(new QWidget, "charRow");
    charRow_->resize(width(), twipsToPixels(kRowHeight));
    // charRow_ was made without a parent; the scroll area takes ownership of it here.
    rowArea_->setWidget(charRow_);
    addCharacterBox(0);
    lblPreview_ = Named(new QLabel(QStringLiteral("Preview:"), this), "lblPreview");
    lblPreview_->setGeometry(twipsToPixels(120), twipsToPixels(1500), twipsToPixels(6240), twipsToPixels(255));
    cmdOK_ = Named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdDefault_ = Named(new QPushButton(QStringLiteral("Cancel"), this), "cmdDefault");
    // Enter presses OK; cmdDefault_ is the Cancel button in spite of its name.
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdDefault_, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    SetEscapeButton(this, cmdDefault_);
    // Centred on the screen.
    const QRect area = availableArea();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// Indexes must be added in order from 0, because the index is both the place in optChars_ and
// lblChars_ and the value the click handler gets.
QCheckBox* frmLabelsTooLong::addCharacterBox(int index) {
    auto* box = Named(new QCheckBox(charRow_), indexedName("optChars", index).constData());
    auto* character = Named(new QLabel(charRow_), indexedName("lblChars", index).constData());
    character->setAlignment(Qt::AlignCenter);
    // The palette's Window colour, which eventFilter changes to mark the focus, is painted only
    // with this on.
    character->setAutoFillBackground(true);
    const int boxWidth = twipsToPixels(255);
    // The step is 255 + 30 = 285 twips, so box 3 starts at 120 + 3 * 285 = 975 twips, before
    // rounding to pixels. The top, 1140 - 900 = 240, lies directly under the 240 twips high
    // character.
    box->setGeometry(twipsToPixels(120) + index * (boxWidth + twipsToPixels(kBoxGap)), twipsToPixels(1140 - kRowTop),
                     boxWidth, twipsToPixels(255));
    character->setGeometry(box->x() + box->width() / 2 - twipsToPixels(120), 0, twipsToPixels(240), twipsToPixels(240));
    box->installEventFilter(this);
    connect(box, &QCheckBox::clicked, this, [this, index] { optChars_Click(index); });
    optChars_.push_back(box);
    lblChars_.push_back(character);
    return box;
}

void frmLabelsTooLong::showEvent(QShowEvent* event) {
    // Runs once only: a second show keeps the boxes and ticks already there instead of adding the
    // row again.
    if (!activated_) FormActivate();
    QDialog::showEvent(event);
}

void frmLabelsTooLong::FormActivate() {
    activated_ = true;
    mstrLabel = property("tag").toString();
    mintLastChar = static_cast<int>(mstrLabel.size()) - 1;
    // With an empty label box 0 stays alone and blank, and mintLastChar of -1 makes the loops over
    // the characters do nothing.
    if (mintLastChar < 0) return;
    lblChars_[0]->setText(mstrLabel.mid(0, 1));
    for (int i = 1; i <= mintLastChar; ++i) {
        addCharacterBox(i);
        lblChars_[static_cast<std::size_t>(i)]->setText(mstrLabel.mid(i, 1));
        // The row is already visible by now, and Qt leaves a child added to a visible parent
        // hidden until it is shown.
        optChars_[static_cast<std::size_t>(i)]->show();
        lblChars_[static_cast<std::size_t>(i)]->show();
    }
    // Box 0 was created before the buttons and the others after them, so creation order would put
    // OK and Cancel between box 0 and box 1.
    for (std::size_t i = 1; i < optChars_.size(); ++i) setTabOrder(optChars_[i - 1], optChars_[i]);
    const std::vector<bool> ticks =
        InitialLabelTicks(static_cast<std::size_t>(mintLastChar + 1), clsD ? clsD->ExDataLabelFilter : std::string());
    for (std::size_t i = 0; i < ticks.size(); ++i) optChars_[i]->setChecked(ticks[i]);
    // Before rounding, 22 characters end at 120 + 21 * 285 + 255 + 60 = 6420 twips and fit the
    // 6480 wide dialog; 23 need 6705 and widen it.
    const int rightEdge = optChars_.back()->x() + optChars_.back()->width() + twipsToPixels(kRightMargin);
    layOutForRow(rightEdge);
    // setChecked does not emit clicked, so the ticks set above have not refreshed the preview.
    ShowLabelPreview();
}

// The dialog widens to hold the row of boxes, as far as the screen allows; a longer row scrolls,
// and the preview and the buttons move down under its scroll bar.
void frmLabelsTooLong::layOutForRow(int rightEdge) {
    const QRect area = availableArea();
    // What the window's borders add to the width; it is taken off the screen's width so that the
    // borders fit too.
    const int frame = frameGeometry().width() - geometry().width();
    const int widest = area.width() - std::max(frame, 0);
    const int wanted = std::max(width(), rightEdge);
    const bool scrolls = wanted > widest;
    const int scrollBar = scrolls ? rowArea_->horizontalScrollBar()->sizeHint().height() : 0;
    resize(std::min(wanted, widest), height() + scrollBar);
    charRow_->resize(rightEdge, twipsToPixels(kRowHeight));
    rowArea_->setGeometry(0, twipsToPixels(kRowTop), width(), twipsToPixels(kRowHeight) + scrollBar);
    lblPreview_->move(lblPreview_->x(), twipsToPixels(1500) + scrollBar);
    lblPreview_->resize(width() - 2 * lblPreview_->x(), lblPreview_->height());
    // Measured from the bottom, so the buttons move down by themselves when the height grew for
    // the scroll bar.
    const int buttonTop = height() - twipsToPixels(495);
    cmdDefault_->setGeometry(width() - twipsToPixels(120) - twipsToPixels(1215), buttonTop, twipsToPixels(1215),
                             twipsToPixels(375));
    cmdOK_->setGeometry(cmdDefault_->x() - twipsToPixels(120) - twipsToPixels(1215), buttonTop, twipsToPixels(1215),
                        twipsToPixels(375));
    // Kept on the screen, its title bar too.
    const int left = std::clamp(x(), area.left(), std::max(area.left(), area.right() + 1 - width() - frame));
    // The upper bound for left is raised to area.left() at least, as std::clamp needs bounds in
    // order; the + 1 is there because QRect::right() is one less than left plus width.
    move(left, std::max(y(), area.top()));
}

// With only the first three boxes of "January" ticked, this shows "Preview: Jan".
void frmLabelsTooLong::ShowLabelPreview() {
    QString kept;
    for (int i = 0; i <= mintLastChar; ++i)
        if (optChars_[static_cast<std::size_t>(i)]->isChecked()) kept += mstrLabel.at(i);
    lblPreview_->setText(QStringLiteral("Preview: ") + kept);
}

// The box already has its new state when this runs. A tick beyond kMostLabelCharacters is taken
// back, and the call to itself then redraws the preview and returns early because the box is no
// longer ticked, so it goes one level deep.
void frmLabelsTooLong::optChars_Click(int index) {
    ShowLabelPreview();
    QCheckBox* box = optChars_[static_cast<std::size_t>(index)];
    if (!box->isChecked()) return;
    int ticked = 0;
    for (const QCheckBox* b : optChars_) ticked += b->isChecked() ? 1 : 0;
    if (ticked <= kMostLabelCharacters) return;
    box->setChecked(false);
    optChars_Click(index);
    QApplication::beep();
}

void frmLabelsTooLong::cmdOK_Click() {
    std::vector<bool> ticks;
    // One entry per character of the label, left to right, ticked or not, so positions in the
    // pattern match positions in the label.
    for (int i = 0; i <= mintLastChar; ++i) ticks.push_back(optChars_[static_cast<std::size_t>(i)]->isChecked());
    if (clsD) clsD->ExDataLabelFilter = LabelPatternFromTicks(ticks);
    accept();
}

void frmLabelsTooLong::cmdDefault_Click() { reject(); }

// Installed on the boxes by addCharacterBox. It highlights the character above the box that has
// the focus and scrolls that box into view, then passes the event on so the box still handles it.
bool frmLabelsTooLong::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (std::size_t i = 0; i < optChars_.size(); ++i) {
            if (optChars_[i] != watched) continue;
            const bool focused = event->type() == QEvent::FocusIn;
            if (focused) rowArea_->ensureWidgetVisible(optChars_[i]);
            QPalette palette = lblChars_[i]->palette();
            // Read afresh at each focus change, so the colours follow the application's current
            // palette.
            const QPalette system = QApplication::palette();
            palette.setColor(QPalette::Window, system.color(focused ? QPalette::Highlight : QPalette::Button));
            palette.setColor(QPalette::WindowText,
                             system.color(focused ? QPalette::HighlightedText : QPalette::ButtonText));
            lblChars_[i]->setPalette(palette);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace vg::tapline
