// The external-data link of a chart in its not-attached state.
#pragma once

#include "varigram/model/working_chart.h"

namespace vg {

// Puts the chart's external-data link and its companions into the not-attached state: file
// type 0, every text and field list empty, the sort field -1, and the update options from
// the data wizard's own defaults (the application named by StartUp/TaplineDLL, default
// "Tapline", section "Defaults"), read at each call; a stored value that is not a number of
// the field's type gives the built-in default. The name of the data-link component is kept.
void LoadExternalDataDefaults(WorkingChart& chart);

}  // namespace vg
