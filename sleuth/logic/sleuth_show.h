// The add-on's work when the program calls Show: the report window over the chart held, and
// what goes back. The program reads the chart back only when the diagnosis moved on. A failure
// while a report is made is shown and ends that report; the program never sees it as an error.
#pragma once

#include <functional>
#include <string>

#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_info_object.h"
#include "sleuth/logic/diagnosis_chart.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::sleuth {

// What the report window works on while it is open.
class DiagnosisSession {
public:
    explicit DiagnosisSession(AddOnDataObject& object);

    // The report from where the last diagnosis stopped; on a failure the box that says so, the
    // report's text naming it, and the start of the next diagnosis as it was.
    std::string Report();
    // The next report covers the whole chart.
    void FromStart();

    DiagnosisChart& chart() { return chart_; }

private:
    DiagnosisChart chart_;
};

// Shows the report window modally over the session (its loading makes the first report).
using ReportWindow = std::function<void(DiagnosisSession&)>;

// Show: runs the window over the object's chart, puts the working arrays back, and reports
// itself read-only when the start of the next diagnosis did not move.
void ShowDiagnosis(AddOnDataObject& object, const ReportWindow& window);

// The add-on's contract and description, with the window it shows.
AddOnContract SleuthContract(ReportWindow window);
AddOnDescription SleuthDescription();

// The version the About box gives: major, minor and revision.
inline constexpr const char* kSleuthVersion = "3.6.120";

}  // namespace vg::sleuth

#pragma GCC visibility pop
