// Small charts built in memory for the statistics tests.
#pragma once

#include <cmath>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {

// A chart of the given type over these values, all in use unless a flag says otherwise
// (NaN in values means "no value"), in one split over every point.
inline WorkingChart makeChart(Integer type, const std::vector<Single>& values, Integer nsam = 0) {
    WorkingChart c;
    c.CType = type;
    c.TNVal = static_cast<Integer>(values.size() - 1);
    c.NSam = nsam;
    ResizeChartArrays(c);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Long at = static_cast<Long>(i);
        if (std::isnan(values[i])) {
            c.XData[at] = 0;
            c.XDataI[at] = kFalse;
        } else {
            c.XData[at] = values[i];
            c.XDataI[at] = kTrue;
        }
    }
    c.GVMax = type == kSubGroupChartType ? nsam : c.TNVal;
    c.SplitP = 1;
    c.Split[0] = 0;
    c.Split[1] = static_cast<Integer>(c.GVMax + 1);
    return c;
}

// Splits starting at the given points, the last ending after the chart's last point.
inline void setSplits(WorkingChart& c, const std::vector<Integer>& starts) {
    c.SplitP = static_cast<Integer>(starts.size());
    for (std::size_t s = 0; s < starts.size(); ++s) c.Split[static_cast<Long>(s)] = starts[s];
    c.Split[c.SplitP] = static_cast<Integer>(c.GVMax + 1);
}

inline const Single kNoValue = std::nanf("");

}  // namespace vg::testing
