// The plain system message and input boxes: the fallback of the skinned boxes and the
// box for notices about them. They use none of this library's windows, but take preset
// answers like every other box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::promptkit {

// The standard flag word (buttons, icon, default button; right-to-left reading and set
// foreground are honoured, the help button is not offered) -> the standard answer code.
int16_t systemMessageBox(const std::string& prompt, int32_t flags = 0, const std::string& title = {},
                         const std::optional<std::string>& helpFile = std::nullopt,
                         const std::optional<int32_t>& context = std::nullopt);

// A one-line input box at x, y (twips; a negative value centres it in that direction).
// Returns the text, or the empty text when cancelled.
std::string systemInputBox(const std::string& prompt, const std::string& title = {},
                           const std::string& defaultText = {}, float xPos = -1, float yPos = -1,
                           const std::optional<std::string>& helpFile = std::nullopt,
                           const std::optional<int32_t>& context = std::nullopt);

}  // namespace vg::promptkit

#pragma GCC visibility pop
