// Moving the chart's data along towards the start, to make room for new data at the end.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The message shown when the new first split has a trend, whose limits cannot be carried over.
inline constexpr const char* kShiftTrendMessage =
    "The control limits for the trend in the first split will be calculated on the new data; "
    "they can not be continued from the previous data.";

// Drops the first count points (at most all of them) and moves every later point, with all
// that is tied to its position, count places towards the start; as many empty points appear
// at the end. The limits of the split in which the new first point lies become the manual
// limits of the new first split, unless that point lies past the start of the last split or
// the new first split has a trend. The chart is recalculated last, with its automatic scales.
// False when the shifted chart's splits fail the split check (the first split then gets no
// limits); True otherwise. A negative count raises error 5 before anything changes.
bool ShiftDataAlong(WorkingChart& chart, Integer count);
bool ShiftDataAlong(Integer count);

}  // namespace vg
