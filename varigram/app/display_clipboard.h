// The clipboard over the program's own connection to the X server, where the program runs on
// one: it is read without starting a helper program. Text put there still goes through the
// desktop's clipboard tool (platform/shell/desktop_clipboard.h), whose helper keeps serving it
// after this program has ended, which an X selection needs while no clipboard manager runs.
#pragma once

#include <optional>
#include <string>

namespace vg {

// Whether the program runs on an X server and so reaches its clipboard itself.
bool ClipboardOnOwnDisplay();

// The clipboard's text ("" when it holds none); nothing when its owner did not answer in time.
std::optional<std::string> OwnDisplayClipboardText();

// Waits at most the milliseconds, letting the program's events run, until the clipboard holds
// the text; true once it does.
bool WaitUntilClipboardHolds(const std::string& text, int milliseconds);

}  // namespace vg
