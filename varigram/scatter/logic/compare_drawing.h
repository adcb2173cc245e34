// The comparison of charts: the graphs of the ticked charts (or of one sub-group chart's rows)
// over one horizontal axis of point positions and one common vertical scale, each in its own
// colour and symbols, with a title, the scale, the labels, the axis titles and a legend naming
// each graph. Graphs of lags stand as bars from zero, graphs of limits as lines without symbols.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/scatter/logic/compare_graphs.h"
#include "varigram/scatter/logic/scatter_options.h"

namespace vg {

// What the comparison draws from.
struct ScatterComparison {
    std::vector<ComparedEntry> ticked;
    bool graphsFromRows = false;
    ScatterOptions options;
    bool noTitles = false;
    Integer firstPoint = 0;
    Integer lastPoint = -1;  // below 0: the largest last point of the charts compared
    // Top, right, bottom and left in the target's units; none: no margin on screen, the print
    // margins less the printer's unprintable strips on the printer.
    std::optional<std::array<Single, 4>> margins;
    Single fontScale = 1;
};

// Where the drawing put the plot (x from the left margin), and every how many points it labels
// the axis and draws a vertical grid line.
struct CompareDrawing {
    Integer graphs = 0;  // 0: nothing to compare, the target was cleared
    bool complete = false;
    Integer axisX = 0, plotLeft = 0, plotRight = 0, plotTop = 0, plotBottom = 0;
    Integer labelEvery = 1;
    Integer gridEvery = 1;
};

// Draws the comparison on the target. From the layout on, a failing step is reported once per
// drawing, "Error in Graph:" with the failure and the step it was in: OK goes on after it (and
// later failures pass without a box), Cancel ends the drawing. A print job's Cancel ends it
// without a word. The charts compared stay as they were.
CompareDrawing DrawManyGraphs(DrawingTarget& target, CompareCharts& charts, const ScatterComparison& comparison);

}  // namespace vg
