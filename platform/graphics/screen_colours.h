// The colour a colour value stands for on the screen: a plain RGB value as it is, a system colour
// (platform/graphics/logic/system_colours.h) from the application's palette.
#pragma once

#include <QColor>

#include "runtime/basic_types.h"

namespace vg {

QColor ScreenColour(Long colour);

}  // namespace vg
