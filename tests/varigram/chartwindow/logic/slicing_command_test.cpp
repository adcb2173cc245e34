// The chart window's slicing command with a data-link component of the test's own: a request
// the user does not confirm changes nothing, a confirmed one goes into the current chart as one
// undo step or into a new chart beside it, and the labels decide between bars and a line.
#include "varigram/chartwindow/logic/slicing_command.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/components/component_registry.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "tests/varigram/addons/property_bag.h"
#include "tests/varigram/externaldata/external_data_test_support.h"
#include "varigram/chartwindow/logic/back_chart.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"

namespace vg {
namespace {

// How the fetch after the slicing ends.
enum class Fetch { reads, cancelled, fails, refused };

struct SliceScript {
    bool confirm = true;
    bool newChart = false;
    bool dates = false;
    Fetch fetch = Fetch::reads;
    std::vector<std::string> requests;  // the requests asked, with a point's label
};

// The data object: keeps what is sent and hands over a block of three days' values, or ends the
// fetch as the script says, as the data wizard ends it.
class GaugeData : public testing::PropertyBag {
public:
    explicit GaugeData(const SliceScript& script) : script_(script) {}
    using PropertyBag::get;
    Value get(std::string_view member, Indices indices) override {
        if (LCase(member) != "getarray") return PropertyBag::get(member, indices);
        switch (script_.fetch) {
            case Fetch::reads: break;
            case Fetch::cancelled: raiseError(errnum::kUserInterrupt, "Reading the external data was cancelled");
            case Fetch::fails: answer("Cancel", Value(true)); return Value(ValueArray());
            case Fetch::refused:
                answer("Refused", Value(true));
                answer("NoMoreDataToGet", Value(true));
                return Value(ValueArray());
        }
        return Value(
            testing::BlockOf({{Value("Mon"), Value("Tue"), Value("Wed")}, {Value(5.0), Value(6.0), Value(7.0)}}));
    }
    Value call(std::string_view member, Arguments) override {
        if (LCase(member) == "abbreviatedsamplefilename") return Value(std::string("Sliced sales"));
        RaiseMemberNotFound(member);
    }

private:
    const SliceScript& script_;
};

// The slicing object: answers each request as the script says.
class GaugeSlice : public testing::PropertyBag {
public:
    explicit GaugeSlice(SliceScript& script) : script_(script) {
        answer("blnOpenInNewChartTRUE_ExistingChartFALSE", Value(script.newChart));
    }
    Value call(std::string_view member, Arguments arguments) override {
        const std::string name(member);
        if (name == "AreLabelsDates") return Value(script_.dates);
        script_.requests.push_back(arguments.empty() ? name : name + "(" + arguments[0].toText() + ")");
        // A confirmed request writes the new slicing into the data object.
        if (script_.confirm) get("clsD").object()->set("ExDataStrAdvancedDetails2", Value(std::string("sliced anew")));
        return Value(script_.confirm);
    }

private:
    SliceScript& script_;
};

class SlicingCommandTest : public testing::ExternalDataTest {
protected:
    void SetUp() override {
        ExternalDataTest::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        RegisterComponentClass("Gauge.clsData", [this] { return std::make_unique<GaugeData>(script); });
        RegisterComponentClass("Gauge.clsSlice", [this] { return std::make_unique<GaugeSlice>(script); });
        resetChartSlots();
        WorkingChart& c = workingChart();
        SetNewChartDefaults(c);
        c.CType = -1;
        c.Title.at(0) = "Sales";
        c.TNVal = 2;
        c.GVMax = 2;
        c.HAxL.at(0) = "Mon";
        c.ExDataFileType = 4;
        c.ExDataBlnUseAdvancedDLLHandling = true;
        c.ExDataStrCreateObjectName = "Gauge";
        c.ExDataStrAdvancedDetails2 = "slice...";
        c.ExDataChartFields.at(0) = "amount";
        c.ExDataLabelField = "day";
        c.blnChartChanged = true;
        StoreChartInSlot(0);
        window.refresh = [this] { ++refreshes; };
        window.holdInput = [this](bool held) { holds.push_back(held); };
        windows.answerWith = [](const testing::RecordedBox&) { return kAnswerOk; };
    }
    void TearDown() override {
        RegisterComponentClass("Gauge.clsData", {});
        RegisterComponentClass("Gauge.clsSlice", {});
        resetChartSlots();
        installUserSettings(previous_);
        ExternalDataTest::TearDown();
    }

    std::shared_ptr<UserSettings> previous_;
    SliceScript script;
    SlicingWindow window;
    int refreshes = 0;
    std::vector<bool> holds;
};

TEST_F(SlicingCommandTest, ARequestNotConfirmedOrUnknownChangesNothing) {
    script.confirm = false;
    EXPECT_EQ(RunSlicingCommand("ChooseLabels", "", window), SlicingOutcome::nothing);
    EXPECT_EQ(script.requests, (std::vector<std::string>{"ChooseLabels"}));
    EXPECT_EQ(RunSlicingCommand("Elsewhere", "", window), SlicingOutcome::failed);
    EXPECT_EQ(windows.prompts(), (std::vector<std::string>{"Unknown slicing call: Elsewhere"}));
    EXPECT_EQ(RunSlicingCommand("", "", window), SlicingOutcome::nothing);
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(holds.empty());
    EXPECT_EQ(workingChart().XDataI.at(0), 0) << "nothing fetched";
}

TEST_F(SlicingCommandTest, APointDrillDownIntoTheCurrentChartIsOneStepAndDrawsCategoriesAsBars) {
    EXPECT_EQ(RunSlicingCommand("PointDrillDown", "Tue", window), SlicingOutcome::applied);
    EXPECT_TRUE(windows.prompts().empty()) << "the start label stayed";
    EXPECT_EQ(script.requests, (std::vector<std::string>{"PointDrillDown(Tue)"}));
    const WorkingChart& c = workingChart();
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(c.TNVal, 2);
    EXPECT_FLOAT_EQ(c.XData.at(1), 6);
    EXPECT_EQ(c.Comments.at(0), "LineType=Bars");
    EXPECT_TRUE(c.SplitNone.at(0));
    EXPECT_EQ(c.strVarigramFileName, "Sliced sales") << "a chart never saved takes the sample name";
    const std::vector<std::string> steps = undoDescriptions();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), "Modify Data Slicing");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(holds, (std::vector<bool>{true, false}));

    // Date labels take the marker and the flag off again.
    script.dates = true;
    EXPECT_EQ(RunSlicingCommand("ChooseLabels", "", window), SlicingOutcome::applied);
    EXPECT_EQ(workingChart().Comments.at(0), "");
    EXPECT_FALSE(workingChart().SplitNone.at(0));
}

// A chart modified from its slicing holds exactly the new periods: the points it held after them
// go, whatever ReduceSizeForExData says.
TEST_F(SlicingCommandTest, AnAnswerIntoTheCurrentChartLeavesNoOldPointsAfterTheNewOnes) {
    WorkingChart& c = workingChart();
    c.TNVal = 7;
    c.GVMax = 7;
    for (Long i = 0; i <= 7; ++i) {
        c.XData.at(i) = 40;
        c.XDataI.at(i) = -1;
        c.HAxL.at(i) = "old " + std::to_string(i);
    }
    c.HAxLT = 5;
    c.ExDatablnUpdateFROM1stInExternalData = true;
    c.ExDatablnUpdateINTO1stInVG = true;
    StoreChartInSlot(0);
    EXPECT_EQ(RunSlicingCommand("ChooseLabels", "", window), SlicingOutcome::applied);
    const WorkingChart& after = workingChart();
    EXPECT_EQ(after.TNVal, 2);
    EXPECT_FLOAT_EQ(after.XData.at(2), 7);
    EXPECT_EQ(after.HAxL.at(2), "Wed");
}

TEST_F(SlicingCommandTest, AnAnswerIntoANewChartLeavesTheSourceInItsSlotAndPointsBackToIt) {
    script.newChart = true;
    EXPECT_EQ(RunSlicingCommand("ChooseDrillDown", "", window), SlicingOutcome::applied);
    const WorkingChart& c = workingChart();
    ASSERT_NE(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(c.strVarigramFileName, "Sliced sales");
    EXPECT_EQ(c.TNVal, 2);
    EXPECT_EQ(c.lngExDataShiftedAlongTotal, 0);
    const BackChart back = FindBackChart();
    EXPECT_EQ(back.state, BackChart::State::open);
    EXPECT_EQ(back.slot, 0);
    EXPECT_EQ(ChartSlots()(0).Title(0), "Sales");
    EXPECT_EQ(CountUsedChartSlots(), 2);
}

// A fetch that the user cancels, or that the data wizard refuses or fails (having told why), made
// an empty new chart, or left the current chart with the new slicing and its undo step. Neither:
// no chart is made and the chart shown, the open charts and the undo history are as they were.
TEST_F(SlicingCommandTest, AFetchCancelledRefusedOrFailedMakesNoChartAndLeavesTheChartAsItWas) {
    const std::vector<std::string> steps = undoDescriptions();
    const Integer openOrder = workingChart().OpenOrder;
    for (const bool intoNewChart : {true, false})
        for (const Fetch fetch : {Fetch::cancelled, Fetch::refused, Fetch::fails}) {
            const std::string road =
                std::string(intoNewChart ? "new chart, " : "this chart, ") + (fetch == Fetch::cancelled ? "cancelled"
                                                                              : fetch == Fetch::refused ? "refused"
                                                                                                        : "failed");
            script.newChart = intoNewChart;
            script.fetch = fetch;
            refreshes = 0;
            holds.clear();
            EXPECT_EQ(RunSlicingCommand("ChooseLabels", "", window),
                      fetch == Fetch::cancelled ? SlicingOutcome::cancelled : SlicingOutcome::notRead)
                << road;
            EXPECT_TRUE(windows.prompts().empty()) << road << ": the data wizard has told it, or it was a cancel";
            EXPECT_EQ(coreState().intCurrentChartSlot, 0) << road;
            EXPECT_EQ(CountUsedChartSlots(), 1) << road << ": no chart made";
            const WorkingChart& c = workingChart();
            EXPECT_EQ(c.Title.at(0), "Sales") << road;
            EXPECT_EQ(c.TNVal, 2) << road;
            EXPECT_EQ(c.HAxL.at(0), "Mon") << road;
            EXPECT_EQ(c.ExDataStrAdvancedDetails2, "slice...") << road << ": the slicing as it was";
            EXPECT_NE(c.strVarigramFileName, "Sliced sales") << road;
            EXPECT_EQ(ChartSlots()(0).DataN, c.strVarigramFileName) << road;
            EXPECT_EQ(c.OpenOrder, openOrder) << road;
            EXPECT_EQ(FindBackChart().state, BackChart::State::none) << road;
            EXPECT_EQ(undoDescriptions(), steps) << road;
            EXPECT_EQ(refreshes, 1) << road << ": the window shows the chart again";
            EXPECT_EQ(holds, (std::vector<bool>{true, false})) << road;
        }

    // The next slicing that reads is kept as before: one step in front of the fetch's own.
    script.newChart = false;
    script.fetch = Fetch::reads;
    EXPECT_EQ(RunSlicingCommand("ChooseLabels", "", window), SlicingOutcome::applied);
    // Newest first: the slicing's step is the oldest of the new ones.
    const std::vector<std::string> after = undoDescriptions();
    ASSERT_GT(after.size(), steps.size() + 1);
    EXPECT_EQ(after[after.size() - steps.size() - 1], "Modify Data Slicing") << ::testing::PrintToString(after);
    EXPECT_EQ(workingChart().ExDataStrAdvancedDetails2, "sliced anew");
}

}  // namespace
}  // namespace vg
