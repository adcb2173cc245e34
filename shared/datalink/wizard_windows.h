// Where a wizard's window comes back: the settings of its component's application, section
// "Window" and the window's name.
#pragma once

#include <string>

#include "shared/settings/window_placement.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::datalink {

// The section that a window's place is kept under: "Window" and the window's name.
std::string WizardWindowSection(const PlacedWindow& window);

// Stores the state unless minimised, and the place and size when neither minimised nor
// maximised, under the component's application ("Tapline", "Hookup").
void SaveWindowPosition(const PlacedWindow& window, const std::string& application);

}  // namespace vg::datalink

#pragma GCC visibility pop
