#include "varigram/multiview/logic/chart_grid.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(DefaultMultipleChartGrid, OneTwoOrMoreCharts) {
    EXPECT_EQ(DefaultMultipleChartGrid(1), (ChartGridSize{1, 1}));
    EXPECT_EQ(DefaultMultipleChartGrid(2), (ChartGridSize{2, 1}));
    EXPECT_EQ(DefaultMultipleChartGrid(5), (ChartGridSize{2, 2}));
}

TEST(MultipleChartsScrollRange, PagesOfCellsOverTheOpenCharts) {
    EXPECT_EQ(MultipleChartsScrollRange(4, 10), (ChartScrollRange{true, 1, 9, 4, 8}));
    EXPECT_EQ(MultipleChartsScrollRange(4, 8), (ChartScrollRange{true, 1, 5, 4, 8}));
    EXPECT_EQ(MultipleChartsScrollRange(4, 3), (ChartScrollRange{false, 1, 1, 1, 1}));
    EXPECT_EQ(MultipleChartsScrollRange(4, 4), (ChartScrollRange{false, 1, 1, 1, 1}));
}

TEST(ChartGrid, TheScrollBarSnapsToAPageStart) {
    struct Case {
        Integer value, maximum, snapped;
    } cases[] = {
        {9, 13, 7},                // nearer the second page's start
        {10, 13, 13},              // nearer the third
        {10, 11, 11},              // unless the maximum is lower
        {4, 13, 7},                // Int(3 / 6 + 0.5) = 1
        {3, 13, 1},   {7, 13, 7},  // a page start stays
        {1, 13, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SnapToPageStart(c.value, 6, c.maximum), c.snapped) << c.value;
}

TEST(ChartGrid, ChartsFillThePageRowByRow) {
    const ChartGridPage page{2, 3, 7};
    EXPECT_EQ(GetMultipleRowCol(7, page), (ChartGridCell{1, 1}));
    EXPECT_EQ(GetMultipleRowCol(9, page), (ChartGridCell{1, 3}));
    EXPECT_EQ(GetMultipleRowCol(10, page), (ChartGridCell{2, 1}));
    EXPECT_EQ(GetMultipleRowCol(12, page), (ChartGridCell{2, 3}));
    // A grid of one cell has one place, whatever the chart.
    EXPECT_EQ(GetMultipleRowCol(5, ChartGridPage{1, 1, 1}), (ChartGridCell{1, 1}));
}

TEST(ChartGrid, EachCellTakesItsShareOfThePictureBelowTheHeading) {
    const ChartGridPage page{2, 3, 1};
    const GridPicture picture{600, 420, 20};
    EXPECT_EQ(GetChartCellAtPoint(1, page, picture), (CellRect{20, 199, 219, 0}));
    EXPECT_EQ(GetChartCellAtPoint(3, page, picture), (CellRect{20, 599, 219, 400}));
    EXPECT_EQ(GetChartCellAtPoint(5, page, picture), (CellRect{220, 399, 419, 200}));
    // Off the page: nothing.
    EXPECT_EQ(GetChartCellAtPoint(7, page, picture), CellRect{});
    EXPECT_EQ(GetChartCellAtPoint(0, page, picture), CellRect{});
    // A width that does not divide: the edges are rounded, the last cell ends on the picture's.
    EXPECT_EQ(GetChartCellAtPoint(2, ChartGridPage{1, 3, 1}, GridPicture{100, 50, 0}), (CellRect{0, 66, 49, 33}));
    EXPECT_EQ(GetChartCellAtPoint(3, ChartGridPage{1, 3, 1}, GridPicture{100, 50, 0}), (CellRect{0, 99, 49, 67}));
}

TEST(ChartGrid, TheChartUnderAPointIsNeverBeyondTheLastTab) {
    const ChartGridPage page{2, 3, 7};
    const GridPicture picture{600, 400, 0};
    EXPECT_EQ(GetChartIndexAtPoint(10, 10, 0, page, picture, 12), 7);
    EXPECT_EQ(GetChartIndexAtPoint(599, 399, 0, page, picture, 12), 12);
    EXPECT_EQ(GetChartIndexAtPoint(200, 200, 0, page, picture, 12), 11);
    // The last page holds charts 7 to 8 only.
    EXPECT_EQ(GetChartIndexAtPoint(10, 10, 0, page, picture, 8), 7);
    EXPECT_EQ(GetChartIndexAtPoint(599, 399, 0, page, picture, 8), -1);
    EXPECT_EQ(GetChartIndexAtPoint(450, 100, 0, page, picture, 8), -1);
    // Above the grid, in the heading: no chart.
    EXPECT_EQ(GetChartIndexAtPoint(10, 5, 0, page, GridPicture{600, 400, 20}, 12), -1);
    // A picture whose scale starts left of 0 is measured from its left edge.
    EXPECT_EQ(GetChartIndexAtPoint(-50, 10, -100, page, picture, 12), 7);
}

TEST(ChartGrid, ThePageHoldingAChart) {
    EXPECT_EQ(FirstChartOfPageHolding(1, 6), 1);
    EXPECT_EQ(FirstChartOfPageHolding(6, 6), 1);
    EXPECT_EQ(FirstChartOfPageHolding(7, 6), 7);
    EXPECT_EQ(FirstChartOfPageHolding(14, 6), 13);
    EXPECT_EQ(FirstChartOfPageHolding(5, 1), 5);
}

TEST(ChartGrid, OnlyAMoveByOnePageSlides) {
    EXPECT_EQ(ScrollParameterFor(1, 7, 6), "scroll\t1");
    EXPECT_EQ(ScrollParameterFor(7, 1, 6), "scroll\t7");
    EXPECT_EQ(ScrollParameterFor(1, 13, 6), "");
    EXPECT_EQ(ReadScrollParameter("scroll\t1", 7), (PageSlide{true, true}));
    EXPECT_EQ(ReadScrollParameter("scroll\t7", 1), (PageSlide{true, false}));
    EXPECT_EQ(ReadScrollParameter("", 13), (PageSlide{false, true}));
}

// The old page leaves by a tenth of the picture per step while the new page comes in beside it.
TEST(ChartGrid, TheSlideMovesATenthOfThePicturePerStep) {
    const std::vector<SlideStep> forward = SlideSteps(true, 1005);
    ASSERT_EQ(forward.size(), 9u);
    EXPECT_EQ(forward[0].oldPage, (StripCopy{100, 900, 0}));
    EXPECT_EQ(forward[0].newPage, (StripCopy{0, 105, 900}));
    EXPECT_EQ(forward[8].oldPage, (StripCopy{100, 100, 0}));
    EXPECT_EQ(forward[8].newPage, (StripCopy{0, 905, 100}));
    const std::vector<SlideStep> backward = SlideSteps(false, 1005);
    ASSERT_EQ(backward.size(), 9u);
    EXPECT_EQ(backward[0].oldPage, (StripCopy{0, 905, 100}));
    EXPECT_EQ(backward[0].newPage, (StripCopy{905, 100, 0}));
    EXPECT_EQ(backward[8].oldPage, (StripCopy{800, 105, 900}));
    EXPECT_EQ(backward[8].newPage, (StripCopy{105, 900, 0}));
}

TEST(ChartGrid, ShowAllMakesRoomForEveryOpenChart) {
    struct Case {
        Integer charts;
        ChartGridSize grid;
    } cases[] = {
        {1, {1, 1}}, {2, {1, 2}},   {4, {2, 2}},    {5, {2, 3}},     {6, {2, 3}},
        {7, {2, 4}}, {90, {9, 10}}, {91, {10, 10}}, {150, {10, 10}},
    };
    for (const Case& c : cases) EXPECT_EQ(ShowAllGrid(c.charts), c.grid) << c.charts << " charts";
}

}  // namespace
}  // namespace vg
