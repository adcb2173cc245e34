// Storing an entry into a cell: the flag rules, p and u charts' combined flag, the locked chart,
// the typing buffer (the 21st typed entry makes one undo step) and the quiet store of undo.
#include "varigram/dataentry/value_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/dataentry/typed_cell_store.h"
#include "varigram/model/cell_entry.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

using testing::kNoValue;

using ValueStoreTest = testing::DataEntryTest;

struct FlagCase {
    const char* name;
    Integer flagBefore;
    const char* entry;  // the text handed to StoreEditedValue
    Single valueAfter;
    Integer flagAfter;
    const char* cellText;
};

class FlagRules : public testing::DataEntryTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagRules, EntryGivesTheValueItsFlag) {
    const FlagCase& f = GetParam();
    WorkingChart& c = useChart(chart_type::kRun, {12.5f, 3});
    c.XDataI[0] = f.flagBefore;
    const StoreOutcome outcome = StoreEditedValue(1, 1, std::string(f.entry), StoreMode::refresh);
    EXPECT_TRUE(outcome.stored);
    EXPECT_EQ(c.XData[0], f.valueAfter);
    EXPECT_EQ(c.XDataI[0], f.flagAfter);
    EXPECT_EQ(GridCellText(c, GridMapFor(c), 1, 1), f.cellText);
    const std::string shown = f.cellText;
    EXPECT_EQ(outcome.editBoxText, shown == "X" ? "" : shown.substr(shown.find_first_not_of(' ')));
}

INSTANTIATE_TEST_SUITE_P(Entries, FlagRules,
                         ::testing::Values(FlagCase{"NumberOnOrdinary", -1, "7", 7, -1, " 7"},
                                           FlagCase{"QuestionedNumber", -1, "?7", 7, 1, "?7"},
                                           FlagCase{"XCrossesOut", -1, "x", 12.5f, 0, "X"},
                                           FlagCase{"XBringsBack", 0, "X", 12.5f, -1, " 12.5"},
                                           FlagCase{"XOnQuestionedCrossesOut", 1, "x", 12.5f, 0, "X"},
                                           FlagCase{"BlanksToggleLikeX", -1, "   ", 12.5f, 0, "X"},
                                           FlagCase{"EmptyTextEmptiesTheCell", -1, "", 12.5f, 0, "X"},
                                           FlagCase{"EmptyTextOnEmptyCell", 0, "", 12.5f, 0, "X"},
                                           FlagCase{"LoneQuestionMarks", -1, "?", 12.5f, 1, "?12.5"},
                                           FlagCase{"LoneQuestionUnmarks", 1, "?", 12.5f, -1, " 12.5"},
                                           FlagCase{"LoneQuestionOnCrossedOutStaysOut", 0, "?", 12.5f, 0, "X"},
                                           FlagCase{"TextWithoutNumberStoresNoNumber", -1, "abc", 12.5f, -1, " 12.5"},
                                           FlagCase{"LeadingNumberIsRead", -1, "  8.25kg", 8.25f, -1, " 8.25"},
                                           FlagCase{"ExponentIsRead", -1, "1.5E+07", 1.5e7f, -1, " 1.5E+07"}),
                         [](const ::testing::TestParamInfo<FlagCase>& row) { return std::string(row.param.name); });

TEST_F(ValueStoreTest, PAndUChartsCombineBothFlagsAndShowColumnOneInTheEditBox) {
    WorkingChart& c = usePuChart(chart_type::kP, {20, 30}, {4, 5});
    StoreEditedValue(1, 2, std::string("?3"), StoreMode::refresh);
    EXPECT_EQ(c.PGVI[0], 1) << "one questioned value";
    EXPECT_FLOAT_EQ(c.GV[0], 3.0f / 20.0f) << "the plotted value is worked out again";
    const StoreOutcome crossed = StoreEditedValue(1, 1, std::string("x"), StoreMode::refresh);
    EXPECT_EQ(c.PGVI[0], 0);
    EXPECT_EQ(crossed.editBoxText, "") << "the edit box ends with column 1's text";
    const StoreOutcome back = StoreEditedValue(2, 2, std::string("6"), StoreMode::refresh);
    EXPECT_EQ(c.PGVI[1], -1);
    EXPECT_EQ(back.editBoxText, "30");
}

TEST_F(ValueStoreTest, AStoreClearsTheShownLimitsUnlessItLeavesAQuestionedText) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2});
    c.blnLimitsUpdated = true;
    StoreEditedValue(1, 1, std::string("?5"), StoreMode::refresh);
    EXPECT_TRUE(c.blnLimitsUpdated);
    StoreEditedValue(1, 1, std::string("5"), StoreMode::refresh);
    EXPECT_FALSE(c.blnLimitsUpdated);
}

TEST_F(ValueStoreTest, NothingChangesWhileTheDataAreLocked) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2});
    c.blnDataLocked = true;
    const WorkingChart before = c;
    EXPECT_FALSE(StoreEditedValue(1, 1, std::string("9"), StoreMode::typed).stored);
    EXPECT_TRUE(workingChart() == before);
    EXPECT_EQ(windows.redraws, 0);
    EXPECT_EQ(undoHistory().intTypingCount, 0);
}

TEST_F(ValueStoreTest, TypedEntriesFillTheTypingBufferAndThe21stMakesOneUndoStep) {
    std::vector<Single> values(30, 1.0f);
    WorkingChart& c = useChart(chart_type::kRun, values);
    for (Long i = 1; i <= 20; ++i) StoreEditedValue(i, 1, std::string(std::to_string(i + 100)), StoreMode::typed);
    EXPECT_EQ(undoHistory().intTypingCount, 20);
    EXPECT_TRUE(undoSteps().empty()) << "twenty typed entries wait in memory";
    EXPECT_EQ(windows.redraws, 20) << "each typed entry redraws once";
    EXPECT_TRUE(c.blnChartChanged);

    StoreEditedValue(21, 1, std::string("121"), StoreMode::typed);
    const std::vector<testing::RecordedStep> steps = undoSteps();
    ASSERT_EQ(steps.size(), 1u) << "the 21st entry writes the waiting entries as one step";
    EXPECT_EQ(steps[0].kind, kUndoTypedValues);
    EXPECT_EQ(steps[0].description.rfind("Typing ", 0), 0u) << steps[0].description;

    UndoActions(1);
    EXPECT_EQ(c.XData[20], 1.0f) << "the newest typed value is undone first";
    EXPECT_EQ(c.XData[19], 120.0f);
}

TEST_F(ValueStoreTest, ATypedEntryAfterAnUndoEndsTheRedoHistory) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    StoreEditedValue(1, 1, std::string("5"), StoreMode::typed);
    UndoActions(1);
    ASSERT_EQ(c.XData[0], 1.0f);
    ASSERT_TRUE(CanRedo());
    StoreEditedValue(2, 1, std::string("6"), StoreMode::typed);
    EXPECT_FALSE(CanRedo());
}

TEST_F(ValueStoreTest, UndoPutsTypedValuesBackThroughTheQuietStore) {
    InstallTypedCellStore();
    WorkingChart& c = usePuChart(chart_type::kU, {4, 6}, {2, 3});
    windows.redraws = 0;
    StoreEditedValue(2, 2, std::string("?12"), StoreMode::typed);
    ASSERT_EQ(c.PGVI[1], 1);
    UndoActions(1);
    EXPECT_EQ(c.RData[1], 3.0f);
    EXPECT_EQ(c.RDataI[1], -1);
    EXPECT_EQ(c.PGVI[1], -1) << "the data entry's store brings the combined flag back too";
    EXPECT_FLOAT_EQ(c.GV[1], 2.0f);
    setTypedCellStore(nullptr);
}

TEST_F(ValueStoreTest, SubgroupStoreWorksTheSubgroupOut) {
    WorkingChart& c = useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 1);
    StoreEditedValue(2, 2, std::string("20"), StoreMode::refresh);
    EXPECT_EQ(c.XData[4], 20.0f) << "row 2, column 2 is value 4 with sub-groups of 3";
    EXPECT_FLOAT_EQ(c.RData[2], (4.0f + 20.0f + 6.0f) / 3.0f) << "the mean of the second sub-group";
}

}  // namespace
}  // namespace vg
