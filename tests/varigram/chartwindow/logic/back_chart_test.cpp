/*
 * Checks where Back leads from a chart made from another one. Each test opens charts into slots,
 * records the parent's slot for the current chart, and asks for the state again after slots were
 * freed or reused. Slots, working chart and links are shared by the whole program, so the fixture
 * resets them around each test.
 */
#include "varigram/chartwindow/logic/back_chart.h"

#include <gtest/gtest.h>

#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

class BackChartTest : public ::testing::Test {
protected:
    BackChartTest() {
        resetChartSlots();
        resetWorkingChart();
        resetCoreState();
        resetBackChartLinks();
    }
    ~BackChartTest() override {
        resetChartSlots();
        resetWorkingChart();
        resetBackChartLinks();
    }
    // Opens a chart with this title in a new slot and makes it current.
    Integer open(const std::string& title) {
        // This is a reference to the one working chart, so opening a chart overwrites the previous
        // one; only what was stored in a slot survives.
        WorkingChart& c = workingChart();
        c = WorkingChart{};
        c.TNVal = 4;
        c.Title[0] = title;
        const Integer slot = *AddChartSlot(false);
        StoreChartInSlot(slot);
        coreState().intCurrentChartSlot = slot;
        return slot;
    }
};

TEST_F(BackChartTest, AChartNotMadeFromAnotherHasNoBack) {
    open("Line 4");
    workingChart().intBackChartSlot = -1;
    EXPECT_EQ(FindBackChart().state, BackChart::State::none);
}

TEST_F(BackChartTest, BackLeadsToTheOpenChartItWasMadeFrom) {
    const Integer parent = open("Line 4");
    open("Line 4, shift B");
    // Recorded after the child is opened, since the link belongs to the current chart.
    RecordBackChart(parent);
    const BackChart back = FindBackChart();
    EXPECT_EQ(back.state, BackChart::State::open);
    EXPECT_EQ(back.slot, parent);
    EXPECT_EQ(back.title, "Line 4");
}

TEST_F(BackChartTest, AClosedChartIsReportedClosed) {
    const Integer parent = open("Line 4");
    open("Line 4, shift B");
    RecordBackChart(parent);
    FreeChartSlot(parent);
    EXPECT_EQ(FindBackChart().state, BackChart::State::closed);
}

// The slot of the chart it was made from was closed and given to another chart: Back does not
// lead to that chart.
TEST_F(BackChartTest, RegressionASlotReusedByAnotherChartIsNotTheChartItCameFrom) {
    const Integer parent = open("Line 4");
    const Integer child = open("Line 4, shift B");
    RecordBackChart(parent);
    // Stores the child again with its new link, because the next open() overwrites the working
    // chart and the link is needed after the reload below.
    StoreChartInSlot(child);
    FreeChartSlot(parent);
    const Integer reused = open("Unrelated chart");
    // Without the slot being handed out again the test would prove nothing.
    ASSERT_EQ(reused, parent);
    LoadChartFromSlot(child);
    EXPECT_EQ(FindBackChart().state, BackChart::State::closed);
}

}  // namespace
}  // namespace vg
