// Text that stands on end and reads from bottom to top: the vertical axis title, vertical axis
// labels and texts of the scatter and comparison plots. A turned font where that works, else the
// text is printed upright on a work picture and its pixels are turned.
#pragma once

#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// Draws the text turned by 90 degrees counter-clockwise with its lower left corner at (x, y) in
// the target's current font and the colour. The program-wide error code is left at -1 whenever
// the text went by pixels (by setting, or because no turned font could be selected).
void DrawTextBlock(DrawingTarget& target, double x, double y, const std::string& text, Long colour);

// The turned-pixel method: the text printed upright on a work picture whose font height matches
// the target's, then turned onto the target: as runs of lines on the printer (unless the printing
// option asks for the bitmap), as a turned picture elsewhere.
void DrawRotatedText(DrawingTarget& target, double x, double y, const std::string& text, Long colour);

// The upright picture turned by 90 degrees counter-clockwise: every pixel (x, y) whose colour is
// not the background lands at (y, w - 1 - x) of a picture h wide and w high in the background.
Picture CopyPixels(const WorkPicture& upright, Long background);

}  // namespace vg
