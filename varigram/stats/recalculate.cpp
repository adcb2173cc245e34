// Recalculating the working chart: moving ranges, extremes, scales and limits.
#include "varigram/stats/recalculate.h"

namespace vg {

void RecalculateChart(WorkingChart& chart, Integer flags, ScaleEndModes& upperModes, ScaleEndModes& lowerModes) {
    (void)chart;
    (void)flags;
    (void)upperModes;
    (void)lowerModes;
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
