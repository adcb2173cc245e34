// The state of one limit calculation, handed between its steps; used only inside the
// statistics folder.
#pragma once

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/cyclic_limits.h"
#include "varigram/stats/recalculate.h"

namespace vg::limits {

struct LimitRun {
    explicit LimitRun(WorkingChart& chart) : c(chart) {}

    WorkingChart& c;
    // The chart type the limits are worked out for: the chart's CType, or the run chart
    // when an np chart's sample size turns out too small for its data.
    Integer type = 0;
    BoundedArray<Integer> usablePoints;  // 1 To SplitP
    // The moving ranges of a single-measurement chart stand measured without a gradient.
    bool movingRangesMeasured = false;
    Single wavyTolerance = 0.2f;
    bool cyclicLimits = false;
    CyclicAddOnSettings cyclic;
    bool negativeLclAllowed = false;
    Integer lastChartPart = 0;
    // Per split while it is worked on.
    bool calculateSplit = true;
    bool computeLimits = true;
    // Upper limit of part 0 of each split before any cut to 100, for the standard
    // deviation lines of single-measurement charts.
    BoundedArray<Single> uclBeforeCap{1, 50};
};

// Where a split goes after its chart-type step.
enum class SplitRoute {
    RunSplitThenFinish,  // run-split step, user limits, alignment
    FinishOnly,          // user limits and alignment only
    WrongNpSampleSize,   // the np chart's sample size is below the split's centre value
};

// Set-up (usable points, tolerance, trend and median flags) and the statistics of every split.
void SetUpLimitRun(LimitRun& run);
void CalculateSplitStatistics(LimitRun& run);

// The moving ranges of split i: each value in use paired with the next value in use of the
// split, stored at the earlier point; with a gradient, measured about a line of that slope.
// Returns the sum of the ranges and adds their count to count.
Single MovingRangesOfSplit(WorkingChart& c, Integer i, Single gradient, Long& count);

// The usable points of a chart type: the flags that mark them (PGVI on p and u charts, RDataI
// on sub-group charts, XDataI elsewhere) and the flag values that do (1 or -1 on sub-group
// charts, -1 elsewhere).
inline BoundedArray<Integer>& UsabilityFlags(WorkingChart& c, Integer type) {
    if (type == chart_type::kP || type == chart_type::kU) return c.PGVI;
    if (type == chart_type::kSubgroup) return c.RDataI;
    return c.XDataI;
}
inline bool MarksUsable(Integer type, Integer flag) {
    if (type == chart_type::kSubgroup) return flag == 1 || flag == kTrue;
    return flag == kTrue;
}
inline bool IsUsablePoint(WorkingChart& c, Integer type, Long j) {
    return MarksUsable(type, UsabilityFlags(c, type)[j]);
}
// The usable points among points first to last.
Integer CountUsablePoints(WorkingChart& c, Integer type, Long first, Long last);

// The common steps and the chart-type step of split i.
SplitRoute CalculateSplitLimits(LimitRun& run, Integer i);
SplitRoute LimitsOfNpChart(LimitRun& run, Integer i);
void LimitsOfCChart(LimitRun& run, Integer i);
void LimitsOfSubgroupChart(LimitRun& run, Integer i);
void LimitsOfLinearTrendChart(LimitRun& run, Integer i);
void LimitsOfPOrUChart(LimitRun& run, Integer i);

// Limits from a variance that came out negative (a negative mean count, a proportion outside 0
// to 1, a negative rate): there is no spread to draw them from, so split i's limits sit on the
// centre line and are hidden at its first point, and nothing is forced. False in that case.
bool SplitLimitsHaveASpread(WorkingChart& c, Integer i, double variance, Single centre);

// The finishing steps of split i.
void HideLimitsOfRunSplit(LimitRun& run, Integer i);
void ApplyUserLimits(LimitRun& run, Integer i);
void AlignLimitsToDecimalPlaces(LimitRun& run, Integer i);

// The extremes of what each part shows and its final scale.
void FitExtremesAndScales(LimitRun& run, ScaleEndModes& upperModes, ScaleEndModes& lowerModes);

}  // namespace vg::limits
