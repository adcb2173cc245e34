// What every table of one statistics-panel call shares: the splits shown, the chart part, the
// cyclic-limits state read once per call and the centre value of each split.
#pragma once

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/cyclic_limits.h"

namespace vg {

struct PanelContext {
    Integer firstSplit = 1;  // the first split asked for (-1 as last split: every split)
    Integer lastSplit = 1;
    Integer part = 0;  // GType
    CyclicAddOnSettings cyclic;
    bool cyclicInForce = false;
    bool cyclicShifted = false;
    BoundedArray<Single> centre{1, 50};
};

// The context of a call for splits firstSplit to lastSplit (lastSplit -1: all of them).
PanelContext MakePanelContext(const WorkingChart& chart, Integer firstSplit, Integer lastSplit);

// Whether split s holds enough valid points for cyclic limits (the limits are not touched).
bool SplitHasEnoughForCyclicLimits(WorkingChart& chart, const PanelContext& context, Integer s);

// The split's end when the split after it holds extra values that continue it.
Integer SplitEndWithExtraValues(const WorkingChart& chart, Integer s);

}  // namespace vg
