// Recalculating the working chart: the moving ranges of a single-measurement chart, the
// data extremes of each chart part, fresh or widened scales, then the limit calculation.
#include "varigram/stats/recalculate.h"

#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/limit_run.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

using namespace chart_type;

// The flag and the plotted value of point i in chart part g, by chart type.
struct PlottedPoint {
    Integer flag;
    Single value;
};

PlottedPoint plottedPoint(const WorkingChart& c, Integer g, Long i) {
    switch (c.CType) {
        case kSubgroup:
            return {c.RDataI[i], c.RData[2 * i + g]};
        case kP:
        case kU:
            return {c.PGVI[i], c.GV[i]};
        case kCusum:
            return {c.XDataI[i], c.GV[i]};
        case kSingleMeasurements:
            if (g == 1) return {c.RDataI[i], c.RData[i]};
            return {c.XDataI[i], c.XData[i]};
        default:
            return {c.XDataI[i], c.XData[i]};
    }
}

// The largest and smallest plotted value of the points with a nonzero flag; a part without
// any keeps its earlier extremes. Returns the number of such points.
Long findExtremes(WorkingChart& c, Integer g) {
    Long n = 0;
    Single maxx = 0;
    Single minx = 0;
    for (Long i = 0; i <= c.GVMax; ++i) {
        const PlottedPoint p = plottedPoint(c, g, i);
        if (p.flag == 0) continue;
        if (n == 0) {
            maxx = minx = p.value;
        } else {
            if (p.value > maxx) maxx = p.value;
            if (p.value < minx) minx = p.value;
        }
        ++n;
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
        for (Long i = 0; i <= c.TNVal; ++i) c.RDataI[i] = 0;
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

    if (flags & kRecalcLimits) CalculateLimits(c, upperModes, lowerModes);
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
