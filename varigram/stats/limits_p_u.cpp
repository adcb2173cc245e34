// Control limits of p and u charts: the split's limits, and point by point either those
// limits or, with wavy limits, limits worked out from the point's own sample size.
#include <cmath>

#include "varigram/stats/chart_types.h"
#include "varigram/stats/limit_run.h"

namespace vg::limits {

namespace {

using chart_type::kP;

void splitLimitsOfPChart(WorkingChart& c, Integer i) {
    const Long f = c.Split[i - 1];
    if (c.mx[i] == 0) {
        // No average sample size: no limits to draw on points that use the split's limits.
        c.PointStatsblnUclVisible(f, 0) = false;
        c.PointStatsblnLclVisible(f, 0) = false;
        return;
    }
    const double p = c.Mr[i];
    const double variance = (1 - p) * p / c.mx[i];
    if (!SplitLimitsHaveASpread(c, i, variance, c.Mr[i])) return;
    const double sigma = std::sqrt(variance);
    c.Ucl(i, 0) = static_cast<Single>(p + 3 * sigma);
    c.Lcl(i, 0) = static_cast<Single>(p - 3 * sigma);
    if (c.Ucl(i, 0) > 1) {
        c.Ucl(i, 0) = 1;
        c.blnUCLForced100[i] = true;
        if (c.blnIgnoreUCL100) c.PointStatsblnUclVisible(f, 0) = false;
    }
    if (c.Lcl(i, 0) < 0) {
        c.blnLCLForcedZero[i] = true;
        c.Lcl(i, 0) = 0;
        if (c.blnIgnoreLCL0) c.PointStatsblnLclVisible(f, 0) = false;
    }
}

void splitLimitsOfUChart(WorkingChart& c, Integer i) {
    const Long f = c.Split[i - 1];
    if (c.Mr[i] == 0) {
        c.PointStatsblnUclVisible(f, 0) = false;
        c.PointStatsblnLclVisible(f, 0) = false;
        return;
    }
    const double u = c.mx[i];
    const double variance = u / c.Mr[i];
    if (!SplitLimitsHaveASpread(c, i, variance, c.mx[i])) return;
    const double sigma = std::sqrt(variance);
    c.Ucl(i, 0) = static_cast<Single>(u + 3 * sigma);
    c.Lcl(i, 0) = static_cast<Single>(u - 3 * sigma);
    if (c.Lcl(i, 0) < 0) {
        c.blnLCLForcedZero[i] = true;
        c.Lcl(i, 0) = 0;
        if (c.blnIgnoreLCL0) c.PointStatsblnLclVisible(f, 0) = false;
    }
}

// Whether point j is drawn against limits from its own size rather than the split's.
bool hasOwnLimits(const LimitRun& run, Long j, Single size, Single reference) {
    const WorkingChart& c = run.c;
    if (!c.blnWavypuChart) return false;
    if (!c.blnWavyOnlyWhenNeeded) return true;
    if (c.PGVI[j] != kTrue) return false;
    const Single low = static_cast<Single>((1 - static_cast<double>(run.wavyTolerance)) * reference);
    const Single high = static_cast<Single>((1 + static_cast<double>(run.wavyTolerance)) * reference);
    return !(low <= size && size <= high);
}

void ownLimitsOfPoint(LimitRun& run, Long j, Integer m, Single size) {
    WorkingChart& c = run.c;
    const bool pChart = run.type == kP;
    if (size == 0 || c.PGVI[j] != kTrue) {
        c.PointStatsUcl(j, 0) = 1;
        c.PointStatsLcl(j, 0) = 0;
        c.PointStatsblnUclVisible(j, 0) = false;
        c.PointStatsblnLclVisible(j, 0) = false;
        return;
    }
    const double centre = pChart ? c.Mr[m] : c.mx[m];
    const double variance = pChart ? (1 - centre) * centre / c.XData[j] : centre / c.RData[j];
    if (!(variance >= 0)) {
        // No spread to draw this point's own limits from: they sit on the centre, hidden.
        c.PointStatsUcl(j, 0) = static_cast<Single>(centre);
        c.PointStatsLcl(j, 0) = static_cast<Single>(centre);
        c.PointStatsblnUclVisible(j, 0) = false;
        c.PointStatsblnLclVisible(j, 0) = false;
        return;
    }
    const double sigma = std::sqrt(variance);
    c.PointStatsUcl(j, 0) = static_cast<Single>(centre + 3 * sigma);
    c.PointStatsLcl(j, 0) = static_cast<Single>(centre - 3 * sigma);
    if (c.PointStatsLcl(j, 0) < 0) {
        c.PointStatsLcl(j, 0) = 0;
        if (c.blnIgnoreLCL0) c.PointStatsblnLclVisible(j, 0) = false;
    }
    if (pChart && c.PointStatsUcl(j, 0) > 1) {
        c.PointStatsUcl(j, 0) = 1;
        if (c.blnIgnoreUCL100) c.PointStatsblnUclVisible(j, 0) = false;
    }
}

}  // namespace

void LimitsOfPOrUChart(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    const bool pChart = run.type == kP;
    if (run.computeLimits) {
        if (pChart)
            splitLimitsOfPChart(c, i);
        else
            splitLimitsOfUChart(c, i);
    }

    const Integer m = c.NewXV[i - 1] != 0 ? static_cast<Integer>(i - 1) : i;
    const Long f = c.Split[i - 1];
    const Single reference = pChart ? c.mx[m] : c.Mr[m];
    const Single centre = pChart ? c.Mr[m] : c.mx[m];
    const Integer usable = run.usablePoints[m];
    // Points on the split's limits show them as the split steps left the first point,
    // before that point's own limits (if any) change its flags.
    const bool splitUclVisible = c.PointStatsblnUclVisible(f, 0);
    const bool splitLclVisible = c.PointStatsblnLclVisible(f, 0);

    for (Long j = f; j <= c.Split[i] - 1; ++j) {
        const Single size = pChart ? c.XData[j] : c.RData[j];
        if (hasOwnLimits(run, j, size, reference)) {
            ownLimitsOfPoint(run, j, m, size);
        } else {
            c.PointStatsUcl(j, 0) = c.Ucl(m, 0);
            c.PointStatsLcl(j, 0) = c.Lcl(m, 0);
            c.PointStatsblnUclVisible(j, 0) = splitUclVisible;
            c.PointStatsblnLclVisible(j, 0) = splitLclVisible;
        }
        c.PointStatsCentre(j, 0) = centre;
        if (usable <= 1) {
            c.PointStatsblnUclVisible(j, 0) = false;
            c.PointStatsblnLclVisible(j, 0) = false;
        }
        if (usable == 0) c.PointStatsblnCentreVisible(j, 0) = false;
    }
}

}  // namespace vg::limits
