// The scatter picture: one chart part's points against another's (or against its own shifted by a
// lag) on any drawing target, with its title, axis titles, scales and ticks, the points' symbols,
// and the correlation line and least-squares line under and over them. Also the same without
// drawing, for the coefficient and its critical values alone.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/scatter/logic/correlation.h"

namespace vg {

// The five texts of the plot: its title, and the title and units of each axis (0 X, 1 Y). The
// scatter window fills them from the axis charts; the titles dialog edits them.
struct ScatterTitles {
    std::string title;
    std::array<std::string, 2> axisTitle;
    std::array<std::string, 2> axisUnits;
};
ScatterTitles& scatterTitles();

// The charts the two axes show, each a copy whose scale the plot may work out afresh; the Y axis
// may share the X axis's copy.
class ScatterCharts {
public:
    // Copies of the charts in the slots (one copy when both are the same slot).
    static ScatterCharts FromSlots(Integer xSlot, Integer ySlot);
    // A copy of the chart on both axes.
    static ScatterCharts FromChart(const WorkingChart& chart);

    WorkingChart& axis(int a) { return *charts_[a == 0 ? 0 : charts_.size() - 1]; }
    bool shared() const { return charts_.size() == 1; }

private:
    std::vector<std::unique_ptr<WorkingChart>> charts_;
};

struct ScatterPlotRequest {
    std::array<Integer, 2> part{0, 0};  // the chart part of each axis
    bool noTitles = false;
    Integer firstPoint = 0;
    Integer lastPoint = 0;
    // Top, right, bottom and left in the target's units; none: no margin on screen, the print
    // margins less the printer's unprintable strips on the printer.
    std::optional<std::array<Single, 4>> margins;
    Single fontScale = 1;
    Integer lag = 0;  // the Y series is the X series this many points on; 0 none
    bool calcOnly = false;
    bool addLagToTitle = false;
    bool solidSymbols = false;
    ScatterTitles titles;
};

// Where the plot lay, in the target's units (x from the left margin), and the least-squares
// line as drawn.
struct ScatterPlotResult {
    Correlation correlation;
    bool drawn = false;  // the plot got as far as its correlation step
    Integer plotLeft = 0, plotTop = 0, plotRight = 0, plotBottom = 0;
    bool lineDrawn = false;
    std::array<Integer, 4> line{};  // x1, y1, x2, y2
};

// Draws the plot on the target (none, and nothing drawn, for a calculation only) from the
// charts, whose scales it works out afresh. A failing step shows "Error in scatter plot:" with
// the failure; it is tried once more after the first failure, passed over after the second, and
// the third ends the drawing. A print job's Cancel ends it silently, before its statistics.
ScatterPlotResult DrawScatterPlot(DrawingTarget* target, ScatterCharts& charts, const ScatterPlotRequest& request);

// The least-squares line y = slope x + intercept between the plot's edges as the points lie on
// the target: from the left edge (or, below the plot there, from its bottom edge) to the right
// edge (or, above the plot there, its top edge), and then cut to the plot's rectangle. False
// when no part of the line lies within the plot.
struct PlotFrame {
    double left = 0, top = 0, right = 0, bottom = 0;
    Single xMin = 0, xMax = 0, xRange = 1;
    Single yMin = 0, yMax = 0, yRange = 1;
};
bool LeastSquaresLineEnds(const PlotFrame& frame, Single slope, Single intercept, std::array<Integer, 4>& ends);

}  // namespace vg
