// The clipboard over the program's own connection to the X server, where the program runs on
// one: it is read without starting a helper program. Text put there still goes through the
// desktop's clipboard tool (platform/shell/desktop_clipboard.h), left running to serve it after
// this program has ended, which an X selection needs while no clipboard manager runs.
#pragma once

#include <optional>
#include <string>

namespace vg {

// Whether the program runs on an X server and so reaches its clipboard itself.
bool ClipboardOnOwnDisplay();

// The clipboard's text ("" when it holds none); nothing when its owner did not answer in time.
std::optional<std::string> OwnDisplayClipboardText();

// Puts the text on the clipboard through the clipboard tool and waits at most the milliseconds,
// letting the program's events run, until the clipboard shows it; false with why when it does
// not, or the tool could not take it.
bool PutOnOwnDisplayClipboard(const std::string& text, int milliseconds, std::string& why);

}  // namespace vg
