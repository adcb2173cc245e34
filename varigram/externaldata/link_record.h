// A chart's external-data link as it crosses to a data wizard object and back, and the data
// file's name, kept relative to the chart file with the last absolute name it was found at.
#pragma once

#include <string>

#include "platform/components/component_object.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Writes the 34 link fields to the members of the same names, in their order; the data file as
// its absolute name. A member the object lacks is skipped.
void SendExternalDataSettings(WorkingChart& chart, ComponentObject& object);

// Reads the 34 link fields back: the data file made relative to the chart file's folder, the
// shifted-along count kept only when the link and its start stay the same, and the three update
// fields of an object without them derived from the link. A failure on the first 31 fields
// passes to the caller.
void ReadExternalDataSettings(WorkingChart& chart, ComponentObject& object);

// The absolute name of a data file: with an empty name, the chart's own data file, found on disk
// (then remembered as the last known absolute name) or replaced by the last known name when the
// setting Database/UseLastKnownAbsolutePathforExData asks for it; otherwise only made absolute.
std::string ResolveExternalDataPath(WorkingChart& chart, const std::string& fileName = {});

// The once-a-day notice that the chart's data file is missing but its last known name exists;
// true when it was due (and has been offered). Exposed for the path resolution above.
bool OfferLastKnownFileNotice(const WorkingChart& chart, const std::string& resolved);

}  // namespace vg
