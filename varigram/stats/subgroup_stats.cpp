// Sub-group statistics: which sub-groups take part, the grand mean of their values in
// use, the mean or median of their ranges, and the least-squares slope of trend splits.
// Sums are Singles as the chart keeps them; squares pass through doubles.
#include "varigram/stats/subgroup_stats.h"

#include <cmath>

#include "platform/settings/setting_readers.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/stats/normality.h"

namespace vg {

namespace {

// A status that only lives inside the calculation: too few values in use, but at least
// one questioned value.
constexpr Integer kTooFewButQuestioned = 2;

struct ValueRange {
    Long first;
    Long last;
};

// The values of sub-group g (cut at the chart's last value).
ValueRange valuesOf(const WorkingChart& c, Long g, Long n) {
    const Long first = g * n;
    return {first, std::min<Long>(first + n - 1, c.TNVal)};
}

bool computedSplit(const WorkingChart& c, Integer s) {
    if (s == 1) return c.SplitNone[0] == 0 && c.ManualLim == 0;
    return c.NewXV[s - 1] == 0 && c.SplitNone[s - 1] == 0;
}

// Sub-groups of status 1 are looked at afresh, with questioned values not counted.
void reexamineStatuses(WorkingChart& c, Long n, Long needed) {
    for (Long g = 0; g <= c.NSam; ++g) {
        if (c.RDataI[g] != 1) continue;
        const ValueRange r = valuesOf(c, g, n);
        Long inUse = 0;
        Long questioned = 0;
        for (Long i = r.first; i <= r.last; ++i) {
            if (c.XDataI[i] == kTrue)
                ++inUse;
            else if (c.XDataI[i] == 1)
                ++questioned;
        }
        if (inUse >= needed)
            c.RDataI[g] = inUse == n ? kTrue : 1;
        else
            c.RDataI[g] = questioned > 0 ? kTooFewButQuestioned : kFalse;
    }
}

void statisticsOfSplit(WorkingChart& c, Integer s, Long n, bool onlyComplete, BoundedArray<Single>& work) {
    const Long firstGroup = c.Split[s - 1];
    const Long lastGroup = c.Split[s] - 1;
    auto used = [&](Long g) {
        const Integer status = c.RDataI[g];
        return status == kTrue || (status == 1 && !onlyComplete);
    };

    // The grand mean of the values in use of the used sub-groups.
    Single sum = 0;
    Long count = 0;
    for (Long g = firstGroup; g <= lastGroup; ++g) {
        if (!used(g)) continue;
        const ValueRange r = valuesOf(c, g, n);
        for (Long i = r.first; i <= r.last; ++i)
            if (c.XDataI[i] == kTrue) {
                sum += c.XData[i];
                ++count;
            }
    }
    if (count > 0) c.mx[s] = sum / static_cast<Single>(count);

    // Dispersion: mean or median of the sub-groups' ranges (standard deviations).
    if (c.MedFlag == 0) {
        Single rangeSum = 0;
        Long groups = 0;
        for (Long g = firstGroup; g <= lastGroup; ++g)
            if (used(g)) {
                rangeSum += c.GR[g];
                ++groups;
            }
        if (groups > 0) c.Mr[s] = rangeSum / static_cast<Single>(groups);
    } else {
        Long k = 0;
        for (Long g = firstGroup; g <= lastGroup; ++g)
            if (used(g)) work[++k] = c.GR[g];
        if (k > 0) {
            ShellSort(work, static_cast<Integer>(k));
            c.Mr[s] = k % 2 == 0 ? (work[k / 2] + work[k / 2 + 1]) / 2 : work[(k + 1) / 2];
        }
    }

    // Linear trend of the values against their sub-group number.
    if (!c.blnTrend[s] || count == 0) return;
    Single xSum = 0;
    for (Long g = firstGroup; g <= lastGroup; ++g) {
        if (!used(g)) continue;
        const ValueRange r = valuesOf(c, g, n);
        for (Long i = r.first; i <= r.last; ++i)
            if (c.XDataI[i] == kTrue) xSum += static_cast<Single>(g);
    }
    const Single hBar = xSum / static_cast<Single>(count);
    c.hBar[s] = hBar;
    Single products = 0;
    Single squares = 0;
    for (Long g = firstGroup; g <= lastGroup; ++g) {
        if (!used(g)) continue;
        const ValueRange r = valuesOf(c, g, n);
        const Single dx = static_cast<Single>(g) - hBar;
        for (Long i = r.first; i <= r.last; ++i)
            if (c.XDataI[i] == kTrue) {
                products += (c.XData[i] - c.mx[s]) * dx;
                squares = static_cast<Single>(squares + static_cast<double>(dx) * dx);
            }
    }
    // Every used value in one sub-group leaves no spread along x: the slope stays 0.
    if (squares != 0) c.LTGrad[s] = products / squares;
}

}  // namespace

void CalculateSubgroupStats(WorkingChart& c) {
    const bool onlyComplete = ReadFlagSetting(kMainApplication, "Graphs", "OnlyUseSubgroupIfAllValuesGood", true);
    if (!CheckSplits(c)) return;

    const Long n = SubGroupSize(c);
    const Long needed = c.SubGpSd != 0 ? 2 : 1;
    reexamineStatuses(c, n, needed);

    BoundedArray<Single> work(1, c.NSam + 1);
    for (Integer s = 1; s <= c.SplitP; ++s) {
        c.mx[s] = 0;
        c.Mr[s] = 0;
        if (computedSplit(c, s)) statisticsOfSplit(c, s, n, onlyComplete, work);
    }

    // The working status goes back to 1 on every sub-group it was given to, also on one
    // that no split covers.
    for (Long g = 0; g <= c.NSam; ++g)
        if (c.RDataI[g] == kTooFewButQuestioned) c.RDataI[g] = 1;
}

void CalculateSubgroupStats() { CalculateSubgroupStats(workingChart()); }

Single SplitStandardDeviation(const WorkingChart& c, Integer s) {
    Single sum = 0;
    Long count = 0;
    for (Long i = c.Split[s - 1]; i <= c.Split[s] - 1; ++i) {
        if (c.XDataI[i] != kTrue) continue;
        const double d = static_cast<double>(c.XData[i]) - c.mx[s];
        sum = static_cast<Single>(sum + d * d);
        ++count;
    }
    if (count == 0) return 0;
    if (count == 1) return sum;
    return static_cast<Single>(std::sqrt(static_cast<double>(sum) / static_cast<double>(count - 1)));
}

Single SplitStandardDeviation(Integer intSplit) { return SplitStandardDeviation(workingChart(), intSplit); }

Integer MaximumNumberOfPoints(const WorkingChart& c) {
    if (c.CType == kSubGroupChartType) {
        const Integer n = SubGroupSize(c);
        return n > 0 ? static_cast<Integer>(32000 / n) : 32000;
    }
    if (c.ParetoNumber > 0) return static_cast<Integer>(std::min(4500 / c.ParetoNumber, 500));
    return 32000;
}

Integer MaximumNumberOfPoints() { return MaximumNumberOfPoints(workingChart()); }

}  // namespace vg
