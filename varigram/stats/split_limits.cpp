// The limit calculation split by split: the steps every split runs first (extra values,
// manual limits, no-limits splits) and the limits of run, cusum and single-measurement
// charts; the other chart types have files of their own.
#include "varigram/ports/window_ports.h"
#include "varigram/stats/array_views.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/limit_run.h"
#include "varigram/stats/subgroup_stats.h"

namespace vg {

namespace limits {

namespace {

using namespace chart_type;

void setPointValues(WorkingChart& c, Long j, Integer part, Single ucl, Single centre, Single lcl) {
    c.PointStatsUcl(j, part) = ucl;
    c.PointStatsCentre(j, part) = centre;
    c.PointStatsLcl(j, part) = lcl;
}

void setPointVisibility(WorkingChart& c, Long j, Integer part, bool ucl, bool centre, bool lcl) {
    c.PointStatsblnUclVisible(j, part) = ucl;
    c.PointStatsblnCentreVisible(j, part) = centre;
    c.PointStatsblnLclVisible(j, part) = lcl;
}

// An extra-values split takes everything of the split before it. Returns false when its
// point values still have to be worked out (a trend line, wavy limits or cyclic limits run on).
bool continueSplitBefore(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    const Integer b = static_cast<Integer>(i - 1);
    for (Integer part = 0; part <= 1; ++part) {
        c.Ucl(i, part) = c.Ucl(b, part);
        c.Lcl(i, part) = c.Lcl(b, part);
    }
    c.mx[i] = c.mx[b];
    c.Mr[i] = c.Mr[b];
    c.LTGrad[i] = c.LTGrad[b];
    c.hBar[i] = c.hBar[b];
    c.MeanPlusSD[i] = c.MeanPlusSD[b];
    c.MeanMinusSD[i] = c.MeanMinusSD[b];
    c.blnUCLForced100[i] = c.blnUCLForced100[b];
    c.blnLCLForcedZero[i] = c.blnLCLForcedZero[b];
    run.uclBeforeCap[i] = run.uclBeforeCap[b];

    const bool trendRunsOn = c.blnTrend[b] && (run.type == kSingleMeasurements || run.type == kSubgroup);
    const bool wavy = (run.type == kP || run.type == kU) && c.blnWavypuChart;
    const bool cyclic = run.type == kSingleMeasurements && run.cyclicLimits;
    if (trendRunsOn || wavy || cyclic) return false;

    const Long from = c.Split[i - 2];
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j)
        for (Integer part = 0; part <= 1; ++part) {
            setPointValues(c, j, part, c.PointStatsUcl(from, part), c.PointStatsCentre(from, part),
                           c.PointStatsLcl(from, part));
            setPointVisibility(c, j, part, c.PointStatsblnUclVisible(from, part),
                               c.PointStatsblnCentreVisible(from, part), c.PointStatsblnLclVisible(from, part));
        }
    return true;
}

// The first split's manual limits. Returns false when wavy p or u limits still have to be
// worked out point by point.
bool applyManualLimits(LimitRun& run) {
    WorkingChart& c = run.c;
    c.Ucl(1, 0) = c.ManualUcl[0];
    c.Lcl(1, 0) = c.ManualLcl[0];
    c.Ucl(1, 1) = c.ManualUcl[1];
    c.Lcl(1, 1) = c.ManualLcl[1];
    c.mx[1] = c.ManualMx[0];
    c.Mr[1] = run.type == kP ? c.ManualMx[0] : c.ManualMx[1];
    const Single sd = (c.ManualUcl[0] - c.ManualMx[0]) / 3;
    c.MeanPlusSD[1] = c.mx[1] + sd;
    c.MeanMinusSD[1] = c.mx[1] - sd;
    run.uclBeforeCap[1] = c.Ucl(1, 0);

    if ((run.type == kP || run.type == kU) && c.blnWavypuChart) return false;

    for (Long j = c.Split[0]; j <= c.Split[1] - 1; ++j) {
        setPointValues(c, j, 0, c.Ucl(1, 0), run.type == kP ? c.Mr[1] : c.mx[1], c.Lcl(1, 0));
        setPointValues(c, j, 1, c.Ucl(1, 1), c.Mr[1], c.Lcl(1, 1));
    }
    return true;
}

// A no-limits split: lines one unit beyond the data extremes, none of them drawn.
void hideSplitLines(WorkingChart& c, Integer i) {
    c.Ucl(i, 0) = c.AMaxx[0] + 1;
    c.Lcl(i, 0) = c.AMinx[0] - 1;
    c.mx[i] = c.AMaxx[0];
    c.Ucl(i, 1) = c.AMaxx[1] + 1;
    c.Lcl(i, 1) = c.AMinx[1] - 1;
    c.Mr[i] = c.AMaxx[1];
    c.MeanPlusSD[i] = c.mx[i];
    c.MeanMinusSD[i] = c.mx[i];
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j) {
        setPointValues(c, j, 0, c.Ucl(i, 0), c.mx[i], c.Lcl(i, 0));
        setPointValues(c, j, 1, c.Ucl(i, 1), c.Mr[i], c.Lcl(i, 1));
        setPointVisibility(c, j, 0, false, false, false);
        setPointVisibility(c, j, 1, false, false, false);
    }
}

// Run and cusum charts: a centre value only, the limits out of sight of the data.
void limitsOfRunChart(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    c.Ucl(i, 0) = c.AMaxx[0] + 1;
    c.Lcl(i, 0) = c.AMinx[0] - 1;
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j) {
        setPointValues(c, j, 0, c.Ucl(i, 0), c.mx[i], c.Lcl(i, 0));
        c.PointStatsblnUclVisible(j, 0) = false;
        c.PointStatsblnLclVisible(j, 0) = false;
        if (run.usablePoints[i] == 0) {
            c.PointStatsblnCentreVisible(j, 0) = false;
            c.PointStatsblnCentreVisible(j, 1) = false;
        }
    }
}

void limitsOfCusumChart(WorkingChart& c, Integer i) {
    c.Ucl(i, 0) = c.AMaxx[0] + 1;
    c.Lcl(i, 0) = c.AMinx[0] - 1;
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j) {
        setPointValues(c, j, 0, c.Ucl(i, 0), c.mx[i], c.Lcl(i, 0));
        setPointVisibility(c, j, 0, false, false, false);
    }
}

void limitsOfSingleMeasurements(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    const bool negativeAllowed = run.negativeLclAllowed && c.Percent == 0;

    if (run.cyclicLimits) {
        bool enoughData = false;
        CalculateCyclicLimits(c, run.cyclic, i, c.Split[i - 1], static_cast<Integer>(c.Split[i] - 1),
                              run.negativeLclAllowed, false, enoughData);
        run.uclBeforeCap[i] = c.Ucl(i, 0);
    } else {
        if (run.computeLimits) {
            const double factor = c.MedFlag != 0 ? 3.14 : 2.66;
            const double rangeFactor = c.MedFlag != 0 ? 3.865 : 3.267;
            const double centre = c.mx[i];
            const double range = c.Mr[i];
            c.Ucl(i, 0) = static_cast<Single>(centre + factor * range);
            c.Lcl(i, 0) = static_cast<Single>(centre - factor * range);
            c.Ucl(i, 1) = static_cast<Single>(rangeFactor * range);
            c.Lcl(i, 1) = 0;
            run.uclBeforeCap[i] = c.Ucl(i, 0);
            if (c.Lcl(i, 0) < 0 && !negativeAllowed && !c.blnTrend[i]) {
                c.blnLCLForcedZero[i] = true;
                c.Lcl(i, 0) = 0;
            }
            if (c.Ucl(i, 0) > 100 && c.Percent != 0 && !c.blnTrend[i]) {
                c.blnUCLForced100[i] = true;
                c.Ucl(i, 0) = 100;
            }
        }

        // An extra-values split runs the lines of the split before it on.
        const Integer m = c.NewXV[i - 1] != 0 ? static_cast<Integer>(i - 1) : i;
        const Long f = c.Split[i - 1];
        const Long l = c.Split[i] - 1;
        PartLines p0(c, 0, f, l);
        PartLines p1(c, 1, f, l);
        const Single ucl0 = c.Ucl(m, 0), lcl0 = c.Lcl(m, 0), centre0 = c.mx[m];
        const Single ucl1 = c.Ucl(m, 1), lcl1 = c.Lcl(m, 1), centre1 = c.Mr[m];
        const Single hBar = c.hBar[m], gradient = c.LTGrad[m];
        const bool hideForcedLcl = c.blnLCLForcedZero[m] && c.blnIgnoreLCL0;
        const bool hideForcedUcl = c.blnUCLForced100[m] && c.blnIgnoreUCL100;
        const Integer usable = run.usablePoints[m];
        for (Long j = f; j <= l; ++j) {
            const Single t = (static_cast<Single>(j) - hBar) * gradient;
            p0.ucl[j] = ucl0 + t;
            p0.lcl[j] = lcl0 + t;
            p0.centre[j] = centre0 + t;
            p1.ucl[j] = ucl1;
            p1.lcl[j] = lcl1;
            p1.centre[j] = centre1;
            p1.lclShown[j] = false;  // the moving-range chart draws no lower limit
            if (!negativeAllowed) {
                if (p0.lcl[j] < 0) p0.lclShown[j] = false;
                if (p0.ucl[j] < 0) p0.uclShown[j] = false;
                if (p0.centre[j] < 0) p0.centreShown[j] = false;
            }
            if (c.Percent != 0) {
                if (p0.ucl[j] > 100) p0.uclShown[j] = false;
                if (p0.lcl[j] > 100) p0.lclShown[j] = false;
                if (p0.centre[j] > 100) p0.centreShown[j] = false;
            }
            if (hideForcedLcl) p0.lclShown[j] = false;
            if (hideForcedUcl) p0.uclShown[j] = false;
            if (usable <= 1) {
                p0.uclShown[j] = p0.lclShown[j] = p1.uclShown[j] = p1.lclShown[j] = false;
                if (usable == 0) p0.centreShown[j] = p1.centreShown[j] = false;
            }
        }
    }

    // The lines one standard deviation either side of the centre. Worked out from the
    // limit as calculated: a limit cut to 100 would understate the spread.
    const Single sd = c.UseRealSDCapab ? SplitStandardDeviation(c, i) : (run.uclBeforeCap[i] - c.mx[i]) / 3;
    c.MeanPlusSD[i] = c.mx[i] + sd;
    c.MeanMinusSD[i] = c.mx[i] - sd;
}

}  // namespace

SplitRoute CalculateSplitLimits(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    const Long f = c.Split[i - 1];
    const Long l = c.Split[i] - 1;

    c.blnUCLForced100[i] = false;
    c.blnLCLForcedZero[i] = false;
    for (Integer part = 0; part <= 1; ++part) {
        PartLines lines(c, part, f, l);
        for (Long j = f; j <= l; ++j) lines.uclShown[j] = lines.centreShown[j] = lines.lclShown[j] = true;
    }
    run.calculateSplit = true;
    run.computeLimits = true;
    run.uclBeforeCap[i] = c.Ucl(i, 0);

    const bool extraValues = i > 1 && c.NewXV[i - 1] != 0;
    if (extraValues) {
        if (continueSplitBefore(run, i))
            run.calculateSplit = false;
        else
            run.computeLimits = false;
    }
    if (c.ManualLim != 0 && i == 1) {
        if (applyManualLimits(run))
            run.calculateSplit = false;
        else
            run.computeLimits = false;
    }
    if (!run.calculateSplit) return SplitRoute::FinishOnly;

    const Integer s = static_cast<Integer>(extraValues ? i - 2 : i - 1);
    if (c.SplitNone[s] != 0) {
        hideSplitLines(c, i);
        return SplitRoute::FinishOnly;
    }

    switch (run.type) {
        case kRun: limitsOfRunChart(run, i); break;
        case kCusum: limitsOfCusumChart(c, i); break;
        case kSingleMeasurements: limitsOfSingleMeasurements(run, i); break;
        case kC: LimitsOfCChart(run, i); break;
        case kSubgroup: LimitsOfSubgroupChart(run, i); break;
        case kLinearTrend: LimitsOfLinearTrendChart(run, i); break;
        case kP:
        case kU: LimitsOfPOrUChart(run, i); break;
        default:
            if (run.type >= 1) return LimitsOfNpChart(run, i);
            break;  // no branch below -7: the common steps stand
    }
    return SplitRoute::RunSplitThenFinish;
}

}  // namespace limits

void CalculateLimits(WorkingChart& chart, ScaleEndModes& upperModes, ScaleEndModes& lowerModes, MovingRanges ranges) {
    limits::LimitRun run(chart);
    run.movingRangesMeasured = ranges == MovingRanges::alreadyMeasured;
    limits::SetUpLimitRun(run);
    limits::CalculateSplitStatistics(run);

    for (Integer i = 1; i <= chart.SplitP; ++i) {
        const limits::SplitRoute route = limits::CalculateSplitLimits(run, i);
        if (route == limits::SplitRoute::WrongNpSampleSize) {
            // The np chart's sample size cannot hold its data: this calculation draws the
            // chart as a run chart from the first split on. The chart keeps its type, so
            // that the user's choice is neither lost nor saved changed.
            ShowMessageBox(kWrongNpSampleSizeMessage, kBoxExclamation);
            run.type = chart_type::kRun;
            i = 0;
            continue;
        }
        if (route == limits::SplitRoute::RunSplitThenFinish) limits::HideLimitsOfRunSplit(run, i);
        limits::ApplyUserLimits(run, i);
        limits::AlignLimitsToDecimalPlaces(run, i);
    }

    limits::FitExtremesAndScales(run, upperModes, lowerModes);
}

}  // namespace vg
