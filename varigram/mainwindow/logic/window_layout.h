// The main window's panes placed by code: the grid panel with the split grid and the data grid,
// and the side-graph panel. All sizes are twips (15 to a logical pixel). Two arrangements: the
// standard one (grid panel on the left, side graph to its right) and the sub-group one (grid
// panel across the top, side graph below it).
#pragma once

#include <optional>

#include "runtime/basic_types.h"
#include "runtime/twips.h"

namespace vg {

struct PaneRect {
    Single left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PaneRect&) const = default;
};

// The grid sizes: the gaps and borders are fixed, the rest follows the window's font and chart.
struct GridMetrics {
    Single gapX = 6 * kScreenTwipsPerPixel;
    Single gapY = 4 * kScreenTwipsPerPixel;
    Single borderX = 7 * kScreenTwipsPerPixel;
    Single borderY = 7 * kScreenTwipsPerPixel;
    Single rowHeight = 0;      // text height of "Xg" plus gapY
    Single colWidth = 0;       // text width of thirteen "X" plus gapX
    Single labelColWidth = 0;  // the fixed first column
    Single scrollBarSize = 0;
    Single splitColWidth = 0;    // the widest split code word plus gapX (standard arrangement)
    Single splitRow0Height = 0;  // the split grid's one row (sub-group arrangement)
};

struct LayoutInput {
    Single scaleWidth = 0, scaleHeight = 0;  // the window's client area
    Single ribbonHeight = 0, statusBarHeight = 0, tabsHeight = 0;
    bool viewChartTabs = true;
    Integer chartType = 0;
    Integer TNVal = 0;  // index of the last value
    Integer NSam = 0;   // index of the last sub-group
    Integer subGroupGridRows = 5;
    Integer gridCols = 2;         // the data grid's columns, the label column included
    Single gridColumnsWidth = 0;  // the sum of their widths
};

struct GridPanelLayout {
    PaneRect pangrid, fgInput, fgSplit;
    Integer visibleRows = 0;  // data rows shown in full
    Integer visibleCols = 0;  // data columns shown in full
    bool verticalScrollBar = false;
    bool horizontalScrollBar = false;
};

// ArrangePanels.
GridPanelLayout ArrangeGridPanel(const LayoutInput& in, const GridMetrics& m);

// The most the grid's label column may take in a window of the client width: the values and the
// side graph keep the rest, however long the labels are.
Single LabelColumnRoom(Single scaleWidth);

// The controls of the side-graph panel that the arrangement places.
struct SideGraphControls {
    Single autoScalesRight = 0;   // the right edge of "Auto Scales"
    Single changeChartWidth = 0;  // the width of the chart-part button
    bool hasAddOnPicture = false;
};

struct SideGraphLayout {
    PaneRect pangraph;
    Single picGraphWidth = 0;
    std::optional<Single> picGraphHeight;  // none: a negative height, refused
    Single buttonTop = 0;
    Single scrollBarTop = 0, scrollBarWidth = 0;
    bool changeChartShown = false;
    Single changeChartLeft = 0;
    bool addOnBoxShown = false;
    Single addOnBoxLeft = 0;
};

// ArrangeSideGraph, after ArrangeGridPanel.
SideGraphLayout ArrangeSideGraphPanel(const LayoutInput& in, const GridPanelLayout& grid, const SideGraphControls& c);

// Whole numbers as the layout takes them: halves to the even neighbour.
Single NearestWhole(double value);

// A length in twips as whole pixels of the screen, rounded as the layout rounds.
inline int WindowPixels(Single twips) { return int(NearestWhole(twips / kScreenTwipsPerPixel)); }

}  // namespace vg
