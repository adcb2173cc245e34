// The desktop's clipboard as text, through the desktop's own clipboard tools (xclip under X,
// wl-copy and wl-paste under Wayland), so that text put there stays after this program ends.
#pragma once

#include <optional>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The clipboard's text ("" when it holds none); nothing when there is no display or no tool,
// and why then says what is missing.
std::optional<std::string> ReadDesktopClipboard(std::string& why);
// Puts the text on the clipboard; false with why when it could not.
bool WriteDesktopClipboard(const std::string& text, std::string& why);

}  // namespace vg

#pragma GCC visibility pop
