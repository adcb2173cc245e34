/*
 * Checks the snapshot that keeps ten chart variables while a dialog may change them. The tests
 * fill those ten through setTen, back them up and then alter the chart. Applying must write the
 * stored values over the later changes; without applying, the chart keeps the changed value.
 */
#include "varigram/model/chart_type_snapshot.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

// The flags do not depend on base, so a test that needs a flag to differ after a second call has
// to set it by hand.
void setTen(WorkingChart& c, int base) {
    c.TolCol = base;
    c.TolUppTextOnGraph = -1;
    c.TolLowTextOnGraph = 0;
    c.TolShowLines = -1;
    c.ReferenceFName = "font " + std::to_string(base);
    c.ReferenceFSize = base + 0.5f;
    c.ReferenceFBold = -1;
    c.ReferenceFItalic = -1;
    c.ReferenceFUnder = 0;
    c.ReferenceFStrike = -1;
}

TEST(ChartTypeSnapshot, ConfirmingPutsTheTenVariablesBackAsTheyWere) {
    WorkingChart chart;
    setTen(chart, 7);
    const WorkingChart before = chart;
    BackupChartTypeSettings(chart);
    setTen(chart, 99);  // changed while the dialog was open
    chart.TolLowTextOnGraph = -1;
    chart.ReferenceFUnder = -1;
    chart.TitleCol = 3;  // not one of the ten
    ApplyChartTypeSettings(chart);
    WorkingChart expected = before;
    expected.TitleCol = 3;
    EXPECT_EQ(chart, expected);
}

TEST(ChartTypeSnapshot, CancellingLeavesTheVariablesAndTheSnapshotHoldsItsOwnText) {
    WorkingChart chart;
    setTen(chart, 1);
    BackupChartTypeSettings(chart);
    chart.ReferenceFName = "changed";
    EXPECT_EQ(chartTypeDialogSnapshot().ReferenceFName, "font 1");
    EXPECT_EQ(chart.ReferenceFName, "changed");
}

}  // namespace
}  // namespace vg
