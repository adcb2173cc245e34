// The scatter window's rules: its chart lists, its axes, the remembered partner, lag mode, the
// plot's titles, the lag box, and what closing leaves the chart with.
#include "varigram/scatter/logic/scatter_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/scatter/logic/measurements_chart.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

using namespace chart_type;

// Calls the window's rule functions directly on charts held in slots, without building a window. A
// test fills its slots through open(), sets up axes, a partner or a closing, and compares what the
// rules return or leave behind. The working chart, the slots, the core state and the settings are
// global, so SetUp() puts them back before each test. open() leaves the chart it made last as the
// working chart as well as in its slot, and the closing tests build on that.
class ScatterViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        resetWorkingChart();
        resetChartSlots();
        resetCoreState();
    }
    // A chart of the type in the slot: part shown, titles "T<slot>" and "R<slot>", units "U".
    void open(Integer slot, Integer type, Integer partShown = 0, Integer sd = 0, Integer points = 8) {
        while (ChartSlots().upper() < slot) ChartSlots().addSlot();
        std::vector<float> values(static_cast<std::size_t>(points), 1.0f);
        WorkingChart c = test::MeasurementsChart(values);
        c.CType = type;
        // A sub-group chart holds two values per sub-group, and NSam is the last index, not the
        // count: 8 points give 8 / 2 - 1 = 3, 20 points give 9.
        c.NSam = type == kSubgroup ? Integer(points / 2 - 1) : Integer{0};
        c.GVMax = type == kSubgroup ? c.NSam : c.TNVal;
        c.SubGpSd = sd;
        c.GType = partShown;
        c.Title[0] = "T" + std::to_string(slot);
        c.Title[1] = "R" + std::to_string(slot);
        c.VAxis[0] = "U" + std::to_string(slot);
        // The arrays are resized once the type, NSam and GVMax are final, so their sizes fit the
        // chart that goes into the slot.
        ResizeChartArrays(c);
        workingChart() = c;
        StoreChartInSlot(slot);
    }

    testing::RecordingWindows windows;
};

TEST_F(ScatterViewTest, ChartListEntriesCarryTheSlotAndPartAndNameTheSecondPartByTheChartsOwnFlags) {
    open(0, kSubgroup, 0, -1);
    open(1, kSubgroup);
    open(2, kSingleMeasurements);
    open(3, kP);
    struct Case {
        Integer slot;
        std::vector<std::string> texts;
    };
    // Slots 0 and 1 hold the same chart type and differ only in SubGpSd, so that flag alone
    // decides between "(S.D.)" and "(Range)". The P chart has no second part and gives a single
    // entry.
    const Case cases[] = {
        {0, {"A", "A (S.D.)"}},
        {1, {"A", "A (Range)"}},
        {2, {"A", "A (Ranges)"}},
        {3, {"A"}},
    };
    for (const Case& k : cases) {
        const std::vector<ChartListEntry> entries = ChartListEntries("A", k.slot, ChartSlots()(k.slot));
        ASSERT_EQ(entries.size(), k.texts.size()) << k.slot;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].text, k.texts[i]);
            const ChartListItem item = GetChartListItem(entries[i].itemData);
            EXPECT_EQ(item.slot, k.slot);
            EXPECT_EQ(item.part, Integer(i));
        }
    }
    // Slot and part share one number: 15 fits 7 * 2 + 1, the one standing for the second part.
    EXPECT_EQ(ChartListItemData(7, true), 15);
}

TEST_F(ScatterViewTest, AnAxisShowsTheChartsPartAndPointsAndOffersPartsOnlyWhereTheChartHasTwo) {
    open(0, kSubgroup, 1, 0, 20);
    open(1, kSingleMeasurements, 0, 0, 12);
    open(2, kC, 1, 0, 6);
    // With no part given, the axis takes the chart's own GType, here 1. Further down a part given
    // as argument, 0, wins over it.
    const ScatterAxisChoice subgroup = ChooseScatterAxis(0);
    EXPECT_TRUE(subgroup.hasParts);
    EXPECT_EQ(subgroup.part, 1);
    // The count is the last point's index: 20 values in sub-groups of two end at index 9, and the
    // 12 single values below end at 11.
    EXPECT_EQ(subgroup.pointCount, 9);
    EXPECT_EQ(subgroup.firstPartCaption, "Mean &Chart");
    EXPECT_EQ(subgroup.secondPartCaption, "Range &Chart");
    EXPECT_EQ(ChooseScatterAxis(0, 0).part, 0);

    const ScatterAxisChoice single = ChooseScatterAxis(1);
    EXPECT_EQ(single.pointCount, 11);
    EXPECT_EQ(single.firstPartCaption, "Measurements &Chart");
    EXPECT_EQ(single.secondPartCaption, "Moving Range &Chart");

    // Both the chart's GType and the argument ask for part 1, yet a chart with one part gives part
    // 0.
    const ScatterAxisChoice other = ChooseScatterAxis(2, 1);
    EXPECT_FALSE(other.hasParts);
    EXPECT_EQ(other.part, 0);
    EXPECT_EQ(other.pointCount, 5);
}

TEST_F(ScatterViewTest, ARememberedPartnerCountsOnlyWhileItsChartIsOpenWithDataAndHasThePart) {
    open(0, kSingleMeasurements);
    open(1, kC);
    open(2, kSubgroup);
    ChartSlots().addSlot();  // slot 3 stays free
    struct Case {
        Integer slot, part;
        bool remembered;
    };
    // No partner comes from -1 (none set), part 1 of the one-part C chart, the free slot 3, or
    // slot 9 beyond the last one.
    const Case cases[] = {{-1, 0, false}, {1, 0, true}, {1, 1, false}, {2, 1, true}, {3, 0, false}, {9, 0, false}};
    for (const Case& k : cases) {
        WorkingChart c = test::MeasurementsChart({1, 2});
        c.intScatterChartSlot = k.slot;
        c.intScatterGType = k.part;
        const std::optional<ScatterPartner> partner = RememberedScatterPartner(c);
        EXPECT_EQ(partner.has_value(), k.remembered) << k.slot << "/" << k.part;
        if (partner) {
            EXPECT_EQ(partner->part, k.part);
        }
    }
}

TEST_F(ScatterViewTest, LagModeTitlesAndTheLagOfTheLagBox) {
    open(0, kSingleMeasurements);
    open(1, kSingleMeasurements);
    ScatterAxes axes;
    axes.slot = {0, 0};
    axes.part = {1, 1};
    // Lag mode needs the same slot and the same part on both axes; a true first argument rules it
    // out even then.
    EXPECT_TRUE(IsAutoCorrelationMode(false, axes));
    EXPECT_FALSE(IsAutoCorrelationMode(true, axes));
    const ScatterTitles lagged = ScatterTitlesFor(axes, true);
    EXPECT_EQ(lagged.title, "Lagged Scatter Plot");
    // Part 1 takes its axis title from the chart's Title[1], hence "R0" and not "T0".
    EXPECT_EQ(lagged.axisTitle[1], "R0");
    axes.slot = {0, 1};
    axes.part = {0, 0};
    EXPECT_FALSE(IsAutoCorrelationMode(false, axes));
    const ScatterTitles plain = ScatterTitlesFor(axes, false);
    EXPECT_EQ(plain.title, "Scatter Plot");
    EXPECT_EQ(plain.axisTitle[0], "T0");
    EXPECT_EQ(plain.axisTitle[1], "T1");
    EXPECT_EQ(plain.axisUnits[1], "U1");

    // Negative, empty and non-numeric texts give 0, a fraction is cut off, and a number too large
    // stops at 32767, the highest 16-bit value.
    const std::pair<const char*, Integer> lags[] = {{"3", 3}, {"0", 0},   {"-2", 0},     {"", 0},
                                                    {"x", 0}, {"2.5", 2}, {"1E9", 32767}};
    for (const auto& [text, lag] : lags) EXPECT_EQ(LagFromText(text), lag) << '"' << text << '"';
}

TEST_F(ScatterViewTest, ClosingLeavesTheXChartCurrentWithItsPartnerAndMarksItChangedOnlyForAChange) {
    open(0, kSingleMeasurements);
    open(1, kSubgroup);
    // The flag is cleared in the working chart and in the slot's copy, so a set flag afterwards
    // can only come from the closing.
    workingChart().blnChartChanged = false;
    StoreChartInSlot(1);
    coreState().intCurrentChartSlot = 1;
    ScatterClosing closing;
    // Index 0 is the X axis: slot 1 with its second part. The Y axis's slot 0 and part 0 are what
    // the X chart must remember.
    closing.axes.slot = {1, 0};
    closing.axes.part = {1, 0};
    CloseScatterWindow(closing);
    EXPECT_EQ(coreState().intCurrentChartSlot, 1);
    EXPECT_EQ(workingChart().intScatterChartSlot, 0);
    EXPECT_EQ(workingChart().intScatterGType, 0);
    EXPECT_EQ(ChartSlots()(1).ScatsWai, 0);
    // The first closing gives the chart its slot: a change.
    EXPECT_EQ(workingChart().strDLLInfoString[1], "VGScatPl\t1;\t-1\t1\t-1");
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_TRUE(windows.setups.empty());

    // Closing again with nothing changed leaves the chart unchanged.
    workingChart().blnChartChanged = false;
    // The slot gets the cleared flag too, so the second closing does not pick up the first one's
    // change from there.
    StoreChartInSlot(1);
    CloseScatterWindow(closing);
    EXPECT_FALSE(workingChart().blnChartChanged);

    // Making the scatter plot the chart's default picture is a change too.
    closing.defaultPicture = kTicked;
    CloseScatterWindow(closing);
    EXPECT_EQ(workingChart().strDefaultPictureFromAddOn, "VGScatPl");
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(ScatterViewTest, ClosingAComparisonOfRowsLeavesThatChartCurrentAndItsPartnerAlone) {
    open(0, kSubgroup);
    open(1, kSingleMeasurements);
    workingChart().intScatterChartSlot = -1;
    StoreChartInSlot(1);
    ScatterClosing closing;
    closing.compareMode = true;
    closing.graphsFromRows = true;
    // Comparing rows, the ticked chart in slot 0 decides which chart becomes current, although
    // both axes name slot 1.
    closing.firstTickedSlot = 0;
    closing.axes.slot = {1, 1};
    ChartSlots()(0).ScatsWai = -1;
    CloseScatterWindow(closing);
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(workingChart().intScatterChartSlot, -1);
    // The 17 characters reach just past the tab after "comp;", so the comparison's options behind
    // it are not pinned down here.
    EXPECT_EQ(workingChart().strDLLInfoString[1].substr(0, 17), "VGScatPl\t1;comp;\t");
}

}  // namespace
}  // namespace vg
