// Layout and answering of the message window. Design sizes are twips (the window's own
// unit) and become pixels only when a control is placed.
#include "promptkit/frm_dont_show_again.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/box_answering.h"
#include "promptkit/label_text.h"
#include "promptkit/logic/msgbox_flags.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "promptkit/system_boxes.h"
#include "runtime/conversions.h"
#include "shared/windows/design_layout.h"
#include "shared/windows/skin_colours.h"

namespace vg::promptkit {

namespace {

// Design layout, twips.
constexpr int kClientWidth = 6915;
constexpr int kClientHeight = 4680;
constexpr int kPictureLeft = 120;
constexpr int kPictureTop = 240;
constexpr int kPictureSize = 480;
constexpr int kLabelLeft = 960;
constexpr int kLabelTop = 120;
constexpr int kLabelWidth = 5775;
constexpr int kLabelHeight = 195;
constexpr int kTickLeft = 120;
constexpr int kTickTop = 4080;
constexpr int kTickWidth = 4455;
constexpr int kTickHeight = 255;
constexpr int kButtonLeft = 2160;
constexpr int kButtonTop = 3360;
constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 375;
constexpr int kMaxTimerInterval = 65535;

QPixmap blankIcon() {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return blank;
}

QStyle::StandardPixmap iconForImage(int32_t image) {
    switch (image) {
        case kImageExclamation: return QStyle::SP_MessageBoxWarning;
        case kImageInformation: return QStyle::SP_MessageBoxInformation;
        case kImageQuestion: return QStyle::SP_MessageBoxQuestion;
        default: return QStyle::SP_MessageBoxCritical;
    }
}

}  // namespace

FrmDontShowAgain::FrmDontShowAgain(QWidget* owner, const std::string& appExeName)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmDontShowAgain"));
    strAppEXENameToUse = appExeName.empty() ? GetVersionInfoString(runningProgramFile(), "InternalName") : appExeName;

    picToAppear_ = new QLabel(this);
    picToAppear_->setObjectName(QStringLiteral("picToAppear"));
    picToAppear_->setGeometry(TwipsRect(kPictureLeft, kPictureTop, kPictureSize, kPictureSize));

    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setTextFormat(Qt::PlainText);
    lblMessage_->setWordWrap(true);
    lblMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage_->setGeometry(TwipsRect(kLabelLeft, kLabelTop, kLabelWidth, kLabelHeight));

    chkDontShowAgain_ = new QCheckBox(QStringLiteral("&Don't Show This Screen Again"), this);
    chkDontShowAgain_->setObjectName(QStringLiteral("chkDontShowAgain"));
    chkDontShowAgain_->setGeometry(TwipsRect(kTickLeft, kTickTop, kTickWidth, kTickHeight));
    chkDontShowAgain_->installEventFilter(this);
    connect(chkDontShowAgain_, &QCheckBox::clicked, this, [this] { timer1_->stop(); });

    cmdButtonTemplate_ = new QPushButton(QStringLiteral("listindex0notused"), this);
    cmdButtonTemplate_->setObjectName(QStringLiteral("cmdButton"));
    cmdButtonTemplate_->setProperty("index", 0);
    cmdButtonTemplate_->setGeometry(TwipsRect(kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight));
    cmdButtonTemplate_->setAutoDefault(false);
    cmdButtonTemplate_->hide();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, [this] {
        timer1_->stop();
        intButtonPressed = timedAnswer_;
        timedOut_ = true;
        closeFromCode();
    });

    resize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
}

FrmDontShowAgain::~FrmDontShowAgain() = default;

int32_t FrmDontShowAgain::ShowMessageBoxUsingDefaults(const std::string& strMessage_Local, int32_t intImageToUse_Local,
                                                      int32_t intButtonsToUse_Local,
                                                      const std::string& strCaption_Local,
                                                      const std::string& strRegistryIDString_Local,
                                                      int intDefaultButton_Local) {
    strMessage = strMessage_Local;
    intImageToUse = intImageToUse_Local;
    intButtonsToUse = intButtonsToUse_Local;
    strCaption = strCaption_Local;
    strRegistryIDString = strRegistryIDString_Local;
    intDefaultButton = CInt(intDefaultButton_Local);
    return ShowMessageBoxForGeneral();
}

int32_t FrmDontShowAgain::ShowMessageBoxForGeneral() {
    if (!strRegistryIDString.empty()) {
        // A value that is no number counts as none, so a damaged setting shows the window
        // again instead of failing the caller.
        const int remembered = ReadNumberSetting(strAppEXENameToUse, "DontShowAgain", strRegistryIDString, 0);
        if (remembered >= 1) {
            intButtonPressed = remembered;
            return intButtonPressed;
        }
    }

    loadWindow();

    // Unattended runs answer at once with what the timer would give, else the default.
    int unattendedButton = intDefaultButton;
    if (timer1_->isActive()) {
        unattendedButton = timedAnswer_;
    } else if (button(unattendedButton) == nullptr) {
        unattendedButton = button(intCancelButtonForOthers) != nullptr ? intCancelButtonForOthers : 1;
    }
    arrangeAnswers(
        *this,
        [this](const PresetAnswer& answer) {
            applyPresetAnswer(static_cast<int>(answer.action), answer.button, answer.tickDontShowAgain);
        },
        PresetAnswer::pressButton(unattendedButton));
    exec();

    if (!strRegistryIDString.empty() && blnDontShowAgainChosen) {
        SaveSetting(strAppEXENameToUse, "DontShowAgain", strRegistryIDString, std::to_string(intButtonPressed));
    }
    return intButtonPressed;
}

std::vector<std::string> FrmDontShowAgain::buttonTexts() {
    switch (intButtonsToUse) {
        case kWindowOK: intCancelButtonForOthers = 1; return {"OK"};
        case kWindowOKCancel: intCancelButtonForOthers = 2; return {"OK", "Cancel"};
        case kWindowYesNo: intCancelButtonForOthers = 0; return {"&Yes", "&No"};
        case kWindowYesNoCancel: intCancelButtonForOthers = 3; return {"&Yes", "&No", "Cancel"};
        case kWindowOwnTexts:
            if (vArrayTextForOthers_0Ignored.size() >= 2) {
                return {vArrayTextForOthers_0Ignored.begin() + 1, vArrayTextForOthers_0Ignored.end()};
            }
            return {};
        default: return {};
    }
}

void FrmDontShowAgain::loadWindow() {
    for (QPushButton* old : buttons_) {
        delete old;
    }
    buttons_.clear();
    timedOut_ = false;
    blnDontShowAgainChosen = false;
    chkDontShowAgain_->setChecked(false);

    // 1. The picture, or the label moved onto the picture's place.
    int labelLeft = kLabelLeft;
    int offset = 0;
    if (intImageToUse != kImageNone) {
        picToAppear_->setGeometry(kPictureLeft / kTwipsPerPixel, kPictureTop / kTwipsPerPixel, 32, 32);
        QPixmap picture(32, 32);
        picture.fill(SkinBackColour());
        if (intImageToUse >= kImageExclamation && intImageToUse <= kImageStop) {
            QPainter painter(&picture);
            painter.drawPixmap(0, 0, style()->standardIcon(iconForImage(intImageToUse), nullptr, this).pixmap(32, 32));
        }
        picToAppear_->setPixmap(picture);
        picToAppear_->show();
    } else {
        picToAppear_->hide();
        offset = kLabelLeft - kPictureLeft;
        labelLeft = kPictureLeft;
    }

    // 2, 3. The sound of the picture (the platform has one) and an empty caption icon.
    QApplication::beep();
    setWindowIcon(QIcon(blankIcon()));

    // 6 (texts first: the timed answer below needs the cancel button).
    std::vector<std::string> texts = buttonTexts();
    if (texts.empty()) {
        texts = {"Error!"};
    }
    const int count = static_cast<int>(texts.size());

    // 14. The timed answer. A box that closes itself says so only in the caller's own
    // text: the window shows the message as it is given.
    const QString shownMessage = toDisplayText(strMessage);
    startTimedAnswer();

    // 4. Label: its own width when the text fits, else wrapped at the full width.
    const int widthForMessage = offset + kLabelWidth;
    const QFontMetrics metrics(lblMessage_->font());
    const QRect natural = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextExpandTabs, shownMessage);
    int labelWidth = widthForMessage;
    lblMessage_->setText(shownMessage);
    if ((natural.width() + 1) * kTwipsPerPixel < widthForMessage) {
        lblMessage_->setWordWrap(false);
        labelWidth = (natural.width() + 1) * kTwipsPerPixel;
        lblMessage_->setGeometry(twipsToPixels(labelLeft), twipsToPixels(kLabelTop), natural.width() + 1,
                                 std::max(natural.height(), twipsToPixels(kLabelHeight)));
    } else {
        lblMessage_->setWordWrap(true);
        const int widthPx = twipsToPixels(widthForMessage);
        lblMessage_->setText(wrappableText(shownMessage, lblMessage_->font(), widthPx));
        lblMessage_->setGeometry(twipsToPixels(labelLeft), twipsToPixels(kLabelTop), widthPx,
                                 std::max(lblMessage_->heightForWidth(widthPx), twipsToPixels(kLabelHeight)));
    }
    const int labelHeight = lblMessage_->height() * kTwipsPerPixel;

    // 5, 7. Window width from the label, widened for the buttons.
    int clientWidth = labelLeft + labelWidth + 120;
    setWindowTitle(toQString(strCaption));
    clientWidth = std::max(clientWidth, (kButtonWidth + 120) * count + 120);
    // At least as wide as the title, which the frame would otherwise cut short.
    clientWidth = std::max(clientWidth, captionRoom(windowTitle(), *this) * kTwipsPerPixel);

    // 8, 9. Button row and slot width.
    const int rowTop = std::max(kLabelTop + labelHeight + 240, kPictureTop + kPictureSize + 240);
    const int slot = std::max((clientWidth - 240) / count, kButtonWidth + 240);

    // 10, 11. Each button in the middle of its slot, the window widened for the last one.
    std::vector<int> lefts;
    for (int i = 1; i <= count; ++i) {
        lefts.push_back(count == 1 ? (clientWidth - kButtonWidth) / 2 : (i - 1) * slot + (slot - kButtonWidth) / 2);
    }
    clientWidth = std::max(clientWidth, lefts.back() + kButtonWidth + 120);
    // The slots start at the window's left edge, which left the row 120 twips or more off
    // the middle; the row as a whole is centred, keeping its spacing.
    const int rowShift = (clientWidth - (lefts.back() + kButtonWidth - lefts.front())) / 2 - lefts.front();

    QWidget* previous = nullptr;
    for (int i = 1; i <= count; ++i) {
        auto* made = new QPushButton(toQString(texts[static_cast<size_t>(i - 1)]), this);
        made->setObjectName(QStringLiteral("cmdButton"));
        made->setProperty("index", i);
        made->setAutoDefault(false);
        made->setDefault(i == intDefaultButton);
        made->setGeometry(TwipsRect(lefts[static_cast<size_t>(i - 1)] + rowShift, rowTop, kButtonWidth, kButtonHeight));
        made->installEventFilter(this);
        connect(made, &QPushButton::clicked, this, [this, i] { pressButton(i); });
        made->show();
        if (previous != nullptr) {
            setTabOrder(previous, made);
        }
        previous = made;
        buttons_.push_back(made);
    }

    // 12.
    intButtonPressed = intDefaultButton;

    // 13. The tick, only for a notice with a settings key.
    int clientHeight = rowTop + kButtonHeight + 120;
    if (!strRegistryIDString.empty()) {
        const int tickTop = rowTop + kButtonHeight + 120;
        chkDontShowAgain_->setGeometry(TwipsRect(kTickLeft, tickTop, kTickWidth, kTickHeight));
        chkDontShowAgain_->show();
        if (previous != nullptr) {
            setTabOrder(previous, chkDontShowAgain_);
        }
        clientHeight = tickTop + kTickHeight + 120;
    } else {
        chkDontShowAgain_->hide();
    }
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
}

// The timed answer: the default or the cancel button. A box asked to time out with a
// button it does not have uses the other one, so that a box meant to close by itself
// always does; only a box with neither says so and keeps waiting.
void FrmDontShowAgain::startTimedAnswer() {
    timer1_->stop();
    if (lngTimerInMilliseconds_Max65535 <= 0) {
        return;
    }
    const int defaultButton = intDefaultButton;
    int answer = blnTimerUsesDefaultTRUE_CancelFALSE ? defaultButton : intCancelButtonForOthers;
    if (answer == 0) {
        answer = blnTimerUsesDefaultTRUE_CancelFALSE ? intCancelButtonForOthers : defaultButton;
    }
    if (answer == 0) {
        systemMessageBox(blnTimerUsesDefaultTRUE_CancelFALSE ? "Must set default button for timer"
                                                             : "Must set cancel button for timer",
                         vbInformation);
        return;
    }
    timedAnswer_ = answer;
    const int nominal = std::min(lngTimerInMilliseconds_Max65535, kMaxTimerInterval);
    timer1_->start(timeoutOverride().value_or(nominal));
}

QPushButton* FrmDontShowAgain::button(int index) const {
    if (index < 1 || index > static_cast<int>(buttons_.size())) {
        return nullptr;
    }
    return buttons_[static_cast<size_t>(index - 1)];
}

int FrmDontShowAgain::buttonCount() const { return static_cast<int>(buttons_.size()); }

void FrmDontShowAgain::pressButton(int index) {
    timer1_->stop();
    intButtonPressed = index;
    closeFromCode();
}

void FrmDontShowAgain::closeFromCode() { done(QDialog::Accepted); }

void FrmDontShowAgain::focusDefaultButton() {
    if (QPushButton* preferred = button(intDefaultButton)) {
        preferred->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// The window sees keys before its controls: a character answers the first button whose
// caption has "&" before it, so Y answers "&Yes" without Alt.
bool FrmDontShowAgain::pressAccessKey(const QString& character) {
    if (character.size() != 1 || !character.at(0).isPrint()) {
        return false;
    }
    const QString wanted = QLatin1Char('&') + character.toUpper();
    for (QPushButton* candidate : buttons_) {
        if (candidate->text().toUpper().contains(wanted)) {
            candidate->click();
            return true;
        }
    }
    return false;
}

// Enter on a button answers with that button, as in the platform's box; elsewhere it
// answers with the default button.
bool FrmDontShowAgain::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (pressAccessKey(key->text())) {
            return true;
        }
        auto* focusedButton = qobject_cast<QPushButton*>(watched);
        if (focusedButton != nullptr && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            focusedButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool FrmDontShowAgain::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && pressAccessKey(static_cast<QKeyEvent*>(e)->text())) {
        return true;
    }
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) {
        focusDefaultButton();
    }
    return handled;
}

// The close box answers with the cancel button; without one it is refused. A close
// that comes from elsewhere leaves the answer as it is.
void FrmDontShowAgain::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (e->spontaneous()) {
        closeBoxPressed();
        return;
    }
    done(QDialog::Rejected);
}

void FrmDontShowAgain::closeBoxPressed() {
    if (intCancelButtonForOthers == 0) {
        systemMessageBox("Please select one of the options", vbExclamation, " ");
        return;
    }
    timer1_->stop();
    intButtonPressed = intCancelButtonForOthers;
    done(QDialog::Rejected);
}

// Escape: the cancel button, when there is one.
void FrmDontShowAgain::reject() {
    if (QPushButton* cancel = button(intCancelButtonForOthers)) {
        cancel->click();
    }
}

void FrmDontShowAgain::done(int result) {
    timer1_->stop();
    blnDontShowAgainChosen = chkDontShowAgain_->isVisible() && chkDontShowAgain_->isChecked();
    if (isVisible()) {
        ShownBox shown;
        shown.kind = BoxKind::Message;
        shown.caption = strCaption;
        shown.text = toStdString(withoutBreakPoints(lblMessage_->text()));
        for (QPushButton* made : buttons_) {
            shown.buttons.push_back(toStdString(made->text()));
        }
        shown.answer = intButtonPressed;
        shown.timedOut = timedOut_;
        recordShownBox(std::move(shown));
    }
    QDialog::done(result);
}

void FrmDontShowAgain::applyPresetAnswer(int action, int buttonNumber, bool tick) {
    const auto kind = static_cast<PresetAnswer::Action>(action);
    if (tick && chkDontShowAgain_->isVisible()) {
        if (kind == PresetAnswer::Action::LetTimeRun) {
            chkDontShowAgain_->setChecked(true);
        } else {
            chkDontShowAgain_->click();
        }
    }
    QPushButton* chosen = nullptr;
    switch (kind) {
        case PresetAnswer::Action::PressButton: chosen = button(buttonNumber); break;
        case PresetAnswer::Action::CloseBox: closeBoxPressed(); return;
        case PresetAnswer::Action::LetTimeRun:
            if (timer1_->isActive()) {
                return;
            }
            break;
        default: break;
    }
    if (chosen == nullptr) {
        chosen = button(intDefaultButton) != nullptr ? button(intDefaultButton) : button(intCancelButtonForOthers);
    }
    if (chosen == nullptr) {
        chosen = button(1);
    }
    chosen->click();
}

}  // namespace vg::promptkit
