// The boxes of the add-ons. An add-on with windows sends them to its box; until one is set they
// go to the standard error stream and are answered OK, as in a run without a display.
#pragma once

#include <functional>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Message-box codes (buttons plus icon) and the answer OK.
inline constexpr int kAddOnBoxOk = 0;
inline constexpr int kAddOnBoxYesNo = 4;
inline constexpr int kAddOnBoxExclamation = 48;
inline constexpr int kAddOnBoxInformation = 64;
inline constexpr int kAddOnAnswerOk = 1;
inline constexpr int kAddOnAnswerYes = 6;

using AddOnMessageBox = std::function<int(const std::string& prompt, int buttons, const std::string& title)>;

// The warning of both add-ons when a split takes the extra values of another split than the one
// before it.
inline constexpr const char* kExtrasSplitWarning =
    "The extra values (fixed control lines) have probably been read incorrectly perhaps due to the "
    "'extras' split referring to an earlier split. Contact Selvo Kelmor.";

// Sets where the boxes go (an empty box: the standard error stream) and gives where they went.
AddOnMessageBox SetAddOnMessageBox(AddOnMessageBox box);
// Shows a box; the answer is the button pressed.
int ShowAddOnMessage(const std::string& prompt, int buttons, const std::string& title);

}  // namespace vg

#pragma GCC visibility pop
