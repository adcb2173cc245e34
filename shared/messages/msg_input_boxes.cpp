// A message that reports a callee automation error is shown like any other and the
// program goes on: ending the program from inside a message routine would skip the
// shut-down chain and lose unsaved charts. A message ends the program only while the
// shut-down chain is already ending it; such late messages are not shown.
#include "shared/messages/msg_input_boxes.h"

#include <QCoreApplication>
#include <utility>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/procs.h"
#include "promptkit/system_boxes.h"
#include "runtime/seams.h"

namespace vg {

namespace {

constexpr const char* kApplication = kMainApplication;
constexpr const char* kSection = "Defaults";
constexpr const char* kTestFlagKey = "gblnTest_UnloadMsgBoxes";
constexpr const char* kEndKey = "CalleeErrorShowMsgbox_END";

bool g_endCalledForDebug = false;

void askEventLoopsToStop() { QCoreApplication::exit(0); }

Hook<std::function<void()>> endProgramAtOnce("SetEndProgramAtOnce", askEventLoopsToStop);

bool usesTestFlag(MessageRuleSet rules) {
    return rules == MessageRuleSet::MainProgram || rules == MessageRuleSet::WebloomUpdater;
}

bool usesEndingRule(MessageRuleSet rules) { return rules == MessageRuleSet::MainProgram; }

}  // namespace

int32_t MessageRoutines::ShowMessage(const std::string& prompt, int32_t buttons, const std::string& title,
                                     const std::optional<std::string>& helpFile,
                                     const std::optional<int32_t>& context) const {
    const bool testFlag = usesTestFlag(rules_) && GetMsgBoxTestFlag();
    if (testFlag) {
        promptkit::systemMessageBox("Calling msgbox");
    }
    int32_t answer = 0;
    if (usesEndingRule(rules_) && EndCalledForDebug()) {
        if (testFlag) {
            promptkit::systemMessageBox("blnEndCalledForDebug is true");
            answer = promptkit::systemMessageBox(prompt, buttons, title, helpFile, context);
        }
        // A value that is no number counts as the default, "-1".
        if (ReadFlagSetting(kApplication, kSection, kEndKey, true)) {
            endProgramAtOnce.get()();
            return answer;  // the program is ending: nothing of this routine runs after it
        }
    } else {
        promptkit::Procs procs;
        answer = procs.ShowMsgBox(prompt, buttons, title, helpFile, context);
    }
    if (testFlag) {
        promptkit::systemMessageBox("End msgbox");
    }
    return answer;
}

std::string MessageRoutines::ShowInput(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText, float x, float y,
                                       const std::optional<std::string>& helpFile,
                                       const std::optional<int32_t>& context) const {
    promptkit::Procs procs;
    return procs.ShowInputBox(prompt, title, defaultText, x, y, helpFile, context);
}

int32_t ShowMessage(const std::string& prompt, int32_t buttons, const std::string& title,
                    const std::optional<std::string>& helpFile, const std::optional<int32_t>& context) {
    return MessageRoutines(MessageRuleSet::MainProgram).ShowMessage(prompt, buttons, title, helpFile, context);
}

std::string ShowInput(const std::string& prompt, const std::string& title, const std::string& defaultText, float x,
                      float y, const std::optional<std::string>& helpFile, const std::optional<int32_t>& context) {
    return MessageRoutines(MessageRuleSet::MainProgram).ShowInput(prompt, title, defaultText, x, y, helpFile, context);
}

bool GetMsgBoxTestFlag() { return ReadFlagSetting(kApplication, kSection, kTestFlagKey, false); }

void SetMsgBoxTestFlag(int16_t flag) { SaveSetting(kApplication, kSection, kTestFlagKey, std::to_string(flag)); }

void SetEndCalledForDebug(bool ending) { g_endCalledForDebug = ending; }

bool EndCalledForDebug() { return g_endCalledForDebug; }

void SetEndProgramAtOnce(std::function<void()> end) {
    endProgramAtOnce.install(end ? std::move(end) : askEventLoopsToStop);
}

}  // namespace vg
