// Changing how many points a chart has.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

enum class NumberOfDataChange {
    refused,    // the data are locked, or the chart cannot hold that many points: nothing changed
    unchanged,  // the chart already had that many points
    changed,
};

// Gives the chart count points (sub-groups of a sub-group chart, which keeps its sub-group
// size; values otherwise); a count below 2 counts as 2. New points are empty, with their labels,
// symbols and no colour of their own; splits and graph texts past a new end are dropped. Limits
// are not recalculated. The chart's changed and redraw flags are the command's to raise.
NumberOfDataChange ChangeNumberOfData(WorkingChart& chart, Integer count);

}  // namespace vg
