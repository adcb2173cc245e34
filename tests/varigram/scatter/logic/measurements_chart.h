// A chart of single measurements with the values given, every value in use and every point
// plotted, as the scatter plots take it from its slot.
#pragma once

#include <string>
#include <vector>

#include "tests/support/run_chart.h"

namespace vg::test {

inline WorkingChart MeasurementsChart(const std::vector<float>& values, const std::string& title = "") {
    WorkingChart c = RunChartOf(values, title);
    c.GVMax = c.TNVal;
    return c;
}

}  // namespace vg::test
