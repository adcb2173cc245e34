// What a window asks of the skin beyond what the application's style draws: the colour behind
// its pictures. The skin itself is started once for the whole program (controls/lacquer/skin.h).
#pragma once

#include <QColor>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The skin's back colour, the system button face while "NeverSkin" is on.
QColor SkinBackColour();

}  // namespace vg

#pragma GCC visibility pop
