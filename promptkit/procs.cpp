// The skinned boxes with their fallback: any failure while the skinned window is made or
// shown falls back to the system box with the same arguments, followed by a notice of the
// error; no error reaches the caller.
#include "promptkit/procs.h"

#include <QApplication>
#include <memory>

#include "promptkit/frm_dont_show_again.h"
#include "promptkit/frm_multi_line.h"
#include "promptkit/logic/msgbox_flags.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/system_boxes.h"
#include "runtime/errors.h"

namespace vg::promptkit {

namespace {

const char* const kSorry = "I am sorry but there was probably a problem with the Varigram skin routine.";

std::string defaultTitle(const std::string& title) {
    return title.empty() ? GetVersionInfoString(runningProgramFile(), "InternalName") : title;
}

void reportSkinFailure(const char* context, int number, const std::string& description) {
    systemMessageBox(std::string(kSorry) + "\r\n\r\n" + "Please feel free to report this problem to SELLVO Kelmor, " +
                         "giving the context for " + context + ". " + "The error which produced this problem is:" +
                         "\r\n" + std::to_string(number) + ": " + description,
                     vbExclamation);
}

// Runs the skinned path and records a failure as the number and description of the error.
template <class Body>
bool runGuarded(Body&& body, int& number, std::string& description) {
    ResumeNext guard;
    if (!guard.step(std::forward<Body>(body))) {
        number = guard.lastError();
        description = guard.lastDescription();
        return false;
    }
    return true;
}

// Without a QApplication no window can be made; the system boxes then report on
// standard error and answer with their default.
bool canShowWindows() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

int16_t Procs::ShowMsgBox(const std::string& strPrompt, int32_t intButtons, const std::string& strTitle,
                          const std::optional<std::string>& HelpFile, const std::optional<int32_t>& Context) {
    if (needsSystemMessageBox(intButtons) || !canShowWindows()) {
        // The system box without a title is named as the skinned box is, not by the toolkit.
        return systemMessageBox(strPrompt, intButtons, defaultTitle(strTitle), HelpFile, Context);
    }

    std::string title = strTitle;
    int16_t result = 0;
    int number = 0;
    std::string description;
    const bool shown = runGuarded(
        [&] {
            title = defaultTitle(strTitle);
            const MsgBoxPlan plan = planMessageBox(intButtons);
            auto window = std::make_unique<FrmDontShowAgain>(QApplication::activeWindow());
            int32_t pressed = 0;
            if (plan.windowSet != kWindowOwnTexts) {
                pressed = window->ShowMessageBoxUsingDefaults(strPrompt, plan.image, plan.windowSet, title, "",
                                                              plan.defaultButton);
            } else {
                window->vArrayTextForOthers_0Ignored = {""};
                window->vArrayTextForOthers_0Ignored.insert(window->vArrayTextForOthers_0Ignored.end(),
                                                            plan.texts.begin(), plan.texts.end());
                window->intDefaultButton = plan.defaultButton;
                window->intCancelButtonForOthers = plan.cancelButton;
                window->intButtonsToUse = kWindowOwnTexts;
                window->intImageToUse = plan.image;
                window->strMessage = strPrompt;
                window->strCaption = title;
                pressed = window->ShowMessageBoxForGeneral();
            }
            result = answerForButton(plan, pressed);
        },
        number, description);
    if (shown) {
        return result;
    }
    result = systemMessageBox(strPrompt, intButtons, title, HelpFile, Context);
    reportSkinFailure("the previous message", number, description);
    return result;
}

std::string Procs::ShowInputBox(const std::string& strPrompt, const std::string& strTitle,
                                const std::string& strDefault, float XPos, float YPos,
                                const std::optional<std::string>& HelpFile, const std::optional<int32_t>& Context) {
    if (HelpFile || !canShowWindows()) {
        return systemInputBox(strPrompt, strTitle, strDefault, XPos, YPos, HelpFile, Context);
    }

    std::string title = strTitle;
    std::string result;
    int number = 0;
    std::string description;
    const bool shown = runGuarded(
        [&] {
            title = defaultTitle(strTitle);
            auto window = std::make_unique<FrmMultiLine>(QApplication::activeWindow());
            bool cancelled = false;
            int16_t checkBox = 0;
            std::string text = window->MultiLineInputBox(strPrompt, cancelled, title, strDefault, XPos, YPos, "", false,
                                                         "", checkBox, "", true);
            result = cancelled ? std::string() : text;
        },
        number, description);
    if (shown) {
        return result;
    }
    result = systemInputBox(strPrompt, title, strDefault, XPos, YPos, HelpFile, Context);
    reportSkinFailure("the input box", number, description);
    return result;
}

}  // namespace vg::promptkit
