#include "varigram/chartdialogs/logic/preview_drag.h"

#include <algorithm>

#include "runtime/conversions.h"
#include "varigram/drawing/graph_texts.h"

namespace vg {

namespace {

constexpr double kEscapeIgnoredSeconds = 0.5;

// The value kept from low to low + span; with a negative span (a mark larger than the plot) low.
double kept(double value, double low, double span) { return std::max(low, std::min(value, low + span)); }

}  // namespace

PreviewDrag BeginPreviewDrag(DraggedMark mark, const PixelRect& rect, double x, double y, const PixelRect& plot,
                             double nowSeconds) {
    PreviewDrag drag;
    drag.mark = mark;
    drag.grabX = CInt(x - rect.left);
    drag.grabY = CInt(y - rect.top);
    drag.corner = {plot.left, plot.top, plot.width - rect.width, plot.height - rect.height};
    drag.startSeconds = nowSeconds;
    return drag;
}

PixelPoint KeptDragPosition(const PreviewDrag& drag, double x, double y) {
    const PixelRect& c = drag.corner;
    return {kept(x - drag.grabX, c.left, c.width) + drag.grabX, kept(y - drag.grabY, c.top, c.height) + drag.grabY};
}

RubberLine RubberLineTo(const PreviewDrag& drag, const PixelRect& frame, Integer arrowHalfSize, double x, double y) {
    const Integer ex = CInt(x - drag.grabX + arrowHalfSize);
    const Integer ey = CInt(y - drag.grabY + arrowHalfSize);
    const Integer x1 = CInt(frame.left), y1 = CInt(frame.top);
    const Integer x2 = CInt(x1 + frame.width), y2 = CInt(y1 + frame.height);
    const PointerStart start = GraphTextPointerStart(x1, y1, x2, y2, ex, ey);
    return {start.x, start.y, ex, ey};
}

bool EscapeCancelsPreviewDrag(const PreviewDrag& drag, double nowSeconds) {
    return nowSeconds - drag.startSeconds > kEscapeIgnoredSeconds;
}

std::optional<DropPlacement> PlacementOfDrop(const PreviewDrag& drag, DropTarget target, double x, double y,
                                             Integer arrowHalfSize) {
    if (drag.mark == DraggedMark::frame) {
        if (target == DropTarget::pointerEnd) return std::nullopt;
        // The frame lies one pixel left of the box it marks.
        return DropPlacement{DraggedMark::frame, CInt(x - drag.grabX + 1), CInt(y - drag.grabY)};
    }
    if (target == DropTarget::frame) return std::nullopt;
    return DropPlacement{DraggedMark::pointerEnd, CInt(x - drag.grabX + arrowHalfSize),
                         CInt(y - drag.grabY + arrowHalfSize)};
}

}  // namespace vg
