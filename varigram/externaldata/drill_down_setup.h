// The drill-down setup dialog without its window: the typed line breaks kept as pairs of blanks,
// the checks of OK, the stored settings (one undo step) and the sample statement.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

// Each pair of blanks becomes CR LF, from the left, until none is left.
std::string ConvertDoubleSpacestovbCrLf(std::string text);
// Each CR and each LF becomes one blank; the length stays.
std::string ConvertVbCrLfToSpaces(std::string text);

// What the dialog shows and stores.
struct DrillDownSetupForm {
    std::string sql, replacementText;
    Integer kind = -1;  // 0: the label; 1: the comment; -1: neither option selected
};

DrillDownSetupForm DrillDownSetupFromChart();
// The notice at opening when the settings were cleared but the SQL is kept; empty otherwise.
std::string DrillDownClearedNotice();

// Which box a refusal sends the focus to.
enum class DrillDownSetupFocus { none, sql, replacementText };
struct DrillDownSetupRefusal {
    std::string message;  // empty: stored
    DrillDownSetupFocus focus = DrillDownSetupFocus::none;
};
// Checks the form (the two texts only when not clearing) and stores it as the undo step
// "Drill Down"; clearing stores an empty replacement text and keeps the SQL.
DrillDownSetupRefusal SaveDrillDownSettings(const DrillDownSetupForm& form, bool clearing);

// The message of View Sample SQL for the chart's first point.
std::string DrillDownSampleMessage(const DrillDownSetupForm& form);

}  // namespace vg
