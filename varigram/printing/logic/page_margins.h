// Where the chart lies on the printed page: the graph area's height, the position buttons of
// the print options (Top, Bottom, Centre, Defaults), and the rule that no margin lies inside
// the printer's unprintable strip. Lengths are twips.
#pragma once

#include <array>

#include "runtime/basic_types.h"

namespace vg {

// 0 top, 1 right, 2 bottom, 3 left.
inline constexpr int kTopMargin = 0;
inline constexpr int kRightMargin = 1;
inline constexpr int kBottomMargin = 2;
inline constexpr int kLeftMargin = 3;
using PageMargins = std::array<Single, 4>;

struct PageSize {
    Single width = 0;
    Single height = 0;
};

struct GraphShape {
    // The graph's height keeps the golden ratio to its width instead of filling the page.
    bool sized = false;
    // Two drawings one under the other (both chart parts, or two partitions per page): a sized
    // graph is twice as high.
    bool twoDrawings = false;
};

// GetGraphHeight: a sized graph is 2w / (sqrt(5) + 1) high for the width w between the side
// margins, twice that for two drawings; otherwise the page between the top and bottom margins.
Single GraphHeight(const PageSize& page, const PageMargins& margins, GraphShape shape);

// SetBottomFromGraph: the bottom margin that leaves the graph's height under the top margin.
void SetBottomFromGraph(const PageSize& page, PageMargins& margins, GraphShape shape);

// The position buttons. Top and Bottom keep the graph's height and put the top (bottom) margin
// at its default; Centre puts both side margins at their mean and the graph in the page's
// middle; Defaults takes every default, and a sized graph's bottom from its height.
void MoveGraphToTop(const PageSize& page, PageMargins& margins, const PageMargins& defaults, GraphShape shape);
void MoveGraphToBottom(const PageSize& page, PageMargins& margins, const PageMargins& defaults, GraphShape shape);
void CentreGraph(const PageSize& page, PageMargins& margins, GraphShape shape);
void TakeDefaultMargins(const PageSize& page, PageMargins& margins, const PageMargins& defaults, GraphShape shape);

// Each margin inside the printer's strip on its side is raised to it.
void RaiseToPrinterOffsets(PageMargins& margins, const PageMargins& offsets);

// Whether the margins leave a graph area on the page: side margins narrower than the page and
// top and bottom margins lower than it. Margins that do not are not printed with.
bool MarginsLeaveRoom(const PageSize& page, const PageMargins& margins);
inline constexpr const char* kMarginsLeaveNoRoomText =
    "The margins leave no room on the page for the graph. Please make them smaller.";

}  // namespace vg
