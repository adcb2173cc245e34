// The print options' picture of the printed page: where it lies in its frame, and what it shows
// (the page's printable area, the graph area inside the margins, and the line between two
// drawings on one page).
#pragma once

#include "platform/graphics/logic/drawing_target.h"
#include "varigram/printing/logic/page_margins.h"

namespace vg {

// The picture's place in its frame, in twips: a square of the frame's width less 180, the
// page's longer side across it.
struct PreviewPlace {
    Single left = 0, top = 0, width = 0, height = 0;
};
PreviewPlace PlacePagePreview(Single frameWidth, const PageSize& page);

// A page counts as wide when it is not higher than wide.
bool PageIsWide(const PageSize& page);

struct PagePreview {
    PageSize page;
    PageMargins unprintable{};  // the printer's strips
    PageMargins margins{};
    bool twoDrawings = false;
};

// Clears the picture and draws the page on it, the page's twips scaled to the picture's pixels:
// the printable area in dark grey, the graph area in the picture's fore colour, and for two
// drawings a line across the graph area at its middle.
void DrawPagePreview(DrawingTarget& picture, const PagePreview& preview);

}  // namespace vg
