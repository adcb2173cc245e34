// Passwords in a chart's link to its external data. A chart read from a file may carry the
// password of its database connection in the clear or scrambled; it is moved into the secret
// store at once, so that the chart in memory, and so every undo file, autosave and save made of
// it, holds only a reference to it.
#pragma once

#include <string>

#include "varigram/model/working_chart.h"

namespace vg {

// Keeps the passwords of the link's connection text in the secret store -> why the store
// could not take them (empty when it did, or when there were none). On a failure the chart
// keeps them as they were.
std::string ProtectLinkPasswords(WorkingChart& chart);

}  // namespace vg
