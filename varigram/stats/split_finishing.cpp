// Finishing the limits of a split: a run split hides its limits, the user's maximum and
// minimum hold the main chart's limits, and the lines may be aligned to the decimal places.
#include <string>

#include "runtime/conversions.h"
#include "varigram/model/number_formats.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/limit_run.h"
#include "varigram/stats/scale_text.h"

namespace vg::limits {

namespace {

using namespace chart_type;

// The number that the main chart's display text of the value shows, read back: the general
// number format of this chart (DecPl(1) decimals, format DecPl(3), the default being decimals only).
Single displayedValue(const WorkingChart& c, Single value) {
    Long format = c.DecPl[kGeneralNumberFormat + 2];
    if (format == kFormatDefault) format = kFormatDecimalPlaces;
    return CSng(ConvertNumberToRequiredFormat(value, format, c.DecPl[kGeneralNumberFormat], true));
}

// Centre line, limits and the visible point lines of one chart part, aligned outwards.
void alignPart(WorkingChart& c, Integer i, Integer part, Single& centreValue) {
    const Integer decimals = c.DecPl[kGeneralNumberFormat];
    const Single before = centreValue;
    centreValue = displayedValue(c, centreValue);
    c.Ucl(i, part) = RoundLimitAwayFromCentre(c.Ucl(i, part), true, decimals, before);
    c.Lcl(i, part) = RoundLimitAwayFromCentre(c.Lcl(i, part), false, decimals, before);
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j) {
        if (c.PointStatsblnCentreVisible(j, part))
            c.PointStatsCentre(j, part) = displayedValue(c, c.PointStatsCentre(j, part));
        if (c.PointStatsblnUclVisible(j, part))
            c.PointStatsUcl(j, part) = RoundLimitAwayFromCentre(c.PointStatsUcl(j, part), true, decimals, before);
        if (c.PointStatsblnLclVisible(j, part))
            c.PointStatsLcl(j, part) = RoundLimitAwayFromCentre(c.PointStatsLcl(j, part), false, decimals, before);
    }
}

}  // namespace

void HideLimitsOfRunSplit(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    // An extra-values split follows the run flag of the split whose lines it continues.
    const Integer k = static_cast<Integer>(i > 1 && c.NewXV[i - 1] != 0 ? i - 2 : i - 1);
    if (c.SplitRun[k] == 0) return;
    for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j)
        for (Integer part = 0; part <= 1; ++part) {
            c.PointStatsblnUclVisible(j, part) = false;
            c.PointStatsblnLclVisible(j, part) = false;
        }
}

void ApplyUserLimits(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    if (i == 1 && c.ManualLim != 0) return;
    if (c.blnUclMaximumUsed) {
        const Single maximum = c.sngUclMaximum;
        if (c.Ucl(i, 0) > maximum) {
            c.Ucl(i, 0) = maximum;
            c.blnUCLForced100[i] = true;
        }
        for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j)
            if (c.PointStatsblnUclVisible(j, 0) && c.PointStatsUcl(j, 0) > maximum) {
                c.PointStatsUcl(j, 0) = maximum;
                if (c.blnIgnoreUCL100) c.PointStatsblnUclVisible(j, 0) = false;
            }
    }
    if (c.blnLclMinimumUsed) {
        const Single minimum = c.sngLclMinimum;
        if (c.Lcl(i, 0) < minimum) {
            c.Lcl(i, 0) = minimum;
            c.blnLCLForcedZero[i] = true;
        }
        for (Long j = c.Split[i - 1]; j <= c.Split[i] - 1; ++j)
            if (c.PointStatsblnLclVisible(j, 0) && c.PointStatsLcl(j, 0) < minimum) {
                c.PointStatsLcl(j, 0) = minimum;
                if (c.blnIgnoreLCL0) c.PointStatsblnLclVisible(j, 0) = false;
            }
    }
}

void AlignLimitsToDecimalPlaces(LimitRun& run, Integer i) {
    WorkingChart& c = run.c;
    if (i == 1 && c.ManualLim != 0) return;
    if (!c.blnAlignUclLclToDP) return;
    // The main chart's format serves the lower chart too.
    alignPart(c, i, 0, run.type == kP ? c.Mr[i] : c.mx[i]);
    if (run.type == kSingleMeasurements || run.type == kSubgroup) alignPart(c, i, 1, c.Mr[i]);
}

}  // namespace vg::limits
