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

// A split table that runs past the chart's last point (a damaged or hand-made file) is brought
// back within the points, as a change of the number of data would leave it: splits that start
// past the last point are dropped and the last split ends after the last point. True when the
// table was changed; a table within the points is left as it is.
bool FitSplitsToData(WorkingChart& chart);

}  // namespace vg
