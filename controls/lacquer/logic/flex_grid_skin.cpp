/*
 * Works out a grid's scroll bars in stages: which ones show, from the summed line sizes; how far
 * each can scroll, counted back from the last line; and where each bar lies. The bars argument of
 * the later functions is meant to be the result of FlexGridScrollBarsShowing for the same grid,
 * since it decides whether room is kept for the corner box. Nothing is remembered between calls.
 */
#include "controls/lacquer/logic/flex_grid_skin.h"

#include <algorithm>

#include "controls/lacquer/logic/skin_tokens.h"
#include "runtime/conversions.h"

namespace vg::lacquer {

namespace {

Long border2(const FlexGrid& g) { return g.border ? 2 : 0; }
Long border4(const FlexGrid& g) { return g.border ? 4 : 0; }

// The sum of the sizes from start, stopping once it passes the limit.
float sumUpTo(const std::vector<double>& sizes, float start, Long limit) {
    float sum = start;
    for (double size : sizes) {
        // The test comes before the addition, so the line that passes the limit is included. Four
        // rows of 40 from a start of 4 with limit 100 give 4, 44, 84, 124 and stop; the result
        // serves for comparison with the limit, not as the full size.
        if (sum > static_cast<float>(limit)) break;
        sum += static_cast<float>(size);
    }
    return sum;
}

// The highest first line (row or column) the grid can scroll to, in a room of extent pixels.
Long maxFirstLine(const std::vector<double>& sizes, Long fixed, Long extent, Long otherBar, Long b4) {
    double fixedSize = b4;
    // The second bound covers a grid with more fixed lines than sizes. CLng makes the total whole
    // at each step, so fractions are not carried from one fixed line to the next.
    for (Long i = 0; i < fixed && i < static_cast<Long>(sizes.size()); ++i)
        fixedSize = CLng(fixedSize + sizes[static_cast<std::size_t>(i)]);
    const double room = extent - fixedSize - otherBar;
    float sum = 0;
    const Long count = static_cast<Long>(sizes.size());
    for (Long r = count - 1; r >= fixed; --r) {
        sum += static_cast<float>(sizes[static_cast<std::size_t>(r)]);
        // Line r is the first that no longer fits, so the answer is the one after it; an exact fit
        // counts as not fitting. Ten rows of 20 in a room of 96 reach 100 at r = 5 and give 6. The
        // cap keeps the last line reachable when it alone fills the room.
        if (sum >= room) return std::min(r + 1, count - 1);
    }
    return fixed;
}

}  // namespace

Long FlexGridScrollBarsShowing(const FlexGrid& g) {
    if (g.scrollBars == gridbars::kNone) return gridbars::kNone;
    const bool verticalAllowed = g.scrollBars == gridbars::kVertical || g.scrollBars == gridbars::kBoth;
    const bool horizontalAllowed = g.scrollBars == gridbars::kHorizontal || g.scrollBars == gridbars::kBoth;
    const float rows = verticalAllowed ? sumUpTo(g.rowHeights, float(border4(g)), g.height) : 0;
    const float cols = horizontalAllowed ? sumUpTo(g.colWidths, float(border4(g) + 2), g.width) : 0;
    bool vertical = verticalAllowed && rows >= g.height;
    bool horizontal = horizontalAllowed && cols >= g.width;
    // A single bar takes arrow pixels from the other direction, so the other test is repeated with
    // less room. Columns summing to 190 in a width of 200 need no bar alone, but do beside a
    // vertical bar of 17, as 190 >= 183. The sum is complete here, since it never passed the
    // limit.
    if (g.scrollBars == gridbars::kBoth && vertical != horizontal) {
        if (vertical)
            horizontal = cols >= g.width - g.arrow;
        else
            vertical = rows >= g.height - g.arrow;
    }
    // The two values are separate bits, so the sum of both is kBoth and FlexGridRectangleList can
    // test each with &.
    return (vertical ? gridbars::kVertical : 0) + (horizontal ? gridbars::kHorizontal : 0);
}

Long GetFlexGridMaxTopRow(const FlexGrid& g, Long bars) {
    return maxFirstLine(g.rowHeights, g.fixedRows, g.height, bars == gridbars::kBoth ? g.arrow : 0, border4(g));
}

Long GetFlexGridMaxLeftCol(const FlexGrid& g, Long bars) {
    return maxFirstLine(g.colWidths, g.fixedCols, g.width, bars == gridbars::kBoth ? g.arrow : 0, border4(g));
}

namespace {

// A bar along the far edge of the window inside its border: from border2 + 1 along it, extent
// long less the border, the corner box when both bars show and two pixels.
struct EdgePlace {
    Long along, across, length;
};
EdgePlace barAlongEdge(const FlexGrid& g, Long extent, Long across, Long bars) {
    // For a vertical bar in a bordered 300 x 200 grid with arrow 17 and both bars, along is 3,
    // across is 300 - 1 - 2 - 17 = 280 and the length is 200 - 4 - 17 - 2 = 177.
    return {border2(g) + 1, across - 1 - border2(g) - g.arrow,
            extent - border4(g) - (bars == gridbars::kBoth ? g.arrow : 0) - 2};
}

FlexGridBar placedBar(const EdgePlace& place, bool vertical, Long min, Long max, Long value, bool enabled) {
    FlexGridBar bar;
    bar.x = vertical ? place.across : place.along;
    bar.y = vertical ? place.along : place.across;
    bar.length = place.length;
    bar.min = min, bar.max = max, bar.value = value, bar.enabled = enabled;
    return bar;
}

}  // namespace

FlexGridBar SetUpVScrollForFlexGrid(const FlexGrid& g, Long maximum, Long bars) {
    return placedBar(barAlongEdge(g, g.height, g.width, bars), true, g.fixedRows, maximum, g.topRow, g.enabled);
}

FlexGridBar SetUpHScrollForFlexGrid(const FlexGrid& g, Long maximum, Long bars) {
    return placedBar(barAlongEdge(g, g.width, g.height, bars), false, g.fixedCols, maximum, g.leftCol, g.enabled);
}

std::string FlexGridRectangleList(const FlexGrid& g, Long bars) {
    std::vector<SkinRect> rectangles;
    if (bars & gridbars::kVertical) {
        const FlexGridBar v = SetUpVScrollForFlexGrid(g, GetFlexGridMaxTopRow(g, bars), bars);
        rectangles.push_back({v.x, v.y, g.arrow, v.length});
    }
    if (bars & gridbars::kHorizontal) {
        const FlexGridBar h = SetUpHScrollForFlexGrid(g, GetFlexGridMaxLeftCol(g, bars), bars);
        rectangles.push_back({h.x, h.y, h.length, g.arrow});
    }
    return SkinRectangleListText(rectangles);
}

}  // namespace vg::lacquer
