// Recalculating the working chart: the moving ranges of a single-measurement chart, the
// data extremes of each chart part, fresh or widened scales, then the limit calculation.
#include "varigram/stats/recalculate.h"

#include "varigram/stats/array_views.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/limit_run.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

using namespace chart_type;

// The largest and smallest of value[i] over the points i = 0 to last whose flag[i] is
// nonzero; returns their number.
template <class Flag, class Value>
Long extremesOver(Long last, const Flag& flag, const Value& value, Single& maxx, Single& minx) {
    Long n = 0;
    for (Long i = 0; i <= last; ++i) {
        if (flag[i] == 0) continue;
        const Single v = value[i];
        if (n == 0) {
            maxx = minx = v;
        } else {
            if (v > maxx) maxx = v;
            if (v < minx) minx = v;
        }
        ++n;
    }
    return n;
}

// The extremes of the plotted values of part g, by chart type: sub-group means or ranges,
// p, u and cusum values, moving ranges, or the values themselves. A part without any
// flagged point keeps its earlier extremes. Returns the number of flagged points.
Long findExtremes(WorkingChart& c, Integer g) {
    using limits::Stretch;
    const Long last = c.GVMax;
    Single maxx = 0;
    Single minx = 0;
    Long n = 0;
    if (c.CType == kSubgroup) {
        const Stretch<Integer> flag(c.RDataI, 0, last);
        const Stretch<Single> value(c.RData, 0, 2 * last + 1);
        struct Interleaved {
            const Stretch<Single>& data;
            Integer part;
            Single operator[](Long i) const { return data[2 * i + part]; }
        };
        n = extremesOver(last, flag, Interleaved{value, g}, maxx, minx);
    } else if (c.CType == kP || c.CType == kU) {
        n = extremesOver(last, Stretch<Integer>(c.PGVI, 0, last), Stretch<Single>(c.GV, 0, last), maxx, minx);
    } else if (c.CType == kCusum) {
        n = extremesOver(last, Stretch<Integer>(c.XDataI, 0, last), Stretch<Single>(c.GV, 0, last), maxx, minx);
    } else if (c.CType == kSingleMeasurements && g == 1) {
        n = extremesOver(last, Stretch<Integer>(c.RDataI, 0, last), Stretch<Single>(c.RData, 0, last), maxx, minx);
    } else {
        n = extremesOver(last, Stretch<Integer>(c.XDataI, 0, last), Stretch<Single>(c.XData, 0, last), maxx, minx);
    }
    if (n > 0) {
        c.AMaxx[g] = maxx;
        c.AMinx[g] = minx;
    }
    return n;
}

// An end of part g as a plain number.
Single plainEnd(const WorkingChart& c, Single end, Integer g) {
    return static_cast<Single>(end * DecimalPower(static_cast<int>(c.pt[g])));
}

void freshScale(WorkingChart& c, Integer g, ScaleEndModes& upperModes, ScaleEndModes& lowerModes) {
    if (!c.blnMaxScaleValueAuto[g]) {
        c.sngMaxScaleValue[g] = plainEnd(c, c.sngMaxScaleValue[g], g);
        if (c.sngMaxScaleValue[g] < c.AMaxx[g]) c.sngMaxScaleValue[g] = c.AMaxx[g];
    } else {
        c.sngMaxScaleValue[g] = c.AMaxx[g];
    }
    if (!c.blnMinScaleValueAuto[g]) {
        c.sngMinScaleValue[g] = plainEnd(c, c.sngMinScaleValue[g], g);
        if (c.sngMinScaleValue[g] > c.AMinx[g]) c.sngMinScaleValue[g] = c.AMinx[g];
    } else {
        c.sngMinScaleValue[g] = c.AMinx[g];
    }
    CalculateScale(c);

    // Percentages never need a scale above 100.
    if (g == 0 && c.CType == kSingleMeasurements && c.Percent != 0 &&
        static_cast<double>(c.sngMaxScaleValue[0]) * DecimalPower(static_cast<int>(c.pt[0])) > 100) {
        c.sngMaxScaleValue[0] = 100;
        c.sngMinScaleValue[0] = 0;
        CalculateScale(c);
    }
    // The limit calculation then keeps the scales just made and only widens them.
    for (Integer part = 0; part <= 1; ++part) {
        upperModes[part] = 1;
        lowerModes[part] = 1;
    }
}

void widenScale(WorkingChart& c, Integer g) {
    c.sngMaxScaleValue[g] = plainEnd(c, c.sngMaxScaleValue[g], g);
    c.sngMinScaleValue[g] = plainEnd(c, c.sngMinScaleValue[g], g);
    if (c.blnMaxScaleValueAuto[g] && c.sngMaxScaleValue[g] < c.AMaxx[g]) c.sngMaxScaleValue[g] = c.AMaxx[g];
    if (c.blnMinScaleValueAuto[g] && c.sngMinScaleValue[g] > c.AMinx[g]) c.sngMinScaleValue[g] = c.AMinx[g];
    CalculateScale(c);
}

}  // namespace

void RecalculateChart(WorkingChart& chart, Integer flags, ScaleEndModes& upperModes, ScaleEndModes& lowerModes) {
    WorkingChart& c = chart;
    const Integer noted = c.GType;
    const Integer lastPart = c.CType == kSubgroup || c.CType == kSingleMeasurements ? 1 : 0;

    if (c.CType == kSingleMeasurements) {
        const limits::Stretch<Integer> rangeFlags(c.RDataI, 0, c.TNVal);
        for (Long i = 0; i <= c.TNVal; ++i) rangeFlags[i] = 0;
        for (Integer s = 1; s <= c.SplitP; ++s) {
            Long count = 0;
            limits::MovingRangesOfSplit(c, s, 0, count);
        }
    }

    for (Integer g = 0; g <= lastPart; ++g) {
        c.GType = g;
        const Long n = findExtremes(c, g);
        if (c.blnFreshScaleIfFewPoints && n <= 1) {
            // Too few points to widen by: the side graph gets a fresh scale and no limits.
            if (flags & kRecalcWidenScale) flags = kRecalcFreshScale;
            if (n == 0) c.AMaxx[g] = c.AMinx[g] = 0;
        }
        if (c.CType == kSingleMeasurements && c.Percent != 0 && (c.AMinx[0] < 0 || c.AMaxx[0] > 100)) c.Percent = 0;
        if (flags & kRecalcFreshScale) freshScale(c, g, upperModes, lowerModes);
        if (flags & kRecalcWidenScale) widenScale(c, g);
    }

    if (flags & kRecalcLimits) CalculateLimits(c, upperModes, lowerModes, MovingRanges::alreadyMeasured);
    c.GType = noted;
}

void RecalculateChart(Integer flags, ScaleEndModes& upperModes, ScaleEndModes& lowerModes) {
    RecalculateChart(workingChart(), flags, upperModes, lowerModes);
}

void RecalculateWithAutoScales(WorkingChart& chart, Integer flags) {
    ScaleEndModes upper(0, 1);
    ScaleEndModes lower(0, 1);
    for (Integer g = 0; g <= 1; ++g) {
        upper[g] = chart.blnMaxScaleValueAuto[g] ? kScaleEndFit : kScaleEndKeepScaled;
        lower[g] = chart.blnMinScaleValueAuto[g] ? kScaleEndFit : kScaleEndKeepScaled;
    }
    RecalculateChart(chart, flags, upper, lower);
}

void RecalculateWithAutoScales(Integer flags) { RecalculateWithAutoScales(workingChart(), flags); }

}  // namespace vg
