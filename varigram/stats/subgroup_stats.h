// Per-split statistics of sub-group charts, the standard deviation of a split, and the
// largest number of points a chart may have.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// For a sub-group chart: mx (grand mean of the values in use), Mr (mean or median of the
// sub-group ranges or standard deviations) and, on trend splits, hBar and LTGrad, for every
// split that gets statistics of its own; re-examines the sub-groups of status 1. Changes
// nothing when the split check fails.
void CalculateSubgroupStats(WorkingChart& chart);
void CalculateSubgroupStats();

// Sample standard deviation of split intSplit's values in use about mx(intSplit).
Single SplitStandardDeviation(const WorkingChart& chart, Integer intSplit);
Single SplitStandardDeviation(Integer intSplit);

// 32000 / sub-group size for a sub-group chart; 4500 / ParetoNumber (at most 500) for a
// Pareto chart; 32000 otherwise.
Integer MaximumNumberOfPoints(const WorkingChart& chart);
Integer MaximumNumberOfPoints();

}  // namespace vg
