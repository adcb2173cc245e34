// Sizes of a chart's per-value and per-point arrays, for the working chart and the slots.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// N is the upper bound of the per-point arrays (one spare entry past the last point),
// M that of the per-value arrays; RData runs 0 To 2N + 1.
//   Pareto (ParetoNumber > 0), TNVal < 500:   N = 500, M = 5000
//   Pareto, TNVal >= 500:                     N = M = TNVal
//   sub-group chart (CType -3):               N = NSam + 1, M = TNVal
//   any other chart:                          N = TNVal + 1, M = TNVal
struct ChartArrayBounds {
    Long N = 0;
    Long M = 0;
};
ChartArrayBounds ChartArrayBoundsFor(Integer CType, Integer TNVal, Integer NSam, Integer ParetoNumber);

// The chart type code of sub-group charts, whose points are sub-groups of values.
inline constexpr Integer kSubGroupChartType = -3;

// Values per sub-group: (TNVal + 1) / (NSam + 1), rounded half to even.
Integer SubGroupSize(Integer TNVal, Integer NSam);
Integer SubGroupSize(const WorkingChart& chart);

// Brings the working chart's per-value and per-point arrays to the sizes its CType, TNVal,
// NSam and ParetoNumber call for, keeping every entry that still fits. LogNos is resized for
// sub-group charts and for every chart that uses log numbers; other charts leave it as it is.
void ResizeChartArrays(WorkingChart& chart);
void ResizeChartArrays();

}  // namespace vg
