// The grid under the mouse: what presses and releases open, the pop-up menu's items, and the
// symbol and label commands behind them.
#include "varigram/dataentry/grid_mouse.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

// Feeds made-up mouse positions and selections to the grid's decision functions, then runs the
// symbol and label commands the pop-up menu leads to. No real grid is needed: cell() computes the
// rectangle a hit would report, and the functions answer with a point or comment index, or with
// nothing. The commands work on the shared working chart and its undo history. The add-on check
// also reads the user settings, which are replaced for the length of each test.
class GridMouseTest : public testing::DataEntryTest {
protected:
    // The base class sets up first. The settings are then swapped for a new store in memory, so
    // each test starts without entries and leaves the user's own settings alone.
    void SetUp() override {
        DataEntryTest::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
    }
    // Undoes SetUp in reverse order. The installed settings are shared by the whole program, so
    // leaving the memory store in place would carry it into later tests.
    void TearDown() override {
        installUserSettings(previous_);
        DataEntryTest::TearDown();
    }
    // A data cell of 100 by 20 at its grid place, the heading 60 wide and 20 high.
    static GridHit cell(Long row, Long col) {
        // Column 1 starts at 60 and ends at 160, column 2 ends at 260; row 2 covers 40 up to 60.
        // The positions in the tests below are chosen from these edges.
        return {row, col, 60.0 + 100.0 * double(col - 1), 20.0 * double(row), 100, 20};
    }

private:
    // What was installed before the test, held here so that it stays alive until TearDown puts it
    // back.
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(GridMouseTest, APressOnTheHeadingsMayOpenTheLabelEditorAPressInTheBodyAComment) {
    // With headings 20 high and 60 wide, this point lies in both. The next has only x = 30 inside
    // the heading column, which is enough.
    EXPECT_EQ(LeftPressKind(30, 10, 20, 60, 400, 300, kPressNone), kPressHeading);
    EXPECT_EQ(LeftPressKind(30, 200, 20, 60, 400, 300, kPressNone), kPressHeading);
    EXPECT_EQ(LeftPressKind(200, 100, 20, 60, 400, 300, kPressNone), kPressBody);
    // x = 500 is beyond the grid's width of 400, and the kind passed in as the last argument is
    // what comes back.
    EXPECT_EQ(LeftPressKind(500, 100, 20, 60, 400, 300, kPressBody), kPressBody);
    EXPECT_TRUE(RightPressOpensMenu(200, 100, 20, 60));
    // The menu needs the press to be clear of both headings: here y = 10 is in the heading row,
    // and below x = 30 is in the heading column.
    EXPECT_FALSE(RightPressOpensMenu(200, 10, 20, 60));
    EXPECT_FALSE(RightPressOpensMenu(30, 100, 20, 60));
}

TEST_F(GridMouseTest, OnlyTheIconStripOfACommentedCellOpensItsComment) {
    WorkingChart& c = usePuChart(chart_type::kP, {5, 6, 7}, {1, 2, 3});
    c.Comments[1] = "note";
    const GridMap map = GridMapFor(c);
    const double icon = 16;
    // The strip runs from the right edge less the icon (included) to the right edge (not included).
    EXPECT_EQ(CommentIconUnder(c, map, cell(2, 1), 160 - icon, icon), 1);
    // The strip covers 144 up to 160, so 143 is just outside on the left and 160 just outside on
    // the right.
    EXPECT_FALSE(CommentIconUnder(c, map, cell(2, 1), 160 - icon - 1, icon));
    EXPECT_FALSE(CommentIconUnder(c, map, cell(2, 1), 160, icon));
    // The second column of a p chart carries no icon; an uncommented cell none either.
    EXPECT_FALSE(CommentIconUnder(c, map, cell(2, 2), 260 - 2, icon));
    EXPECT_FALSE(CommentIconUnder(c, map, cell(1, 1), 160 - 2, icon));
    // Press at 155 and release at 150 are both on the strip of the same cell, which makes it a
    // click on comment 1.
    EXPECT_EQ(CommentClick(c, map, cell(2, 1), 155, cell(2, 1), 150, icon), 1);
    // Released on another cell's icon, or off the strip: no view.
    c.Comments[2] = "other";
    // Row 3 now has a comment too, so the release does hit an icon; only the change of cell
    // prevents the view.
    EXPECT_FALSE(CommentClick(c, map, cell(2, 1), 155, cell(3, 1), 155, icon));
    EXPECT_FALSE(CommentClick(c, map, cell(2, 1), 155, cell(2, 1), 100, icon));
}

TEST_F(GridMouseTest, InASubGroupChartEveryValueCellCarriesItsOwnIcon) {
    WorkingChart& c = useChart(kSubGroupChartType, {1, 2, 3, 4, 5, 6}, 1);
    c.Comments[4] = "value 5";
    // Six values in two sub-groups have a stride of 3, so row 2, column 2 is value 3 + 1 = 4. Its
    // strip runs from 244 to 260.
    EXPECT_EQ(CommentIconUnder(c, GridMapFor(c), cell(2, 2), 255, 16), 4);
}

TEST_F(GridMouseTest, AClickOnAUserLabelOpensItsEditorOnlyWithTheSwitchOn) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    // A nonzero value stands for labels of the user's own; with 0, further down, there is nothing
    // to edit.
    c.HAxLT = 5;
    const GridMap map = GridMapFor(c);
    // x = 30 is in the heading column and y = 45 in the current row, which covers 40 up to 60. Row
    // 2 gives point 1.
    LabelClickInput in{.x = 30,
                       .y = 45,
                       .headingWidth = 60,
                       .rowHeight = 20,
                       .colWidth = 100,
                       .currentRowTop = 40,
                       .currentColLeft = 60};
    EXPECT_EQ(LabelClick(c, map, {2, 1, 2, 1}, in, true), 1);
    EXPECT_FALSE(LabelClick(c, map, {2, 1, 2, 1}, in, false));
    // Two selected rows leave open which label is meant.
    EXPECT_FALSE(LabelClick(c, map, {2, 1, 3, 1}, in, true));
    in.y = 60;  // the row below the current one
    EXPECT_FALSE(LabelClick(c, map, {2, 1, 2, 1}, in, true));
    c.HAxLT = 0;
    // Back inside the row, so the missing user labels are the only reason left for the refusal.
    in.y = 45;
    EXPECT_FALSE(LabelClick(c, map, {2, 1, 2, 1}, in, true));
}

TEST_F(GridMouseTest, PAndUChartsExplainTheirColumnHeadings) {
    WorkingChart& c = usePuChart(chart_type::kP, {5}, {1});
    EXPECT_EQ(GridToolTip(c, cell(0, 2)), "Double click to change column description");
    EXPECT_EQ(GridToolTip(c, cell(0, 0)), "");
    EXPECT_EQ(GridToolTip(c, cell(1, 1)), "");
    useChart(chart_type::kRun, {5});
    EXPECT_EQ(GridToolTip(workingChart(), cell(0, 1)), "");
}

struct PopupCase {
    const char* name;
    // The selection and the four switches are the whole input of a case; expected lists the items
    // in menu order, with copy third.
    GridSelection selection;
    bool locked, pareto, userLabels, clipboard;
    PopupMenuState expected;
};

TEST_F(GridMouseTest, ThePopupOffersWhatTheSelectionAndTheChartAllow) {
    // Question, comment, label and symbol act on one point and go off for two rows, while cut,
    // copy and paste accept a range. The label item also needs user labels, and paste needs text
    // on the clipboard.
    const PopupCase cases[] = {
        {"one cell", {2, 1, 2, 1}, false, false, true, true, {true, true, true, true, true, true, true}},
        {"two rows", {2, 1, 3, 1}, false, false, true, true, {false, true, true, true, false, false, false}},
        {"locked", {2, 1, 2, 1}, true, false, true, true, {false, false, true, false, false, false, false}},
        {"pareto", {2, 1, 2, 1}, false, true, false, false, {true, false, true, false, true, false, true}},
        {"no text", {2, 1, 2, 1}, false, false, false, false, {true, true, true, false, true, false, true}},
    };
    for (const PopupCase& k : cases) {
        WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
        c.blnDataLocked = k.locked;
        c.ParetoNumber = k.pareto ? 3 : 0;
        c.HAxLT = k.userLabels ? 5 : 0;
        const PopupMenuState s = PopupMenuFor(c, k.selection, k.clipboard);
        EXPECT_EQ(s.questionEnabled, k.expected.questionEnabled) << k.name;
        EXPECT_EQ(s.cutEnabled, k.expected.cutEnabled) << k.name;
        // Compared with true, not with the table, since copying changes nothing and stays on even
        // for locked data.
        EXPECT_TRUE(s.copyEnabled) << k.name;
        EXPECT_EQ(s.pasteEnabled, k.expected.pasteEnabled) << k.name;
        EXPECT_EQ(s.commentEnabled, k.expected.commentEnabled) << k.name;
        EXPECT_EQ(s.editLabelEnabled, k.expected.editLabelEnabled) << k.name;
        EXPECT_EQ(s.symbolEnabled, k.expected.symbolEnabled) << k.name;
    }
}

TEST_F(GridMouseTest, FilledCircleStoresCodeFourAndShowsCheckedAlsoForMinusFour) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    EXPECT_EQ(SymbolItemCaption(3), "Filled Circle");
    // The menu counts its items from 0 and the chart stores item 3 as code 4. Row 2 leads to point
    // 1.
    EXPECT_TRUE(SetPointSymbol(PopupPoint(GridMapFor(c), 2, 1), 3));
    EXPECT_EQ(c.Symbol[1], 4);
    EXPECT_EQ(CheckedSymbolItem(c, 1), 3);
    // Written straight into the chart, past the command, so no undo step arises. The sign is
    // ignored when the checked item is looked up, and a code without an item, such as 13, gives
    // -1.
    c.Symbol[1] = -4;
    EXPECT_EQ(CheckedSymbolItem(c, 1), 3);
    c.Symbol[1] = 13;
    EXPECT_EQ(CheckedSymbolItem(c, 1), -1);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Symbol"});
    // Undo brings back the value from before the command, not the 13 written directly since.
    UndoActions(1);
    EXPECT_EQ(c.Symbol[1], -1);
}

TEST_F(GridMouseTest, TheSymbolsAddOnIsMentionedOnceWhenItIsNamed) {
    useChart(chart_type::kRun, {1, 2});
    // The new settings store has no entry for the add-on, so there is nothing to mention yet.
    EXPECT_FALSE(CheckSymbolsSetByAddOn(true));
    SaveSetting(kMainApplication, "StartUp", "DiagnosisForSymbolsDLL", "Pinpoint");
    EXPECT_TRUE(SetPointSymbol(0, 1));
    // A second, different symbol is set as well, but the message is not repeated.
    EXPECT_TRUE(SetPointSymbol(0, 2));
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_NE(windows.boxes[0].prompt.find("(Pinpoint)"), std::string::npos);
}

TEST_F(GridMouseTest, EditLabelStoresTheFirstFifteenCharactersOfAChangedAnswer) {
    WorkingChart& c = useChart(chart_type::kRun, {1, 2, 3});
    c.HAxLT = 5;
    std::string asked;
    const auto answer = [&](std::string text) {
        // The text is copied because the parameter is gone when the callable runs; asked is a
        // reference to the test's variable, which outlives each call.
        return [&asked, text](const std::string& prompt, const std::string& title, const std::string& defaultText) {
            asked = title + "|" + defaultText + "|" + prompt;
            return text;
        };
    };
    EXPECT_TRUE(EditPointLabel(1, answer("ABCDEFGHIJKLMNOPQRST")));
    // Twenty letters are cut to fifteen, A to O.
    EXPECT_EQ(c.HAxL[1], "ABCDEFGHIJKLMNO");
    EXPECT_EQ(asked, "Edit Label|L2|" + EditLabelPrompt());
    EXPECT_FALSE(EditPointLabel(1, answer("")));
    // Equal to the stored label, so nothing changes and no second undo step is recorded.
    EXPECT_FALSE(EditPointLabel(1, answer("ABCDEFGHIJKLMNO")));
    EXPECT_EQ(c.HAxL[1], "ABCDEFGHIJKLMNO");
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Edit Label"});
    c.blnDataLocked = true;
    EXPECT_FALSE(EditPointLabel(1, answer("locked")));
}

}  // namespace
}  // namespace vg
