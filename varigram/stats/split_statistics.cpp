// Set-up of the limit calculation and the statistics of every split: centre values, mean or
// median moving ranges, fitted trend lines, and whether lower limits may go below zero.
// Sums and means are Singles as the chart keeps them; squares pass through doubles.
#include <cmath>
#include <vector>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/seams.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/array_views.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/limit_run.h"
#include "varigram/stats/normality.h"
#include "varigram/stats/subgroup_stats.h"

namespace vg {

namespace {

Hook<CyclicAddOnReader> cyclicReader("setCyclicAddOnReader");

}  // namespace

CyclicAddOnReader setCyclicAddOnReader(CyclicAddOnReader reader) { return cyclicReader.install(std::move(reader)); }

namespace limits {

namespace {

using namespace chart_type;

// Split 1 gets statistics unless it is a no-limits split or has manual limits; a later split
// unless it is a no-limits or an extra-values split.
bool getsStatistics(const WorkingChart& c, Integer i) {
    if (i == 1) return c.SplitNone[0] == 0 && c.ManualLim == 0;
    return c.SplitNone[i - 1] == 0 && c.NewXV[i - 1] == 0;
}

// The median of work(1 To n), sorted in place.
Single median(BoundedArray<Single>& work, Long n) {
    ShellSort(work, static_cast<Integer>(n));
    if (n % 2 == 0) return (work[n / 2] + work[n / 2 + 1]) / 2;
    return work[(n + 1) / 2];
}

// The moving ranges of split i that MovingRangesOfSplit stored, in point order, into work(1..).
Long collectMovingRanges(const WorkingChart& c, Integer i, BoundedArray<Single>& work) {
    Long k = 0;
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 2; ++j)
        if (c.RDataI[j] != 0 && k < work.upper()) work[++k] = c.RData[j];
    return k;
}

void statisticsOfPChart(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    Single sizes = 0;
    Single sizesOfUsable = 0;
    Single defectives = 0;
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j) {
        if (c.PGVI[j] != 0 && c.XDataI[j] == kTrue) sizes += c.XData[j];
        if (c.PGVI[j] == kTrue) {
            defectives += c.RData[j];
            sizesOfUsable += c.XData[j];
        }
    }
    c.mx[i] = sizes / static_cast<Single>(run.usablePoints[i]);
    // Sample sizes that add up to 0 leave no proportion: p-bar stays 0.
    if (sizesOfUsable != 0) c.Mr[i] = defectives / sizesOfUsable;
}

void statisticsOfUChart(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    Single defects = 0;
    Single units = 0;
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j)
        if (c.PGVI[j] != 0 && c.XDataI[j] == kTrue) {
            defects += c.XData[j];
            units += c.RData[j];
        }
    c.mx[i] = units != 0 ? defects / units : defects;
    c.Mr[i] = units / static_cast<Single>(run.usablePoints[i]);
}

// The mean estimated from the slope of the cumulative sum; a split with fewer than two
// values in use has no slope and keeps 0.
void statisticsOfCusum(WorkingChart& c, Integer i) {
    Long first = -1;
    Long last = -1;
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j)
        if (c.XDataI[j] == kTrue) {
            if (first < 0) first = j;
            last = j;
        }
    if (first >= 0 && last != first)
        c.mx[i] = (c.GV[last] - c.GV[first]) / static_cast<Single>(last - first) + c.CusumTarget;
}

// The fitted line of a trend split, and its moving ranges measured about the line.
void trendOfSplit(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    const Long f = c.Split[i - 1];
    const Long l = c.Split[i] - 1;
    const Long n = run.usablePoints[i];

    Single indexSum = 0;
    Single valueSum = 0;
    for (Long j = f; j <= l; ++j)
        if (c.XDataI[j] == kTrue) {
            indexSum += static_cast<Single>(j);
            valueSum += c.XData[j];
        }
    c.hBar[i] = indexSum / static_cast<Single>(n);
    c.mx[i] = valueSum / static_cast<Single>(n);

    Single products = 0;
    Single squares = 0;
    for (Long j = f; j <= l; ++j)
        if (c.XDataI[j] == kTrue) {
            const Single dx = static_cast<Single>(j) - c.hBar[i];
            products += (c.XData[j] - c.mx[i]) * dx;
            squares = static_cast<Single>(squares + static_cast<double>(dx) * dx);
        }
    // A single usable point leaves no spread along the axis: the line stays flat.
    c.LTGrad[i] = squares != 0 ? products / squares : 0;

    for (Long j = f; j <= l - 1; ++j) c.RDataI[j] = kFalse;
    Long count = 0;
    Single sum = MovingRangesOfSplit(c, i, c.LTGrad[i], count);
    for (Long j = f; j <= l - 1; ++j)
        if (c.RDataI[j] != 0) {
            if (c.RData[j] < c.AMinx[1]) c.AMinx[1] = c.RData[j];
            if (c.RData[j] > c.AMaxx[1]) c.AMaxx[1] = c.RData[j];
        }
    c.Mr[i] = sum;
    if (n >= 2) {
        c.Mr[i] = sum / static_cast<Single>(n - 1);
        if (c.MedFlag != 0) {
            BoundedArray<Single> work(1, n - 1);
            c.Mr[i] = median(work, collectMovingRanges(c, i, work));
        }
    }
}

// Run, single-measurement, c, linear-trend and np charts.
void statisticsOfPointChart(LimitRun& run) {
    WorkingChart& c = run.c;
    const bool cyclic = run.type == kSingleMeasurements && run.cyclicLimits;
    // Moving ranges measured without a gradient pair the same points as those measured about a
    // slope: only the ranges about a slope are measured again, over the ones there.
    const bool measured = run.movingRangesMeasured && run.type == kSingleMeasurements && !cyclic;
    if (!measured) {
        const Stretch<Integer> rangeFlags(c.RDataI, 0, c.TNVal);
        for (Long j = 0; j <= c.TNVal; ++j) rangeFlags[j] = kFalse;
    }
    if (cyclic) return;

    // Split by split, so that an extra-values split after a trend split measures its moving
    // ranges about the slope just fitted to the split before it.
    for (Integer i = 1; i <= c.SplitP; ++i) {
        const bool followsTrend = i > 1 && c.NewXV[i - 1] != 0 && c.blnTrend[i - 1];
        const Single gradient = followsTrend ? c.LTGrad[i - 1] : 0;
        Long count = 0;
        if (!measured || gradient != 0) MovingRangesOfSplit(c, i, gradient, count);

        const Long n = run.usablePoints[i];
        if (!getsStatistics(c, i) || n == 0) continue;
        const Long f = c.Split[i - 1];
        const Long l = c.Split[i] - 1;
        if (c.MedFlag != 0) {
            BoundedArray<Single> work(1, n);
            Long k = 0;
            for (Long j = f; j <= l; ++j)
                if (c.XDataI[j] == kTrue) work[++k] = c.XData[j];
            c.mx[i] = median(work, n);
            if (n >= 2) c.Mr[i] = median(work, collectMovingRanges(c, i, work));
        } else {
            const Stretch<Integer> rangeFlags(c.RDataI, f, l - 1);
            const Stretch<Single> range(c.RData, f, l - 1);
            Single ranges = 0;
            for (Long j = f; j <= l - 1; ++j)
                if (rangeFlags[j] != 0) ranges += range[j];
            c.Mr[i] = n >= 2 ? ranges / static_cast<Single>(n - 1) : ranges;
            const Stretch<Integer> flags(c.XDataI, f, l);
            const Stretch<Single> x(c.XData, f, l);
            Single values = 0;
            for (Long j = f; j <= l; ++j)
                if (flags[j] == kTrue) values += x[j];
            c.mx[i] = values / static_cast<Single>(n);
        }
        if (c.blnTrend[i]) trendOfSplit(run, i);
    }
}

}  // namespace

Integer CountUsablePoints(WorkingChart& c, Integer type, Long first, Long last) {
    const Stretch<Integer> flags(UsabilityFlags(c, type), first, last);
    Integer n = 0;
    for (Long j = first; j <= last; ++j)
        if (MarksUsable(type, flags[j])) ++n;
    return n;
}

Single MovingRangesOfSplit(WorkingChart& c, Integer i, Single gradient, Long& count) {
    const Long first = c.Split[i - 1];
    const Long last = c.Split[i] - 1;
    const Stretch<Single> x(c.XData, first, last);
    const Stretch<Integer> flag(c.XDataI, first, last);
    const Stretch<Single> range(c.RData, first, last - 1);
    const Stretch<Integer> rangeFlag(c.RDataI, first, last - 1);
    Single sum = 0;
    Long j = first;
    while (j <= last - 1) {
        if (flag[j] != kTrue) {
            ++j;
            continue;
        }
        Long k = j + 1;
        while (k <= last && flag[k] != kTrue) ++k;
        if (k > last) break;
        Single r = x[k] - x[j];
        if (gradient != 0) r -= static_cast<Single>(k - j) * gradient;
        range[j] = std::fabs(r);
        rangeFlag[j] = kTrue;
        sum += range[j];
        ++count;
        j = k;
    }
    return sum;
}

void SetUpLimitRun(LimitRun& run) {
    WorkingChart& c = run.c;
    run.type = c.CType;

    if (cyclicReader.get()) run.cyclic = cyclicReader.get()(c);
    run.cyclicLimits = run.cyclic.cycleLength != 0;

    // A stored text that is not a number stops the calculation with a type error.
    const std::string tolerance = GetSetting("Varigram", "StartUp", "sngWavyTolerancePercentage", "20");
    run.wavyTolerance = static_cast<Single>(CDbl(tolerance) / 100);

    c.GVMax = c.CType == kSubgroup ? c.NSam : c.TNVal;
    if (c.CType != kRun && c.CType != kSingleMeasurements && c.CType != kSubgroup) c.MedFlag = 0;
    for (Long i = 0; i <= 50; ++i) {
        c.hBar[i] = 0;
        c.LTGrad[i] = 0;
    }
    c.NewXV[0] = 0;
    if (c.CType != kSingleMeasurements && c.CType != kSubgroup)
        for (Long i = 1; i <= 50; ++i) c.blnTrend[i] = false;
    if (c.blnTrend[1] && c.ManualLim != 0) {
        ShowMessageBox(kManualLimitsAndTrendMessage, kBoxExclamation);
        c.blnTrend[1] = false;
    }

    run.usablePoints.redim(1, c.SplitP);
    for (Integer i = 1; i <= c.SplitP; ++i) {
        c.mx[i] = 0;
        c.Mr[i] = 0;
        run.usablePoints[i] = CountUsablePoints(c, c.CType, c.Split[i - 1], c.Split[i] - 1);
    }
    run.lastChartPart = c.CType == kSingleMeasurements || c.CType == kSubgroup ? 1 : 0;
}

void CalculateSplitStatistics(LimitRun& run) {
    WorkingChart& c = run.c;
    switch (c.CType) {
        case kSubgroup: CalculateSubgroupStats(c); break;
        case kP:
        case kU:
            for (Integer i = 1; i <= c.SplitP; ++i) {
                if (!getsStatistics(c, i) || run.usablePoints[i] == 0) continue;
                if (c.CType == kP)
                    statisticsOfPChart(run, i);
                else
                    statisticsOfUChart(run, i);
            }
            break;
        case kCusum:
            for (Integer i = 1; i <= c.SplitP; ++i)
                if (getsStatistics(c, i) && run.usablePoints[i] != 0) statisticsOfCusum(c, i);
            break;
        default: statisticsOfPointChart(run); break;
    }

    run.negativeLclAllowed = c.NegLcl != 0;
    if (!run.negativeLclAllowed && (c.CType == kSingleMeasurements || c.CType == kSubgroup)) {
        const Stretch<Integer> flags(c.XDataI, 0, c.TNVal);
        const Stretch<Single> x(c.XData, 0, c.TNVal);
        for (Long j = 0; j <= c.TNVal; ++j)
            if (flags[j] != 0 && x[j] < 0) {
                run.negativeLclAllowed = true;
                break;
            }
    }
}

}  // namespace limits
}  // namespace vg
