#include "varigram/chartdialogs/logic/point_rows.h"

#include <algorithm>

#include "varigram/stats/chart_types.h"

namespace vg {

PointRows OrderedPointRows(Long row, Long rowSel) { return {std::min(row, rowSel), std::max(row, rowSel)}; }

PointRows PointRowsFromDataGrid(const WorkingChart& c, const GridSelection& g) {
    const bool subgroups = c.CType == chart_type::kSubgroup;
    PointRows rows = subgroups ? OrderedPointRows(g.col, g.colSel) : OrderedPointRows(g.row, g.rowSel);
    const Long lastRow = Long(c.GVMax) + 1;
    rows.first = std::clamp<Long>(rows.first, 1, lastRow);
    rows.last = std::clamp<Long>(rows.last, 1, lastRow);
    return rows;
}

}  // namespace vg
