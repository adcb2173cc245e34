// The rows of the point grids of the labels and symbols dialogs: row r stands for point (label
// place) r - 1. A command works on its selection from the top row down.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/dataentry/clipboard_table.h"
#include "varigram/model/working_chart.h"

namespace vg {

struct PointRows {
    Long first = 1;
    Long last = 1;
    bool single() const { return first == last; }
    bool operator==(const PointRows&) const = default;
};
// The rows from the current row to the selection's other end, the top one first.
PointRows OrderedPointRows(Long row, Long rowSel);

// The rows the data grid's selection stands for: its rows, or for a sub-group chart its
// columns, within the chart's points (GVMax set).
PointRows PointRowsFromDataGrid(const WorkingChart& chart, const GridSelection& dataGrid);

}  // namespace vg
