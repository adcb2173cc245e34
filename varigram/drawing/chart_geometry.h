// Where the last drawing put everything: the frame, the bands of the two chart parts with the
// values at their ends, the bands under the data area, the columns beside it, and the points'
// positions. The chart window, tips, point information and web pages ask it afterwards which
// point, value or region lies under a position. Coordinates are in the target's scale units,
// y growing downwards. The layout values that travel with the chart (Gdpl, GraphTop, GraphBot,
// GraphWdth and the rest) stay in the working chart.
#pragma once

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/drawing/symbol_positions.h"
#include "varigram/drawing/text_grid_cells.h"

namespace vg {

// The two chart parts drawn one above the other, and no part at all.
inline constexpr Integer kUpperChart = 0;
inline constexpr Integer kLowerChart = 1;
inline constexpr Integer kNoChartPart = -1;

struct ChartGeometry {
    Integer intPointSpan = 0;  // last shown point less the first
    Integer intHalfCharWidth = 0;
    Integer intHalfCharHeight = 0;
    bool blnGeometryReady = false;

    Single sngFrameTop = 0, sngFrameLeft = 0, sngFrameBottom = 0, sngFrameRight = 0;
    BoundedArray<Single> sngPartTop{0, 1};
    BoundedArray<Single> sngPartBottom{0, 1};
    Single sngChartTop = 0, sngChartBottom = 0;
    Single sngCommentRowTop = 0;
    Single sngHAxisTitleTop = 0;
    Single sngBelowHAxisTitle = 0;
    Single sngFooterTop = 0;
    Single sngScaleColumnLeft = 0;
    Single sngAxisX = 0;
    Single sngDataRight = 0;
    BoundedArray<Single> sngScaleValueAtBottom{0, 1};
    BoundedArray<Single> sngScaleValueAtTop{0, 1};
    Single sngFirstPointX = 0;
    Single sngPointSpacing = 0;
    Integer intFirstPointShown = 0;
    Integer intLastPointShown = 0;
    Single sngStatsPanelLeft = -1;
    Single sngHalfCharWidth = 0;
    Single sngHalfCharSize = 0;

    // The title block, and what the layout keeps free under the graph.
    Integer intTitleBlockWidth = 0;
    Integer intTitleBlockHeight = 0;
    Single sngBottomCommentHeight = 0;
    Integer intCommentRowHeight = 0;
    // The vertical scale numbers (widest, and their line height) and the labels' line height.
    Integer intScaleNumberWidth = 0;
    Integer intScaleNumberHeight = 0;
    Integer intLabelHeight = 0;

    // The text placement grid of the chart part drawn last.
    Single sngGridCellSize = 0;
    bool blnGridInUse = false;
    Integer intGridColumns = 0;
    Integer intGridRows = 0;
    Integer intTextRowsInGrid = 0;
    // The grid's cells (columns, rows), cleared for each chart part, and its seven mark weights.
    TextGridCells intTextGrid;
    BoundedArray<Integer> intGridMarkWeights{0, 6};

    // Per chart part and point, the box of the point's drawn symbol.
    SymbolPositions varSymbolPositions;
};

ChartGeometry& chartGeometry();
void resetChartGeometry();

// Region codes of FindPointAtPosition.
inline constexpr Integer kRegionNone = 0;
inline constexpr Integer kRegionUpperData = 1;
inline constexpr Integer kRegionTitle = 2;
inline constexpr Integer kRegionAxisLabels = 3;
inline constexpr Integer kRegionCommentRow = 4;
inline constexpr Integer kRegionHAxisTitle = 5;
inline constexpr Integer kRegionStatsText = 6;
inline constexpr Integer kRegionFooter = 7;
inline constexpr Integer kRegionUpperVAxisTitle = 8;
inline constexpr Integer kRegionUpperScale = 9;
inline constexpr Integer kRegionUpperDotPlot = 10;
inline constexpr Integer kRegionLowerData = 11;
inline constexpr Integer kRegionLowerVAxisTitle = 12;
inline constexpr Integer kRegionLowerScale = 13;
inline constexpr Integer kRegionLowerDotPlot = 14;
inline constexpr Integer kRegionLegend = 15;

// x of point i.
Single PointIndexToPosition(double i);
// The point nearest to x (0 to GVMax), or -1 outside the points.
Integer PositionToPointIndex(double x);

// A value of the part as y and back; error 9 for a part other than 0 or 1, error 11 when the
// part's scale has no span or its band no height.
Single ValueToY(Single value, Integer part);
Single YToValue(Single y, Integer part);

// The chart part whose band holds y, or -1.
Integer ChartPartAtY(Single y);

// The region under the position (one of the region codes above).
Integer FindPointAtPosition(Single x, Single y);

// The centre of a region; the centre of (0, 0) for codes outside 1 to 14.
void GetPlotLayoutValue(Integer code, Single& cx, Single& cy);

// The superimposed chart whose legend entry lies under the position, or -1.
Integer FindSuperimposedChartAt(Single x, Single y);

// How many comments the point (a sub-group chart: the values of the sub-group) carries.
Integer HasPointLabel(Integer i);

// Sub-groups of g values each, g = (TNVal + 1) / (NSam + 1) rounded: the index of the first
// value of sub-group s, the index of its last value, and the sub-group of value j.
Integer PointToSubgroup(Integer s);
Integer SubgroupFirstPoint(Integer s);
Integer SubgroupOfPosition(Integer j);

}  // namespace vg
