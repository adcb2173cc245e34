// The grid's clipboard: the copied table, pasted text with labels in the first column or a header
// row, line ends, growth, the size check, the question before text empties values, and round trips.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/locale.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/dataentry/clipboard_table.h"
#include "varigram/dataentry/edit_commands.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

using testing::kNoValue;

class ClipboardTest : public testing::DataEntryTest {
protected:
    // Lists the values up to TNVal, which is the last index and not a count. A cell with flag 0 is
    // given as kNoValue, because the number left in XData under an empty cell means nothing and
    // must not be compared.
    static std::vector<Single> column() {
        std::vector<Single> values;
        const WorkingChart& c = workingChart();
        for (Long i = 0; i <= c.TNVal; ++i) values.push_back(c.XDataI[i] == 0 ? kNoValue : c.XData[i]);
        return values;
    }
    // A selection of one cell, counted from 1. Such a selection lets the pasted text decide the
    // size of the block, where a larger one has to match it.
    static GridSelection cell(Long row, Long col) { return {row, col, row, col}; }
};

// NaN stands for an empty cell and is unequal to itself, so two empty cells have to be matched
// explicitly. The sizes are compared first, so a chart that grew unexpectedly fails too.
MATCHER_P(ValuesAre, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (std::size_t i = 0; i < arg.size(); ++i) {
        const bool bothEmpty = std::isnan(arg[i]) && std::isnan(expected[i]);
        if (!bothEmpty && arg[i] != expected[i]) return false;
    }
    return true;
}

TEST_F(ClipboardTest, CopyWritesTheCellsAsShownWithTabsAndCrLf) {
    WorkingChart& c = usePuChart(chart_type::kP, {20, 30, 40}, {4, 5, 6});
    c.XDataI[1] = 1;
    c.RDataI[2] = 0;
    // Each value has one place in front for its mark: a blank for a plain value, "?" for flag 1.
    // An empty cell is a bare "X". The first column comes from XData and the second from RData.
    EXPECT_EQ(CopyCommand({1, 1, 3, 2}), " 20\t 4\r\n?30\t 5\r\n 40\tX\r\n");
    EXPECT_EQ(CopyCommand({3, 2, 2, 1}), "?30\t 5\r\n 40\tX\r\n") << "a selection made from the bottom up";
    EXPECT_TRUE(undoSteps().empty()) << "a copy records no undo step";
    EXPECT_FALSE(c.blnChartChanged);
}

struct PasteCase {
    const char* name;
    Integer type;
    const char* text;
    std::vector<Single> values;
    std::vector<std::string> labels;  // empty: labels untouched
};

class PasteForms : public ClipboardTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteForms, TextPastesIntoTheRunChart) {
    const PasteCase& p = GetParam();
    // The chart starts with ones, so a 1 in the expected values marks a cell that the paste did
    // not reach.
    useChart(p.type, {1, 1, 1});
    windows.answers = {kAnswerYes};  // a number too large is text that empties a value
    const PasteOutcome outcome = PasteCommand(p.text, cell(1, 1), false);
    EXPECT_EQ(outcome.result, PasteResult::pasted);
    EXPECT_THAT(column(), ValuesAre(p.values));
    if (p.labels.empty()) {
        // The generated label is still there, so the text was taken as values only.
        EXPECT_EQ(workingChart().HAxL[0], "L1");
        return;
    }
    EXPECT_EQ(workingChart().HAxLT, 5) << "the labels become the user's";
    for (std::size_t i = 0; i < p.labels.size(); ++i) EXPECT_EQ(workingChart().HAxL[Long(i)], p.labels[i]);
}

// A first field that is neither a number, nor X, nor a number after "?" makes the text carry
// labels. If the rest of the first row is text as well, that row is a header: "Mon, Tue" over "5,
// 7" labels points 0 and 1. Otherwise the first column holds the labels. A single row of values is
// turned down the column, as a run chart has only one. 1E+35 is still stored while 2E+35 empties
// its cell, and 1.23456789 is rounded to seven digits, 1.234568.
INSTANTIATE_TEST_SUITE_P(
    Forms, PasteForms,
    ::testing::Values(
        PasteCase{"LinesDownTheColumn", chart_type::kRun, "5\r\n7\r\n9\r\n", {5, 7, 9}, {}},
        PasteCase{"TabsDownTheColumn", chart_type::kRun, "5\t7\t9", {5, 7, 9}, {}},
        PasteCase{"LfLineEnds", chart_type::kRun, "5\n7\n9\n", {5, 7, 9}, {}},
        PasteCase{"CrLineEnds", chart_type::kRun, "5\r7\r9", {5, 7, 9}, {}},
        PasteCase{"LabelsInTheFirstColumn", chart_type::kRun, "Mon\t5\r\nTue\t7\r\n", {5, 7, 1}, {"Mon", "Tue", "L3"}},
        PasteCase{"LabelsWithoutFinalLineEnd", chart_type::kRun, "Mon\t5", {5, 1, 1}, {"Mon", "L2"}},
        PasteCase{"HeaderRowOfLabels", chart_type::kRun, "Mon\tTue\r\n5\t7\r\n", {5, 7, 1}, {"Mon", "Tue", "L3"}},
        PasteCase{"FirstFieldXMeansNoLabels", chart_type::kRun, "x\t5", {kNoValue, 5, 1}, {}},
        PasteCase{"FirstFieldQuestionMeansNoLabels", chart_type::kRun, "?5\t7", {5, 7, 1}, {}},
        PasteCase{"LargeNumberEmptiesItsCell", chart_type::kRun, "2E+35\r\n1E+35\r\n", {kNoValue, 1e35f, 1}, {}},
        PasteCase{"SevenDigitsStored", chart_type::kRun, "1.23456789", {1.234568f, 1, 1}, {}}),
    [](const ::testing::TestParamInfo<PasteCase>& row) { return std::string(row.param.name); });

TEST_F(ClipboardTest, QuestionMarksOnlyLeadAValue) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 1, 1});
    windows.answers = {kAnswerYes};  // "12.5?" is text over a value
    // A "?" in front sets flag 1 and keeps the number. Behind the number it makes the field plain
    // text, which empties the cell just as "x" does.
    PasteCommand("?12.5\r\n12.5?\r\nx\r\n", cell(1, 1), false);
    EXPECT_EQ(c.XData[0], 12.5f);
    EXPECT_EQ(c.XDataI[0], 1);
    EXPECT_EQ(c.XDataI[1], 0);
    EXPECT_EQ(c.XDataI[2], 0);
}

TEST_F(ClipboardTest, SubgroupChartsKeepColumnsAndCutRowsAtTheGrid) {
    // Two sub-groups of three values. In the grid each sub-group is a column, so a cell is found
    // at XData[(col - 1) * 3 + row - 1]: row 1, column 2 is index 3.
    WorkingChart& c = useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 1);
    EXPECT_EQ(PasteCommand("5\t7\r\n", cell(1, 1), false).result, PasteResult::pasted);
    EXPECT_EQ(c.XData[0], 5.0f);
    EXPECT_EQ(c.XData[3], 7.0f) << "a row of values fills a row of sub-groups";
    // Five rows from row 2 would end at row 6, but a sub-group has only three values. Rows 2 and 3
    // are filled and the rest is dropped, since the paste adds sub-groups but never rows.
    const PasteOutcome cut = PasteCommand("8\r\n8\r\n8\r\n8\r\n8\r\n", cell(2, 2), false);
    EXPECT_EQ(cut.selection.rowSel, 3) << "the block is cut at the last row";
    EXPECT_EQ(c.TNVal, 5);
    EXPECT_EQ(c.XData[4], 8.0f);
    EXPECT_EQ(c.XData[5], 8.0f);
}

TEST_F(ClipboardTest, ARunChartGrowsToTakeALongerBlock) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2});
    // Four rows from row 2 end at row 5, so the last index has to become 4. The growth records an
    // undo step of its own beside the paste.
    const PasteOutcome outcome = PasteCommand("5\r\n6\r\n7\r\n8\r\n", cell(2, 1), false);
    EXPECT_EQ(outcome.result, PasteResult::pasted);
    EXPECT_EQ(c.TNVal, 4);
    EXPECT_THAT(column(), ValuesAre(std::vector<Single>{1, 5, 6, 7, 8}));
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Paste", "Number of data"}));
    EXPECT_EQ(outcome.selection.row, 2);
    EXPECT_EQ(outcome.selection.rowSel, 5) << "the pasted block is selected";
}

TEST_F(ClipboardTest, ASubgroupChartGrowsBySubgroups) {
    WorkingChart& c = useChart(kSubGroupChartType, {1, 2, 3, 4}, 1);
    // Two sub-groups of two values, and three columns pasted from column 2 end at column 4. NSam
    // is the index of the last sub-group and becomes 3, and the 7 goes to 3 * 2 = 6.
    EXPECT_EQ(PasteCommand("5\t6\t7\r\n", cell(1, 2), false).result, PasteResult::pasted);
    EXPECT_EQ(c.NSam, 3);
    EXPECT_EQ(c.XData[6], 7.0f);
}

TEST_F(ClipboardTest, AChartThatCannotGrowRefusesAndStaysAsItWas) {
    useChart(chart_type::kRun, {1, 2});
    // The paste needs four points, one more than is allowed here. The room has to be settled
    // before anything is written or recorded, or a refusal would leave half a paste behind.
    modelServices().maximumNumberOfPoints = [] { return Integer{3}; };
    const WorkingChart before = workingChart();
    EXPECT_EQ(PasteCommand("5\r\n6\r\n7\r\n", cell(2, 1), false).result, PasteResult::noRoom);
    EXPECT_TRUE(workingChart() == before);
    EXPECT_TRUE(undoSteps().empty());
    EXPECT_EQ(windows.prompts().back(),
              "Unable to increase the number of data to make room for selection. You are able to shift the data "
              "along to make room by clicking on Edit, and then Shift Data.");
}

TEST_F(ClipboardTest, ASelectionOfAnotherSizeIsRefused) {
    useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 1);
    // One row of three fields does not fit a selection of two by two. The same selection accepts
    // two rows of two further down, so it is the shape that counts.
    EXPECT_EQ(PasteCommand("5\t6\t7\r\n", {1, 1, 2, 2}, false).result, PasteResult::differentSizes);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Copy and Paste areas are different sizes."});
    EXPECT_TRUE(undoSteps().empty());
    EXPECT_EQ(PasteCommand("5\t6\r\n7\t8\r\n", {1, 1, 2, 2}, false).result, PasteResult::pasted);
}

TEST_F(ClipboardTest, AnEmptyPasteChangesNothing) {
    // This is a reference to the working chart itself. Only the copy on the next line can show a
    // change, as comparing with the reference would compare the chart with itself.
    const WorkingChart& before = useChart(chart_type::kRun, {1, 2});
    const WorkingChart copy = before;
    EXPECT_EQ(PasteCommand("", cell(1, 1), false).result, PasteResult::refused);
    EXPECT_TRUE(workingChart() == copy);
    EXPECT_TRUE(undoSteps().empty());
}

TEST_F(ClipboardTest, TextThatWouldEmptyValuesAsksFirst) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    c.XDataI[2] = 0;
    windows.answers = {kAnswerNo};
    // "abc" would empty the 2 in the second cell. On No the whole paste is dropped, including the
    // 5 that could have been stored.
    EXPECT_EQ(PasteCommand("5\r\nabc\r\n", cell(1, 1), false).result, PasteResult::declined);
    EXPECT_THAT(column(), ValuesAre(std::vector<Single>{1, 2, kNoValue}));
    EXPECT_TRUE(undoSteps().empty());
    ASSERT_EQ(windows.boxes.size(), 1u);

    EXPECT_EQ(PasteCommand("5\r\nX\r\n", cell(1, 1), false).result, PasteResult::pasted)
        << "X empties without a question";
    // The third cell was emptied at the start, so no value is lost and there is no question. The
    // count of boxes below still includes only the first one.
    EXPECT_EQ(PasteCommand("abc\r\n", cell(3, 1), false).result, PasteResult::pasted) << "text over an empty cell";
    EXPECT_EQ(windows.boxes.size(), 1u);
}

struct EmptyingCase {
    const char* name;
    const char* text;
    bool asks;
};

class PastesThatEmptyValues : public ClipboardTest, public ::testing::WithParamInterface<EmptyingCase> {};

// A word copied on its own pastes as a label with no value: the value it replaced was lost without
// a question.
TEST_P(PastesThatEmptyValues, AskBeforeAValueIsLost) {
    const EmptyingCase& p = GetParam();
    useChart(chart_type::kRun, {5, 6, 7});
    // Taken by value, so that the check after a No covers the whole chart, labels included, and
    // not just the column.
    const WorkingChart before = workingChart();
    windows.answers = {kAnswerNo};
    const PasteResult declined = PasteCommand(p.text, cell(1, 1), false).result;
    if (!p.asks) {
        EXPECT_EQ(declined, PasteResult::pasted);
        EXPECT_TRUE(windows.boxes.empty());
        return;
    }
    EXPECT_EQ(declined, PasteResult::declined);
    ASSERT_EQ(windows.prompts().size(), 1u);
    EXPECT_EQ(windows.prompts()[0],
              "Some of the pasted cells are empty or hold text that is not a number, and pasting them will empty "
              "the values in those cells.\r\n\r\nDo you wish to paste anyway?");
    EXPECT_TRUE(workingChart() == before);
    EXPECT_TRUE(undoSteps().empty());

    windows.answers = {kAnswerYes};
    EXPECT_EQ(PasteCommand(p.text, cell(1, 1), false).result, PasteResult::pasted);
    // Which cell is emptied depends on the text: "abc" empties the first, while "Tue" without a
    // value and the blank between two tabs empty the second.
    EXPECT_TRUE(workingChart().XDataI[0] == 0 || workingChart().XDataI[1] == 0) << "Yes empties the value";
}

// A line holding only its label counts as an empty value, so "Tue" would cost the 6. An X is taken
// as a clear wish to empty the cell and does not ask.
INSTANTIATE_TEST_SUITE_P(Texts, PastesThatEmptyValues,
                         ::testing::Values(EmptyingCase{"AWordWithItsLineEnd", "abc\r\n", true},
                                           EmptyingCase{"AWordAlone", "abc", true},
                                           EmptyingCase{"ALineWithOnlyItsLabel", "Mon\t5\r\nTue\r\n", true},
                                           EmptyingCase{"ABlankBetweenValues", "5\t\t7", true},
                                           EmptyingCase{"TextAmongValues", "5\r\nabc\r\n", true},
                                           EmptyingCase{"AnXSaysSo", "5\r\nX\r\n", false},
                                           EmptyingCase{"ValuesOnly", "?5\t8\t9", false},
                                           EmptyingCase{"LabelsAndValues", "Mon\t5\r\nTue\t7\r\n", false}),
                         [](const ::testing::TestParamInfo<EmptyingCase>& row) { return std::string(row.param.name); });

TEST_F(ClipboardTest, NothingIsPastedIntoLockedParetoOrCommentedGrids) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2});
    // The reasons to refuse are tried one at a time: the third argument, then the Pareto number,
    // which is set back to 0 before the lock, so that each refusal has a single cause.
    EXPECT_EQ(PasteCommand("5", cell(1, 1), true).result, PasteResult::refused);
    c.ParetoNumber = 2;
    EXPECT_EQ(PasteCommand("5", cell(1, 1), false).result, PasteResult::refused);
    c.ParetoNumber = 0;
    c.blnDataLocked = true;
    EXPECT_EQ(PasteCommand("5", cell(1, 1), false).result, PasteResult::refused);
    EXPECT_EQ(c.XData[0], 1.0f);
}

TEST_F(ClipboardTest, CopiedCellsPasteBackAsTheyWere) {
    WorkingChart& c = usePuChart(chart_type::kU, {4, 6, 8}, {2, 3, 0.5f});
    c.XDataI[1] = 1;
    c.RDataI[2] = 0;
    const std::string copied = CopyCommand({1, 1, 3, 2});
    // The next call refills the same working chart, so the source has to be copied here. The nines
    // ensure that a cell the paste missed cannot pass for a correct one.
    const WorkingChart source = c;
    usePuChart(chart_type::kU, {9, 9, 9}, {9, 9, 9});
    EXPECT_EQ(PasteCommand(copied, cell(1, 1), false).result, PasteResult::pasted);
    for (Long i = 0; i <= 2; ++i) {
        EXPECT_EQ(workingChart().XDataI[i], source.XDataI[i]) << i;
        EXPECT_EQ(workingChart().RDataI[i], source.RDataI[i]) << i;
        // An empty cell travels as "X" without the number beneath it, so only its flag can be
        // compared.
        if (source.XDataI[i] != 0) {
            EXPECT_EQ(workingChart().XData[i], source.XData[i]) << i;
        }
        if (source.RDataI[i] != 0) {
            EXPECT_EQ(workingChart().RData[i], source.RData[i]) << i;
        }
    }
    EXPECT_EQ(CopyCommand({1, 1, 3, 2}), copied);
}

TEST_F(ClipboardTest, CopiedCellsPasteBackInACommaLocale) {
    // Decimal comma and full stop for thousands, in force until the end of the test. Copying and
    // pasting have to read the same locale, or 12.5 would not come back as 12.5.
    const ScopedUserLocale comma({',', '.'});
    WorkingChart& c = useChart(chart_type::kRun, {12.5f, 0.25f});
    const std::string copied = CopyCommand({1, 1, 2, 1});
    // The chart is refilled in place, so c still refers to the working chart that is pasted into.
    useChart(chart_type::kRun, {1, 1});
    PasteCommand(copied, cell(1, 1), false);
    EXPECT_EQ(c.XData[0], 12.5f);
    EXPECT_EQ(c.XData[1], 0.25f);
    PasteCommand("3,75\r\n", cell(1, 1), false);
    EXPECT_EQ(c.XData[0], 3.75f) << "a spreadsheet's numbers in the user's locale";
}

TEST_F(ClipboardTest, LabelsAndValuesFromASpreadsheetRoundTrip) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 1, 1});
    ASSERT_EQ(PasteCommand("Mon\t5\r\nTue\t?7\r\nWed\tx\r\n", cell(1, 1), false).result, PasteResult::pasted);
    EXPECT_EQ(c.HAxL[2], "Wed");
    // The lower-case "x" emptied the cell, and an empty cell is written back as a capital "X". The
    // labels are not part of the copied cells.
    EXPECT_EQ(CopyCommand({1, 1, 3, 1}), " 5\r\n?7\r\nX\r\n");
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Paste"});
    EXPECT_EQ(windows.setups, std::vector<bool>{true}) << "pasted labels set the window up again";
    // Labels and values were recorded as one step, so a single undo brings both back.
    UndoActions(1);
    EXPECT_EQ(c.HAxL[0], "L1");
    EXPECT_EQ(c.XData[0], 1.0f);
}

}  // namespace
}  // namespace vg
