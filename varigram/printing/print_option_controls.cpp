/*
 * Builds the print option controls and keeps a value in each beside the widget that shows it. User
 * input arrives through Qt signals, updates the stored value and is passed on as the control's own
 * event. The two toggles share a base that shows a caption and raises Change; a click calls the
 * derived toggle(), which goes through the same setter as the program's calls.
 */
#include "varigram/printing/print_option_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "runtime/errors.h"

namespace vg {

namespace {

constexpr int kMostCopies = 99;

}  // namespace

CopiesCollate::CopiesCollate(QWidget* parent) : QGroupBox(QStringLiteral("Copies"), parent) {
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("Number of &Copies"), this);
    label->setObjectName(QStringLiteral("lblCopies"));
    txtCopies_ = new QSpinBox(this);
    txtCopies_->setObjectName(QStringLiteral("txtCopies"));
    txtCopies_->setRange(1, kMostCopies);
    txtCopies_->setValue(1);
    label->setBuddy(txtCopies_);
    chkCollate_ = new QCheckBox(QStringLiteral("Co&llate"), this);
    chkCollate_->setObjectName(QStringLiteral("chkCollate"));
    chkCollate_->setChecked(true);
    layout->addWidget(label, 0, 0, Qt::AlignRight);
    layout->addWidget(txtCopies_, 0, 1);
    layout->addWidget(chkCollate_, 1, 1);
    // Connected after the starting values are set, so that setting them does not run the handlers.
    connect(txtCopies_, &QSpinBox::valueChanged, this, [this] { copiesTyped(); });
    connect(chkCollate_, &QCheckBox::toggled, this, [this](bool ticked) { tickChanged(ticked); });
}

void CopiesCollate::setCopies(int16_t copies) {
    copies_ = copies;
    // Blocks valueChanged while the box is set; otherwise copiesTyped would overwrite copies_ with
    // the bounded value. After setCopies(150) the box shows 99, yet Copies() still returns 150.
    const QSignalBlocker quiet(txtCopies_);
    txtCopies_->setValue(copies);
}

void CopiesCollate::setCollated(bool collated) {
    collated_ = collated;
    // Signals are not blocked here: a changed tick runs tickChanged, which raises CollateChange.
    // An unchanged tick emits nothing.
    chkCollate_->setChecked(collated);
}

void CopiesCollate::copiesTyped() {
    const auto typed = int16_t(txtCopies_->value());
    if (typed == copies_) return;
    copies_ = typed;
    Q_EMIT CopiesChange(copies_);
}

void CopiesCollate::tickChanged(bool ticked) {
    collated_ = ticked;
    Q_EMIT CollateChange(collated_);
}

PrintOptionToggle::PrintOptionToggle(const QString& note, const char* noteName, const char* valueName, QWidget* parent)
    : QFrame(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    note_ = new QLabel(note, this);
    note_->setObjectName(QLatin1String(noteName));
    QFont bold = note_->font();
    bold.setBold(true);
    note_->setFont(bold);
    value_ = new QPushButton(this);
    value_->setObjectName(QLatin1String(valueName));
    // A push button in a dialog is auto-default, so without this the toggle would become the
    // dialog's default button on getting the focus.
    value_->setAutoDefault(false);
    value_->setCursor(Qt::UpArrowCursor);
    note_->setBuddy(value_);
    layout->addWidget(note_, 0, Qt::AlignHCenter);
    layout->addWidget(value_);
    // toggle() is pure virtual here; it is called at click time, when the derived object is
    // complete, never from this constructor.
    connect(value_, &QPushButton::clicked, this, [this] { toggle(); });
}

void PrintOptionToggle::showValue(const QString& caption) {
    // "&" is a plain character in the caption, not an access key.
    QString shown = caption;
    value_->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
    Q_EMIT Change();
}

DisplayOrientation::DisplayOrientation(QWidget* parent)
    : PrintOptionToggle(QStringLiteral("&Orientation:"), "lblorientnote", "lblorientation", parent) {
    // Gives the button its first caption. The Change raised here comes before the creator can
    // connect to it.
    setOrientation(1);
}

void DisplayOrientation::setOrientation(long orientation) {
    if (orientation != 1 && orientation != 2) raiseError(errnum::kInvalidProcedureCall);
    orientation_ = orientation;
    showValue(orientation_ == 1 ? QStringLiteral("Portrait") : QStringLiteral("Landscape"));
}

// From 1 it goes to 2 and from 2 back to 1, so the setter's range check passes.
void DisplayOrientation::toggle() { setOrientation(orientation_ == 2 ? 1 : 2); }

DisplayBW::DisplayBW(QWidget* parent)
    : PrintOptionToggle(QStringLiteral("Pr&int In:"), "lblColBWNote", "lblColBW", parent) {
    setBlackWhite(false);
}

void DisplayBW::setBlackWhite(bool blackWhite) {
    blackWhite_ = blackWhite;
    showValue(blackWhite_ ? QStringLiteral("Black & White") : QStringLiteral("Try Colour"));
}

void DisplayBW::toggle() { setBlackWhite(!blackWhite_); }

}  // namespace vg
