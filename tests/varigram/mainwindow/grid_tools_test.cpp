// The data-entry grid's tools on the main window: the pop-up menu and its symbol list, the comment
// box and the comment view, and the label editor.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include "tests/varigram/mainwindow/tools_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {

namespace {

// The tests here drive the real widgets with synthetic clicks and keys, then read the result from
// the working chart, the recorded steps and the busy state. Grid rows count from 1 while the
// chart's arrays count from 0, so row 2 belongs to Symbol[1], Comments[1] and HAxL[1].
class GridToolsTest : public ToolsTest {
protected:
    QMenu* popup() { return tools().gridMouse.popupMenu(); }
    // The item is looked up by object name among the popup's children. A name that isn't there
    // gives null, and most callers use the result unchecked.
    QAction* popupItem(const QString& name) { return popup()->findChild<QAction*>(name); }
    // The model is asked for the cell's decoration, so the answer doesn't depend on the grid
    // having been repainted. A null variant means no icon.
    bool hasIcon(int row, int col) {
        DataGridModel* model = window->dataEntry()->model();
        return !model->data(model->indexOfCell(row, col), Qt::DecorationRole).isNull();
    }
    // Events are processed before returning, so a test can inspect the popup straight after the
    // call.
    void rightClick(int row, int col) {
        click(grid()->viewport(), cellCentre(row, col), Qt::RightButton);
        QApplication::processEvents();
    }
    void closePopup() {
        popup()->hide();
        QApplication::processEvents();
    }
    QPlainTextEdit* commentText() { return tools().comments.textBox(); }
    void type(QWidget* widget, const QString& text) { QTest::keyClicks(widget, text); }
    // A key can close an editor or move it to another cell. Processing events here lets that
    // finish before the next check.
    void key(QWidget* widget, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, k, modifiers);
        QApplication::processEvents();
    }
    QLineEdit* labelEditor() { return tools().labels.editor(); }
    // A click on a label in the grid's label column, the user-labels switch on.
    void clickLabel(int row) {
        QHeaderView* labels = grid()->verticalHeader();
        // Header sections count from 0: row 2 is section 1, and the click lands 5 pixels below
        // that section's top edge.
        click(labels->viewport(), {10, labels->sectionViewportPosition(row - 1) + 5});
    }
    // This is a click on a check box, so it toggles: a second call in the same test switches user
    // labels off again.
    void switchUserLabelsOn() { find<QCheckBox>(QStringLiteral("chkUserLabels"))->click(); }
};

TEST_F(GridToolsTest, ARightClickOpensThePopupOnTheClickedCell) {
    open({1, 2, 3});
    rightClick(2, 1);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(window->dataEntry()->selection().row, 2);
    EXPECT_TRUE(popupItem(QStringLiteral("mnuGE_0"))->isEnabled());
    EXPECT_TRUE(popupItem(QStringLiteral("mnuGE_8"))->isEnabled());
    EXPECT_FALSE(popupItem(QStringLiteral("mnuGE_7"))->isEnabled());  // no user labels
    closePopup();
    // Inside a selection of two rows the selection stays and the one-cell items are greyed.
    window->dataEntry()->selectCells({1, 1, 3, 1});
    rightClick(2, 1);
    // A rowSel still at 3 shows that the right click on row 2 did not collapse the range to the
    // clicked cell.
    EXPECT_EQ(window->dataEntry()->selection().rowSel, 3);
    EXPECT_FALSE(popupItem(QStringLiteral("mnuGE_0"))->isEnabled());
    EXPECT_FALSE(popupItem(QStringLiteral("mnuGE_6"))->isEnabled());
    EXPECT_FALSE(popupItem(QStringLiteral("mnuGE_8"))->isEnabled());
    EXPECT_TRUE(popupItem(QStringLiteral("mnuGE_3"))->isEnabled());
    // The popup has to be hidden first, or the visibility check after the heading click would see
    // this one.
    closePopup();
    // The headings open no menu.
    click(grid()->horizontalHeader()->viewport(), {60, 5}, Qt::RightButton);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(GridToolsTest, FilledCircleStoresItsCodeAndShowsCheckedWhenThePopupOpensAgain) {
    open({1, 2, 3});
    rightClick(2, 1);
    popupItem(QStringLiteral("mnuGESymb_3"))->trigger();
    closePopup();
    // The stored code is the item's index plus one: item 3 stores 4.
    EXPECT_EQ(workingChart().Symbol[1], 4);
    EXPECT_EQ(steps(), std::vector<std::string>{"Symbol"});
    // A negative code ticks the same item as its positive counterpart, so -4 must still check item
    // 3 and leave item 0 unchecked.
    workingChart().Symbol[1] = -4;
    rightClick(2, 1);
    EXPECT_TRUE(popupItem(QStringLiteral("mnuGESymb_3"))->isChecked());
    EXPECT_FALSE(popupItem(QStringLiteral("mnuGESymb_0"))->isChecked());
}

TEST_F(GridToolsTest, TheQuestionItemQuestionsTheValue) {
    open({1, 2, 3});
    rightClick(3, 1);
    popupItem(QStringLiteral("mnuGE_0"))->trigger();
    // Row 3 is index 2 in the array, and 1 marks the value as questioned.
    EXPECT_EQ(workingChart().XDataI[2], 1);
}

TEST_F(GridToolsTest, EditLabelStoresAtMostFifteenCharacters) {
    // With HAxLT set the chart has user labels, which is what enables mnuGE_7. In the first popup
    // test, which leaves it alone, the same item is greyed.
    open({1, 2, 3}, [](WorkingChart& c) { c.HAxLT = 5; });
    std::string asked;
    // Replacing the prompt keeps a modal box from halting the test, and records the title and
    // default text it was given. The answer is 20 characters long, so storing it has to drop the
    // last five.
    window->dataEntry()->ask = [&](const std::string&, const std::string& title, const std::string& defaultText) {
        asked = title + ":" + defaultText;
        return std::string("Twenty characters!!!");
    };
    rightClick(2, 1);
    ASSERT_TRUE(popupItem(QStringLiteral("mnuGE_7"))->isEnabled());
    popupItem(QStringLiteral("mnuGE_7"))->trigger();
    EXPECT_EQ(asked, "Edit Label:L2");
    EXPECT_EQ(workingChart().HAxL[1], "Twenty characte");
    // Vertical header section 1 is grid row 2. Reading it through the model shows that the grid
    // displays the shortened label too.
    EXPECT_EQ(window->dataEntry()->model()->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(),
              QStringLiteral("Twenty characte"));
    EXPECT_EQ(steps(), std::vector<std::string>{"Edit Label"});
}

TEST_F(GridToolsTest, ATwoLineCommentIsStoredWithOneLineBreakCharacterAndItsIconAppears) {
    open({1, 2, 3});
    // With the user's name switched off a new comment starts empty, so the stored text is exactly
    // what is typed.
    appState().options.AddUserName = false;
    select(2, 1);
    choose("mnuEdit", "mnuComment");
    QFrame* box = tools().comments.box();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(coreState().BusyState, 7);
    // The box opens below the cell.
    const QRect cell = tools().gridMouse.cellRectIn(2, 1, window->centralWidget());
    // QRect::bottom() is the last pixel row inside the cell, hence the + 1. The cell is measured
    // in the central widget's coordinates to compare with the box's position.
    EXPECT_EQ(box->pos(), QPoint(cell.left(), cell.bottom() + 1));
    type(commentText(), QStringLiteral("first"));
    key(commentText(), Qt::Key_Return);
    type(commentText(), QStringLiteral("second"));
    // Return alone adds a line to the comment; Shift with Return stores it and closes the box.
    key(commentText(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_FALSE(box->isVisible());
    // The line break is stored as the single character 0x7f. A hex escape takes in every hex digit
    // that follows, so this literal works because "s" isn't one; a second word starting with a to
    // f would need the literal split in two.
    EXPECT_EQ(workingChart().Comments[1], "first\x7fsecond");
    EXPECT_EQ(steps(), std::vector<std::string>{"Comments"});
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_TRUE(hasIcon(2, 1));
    EXPECT_EQ(coreState().BusyState, 0);
    // Opened again, the line break shows as one.
    choose("mnuEdit", "mnuComment");
    EXPECT_EQ(commentText()->toPlainText(), QStringLiteral("first\nsecond"));
    key(commentText(), Qt::Key_Escape);
}

TEST_F(GridToolsTest, ANewCommentStartsWithTheUsersNameAndEscapeLeavesNoComment) {
    open({1, 2, 3});
    appState().options.AddUserName = true;
    appState().options.CommentsUserName = "Ann";
    select(1, 1);
    choose("mnuEdit", "mnuComment");
    EXPECT_EQ(commentText()->toPlainText(), QStringLiteral("Ann:\n"));
    // "Ann:" and the line break make five characters, so position 5 is the start of the second
    // line, ready for typing.
    EXPECT_EQ(commentText()->textCursor().position(), 5);
    EXPECT_TRUE(hasIcon(1, 1)) << "the cell being written shows its icon";
    type(commentText(), QStringLiteral("typed"));
    key(commentText(), Qt::Key_Escape);
    // Escape drops the prefilled name along with the typed text. Otherwise merely opening the box
    // would leave "Ann:" behind as a comment.
    EXPECT_EQ(workingChart().Comments[0], "");
    EXPECT_FALSE(hasIcon(1, 1));
    EXPECT_TRUE(steps().empty());
}

TEST_F(GridToolsTest, AClickOutsideTheBoxStoresTheCommentAndAnEditOfLetterCaseIsKept) {
    open({1, 2, 3}, [](WorkingChart& c) { c.Comments[0] = "Pump"; });
    appState().options.AddUserName = false;
    select(1, 1);
    choose("mnuEdit", "mnuComment");
    commentText()->selectAll();
    type(commentText(), QStringLiteral("pump"));
    click(grid()->viewport(), cellCentre(3, 1));
    EXPECT_FALSE(tools().comments.box()->isVisible());
    // Only the case of one letter differs, so a comparison that ignores case would take the
    // comment as unchanged and lose the edit.
    EXPECT_EQ(workingChart().Comments[0], "pump");
    // The click went to the box, not to the grid.
    EXPECT_EQ(window->dataEntry()->selection().row, 1);
}

TEST_F(GridToolsTest, APChartsCommentIsWrittenOnItsFirstDataColumn) {
    open({4, 5, 6}, {}, chart_type::kP);
    appState().options.AddUserName = false;
    select(2, 2);
    choose("mnuEdit", "mnuComment");
    // The selection starts in column 2, and opening the box moves it to column 1.
    EXPECT_EQ(window->dataEntry()->selection().col, 1);
    type(commentText(), QStringLiteral("late"));
    key(commentText(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(workingChart().Comments[1], "late");
}

TEST_F(GridToolsTest, ACommentOfLockedDataCanOnlyBeViewed) {
    open({1, 2, 3}, [](WorkingChart& c) {
        c.Comments[0] = "Pump";
        c.blnDataLocked = true;
    });
    select(1, 1);
    choose("mnuEdit", "mnuComment");
    EXPECT_EQ(
        window->statusPanel(QStringLiteral("simple"))->text(),
        QStringLiteral("Press Shift & Enter, or click outside of the shaded box, when finished viewing (data locked)"));
    // The keystroke must have no effect on the text, as the box is only a view while the data is
    // locked.
    type(commentText(), QStringLiteral("x"));
    EXPECT_EQ(commentText()->toPlainText(), QStringLiteral("Pump"));
    key(commentText(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(workingChart().Comments[0], "Pump");
    EXPECT_TRUE(steps().empty());
}

TEST_F(GridToolsTest, TheEditMenusCommentItemsFollowTheSelectionAndOpenTheCommentBox) {
    open({1, 2, 3}, [](WorkingChart& c) { c.Comments[2] = "note"; });
    appState().options.AddUserName = false;
    // The range covers rows 1 and 2, and a comment belongs to a single cell.
    window->dataEntry()->selectCells({1, 1, 2, 1});
    QMenu* edit = openMenu("mnuEdit");
    EXPECT_FALSE(item("mnuComment")->isEnabled()) << "two rows";
    closeMenu(edit);
    select(1, 1);
    // The menu is opened afresh after the selection changes, since the item states are checked as
    // they stand on opening.
    edit = openMenu("mnuEdit");
    EXPECT_TRUE(item("mnuComment")->isEnabled());
    EXPECT_FALSE(item("mnuDelComment")->isEnabled()) << "no comment to delete";
    closeMenu(edit);
    select(3, 1);
    choose("mnuEdit", "mnuComment");
    ASSERT_TRUE(tools().comments.box()->isVisible());
    EXPECT_EQ(commentText()->toPlainText(), QStringLiteral("note"));
    key(commentText(), Qt::Key_Escape);
}

TEST_F(GridToolsTest, DeleteCommentEmptiesItAndTheChartCountsAsChanged) {
    open({1, 2, 3}, [](WorkingChart& c) { c.Comments[2] = "note"; });
    // Clearing the flag first means the later check can only be satisfied by the deletion.
    workingChart().blnChartChanged = false;
    select(3, 1);
    choose("mnuEdit", "mnuDelComment");
    EXPECT_EQ(workingChart().Comments[2], "");
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_EQ(steps(), std::vector<std::string>{"Delete Comment"});
}

TEST_F(GridToolsTest, TheCommentIconOpensAViewThatClosesWhenThePointerLeavesIt) {
    open({1, 2, 3}, [](WorkingChart& c) { c.Comments[1] = "Seal\x7freplaced"; });
    const QRect cell = grid()->visualRect(window->dataEntry()->model()->indexOfCell(2, 1));
    // The point lies 3 pixels inside the cell's right edge at mid-height, where the comment icon
    // is hit.
    const QPoint icon(cell.right() - 3, cell.center().y());
    // The eye shows over the icon only.
    mouse(grid()->viewport(), QEvent::MouseMove, icon, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(grid()->viewport()->cursor().shape(), Qt::BitmapCursor);
    mouse(grid()->viewport(), QEvent::MouseMove, cell.center() - QPoint(20, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_NE(grid()->viewport()->cursor().shape(), Qt::BitmapCursor);

    // Synthetic mouse events don't move the real pointer, so the ribbon is told where it is, in
    // global coordinates. The lambda outlives this statement and copies the icon's position.
    tools().ribbon.pointerSource = [this, icon] { return grid()->viewport()->mapToGlobal(icon); };
    click(grid()->viewport(), icon);
    QApplication::processEvents();
    ASSERT_TRUE(tools().comments.viewShown());
    EXPECT_TRUE(tools().comments.box()->isVisible());
    EXPECT_EQ(commentText()->toPlainText(), QStringLiteral("Seal\nreplaced"));
    EXPECT_TRUE(commentText()->isReadOnly());
    // The timer's handler is called directly, so nothing waits for its interval. With the pointer
    // still on the icon the view stays open; once the pointer is reported at (5, 5), the next call
    // closes it.
    tools().ribbon.timGeneralInfo_Timer();
    EXPECT_TRUE(tools().comments.box()->isVisible());
    tools().ribbon.pointerSource = [this] { return grid()->viewport()->mapToGlobal(QPoint(5, 5)); };
    tools().ribbon.timGeneralInfo_Timer();
    EXPECT_FALSE(tools().comments.box()->isVisible());
    // Closing the view also stops the watch timer, so it doesn't keep polling the pointer.
    EXPECT_FALSE(tools().ribbon.watchTimer()->isActive());
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(GridToolsTest, TheLabelEditorStoresAtMostItsLengthAndDownOnTheLastLabelClosesIt) {
    open({1, 2, 3}, [](WorkingChart& c) { c.HAxLT = 5; });
    switchUserLabelsOn();
    select(3, 1);
    clickLabel(3);
    ASSERT_TRUE(labelEditor()->isVisible());
    EXPECT_EQ(labelEditor()->text(), QStringLiteral("L3"));
    labelEditor()->selectAll();
    type(labelEditor(), QStringLiteral("A label of twenty ch"));
    // The editor limits the text while it is typed: of 20 characters the first 15 remain, before
    // anything is stored.
    EXPECT_EQ(labelEditor()->text(), QStringLiteral("A label of twen"));
    // The third label has no successor, so Down stores the text and closes the editor instead of
    // moving on.
    key(labelEditor(), Qt::Key_Down);
    EXPECT_FALSE(labelEditor()->isVisible());
    EXPECT_EQ(workingChart().HAxL[2], "A label of twen");
    EXPECT_EQ(steps(), std::vector<std::string>{"Label Change"});
    EXPECT_TRUE(workingChart().blnChartChanged);
}

TEST_F(GridToolsTest, TheLabelEditorStepsAlongTheLabelsAndEscapeDropsTheEdit) {
    open({1, 2, 3}, [](WorkingChart& c) { c.HAxLT = 5; });
    switchUserLabelsOn();
    select(1, 1);
    clickLabel(1);
    ASSERT_TRUE(labelEditor()->isVisible());
    key(labelEditor(), Qt::Key_Up);  // the first label: nothing happens
    EXPECT_TRUE(labelEditor()->isVisible());
    EXPECT_EQ(tools().labels.editedIndex(), 0);
    key(labelEditor(), Qt::Key_Down);  // unchanged: no step, on to the second label
    EXPECT_EQ(tools().labels.editedIndex(), 1);
    // The grid's selection follows the editor: label index 1 is row 2.
    EXPECT_EQ(window->dataEntry()->selection().row, 2);
    type(labelEditor(), QStringLiteral("x"));
    key(labelEditor(), Qt::Key_Escape);
    EXPECT_FALSE(labelEditor()->isVisible());
    EXPECT_EQ(workingChart().HAxL[1], "L2");
    // Neither the move away from the unchanged first label nor the edit dropped by Escape records
    // a step.
    EXPECT_TRUE(steps().empty());
    // Without the switch a click on a label opens nothing.
    switchUserLabelsOn();
    clickLabel(2);
    EXPECT_FALSE(labelEditor()->isVisible());
}

TEST_F(GridToolsTest, EnterStoresTheLabelAndMovesToThePointsValue) {
    open({1, 2, 3}, [](WorkingChart& c) { c.HAxLT = 5; });
    switchUserLabelsOn();
    select(2, 1);
    clickLabel(2);
    labelEditor()->selectAll();
    type(labelEditor(), QStringLiteral("Tue"));
    key(labelEditor(), Qt::Key_Return);
    EXPECT_FALSE(labelEditor()->isVisible());
    EXPECT_EQ(workingChart().HAxL[1], "Tue");
    EXPECT_EQ(window->dataEntry()->selection().col, 1);
    EXPECT_EQ(steps(), std::vector<std::string>{"Label Change"});
}

}  // namespace
}  // namespace vg::testing
