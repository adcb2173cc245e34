// The Edit menu's other commands: clear, select all, shift data, the number of data, and the
// menu's state when it opens.
#include "varigram/dataentry/edit_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

// Runs the Edit menu's commands on the working chart and checks the chart arrays, the undo steps
// and the window record they leave. Commands that need input get it through a callable built by
// answer(), so a test plays the user and then reads in asked what was put to them. The commands
// take no chart argument, so a test builds the shared working chart with useChart or usePuChart
// before it runs one. SelectAllCells and EditMenuFor are different: they are handed a map or a
// chart, and the tests look only at what they return.
class EditCommandsTest : public testing::DataEntryTest {
protected:
    // An input box that answers with the text given and keeps what it was asked.
    AskForText answer(std::string text) {
        // The text is copied into the callable, but the questions go to the fixture's own list
        // through this, so the callable must not outlive the test.
        return [this, text](const std::string& prompt, const std::string& title, const std::string& defaultText) {
            asked.push_back({prompt, title, defaultText});
            return text;
        };
    }
    struct Asked {
        std::string prompt, title, defaultText;
    };
    // Grows by one entry per question within a test, so asked[0] is the first question even after
    // several commands. A new fixture object for each test starts it empty.
    std::vector<Asked> asked;
};

TEST_F(EditCommandsTest, ClearEmptiesTheSelectionUnderOneStep) {
    WorkingChart& c = useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 1);
    // The selection runs from its lower right cell back to its upper left one, so the corners must
    // be put in order first. Six values in two sub-groups give a stride of 3: rows 1 to 2 of
    // columns 1 to 2 are values 0, 1, 3 and 4, while value 2 in row 3 keeps its flag of -1.
    EXPECT_TRUE(ClearCommand({2, 2, 1, 1}, false));
    EXPECT_EQ(c.XDataI[0], 0);
    EXPECT_EQ(c.XDataI[1], 0);
    EXPECT_EQ(c.XDataI[2], -1);
    EXPECT_EQ(c.XDataI[3], 0);
    EXPECT_EQ(c.XDataI[4], 0);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Clear"});
    // The side graph is switched off once and on again once for the whole clear, not once per
    // cell.
    EXPECT_EQ(windows.sideGraphShown, (std::vector<bool>{false, true}));
    UndoActions(1);
    EXPECT_EQ(c.XDataI[4], -1);
}

TEST_F(EditCommandsTest, ClearIsRefusedWhileLockedWithoutAMessage) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2});
    c.blnDataLocked = true;
    // The refusal shows only in the return value. Shifting locked data, by contrast, puts up a
    // message.
    EXPECT_FALSE(ClearCommand({1, 1, 2, 1}, false));
    EXPECT_EQ(c.XDataI[0], -1);
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(EditCommandsTest, EachCommandThatRunsStampsTheLastActivity) {
    useChart(chart_type::kRun, {1, 2, 3});
    const auto stamped = [](auto&& run) {
        // Zeroed before the run, so a positive value afterwards can only come from the command
        // under test.
        coreState().datLastActivity = 0;
        run();
        return coreState().datLastActivity > 0;
    };
    EXPECT_TRUE(stamped([] { CopyCommand({1, 1, 2, 1}); }));
    EXPECT_TRUE(stamped([] { ClearCommand({1, 1, 1, 1}, false); }));
    EXPECT_TRUE(stamped([] { PasteCommand("4\r\n", {2, 1, 2, 1}, false); }));
    EXPECT_TRUE(stamped([this] { NumberOfDataCommand(answer("")); })) << "also when nothing is changed";
    // The chart is not locked here; the second argument alone makes the command refuse, and it
    // must do so before the time is stamped.
    EXPECT_FALSE(stamped([] { ClearCommand({1, 1, 1, 1}, true); })) << "a refused clear does not run";
    // Checked after completed and refused commands alike: a busy state left above zero would
    // outlast the command that raised it.
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(EditCommandsTest, SelectAllTakesEveryCellThatIsNotAHeading) {
    const WorkingChart& c = usePuChart(chart_type::kP, {5, 6, 7}, {1, 2, 3});
    // Row 0 and column 0 hold headings, so the selection starts at 1, 1. Three points in two
    // columns end it at row 3, column 2.
    const GridSelection all = SelectAllCells(GridMapFor(c));
    EXPECT_EQ(all.row, 1);
    EXPECT_EQ(all.col, 1);
    EXPECT_EQ(all.rowSel, 3);
    EXPECT_EQ(all.colSel, 2);
}

TEST_F(EditCommandsTest, ShiftDataAsksAndShiftsUnderItsStep) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3, 4, 5});
    ShiftDataCommand(answer("2"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Shift Data");
    EXPECT_EQ(asked[0].prompt,
              "By how many places do you wish to shift the data up?\r\n(This will enable new data to be added at the "
              "end of the existing data without increasing the total number of places.)");
    // Value 2 moves to index 0, and the places freed at the end are flagged 0, so the chart still
    // has five places.
    EXPECT_EQ(c.XData[0], 3.0f);
    EXPECT_EQ(c.XDataI[4], 0);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Shift Data 2 places"});
    EXPECT_EQ(windows.setups, std::vector<bool>{true});
}

TEST_F(EditCommandsTest, ShiftDataAnswers) {
    useChart(kSubGroupChartType, {1, 2, 3, 4}, 1);
    ShiftDataCommand(answer(""));
    // In a sub-group chart the points lie side by side, so both the unit and the direction in the
    // question change.
    EXPECT_NE(asked[0].prompt.find("subgroups do you wish to shift the data left?"), std::string::npos);
    EXPECT_TRUE(undoSteps().empty()) << "an empty answer does nothing";
    // Each wrong answer beeps once and records no step; 32768 is just one above the largest number
    // accepted.
    for (const char* wrong : {"32768", "-1", "two"}) ShiftDataCommand(answer(wrong));
    EXPECT_EQ(windows.beeps, 3);
    EXPECT_TRUE(undoSteps().empty());
    // The upper limit does not depend on the chart: 32767 is taken although there are only two
    // sub-groups, and a shift by 0 still records a step.
    ShiftDataCommand(answer("32767"));
    ShiftDataCommand(answer("0"));
    // The newest step comes first in the list, so the shift by 0 stands before the earlier one.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Shift Data 0 subgroups", "Shift Data 32767 subgroups"}));
}

TEST_F(EditCommandsTest, ShiftDataIsRefusedWhileTheDataAreLocked) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    c.blnDataLocked = true;
    ShiftDataCommand(answer("1"));
    // The lock is tested before the input box opens, so the user never types an answer that would
    // be thrown away.
    EXPECT_TRUE(asked.empty()) << "nothing is asked";
    EXPECT_EQ(c.XData[0], 1.0f);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"The data is locked, and so the data can not be shifted."});
}

TEST_F(EditCommandsTest, NumberOfDataAsksWithTheCurrentCountAndSetsIt) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    NumberOfDataCommand(answer("2.5"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, "Please input the number of data (2 - 32000)");
    EXPECT_EQ(asked[0].title, "Number of data");
    EXPECT_EQ(asked[0].defaultText, "3");
    // TNVal is the index of the last value, so two values leave it at 1. The half in 2.5 goes to
    // the even neighbour, 2, not up to 3.
    EXPECT_EQ(c.TNVal, 1) << "2.5 rounds to 2 values";
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Number of data"});
    NumberOfDataCommand(answer("many"));
    EXPECT_EQ(windows.beeps, 1);
    // The limit is the 32000 that the fixture's SetUp installs, the same number the prompt shows.
    NumberOfDataCommand(answer("40000"));
    EXPECT_EQ(windows.beeps, 2) << "more than the chart can hold";
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(EditCommandsTest, NumberOfDataOnLockedDataSaysSoAndChangesNothing) {
    WorkingChart& c = useChart(kSubGroupChartType, {1, 2, 3, 4}, 1);
    c.blnDataLocked = true;
    // Unlike a shift, this command still asks when the data are locked, because the box also
    // serves to show the count. The answer 5 is then dropped.
    NumberOfDataCommand(answer("5"));
    EXPECT_EQ(asked[0].prompt,
              "Please input the number of sub-groups (2 - 32000)\r\n(The data is locked, and so this value will not "
              "be changed.)");
    // NSam is the index of the last sub-group, so 1 is shown to the user as 2.
    EXPECT_EQ(asked[0].defaultText, "2");
    EXPECT_EQ(c.NSam, 1);
}

TEST_F(EditCommandsTest, AColumnDescriptionIsAskedForAndAnEmptyAnswerRestoresTheDefault) {
    WorkingChart& c = usePuChart(chart_type::kU, {4, 6}, {2, 3});
    // Index 1 is the second column; the first has index 0.
    c.strpuColDescription[1] = "Hours";
    ColumnDescriptionCommand(1, answer("Shifts"));
    EXPECT_EQ(asked[0].prompt, "Please enter the new column description");
    EXPECT_EQ(asked[0].defaultText, "Hours");
    EXPECT_EQ(c.strpuColDescription[1], "Shifts");
    // An empty answer leads to a confirmation box, so its reply has to be in place before the
    // command runs.
    windows.answers = {kAnswerOk};
    ColumnDescriptionCommand(1, answer(""));
    EXPECT_EQ(windows.prompts(),
              std::vector<std::string>{"Do you wish to reset the column desctription to the default?"});
    EXPECT_EQ(c.strpuColDescription[1], "Interval length");
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Column Descriptions", "Column Descriptions"}));
    windows.answers = {kAnswerCancel};
    ColumnDescriptionCommand(1, answer(""));
    EXPECT_EQ(undoSteps().size(), 2u) << "a cancelled reset records nothing";
}

TEST_F(EditCommandsTest, EditMenuState) {
    WorkingChart& c = useChart(kSubGroupChartType, {1, 2, 3, 4}, 1);
    // Four values in two sub-groups have a stride of 2, so value 3 is the cell in row 2, column 2
    // selected below.
    c.Comments[3] = "note";
    EditMenuState state = EditMenuFor(c, {2, 2, 2, 2}, true);
    EXPECT_TRUE(state.pasteEnabled);
    EXPECT_TRUE(state.commentEnabled);
    EXPECT_TRUE(state.deleteCommentEnabled);
    EXPECT_FALSE(state.undoEnabled);
    EXPECT_EQ(state.shiftCaption, "&Shift Data Left");
    // One row across two columns touches values of two sub-groups, and a comment needs a single
    // cell.
    EXPECT_FALSE(EditMenuFor(c, {2, 1, 2, 2}, true).commentEnabled) << "two sub-groups";

    c.blnDataLocked = true;
    // The last argument is still true, as in the call that enabled pasting, yet paste is now off.
    state = EditMenuFor(c, {1, 1, 1, 1}, true);
    EXPECT_FALSE(state.pasteEnabled);
    EXPECT_FALSE(state.cutEnabled);
    EXPECT_TRUE(state.lockedChecked);
    EXPECT_FALSE(state.deleteCommentEnabled);
}

}  // namespace
}  // namespace vg
