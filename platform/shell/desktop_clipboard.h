// The desktop's clipboard as text, through the desktop's own clipboard tools (xclip under X,
// wl-copy and wl-paste under Wayland), so that text put there stays after this program ends.
#pragma once

#include <optional>
#include <string>

#include "platform/shell/program_start.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The clipboard's text ("" when it holds none); nothing when there is no display or no tool,
// and why then says what is missing.
std::optional<std::string> ReadDesktopClipboard(std::string& why);
// Puts the text on the clipboard; false with why when it could not.
bool WriteDesktopClipboard(const std::string& text, std::string& why);

// For a program that watches the X clipboard itself: hands the text to xclip in the foreground,
// which takes the clipboard once it has read it and then holds it, the one process of its own,
// until another program takes the clipboard over. The tool is returned still running, for the
// caller to watch until the clipboard shows the text; processId 0 with why when it could not be
// started or did not take the text in within five seconds.
WatchedProgram StartXClipboardHolder(const std::string& text, std::string& why);

}  // namespace vg

#pragma GCC visibility pop
