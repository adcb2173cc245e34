// The entries of the undo and redo lists: typed values first, then the steps of the files,
// newest first, and what undoing several at once leaves in each list.
#include "varigram/undo/undo_step_list.h"

#include "runtime/locale.h"
#include "tests/varigram/undo/undo_test_support.h"

namespace vg::testing {
namespace {

using UndoStepList = UndoTest;

using Entries = std::vector<std::string>;

TEST_F(UndoStepList, TypedValuesComeBeforeTheStepsOfTheFileNewestFirst) {
    EXPECT_EQ(UndoListEntries(kUndoList), Entries{});
    AddUndoStep("Titles", kUndoTitles);
    AddUndoStep("Scaling", kUndoWholeChartWithoutComments);
    type(1, 1, "5.2");
    type(2, 1, "x");
    type(3, 1, "?4");
    EXPECT_EQ(UndoListEntries(kUndoList), (Entries{"Typing ?4", "Typing X", "Typing 5.2", "Scaling", "Titles"}));
    EXPECT_EQ(UndoListEntries(kRedoList), Entries{});

    // Ctrl+Z takes back only the newest typed value; the list then shows the other two first,
    // and the redo list the value undone in memory.
    UndoActions(1);
    EXPECT_EQ(UndoListEntries(kUndoList), (Entries{"Typing X", "Typing 5.2", "Scaling", "Titles"}));
    EXPECT_EQ(UndoListEntries(kRedoList), Entries{"Typing ?4"});

    // Three at once: the two waiting values and the step before them; the redo list shows the
    // newest undone step first.
    UndoActions(3);
    EXPECT_EQ(UndoListEntries(kUndoList), Entries{"Titles"});
    const Entries redo = UndoListEntries(kRedoList);
    ASSERT_EQ(redo.size(), 2u);
    EXPECT_EQ(redo[0], "Scaling");
    EXPECT_EQ(redo[1].rfind("Typing ", 0), 0u) << redo[1];
    RedoActions(1);
    EXPECT_EQ(UndoListEntries(kUndoList), (Entries{"Scaling", "Titles"}));
}

TEST_F(UndoStepList, StepPositionsAreShownOnRequest) {
    AddUndoStep("Titles", kUndoTitles);
    type(1, 1, "7");
    const Entries entries = UndoListEntries(kUndoList, true);
    EXPECT_EQ(entries, (Entries{"Typing 7!D1", "Titles!15"}));
}

TEST_F(UndoStepList, TypedValuesShowInTheUsersNumberForm) {
    const ScopedUserLocale comma({',', '.'});
    type(1, 1, "2,5");
    EXPECT_EQ(UndoListEntries(kUndoList), Entries{"Typing 2,5"});
}

TEST_F(UndoStepList, AClosedHistoryFileGivesTheEntriesThatCanBeRead) {
    AddUndoStep("Titles", kUndoTitles);
    type(1, 1, "1");
    undoRedoFiles().undo.close();
    EXPECT_EQ(UndoListEntries(kUndoList), Entries{"Typing 1"});
}

}  // namespace
}  // namespace vg::testing
