// The edit box on Enter: values, marks, refusals and the checks of p and u charts, times entered
// as minutes and seconds, numbers in the user's locale, service words; the grid's keys and the
// move to the next cell.
#include "varigram/dataentry/typed_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/locale.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_history.h"

namespace vg {
namespace {

class EditBoxTest : public testing::DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        useChart(chart_type::kRun, {1, 2, 3});
    }
    EntryResult enter(const std::string& text, Long row = 1, Long col = 1, bool minutes = false) {
        return ProcessEditBoxEntry(text, row, col, minutes).result;
    }
    // Why the entry is refused, as the user is told, without the advice that follows.
    std::string refusal(const std::string& text, Long row = 1, Long col = 1, bool minutes = false) {
        const EntryOutcome outcome = ProcessEditBoxEntry(text, row, col, minutes);
        EXPECT_EQ(outcome.result, EntryResult::refused) << text;
        const std::string advice = " Correct the entry and press Enter, or press Esc to keep the value.";
        const std::string& said = outcome.refusal;
        if (said.size() < advice.size() || said.compare(said.size() - advice.size(), advice.size(), advice) != 0)
            return "no advice: " + said;
        return said.substr(0, said.size() - advice.size());
    }
};

struct EntryCase {
    const char* name;
    const char* text;
    EntryResult result;
    Single value;  // XData(0) afterwards
    Integer flag;  // XDataI(0) afterwards
};

class EditBoxEntries : public EditBoxTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EditBoxEntries, EntryIsStoredRefusedOrToggles) {
    const EntryCase& e = GetParam();
    EXPECT_EQ(enter(e.text), e.result);
    EXPECT_EQ(workingChart().XData[0], e.value);
    EXPECT_EQ(workingChart().XDataI[0], e.flag);
    EXPECT_EQ(windows.beeps, e.result == EntryResult::refused ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, EditBoxEntries,
                         ::testing::Values(EntryCase{"Number", "12", EntryResult::advance, 12, -1},
                                           EntryCase{"LeadingBlanks", "   12", EntryResult::advance, 12, -1},
                                           EntryCase{"Questioned", "?12", EntryResult::advance, 12, 1},
                                           EntryCase{"TrailingQuestionIsRefused", "12?", EntryResult::refused, 1, -1},
                                           EntryCase{"LoneQuestionToggles", "?", EntryResult::advance, 1, 1},
                                           EntryCase{"XAnywhereCrossesOutAndStays", "x5", EntryResult::stayed, 1, 0},
                                           EntryCase{"EmptyPutsTheCellTextBack", "", EntryResult::cellTextBack, 1, -1},
                                           EntryCase{"Letters", "abc", EntryResult::refused, 1, -1},
                                           EntryCase{"1E35IsTaken", "1E35", EntryResult::advance, 1e35f, -1},
                                           EntryCase{"1E36IsRefused", "1E36", EntryResult::refused, 1, -1},
                                           EntryCase{"Minus1E36IsRefused", "-1E36", EntryResult::refused, 1, -1},
                                           EntryCase{"SevenDigitsAreKept", "1.23456789", EntryResult::advance,
                                                     1.234568f, -1}),
                         [](const ::testing::TestParamInfo<EntryCase>& row) { return std::string(row.param.name); });

TEST_F(EditBoxTest, EveryRefusalSaysWhy) {
    EXPECT_EQ(refusal("12a"), "The entry is not a number.");
    EXPECT_EQ(refusal("1E36"), "The entry is larger than 1E+35.");
    EXPECT_EQ(refusal("1:30", 1, 1, true), "A minutes entry is a start time and an end time, such as 1:30 2:45.");
    EXPECT_TRUE(ProcessEditBoxEntry("12", 1, 1, false).refusal.empty());
}

TEST_F(EditBoxTest, ATypedValueIsOneTypingEntryAndNoStepOfItsOwn) {
    enter("12");
    EXPECT_EQ(undoHistory().intTypingCount, 1);
    EXPECT_EQ(windows.redraws, 1);
    EXPECT_TRUE(windows.setups.empty());
}

TEST_F(EditBoxTest, NumbersAreReadInTheUsersLocaleAndStoredExactly) {
    const ScopedUserLocale comma({',', '.'});
    EXPECT_EQ(enter("12,5"), EntryResult::advance);
    EXPECT_EQ(workingChart().XData[0], 12.5f) << "a comma locale's 12,5 is 12.5, never 12";
    EXPECT_EQ(enter(" 8.25", 2), EntryResult::advance) << "the grid's own text (period) still reads";
    EXPECT_EQ(workingChart().XData[1], 8.25f);
    EXPECT_EQ(enter("1.234,5", 3), EntryResult::refused) << "thousands separators are not numbers";
}

TEST_F(EditBoxTest, PChartChecks) {
    usePuChart(chart_type::kP, {20, 20}, {5, 5});
    EXPECT_EQ(enter("0", 1, 1), EntryResult::refused) << "no sample size of 0";
    EXPECT_EQ(enter("30", 1, 2), EntryResult::refused) << "more defectives than the sample size";
    EXPECT_EQ(enter("-1", 1, 2), EntryResult::refused);
    EXPECT_EQ(enter("-1", 1, 1), EntryResult::refused);
    // Each refusal says why, naming the columns by their headings.
    EXPECT_EQ(refusal("0", 1, 1), "A p chart's \"Sample size\" can not be zero.");
    EXPECT_EQ(refusal("30", 1, 2), "A p chart's \"Defectives\" can not be more than its \"Sample size\".");
    EXPECT_EQ(refusal("-1", 1, 2), "A p or u chart takes no value below zero.");
    EXPECT_EQ(enter("0", 1, 2), EntryResult::advance);
    workingChart().XDataI[1] = 0;
    EXPECT_EQ(enter("30", 2, 2), EntryResult::advance) << "against a missing sample size there is no check";
}

TEST_F(EditBoxTest, UChartAsksBeforeAZeroIntervalWhenColumnOneCountsDefects) {
    WorkingChart& c = usePuChart(chart_type::kU, {4, 6}, {2, 3});
    c.strpuColDescription[0] = "Defects";
    windows.answers = {kAnswerCancel};
    EXPECT_EQ(enter("0", 1, 2), EntryResult::declined);
    EXPECT_EQ(c.RData[0], 2.0f);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt,
              "For a u Chart the second column can not be zero. However, if the data is for another chart then "
              "click on OK to continue.");
    EXPECT_EQ(windows.beeps, 0);
    windows.answers = {kAnswerOk};
    EXPECT_EQ(enter("0", 1, 2), EntryResult::advance);
    EXPECT_EQ(c.RData[0], 0.0f);

    c.strpuColDescription[0] = "Faults";
    EXPECT_EQ(enter("0", 2, 2), EntryResult::advance);
    EXPECT_EQ(windows.boxes.size(), 2u) << "no question with another description";
}

struct MinutesCase {
    const char* name;
    const char* text;
    bool taken;
    Single seconds;
    bool questioned;
};

class MinutesEntries : public EditBoxTest, public ::testing::WithParamInterface<MinutesCase> {};

TEST_P(MinutesEntries, StartAndEndTimeStoreTheSecondsBetween) {
    const MinutesCase& m = GetParam();
    EXPECT_EQ(enter(m.text, 1, 1, true), m.taken ? EntryResult::advance : EntryResult::refused);
    if (!m.taken) return;
    EXPECT_EQ(workingChart().XData[0], m.seconds);
    EXPECT_EQ(workingChart().XDataI[0], m.questioned ? 1 : -1);
}

INSTANTIATE_TEST_SUITE_P(Times, MinutesEntries,
                         ::testing::Values(MinutesCase{"MinutesAndSeconds", "1:30 2:45", true, 75, false},
                                           MinutesCase{"QuestionedStart", "?1:30 2:45", true, 75, true},
                                           MinutesCase{"QuestionedEnd", "1:30 ?2:45", true, 75, true},
                                           MinutesCase{"SecondsOnly", "90 120", true, 30, false},
                                           MinutesCase{"DecimalSeconds", "0:10.5 0:12", true, 1.5f, false},
                                           MinutesCase{"SeveralBlanks", "1:00   1:01", true, 1, false},
                                           MinutesCase{"LetterInATime", "1:3a 2:45", false, 0, false},
                                           MinutesCase{"NoBlank", "1:30", false, 0, false},
                                           MinutesCase{"Empty", "", false, 0, false}),
                         [](const ::testing::TestParamInfo<MinutesCase>& row) { return std::string(row.param.name); });

TEST(MinutesEntry, APeriodSeparatesMinutesUntilTheTimeHasAColon) {
    EXPECT_TRUE(PeriodBecomesColon("1", 1));
    EXPECT_FALSE(PeriodBecomesColon("1:30", 4));
    EXPECT_TRUE(PeriodBecomesColon("1:30 2", 6)) << "the second time has no colon yet";
    EXPECT_FALSE(PeriodBecomesColon("1:30 2", 2)) << "the caret stands in the first time";
}

TEST_F(EditBoxTest, ServiceWordsWriteTheirSettingsAndConfirm) {
    EXPECT_EQ(enter("  QuitEnd"), EntryResult::serviceWord);
    EXPECT_EQ(GetSetting(kMainApplication, "Defaults", "quitend", ""), "-1");
    EXPECT_EQ(enter("quitnoend"), EntryResult::serviceWord);
    EXPECT_EQ(GetSetting(kMainApplication, "Defaults", "quitend", ""), "0");
    EXPECT_EQ(enter("unloadredirecton"), EntryResult::serviceWord);
    EXPECT_EQ(GetSetting(kMainApplication, "Defaults", "UnloadModeRedirect", ""), "-1");
    ASSERT_EQ(windows.boxes.size(), 3u);
    EXPECT_EQ(windows.boxes[0].prompt, "Quitting will call 'end'");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxInformation);
    EXPECT_EQ(windows.boxes[2].buttons, kBoxOk) << "the unload-redirect confirmations show no icon";
    EXPECT_EQ(workingChart().XData[0], 1.0f) << "a service word stores nothing";
}

TEST_F(EditBoxTest, ServiceWordEffectsForTheWindow) {
    const EntryOutcome minutes = ProcessEditBoxEntry("minutes", 1, 1, false);
    EXPECT_EQ(minutes.effects.minutesEntryOffered, true);
    EXPECT_TRUE(minutes.effects.clearEditBox);
    EXPECT_EQ(ProcessEditBoxEntry("no minutes", 1, 1, false).effects.minutesEntryOffered, false);
    const EntryOutcome merely = ProcessEditBoxEntry("more minutes", 1, 1, false);
    EXPECT_EQ(merely.effects.minutesEntryOffered, std::nullopt);
    EXPECT_TRUE(merely.effects.clearEditBox);

    EXPECT_EQ(ProcessEditBoxEntry("forcebitmap printer", 1, 1, false).effects.verticalPrintingOption, 2);
    EXPECT_EQ(ProcessEditBoxEntry("forcebitmap", 1, 1, false).effects.forceBitmapPrintScreen, false);
    EXPECT_EQ(ProcessEditBoxEntry("forcebitmap screen", 1, 1, false).effects.forceBitmapPrintScreen, true);
    EXPECT_EQ(ProcessEditBoxEntry("normalcol", 1, 1, false).effects.systemColours,
              (std::vector<std::string>{"#syscol 4,7,", "syscol 15,7,8"}));

    coreState().BusyState = 7;
    enter("notbusy");
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST(ServiceWords, DangerousWordsActOnlyInADeveloperBuild) {
    for (const char* word : {"crash", "busyall", "timquitvarigramnoend", "calleeend", "syscol 7,15,8"}) {
        EXPECT_EQ(FindServiceWord(word, false), std::nullopt) << word;
        EXPECT_NE(FindServiceWord(word, true), std::nullopt) << word;
    }
    EXPECT_EQ(FindServiceWord("timquitvarigramend", false), ServiceWord::timQuitEnd);
    EXPECT_EQ(FindServiceWord("calleenoend", false), ServiceWord::calleeNoEnd);
    EXPECT_EQ(FindServiceWord("undoredo please", false), std::nullopt) << "\"undoredo\" must be the whole entry";
    EXPECT_EQ(FindServiceWord("xx quitendxx", false), ServiceWord::quitEnd) << "\"quitend\" may stand anywhere";
}

TEST_F(EditBoxTest, ADangerousWordOutsideADeveloperBuildIsRefusedAsData) {
    if (DeveloperBuild()) GTEST_SKIP() << "a developer build carries the word out";
    coreState().BusyState = 0;
    EXPECT_EQ(enter("busyall"), EntryResult::refused);
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(enter("calleeend"), EntryResult::refused);
    EXPECT_EQ(GetSetting(kMainApplication, "Defaults", "CalleeErrorShowMsgbox_END", "unset"), "unset");
}

TEST_F(EditBoxTest, CrashIsCaughtAndReported) {
    CarryOutServiceWord(ServiceWord::crash, "crash");
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, "Run-time error 11: Division by zero");
}

TEST_F(EditBoxTest, UndoRedoOffersNewFilesAndKeepsTheOldOnes) {
    const std::string oldUndo = undoRedoFiles().strUndoFileName;
    windows.answers = {kAnswerYes};
    const EntryOutcome outcome = ProcessEditBoxEntry("UNDOREDO", 1, 1, false);
    EXPECT_TRUE(outcome.effects.undoDiagnostics);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt.rfind("Undofile:\r\n" + oldUndo + "\r\n", 0), 0u) << windows.boxes[0].prompt;
    EXPECT_NE(undoRedoFiles().strUndoFileName, oldUndo);
    EXPECT_TRUE(std::filesystem::exists(oldUndo)) << "the old file stays on disk";
}

struct KeyCase {
    const char* name;
    char32_t key;
    const char* cellText;
    GridKeyAction::Kind kind;
    const char* editText;
};

class GridKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GridKeys, KeyTypedIntoTheGrid) {
    WorkingChart chart;
    const GridKeyAction action = GridKey(chart, GetParam().key, GetParam().cellText);
    EXPECT_EQ(action.kind, GetParam().kind);
    EXPECT_EQ(action.editText, GetParam().editText);
}

INSTANTIATE_TEST_SUITE_P(Keys, GridKeys,
                         ::testing::Values(KeyCase{"Enter", 13, " 1", GridKeyAction::advance, ""},
                                           KeyCase{"X", U'x', " 1", GridKeyAction::crossOut, ""},
                                           KeyCase{"Question", U'?', " 12.5", GridKeyAction::toggleQuestion, ""},
                                           KeyCase{"Slash", U'/', " 12.5", GridKeyAction::toggleQuestion, ""},
                                           KeyCase{"QuestionOnX", U'?', "X", GridKeyAction::nothing, ""},
                                           KeyCase{"Backspace", 8, " 12.5", GridKeyAction::startEditing, " 12."},
                                           KeyCase{"BackspaceOnEmpty", 8, "", GridKeyAction::startEditing, ""},
                                           KeyCase{"Digit", U'7', " 12.5", GridKeyAction::startEditing, "7"},
                                           KeyCase{"Minus", U'-', " 12.5", GridKeyAction::startEditing, "-"},
                                           KeyCase{"Letter", U'q', " 12.5", GridKeyAction::startEditing, ""}),
                         [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

TEST(GridKeys, LockedDataAndParetoCharts) {
    WorkingChart chart;
    chart.blnDataLocked = true;
    EXPECT_EQ(GridKey(chart, U'7', " 1").kind, GridKeyAction::nothing);
    chart.blnDataLocked = false;
    chart.ParetoNumber = 3;
    EXPECT_EQ(GridKey(chart, U'7', " 1").kind, GridKeyAction::nothing);
    EXPECT_EQ(GridKey(chart, U'?', " 1").kind, GridKeyAction::toggleQuestion);
}

struct MoveCase {
    const char* name;
    Integer type;
    Integer values;
    Integer nsam;
    Long row, col;
    Long nextRow, nextCol;
    bool beep;
};

class NextCells : public ::testing::TestWithParam<MoveCase> {};

TEST_P(NextCells, EnterMovesOn) {
    const MoveCase& m = GetParam();
    const WorkingChart chart = testing::makeChart(m.type, std::vector<Single>(std::size_t(m.values), 1.0f), m.nsam);
    const NextCell next = AdvanceToNextCell(GridMapFor(chart), m.row, m.col);
    EXPECT_EQ(next.row, m.nextRow);
    EXPECT_EQ(next.col, m.nextCol);
    EXPECT_EQ(next.beep, m.beep);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NextCells,
                         ::testing::Values(MoveCase{"RunDown", chart_type::kRun, 3, 0, 1, 1, 2, 1, false},
                                           MoveCase{"RunLastRowBeeps", chart_type::kRun, 3, 0, 3, 1, 3, 1, true},
                                           MoveCase{"PColumnOneToTwo", chart_type::kP, 3, 0, 2, 1, 2, 2, false},
                                           MoveCase{"PColumnTwoToNextRow", chart_type::kP, 3, 0, 2, 2, 3, 1, false},
                                           MoveCase{"PLastCellBeeps", chart_type::kP, 3, 0, 3, 2, 3, 1, true},
                                           MoveCase{"SubgroupDown", kSubGroupChartType, 6, 1, 1, 1, 2, 1, false},
                                           MoveCase{"SubgroupNextColumn", kSubGroupChartType, 6, 1, 3, 1, 1, 2, false},
                                           MoveCase{"SubgroupLastCellBeeps", kSubGroupChartType, 6, 1, 3, 2, 1, 2,
                                                    true}),
                         [](const ::testing::TestParamInfo<MoveCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vg
