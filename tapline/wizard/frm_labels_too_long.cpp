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

#include "shared/windows/design_layout.h"
#include "tapline/wizard/logic/label_pattern.h"

namespace vg::tapline {

namespace {

constexpr int kBoxGap = 30;
constexpr int kRightMargin = 60;

QByteArray indexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index).toLatin1();
}

}  // namespace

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
    addCharacterBox(0);
    lblPreview_ = Named(new QLabel(QStringLiteral("Preview:"), this), "lblPreview");
    lblPreview_->setGeometry(twipsToPixels(120), twipsToPixels(1500), twipsToPixels(6240), twipsToPixels(255));
    cmdOK_ = Named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    cmdDefault_ = Named(new QPushButton(QStringLiteral("Cancel"), this), "cmdDefault");
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdDefault_, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

QCheckBox* frmLabelsTooLong::addCharacterBox(int index) {
    auto* box = Named(new QCheckBox(this), indexedName("optChars", index).constData());
    auto* character = Named(new QLabel(this), indexedName("lblChars", index).constData());
    character->setAlignment(Qt::AlignCenter);
    character->setAutoFillBackground(true);
    const int boxWidth = twipsToPixels(255);
    box->setGeometry(twipsToPixels(120) + index * (boxWidth + twipsToPixels(kBoxGap)), twipsToPixels(1140), boxWidth,
                     twipsToPixels(255));
    character->setGeometry(box->x() + box->width() / 2 - twipsToPixels(120), twipsToPixels(900), twipsToPixels(240),
                           twipsToPixels(240));
    box->installEventFilter(this);
    connect(box, &QCheckBox::clicked, this, [this, index] { optChars_Click(index); });
    optChars_.push_back(box);
    lblChars_.push_back(character);
    return box;
}

void frmLabelsTooLong::showEvent(QShowEvent* event) {
    if (!activated_) FormActivate();
    QDialog::showEvent(event);
}

void frmLabelsTooLong::FormActivate() {
    activated_ = true;
    mstrLabel = property("tag").toString();
    mintLastChar = static_cast<int>(mstrLabel.size()) - 1;
    if (mintLastChar < 0) return;
    lblChars_[0]->setText(mstrLabel.mid(0, 1));
    for (int i = 1; i <= mintLastChar; ++i) {
        addCharacterBox(i);
        lblChars_[static_cast<std::size_t>(i)]->setText(mstrLabel.mid(i, 1));
        optChars_[static_cast<std::size_t>(i)]->show();
        lblChars_[static_cast<std::size_t>(i)]->show();
    }
    for (std::size_t i = 1; i < optChars_.size(); ++i) setTabOrder(optChars_[i - 1], optChars_[i]);
    const std::vector<bool> ticks =
        InitialLabelTicks(static_cast<std::size_t>(mintLastChar + 1), clsD ? clsD->ExDataLabelFilter : std::string());
    for (std::size_t i = 0; i < ticks.size(); ++i) optChars_[i]->setChecked(ticks[i]);
    const int rightEdge = optChars_.back()->x() + optChars_.back()->width() + twipsToPixels(kRightMargin);
    if (rightEdge > width()) resize(rightEdge, height());
    const int buttonTop = height() - twipsToPixels(495);
    cmdDefault_->setGeometry(width() - twipsToPixels(120) - twipsToPixels(1215), buttonTop, twipsToPixels(1215),
                             twipsToPixels(375));
    cmdOK_->setGeometry(cmdDefault_->x() - twipsToPixels(120) - twipsToPixels(1215), buttonTop, twipsToPixels(1215),
                        twipsToPixels(375));
    ShowLabelPreview();
}

void frmLabelsTooLong::ShowLabelPreview() {
    QString kept;
    for (int i = 0; i <= mintLastChar; ++i)
        if (optChars_[static_cast<std::size_t>(i)]->isChecked()) kept += mstrLabel.at(i);
    lblPreview_->setText(QStringLiteral("Preview: ") + kept);
}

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
    for (int i = 0; i <= mintLastChar; ++i) ticks.push_back(optChars_[static_cast<std::size_t>(i)]->isChecked());
    if (clsD) clsD->ExDataLabelFilter = LabelPatternFromTicks(ticks);
    accept();
}

void frmLabelsTooLong::cmdDefault_Click() { reject(); }

bool frmLabelsTooLong::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (std::size_t i = 0; i < optChars_.size(); ++i) {
            if (optChars_[i] != watched) continue;
            const bool focused = event->type() == QEvent::FocusIn;
            QPalette palette = lblChars_[i]->palette();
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
