// The points of a scatter plot by chart type and part, and the pairs with a lag.
#include "varigram/scatter/logic/scatter_points.h"

#include <gtest/gtest.h>

#include "tests/support/run_chart.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

// A chart of the type with four points whose every table holds its own numbers: XData 10 + j,
// RData 100 + k, GV 200 + j, and flags that tell the tables apart.
WorkingChart chartOfType(Integer type) {
    WorkingChart c = test::RunChartOf({0, 0, 0, 0});
    c.CType = type;
    c.NSam = 3;
    c.GVMax = 3;
    ResizeChartArrays(c);
    for (Long j = 0; j <= 3; ++j) {
        c.XData[j] = static_cast<Single>(10 + j);
        c.XDataI[j] = -1;
        c.GV[j] = static_cast<Single>(200 + j);
        c.PGVI[j] = 5;
    }
    for (Long k = c.RData.lower(); k <= c.RData.upper(); ++k) c.RData[k] = static_cast<Single>(100 + k);
    for (Long k = c.RDataI.lower(); k <= c.RDataI.upper(); ++k) c.RDataI[k] = 7;
    return c;
}

TEST(ScatterPointsTest, EachChartTypeGivesTheValuesItPlotsWithTheirFlags) {
    using namespace chart_type;
    struct Case {
        Integer type, part;
        Long j;
        Single value;
        Integer flag;
    };
    const Case cases[] = {
        {kSingleMeasurements, 0, 2, 12, -1},
        {kSingleMeasurements, 1, 0, 0, 0},  // the first point has no moving range
        {kSingleMeasurements, 1, 2, 101, 7},
        {kSubgroup, 0, 1, 102, 7},
        {kSubgroup, 1, 1, 103, 7},
        {kP, 0, 3, 203, 5},
        {kU, 1, 3, 203, 5},
        {kCusum, 0, 1, 201, -1},
        {kRun, 1, 2, 12, -1},
        {kC, 0, 0, 10, -1},
        {5, 0, 1, 11, -1},                   // np
        {kSingleMeasurements, 0, 99, 0, 0},  // beyond the chart
        {kSubgroup, 1, -1, 0, 0},
    };
    for (const Case& k : cases) {
        const WorkingChart c = chartOfType(k.type);
        const PointValue v = ScatterPointValue(c, k.part, k.j);
        EXPECT_EQ(v.value, k.value) << "type " << k.type << " part " << k.part << " point " << k.j;
        EXPECT_EQ(v.flag, k.flag) << "type " << k.type << " part " << k.part << " point " << k.j;
    }
    EXPECT_EQ(ScatterPointCount(kSubgroup, 19, 4), 4);
    EXPECT_EQ(ScatterPointCount(kSingleMeasurements, 19, 4), 19);
}

TEST(ScatterPointsTest, ALagLeavesTheLastPointsWithoutPartnerAndPairsPointsLagApart) {
    const WorkingChart c = test::RunChartOf({1, 2, 3, 4, 5, 6});
    const std::vector<PointPair> pairs = GatherPointPairs(c, 0, c, 0, 0, 5, 3);
    ASSERT_EQ(pairs.size(), 6u);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(pairs[i].x, i + 1);
        EXPECT_EQ(pairs[i].y, i + 4);
        EXPECT_TRUE(pairs[i].usable());
    }
    for (int i = 3; i <= 5; ++i) {
        EXPECT_EQ(pairs[i].xFlag, -1);
        EXPECT_EQ(pairs[i].yFlag, 0) << i;
    }
    // From a first point on; a last point beyond one chart gives its missing points no value.
    const WorkingChart shorter = test::RunChartOf({9, 8});
    const std::vector<PointPair> part = GatherPointPairs(c, 0, shorter, 0, 1, 4, 0);
    EXPECT_EQ(part[0].xFlag, 0);
    EXPECT_TRUE(part[1].usable());
    EXPECT_EQ(part[1].y, 8);
    EXPECT_EQ(part[2].yFlag, 0);
    EXPECT_EQ(part[4].xFlag, -1);
}

}  // namespace
}  // namespace vg
