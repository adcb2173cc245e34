/*
 * Reads one point of a chart part as a value with its flag, from whichever arrays the chart type
 * keeps them in, and builds the pair table from such reads. Pair gathering asks for each axis
 * separately, so the two charts may differ in type and length, and a point that one chart lacks
 * comes back as the empty value instead of stopping the loop.
 */
#include "varigram/scatter/logic/scatter_points.h"

#include <algorithm>

#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

using namespace chart_type;

// The value and its flag have separate indexes because the two arrays need not run in step; both
// must exist, or neither is used.
template <class Values, class Flags>
PointValue entry(const Values& values, Long valueIndex, const Flags& flags, Long flagIndex) {
    if (!values.contains(valueIndex) || !flags.contains(flagIndex)) return {};
    return {values[valueIndex], static_cast<Integer>(flags[flagIndex])};
}

}  // namespace

PointValue ScatterPointValue(const WorkingChart& c, Integer part, Long j) {
    if (j < 0) return {};
    switch (c.CType) {
        case kSingleMeasurements:
            if (part == 0) return entry(c.XData, j, c.XDataI, j);
            // The moving range of point j lies between points j - 1 and j: the first has none.
            if (j == 0) return {};
            return entry(c.RData, j - 1, c.RDataI, j - 1);
        // Mean and range alternate in RData but share one flag: sub-group 3 has its mean at 6, its
        // range at 7 and its flag at 3.
        case kSubgroup: return entry(c.RData, 2 * j + (part == 0 ? 0 : 1), c.RDataI, j);
        case kP:
        case kU: return entry(c.GV, j, c.PGVI, j);
        case kCusum: return entry(c.GV, j, c.XDataI, j);
        default: return entry(c.XData, j, c.XDataI, j);
    }
}

Integer ScatterPointCount(Integer chartType, Integer lastValue, Integer lastSubgroup) {
    return chartType == kSubgroup ? lastSubgroup : lastValue;
}

std::vector<PointPair> GatherPointPairs(const WorkingChart& xChart, Integer xPart, const WorkingChart& yChart,
                                        Integer yPart, Integer first, Integer last, Integer lag) {
    // The table is indexed by point number, so entries below first stay at their defaults; a last
    // of -1 or less gives an empty table.
    std::vector<PointPair> pairs(static_cast<std::size_t>(std::max<Integer>(last, -1) + 1));
    const Integer shift = std::max<Integer>(lag, 0);
    for (Integer i = std::max<Integer>(first, 0); i <= last; ++i) {
        PointPair& p = pairs[static_cast<std::size_t>(i)];
        const PointValue x = ScatterPointValue(xChart, xPart, i);
        p.x = x.value;
        p.xFlag = x.flag;
        // With last 10 and lag 3, point 7 pairs with point 10, while points 8 to 10 keep only
        // their X side.
        if (i + shift > last) continue;  // no partner within the points plotted
        const PointValue y = ScatterPointValue(yChart, yPart, Long(i) + shift);
        p.y = y.value;
        p.yFlag = y.flag;
    }
    return pairs;
}

}  // namespace vg
