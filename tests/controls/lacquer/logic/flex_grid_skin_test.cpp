// Grids that draw their own scroll bars: which bars show, how far the grid scrolls, where the
// bars lie and the list of rectangles they cover.
#include "controls/lacquer/logic/flex_grid_skin.h"

#include <gtest/gtest.h>

namespace vg::lacquer {
namespace {

FlexGrid grid(Long width, Long height, bool border, Long rows, double rowHeight, Long cols, double colWidth) {
    FlexGrid g;
    g.width = width;
    g.height = height;
    g.arrow = 17;
    g.border = border;
    g.rowHeights.assign(static_cast<std::size_t>(rows), rowHeight);
    g.colWidths.assign(static_cast<std::size_t>(cols), colWidth);
    return g;
}

TEST(FlexGridScrollBarsShowing, ShowsABarOnceTheLinesReachTheWindow) {
    struct Case {
        const char* what;
        FlexGrid g;
        Long scrollBars;
        Long shown;
    };
    const Case cases[] = {
        {"everything fits", grid(200, 100, true, 4, 20, 3, 60), gridbars::kBoth, gridbars::kNone},
        {"rows and border exactly the height", grid(200, 100, true, 4, 24, 3, 50), gridbars::kBoth,
         gridbars::kVertical},
        {"columns start two pixels further: 6 + 194", grid(200, 100, true, 4, 18, 2, 97), gridbars::kBoth,
         gridbars::kHorizontal},
        {"without a border: 2 + 198", grid(200, 100, false, 4, 20, 2, 99), gridbars::kBoth, gridbars::kHorizontal},
        {"rows that fit only without the horizontal bar", grid(200, 100, true, 4, 20, 3, 70), gridbars::kBoth,
         gridbars::kBoth},
        {"the same with only the horizontal bar allowed", grid(200, 100, true, 4, 20, 3, 70), gridbars::kHorizontal,
         gridbars::kHorizontal},
        {"no bars allowed", grid(200, 100, true, 40, 20, 30, 70), gridbars::kNone, gridbars::kNone}};
    for (Case c : cases) {
        c.g.scrollBars = c.scrollBars;
        EXPECT_EQ(FlexGridScrollBarsShowing(c.g), c.shown) << c.what;
    }
}

TEST(GetFlexGridMaxTopRow, CountsBackFromTheLastRowWhileTheyFit) {
    FlexGrid g = grid(200, 100, true, 10, 20, 3, 60);
    g.fixedRows = 1;
    // Room 100 - 4 - 20 = 76: rows 9, 8, 7 and 6 reach it, so row 6 + 1 is the highest top row.
    EXPECT_EQ(GetFlexGridMaxTopRow(g, gridbars::kVertical), 7);
    EXPECT_EQ(GetFlexGridMaxTopRow(g, gridbars::kBoth), 8) << "59 left: rows 9 to 7 reach it";
    FlexGrid fits = grid(200, 100, true, 3, 20, 3, 60);
    fits.fixedRows = 1;
    EXPECT_EQ(GetFlexGridMaxTopRow(fits, gridbars::kVertical), 1) << "all rows fit";
    FlexGrid tall = grid(200, 100, true, 5, 20, 3, 60);
    tall.rowHeights.back() = 150;
    EXPECT_EQ(GetFlexGridMaxTopRow(tall, gridbars::kVertical), 4) << "the last row alone fills the room";
    FlexGrid wide = grid(200, 100, false, 3, 20, 8, 50);
    EXPECT_EQ(GetFlexGridMaxLeftCol(wide, gridbars::kHorizontal), 5) << "columns 7 to 4 fill 200";
}

TEST(FlexGridRectangleList, ListsTheVerticalBarFirstAndLeavesTheCornerOut) {
    FlexGrid both = grid(200, 100, true, 10, 20, 10, 60);
    const FlexGridBar v = SetUpVScrollForFlexGrid(both, 5, gridbars::kBoth);
    const FlexGridBar h = SetUpHScrollForFlexGrid(both, 5, gridbars::kBoth);
    EXPECT_EQ(v.x, 180);
    EXPECT_EQ(v.y, 3);
    EXPECT_EQ(v.length, 77);
    EXPECT_EQ(h.x, 3);
    EXPECT_EQ(h.y, 80);
    EXPECT_EQ(h.length, 177);
    EXPECT_EQ(FlexGridRectangleList(both, gridbars::kBoth), "180\t3\t17\t77\t3\t80\t177\t17\t");

    FlexGrid plain = grid(200, 100, false, 3, 20, 10, 60);
    EXPECT_EQ(FlexGridRectangleList(plain, gridbars::kHorizontal), "1\t82\t198\t17\t");
    EXPECT_EQ(FlexGridRectangleList(plain, gridbars::kNone), "");
}

TEST(SetUpScrollForFlexGrid, GivesTheBarTheGridsRangeAndPosition) {
    FlexGrid g = grid(200, 100, true, 10, 20, 10, 60);
    g.fixedRows = 1, g.fixedCols = 2, g.topRow = 4, g.leftCol = 3, g.enabled = false;
    const FlexGridBar v = SetUpVScrollForFlexGrid(g, 7, gridbars::kVertical);
    EXPECT_EQ(v.length, 94) << "the whole height less the border without the corner";
    EXPECT_EQ(v.min, 1);
    EXPECT_EQ(v.max, 7);
    EXPECT_EQ(v.value, 4);
    EXPECT_FALSE(v.enabled);
    const FlexGridBar h = SetUpHScrollForFlexGrid(g, 6, gridbars::kHorizontal);
    EXPECT_EQ(h.min, 2);
    EXPECT_EQ(h.value, 3);
}

}  // namespace
}  // namespace vg::lacquer
