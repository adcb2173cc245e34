// One vertical scale over the charts of a view of several charts (the several-charts view with
// harmonised scales, the superimposed view fitting its scales), worked out chart by chart from
// the open charts in tab order and kept in the view's settings object.
#pragma once

#include "runtime/basic_types.h"

namespace vg {

// What the common scale needs of a view's settings object.
class ChartScaleView {
public:
    virtual ~ChartScaleView() = default;
    // Whether the open chart in the slot counts for the common scale.
    virtual bool ChartCountsForScale(Integer slot) const = 0;
    // The recalculation the chart in the slot gets when the caller asks for mode (1 the
    // automatic scale, 2 the scale as shown).
    virtual Integer ScaleModeForChart(Integer /*slot*/, Integer mode) const { return mode; }
    // Keeps the scale of chart part 0 or 1.
    virtual void SetCommonScale(Integer part, Single maximum, Single minimum) = 0;
};

// For each chart part from partFrom to partTo: loads every counting chart in tab order,
// recalculates it for that part (mode 1: its automatic scale, AMaxx and AMinx; 2: its scale as
// shown, Maxx and Minx) and keeps the widest span in the view. A chart whose splits cannot be
// drawn, or whose recalculation fails, does not count; with none the scale is 0 to 0. The
// working chart is left as the last chart loaded: callers load the chart they need.
void SetSuperimposeScale(ChartScaleView& view, Integer partFrom, Integer partTo, Integer mode);

}  // namespace vg
