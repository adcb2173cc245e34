// Cyclic control limits of a single-measurement chart whose values repeat a pattern.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// What the cyclic-limits add-on's data slot of the chart says (read by the caller
// from the "CyclicVG" slot): the cycle length in points, and the trend setting
// (0 none, 1 follow the level of each cycle, any other value a newer setting).
struct CyclicAddOnSettings {
    Integer cycleLength = 0;
    Integer trendSetting = 0;
};

// Split intSplit (points intFirst to intLast): point-by-point cyclic centre line and
// limits on the values chart, residuals on the lower chart. blnTestOnly changes nothing and
// only sets blnEnoughData (True when the split holds enough data for cyclic limits).
void CalculateCyclicLimits(WorkingChart& chart, const CyclicAddOnSettings& cyclic, Integer intSplit, Integer intFirst,
                           Integer intLast, bool blnNegativeLclAllowed, bool blnTestOnly, bool& blnEnoughData);

}  // namespace vg
