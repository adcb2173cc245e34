// Chart-type vocabulary: display names of the types and of the two chart parts.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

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

// "Mean Chart", "Range Chart", "Moving Range Chart", ... for intPart 0 (upper) or any other
// value (lower) of sub-group and single-measurement charts; empty for other types. With
// blnAccelerator an "&" goes before the first capital C ("Mean &Chart").
std::string GetChartPartName(Integer blnAccelerator, Integer intPart, Integer intChartType, Integer intMedFlag,
                             Integer intSubGpSd, Integer blnResiduals);

// GetChartPartName with the chart's CType, MedFlag and SubGpSd; blnResiduals is whether
// the cyclic-limits add-on is in use for the chart (its cycle length is not 0).
std::string GetChartPartNameForCurrent(const WorkingChart& chart, Integer blnAccelerator, Integer intPart,
                                       bool cyclicLimitsInUse);

// Sub-group and single-measurement charts have a lower (range) chart under their upper one.
bool HasLowerChart(Integer chartType);

// Capability figures exist only for mean-based sub-group and single-measurement charts.
bool IsCapabilityAllowed(const WorkingChart& chart);
bool IsCapabilityAllowed();

// Gives points intFirst to intLast their default symbols from the chart's Symb pattern,
// aligned to point 0, or starting again at intFirst with blnRelative. An empty Symb
// becomes the character 131 first.
void ApplySymbolSequence(WorkingChart& chart, Integer intFirst, Integer intLast, bool blnRelative);
void ApplySymbolSequence(Integer intFirst, Integer intLast, bool blnRelative);

// The symbol that a pattern character of this Windows-1252 code stands for: 131 to 142
// are the shapes 1 to 12, printable characters stand for themselves, the rest for 1.
Integer SymbolFromPatternCode(Integer code);

}  // namespace vg
