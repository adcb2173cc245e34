// The chart slots: the copy between the working chart and a slot, finding and adding slots,
// closing charts and the limit of open charts.
#include "varigram/model/chart_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/support/chart_field_filler.h"
#include "tests/support/recording_windows.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_copy.h"
#include "varigram/model/chart_field_table.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

// A cusum Pareto chart of 10 rows, so that every conditional row of the copy table is used,
// whose every field holds a value of its own: a field that the copy forgets, or copies into
// the wrong field, shows up.
WorkingChart everyFieldFilled() {
    WorkingChart w;
    w.CType = -7;
    w.TNVal = 9;
    w.ParetoNumber = 3;
    w.GVMax = 9;
    w.blnLogNosUsed = true;  // a chart that uses log numbers keeps one for each value
    w.NumGraphText = 3;
    w.intNumberTolerancePairs1Based = 2;
    for (Long g = 1; g <= 4; ++g) w.intNumberSegments1Based[g] = static_cast<Integer>(g - 1);
    ResizeChartArrays(w);
    testing::FillEveryChartField(w);
    // The values that the tests below name.
    w.blnVarigramFileNameSetByUser = true;
    w.blnUserHyperlinkRelative = true;
    w.LogNosTitle = "Batch";
    w.GraphText[2] = "text 2";
    w.sngMaxScaleValue[1] = 101.0f;
    w.sngMinScaleValue[0] = -5.0f;
    w.blnMaxScaleValueAuto[0] = true;
    w.blnMinScaleValueAuto[1] = true;
    w.SplitRun[3] = kTrue;
    w.XDataI[509] = 29;  // the sample size of row 9
    w.XData[529] = 529.0f;
    return w;
}

// The Booleans of the chart, from the field table.
class BooleanFields : public fields::Visitor<BooleanFields> {
public:
    template <class WM, class SM>
    void visitField(const char* name, WM working, SM, fields::Rule) {
        if constexpr (std::is_same_v<std::decay_t<decltype(std::declval<WorkingChart&>().*working)>, bool>)
            list.emplace_back(name, working);
    }
    template <class... Args>
    void visitArray(Args...) {}
    template <class... Args>
    void visitArray2(Args...) {}

    std::vector<std::pair<const char*, bool WorkingChart::*>> list;
};

class ChartSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWorkingChart();
        resetCoreState();
        resetChartSlots();
        windows_.answerWith = [this](const testing::RecordedBox& box) {
            messages_.push_back(box.prompt);
            buttons_.push_back(box.buttons);
            return kAnswerNone;
        };
    }

    // Puts a chart of n values with the given title into the working chart.
    static void makeChart(Integer n, const std::string& title) {
        WorkingChart& w = workingChart();
        w = WorkingChart{};
        w.TNVal = static_cast<Integer>(n - 1);
        w.GVMax = w.TNVal;
        ResizeChartArrays(w);
        w.Title[0] = title;
        for (Long i = 0; i < n; ++i) {
            w.XData[i] = static_cast<Single>(i + 1);
            w.XDataI[i] = kTrue;
        }
    }

    std::vector<std::string> messages_;
    std::vector<int> buttons_;
    testing::RecordingWindows windows_;
};

TEST_F(ChartSlotsTest, StoreLoadStoreChangesNoCopiedField) {
    const WorkingChart original = everyFieldFilled();
    workingChart() = original;
    StoreChartInSlot(0);
    const clsVGFile stored = ChartSlots()(0);

    resetWorkingChart();
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart(), original);

    StoreChartInSlot(0);
    EXPECT_EQ(ChartSlots()(0), stored);
}

// Every Boolean of the chart on its own: a copy that takes one flag from another one, or
// that inverts one, shows up where all flags alike would hide it.
TEST_F(ChartSlotsTest, EachBooleanComesBackOnItsOwn) {
    BooleanFields booleans;
    fields::visitChartFields(booleans);
    const auto& flags = booleans.list;
    WorkingChart none = everyFieldFilled();
    for (const auto& [name, flag] : flags) none.*flag = false;
    none.LogNos = WorkingChart{}.LogNos;  // log numbers not in use stay with the working chart
    for (const auto& [name, flag] : flags) {
        WorkingChart one = none;
        one.*flag = true;
        ResizeChartArrays(one);
        workingChart() = one;
        StoreChartInSlot(0);
        resetWorkingChart();
        LoadChartFromSlot(0);
        EXPECT_EQ(workingChart(), one) << name;
    }
}

TEST_F(ChartSlotsTest, SlotCarriesTheFieldsUnderItsOwnNames) {
    workingChart() = everyFieldFilled();
    StoreChartInSlot(0);
    const clsVGFile& s = ChartSlots()(0);
    const WorkingChart& w = workingChart();
    EXPECT_EQ(s.DataN, w.strVarigramFileName);
    EXPECT_EQ(s.HAxis, w.HAxisTitle);
    EXPECT_EQ(s.DataNSetByUser, kTrue);
    EXPECT_FALSE(s.blnHyperLinkIsAbsolute);  // the working chart's link is relative
    EXPECT_EQ(s.GraphTextStr(2), "text 2");
    EXPECT_EQ(s.Ulim(1), 101.0f);
    EXPECT_EQ(s.Llim(0), -5.0f);
    EXPECT_TRUE(s.blnULimAuto(0));
    EXPECT_TRUE(s.blnLLimAuto(1));
    EXPECT_TRUE(s.SplitRun(3));
    EXPECT_EQ(s.ExtraVF, w.XV);
    EXPECT_EQ(s.MLeft, w.intSideGraphFirstPoint);
    EXPECT_EQ(s.ModifiedDate, w.datChartSaved);
    EXPECT_EQ(s.LogNosTitle, "Batch" + std::string(15, ' '));
    EXPECT_EQ(s.CusumTarget, w.CusumTarget);
    EXPECT_TRUE(s.blnHoldsChart);
}

// The slot keeps the split flags as Booleans; the chart holds them as 16-bit flags.
TEST_F(ChartSlotsTest, SplitFlagsComeBackFromTheSlotAsMinusOne) {
    // Regression: a Boolean copied into an Integer flag came back as 1 instead of -1.
    makeChart(5, "A");
    WorkingChart& w = workingChart();
    const Integer stored[] = {kTrue, 1, 3, kFalse};
    for (Long i = 0; i < 4; ++i) {
        w.SplitRun[i] = stored[i];
        w.SplitNone[i] = stored[i];
        w.NewXV[i] = stored[i];
    }
    StoreChartInSlot(0);
    EXPECT_TRUE(ChartSlots()(0).SplitRun(2));
    EXPECT_FALSE(ChartSlots()(0).SplitNone(3));

    resetWorkingChart();
    LoadChartFromSlot(0);
    for (Long i = 0; i < 4; ++i) {
        const Integer expected = stored[i] != 0 ? kTrue : kFalse;
        EXPECT_EQ(workingChart().SplitRun[i], expected) << "SplitRun(" << i << ")";
        EXPECT_EQ(workingChart().SplitNone[i], expected) << "SplitNone(" << i << ")";
        EXPECT_EQ(workingChart().NewXV[i], expected) << "NewXV(" << i << ")";
    }
}

TEST_F(ChartSlotsTest, LoadTrimsTitlesAndKeepsOmissionsAtHundredCharacters) {
    clsVGFile& s = ChartSlots()(0);
    s.TNVal = 3;
    s.LogNosTitle = " Batch   ";
    s.Omissions = "\x01\x02";
    s.setHAxlD(1, "  Mon ");
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().LogNosTitle, "Batch");
    EXPECT_EQ(workingChart().HAxlD[1], "Mon");
    ASSERT_EQ(workingChart().Omissions.size(), 100u);
    EXPECT_EQ(workingChart().Omissions.substr(0, 3), std::string("\x01\x02 "));

    s.Omissions = std::string(120, 'x');
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().Omissions, std::string(100, 'x'));
}

TEST_F(ChartSlotsTest, CopiesOnlyTheGraphTextsInUse) {
    clsVGFile& s = ChartSlots()(0);
    s.setGraphTextStr(4, "old text 4");
    makeChart(5, "A");
    workingChart().NumGraphText = 3;
    workingChart().GraphText[4] = "not in use";
    StoreChartInSlot(0);
    EXPECT_EQ(s.GraphTextStr(4), "old text 4");

    workingChart().GraphText[4] = "working text 4";
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().GraphText[4], "working text 4");
}

TEST_F(ChartSlotsTest, PlottedValuesTravelOnlyForPUAndCusumCharts) {
    makeChart(4, "run chart");
    workingChart().GV[1] = 9;
    StoreChartInSlot(0);
    workingChart().GV[1] = 5;  // what the previous chart left in the working arrays
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().GV[1], 5.0f);

    workingChart().CType = -4;
    workingChart().GV[1] = 0.25f;
    workingChart().PGVI[1] = kTrue;
    StoreChartInSlot(0);
    workingChart().GV[1] = 5;
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().GV[1], 0.25f);
}

TEST_F(ChartSlotsTest, LogNumbersTravelWithSubGroupChartsWhileInUse) {
    WorkingChart& w = workingChart();
    w.CType = -3;
    w.TNVal = 9;
    w.NSam = 1;
    ResizeChartArrays(w);
    w.LogNos[9] = "L9";
    w.blnLogNosUsed = true;
    StoreChartInSlot(0);
    w.LogNos[9] = "";
    LoadChartFromSlot(0);
    EXPECT_EQ(w.LogNos[9], "L9");

    w.blnLogNosUsed = false;  // not in use: the working log numbers stay as they are
    StoreChartInSlot(0);
    w.LogNos[9] = "working";
    LoadChartFromSlot(0);
    EXPECT_EQ(w.LogNos[9], "working");
}

// Regression: a slot kept log numbers 0 to 2 only on charts other than sub-group charts, so a
// run chart read from a file with its log numbers lost all but three at the first switch.
TEST_F(ChartSlotsTest, LogNumbersTravelWithAnyChartThatUsesThem) {
    WorkingChart& w = workingChart();
    w.CType = 1;
    w.TNVal = 9;
    w.blnLogNosUsed = true;
    ResizeChartArrays(w);
    for (Long i = 0; i <= 9; ++i) w.LogNos[i] = "L" + std::to_string(i);
    StoreChartInSlot(0);
    resetWorkingChart();
    LoadChartFromSlot(0);
    ASSERT_EQ(workingChart().LogNos.upper(), 9);
    for (Long i = 0; i <= 9; ++i) EXPECT_EQ(workingChart().LogNos[i], "L" + std::to_string(i)) << i;
}

// Regression: a cusum target was a working value only, so switching charts carried one
// chart's target into the next and gave it wrong cumulative sums.
TEST_F(ChartSlotsTest, CusumTargetTravelsWithItsChart) {
    makeChart(5, "A");
    workingChart().CType = -7;
    workingChart().CusumTarget = 10;
    StoreChartInSlot(0);
    ChartSlots().addSlot();
    makeChart(5, "B");
    workingChart().CType = -7;
    workingChart().CusumTarget = 3;
    StoreChartInSlot(1);

    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().CusumTarget, 10.0f);
    LoadChartFromSlot(1);
    EXPECT_EQ(workingChart().CusumTarget, 3.0f);
}

// Regression: the Pareto rows' sample sizes (XDataI from 500) were not copied, so switching
// charts lost them.
TEST_F(ChartSlotsTest, ParetoSampleSizesTravelWithTheCounts) {
    workingChart() = everyFieldFilled();
    StoreChartInSlot(0);
    resetWorkingChart();
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().XDataI[509], 29);
    EXPECT_EQ(workingChart().XData[529], 529.0f);
}

// Regression: a chart of a single value (TNVal 0) counted as a free slot and vanished at
// the next store or open.
TEST_F(ChartSlotsTest, SingleValueChartIsKeptInItsSlot) {
    makeChart(1, "one value");
    workingChart().XData[0] = 42;
    StoreChartInSlot(0);
    EXPECT_FALSE(IsChartSlotFree(0));
    EXPECT_EQ(CountUsedChartSlots(), 1);

    makeChart(6, "next");
    const std::optional<Integer> slot = AddChartSlot(false);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(*slot, 1);
    StoreChartInSlot(*slot);

    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().Title[0], "one value");
    EXPECT_EQ(workingChart().XData[0], 42.0f);
}

TEST_F(ChartSlotsTest, ClosedChartFreesItsSlotForTheNextChart) {
    makeChart(5, "A");
    StoreChartInSlot(0);
    ChartSlots().addSlot();
    makeChart(5, "B");
    workingChart().blnChartChanged = true;
    StoreChartInSlot(1);
    LoadChartFromSlot(1);

    CloseChart(1);
    EXPECT_TRUE(IsChartSlotFree(1));
    EXPECT_EQ(workingChart().TNVal, 0);
    StoreChartInSlot(1);  // storing the closed chart keeps the slot free
    EXPECT_TRUE(IsChartSlotFree(1));
    EXPECT_EQ(CountUsedChartSlots(), 1);
    EXPECT_EQ(FindFreeChartSlot(false), std::optional<Integer>(1));

    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().Title[0], "A");
}

// Regression: after a close, the first store into the freed slot was always skipped, so the
// chart that Open & Close read into that slot was never stored and the slot, still free, was
// handed to the next chart.
TEST_F(ChartSlotsTest, AChartOpenedIntoTheSlotOfAClosedChartIsStored) {
    const std::shared_ptr<UserSettings> previous = installUserSettings(std::make_shared<MemoryUserSettings>());
    for (const Integer values : {Integer(6), Integer(1)}) {  // a chart of a single value as well
        resetChartSlots();
        makeChart(5, "A");
        workingChart().blnChartChanged = true;
        StoreChartInSlot(0);
        ChartSlots().addSlot();
        makeChart(5, "B");
        StoreChartInSlot(1);
        LoadChartFromSlot(1);

        CloseChart(1);
        SetNewChartDefaults();  // the file that takes the closed chart's place is read
        makeChart(values, "C");
        StoreChartInSlot(1);
        EXPECT_FALSE(IsChartSlotFree(1)) << values;
        EXPECT_EQ(FindFreeChartSlot(false), std::optional<Integer>(-1)) << values;
        LoadChartFromSlot(0);
        LoadChartFromSlot(1);
        EXPECT_EQ(workingChart().Title[0], "C") << values;
    }
    installUserSettings(previous);
}

TEST_F(ChartSlotsTest, UntouchedOnlyChartGivesUpSlotZero) {
    makeChart(25, "new chart");
    StoreChartInSlot(0);
    EXPECT_EQ(FindFreeChartSlot(true), std::optional<Integer>(0));
    EXPECT_EQ(FindFreeChartSlot(false), std::optional<Integer>(-1));
    EXPECT_EQ(AddChartSlot(true), std::optional<Integer>(0));
    EXPECT_EQ(ChartSlots().size(), 1);

    workingChart().blnChartChanged = true;  // a changed chart is kept: a new slot is added
    StoreChartInSlot(0);
    EXPECT_EQ(FindFreeChartSlot(true), std::optional<Integer>(-1));
    EXPECT_EQ(AddChartSlot(true), std::optional<Integer>(1));
    EXPECT_EQ(ChartSlots().size(), 2);
    EXPECT_EQ(coreState().lngErrorCode, 0);

    workingChart().blnChartChanged = false;  // one named by the user is kept too
    workingChart().blnVarigramFileNameSetByUser = true;
    StoreChartInSlot(0);
    EXPECT_EQ(FindFreeChartSlot(true), std::optional<Integer>(1));
}

// Regression: no chart was given its place in the order of opening, so every OpenOrder stayed
// 0 and tabs sorted by opening order came out in slot order, which reused slots upset.
TEST_F(ChartSlotsTest, EachChartGivenASlotTakesTheNextOpenOrder) {
    makeChart(5, "A");
    workingChart().blnChartChanged = true;
    StoreChartInSlot(0);
    const auto open = [](const std::string& title) {
        makeChart(5, title);
        const std::optional<Integer> slot = AddChartSlot(true);
        EXPECT_TRUE(slot.has_value());
        coreState().intCurrentChartSlot = *slot;
        StoreChartInSlot(*slot);
        return *slot;
    };
    EXPECT_EQ(open("B"), 1);
    EXPECT_EQ(open("C"), 2);
    EXPECT_EQ(ChartSlots()(1).OpenOrder, 1);
    EXPECT_EQ(ChartSlots()(2).OpenOrder, 2);

    CloseChart(1);
    EXPECT_EQ(open("D"), 1);  // the free slot is reused, and its chart comes last in the order
    EXPECT_EQ(ChartSlots()(1).OpenOrder, 3);
    LoadChartFromSlot(2);
    EXPECT_EQ(workingChart().OpenOrder, 2);
}

TEST_F(ChartSlotsTest, LimitOfOpenChartsShowsItsMessageAndChangesNothing) {
    ChartSlotArray& slots = ChartSlots();
    while (slots.upper() < kHighestChartSlot) slots.addSlot();
    for (Long i = 0; i <= slots.upper(); ++i) slots(i).blnHoldsChart = true;
    EXPECT_EQ(CountUsedChartSlots(), static_cast<Integer>(kMaximumOpenCharts));

    EXPECT_FALSE(FindFreeChartSlot(true).has_value());
    EXPECT_EQ(coreState().lngErrorCode, -1);
    EXPECT_FALSE(AddChartSlot(true).has_value());
    EXPECT_EQ(slots.size(), kMaximumOpenCharts);
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[0], "Only a maximum of 32001 charts are allowed in memory at any one time.");
    EXPECT_EQ(buttons_[0], kBoxExclamation);

    FreeChartSlot(32000);  // one free slot is handed out again
    EXPECT_EQ(AddChartSlot(false), std::optional<Integer>(32000));
    EXPECT_EQ(coreState().lngErrorCode, 0);
}

TEST_F(ChartSlotsTest, BadSlotIndexCopiesNothing) {
    makeChart(5, "A");
    StoreChartInSlot(7);
    EXPECT_EQ(CountUsedChartSlots(), 0);
    EXPECT_THROW((void)ChartSlots()(7), BasicError);
}

}  // namespace
}  // namespace vg
