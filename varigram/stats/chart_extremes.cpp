// The last step of the limit calculation: the extremes of everything each chart part shows
// (data, point lines, reference lines, tolerances, standard deviation lines, graph texts),
// the part's scale ends fitted to them as the modes ask, and the final scale.
#include <optional>

#include "varigram/stats/array_views.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/graph_texts.h"
#include "varigram/stats/limit_run.h"
#include "varigram/stats/scale.h"

namespace vg::limits {

namespace {

using namespace chart_type;

struct Extremes {
    Single& maxx;
    Single& minx;
    void widen(Single x) {
        if (x > maxx) maxx = x;
        if (x < minx) minx = x;
    }
};

// The value plotted at point p of a part, when the point has one there: sub-group means
// and ranges, moving ranges (drawn from the second point on), p, u and cusum values, or
// the data themselves.
std::optional<Single> plottedValue(const WorkingChart& c, Integer type, Long p, Integer part) {
    if (p < 0 || p > c.GVMax) return std::nullopt;
    switch (type) {
        case kSubgroup:
            if (c.RDataI[p] == 0) return std::nullopt;
            return c.RData[2 * p + part];
        case kSingleMeasurements:
            if (part == 0) {
                if (c.XDataI[p] == 0) return std::nullopt;
                return c.XData[p];
            }
            if (p == 0 || c.RDataI[p - 1] == 0) return std::nullopt;
            return c.RData[p - 1];
        case kP:
        case kU:
            if (c.PGVI[p] == 0) return std::nullopt;
            return c.GV[p];
        case kCusum:
            if (c.XDataI[p] == 0) return std::nullopt;
            return c.GV[p];
        default:
            if (c.XDataI[p] == 0) return std::nullopt;
            return c.XData[p];
    }
}

// A kept end as the plain number the modes mean: 1 the scaled end, any other the plain one.
Single keptEnd(Single end, Single power, Integer mode) {
    if (mode == 1) return static_cast<Single>(end * DecimalPower(static_cast<int>(power)));
    return end;
}

void widenByOtherLines(LimitRun& run, Integer g, Extremes& e) {
    WorkingChart& c = run.c;
    for (Integer r = 1; r <= 4; ++r) {
        if (c.intRefLineGroupGType[r] != g) continue;
        for (Integer k = 1; k <= c.intNumberSegments1Based[r] && k <= 10; ++k)
            if (c.blnSegmentUsed(r, k)) {
                e.widen(c.sngRefLineValueAtStartOfSegment(r, k));
                e.widen(c.sngRefLineValueAtEndOfSegment(r, k));
            }
    }

    if (g == 0 && c.CType == kSingleMeasurements && !c.blnTargetWithin)
        for (Integer t = 1; t <= c.intNumberTolerancePairs1Based && t <= 10; ++t) {
            if (c.blnUppTolSet[t]) e.widen(c.sngUppTol[t]);
            if (c.blnLowTolSet[t]) e.widen(c.sngLowTol[t]);
        }

    // The band one standard deviation either side of the centre. Only single-measurement
    // charts draw it and work it out split by split; on other charts the band values are
    // left over from another chart and must not stretch the scale. An extra-values split
    // shows the band of the split before it.
    if (g == 0 && c.blnTargetWithin && c.CType == kSingleMeasurements)
        for (Integer s = 1; s <= c.SplitP; ++s) {
            const Integer m = c.NewXV[s - 1] != 0 ? static_cast<Integer>(s - 1) : s;
            if (m < 1 || c.blnTrend[m] || c.SplitRun[m - 1] != 0 || c.SplitNone[m - 1] != 0) continue;
            if (c.MeanPlusSD[m] > e.maxx) e.maxx = c.MeanPlusSD[m];
            if (c.MeanMinusSD[m] < e.minx) e.minx = c.MeanMinusSD[m];
        }

    PartLines lines(c, g, 0, c.GVMax);
    for (Long j = 0; j <= c.GVMax; ++j) {
        if (lines.centreShown[j]) e.widen(lines.centre[j]);
        if (lines.uclShown[j]) e.widen(lines.ucl[j]);
        if (lines.lclShown[j]) e.widen(lines.lcl[j]);
    }

    for (Integer n = 1; n <= c.NumGraphText && n <= 50; ++n) {
        if (c.GTextGType[n] != g) continue;
        e.widen(c.GTextY[n]);
        const Integer kind = GraphTextApplies(c, n);
        if (kind == 1) {
            e.widen(c.ToLineY[n]);
        } else if (kind == -1) {
            const std::optional<Single> value = plottedValue(c, run.type, GraphTextPosition(c, n), g);
            if (value) e.widen(*value);
        }
    }
}

}  // namespace

void FitExtremesAndScales(LimitRun& run, ScaleEndModes& upperModes, ScaleEndModes& lowerModes) {
    WorkingChart& c = run.c;
    for (Integer g = 0; g <= run.lastChartPart; ++g) {
        c.GType = g;
        c.Minx[g] = c.AMinx[g];
        c.Maxx[g] = c.AMaxx[g];
        Extremes e{c.Maxx[g], c.Minx[g]};

        // Data beyond a kept end never push it out; only the lines drawn can.
        if (upperModes[g] != 0) {
            const Single v = keptEnd(c.sngMaxScaleValue[g], c.pt[g], upperModes[g]);
            if (e.maxx > v) e.maxx = v;
        }
        if (lowerModes[g] != 0) {
            const Single v = keptEnd(c.sngMinScaleValue[g], c.pt[g], lowerModes[g]);
            if (e.minx < v) e.minx = v;
        }

        widenByOtherLines(run, g, e);

        if (upperModes[g] == 0) {
            c.sngMaxScaleValue[g] = e.maxx;
        } else if (upperModes[g] == 1) {
            c.sngMaxScaleValue[g] = keptEnd(c.sngMaxScaleValue[g], c.pt[g], 1);
            if (c.sngMaxScaleValue[g] < e.maxx) c.sngMaxScaleValue[g] = e.maxx;
        }
        if (lowerModes[g] == 0) {
            c.sngMinScaleValue[g] = e.minx;
        } else if (lowerModes[g] == 1) {
            c.sngMinScaleValue[g] = keptEnd(c.sngMinScaleValue[g], c.pt[g], 1);
            if (c.sngMinScaleValue[g] > e.minx) c.sngMinScaleValue[g] = e.minx;
        }
        CalculateScale(c);
    }
    // The limits are worked out: the side graph may draw them.
    c.blnLimitsUpdated = true;
}

}  // namespace vg::limits
