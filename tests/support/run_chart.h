// A chart of single measurements with the values given, as the chart files of many tests hold
// it: one split over all its values, every value in use.
#pragma once

#include <string>
#include <vector>

#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg::test {

inline WorkingChart RunChartOf(const std::vector<float>& values, const std::string& title = "") {
    WorkingChart c;
    SetNewChartDefaults(c);
    c.CType = -1;
    c.TNVal = Integer(values.size() - 1);
    ResizeChartArrays(c);
    c.Split[1] = Integer(c.TNVal + 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        c.XData[Long(i)] = values[i];
        c.XDataI[Long(i)] = -1;
    }
    c.Title[0] = title;
    return c;
}

}  // namespace vg::test
