// The system services of the core module that are not part of start-up: opening a document
// with the desktop, and the button colours of the service commands.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/shell/open_document.h"
#include "runtime/basic_types.h"

namespace vg {

// OpenWithAssociatedProgram: hands the path (a document, a folder or a web address) to the
// desktop. On failure it says so ("I was unable to open", the path and the reason, with the
// exclamation icon) and gives false.
bool OpenWithAssociatedProgram(const std::string& path, const DocumentOpener& opener = OpenWithDesktop);

// ---- Button colours --------------------------------------------------------------

// The display elements the service commands set.
inline constexpr Integer kElementMenu = 4;
inline constexpr Integer kElementButtonFace = 15;
inline constexpr Integer kElementButtonShadow = 16;
inline constexpr Integer kElementButtonHighlight = 20;

struct SystemColour {
    Integer element = 0;
    Long colour = 0;  // red + 256 green + 65536 blue
};

// Colour number 0 to 15 of the 16-colour palette (0 black ... 7 light grey, 8 dark grey ...
// 15 white); nothing outside that range.
std::optional<Long> PaletteColour(Long number);

// What a command such as "syscol 15,7,8" or "#syscol 4,15," sets, in the order it is set:
// with "#", first element A to colour B; then the button highlight, face and shadow. A number
// that is missing or not a number reads as 0; a colour number outside 0 to 15 keeps its
// element's working value (black for B and C, A itself as a colour value for A).
std::vector<SystemColour> SystemColourChanges(const std::string& command);

}  // namespace vg
