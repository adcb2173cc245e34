// The message and input routines of every deliverable. They show the library's boxes,
// one Procs object per call, and add the deliverable's own rules around the message box.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vg {

// Which deliverable's rules a set of routines follows.
enum class MessageRuleSet {
    MainProgram,     // test-flag boxes; nothing is shown while the program is ending
    WebloomUpdater,  // test-flag boxes only
    Tapline,         // the box alone
    Hookup,          // the box alone
};

class MessageRoutines {
public:
    explicit MessageRoutines(MessageRuleSet rules) : rules_(rules) {}

    // The answer code (1 OK .. 7 No), or 0 when no box was shown.
    int32_t ShowMessage(const std::string& prompt, int32_t buttons = 0, const std::string& title = {},
                        const std::optional<std::string>& helpFile = std::nullopt,
                        const std::optional<int32_t>& context = std::nullopt) const;

    // The text entered, or the empty text when cancelled. x, y in twips; negative centres.
    std::string ShowInput(const std::string& prompt, const std::string& title = {}, const std::string& defaultText = {},
                          float x = -1, float y = -1, const std::optional<std::string>& helpFile = std::nullopt,
                          const std::optional<int32_t>& context = std::nullopt) const;

    MessageRuleSet rules() const { return rules_; }

private:
    MessageRuleSet rules_;
};

// The main program's routines (other deliverables hold a MessageRoutines of their own).
int32_t ShowMessage(const std::string& prompt, int32_t buttons = 0, const std::string& title = {},
                    const std::optional<std::string>& helpFile = std::nullopt,
                    const std::optional<int32_t>& context = std::nullopt);
std::string ShowInput(const std::string& prompt, const std::string& title = {}, const std::string& defaultText = {},
                      float x = -1, float y = -1, const std::optional<std::string>& helpFile = std::nullopt,
                      const std::optional<int32_t>& context = std::nullopt);

// The test flag "gblnTest_UnloadMsgBoxes" (application "Varigram", section "Defaults").
bool GetMsgBoxTestFlag();
void SetMsgBoxTestFlag(int16_t flag);

// blnEndCalledForDebug: raised by the shut-down chain just before the program ends,
// cleared when the main window loads. While it is up, the main program's ShowMessage
// shows nothing and, unless "CalleeErrorShowMsgbox_END" is 0, ends the program at once.
void SetEndCalledForDebug(bool ending);
bool EndCalledForDebug();

// How a message asked for while the program is ending ends it. The default asks Qt's
// event loops to stop, as the shut-down chain itself does; an empty function restores it.
void SetEndProgramAtOnce(std::function<void()> end);

}  // namespace vg
