// The copy between the working chart and a chart slot, over the chart's field table
// (chart_field_table.h), the one place where the working chart's names meet the slot's.
#pragma once

#include "varigram/model/vg_file.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Writes the chart into the slot: CType, TNVal, NSam and ParetoNumber first, then the
// slot's ReDimensionArrays, then every other field over the spans of the field table.
// LogNosTitle is written with 15 blanks appended. An element outside the slot's bounds is
// skipped. Leaves DataNTempAbbreviated and the slot's blnHoldsChart mark alone.
void CopyChartToSlot(const WorkingChart& chart, clsVGFile& slot);

// Reads the slot into the chart: the four counts, ResizeChartArrays, then every other field
// over the same ranges. HAxlD and LogNosTitle come back without leading and trailing
// blanks; Omissions keeps its 100 characters (the slot's text padded with blanks or cut).
// GV and PGVI are read only for p, u and cusum charts; other charts keep what they held.
void CopyChartFromSlot(const clsVGFile& slot, WorkingChart& chart);

}  // namespace vg
