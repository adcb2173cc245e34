// Every scatter or comparison picture, for the scatter window, its print job and copy, and as a
// chart's default picture in other windows (the chart window, the side graph, the printer).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/scatter/logic/compare_drawing.h"
#include "varigram/scatter/logic/scatter_options.h"
#include "varigram/scatter/logic/scatter_plot.h"
#include "varigram/scatter/logic/scatter_view.h"

namespace vg {

// What the scatter window shows: its axes or, in compare mode, the ticked charts.
struct ScatterView {
    ScatterAxes axes;
    bool compareMode = false;
    ScatterOptions options;
    bool graphsFromRows = false;
    std::vector<ComparedEntry> ticked;  // the ticked comparison entries, in list order
};

// The window's picture on the target (the printer while printing): the scatter plot of its axes
// up to the shorter chart's last point, at the lag of the lag box in lag mode, or the comparison.
ScatterPlotResult DrawScatterView(DrawingTarget& target, bool printing, const ScatterView& view,
                                  const ScatterTitles& titles);

// The working chart's default picture from the request text: the chart against itself at the lag
// of its slot, with the options of its slot (or its rows compared, when the slot says so), within
// the request's points, margins and font size, each held to what the chart and the target allow.
ScatterPlotResult DrawScatterDefaultPicture(DrawingTarget& target, bool printing, const std::string& request);

// Makes DrawScatterDefaultPicture the scatter plot's drawer of default pictures, to which the
// chart drawing hands a chart whose default picture is the scatter plot's (once the add-on
// drawing is installed: InstallAddOnDrawing).
void InstallScatterDefaultPicture();
void RemoveScatterDefaultPicture();

}  // namespace vg
