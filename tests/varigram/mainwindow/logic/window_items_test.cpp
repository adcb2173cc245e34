/*
 * Checks which menu items, buttons and captions the main window offers for a given chart. Each
 * test fills in a few fields of a plain WorkingChart, passes it with the add-on and option
 * switches to ChartWindowItemsFor and reads the returned ChartWindowItems. No window is needed.
 * The result is a snapshot, so after a change to the chart the function has to be called again.
 */
#include "varigram/mainwindow/logic/window_items.h"

#include <gtest/gtest.h>

#include "varigram/model/working_chart.h"

namespace vg {
namespace {

TEST(ChartWindowItems, ScalingCaptionsFollowTheChartParts) {
    WorkingChart chart;
    chart.CType = -3;
    ChartWindowItems items = ChartWindowItemsFor(chart, false, "0", false, false);
    EXPECT_EQ(items.scalingCaption, "Mean Chart &Scaling ...");
    EXPECT_EQ(items.scalingRangeCaption, "Ran&ge Chart Scaling ...");
    EXPECT_TRUE(items.scalingRangeShown);
    // The range caption depends on this field as well as on the chart type, so the same chart goes
    // from "Ran&ge Chart" to "S.D. Chart".
    chart.SubGpSd = 1;
    EXPECT_EQ(ChartWindowItemsFor(chart, false, "0", false, false).scalingRangeCaption, "S.D. Chart Scaling ...");
    chart.CType = 0;
    items = ChartWindowItemsFor(chart, false, "0", false, false);
    EXPECT_EQ(items.scalingCaption, "&Scaling ...");
    EXPECT_FALSE(items.scalingRangeShown);
}

TEST(ChartWindowItems, TrendOnlyForSingleMeasurementAndSubGroupChartsWhenAllowed) {
    WorkingChart chart;
    chart.CType = -1;
    EXPECT_FALSE(ChartWindowItemsFor(chart, false, "0", false, false).trendShown);
    // The option arrives as text, and both conditions must hold: "1" shows the trend for type -1
    // but not for type 0 below.
    EXPECT_TRUE(ChartWindowItemsFor(chart, false, "1", false, false).trendShown);
    chart.CType = 0;
    EXPECT_FALSE(ChartWindowItemsFor(chart, false, "1", false, false).trendShown);
}

// Without the add-on a Pareto chart is shown as it is, read-only; nothing of it is dropped.
TEST(ChartWindowItems, AParetoChartWithoutTheAddOnKeepsItsCategoriesAndIsReadOnly) {
    WorkingChart chart;
    chart.ParetoNumber = 4;
    // This label type and the fourth argument are the same as in the user labels test below, where
    // the labels are shown. Here the Pareto categories alone turn them off.
    chart.HAxLT = 5;
    ChartWindowItems items = ChartWindowItemsFor(chart, false, "0", true, false);
    // Working out the items must leave the chart untouched, so the category count is still 4.
    EXPECT_EQ(chart.ParetoNumber, 4);
    EXPECT_FALSE(items.paretoMenuShown);
    EXPECT_FALSE(items.paretoButtonShown);
    EXPECT_TRUE(items.paretoCategoryShown);
    EXPECT_FALSE(items.dataEntryEnabled);
    EXPECT_FALSE(items.userLabelsShown);
    EXPECT_FALSE(items.userLabelsSwitch);
    items = ChartWindowItemsFor(chart, true, "0", false, false);
    EXPECT_TRUE(items.paretoMenuShown);
    EXPECT_TRUE(items.paretoButtonShown);
}

TEST(ChartWindowItems, UserLabelsWhileNotLocked) {
    WorkingChart chart;
    chart.HAxLT = 5;
    ChartWindowItems items = ChartWindowItemsFor(chart, false, "0", true, false);
    EXPECT_TRUE(items.userLabelsShown);
    EXPECT_TRUE(items.userLabelsSwitch);
    // Locking turns off both the enabled state and the switch, with the label type and the other
    // arguments left as they were.
    chart.blnDataLocked = true;
    items = ChartWindowItemsFor(chart, false, "0", true, false);
    EXPECT_FALSE(items.userLabelsEnabled);
    EXPECT_FALSE(items.userLabelsSwitch);
}

}  // namespace
}  // namespace vg
