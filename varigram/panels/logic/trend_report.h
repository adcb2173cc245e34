// The trend report of the Control Limits menu: for each split whether its values show a linear
// trend at the 1% and 5% levels, with the notes on reading it and the t statistics.
#pragma once

#include <string>

#include "varigram/model/working_chart.h"

namespace vg {

// The report's text, each line ended by CR LF.
std::string TrendReportText(const WorkingChart& chart);

// Shows the report of the working chart in the report window titled "Trend Report". Nothing in
// the chart changes.
void ShowTrendReport();

}  // namespace vg
