// Recalculating the working chart after its data or settings change: moving ranges, data
// extremes, fresh or widened scales and, on request, the centre lines and control limits.
#pragma once

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Bits of RecalculateChart's flags; callers pass one of them or their sum.
inline constexpr Integer kRecalcFreshScale = 1;  // fit fresh scales to the data extremes
inline constexpr Integer kRecalcLimits = 2;      // calculate centre lines and control limits
inline constexpr Integer kRecalcWidenScale = 4;  // widen the present scales to take the data in

// Scale-end modes, one per chart part (0 To 1), for the upper and for the lower ends:
// fit the end to what is drawn, keep the present (scaled) end and only widen it, or
// (any other value; callers use -1) keep the plain number held in the end.
inline constexpr Integer kScaleEndFit = 0;
inline constexpr Integer kScaleEndKeepScaled = 1;
inline constexpr Integer kScaleEndKeepPlain = -1;
using ScaleEndModes = BoundedArray<Integer>;  // bounds 0 To 1

// Brings the chart's derived values up to date. The mode arrays are read by the limit
// calculation and all become 1 after a fresh scale. GType comes back as it was, unless
// an error (raised as BasicError, e.g. by CalculateScale) stops the recalculation.
void RecalculateChart(WorkingChart& chart, Integer flags, ScaleEndModes& upperModes, ScaleEndModes& lowerModes);
void RecalculateChart(Integer flags, ScaleEndModes& upperModes, ScaleEndModes& lowerModes);

// RecalculateChart with modes taken from the automatic-scale flags: a fixed end is kept and
// only widened (1), an automatic end is fitted afresh (0).
void RecalculateWithAutoScales(WorkingChart& chart, Integer flags);
void RecalculateWithAutoScales(Integer flags);

}  // namespace vg
