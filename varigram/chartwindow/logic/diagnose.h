// The chart window's Diagnose menu: the diagnosis add-on run on the chart, from its first place
// or from where the last diagnosis stopped, which the chart keeps.
#pragma once

#include <string>

#include "varigram/panels/logic/statistics_menu.h"

namespace vg {

inline constexpr const char* kDiagnosisAddOn = "Sleuth";
inline constexpr const char* kDiagnosisNotInstalled = "The Diagnostic feature does not seem to be installed.";

// The "From" item as the menu opens: "&From " with the label and place where the next diagnosis
// starts, or "Finished Diagnosis", disabled, once the last one reached the last point.
MenuItemState DiagnoseFromItem();

// The add-on's name when its data class is registered; otherwise the box that says it is not
// installed, and "".
std::string GetDiagnosticPluginName();

// Runs the add-on on the chart, from the first place when fromStart. Where the next diagnosis
// starts moves with no step of its own; what else the add-on changes is one step. True when it
// ran, so that the main window sets itself up again.
bool RunDiagnosis(bool fromStart);

}  // namespace vg
