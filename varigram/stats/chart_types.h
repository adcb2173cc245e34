// Chart-type vocabulary: display names of the types and of the two chart parts.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

// Chart-type codes (the chart's CType); a code of 1 or more is an np chart with that sample size.
namespace chart_type {
inline constexpr Integer kRun = 0;
inline constexpr Integer kSingleMeasurements = -1;
inline constexpr Integer kC = -2;
inline constexpr Integer kSubgroup = -3;
inline constexpr Integer kP = -4;
inline constexpr Integer kU = -5;
inline constexpr Integer kLinearTrend = -6;
inline constexpr Integer kCusum = -7;
}  // namespace chart_type

// The name shown after "Chart type: " ("Defectives (n=5)", "Run Chart (Median)", "p Chart ",
// ...); empty below -7. Only zero or non-zero matters for the flags.
std::string ChartTypeDisplayName(Integer intChartType, Integer intMedFlag, Integer intSubGpSd);

// "Mean Chart", "Range Chart", "Moving Range Chart", ... for part 0 (upper) or any other
// value (lower) of sub-group and single-measurement charts; empty for other types. With
// blnAccelerator an "&" goes before the first capital C ("Mean &Chart").
std::string GetChartPartName(Integer blnAccelerator, Integer intPart, Integer intChartType, Integer intMedFlag,
                             Integer intSubGpSd, Integer blnResiduals);

}  // namespace vg
