/*
 * Checks the arithmetic that places the data grid, its split column and the side graph in the main
 * window. Each test fills a LayoutInput in twips, passes it to ArrangeGridPanel and compares the
 * positions, counts and scroll bar flags that come back. The side graph test feeds that result on
 * to ArrangeSideGraphPanel, whose panel is placed against the grid's.
 */
#include "varigram/mainwindow/logic/window_layout.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

// Metrics of a 20-pixel row, 100-pixel data columns and a 50-pixel label column.
GridMetrics metrics() {
    // Sizes are in twips, 15 to a pixel, so 300 is 20 pixels. borderX and borderY keep their
    // defaults, and the tests read them from the metrics instead of writing numbers.
    GridMetrics m;
    m.rowHeight = 300;
    m.colWidth = 1500;
    m.labelColWidth = 750;
    m.scrollBarSize = 255;
    m.splitColWidth = 600;
    m.splitRow0Height = 300;
    return m;
}

// Takes pixels and stores twips: 1200 by 800 becomes 18000 by 12000. The ribbon and tabs use 1545
// of that height, which leaves 10455 for the grid panel.
LayoutInput window(Single widthPx, Single heightPx) {
    LayoutInput in;
    in.scaleWidth = widthPx * kScreenTwipsPerPixel;
    in.scaleHeight = heightPx * kScreenTwipsPerPixel;
    in.ribbonHeight = 1095;
    in.tabsHeight = 450;
    return in;
}

TEST(GridPanel, AThreePointChartInATallWindowShowsAllItsRowsCentred) {
    LayoutInput in = window(1200, 800);
    // TNVal is the index of the last point, so 2 means three points.
    in.TNVal = 2;
    in.gridCols = 2;
    in.gridColumnsWidth = 750 + 1500;
    const GridMetrics m = metrics();
    GridPanelLayout g = ArrangeGridPanel(in, m);
    EXPECT_FALSE(g.verticalScrollBar);
    EXPECT_EQ(g.visibleRows, 3);
    // The heading row adds one to the three data rows; visibleRows does not count it.
    EXPECT_EQ(g.fgInput.height, 4 * m.rowHeight + m.borderY);
    EXPECT_EQ(g.pangrid.height, in.scaleHeight - in.ribbonHeight - in.tabsHeight);
    EXPECT_EQ(g.fgInput.top, NearestWhole((g.pangrid.height - g.fgInput.height) / 2));
    EXPECT_EQ(g.fgSplit.top, g.fgInput.top + m.rowHeight);
    EXPECT_EQ(g.pangrid.top, in.ribbonHeight);
    EXPECT_EQ(g.fgInput.width, m.borderX + in.gridColumnsWidth);
}

TEST(GridPanel, AShortWindowStillShowsTwoRowsAndAPanelOfAtLeast150) {
    LayoutInput in = window(600, 90);
    in.TNVal = 100;
    GridPanelLayout g = ArrangeGridPanel(in, metrics());
    // 90 pixels are 1350 twips, less than the 1545 of ribbon and tabs, so the subtraction gives
    // -195 and the minimum applies.
    EXPECT_EQ(g.pangrid.height, 150);
    // With the heading row this makes the two rows shown.
    EXPECT_EQ(g.visibleRows, 1);
    EXPECT_TRUE(g.verticalScrollBar);
}

TEST(GridPanel, WithoutChartTabsTheGridPanelTakesTheirHeight) {
    LayoutInput in = window(1200, 800);
    const Single with = ArrangeGridPanel(in, metrics()).pangrid.height;
    in.viewChartTabs = false;
    EXPECT_EQ(ArrangeGridPanel(in, metrics()).pangrid.height, with + in.tabsHeight);
}

TEST(GridPanel, SubGroupRowsAreCappedAndGetAScrollBarWhenCut) {
    const GridMetrics m = metrics();
    LayoutInput in = window(1200, 800);
    in.chartType = -3;
    in.subGroupGridRows = 5;
    in.TNVal = 24;  // 5 sub-groups of 5
    in.NSam = 4;
    GridPanelLayout fits = ArrangeGridPanel(in, m);
    EXPECT_EQ(fits.visibleRows, 5);
    EXPECT_FALSE(fits.verticalScrollBar);
    EXPECT_FALSE(fits.horizontalScrollBar);
    EXPECT_EQ(fits.visibleCols, 5);
    EXPECT_EQ(fits.pangrid.width, in.scaleWidth);
    EXPECT_EQ(fits.fgSplit.left, fits.fgInput.left + m.labelColWidth);

    // Thirty values per sub-group exceed the cap of 5 rows that the first case just met. NSam
    // stays 4, so the columns are unchanged and the grid widens by the scroll bar alone.
    in.TNVal = 149;  // 5 sub-groups of 30
    GridPanelLayout cut = ArrangeGridPanel(in, m);
    EXPECT_EQ(cut.visibleRows, 5);
    EXPECT_TRUE(cut.verticalScrollBar);
    EXPECT_EQ(cut.fgInput.width, fits.fgInput.width + m.scrollBarSize);
}

TEST(GridPanel, SubGroupsThatDoNotFitAcrossScrollAndKeepTheSplitRowOverTheShownColumns) {
    const GridMetrics m = metrics();
    LayoutInput in = window(300, 800);
    in.chartType = -3;
    in.TNVal = 199;  // 40 sub-groups of 5
    in.NSam = 39;
    GridPanelLayout g = ArrangeGridPanel(in, m);
    EXPECT_TRUE(g.horizontalScrollBar);
    EXPECT_EQ(g.visibleCols, 2);  // never fewer than two sub-group columns
    // The width follows the 2 columns shown, 3000 twips plus the border, and not the 40
    // sub-groups.
    EXPECT_EQ(g.fgSplit.width, Single(g.visibleCols) * m.colWidth + m.borderX);
}

TEST(SideGraph, FillsTheRestBesideOrBelowTheGrid) {
    const GridMetrics m = metrics();
    LayoutInput in = window(1200, 800);
    in.TNVal = 2;
    in.gridColumnsWidth = 2250;
    GridPanelLayout g = ArrangeGridPanel(in, m);
    SideGraphControls c{3000, 1500, false};
    SideGraphLayout s = ArrangeSideGraphPanel(in, g, c);
    EXPECT_EQ(s.pangraph.left, g.pangrid.width);
    EXPECT_EQ(s.pangraph.width, NearestWhole(in.scaleWidth - g.pangrid.width));
    EXPECT_EQ(s.buttonTop, s.pangraph.height - 495);
    EXPECT_FALSE(s.changeChartShown);
    EXPECT_FALSE(s.addOnBoxShown);

    in.chartType = -3;
    in.TNVal = 24;
    in.NSam = 4;
    c.hasAddOnPicture = true;
    // The grid must be arranged again first: sub-groups take the full window width, which moves
    // the side graph from beside the grid to below it.
    g = ArrangeGridPanel(in, m);
    s = ArrangeSideGraphPanel(in, g, c);
    EXPECT_EQ(s.pangraph.top, g.pangrid.top + g.pangrid.height);
    EXPECT_EQ(s.pangraph.width, g.pangrid.width);
    EXPECT_TRUE(s.changeChartShown);
    // 3000 + 240 + 1500 + 240 puts the box at 4980.
    EXPECT_EQ(s.addOnBoxLeft, c.autoScalesRight + 240 + c.changeChartWidth + 240);
}

}  // namespace
}  // namespace vg
