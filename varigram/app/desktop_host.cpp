// Messages of unattended runs are echoed to the error stream, so that a caller without a
// screen learns what went wrong; their boxes answer themselves (promptkit's unattended mode).
#include "varigram/app/desktop_host.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

#include "platform/shell/desktop_clipboard.h"
#include "promptkit/frm_dont_show_again.h"
#include "shared/messages/msg_input_boxes.h"
#include "varigram/app/display_clipboard.h"
#include "varigram/web/batch_progress_window.h"
#include "varigram/web/web_output.h"

namespace vg {

namespace {

// How long a write waits for the clipboard to show its text.
constexpr int kClipboardWaitMilliseconds = 5000;

void echo(bool on, const std::string& text) {
    if (on) std::fprintf(stderr, "varigram: %s\n", text.c_str());
}

}  // namespace

DesktopWindows::DesktopWindows() = default;
DesktopWindows::~DesktopWindows() = default;

int DesktopWindows::ShowMessage(const std::string& prompt, int buttons, const std::string& title) {
    echo(echoMessages, prompt);
    return vg::ShowMessage(prompt, buttons, title);
}

int DesktopWindows::ShowErrorBox(const std::string& text, bool okAndCancel, int defaultButton) {
    echo(echoMessages, text);
    promptkit::FrmDontShowAgain box;
    box.lngTimerInMilliseconds_Max65535 = 65535;
    // Left unanswered, the box gives its default: OK lets an unattended run go on.
    box.blnTimerUsesDefaultTRUE_CancelFALSE = defaultButton == 1;
    return box.ShowMessageBoxUsingDefaults(text, 1, okAndCancel ? 1 : 0, "Error opening chart", "", defaultButton);
}

constexpr int kYesNoCancelButtons = 3;  // the message-box code of Yes, No and Cancel

// The message window with its clock: OK and Cancel (or OK alone), the icon of the buttons code,
// and the answer it gives when nobody answers in time. No tick for not showing it again.
int DesktopWindows::ShowTimedMessage(const std::string& prompt, int buttons, const std::string& title,
                                     int defaultButton, int milliseconds, int timeoutAnswer) {
    echo(echoMessages, prompt);
    promptkit::FrmDontShowAgain box;
    box.lngTimerInMilliseconds_Max65535 = std::clamp(milliseconds, 0, 65535);
    box.blnTimerUsesDefaultTRUE_CancelFALSE = timeoutAnswer == defaultButton;
    const int image = (buttons & kBoxExclamation) == kBoxExclamation ? 1
                      : (buttons & kBoxInformation) != 0             ? 2
                      : (buttons & kBoxQuestion) != 0                ? 3
                                                                     : 0;
    // Yes, No and Cancel answer as the message box does; OK and Cancel are buttons 1 and 2.
    if ((buttons & 7) == kYesNoCancelButtons) {
        const int pressed = box.ShowMessageBoxUsingDefaults(prompt, image, 3, title, "", defaultButton);
        return pressed == 1 ? kAnswerYes : pressed == 2 ? kAnswerNo : kAnswerCancel;
    }
    const int buttonSet = (buttons & 7) == kBoxOkCancel ? 1 : 0;
    return box.ShowMessageBoxUsingDefaults(prompt, image, buttonSet, title, "", defaultButton);
}

int DesktopWindows::ShowMessageWindow(const MessageWindowBox& box) {
    echo(echoMessages, box.prompt);
    promptkit::FrmDontShowAgain window;
    window.intImageToUse = box.image;
    window.intDefaultButton = static_cast<int16_t>(box.defaultButton);
    window.strMessage = box.prompt;
    window.strCaption = box.title;
    window.strRegistryIDString = box.dontShowAgainKey;
    if (box.captions.empty()) {
        window.intButtonsToUse = 0;
    } else {
        window.intButtonsToUse = 4;
        window.intCancelButtonForOthers = static_cast<int16_t>(box.closeAnswer);
        window.vArrayTextForOthers_0Ignored = {""};
        window.vArrayTextForOthers_0Ignored.insert(window.vArrayTextForOthers_0Ignored.end(), box.captions.begin(),
                                                   box.captions.end());
    }
    const int answer = window.ShowMessageBoxForGeneral();
    const int buttons = box.captions.empty() ? 1 : static_cast<int>(box.captions.size());
    return answer >= 1 && answer <= buttons ? answer : box.closeAnswer;
}

void DesktopWindows::Beep() { QApplication::beep(); }

void DesktopWindows::ProcessEvents() { QCoreApplication::processEvents(); }

void DesktopWindows::SetHourglass(bool hourglass) {
    if (hourglass) {
        ++hourglassDepth_;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (hourglassDepth_ > 0) {
        --hourglassDepth_;
        QGuiApplication::restoreOverrideCursor();
    }
}

void DesktopWindows::ShowProgress(Integer total, const std::string& caption) {
    if (!showProgressWindow) return;
    progress_ = std::make_unique<BatchProgressWindow>(progressShowAfterSeconds, progressClock);
    progress_->Show(total, caption);
}

void DesktopWindows::UpdateProgress(Integer done, Integer total, const std::string& file) {
    if (progress_) progress_->Update(done, total, file);
}

bool DesktopWindows::ProgressCancelled() { return progress_ && progress_->Cancelled(); }

void DesktopWindows::CloseProgress() { progress_.reset(); }

// The batch run's web output asks nothing and says on the error stream what failed.
bool DesktopAppHost::MakeWeb(bool onlyMicroCharts, const std::string& folder) {
    return MakeWebForBatch(onlyMicroCharts, folder, webFileWrites_);
}

bool DesktopAppHost::EndWebOutput() { return EndWebFileWrites(webFileWrites_); }

// On an X server the program reads the clipboard itself. The clipboard tool that puts the text
// there takes the clipboard a moment after it was started: the next chart's read would find the
// text before this one and lose this row, so a write ends once the clipboard shows it.
std::optional<std::string> DesktopAppHost::ClipboardText(std::string& why) {
    if (!ClipboardOnOwnDisplay()) return ReadDesktopClipboard(why);
    std::optional<std::string> text = OwnDisplayClipboardText();
    if (!text) why = "The clipboard did not answer in time.";
    return text;
}

bool DesktopAppHost::SetClipboardText(const std::string& text, std::string& why) {
    if (!ClipboardOnOwnDisplay()) return WriteDesktopClipboard(text, why);
    return PutOnOwnDisplayClipboard(text, kClipboardWaitMilliseconds, why);
}

}  // namespace vg
