/*
 * Checks that the scale shared by the charts in one view runs from the lowest minimum to the
 * highest maximum of the charts that count. Each test opens charts in tabs, lets
 * SetSuperimposeScale fill the view's limits, and compares them with limits found by loading a
 * chart and rescaling it alone. The working chart is shared state that the next load replaces, so
 * limits are copied out before another chart is loaded.
 */
#include "varigram/multiview/logic/view_scale.h"

#include <gtest/gtest.h>

#include "tests/varigram/multiview/logic/open_charts.h"
#include "varigram/multiview/logic/superimpose_charts.h"

namespace vg {
namespace {

using testing::openChartInTab;

class ViewScaleTest : public ::testing::Test {
protected:
    ViewScaleTest() { testing::startWithNoCharts(); }
};

// The scale of a chart on its own, as the drawing would show it.
struct Span {
    Single maximum, minimum;
};
// Leaves the slot's chart loaded as the working chart, and returns copies so that a second call
// cannot change the first result.
Span shownScale(Integer slot) {
    LoadChartFromSlot(slot);
    WorkingChart& c = workingChart();
    c.GType = 0;
    RecalculateWithAutoScales(c, 2);
    return {c.Maxx[0], c.Minx[0]};
}

TEST_F(ViewScaleTest, TheSeveralChartsViewSpansEveryOpenChart) {
    const Integer low = openChartInTab({10, 11, 12, 11, 10}, "Low");
    const Integer high = openChartInTab({50, 52, 54, 52, 50}, "High");
    const Integer middle = openChartInTab({30, 31, 32}, "Middle");
    const Span a = shownScale(low), b = shownScale(high);
    clsMultiChartsShow& view = MultiChartsShow();
    SetSuperimposeScale(view, 0, 0, 2);
    EXPECT_EQ(view.sngMaximumValueForScale(0), b.maximum);
    EXPECT_EQ(view.sngMinimumValueForScale(0), a.minimum);
    // The working chart is the last one loaded.
    EXPECT_EQ(coreState().intCurrentChartSlot, middle);
}

TEST_F(ViewScaleTest, TheSuperimposedViewSpansOnlyTheChartsItShows) {
    const Integer low = openChartInTab({10, 11, 12, 11, 10}, "Low");
    openChartInTab({50, 52, 54, 52, 50}, "High");
    const Integer middle = openChartInTab({30, 31, 32, 33}, "Middle");
    clsSuperimposeCharts& view = SuperimposeCharts();
    view.setintWaiChartsToCompare(0, middle);
    view.AddChart(low);
    // Automatic scales for the charts laid over it.
    SetSuperimposeScale(view, 0, 0, 1);
    LoadChartFromSlot(low);
    workingChart().GType = 0;
    RecalculateWithAutoScales(workingChart(), 1);
    // With 1 as the last argument the limits are read from AMinx and AMaxx, where shownScale
    // passes 2 and reads Minx and Maxx.
    const Single lowBottom = workingChart().AMinx[0];
    LoadChartFromSlot(middle);
    workingChart().GType = 0;
    RecalculateWithAutoScales(workingChart(), 1);
    const Single middleTop = workingChart().AMaxx[0];
    EXPECT_EQ(view.sngMinimumValueForScale(0), lowBottom);
    EXPECT_EQ(view.sngMaximumValueForScale(0), middleTop);
    // High is open but was not added to this view, so its 50 must not raise the maximum.
    EXPECT_LT(view.sngMaximumValueForScale(0), 50);
    // A hidden chart does not count.
    view.setintWaiChartsToCompare(1, -(low + 1));
    SetSuperimposeScale(view, 0, 0, 1);
    // Only Middle, 30 to 33, still counts, so Low's minimum near 10 is gone.
    EXPECT_GT(view.sngMinimumValueForScale(0), 20);
}

TEST_F(ViewScaleTest, WithNoChartCountingTheScaleIsZero) {
    openChartInTab({10, 11, 12}, "Low");
    clsSuperimposeCharts& view = SuperimposeCharts();
    // The 9 must be overwritten with 0; a call that merely skipped the scale would leave it.
    view.setsngMaximumValueForScale(1, 9);
    SetSuperimposeScale(view, 0, 1, 1);
    EXPECT_EQ(view.sngMaximumValueForScale(0), 0);
    EXPECT_EQ(view.sngMaximumValueForScale(1), 0);
    EXPECT_EQ(view.sngMinimumValueForScale(1), 0);
}

}  // namespace
}  // namespace vg
