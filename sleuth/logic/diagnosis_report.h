// The diagnosis report: from the place where the last diagnosis stopped to the end of the data,
// for each chart part and split the kind of split, its control lines and what the selected run
// rules found, then the explanation of each rule that spoke and a closing note. Making it moves
// the start of the next diagnosis past the last point that holds a value.
#pragma once

#include <functional>
#include <string>

#include "sleuth/logic/diagnosis_chart.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::sleuth {

// The whole report. start and end are places; a negative start means from NextHAxLToDiagnose
// on, a negative end up to the last point. Sets GVMax, the working arrays PGV and PGVI (to the
// last chart part's values and flags) and NextHAxLToDiagnose of the chart.
std::string MakeDiagnosisReport(DiagnosisChart& data, Long start = -1, Long end = -1);

// The text of one chart part (0 the data chart, 1 the range chart) over the places start to end,
// whose values and flags are in PGV and PGVI. explanation gets each rule's explanation once.
std::string DiagnoseChart(DiagnosisChart& data, Integer part, Long start, Long end, std::string& explanation);

// The working arrays are sized for the chart: PGV to places 0 to TNVal + 1, and PGVI too unless
// the chart keeps its own per-point flags there (p, u and cusum charts).
void SizeWorkingArrays(DiagnosisChart& data);

// The date and time the report gives; the system's short date and time unless replaced (tests),
// which gives back the clock it replaces.
using DiagnosisClock = std::function<std::string()>;
DiagnosisClock SetDiagnosisClock(DiagnosisClock clock);

}  // namespace vg::sleuth

#pragma GCC visibility pop
