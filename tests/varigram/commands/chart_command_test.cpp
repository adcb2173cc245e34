// The one door for chart changes: busy state, one undo step, the flags and one window update per
// command; nothing recorded and the chart put back when a command fails; nothing recorded while
// an undo is replayed.
#include "varigram/commands/chart_command.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

// Each test opens a ChartCommand in an inner block, changes the working chart directly while it is
// alive, and checks the results after the closing brace, because the command does its recording,
// flagging and window update when it goes out of scope. The fixture starts every test from a run
// chart of six points titled "Before", with an empty undo history. Checks read three places: the
// chart itself, the steps in the real undo file, and the calls that the recording windows counted.
class ChartCommandTest : public testing::CommandTest {
protected:
    // The base set-up must run first: it resets the model services and the working chart, so a
    // point limit or chart set before it would be lost.
    void SetUp() override {
        CommandTest::SetUp();
        modelServices().maximumNumberOfPoints = [] { return Integer{32000}; };
        workingChart() = testing::makeChart(chart_type::kRun, {1, 2, 3, 4, 5, 6}, 0);
        workingChart().Title[0] = "Before";
    }
};

// The busy state goes from 1 to 7 while the command lives and back to 1 afterwards, so the earlier
// value is restored rather than cleared to 0. Undoing the one step then shows that it holds the
// chart from before the change.
TEST_F(ChartCommandTest, ACommandMarksBusyRecordsOneStepRaisesTheFlagsAndAsksTheWindowsOnce) {
    coreState().BusyState = 1;  // the chart window is open and idle
    {
        ChartCommand command({.description = "Titles"});
        EXPECT_EQ(coreState().BusyState, 7);
        workingChart().Title[0] = "After";
        EXPECT_TRUE(windows.setups.empty()) << "the windows are asked once the change is made";
    }
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Titles"});
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_EQ(windows.setups, std::vector<bool>{true});
    EXPECT_EQ(windows.redraws, 1);

    UndoActions(1);
    EXPECT_EQ(workingChart().Title[0], "Before");
}

TEST_F(ChartCommandTest, ACommandThatThrowsLeavesTheChartBusyStateAndHistoryAsTheyWere) {
    {
        ChartCommand first({.description = "Titles"});
        workingChart().Title[0] = "Kept";
    }
    UndoActions(1);  // a redo history to keep
    ASSERT_TRUE(CanRedo());
    // The copies are taken after the undo, when the title is "Before" again and one step can be
    // redone. The window counts are cleared too, since the first command and the undo have already
    // used the windows.
    const WorkingChart before = workingChart();
    const UndoHistory history = undoHistory();
    const std::vector<std::string> steps = undoDescriptions();
    windows.setups.clear();
    windows.redraws = 0;
    coreState().BusyState = 0;

    // The exception leaves the block after two edits, so the command ends by unwinding instead of
    // normally. Both the title and the third value, 3 changed to 99, must come back for the
    // whole-chart comparison below to hold.
    EXPECT_THROW(
        {
            ChartCommand command({.description = "Number of data"});
            workingChart().Title[0] = "Half done";
            workingChart().XData[2] = 99;
            throw std::runtime_error("the change failed");
        },
        std::runtime_error);

    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_TRUE(workingChart() == before) << "the chart is put back";
    EXPECT_EQ(undoDescriptions(), steps);
    EXPECT_EQ(undoHistory().intUndoStepCounter, history.intUndoStepCounter);
    EXPECT_EQ(undoHistory().lngUndoNextPos, history.lngUndoNextPos);
    EXPECT_TRUE(CanRedo()) << "the redo history is not ended by a change that never happened";
    EXPECT_TRUE(windows.setups.empty());
    EXPECT_EQ(windows.redraws, 0);
}

TEST_F(ChartCommandTest, NothingChangedRecordsNothingAndAsksNoWindow) {
    {
        ChartCommand command({.description = "Number of data"});
        command.NothingChanged();
    }
    EXPECT_TRUE(undoSteps().empty());
    EXPECT_FALSE(workingChart().blnChartChanged);
    EXPECT_TRUE(windows.setups.empty());
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(ChartCommandTest, ACommandInsideAnotherIsPartOfIt) {
    {
        ChartCommand outer({.description = "Chart Type"});
        workingChart().Title[0] = "Outer";
        // The inner change comes through a routine that other code also calls by itself. Inside
        // the outer command it adds no step and no window set-up of its own.
        ASSERT_TRUE(SetNumberOfData(10, true));
        EXPECT_EQ(coreState().BusyState, 7) << "the inner command keeps the outer one's busy state";
    }
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Chart Type"});
    EXPECT_EQ(windows.setups.size(), 1u);
    UndoActions(1);
    EXPECT_EQ(workingChart().Title[0], "Before");
    // TNVal is the last index, counted from 0, so 5 means the six original points: the one undo
    // takes back the inner change to ten as well as the title.
    EXPECT_EQ(workingChart().TNVal, 5);
}

TEST_F(ChartCommandTest, AStepNamedByTheFirstChangeInsideItTakesThatChangesNameAndRecording) {
    const auto run = [](UndoRecording first, bool firstChanges) {
        // The outer command declares that it changes nothing itself, leaving the name to whichever
        // inner command changes the chart first. The first inner command has its own block so that
        // it ends before the second starts; the second ends before the outer one because locals
        // are destroyed in reverse order.
        ChartCommand outer({.description = "Calling Probe", .namedByFirstChange = true});
        outer.NothingChanged();
        {
            ChartCommand inner({.description = "Calling Probe Work", .recording = first});
            if (firstChanges)
                workingChart().Title[0] = "Probed";
            else
                inner.NothingChanged();
        }
        ChartCommand second({.description = "Calling Symbols"});
        workingChart().Symbol[0] = 9;
    };
    run(UndoRecording::step, true);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Calling Probe Work"});
    UndoActions(1);
    EXPECT_EQ(workingChart().Title[0], "Before") << "one step takes both changes back";
    EXPECT_NE(workingChart().Symbol[0], 9);

    // The first that changes names the step, not the first that runs.
    OpenUndoRedoFiles(0);
    run(UndoRecording::step, false);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Calling Symbols"});

    // A first change that records nothing (a chart that an add-on made) leaves no step.
    OpenUndoRedoFiles(0);
    // The first change decides the recording for the whole outer step, so the symbol change is not
    // recorded either, although its own command asks for nothing unusual.
    run(UndoRecording::none, true);
    EXPECT_TRUE(undoSteps().empty());
    EXPECT_TRUE(workingChart().blnChartChanged);
}

TEST_F(ChartCommandTest, AChangingRoutineCalledWhileAnUndoIsReplayedRecordsNothing) {
    {
        ChartCommand command({.description = "Titles"});
        workingChart().Title[0] = "After";
    }
    {
        ChartCommand command({.description = "Axis"});
        workingChart().VAxis[0] = "mm";
    }
    // The windows' set-up at the end of the replay changes the chart through the door.
    bool called = false;
    struct SetupThatChanges : testing::RecordingWindows {
        bool* called = nullptr;
        void Setup(bool keep) override {
            RecordingWindows::Setup(keep);
            // The guard confines the extra change to set-ups made during a replay, and the flag
            // proves that it ran; otherwise the test could pass without trying anything.
            if (UndoReplayRunning()) *called = SetNumberOfData(3, true);
        }
    } changing;
    changing.called = &called;

    // This takes back "Axis" and leaves "Titles". A step recorded by the nested change would
    // appear as a newer one in the list.
    UndoActions(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Titles"});
    EXPECT_TRUE(CanRedo());
    // A direct recording is refused the same way.
    {
        // The scope puts the history in its replaying state without a real undo, until the block
        // ends. A whole step and a typed value are both tried because typed values are counted in
        // a buffer, apart from the steps.
        const UndoReplayScope replaying;
        AddUndoStep("Sneaked in", kUndoWholeChart);
        RecordTypedValue(1, 1, 5, -1);
    }
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Titles"});
    EXPECT_EQ(undoHistory().intTypingCount, 0);
}

TEST_F(ChartCommandTest, ATypedValueGoesIntoTheTypingBufferAndAFailedOneIsPutBack) {
    {
        // Rows count from 1 here and XData from 0, so row 2 is XData[1], whose old value is 2. The
        // buffer also fills from index 1, so the first typed value is entry 1, holding 2 and 7.5.
        ChartCommand command({.description = "Typing",
                              .recording = UndoRecording::typedValue,
                              .update = WindowUpdate::redrawOnly,
                              .typedRow = 2,
                              .typedCol = 1});
        StoreTypedCell(workingChart(), 2, 1, {7.5f, kTypedStatusValue});
    }
    EXPECT_EQ(undoHistory().intTypingCount, 1);
    EXPECT_EQ(undoHistory().sngTypedOldValue[1], 2.0f);
    EXPECT_EQ(undoHistory().sngTypedNewValue[1], 7.5f);
    EXPECT_TRUE(windows.setups.empty());
    EXPECT_EQ(windows.redraws, 1);

    // Row 3 is XData[2], which returns from 8.5 to 3. The count stays at 1, so the earlier typed
    // value is kept and the failed one is not added.
    EXPECT_THROW(
        {
            ChartCommand command(
                {.description = "Typing", .recording = UndoRecording::typedValue, .typedRow = 3, .typedCol = 1});
            StoreTypedCell(workingChart(), 3, 1, {8.5f, kTypedStatusValue});
            throw std::runtime_error("refused");
        },
        std::runtime_error);
    EXPECT_EQ(workingChart().XData[2], 3.0f);
    EXPECT_EQ(undoHistory().intTypingCount, 1);
}

TEST_F(ChartCommandTest, TheManualLimitsChangeRecordsNoStepButMarksTheChart) {
    {
        // The title edit is enough to show the settings at work: the chart is marked as changed
        // and the windows are set up once, yet there is no step to undo.
        ChartCommand command(ManualLimitsChange());
        workingChart().Title[0] = "Limits set";
    }
    EXPECT_TRUE(undoSteps().empty());
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_EQ(windows.setups.size(), 1u);
}

}  // namespace
}  // namespace vg
