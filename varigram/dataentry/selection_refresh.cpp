#include "varigram/dataentry/selection_refresh.h"

namespace vg {

std::optional<Long> SelectedPoint(const GridMap& map, const GridSelection& s) {
    if (map.layout == GridLayout::subgroup) {
        if (s.col == s.colSel) return s.col - 1;
    } else if (s.row == s.rowSel) {
        return s.row - 1;
    }
    return std::nullopt;
}

LogNumberPanel LogNumberPanelFor(const WorkingChart& chart, const GridSelection& s) {
    LogNumberPanel panel;
    if (!chart.blnLogNosUsed) return panel;
    panel.applies = true;
    if (!s.oneCell()) return panel;
    // The log number belongs to the value behind the cell, as its comment does (the second
    // column of p and u charts is the same point's).
    const std::optional<CellRef> cell = CellAt(GridMapFor(chart), s.row, s.col);
    if (!cell || cell->comment < chart.LogNos.lower() || cell->comment > chart.LogNos.upper()) return panel;
    panel.shown = true;
    panel.text = chart.LogNosTitle + "=" + chart.LogNos[cell->comment];
    return panel;
}

}  // namespace vg
