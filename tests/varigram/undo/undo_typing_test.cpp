// Typed grid values: the typing buffer, the typed-values steps it becomes, and undoing and
// redoing typed values in memory and from the files.
#include <cstring>

#include "runtime/locale.h"
#include "tests/varigram/undo/undo_test_support.h"
#include "varigram/undo/undo_payloads.h"

namespace vg::testing {
namespace {

struct TypedEntryBytes {
    Integer row, col;
    Single value;
    Integer status;
};

// A typed-values record at a position: its description and entries, read from the file.
struct TypedRecord {
    Integer kind = 0;
    std::string description;
    std::vector<TypedEntryBytes> entries;
};

TypedRecord typedRecordAt(const std::string& bytes, Long position) {
    auto at = [&](Long pos, void* out, std::size_t n) { std::memcpy(out, bytes.data() + pos - 1, n); };
    TypedRecord r;
    Integer length = 0, count = 0;
    at(position + 10, &r.kind, 2);
    at(position + 12, &length, 2);
    r.description = bytes.substr(std::size_t(position + 14 - 1), std::size_t(length));
    Long p = position + 14 + length;
    at(p, &count, 2);
    p += 2 + 56;
    for (Integer i = 0; i < count; ++i, p += 10) {
        TypedEntryBytes e{};
        at(p, &e.row, 2);
        at(p + 2, &e.col, 2);
        at(p + 4, &e.value, 4);
        at(p + 8, &e.status, 2);
        r.entries.push_back(e);
    }
    return r;
}

using TypingBuffer = UndoTest;

TEST_F(TypingBuffer, WaitingValuesBecomeOneStepBeforeTheNextChange) {
    type(1, 1, "5");
    type(2, 1, "7");
    type(3, 1, "9");
    EXPECT_EQ(history().intTypingCount, 3);
    EXPECT_TRUE(CanUndo()) << "waiting values count even with an empty undo file";
    EXPECT_EQ(undoBytes().size(), 14u) << "typing never writes the undo file by itself";

    AddUndoStep("Clear", kUndoWholeChart);
    EXPECT_EQ(history().intTypingCount, 0);
    const TypedRecord typed = typedRecordAt(undoBytes(), 15);
    EXPECT_EQ(typed.kind, kUndoTypedValues);
    EXPECT_EQ(typed.description, "Typing 5, 7, ...");
    ASSERT_EQ(typed.entries.size(), 3u);
    // From the last entry back to the first, with the values the cells held before.
    EXPECT_EQ(typed.entries[0].row, 3);
    EXPECT_EQ(typed.entries[0].value, 3.0f);
    EXPECT_EQ(typed.entries[2].row, 1);
    EXPECT_EQ(typed.entries[2].value, 1.0f);
    EXPECT_EQ(typed.entries[2].status, -1);
    EXPECT_EQ(history().intUndoStepCounter, 2) << "the typed step comes before the change's own";
}

TEST_F(TypingBuffer, DescriptionsShowEmptyAndDoubtfulValues) {
    const struct {
        std::vector<std::string> typed;
        const char* description;
    } cases[] = {
        {{"x", "?2.5"}, "Typing X, ?2.5"},
        {{"0.5"}, "Typing .5"},
        {{"", "-0.25", "3"}, "Typing X, -.25, ..."},
        {{"12345678"}, "Typing 1.234568E+07"},
    };
    for (const auto& c : cases) {
        OpenUndoRedoFiles(0);
        for (std::size_t i = 0; i < c.typed.size(); ++i) type(Integer(i + 1), 1, c.typed[i]);
        AddUndoStep("Clear", kUndoWholeChart);
        EXPECT_EQ(typedRecordAt(undoBytes(), 15).description, c.description);
    }
}

TEST_F(TypingBuffer, TwentyFirstValueSendsTheOlderHalfToDisk) {
    for (int i = 1; i <= 21; ++i) type(Integer((i - 1) % 5 + 1), 1, std::to_string(i * 10));
    EXPECT_EQ(history().intTypingCount, 11);
    const TypedRecord typed = typedRecordAt(undoBytes(), 15);
    EXPECT_EQ(typed.description, "Typing 10, 20, ...");
    ASSERT_EQ(typed.entries.size(), 10u);
    EXPECT_EQ(typed.entries[0].row, 5);
    EXPECT_EQ(typed.entries[0].value, 50.0f) << "entry 10 with the value row 5 held before it";
    EXPECT_EQ(typed.entries[9].value, 1.0f);
    // The newer half moved down to entries 1 to 10; the 21st value is entry 11.
    EXPECT_EQ(history().sngTypedNewValue[1], 110.0f);
    EXPECT_EQ(history().sngTypedNewValue[11], 210.0f);
    EXPECT_EQ(history().intTypedInUse[12], 0);

    // The remaining values undo one by one, then the written half as one action.
    host.answer = kAnswerYes;
    UndoActions(12);
    for (Long i = 0; i <= 4; ++i) EXPECT_EQ(chart().XData[i], Single(i + 1)) << i;
    EXPECT_FALSE(CanUndo());
}

// A typed-values step asked for with nothing waiting would be a kind 1 record without entries,
// which no undo could read back: nothing is recorded.
TEST_F(TypingBuffer, TypedValuesStepWithNothingWaitingRecordsNothing) {
    AddUndoStep("", kUndoTypedValues);
    EXPECT_EQ(undoBytes().size(), 14u);
    EXPECT_EQ(history().intUndoStepCounter, 0);
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TypingBuffer, UndoPutsBackOnlyTheNewestValueWithItsScales) {
    type(1, 1, "5");
    chart().Pr[1] = 3;
    chart().sngMaxScaleValue[0] = 50;
    type(2, 1, "?8");
    chart().Pr[1] = 9;
    chart().sngMaxScaleValue[0] = 99;

    UndoActions(1);
    EXPECT_EQ(history().intTypingCount, 1);
    EXPECT_EQ(chart().XData[1], 2.0f);
    EXPECT_EQ(chart().XDataI[1], -1);
    EXPECT_EQ(chart().XData[0], 5.0f);
    EXPECT_EQ(chart().Pr[1], 3) << "the scale state saved with the value";
    EXPECT_EQ(chart().sngMaxScaleValue[0], 50);
    EXPECT_EQ(host.selectedRow, 2);
    EXPECT_EQ(host.selectedCol, 1);
    EXPECT_EQ(host.sideGraphHidden, 1);
    EXPECT_TRUE(host.sideGraphVisible);
    EXPECT_EQ(host.selectionChanges, 1);
    EXPECT_EQ(host.setups, 0);
    EXPECT_TRUE(CanRedo()) << "a value undone in memory can be redone";

    RedoActions(1);
    EXPECT_EQ(chart().XData[1], 8.0f);
    EXPECT_EQ(chart().XDataI[1], 1) << "status 1 comes back as ?";
    EXPECT_EQ(host.storedTexts.back(), "?8");
    EXPECT_EQ(history().intTypingCount, 2);
    EXPECT_EQ(host.setups, 0);
}

TEST_F(TypingBuffer, MixedUndoOfTypedValuesAndFileStepsRedoesToTheSameChart) {
    AddUndoStep("Clear", kUndoWholeChart);
    chart().XData[4] = 40;
    AddUndoStep("Titles", kUndoTitles);
    chart().Title[0] = "New title";
    type(1, 1, "x");
    type(2, 1, "7");
    type(3, 1, "?9");
    const WorkingChart typedChart = chart();
    host.storedTexts.clear();

    UndoActions(5);
    EXPECT_EQ((std::vector<std::string>{"3", "2", "1"}), host.storedTexts) << "newest first, old values";
    EXPECT_EQ(chart().XData[4], 5.0f);
    EXPECT_EQ(chart().Title[0], "Run chart");
    EXPECT_EQ(chart().XData[0], 1.0f);
    EXPECT_EQ(host.setups, 1);
    EXPECT_FALSE(CanUndo());

    // The typed values reached both files before the titles step was undone, so they are
    // redone last, as the third action.
    RedoActions(3);
    WorkingChart expected = typedChart;
    expected.blnChartChanged = true;
    EXPECT_SAME_CHART(chart(), expected);
    EXPECT_EQ(host.messages.size(), 0u);

    RedoActions(1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "Redo reached end of list!");
    EXPECT_EQ(host.messages[0].buttons, 0);
}

TEST_F(TypingBuffer, TypingWhileRedoIsPossibleEndsTheRedoHistory) {
    AddUndoStep("Titles", kUndoTitles);
    chart().Title[0] = "New title";
    UndoActions(1);
    ASSERT_TRUE(CanRedo());
    type(1, 1, "5");
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(redoBytes().size(), 14u);
}

TEST_F(TypingBuffer, NewChangeDropsValuesUndoneInMemory) {
    type(1, 1, "5");
    type(2, 1, "6");
    UndoActions(1);
    AddUndoStep("Titles", kUndoTitles);
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(typedRecordAt(undoBytes(), 15).entries.size(), 1u) << "only the waiting value is written";
}

TEST_F(TypingBuffer, SubGroupCellsUseTheSubGroupIndex) {
    // Five sub-groups of four values: row r, column c holds XData(4 * (c - 1) + r - 1).
    WorkingChart& c = chart();
    c.CType = -3;
    c.TNVal = 19;
    c.NSam = 4;
    ResizeChartArrays(c);
    for (Long i = 0; i <= 19; ++i) {
        c.XData[i] = Single(100 + i);
        c.XDataI[i] = -1;
    }
    OpenUndoRedoFiles(0);
    EXPECT_EQ(TypedCellValue(c, 2, 3).value, 109.0f);

    AddUndoStep("Clear", kUndoWholeChart);
    type(2, 3, "5");  // XData(9)
    type(4, 5, "6");  // XData(19)
    host.answer = kAnswerYes;
    UndoActions(2);
    EXPECT_EQ(c.XData[9], 109.0f);
    EXPECT_EQ(c.XData[19], 119.0f);
    // Undoing the whole-chart step writes the typed record whose redo half carries the
    // values the cells held when they were typed.
    UndoActions(1);
    RedoActions(2);
    EXPECT_EQ(c.XData[9], 5.0f);
    EXPECT_EQ(c.XData[19], 6.0f);
}

TEST_F(TypingBuffer, RedoRecordOfAnUndoneTypedStepHoldsTheCellsAsTheyAreNow) {
    type(1, 1, "5");
    type(2, 1, "6");
    AddUndoStep("Titles", kUndoTitles);  // the two values become step 1
    UndoActions(2);                      // titles, then the typed step
    const TypedRecord redo = typedRecordAt(redoBytes(), history().lngRedoCurrentPos);
    EXPECT_EQ(redo.kind, kUndoTypedValues);
    EXPECT_EQ(redo.description, "Typing 5, 6");
    ASSERT_EQ(redo.entries.size(), 2u);
    EXPECT_EQ(redo.entries[0].row, 2) << "in the order of the undo record";
    EXPECT_EQ(redo.entries[0].value, 6.0f);
    EXPECT_EQ(redo.entries[1].value, 5.0f);
    EXPECT_EQ(chart().XData[0], 1.0f);
    RedoActions(1);
    EXPECT_EQ(chart().XData[0], 5.0f);
    EXPECT_EQ(chart().XData[1], 6.0f);
}

// Values undone in memory reach both files as one step before a file step is undone: the
// undo half newest first with the old values and the first value's scales, the redo half
// oldest first with the typed values and the last value's scales, under one step number.
TEST_F(TypingBuffer, ValuesUndoneInMemoryBecomeAPairOfRecordsWithOneNumber) {
    AddUndoStep("Titles", kUndoTitles);
    for (int i = 1; i <= 3; ++i) {
        chart().Pr[0] = Single(10 * i);
        type(Integer(i), 1, std::to_string(4 + i));
    }
    host.answer = kAnswerYes;
    UndoActions(4);

    const std::string undo = undoBytes(), redo = redoBytes();
    const Long undoTyped = 15 + 14 + 6 + 5 * 2 +
                           Long(chart().Title[0].size() + chart().VAxis[0].size() + chart().Title[1].size() +
                                chart().VAxis[1].size() + chart().HAxisTitle.size());
    Integer undoStep = 0, redoStep = 0;
    std::memcpy(&undoStep, undo.data() + undoTyped - 1, 2);
    std::memcpy(&redoStep, redo.data() + 15 - 1, 2);
    EXPECT_EQ(undoStep, 2);
    EXPECT_EQ(redoStep, 2);
    const auto prOfPart0 = [](const std::string& bytes, Long position, const TypedRecord& r) {
        Single v;
        std::memcpy(&v, bytes.data() + position + 14 + Long(r.description.size()) + 2 - 1, 4);
        return v;
    };
    const TypedRecord u = typedRecordAt(undo, undoTyped), d = typedRecordAt(redo, 15);
    EXPECT_EQ(u.description, "Typing 5, 6, ...");
    EXPECT_EQ(d.description, u.description);
    ASSERT_EQ(u.entries.size(), 3u);
    ASSERT_EQ(d.entries.size(), 3u);
    EXPECT_EQ(prOfPart0(undo, undoTyped, u), 10.0f);
    EXPECT_EQ(prOfPart0(redo, 15, d), 30.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(u.entries[std::size_t(i)].row, 3 - i);
        EXPECT_EQ(u.entries[std::size_t(i)].value, Single(3 - i));
        EXPECT_EQ(d.entries[std::size_t(i)].row, 1 + i);
        EXPECT_EQ(d.entries[std::size_t(i)].value, Single(5 + i));
        EXPECT_EQ(d.entries[std::size_t(i)].status, -1);
    }
    // The titles step's own redo record follows, with its own number.
    Integer titlesRedoStep = 0;
    std::memcpy(&titlesRedoStep, redo.data() + history().lngRedoCurrentPos - 1, 2);
    EXPECT_EQ(titlesRedoStep, 1);
}

TEST_F(TypingBuffer, TypedRecordBeyondTheGridStoresAllAndSelectsWhatFits) {
    type(1, 1, "6");
    type(4, 2, "5");  // the first entry of the record: it is written newest first
    AddUndoStep("Titles", kUndoTitles);
    host.rows = 3;  // row 4 no longer lies in the grid; column 2 does
    host.selectedRow = host.selectedCol = -1;
    UndoActions(2);
    EXPECT_EQ(chart().XData[3], 4.0f);
    EXPECT_EQ(chart().XData[0], 1.0f);
    EXPECT_EQ(host.selectedRow, -1);
    EXPECT_EQ(host.selectedCol, 2);
}

// Regression: a cell came back as its value in seven digits, so a value that needs more (1/3
// from external data, 16777215) was changed by undo or redo, in memory and from the files.
TEST_F(TypingBuffer, UndoAndRedoGiveBackValuesThatSevenDigitsCannotHold) {
    const struct {
        const char* what;
        Single old;
        Integer oldStatus;
        const char* typed;
    } cases[] = {
        {"a third", 1.0f / 3, kTypedStatusValue, "0.123456789"},
        {"a large whole number", 16777215.0f, kTypedStatusDoubtful, "?16777213"},
        {"a small number", 1.0f / 3 * 1e-7f, kTypedStatusValue, "-2.7182818E-12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetWorkingChart();
        fillRunChart(chart(), 4);
        chart().XData[1] = c.old;
        chart().XDataI[1] = c.oldStatus;
        OpenUndoRedoFiles(0);
        type(2, 1, c.typed);
        const TypedCell typed{chart().XData[1], chart().XDataI[1]};
        ASSERT_NE(typed.value, c.old);

        UndoActions(1);  // from the typing buffer
        EXPECT_EQ(chart().XData[1], c.old);
        EXPECT_EQ(chart().XDataI[1], c.oldStatus);
        RedoActions(1);
        EXPECT_EQ(chart().XData[1], typed.value);
        EXPECT_EQ(chart().XDataI[1], typed.status);

        AddUndoStep("Titles", kUndoTitles);  // the value becomes a typed-values step
        UndoActions(2);
        EXPECT_EQ(chart().XData[1], c.old);
        EXPECT_EQ(chart().XDataI[1], c.oldStatus);
        RedoActions(2);
        EXPECT_EQ(chart().XData[1], typed.value);
        EXPECT_EQ(chart().XDataI[1], typed.status);
        EXPECT_TRUE(host.messages.empty());
    }
    // A value that seven digits hold still comes back in seven digits or fewer.
    EXPECT_EQ(TypedCellText(0.5f, kTypedStatusValue), "0.5");
    EXPECT_EQ(TypedCellText(15000000.0f, kTypedStatusDoubtful), "?1.5E+07");
    EXPECT_EQ(TypedCellText(12345678.0f, kTypedStatusDoubtful), "?12345678");
    EXPECT_EQ(TypedCellText(1.0f / 3, kTypedStatusValue), "0.33333334");
    NumberLocale commaLocale;
    commaLocale.decimalSeparator = ',';
    commaLocale.thousandsSeparator = '.';
    const ScopedUserLocale comma(commaLocale);
    EXPECT_EQ(TypedCellText(1.0f / 3, kTypedStatusValue), "0,33333334");
}

// Regression: a cell that could not be stored (error 9 for a row past the arrays) escaped Undo
// and Redo before their end step: the hourglass stayed on and the chart was not marked changed.
TEST_F(TypingBuffer, CellThatCannotBeStoredIsReportedAndEndsTheCommand) {
    const struct {
        const char* what;
        bool redo;
        Integer firstRow, secondRow;  // typed in this order; the command handles row 1 first
    } cases[] = {{"undo of waiting values", false, 4, 1}, {"redo of values undone in memory", true, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetWorkingChart();
        fillRunChart(chart(), 4);
        OpenUndoRedoFiles(0);
        host = RecordingHost();
        type(c.firstRow, 1, "5");
        type(c.secondRow, 1, "7");
        if (c.redo) UndoActions(2);
        // The chart loses rows 2 to 4 behind the history's back: row 4 lies past its arrays.
        chart().TNVal = 1;
        chart().GVMax = 1;
        ResizeChartArrays(chart());
        chart().blnChartChanged = false;
        WorkingChart before = chart();
        before.blnChartChanged = true;  // the end step marks the chart changed
        const UndoHistory noted = history();
        host.messages.clear();
        host.setups = 0;

        if (c.redo)
            RedoActions(2);
        else
            UndoActions(2);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].prompt.rfind("Error: Subscript out of range", 0), 0u);
        EXPECT_EQ(host.messages[0].buttons, kBoxCritical);
        EXPECT_EQ(host.messages[0].title, "Undo/Redo File Error");
        EXPECT_SAME_CHART(chart(), before) << "the action that worked is taken back with the chart";
        EXPECT_EQ(history().intTypingCount, noted.intTypingCount);
        EXPECT_FALSE(history().blnUndoRedoFileError);
        EXPECT_FALSE(host.hourglass);
        EXPECT_TRUE(host.sideGraphVisible);
        EXPECT_EQ(host.setups, 1) << "the grid shows the chart put back";
    }
}

TEST_F(TypingBuffer, ManyActionsAreConfirmedFirst) {
    for (int i = 1; i <= 7; ++i) type(1, 1, std::to_string(i));
    host.answer = 7;  // No
    UndoActions(7);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "Do you really want to UNDO 7 actions?");
    EXPECT_EQ(host.messages[0].buttons, 36);
    EXPECT_EQ(history().intTypingCount, 7) << "No changes nothing";
    EXPECT_FALSE(host.hourglass);

    UndoActions(6);
    EXPECT_EQ(host.messages.size(), 1u) << "six run at once";
    EXPECT_EQ(history().intTypingCount, 1);

    UndoActions(0);
    EXPECT_EQ(host.beeps, 1);
}

}  // namespace
}  // namespace vg::testing
