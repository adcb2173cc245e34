/*
 * Collects once per call what the panel tables read from the chart, and works out from the split
 * bounds how many points a split offers. Split s runs from Split[s - 1] to Split[s] - 1.
 */
#include "varigram/panels/logic/panel_context.h"

#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

PanelContext MakePanelContext(const WorkingChart& chart, Integer firstSplit, Integer lastSplit) {
    PanelContext c;
    // With -1 the firstSplit passed in is dropped too, so the range is 1 to SplitP.
    if (lastSplit == -1) {
        firstSplit = 1;
        lastSplit = chart.SplitP;
    }
    c.firstSplit = firstSplit;
    c.lastSplit = lastSplit;
    c.part = chart.GType;
    c.cyclic = ReadCyclicAddOnSettings(chart);
    c.cyclicInForce = ReadCyclicAddOnInfo(chart) != 0;
    c.cyclicShifted = ReadCyclicTrendInfo(chart) != 0;
    const bool centreInMr = c.part == 1 || chart.CType == chart_type::kP;
    // Stops at 50 because centre has no element beyond it.
    for (Integer s = 1; s <= chart.SplitP && s <= 50; ++s) c.centre[s] = centreInMr ? chart.Mr[s] : chart.mx[s];
    return c;
}

bool SplitHasEnoughForCyclicLimits(WorkingChart& chart, const PanelContext& context, Integer s) {
    bool enough = false;
    CalculateCyclicLimits(chart, context.cyclic, s, chart.Split[s - 1], static_cast<Integer>(chart.Split[s] - 1),
                          chart.NegLcl != 0, true, enough);
    return enough;
}

// With Split[1] = 21 and Split[2] = 31, split 1 ends at 30 when NewXV[1] is set and at 20
// otherwise; the last split has no follower to take in.
Integer SplitEndWithExtraValues(const WorkingChart& chart, Integer s) {
    if (s < chart.SplitP && chart.NewXV[s] != 0) return static_cast<Integer>(chart.Split[s + 1] - 1);
    return static_cast<Integer>(chart.Split[s] - 1);
}

}  // namespace vg
