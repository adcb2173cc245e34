// Graph texts: the user's free annotations on a chart part, each in its own font and colour,
// optionally with a pointer line and arrow head to a point or to a position.
#pragma once

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"

namespace vg {

// Draws the graph texts of the current chart part (GType) that lie within the shown points
// firstPoint to lastPoint (count above 0: texts 1 to count only), kept inside the plot, and
// marks them in the text placement grid. With moved true on entry a text or pointer kept
// inside the plot has its stored position corrected, and moved is true on return when one
// was; with moved false the chart is not changed. Error 11 when the part's scale has no span.
void DrawGraphTexts(DrawingTarget& target, Integer firstPoint, Integer lastPoint, Integer count, bool& moved);

// Where a pointer from the box (left, top, right, bottom) towards (px, py) starts: where the
// line from the box's centre leaves the box, or the centre of a box less than 4 high or not
// more than 3 wide.
struct PointerStart {
    Integer x = 0;
    Integer y = 0;
};
PointerStart GraphTextPointerStart(double left, double top, double right, double bottom, double px, double py);

}  // namespace vg
