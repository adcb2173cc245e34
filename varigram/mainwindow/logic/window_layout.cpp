/*
 * Computes the rectangles of the grid panel and the side-graph panel in twips from the window,
 * font and chart sizes, without touching a window. ArrangeGridPanel has to run first, because
 * ArrangeSideGraphPanel fills the space its result leaves: below the grid for chart type -3, to
 * its right otherwise. Minimum sizes keep the panels usable in a small window, even if they then
 * reach past its edge.
 */
#include "varigram/mainwindow/logic/window_layout.h"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

constexpr Single kPixel = kScreenTwipsPerPixel;
constexpr Single kPanelMargin = 120;
constexpr Single kPanelRoom = 240;

GridPanelLayout subGroupGrid(const LayoutInput& in, const GridMetrics& m) {
    GridPanelLayout g;
    // TNVal and NSam are last indexes, so one is added to each: 24 and 4 mean 25 values in 5
    // groups, 5 rows. NSam must not be -1, which would divide by zero.
    const Integer perGroup = Integer(NearestWhole((double(in.TNVal) + 1) / (double(in.NSam) + 1)));
    const Integer rows = std::min(perGroup, in.subGroupGridRows);
    g.verticalScrollBar = perGroup > in.subGroupGridRows;
    const Single vScroll = g.verticalScrollBar ? m.scrollBarSize : 0;

    g.pangrid.width = in.scaleWidth;
    const Single room = g.pangrid.width - kPanelRoom - m.borderX - m.labelColWidth - vScroll;
    // n counts the label column too, and at least two data columns are kept. With NSam = 4 all
    // groups need 6 columns; if only 5 fit, the scroll bar appears and visibleCols is 4.
    Integer n = std::max(Integer(std::floor(room / m.colWidth) + 1), Integer{3});
    if (Long{in.NSam} + 2 <= n) {
        n = Integer(in.NSam + 2);
    } else {
        g.horizontalScrollBar = true;
    }
    g.fgInput.width = Single(n - 1) * m.colWidth + m.labelColWidth + m.borderX + vScroll;
    g.visibleCols = Integer(n - 1);

    g.fgSplit.height = m.rowHeight + m.scrollBarSize + m.borderY;
    g.fgSplit.width = Single(n - 1) * m.colWidth + m.borderX;
    g.fgSplit.top = 2 * kPixel;
    // The data grid covers the split grid's scroll-bar strip.
    g.fgInput.top = g.fgSplit.top + m.splitRow0Height + 2 * kPixel;
    // Needs horizontalScrollBar settled above. The extra row is the heading, and the panel's
    // height then follows from this one.
    g.fgInput.height = Single(rows + 1) * m.rowHeight + m.borderY + (g.horizontalScrollBar ? m.scrollBarSize : 0);
    g.visibleRows = rows;
    g.pangrid.height = g.fgInput.top + g.fgInput.height + 2 * kPixel + kPanelMargin;
    g.fgInput.left = NearestWhole((g.pangrid.width - NearestWhole(g.fgInput.width)) / 2.0);
    // Starting after the label column puts each split cell above its data column; the split grid's
    // width leaves that column out for the same reason.
    g.fgSplit.left = g.fgInput.left + m.labelColWidth;
    return g;
}

GridPanelLayout standardGrid(const LayoutInput& in, const GridMetrics& m) {
    GridPanelLayout g;
    Single h = in.scaleHeight - in.ribbonHeight - in.statusBarHeight - (in.viewChartTabs ? in.tabsHeight : 0);
    g.pangrid.height = std::max(h, Single{150});
    // r counts the heading row, so at least one data row stays even when the panel is too low and
    // the division goes negative. Ten values (TNVal = 9) need 11 rows; with fewer, the vertical
    // scroll bar appears.
    Long r = std::max(Long(std::floor((g.pangrid.height - kPanelRoom - m.borderY) / m.rowHeight)), Long{2});
    if (r >= Long{in.TNVal} + 2) {
        r = Long{in.TNVal} + 2;
    } else {
        g.verticalScrollBar = true;
    }
    g.fgInput.height = Single(r) * m.rowHeight + m.borderY;
    g.fgSplit.height = Single(r - 1) * m.rowHeight + m.borderY;
    g.visibleRows = Integer(r - 1);
    g.fgSplit.width = m.borderX + m.splitColWidth + m.scrollBarSize;
    g.fgInput.width = m.borderX + in.gridColumnsWidth + (g.verticalScrollBar ? m.scrollBarSize : 0);
    g.visibleCols = Integer(in.gridCols - 1);
    g.fgSplit.left = 2 * kPixel;
    // Starts right after the split column, so the data grid covers the split grid's scroll-bar
    // strip.
    g.fgInput.left = g.fgSplit.left + m.splitColWidth + 2 * kPixel;
    g.pangrid.width = g.fgSplit.width + g.fgInput.width + 2 * kPixel + kPanelMargin;
    g.fgInput.top = NearestWhole((g.pangrid.height - g.fgInput.height) / 2.0);
    // The split grid's first cell stands beside the first data row.
    g.fgSplit.top = g.fgInput.top + m.rowHeight;
    return g;
}

}  // namespace

// nearbyint follows the current rounding mode; the default one turns 2.5 into 2 and 3.5 into 4.
Single NearestWhole(double value) { return Single(std::nearbyint(value)); }

GridPanelLayout ArrangeGridPanel(const LayoutInput& in, const GridMetrics& m) {
    GridPanelLayout g = in.chartType == -3 ? subGroupGrid(in, m) : standardGrid(in, m);
    // The panel's position is set here for both arrangements; the side graph's top is derived from
    // it.
    g.pangrid.left = 0;
    g.pangrid.top = in.ribbonHeight;
    return g;
}

// A negative width counts as zero; 9000 gives 3000.
Single LabelColumnRoom(Single scaleWidth) { return NearestWhole(std::max(scaleWidth, Single{0}) / 3); }

SideGraphLayout ArrangeSideGraphPanel(const LayoutInput& in, const GridPanelLayout& grid, const SideGraphControls& c) {
    SideGraphLayout s;
    const bool subGroup = in.chartType == -3;
    if (subGroup) {
        s.pangraph.left = grid.pangrid.left;
        const Single y = NearestWhole(grid.pangrid.height + grid.pangrid.top);
        Single h = NearestWhole(in.scaleHeight - in.statusBarHeight - y);
        if (in.viewChartTabs) h -= NearestWhole(in.tabsHeight);
        s.pangraph.height = std::max(h, Single{1050});
        s.pangraph.top = y;
        s.pangraph.width = grid.pangrid.width;
        // At the minimum height of 1050 this is -60, so the picture height stays empty. The
        // standard arrangement raises it to 150 instead.
        const Single picture = NearestWhole(s.pangraph.height - 1110);
        if (picture >= 0) s.picGraphHeight = picture;
    } else {
        s.pangraph.width = std::max(NearestWhole(in.scaleWidth - grid.pangrid.width), Single{1500});
        s.pangraph.left = grid.pangrid.width;
        s.pangraph.top = grid.pangrid.top;
        s.pangraph.height = std::max(NearestWhole(grid.pangrid.height), Single{1050});
        s.picGraphHeight = std::max(NearestWhole(s.pangraph.height - 1110), Single{150});
    }
    s.buttonTop = s.pangraph.height - 495;
    s.changeChartLeft = c.autoScalesRight + 240;
    s.changeChartShown = subGroup;
    s.addOnBoxShown = c.hasAddOnPicture;
    // Without the chart-part button, the add-on box takes the place that button would have.
    s.addOnBoxLeft = subGroup ? s.changeChartLeft + c.changeChartWidth + 240 : c.autoScalesRight + 240;
    s.picGraphWidth = s.pangraph.width - 240;
    s.scrollBarTop = s.pangraph.height - 870;
    s.scrollBarWidth = s.picGraphWidth;
    return s;
}

}  // namespace vg
