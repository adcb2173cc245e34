// Dragging on the graph text preview without its window: the selection frame moves a text's box,
// the handle at a chosen place moves the pointer's end. The dragged mark cannot leave the plot
// area; while the handle moves, a rubber-band line runs from the frame's edge to it; Escape
// cancels once half a second has passed. Positions are pixels of the preview.
#pragma once

#include <optional>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/graph_text_preview.h"

namespace vg {

enum class DraggedMark { frame, pointerEnd };

// Where a drag ends: over the frame, over the handle, or anywhere else on the preview.
enum class DropTarget { preview, frame, pointerEnd };

struct RubberLine {
    Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PreviewDrag {
    DraggedMark mark = DraggedMark::frame;
    double grabX = 0, grabY = 0;  // where in the mark it was pressed
    PixelRect corner;             // where the mark's top-left corner may go
    double startSeconds = 0;
    std::optional<RubberLine> rubber;  // the line drawn now
};

// A press at (x, y) on the mark lying at rect: its corner is kept from the plot's left and top
// edges to its right and bottom edges less the mark's size.
PreviewDrag BeginPreviewDrag(DraggedMark mark, const PixelRect& rect, double x, double y, const PixelRect& plot,
                             double nowSeconds);

// The pointer's position kept so that the dragged mark's corner stays where it may go.
PixelPoint KeptDragPosition(const PreviewDrag& drag, double x, double y);

// The rubber-band line to the handle dragged to (x, y): from where the line from the frame's
// centre to the handle's centre leaves the frame, or from the centre of a frame 3 pixels wide or
// high or less.
RubberLine RubberLineTo(const PreviewDrag& drag, const PixelRect& frame, Integer arrowHalfSize, double x, double y);

// Escape ends a drag only once more than half a second has passed since it began.
bool EscapeCancelsPreviewDrag(const PreviewDrag& drag, double nowSeconds);

// What a drop at (x, y) over the target places: the box's corner (a frame dropped on the preview
// or on itself) or the pointer's end (the handle dropped on the preview or on itself); nothing
// for a mark dropped on the other one.
struct DropPlacement {
    DraggedMark what = DraggedMark::frame;
    Integer x = 0, y = 0;
};
std::optional<DropPlacement> PlacementOfDrop(const PreviewDrag& drag, DropTarget target, double x, double y,
                                             Integer arrowHalfSize);

}  // namespace vg
