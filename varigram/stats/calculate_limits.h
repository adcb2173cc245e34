// The limit calculation of the working chart: per-split statistics, centre lines and control
// limits for every chart type, the finishing rules, then the extremes and the scales.
#pragma once

#include <functional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/cyclic_limits.h"
#include "varigram/stats/recalculate.h"

namespace vg {

// Recomputes mx, Mr, hBar, LTGrad, Ucl, Lcl, the forced flags, the mean plus and minus one
// standard deviation and the point-by-point lines of every split, then Maxx, Minx and the
// scales of both chart parts as the modes ask (0 fit, 1 keep the scaled end and widen, other
// keep the plain end). The chart's AMaxx and AMinx must be up to date (RecalculateChart).
// Errors (a scale with its ends the wrong way round, a sub-group size outside 2 to 20, a
// wavy tolerance setting that is not a number) pass to the caller.
//
// The moving ranges of a single-measurement chart are measured again, or, when the caller
// has just measured them as RecalculateChart does (every split without a gradient, on the
// data and splits as they stand), taken as they are: only those measured about a slope are
// measured again.
enum class MovingRanges { measure, alreadyMeasured };
void CalculateLimits(WorkingChart& chart, ScaleEndModes& upperModes, ScaleEndModes& lowerModes,
                     MovingRanges ranges = MovingRanges::measure);

// What the chart's cyclic-limits add-on slot asks for; a cycle length of 0 means no cyclic
// limits. The add-on layer installs the reader of the chart's "CyclicVG" slot; until then
// no chart has cyclic limits. Returns the reader it replaces.
using CyclicAddOnReader = std::function<CyclicAddOnSettings(const WorkingChart& chart)>;
CyclicAddOnReader setCyclicAddOnReader(CyclicAddOnReader reader);

// The texts that the limit calculation shows (exclamation icon, OK button).
inline constexpr const char* kManualLimitsAndTrendMessage =
    "Can not have both manual limits and trend on the first split - removing trend option.";
inline constexpr const char* kWrongNpSampleSizeMessage =
    "Incorrect sample size for Defectives distribution. Treating data as run chart.";
inline constexpr const char* kLinearTrendTypeMessage = "Error, linear trend should be single measure with trend (1)";

}  // namespace vg
