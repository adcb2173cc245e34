// The points of a scatter plot: the value and flag of one point of a chart part, by chart type,
// and the table of pairs that the plot draws and its statistics count.
#pragma once

#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/scatter/logic/correlation.h"

namespace vg {

// The value and flag of point j of the chart's part (0 the first chart, 1 the range chart): the
// value itself, the sub-group's mean or range, the moving range, or the plotted p, u or cusum
// value, with the flag that goes with it. A point beyond the chart has no value (flag 0).
struct PointValue {
    Single value = 0;
    Integer flag = 0;
};
PointValue ScatterPointValue(const WorkingChart& chart, Integer part, Long j);

// The last point index of a chart as the scatter window counts it: the last sub-group of a
// sub-group chart, else the last value.
Integer ScatterPointCount(Integer chartType, Integer lastValue, Integer lastSubgroup);

// Entries 0 to last: point i of the X part against point i + lag of the Y part, from first on.
// With a lag the last lag entries have no Y value, so that they have no partner.
std::vector<PointPair> GatherPointPairs(const WorkingChart& xChart, Integer xPart, const WorkingChart& yChart,
                                        Integer yPart, Integer first, Integer last, Integer lag);

}  // namespace vg
