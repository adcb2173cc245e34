// DerivePointValues. Stored results are Singles: sums and means are formed in Single, the
// squares and square roots of the standard deviations in Double.
#include "varigram/model/point_values.h"

#include <algorithm>
#include <cmath>

#include "varigram/model/chart_arrays.h"

namespace vg {

namespace {

constexpr Integer kPChart = -4;
constexpr Integer kUChart = -5;
constexpr Integer kCusumChart = -7;

void deriveSubGroup(WorkingChart& c, Long i) {
    const Long n = SubGroupSize(c);
    const Long first = i * n;
    const Long last = (i + 1) * n - 1;
    const Long needed = c.SubGpSd != 0 ? 2 : 1;

    c.RDataI[i] = 0;
    Long inUse = 0, questioned = 0;
    for (Long v = first; v <= last; ++v) {
        if (c.XDataI[v] == kTrue)
            ++inUse;
        else if (c.XDataI[v] == 1)
            ++questioned;
    }
    if (inUse == n)
        c.RDataI[i] = kTrue;
    else if (inUse + questioned >= needed)
        c.RDataI[i] = 1;
    else
        return;  // too few values: the sub-group's RData and GR keep what they held

    // Mean and range over the present values (questioned ones included), GR over those in use.
    Single sum = 0, presentMax = 0, presentMin = 0, useMax = 0, useMin = 0;
    Long present = 0;
    bool anyInUse = false;
    for (Long v = first; v <= last; ++v) {
        if (c.XDataI[v] == 0) continue;
        const Single x = c.XData[v];
        sum += x;
        presentMax = present == 0 ? x : std::max(presentMax, x);
        presentMin = present == 0 ? x : std::min(presentMin, x);
        ++present;
        if (c.XDataI[v] == kTrue) {
            useMax = anyInUse ? std::max(useMax, x) : x;
            useMin = anyInUse ? std::min(useMin, x) : x;
            anyInUse = true;
        }
    }
    const Single mean = sum / static_cast<Single>(present);
    c.RData[2 * i] = mean;
    c.RData[2 * i + 1] = presentMax - presentMin;
    c.GR[i] = anyInUse ? useMax - useMin : 0;
    if (c.SubGpSd == 0) return;

    // Standard deviations in place of the ranges. present >= 2 here: either every value is in
    // use (a sub-group holds 2 to 20 values) or at least two are present. The sums of squares
    // are kept in the Single entries themselves: each deviation is a Single difference, its
    // square a Double, and every partial sum is stored back as a Single; the square root is
    // taken in Double.
    Single inUseSum = 0;
    for (Long v = first; v <= last; ++v)
        if (c.XDataI[v] == kTrue) inUseSum += c.XData[v];
    const Single inUseMean = inUse >= 2 ? inUseSum / static_cast<Single>(inUse) : 0;
    Single presentSquares = 0, inUseSquares = 0;
    for (Long v = first; v <= last; ++v) {
        if (c.XDataI[v] == 0) continue;
        const Single d = c.XData[v] - mean;
        presentSquares = static_cast<Single>(presentSquares + double(d) * double(d));
        if (c.XDataI[v] == kTrue && inUse >= 2) {
            const Single e = c.XData[v] - inUseMean;
            inUseSquares = static_cast<Single>(inUseSquares + double(e) * double(e));
        }
    }
    c.RData[2 * i + 1] = static_cast<Single>(std::sqrt(double(presentSquares / static_cast<Single>(present - 1))));
    c.GR[i] = inUse >= 2 ? static_cast<Single>(std::sqrt(double(inUseSquares / static_cast<Single>(inUse - 1)))) : 0;
}

// A proportion or rate whose divisor is 0 has no value: the point is not plotted (it would
// otherwise sit at infinity or at 1E10 and stretch the scale).
void deriveRatio(WorkingChart& c, Long i, Single numerator, Single divisor) {
    if (c.PGVI[i] == 0) return;
    if (divisor == 0) {
        c.PGVI[i] = 0;
        c.GV[i] = 0;
        return;
    }
    c.GV[i] = numerator / divisor;
}

void deriveCusum(WorkingChart& c, Long i) {
    Single s = 0;
    for (Long j = i - 1; j >= 0; --j) {
        if (c.XDataI[j] == kTrue) {
            s = c.GV[j];
            break;
        }
    }
    for (Long k = i; k <= c.TNVal; ++k) {
        if (c.XDataI[k] != 0) c.GV[k] = (c.XData[k] - c.CusumTarget) + s;
        if (c.XDataI[k] == kTrue) s = c.GV[k];
    }
}

}  // namespace

void DerivePointValues(WorkingChart& chart, Integer i) {
    switch (chart.CType) {
        case kSubGroupChartType: deriveSubGroup(chart, i); break;
        case kPChart: deriveRatio(chart, i, chart.RData[i], chart.XData[i]); break;
        case kUChart: deriveRatio(chart, i, chart.XData[i], chart.RData[i]); break;
        case kCusumChart: deriveCusum(chart, i); break;
        default: break;  // run, single measurements, c, np and trend charts derive nothing here
    }
}

void DerivePointValues(Integer i) { DerivePointValues(workingChart(), i); }

void DeriveEveryPointValue(WorkingChart& chart) {
    switch (chart.CType) {
        case kCusumChart: deriveCusum(chart, 0); return;
        case kSubGroupChartType:
        case kPChart:
        case kUChart:
            for (Long i = 0; i <= chart.GVMax; ++i) DerivePointValues(chart, static_cast<Integer>(i));
            return;
        default: return;  // the chart types that derive nothing
    }
}

}  // namespace vg
