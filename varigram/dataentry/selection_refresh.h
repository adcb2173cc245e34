// What the main window brings into line with the data-entry grid's selection, without the
// window: the point the selection stands for and the status bar's log number.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/clipboard_table.h"
#include "varigram/dataentry/grid_map.h"

namespace vg {

// The selected point: the row of a one-row selection (a sub-group chart: the column of a
// one-column selection, its points being the grid's columns); nothing when the selection spans
// several points.
std::optional<Long> SelectedPoint(const GridMap& map, const GridSelection& selection);

// The status bar's log-number panel for the selection. A chart without log numbers leaves the
// panel alone; a selection of several cells hides it; one cell shows the log numbers' title, "="
// and the log number of the value behind the cell (hidden when the cell has none).
struct LogNumberPanel {
    bool applies = false;
    bool shown = false;
    std::string text;
};
LogNumberPanel LogNumberPanelFor(const WorkingChart& chart, const GridSelection& selection);

}  // namespace vg
