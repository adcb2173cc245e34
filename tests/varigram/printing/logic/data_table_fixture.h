// The charts the data table tests print: points labelled "Day 1" on, a p chart of ten points
// with a value missing and two questioned, and sub-group charts with or without log numbers.
#pragma once

#include <string>
#include <vector>

#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {

// Points labelled "Day 1" on; values 10, 11, ... in use.
inline WorkingChart chartOfPoints(Integer type, int points) {
    std::vector<Single> values;
    for (int i = 0; i < points; ++i) values.push_back(Single(10 + i % 7));
    WorkingChart c = makeChart(type, values);
    for (Long i = 0; i <= c.GVMax; ++i) c.HAxL[i] = "Day " + std::to_string(i + 1);
    c.Title[0] = "Line 3 rejects\r\nsecond line";
    return c;
}

inline WorkingChart rejectsChart() {
    WorkingChart c = chartOfPoints(chart_type::kP, 10);
    c.strpuColDescription[0] = "Defectives";
    c.strpuColDescription[1] = "Sample Size";
    for (Long i = 0; i <= c.GVMax; ++i) {
        c.RData[i] = 50;
        c.RDataI[i] = kTrue;
    }
    c.XDataI[2] = 0;
    c.XData[4] = 9;
    c.XDataI[4] = 1;
    c.RDataI[6] = 1;
    return c;
}

// Sub-groups of five values labelled "Week 1" on, their log numbers "L" and the value's index.
inline WorkingChart subgroupChart(int groups, bool logNumbers) {
    std::vector<Single> values;
    for (int i = 0; i < groups * 5; ++i) values.push_back(Single(100 + i));
    WorkingChart c = makeChart(chart_type::kSubgroup, values, Integer(groups - 1));
    for (Long g = 0; g <= c.GVMax; ++g) c.HAxL[g] = "Week " + std::to_string(g + 1);
    c.blnLogNosUsed = logNumbers;
    c.LogNosTitle = "Log";
    if (logNumbers)
        for (Long v = 0; v <= c.TNVal; ++v) c.LogNos[v] = "L" + std::to_string(v);
    c.Title[0] = "Fill weights";
    return c;
}

}  // namespace vg::testing
