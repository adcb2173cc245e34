// What follows the grid's selection: the selected point of each layout and the status bar's log
// number.
#include "varigram/dataentry/selection_refresh.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/model/chart_arrays.h"

namespace vg {
namespace {

class SelectionRefreshTest : public testing::DataEntryTest {
protected:
    static void useLogNumbers(WorkingChart& c) {
        c.blnLogNosUsed = true;
        c.LogNosTitle = "Batch";
        c.LogNos.redim(0, c.TNVal);
        for (Long v = 0; v <= c.TNVal; ++v) c.LogNos[v] = "B" + std::to_string(v);
    }
};

TEST_F(SelectionRefreshTest, TheSelectedPointIsARowOrASubGroupsColumn) {
    const GridMap run = GridMapFor(useChart(chart_type::kRun, {1, 2, 3}));
    EXPECT_EQ(SelectedPoint(run, {2, 1, 2, 1}), 1);
    EXPECT_EQ(SelectedPoint(run, {3, 1, 1, 1}), std::nullopt) << "several rows";
    const GridMap pu = GridMapFor(usePuChart(chart_type::kU, {1, 2}, {3, 4}));
    EXPECT_EQ(SelectedPoint(pu, {2, 1, 2, 2}), 1) << "both cells of one point";
    const GridMap groups = GridMapFor(useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 2));
    EXPECT_EQ(SelectedPoint(groups, {1, 3, 2, 3}), 2) << "two values of the third sub-group";
    EXPECT_EQ(SelectedPoint(groups, {1, 1, 1, 2}), std::nullopt);
}

TEST_F(SelectionRefreshTest, TheLogNumberOfTheValueBehindTheCell) {
    WorkingChart& run = useChart(chart_type::kRun, {1, 2, 3});
    EXPECT_FALSE(LogNumberPanelFor(run, {2, 1, 2, 1}).applies) << "a chart without log numbers";
    useLogNumbers(run);
    LogNumberPanel panel = LogNumberPanelFor(run, {2, 1, 2, 1});
    EXPECT_TRUE(panel.applies);
    EXPECT_TRUE(panel.shown);
    EXPECT_EQ(panel.text, "Batch=B1");
    panel = LogNumberPanelFor(run, {1, 1, 2, 1});
    EXPECT_TRUE(panel.applies);
    EXPECT_FALSE(panel.shown) << "several cells hide the panel";

    // Sub-group charts: (column - 1) * S + (row - 1).
    WorkingChart& groups = useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 2);
    useLogNumbers(groups);
    EXPECT_EQ(LogNumberPanelFor(groups, {2, 3, 2, 3}).text, "Batch=B5");

    // The second column of a p chart is the same point's.
    WorkingChart& p = usePuChart(chart_type::kP, {10, 10}, {1, 2});
    useLogNumbers(p);
    EXPECT_EQ(LogNumberPanelFor(p, {2, 2, 2, 2}).text, "Batch=B1");
    p.LogNos.redim(0, 0);
    EXPECT_FALSE(LogNumberPanelFor(p, {2, 1, 2, 1}).shown) << "a value without a log number";
}

}  // namespace
}  // namespace vg
