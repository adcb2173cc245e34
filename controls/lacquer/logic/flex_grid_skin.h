// Where a grid that draws its own scroll bars next to its cells has them: which bars it shows,
// how far it can scroll, each bar's place inside the grid's window with its range and value, and
// the list of the rectangles that the skinned bars cover (the corner box where they meet and the
// cells stay the grid's own).
#pragma once

#include <string>
#include <vector>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

// Which bars show: 1 the horizontal one, 2 the vertical one, 3 both.
namespace gridbars {
inline constexpr Long kNone = 0;
inline constexpr Long kHorizontal = 1;
inline constexpr Long kVertical = 2;
inline constexpr Long kBoth = 3;
}  // namespace gridbars

struct FlexGrid {
    Long width = 0;  // the grid's window, pixels
    Long height = 0;
    Long arrow = 17;  // the system's scroll bar width: the bars' thickness and arrow length
    bool border = true;
    Long scrollBars = gridbars::kBoth;  // the bars the grid may show
    std::vector<double> rowHeights;     // pixels
    std::vector<double> colWidths;
    Long fixedRows = 0;
    Long fixedCols = 0;
    Long topRow = 0;
    Long leftCol = 0;
    bool enabled = true;
};

// The bars shown: a bar when its rows (or columns) with the border reach the window's size, and
// with both bars allowed, the other one too when the shown bar's room makes its rows (or columns)
// reach the rest.
Long FlexGridScrollBarsShowing(const FlexGrid& grid);
// The highest top row (or left column) the grid can scroll to: counting back from the last one
// while they fit beside the fixed ones and, with both bars, the other bar; the first scrollable
// one when everything fits.
Long GetFlexGridMaxTopRow(const FlexGrid& grid, Long bars);
Long GetFlexGridMaxLeftCol(const FlexGrid& grid, Long bars);

// A bar inside the grid's window, with the range and value of the grid's scrolling.
struct FlexGridBar {
    Long x = 0;
    Long y = 0;
    Long length = 0;
    Long min = 0;
    Long max = 0;
    Long value = 0;
    bool enabled = true;
};
FlexGridBar SetUpVScrollForFlexGrid(const FlexGrid& grid, Long maximum, Long bars);
FlexGridBar SetUpHScrollForFlexGrid(const FlexGrid& grid, Long maximum, Long bars);

// The rectangles of the bars shown, the vertical one first, each number followed by a TAB.
std::string FlexGridRectangleList(const FlexGrid& grid, Long bars);

}  // namespace vg::lacquer

#pragma GCC visibility pop
