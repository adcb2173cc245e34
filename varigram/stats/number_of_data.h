// Changing how many points the working chart has.
#pragma once

#include "runtime/basic_types.h"

namespace vg {

// Gives the working chart count points (sub-groups of a sub-group chart, which keeps its
// sub-group size; values otherwise); a count below 2 counts as 2. New points are empty, with
// their labels, symbols and no colour of their own; splits and graph texts past a new end are
// dropped. With blnUndo an undo step "Number of data" is recorded before anything changes.
// False, with nothing changed, when the chart's data are locked or the chart cannot hold that
// many points; True otherwise (also when the chart already had that many points). Limits are
// not recalculated: the chart is marked as changed and as needing a redraw.
bool SetNumberOfData(Integer count, bool blnUndo);

}  // namespace vg
