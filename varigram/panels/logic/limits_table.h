// The limits table of the statistics panel: captions, then per split its start label, upper
// control limit, centre line and lower control limit (rows 0 to 3).
#pragma once

#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/panel_context.h"
#include "varigram/panels/logic/stats_table.h"

namespace vg {

// Fills rows 0 to 3 of columns 0 and firstSplit to lastSplit.
void FillLimitsTable(StatsTable& table, WorkingChart& chart, const PanelContext& context);

// The caption of row 0: "Start" for one split, else "Split Start".
const char* SplitStartCaption(const WorkingChart& chart);

// Rows of the limits table that are not printed: the lower limit of the lower chart part of a
// single-measurement chart, and of a sub-group chart whose shown lower limits are all 0.
std::vector<Integer> LimitsRowsLeftOut(const WorkingChart& chart, const PanelContext& context);

// The colour of a row of the limits table.
Long LimitsRowColour(const WorkingChart& chart, Integer row);

}  // namespace vg
