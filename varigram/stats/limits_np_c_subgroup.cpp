// Control limits of np, c and sub-group charts, and of the retired linear-trend chart type.
// Limits are worked out in double precision from the chart's Singles and stored as Singles.
#include <cmath>

#include "runtime/errors.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/limit_run.h"
#include "varigram/stats/spc_constants.h"

namespace vg::limits {

namespace {

// A lower limit below 0 is raised to 0 and flagged; hidden at the split's first point
// when the chart hides such limits (the point fill spreads that along the split).
void raiseLowerLimitToZero(WorkingChart& c, Integer i) {
    if (c.Lcl(i, 0) >= 0) return;
    c.blnLCLForcedZero[i] = true;
    c.Lcl(i, 0) = 0;
    if (c.blnIgnoreLCL0) c.PointStatsblnLclVisible(c.Split[i - 1], 0) = false;
}

// Every point of the split gets the split's lines and the visibility of its first point;
// a split with one usable point shows only its centre line, one without any shows nothing.
void fillPointsFromFirst(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    const Long f = c.Split[i - 1];
    const Integer usable = run.usablePoints[i];
    for (Long j = f; j <= c.Split[i] - 1; ++j) {
        c.PointStatsUcl(j, 0) = c.Ucl(i, 0);
        c.PointStatsLcl(j, 0) = c.Lcl(i, 0);
        c.PointStatsCentre(j, 0) = c.mx[i];
        c.PointStatsblnUclVisible(j, 0) = c.PointStatsblnUclVisible(f, 0);
        c.PointStatsblnLclVisible(j, 0) = c.PointStatsblnLclVisible(f, 0);
        c.PointStatsblnCentreVisible(j, 0) = c.PointStatsblnCentreVisible(f, 0);
        if (usable <= 1) {
            c.PointStatsblnUclVisible(j, 0) = false;
            c.PointStatsblnLclVisible(j, 0) = false;
        }
        if (usable == 0) c.PointStatsblnCentreVisible(j, 0) = false;
    }
}

}  // namespace

bool SplitLimitsHaveASpread(WorkingChart& c, Integer i, double variance, Single centre) {
    if (variance >= 0) return true;
    c.Ucl(i, 0) = centre;
    c.Lcl(i, 0) = centre;
    c.PointStatsblnUclVisible(c.Split[i - 1], 0) = false;
    c.PointStatsblnLclVisible(c.Split[i - 1], 0) = false;
    return false;
}

SplitRoute LimitsOfNpChart(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    const Single n = static_cast<Single>(run.type);
    if (c.mx[i] > n) return SplitRoute::WrongNpSampleSize;

    const double centre = c.mx[i];
    const double variance = centre * (1 - centre / n);
    if (!SplitLimitsHaveASpread(c, i, variance, c.mx[i])) {
        fillPointsFromFirst(run, i);
        return SplitRoute::RunSplitThenFinish;
    }
    const double sigma = std::sqrt(variance);
    c.Ucl(i, 0) = static_cast<Single>(centre + 3 * sigma);
    c.Lcl(i, 0) = static_cast<Single>(centre - 3 * sigma);
    if (c.Ucl(i, 0) > n) {
        c.Ucl(i, 0) = n;
        c.blnUCLForced100[i] = true;
        if (c.blnIgnoreUCL100) c.PointStatsblnUclVisible(c.Split[i - 1], 0) = false;
    }
    raiseLowerLimitToZero(c, i);
    fillPointsFromFirst(run, i);
    return SplitRoute::RunSplitThenFinish;
}

void LimitsOfCChart(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    const double centre = c.mx[i];
    if (SplitLimitsHaveASpread(c, i, centre, c.mx[i])) {
        const double sigma = std::sqrt(centre);
        c.Ucl(i, 0) = static_cast<Single>(centre + 3 * sigma);
        c.Lcl(i, 0) = static_cast<Single>(centre - 3 * sigma);
        raiseLowerLimitToZero(c, i);
    }
    fillPointsFromFirst(run, i);
}

void LimitsOfSubgroupChart(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    run.lastChartPart = 1;
    const Integer size = SubGroupSize(c);
    if (size < 2 || size > 20) raiseError(errnum::kSubscriptOutOfRange, "The sub-group size must be between 2 and 20.");
    const Integer k = static_cast<Integer>(size - 2);
    const Integer m = c.NewXV[i - 1] != 0 ? static_cast<Integer>(i - 1) : i;

    if (run.computeLimits) {
        const SpcConstantTables& t = spcConstantTables();
        const double centre = c.mx[i];
        const double spread = c.Mr[i];
        double a = 0;
        double lower = 0;
        double upper = 0;
        if (c.SubGpSd == 0) {
            const Integer med = c.MedFlag != 0 ? kTrue : kFalse;
            a = t.A2(med, k);
            lower = t.D3(med, k);
            upper = t.D4(med, k);
        } else {
            a = t.A3[k];
            lower = t.B3[k];
            upper = t.B4[k];
        }
        c.Ucl(i, 0) = static_cast<Single>(centre + a * spread);
        c.Lcl(i, 0) = static_cast<Single>(centre - a * spread);
        c.Ucl(i, 1) = static_cast<Single>(upper * spread);
        c.Lcl(i, 1) = static_cast<Single>(lower * spread);
        if (c.Lcl(i, 0) < 0 && !run.negativeLclAllowed && !c.blnTrend[i]) {
            c.blnLCLForcedZero[i] = true;
            c.Lcl(i, 0) = 0;
        }
        if (c.Lcl(i, 1) < 0) c.Lcl(i, 1) = 0;
    }

    // On a trend split, and on an extra-values split continuing one, the lines run parallel
    // to the trend line; elsewhere t is 0 and they are flat.
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j) {
        const Single t = c.LTGrad[m] * (static_cast<Single>(j) - c.hBar[m]);
        c.PointStatsUcl(j, 0) = c.Ucl(m, 0) + t;
        c.PointStatsLcl(j, 0) = c.Lcl(m, 0) + t;
        c.PointStatsCentre(j, 0) = c.mx[m] + t;
        c.PointStatsUcl(j, 1) = c.Ucl(m, 1);
        c.PointStatsLcl(j, 1) = c.Lcl(m, 1);
        c.PointStatsCentre(j, 1) = c.Mr[m];
        if (!run.negativeLclAllowed) {
            if (c.PointStatsLcl(j, 0) < 0) c.PointStatsblnLclVisible(j, 0) = false;
            if (c.PointStatsUcl(j, 0) < 0) c.PointStatsblnUclVisible(j, 0) = false;
            if (c.PointStatsCentre(j, 0) < 0) c.PointStatsblnCentreVisible(j, 0) = false;
        }
        if (c.PointStatsLcl(j, 1) <= 0) c.PointStatsblnLclVisible(j, 1) = false;
        if (c.blnLCLForcedZero[m] && c.blnIgnoreLCL0) c.PointStatsblnLclVisible(j, 0) = false;
    }
}

void LimitsOfLinearTrendChart(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    ShowMessageBox(kLinearTrendTypeMessage, kBoxExclamation);
    const double centre = c.mx[i];
    const double range = c.Mr[i];
    c.Ucl(i, 0) = static_cast<Single>(centre + 2.66 * range);
    c.Lcl(i, 0) = static_cast<Single>(centre - 2.66 * range);
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j) {
        c.PointStatsblnUclVisible(j, 0) = false;
        c.PointStatsblnLclVisible(j, 0) = false;
        c.PointStatsblnCentreVisible(j, 0) = false;
    }
}

}  // namespace vg::limits
