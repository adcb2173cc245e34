// The arithmetic of the several-charts view: the grid of a view that has none yet, the scroll
// bar's range, the charts on a page of the grid, each chart's cell on the picture and the chart
// under a point, the pages the scroll bar snaps to, the slide from one page to the next, and the
// grids that the picker and "Show All" choose.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// Rows and columns when the view has none yet: one chart 1 x 1, two 2 x 1, more 2 x 2.
struct ChartGridSize {
    Integer rows = 1;
    Integer cols = 1;
    bool operator==(const ChartGridSize&) const = default;
};
ChartGridSize DefaultMultipleChartGrid(Integer tabs);

// The scroll bar under the view, whose value is the first chart shown.
struct ChartScrollRange {
    bool enabled = false;
    Integer minimum = 1, maximum = 1, smallChange = 1, largeChange = 1;
    bool operator==(const ChartScrollRange&) const = default;
};
ChartScrollRange MultipleChartsScrollRange(Integer cells, Integer charts);

// A page of the grid: rows x columns cells holding the charts firstChart, firstChart + 1, ...
// (tab positions from 1), row by row.
struct ChartGridPage {
    Integer rows = 1;
    Integer cols = 1;
    Integer firstChart = 1;
    Integer cells() const { return Integer(rows * cols); }
    Integer lastChart() const { return Integer(firstChart + cells() - 1); }
};

// The picture the grid is drawn on: its size in its scale units and the height of the heading
// above the grid.
struct GridPicture {
    Single width = 0;
    Single height = 0;
    Single topMargin = 0;
};

// The row and column (from 1) of a chart of the page.
struct ChartGridCell {
    Integer row = 1;
    Integer col = 1;
    bool operator==(const ChartGridCell&) const = default;
};
ChartGridCell GetMultipleRowCol(Integer chart, const ChartGridPage& page);

// A chart's cell on the picture, edges included; all 0 for a chart that is not on the page.
struct CellRect {
    Single top = 0;
    Single right = 0;
    Single bottom = 0;
    Single left = 0;
    bool operator==(const CellRect&) const = default;
};
CellRect GetChartCellAtPoint(Integer chart, const ChartGridPage& page, const GridPicture& picture);

// The chart whose cell holds the point, -1 when none does; never a chart beyond the last tab.
// A negative scaleLeft of the picture is taken off x first.
Integer GetChartIndexAtPoint(Single x, Single y, Single scaleLeft, const ChartGridPage& page,
                             const GridPicture& picture, Integer tabs);

// The first chart of the page that holds the chart.
Integer FirstChartOfPageHolding(Integer chart, Integer cells);

// The scroll bar's value moved to a page start: a value inside a page goes to the nearer start,
// never beyond the bar's maximum.
Integer SnapToPageStart(Integer value, Integer cells, Integer maximum);

// The deferred redraw's parameter for a move of the first chart: "scroll", TAB and the old first
// chart for a move of exactly one page (the page slides), else empty (the page is redrawn).
std::string ScrollParameterFor(Integer oldFirst, Integer newFirst, Integer cells);
// What the parameter asks for when the page now starts at currentFirst: a slide, forward (to
// higher charts) unless the old first chart lies beyond the current one.
struct PageSlide {
    bool on = false;
    bool forward = true;
    bool operator==(const PageSlide&) const = default;
};
PageSlide ReadScrollParameter(const std::string& parameter, Integer currentFirst);

// One step of the slide: the old page's strip copied within itself, and the new page's strip
// copied in beside it (x and width in pixels of the picture).
struct StripCopy {
    Integer sourceX = 0;
    Integer width = 0;
    Integer destinationX = 0;
    bool operator==(const StripCopy&) const = default;
};
struct SlideStep {
    StripCopy oldPage;
    StripCopy newPage;
};
inline constexpr int kSlideSteps = 9;
// The nine steps of a slide over a picture of the width, a tenth of the picture at a time.
std::vector<SlideStep> SlideSteps(bool forward, Integer pictureWidth);

// "Show All": a grid large enough for every open chart, at most 10 x 10.
ChartGridSize ShowAllGrid(Integer charts);

}  // namespace vg
