/*
 * Checks the calculations behind the tool box without opening it: which region of its small chart
 * picture lies under a point, how regions are marked and described, which regions an option
 * concerns, and where the box is placed. Regions are integers, and an empty optional means that
 * the point is in none. Places on the screen are in twips, 15 to a pixel in these examples.
 */
#include "varigram/multiview/logic/tool_box_layout.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

// The pairs enclose the edges: x = 194 still hits the title and 195 does not, and y = 24 does and
// 25 does not. The statistics region ends in the same way between x = 60 and 61.
TEST(ToolBoxLayout, ARegionReachesOnePixelPastItsRightAndBottomEdges) {
    struct Case {
        int x, y;
        std::optional<Integer> region;
    } cases[] = {
        {95, 3, kPositionTitle},         {193, 23, kPositionTitle},   {194, 24, kPositionTitle},
        {195, 10, std::nullopt},         {150, 25, std::nullopt},     {10, 50, kPositionScaleTitles},
        {30, 60, kPositionScaleNumbers}, {150, 120, kPositionLabels}, {150, 160, kPositionLabelTitles},
        {30, 200, kPositionStatistics},  {280, 200, std::nullopt},    {60, 221, kPositionStatistics},
        {61, 221, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChartPositionAt(c.x, c.y), c.region) << c.x << ", " << c.y;
}

TEST(ToolBoxLayout, MarksAndTips) {
    EXPECT_EQ(ChosenRegionMark(kPositionLabels), RegionMark::horizontalLines);
    EXPECT_EQ(ChosenRegionMark(kPositionStatistics), RegionMark::diagonalCross);
    EXPECT_EQ(HoverRegionMark(kPositionTitle), RegionMark::solid);
    EXPECT_EQ(HoverRegionMark(kPositionLabels), RegionMark::horizontalLines);
    EXPECT_EQ(HoverRegionMark(kPositionScaleNumbers), RegionMark::diagonalCross);
    EXPECT_EQ(ChartPositionToolTip(kPositionLabelTitles), "Click to show or hide the labels titles");
    // Without a region the tip is empty, so the result of the hit test can be passed on directly.
    EXPECT_EQ(ChartPositionToolTip(std::nullopt), "");
    EXPECT_EQ(RegionsOfOption(ToolBoxOption::harmoniseScales), (std::vector<Integer>{kPositionScaleNumbers}));
    EXPECT_EQ(RegionsOfOption(ToolBoxOption::minimumOtherSize).size(), 5u);
}

TEST(ToolBoxLayout, ASavedPlaceNearTheScreensEdgeIsNotUsed) {
    // A screen of 1920 x 1080 pixels: 28800 x 16200 twips.
    EXPECT_TRUE(SavedToolBoxPositionUsable(1000, 1000, 28800, 16200));
    // A distance of 240 twips, or 16 pixels, from both edges is still accepted, while 200 twips
    // from either edge alone is refused.
    EXPECT_TRUE(SavedToolBoxPositionUsable(28800 - 240, 16200 - 240, 28800, 16200));
    EXPECT_FALSE(SavedToolBoxPositionUsable(28800 - 200, 1000, 28800, 16200));
    EXPECT_FALSE(SavedToolBoxPositionUsable(1000, 16200 - 200, 28800, 16200));
    // The first result is 100 + 1000 - 290 = 810, and the 150 is passed through unchanged.
    EXPECT_EQ(ToolBoxBesideChartWindow(100, 1000, 150, 290), (ToolBoxPosition{810, 150}));
}

}  // namespace
}  // namespace vg
