// The service commands' button colours, applied to this program's own palette: other programs
// keep their colours (the desktop has no colours that one program sets for all).
#pragma once

#include <string>

namespace vg {

// SetSystemColours: "syscol A,B,C" sets the button highlight, face and shadow to palette
// colours A, B and C; "#syscol E,B," first sets display element E (4 is the menus) to B.
void SetSystemColours(const std::string& command);

}  // namespace vg
