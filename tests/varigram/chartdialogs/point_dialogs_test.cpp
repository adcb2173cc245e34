// The labels and symbols dialogs on Qt, driven by clicks, picks and keys on the offscreen
// platform: the label grid with its menus and editor, the date frames' notices, the symbol
// grids with their hot keys, the sequence question, and what OK and Cancel leave in the chart.
// Under Xvfb the screenshot test saves both dialogs as pictures.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/chartdialogs/labels_dialog.h"
#include "varigram/chartdialogs/point_dialog_openers.h"
#include "varigram/chartdialogs/symbol_question_dialog.h"
#include "varigram/chartdialogs/symbols_dialog.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

namespace ct = chart_type;
using testing::whenShown;

// Each dialog test sets up a working chart, opens a dialog on it and reaches its controls by their
// object names, then compares the chart with what the control should have done. The dialogs write
// to the chart while they are open, so the checks can read it before OK. OK then leaves one undo
// entry for the whole visit, and Cancel restores the chart. A modal question needs its answer
// queued with whenShown before the step that opens it, since that step does not return until the
// question closes.
class PointDialogsTest : public testing::DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        // A new in-memory store for each test, installed after the base set-up, keeps what one
        // test's dialogs store away from the next test.
        installUserSettings(std::make_shared<MemoryUserSettings>());
    }
    template <typename W>
    static W* find(QWidget* dialog, const char* name) {
        // The search goes through all levels of children and matches both name and class, so a
        // widget of the right name but another class counts as not found.
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // QAbstractButton covers push buttons, radio buttons and check boxes alike. A click on a check
    // box toggles it, and a click on a disabled button does nothing.
    static void click(QWidget* dialog, const char* name) { find<QAbstractButton>(dialog, name)->click(); }
    // An item picked from a list as the user picks it.
    static void pick(QWidget* dialog, const char* name, int item) {
        QComboBox* list = find<QComboBox>(dialog, name);
        list->setCurrentIndex(item);
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so it is emitted by hand. It goes out even when the item was already the current one.
        // Items count from 0.
        Q_EMIT list->activated(item);
    }
    static void typeYear(QWidget* dialog, const char* name, const char* year) {
        QComboBox* list = find<QComboBox>(dialog, name);
        list->setEditText(QString::fromLatin1(year));
        // Text set from code does not finish an edit, so the signal that Enter or a loss of focus
        // would give is sent here. The list must be editable, as otherwise it has no line edit.
        Q_EMIT list->lineEdit()->editingFinished();
    }
    // Runs a menu's action without opening the menu. Actions are not widgets, so the search is for
    // QAction and not through find.
    static void trigger(QWidget* dialog, const char* action) {
        QAction* a = dialog->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    static std::string text(QWidget* dialog, const char* name) {
        return find<QLabel>(dialog, name)->text().toStdString();
    }
    static std::string placeHeader(QWidget* dialog, int row) {
        const QAbstractItemModel* model = find<QTableView>(dialog, "fgLabels")->model();
        // Places count from 1 as the user sees them, the model's header sections from 0: place 2
        // is section 1.
        return model->headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString().toStdString();
    }
    // The labels of the first n places; place 1 is HAxL[0].
    static std::vector<std::string> labels(const WorkingChart& c, int n) {
        std::vector<std::string> out;
        for (Long p = 0; p < n; ++p) out.push_back(c.HAxL[p]);
        return out;
    }
    static std::vector<Integer> symbols(const WorkingChart& c) {
        std::vector<Integer> out;
        // GVMax is the last index and not the count, hence the <=: a chart of 10 points has GVMax
        // 9 and gives 10 symbols.
        for (Long p = 0; p <= c.GVMax; ++p) out.push_back(c.Symbol[p]);
        return out;
    }
    // A run chart of n points with the labels "L1", "L2", ... as user texts.
    WorkingChart& userLabelled(int n) {
        WorkingChart& c = useChart(ct::kRun, std::vector<Single>(std::size_t(n), 2.0f));
        c.HAxLT = kLabelTexts;
        // A hundred zero bytes stand for a chart without omissions, so numbering starts out
        // unbroken.
        c.Omissions = std::string(100, '\0');
        return c;
    }
    // Numbers from 1 in steps of 1, applied in the dialog.
    static void applyNumbers(frmlabels& dialog) {
        // The type comes first because picking one empties the omissions; the numbers applied
        // below therefore run without a gap even if a range was omitted before.
        pick(&dialog, "cmbtype", 0);
        find<QLineEdit>(&dialog, "txtnosstart")->setText(QStringLiteral("1"));
        find<QLineEdit>(&dialog, "txtnosstep")->setText(QStringLiteral("1"));
        click(&dialog, "cmdseq");
    }
};

// Omitting places 2 to 4 drops the labels 2, 3 and 4, not the points: place 1 keeps 1, place 2 now
// shows 5, and each later place shows its number plus 3.
TEST_F(PointDialogsTest, OmitRangeMarksThePlaceAndItsNoteAndReinsertBringsTheLabelsBack) {
    WorkingChart& c = userLabelled(10);
    frmlabels dialog;
    dialog.show();
    applyNumbers(dialog);
    EXPECT_EQ(labels(c, 4), (std::vector<std::string>{"1", "2", "3", "4"}));

    dialog.selectRows(2, 4);
    trigger(&dialog, "mnuomitrange");
    // The cast reads the byte as 0 to 255 whether or not char is signed on the platform.
    EXPECT_EQ(int(static_cast<unsigned char>(c.Omissions[0])), 6);
    EXPECT_EQ(int(static_cast<unsigned char>(c.Omissions[1])), 1);
    EXPECT_EQ(labels(c, 5), (std::vector<std::string>{"1", "5", "6", "7", "8"}));
    EXPECT_EQ(placeHeader(&dialog, 2), "2~");
    EXPECT_EQ(placeHeader(&dialog, 3), "3");
    EXPECT_EQ(find<QTableView>(&dialog, "fgLabels")->model()->index(1, 0).data().toString(), QStringLiteral("5"))
        << "the grid shows the labels made anew";

    // The note belongs to the selected place: it shows on place 2, where three labels are left
    // out, and goes away on place 3.
    dialog.selectRows(2, 2);
    QLabel* note = find<QLabel>(&dialog, "lblomissions");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().toStdString(), "3 labels are omitted");
    dialog.selectRows(3, 3);
    EXPECT_FALSE(note->isVisible()) << "no omission at place 3";
    dialog.selectRows(2, 2);
    pick(&dialog, "cmbtype", 1);
    EXPECT_EQ(placeHeader(&dialog, 2), "2") << "a type picked empties the omissions";
    EXPECT_FALSE(note->isVisible());
    // Changing the type has removed the first omission, so the same range is omitted again to give
    // the reinsert below something to bring back.
    pick(&dialog, "cmbtype", 0);
    dialog.selectRows(2, 4);
    trigger(&dialog, "mnuomitrange");

    dialog.selectRows(2, 2);
    trigger(&dialog, "mnureinsert");
    EXPECT_EQ(labels(c, 10), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(placeHeader(&dialog, 2), "2");
    EXPECT_FALSE(note->isVisible());

    click(&dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Labels"});
    // One undo step takes back the label kind and the texts together, past all the omitting, type
    // changes and reinserting done in the dialog.
    UndoActions(1);
    EXPECT_EQ(c.HAxLT, kLabelTexts);
    EXPECT_EQ(labels(c, 2), (std::vector<std::string>{"L1", "L2"}));
}

// The controls with index 1 belong to the days frame and those with index 0 to the weeks frame.
// List items count from 0, so month item 6 is July and day item 4 is the 5th.
TEST_F(PointDialogsTest, TheDaysFrameTellsTheTrueWeekdayAndApplyMakesDatedLabels) {
    WorkingChart& c = userLabelled(6);
    frmlabels dialog;
    dialog.show();
    pick(&dialog, "cmbtype", 1);
    click(&dialog, "optfull");
    // The labels expected below hold both weekday and date, so both boxes must be ticked from the
    // start.
    ASSERT_TRUE(find<QCheckBox>(&dialog, "chkdaysday")->isChecked());
    ASSERT_TRUE(find<QCheckBox>(&dialog, "chkdaysdate")->isChecked());
    typeYear(&dialog, "cmbweeksyear(1)", "97");
    pick(&dialog, "cmbweeksmonth(1)", 6);
    pick(&dialog, "cmbweeksday(1)", 4);
    QLabel* note = find<QLabel>(&dialog, "lbldoday");
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbdays")->currentText(), QStringLiteral("Sat"))
        << "the weekday follows the date";
    EXPECT_EQ(note->text().toStdString(), "(Assuming year 1997)");
    EXPECT_TRUE(note->isVisible());

    // Item 3 contradicts 5 July 1997, which was a Saturday. The note then turns from the assumed
    // year to the correct weekday, in red.
    pick(&dialog, "cmbdays", 3);
    EXPECT_EQ(note->text().toStdString(), "(Sat is the correct day)");
    EXPECT_TRUE(note->styleSheet().contains(QStringLiteral("red")));
    pick(&dialog, "cmbdays", 5);
    pick(&dialog, "cmbdate(1)", 1);
    click(&dialog, "cmdseq");
    // The full week was chosen above, yet the kind stored is working days, because the Saturday
    // picked decides it. After Saturday the 5th comes Monday the 7th, with Sunday left out.
    EXPECT_EQ(c.HAxLT, kLabelWorkingDays) << "Saturday picked makes a six-day week";
    EXPECT_EQ(labels(c, 3), (std::vector<std::string>{"Sat 05 Jul 97", "Mon 07 Jul 97", "Tue 08 Jul 97"}));
    EXPECT_TRUE(find<QCheckBox>(&dialog, "chkvert")->isChecked()) << "long labels stand upright";

    // The five-day week from Thursday 3 July 1997 skips the weekend.
    typeYear(&dialog, "cmbweeksyear(1)", "1997");
    pick(&dialog, "cmbweeksday(1)", 2);
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbdays")->currentText(), QStringLiteral("Thu"));
    click(&dialog, "optwork");
    EXPECT_EQ(find<QComboBox>(&dialog, "cmbdays")->currentText(), QStringLiteral("Thu")) << "Thursday is a working day";
    EXPECT_FALSE(note->isVisible()) << "a four-digit year of the right weekday needs no note";
    click(&dialog, "cmdseq");
    // The year appears with as many digits as were typed: 97 gave "97" above, 1997 gives "1997"
    // here. After Friday the 4th the next label is Monday the 7th.
    EXPECT_EQ(labels(c, 3), (std::vector<std::string>{"Thu 03 Jul 1997", "Fri 04 Jul 1997", "Mon 07 Jul 1997"}));

    pick(&dialog, "cmbtype", 2);
    // A two-digit year is completed to the likely century: 05 becomes 2005 here, while 97 became
    // 1997 in the days frame. A year typed in full leaves nothing to assume, and the note hides.
    typeYear(&dialog, "cmbweeksyear(0)", "05");
    EXPECT_TRUE(find<QLabel>(&dialog, "lblweeksyear")->isVisible());
    EXPECT_EQ(text(&dialog, "lblweeksyear"), "(Assuming year 2005)");
    typeYear(&dialog, "cmbweeksyear(0)", "2005");
    EXPECT_FALSE(find<QLabel>(&dialog, "lblweeksyear")->isVisible());
}

TEST_F(PointDialogsTest, UserLabelsArePastedAndTypedInTheGrid) {
    WorkingChart& c = userLabelled(8);
    frmlabels dialog;
    dialog.show();
    // Keyboard focus takes effect only in an active window, and the editor's opening and closing
    // below depend on focus.
    QApplication::setActiveWindow(&dialog);
    dialog.selectRows(3, 3);
    // A tab and a line break both separate labels, so this text holds three. They fill places 3, 4
    // and 5, and place 6 keeps L6.
    QApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc"));
    trigger(&dialog, "mnupaste");
    EXPECT_EQ(labels(c, 6), (std::vector<std::string>{"L1", "L2", "a", "b", "c", "L6"}));

    // A character typed on the grid opens the editor with it after the cell's text; Enter stores
    // the text and goes on to the next place, Up stores and goes back.
    QTableView* grid = find<QTableView>(&dialog, "fgLabels");
    QLineEdit* editor = find<QLineEdit>(&dialog, "txtInput");
    dialog.selectRows(1, 1);
    grid->setFocus();
    QTest::keyClicks(grid, QStringLiteral("x"));
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("L1x"));
    QTest::keyClicks(editor, QStringLiteral("y"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(c.HAxL[0], "L1xy");
    EXPECT_EQ(dialog.currentRow(), 2);
    // Moving on loads the next place's text into the editor, which stays open, so a run of labels
    // can be typed without going back to the grid.
    EXPECT_EQ(editor->text(), QStringLiteral("L2"));
    editor->setText(QStringLiteral("second"));
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(c.HAxL[1], "second");
    EXPECT_EQ(dialog.currentRow(), 1);
    editor->setText(QStringLiteral("0123456789abcdefg"));
    // setText does not emit textEdited, so the signal is sent by hand to start the length check.
    // The 17 characters are cut to 15 with a single beep, which also shows that the steps before
    // gave none.
    Q_EMIT editor->textEdited(editor->text());
    EXPECT_EQ(editor->text(), QStringLiteral("0123456789abcde")) << "a label holds 15 characters";
    EXPECT_EQ(windows.beeps, 1);

    // Leaving the editor drops what it holds; a generated type leaves the grid to its
    // definition: no editor, no paste.
    editor->setText(QStringLiteral("dropped"));
    // Taking the focus away closes the editor without storing, unlike Enter and Up, so place 1
    // keeps L1xy.
    find<QComboBox>(&dialog, "cmbtype")->setFocus();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(c.HAxL[0], "L1xy");
    applyNumbers(dialog);
    dialog.selectRows(1, 1);
    grid->setFocus();
    QTest::keyClicks(grid, QStringLiteral("z"));
    EXPECT_FALSE(editor->isVisible());
    dialog.selectRows(3, 3);
    // The clipboard still holds the three labels pasted earlier, so an accepted paste would turn
    // the "3" at place 3 into "a".
    trigger(&dialog, "mnupaste");
    EXPECT_EQ(c.HAxL[2], "3");
}

TEST_F(PointDialogsTest, TheEditorScrollsTheGridOnlyToKeepItsRowInView) {
    userLabelled(30);
    frmlabels dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QTableView* grid = find<QTableView>(&dialog, "fgLabels");
    QLineEdit* editor = find<QLineEdit>(&dialog, "txtInput");
    // rowAt(0) is the row at the top edge of the visible area, counted from 0; adding 1 gives the
    // place number.
    const auto topRow = [grid] { return grid->rowAt(0) + 1; };
    dialog.selectRows(1, 1);
    grid->setFocus();
    // Enter on the grid opens the editor on the current row without moving on, so the first step
    // below goes from row 1 to row 2.
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_TRUE(editor->isVisible());
    ASSERT_EQ(topRow(), 1);
    // Enter goes on down the rows; the grid scrolls one row when the next would be the twelfth
    // shown, and not before.
    struct Step {
        // The state expected after the key: row is the current place and top the first place in
        // view, both counted from 1.
        Qt::Key key;
        Long row, top;
    };
    const Step steps[] = {{Qt::Key_Return, 2, 1},  {Qt::Key_Return, 3, 1},  {Qt::Key_Down, 4, 1},
                          {Qt::Key_Return, 5, 1},  {Qt::Key_Return, 6, 1},  {Qt::Key_Return, 7, 1},
                          {Qt::Key_Return, 8, 1},  {Qt::Key_Return, 9, 1},  {Qt::Key_Return, 10, 1},
                          {Qt::Key_Return, 11, 1}, {Qt::Key_Return, 12, 2}, {Qt::Key_Down, 13, 3},
                          {Qt::Key_Up, 12, 3},     {Qt::Key_Up, 3, 3},      {Qt::Key_Up, 2, 2}};
    for (const Step& step : steps) {
        // This step stands for nine presses, from row 12 up to row 3. The top stays at 3
        // throughout, and only the next Up, to row 2, scrolls back.
        if (step.key == Qt::Key_Up && step.row == 3) {
            for (int i = 0; i < 9; ++i) QTest::keyClick(editor, Qt::Key_Up);
        } else {
            QTest::keyClick(editor, step.key);
        }
        EXPECT_EQ(dialog.currentRow(), step.row);
        EXPECT_EQ(topRow(), step.top) << "at row " << step.row;
        EXPECT_TRUE(editor->isVisible()) << "at row " << step.row;
    }
}

TEST_F(PointDialogsTest, CancelPutsBackTheLabelsAndLockedDataAreOnlyShown) {
    WorkingChart& c = userLabelled(10);
    // A known starting value for the upright setting, so that the click on chkvert changes
    // something that Cancel must restore.
    c.HAxlV = kFalse;
    c.blnChartChanged = false;
    {
        frmlabels dialog;
        dialog.show();
        applyNumbers(dialog);
        dialog.selectRows(2, 4);
        trigger(&dialog, "mnuomitrange");
        click(&dialog, "chkvert");
        click(&dialog, "cmdCan");
    }
    EXPECT_EQ(c.HAxLT, kLabelTexts);
    EXPECT_EQ(labels(c, 3), (std::vector<std::string>{"L1", "L2", "L3"}));
    EXPECT_EQ(c.Omissions, std::string(100, '\0'));
    EXPECT_EQ(c.HAxlV, kFalse);
    EXPECT_TRUE(undoDescriptions().empty());

    c.blnDataLocked = true;
    frmlabels locked;
    locked.show();
    for (const char* name : {"cmbtype", "cmdseq", "chkvert", "chkData"})
        EXPECT_FALSE(find<QWidget>(&locked, name)->isEnabled()) << name;
    QTableView* grid = find<QTableView>(&locked, "fgLabels");
    locked.selectRows(1, 1);
    grid->setFocus();
    QTest::keyClicks(grid, QStringLiteral("x"));
    EXPECT_FALSE(find<QLineEdit>(&locked, "txtInput")->isVisible());
    click(&locked, "cmdOK");
    // With locked data, OK ends the dialog as Cancel would: the result is Rejected and no undo
    // entry is made.
    EXPECT_EQ(locked.result(), QDialog::Rejected);
    EXPECT_TRUE(undoDescriptions().empty());
}

TEST_F(PointDialogsTest, HotKeysAndTypedCharactersSetTheSymbolsOfTheSelectedRows) {
    WorkingChart& c = userLabelled(10);
    // The first and third numbers are the first and last selected rows, counted from 1: rows 3 to
    // 7 are Symbol[2] to Symbol[6].
    frmsymbols dialog(GridSelection{3, 1, 7, 1});
    dialog.show();
    QTableView* grid = find<QTableView>(&dialog, "fgSymbols");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    // A point without a symbol holds -1. Ctrl+Shift+O gives symbol 4 to all five selected rows at
    // once.
    EXPECT_EQ(symbols(c), (std::vector<Integer>{-1, -1, 4, 4, 4, 4, 4, -1, -1, -1}));
    EXPECT_EQ(grid->model()->index(2, 1).data().toString(), QStringLiteral(" 2")) << "the value on the graph";

    // Model indexes count from 0, so this is the ninth point, in the symbol column.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(8, 2), QItemSelectionModel::ClearAndSelect);
    QTest::keyClicks(grid, QStringLiteral("A"));
    // A typed character is stored as its code, 65 for A, in the same field that holds the small
    // numbers of the special symbols. Ctrl+B below replaces it with 1.
    EXPECT_EQ(c.Symbol[8], 65);
    EXPECT_EQ(grid->model()->index(8, 2).data().toString(), QStringLiteral("A"));
    QTest::keyClick(grid, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(c.Symbol[8], 1);

    // Keys on the label column set nothing.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QTest::keyClicks(grid, QStringLiteral("Q"));
    EXPECT_EQ(c.Symbol[0], -1);

    // A click on a special symbol's picture types it into the grid with the focus.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(9, 2), QItemSelectionModel::ClearAndSelect);
    // QTest delivers keys straight to the grid, but the picture's click goes to whichever grid has
    // the focus, so here the window must really be active.
    QApplication::setActiveWindow(&dialog);
    grid->setFocus();
    QLabel* diamond = find<QLabel>(&dialog, "imgsymb(7)");
    QTest::mouseClick(diamond, Qt::LeftButton);
    ASSERT_TRUE(dialog.isActiveWindow());
    EXPECT_EQ(c.Symbol[9], 7);
}

TEST_F(PointDialogsTest, ApplyAsksWhetherTheSequenceGoesOnTheSelectedPointsOnly) {
    WorkingChart& c = userLabelled(12);
    // The literal is split because a hex escape takes in all hex digits that follow, and A is one.
    // Byte 0x84 is 132, special symbol 2, by the same count that makes byte 142 symbol 12.
    c.Symb =
        "\x84"
        "A";
    frmsymbols dialog(GridSelection{5, 1, 9, 1});
    dialog.show();
    whenShown("frmsymqu", [](QWidget* question) {
        EXPECT_TRUE(find<QPushButton>(question, "cmdselected")->isDefault()) << "Apply offers the selected points";
        click(question, "cmdselected");
    });
    click(&dialog, "cmdseq");
    // The sequence starts anew at the first selected point: points 5 to 9 get 2, 65, 2, 65, 2, and
    // the rest keep -1.
    EXPECT_EQ(symbols(c), (std::vector<Integer>{-1, -1, -1, -1, 2, 65, 2, 65, 2, -1, -1, -1}));
    EXPECT_EQ(dialog.question()->tag(), QStringLiteral("selected"));

    whenShown("frmsymqu", [](QWidget* question) { click(question, "cmdcan"); });
    click(&dialog, "cmdseq");
    EXPECT_EQ(c.Symbol[0], -1) << "a cancelled question changes nothing";

    whenShown("frmsymqu", [](QWidget* question) { click(question, "cmdall"); });
    click(&dialog, "cmdseq");
    // Applied to all, the sequence starts at point 1 and overwrites what the selected points got
    // before.
    EXPECT_EQ(symbols(c), (std::vector<Integer>{2, 65, 2, 65, 2, 65, 2, 65, 2, 65, 2, 65}));

    click(&dialog, "chktrans");
    click(&dialog, "cmdok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Symbols"});
    // One undo takes back both applied rounds, the one on the selection and the one on all points.
    UndoActions(1);
    EXPECT_EQ(c.Symbol[0], -1);
}

TEST_F(PointDialogsTest, ATypedSequenceIsAppliedAtOkAndCancelPutsEverySymbolBack) {
    WorkingChart& c = userLabelled(6);
    c.Symb = "\x83";
    c.SymbTran = kFalse;
    {
        frmsymbols dialog(GridSelection{1, 1, 1, 1});
        dialog.show();
        QTableView* sequence = find<QTableView>(&dialog, "fgSeqSymb");
        sequence->setFocus();
        QTest::keyClick(sequence, Qt::Key_Backspace);
        EXPECT_EQ(c.Symb, "\x83") << "the last byte stays";
        // The cell after the one byte in use; a symbol entered here makes the sequence longer
        // instead of replacing its start.
        sequence->setCurrentIndex(sequence->model()->index(0, 1));
        QTest::keyClick(sequence, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        // The event has text but no key code, so the grid can know the letter by its text alone.
        // sendEvent delivers it before returning and does not take ownership, so it can live on
        // the stack.
        QKeyEvent accent(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u00E9"));
        QApplication::sendEvent(sequence, &accent);
        EXPECT_EQ(c.Symb, "\x83\x8E\xE9") << "special symbol 12 is byte 142; the accent its Windows-1252 byte";
        click(&dialog, "chktrans");
        EXPECT_EQ(c.SymbTran, kTrue);
        click(&dialog, "cmdcan");
    }
    EXPECT_EQ(c.Symb, "\x83");
    EXPECT_EQ(c.SymbTran, kFalse);
    // Typing into the sequence grid changes Symb but sets no point's symbol until the sequence is
    // applied.
    EXPECT_EQ(symbols(c), std::vector<Integer>(6, -1));

    frmsymbols dialog(GridSelection{1, 1, 1, 1});
    dialog.show();
    QTableView* sequence = find<QTableView>(&dialog, "fgSeqSymb");
    sequence->setFocus();
    sequence->setCurrentIndex(sequence->model()->index(0, 1));
    QTest::keyClicks(sequence, QStringLiteral("z"));
    // Apply was not clicked, so OK itself puts the typed sequence on the points. No answer is
    // queued, and a question appearing here would hold the test in its modal loop.
    click(&dialog, "cmdok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted)
        << "one point selected: the typed sequence goes on all without asking";
    EXPECT_EQ(symbols(c), (std::vector<Integer>{1, 122, 1, 122, 1, 122}));
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Symbols"});
}

TEST_F(PointDialogsTest, SymbolsOfLockedDataAreOnlyShown) {
    WorkingChart& c = userLabelled(4);
    c.blnDataLocked = true;
    frmsymbols dialog(GridSelection{1, 1, 2, 1});
    dialog.show();
    for (const char* name : {"fraseqsymb", "frasymb", "cmdseq"})
        EXPECT_FALSE(find<QWidget>(&dialog, name)->isEnabled()) << name;
    QTableView* grid = find<QTableView>(&dialog, "fgSymbols");
    grid->setFocus();
    QTest::keyClicks(grid, QStringLiteral("A"));
    EXPECT_EQ(symbols(c), std::vector<Integer>(4, -1));
    click(&dialog, "cmdok");
    // As in the labels dialog, OK on locked data counts as rejected and leaves the undo list
    // empty.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(undoDescriptions().empty());
}

TEST_F(PointDialogsTest, TheQuestionAnswersThroughItsTag) {
    frmsymqu question;
    const struct {
        const char* button;
        const char* tag;
    } cases[] = {{"cmdall", "all"}, {"cmdselected", "selected"}, {"cmdcan", "not used"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.button);
        // Cancel leaves the tag as it was, so the caller has to set a neutral value before each
        // showing; otherwise an earlier "all" or "selected" would read as the new answer.
        question.setTag(QStringLiteral("not used"));
        whenShown("frmsymqu", [&k](QWidget* w) { click(w, k.button); });
        question.exec();
        EXPECT_EQ(question.tag(), QString::fromLatin1(k.tag));
        EXPECT_FALSE(question.isVisible());
    }
    // The two answers share one default: making All the default takes it from Selected, so Enter
    // has a single meaning.
    question.setAllDefault(true);
    EXPECT_TRUE(find<QPushButton>(&question, "cmdall")->isDefault());
    EXPECT_FALSE(find<QPushButton>(&question, "cmdselected")->isDefault());
}

TEST_F(PointDialogsTest, OpenersShowTheDialogOnTheDataGridsSelectionAndLeaveTheProgramIdle) {
    WorkingChart& c = userLabelled(10);
    SetBusyPartly();
    whenShown("frmlabels", [](QWidget* d) {
        // BusyState is 7 while the dialog is open and 1 once the opener returns, after a cancelled
        // visit too.
        EXPECT_EQ(coreState().BusyState, 7);
        EXPECT_EQ(static_cast<frmlabels*>(d)->selectedRows(), (PointRows{4, 6}));
        click(d, "cmdCan");
    });
    // The selection was dragged upwards, from row 6 to row 4; the dialog still gets its rows in
    // rising order, 4 to 6.
    OpenLabelsFromMainWindow(nullptr, GridSelection{6, 1, 4, 1});
    EXPECT_EQ(coreState().BusyState, 1);
    // A cancelled visit asks for no set-up of the windows; the accepted one below does.
    EXPECT_TRUE(windows.setups.empty());

    whenShown("frmlabels", [](QWidget* d) {
        // The type is picked without Apply, and after OK the chart still has the numbers as
        // labels.
        pick(d, "cmbtype", 0);
        click(d, "cmdOK");
    });
    EXPECT_TRUE(OpenLabelsFromChartWindow(nullptr, GridSelection{}));
    EXPECT_EQ(c.HAxL[0], "1");
    EXPECT_FALSE(windows.setups.empty());

    whenShown("frmsymbols", [](QWidget* d) {
        QTableView* grid = d->findChild<QTableView*>(QStringLiteral("fgSymbols"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
        click(d, "cmdok");
    });
    // No sequence was typed, so OK leaves the symbols set by key: Ctrl+X put symbol 5 on points 2
    // and 3, and no question comes up.
    OpenSymbolsDialog(nullptr, GridSelection{2, 1, 3, 1});
    EXPECT_EQ(symbols(c), (std::vector<Integer>{-1, 5, 5, -1, -1, -1, -1, -1, -1, -1}));
    // The newest entry stands first, and the cancelled visit has left none.
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Symbols", "Labels"}));
}

// Saves both dialogs and the sequence question as a user sees them, for a person to look at.
TEST_F(PointDialogsTest, ScreenshotsOfTheLabelsAndSymbolsDialogs) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    // Without the variable the test is skipped, so ordinary runs write no files.
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const auto save = [folder](QWidget& w, const char* file) {
        w.show();
        // Pending layout and paint events are handled first, so that the picture shows the window
        // in its finished state.
        QApplication::processEvents();
        EXPECT_TRUE(
            w.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(file))));
    };
    WorkingChart& c = userLabelled(20);
    // The length covers the four bytes above 127, and A is added separately so that it is not read
    // as part of the last hex escape.
    c.Symb = std::string("\x83\x84\x86\x8B", 4) + "A";
    {
        frmlabels labels(GridSelection{2, 1, 4, 1});
        labels.show();
        applyNumbers(labels);
        labels.selectRows(2, 4);
        trigger(&labels, "mnuomitrange");
        // Selecting the place of the omission brings its note into the picture.
        labels.selectRows(2, 2);
        save(labels, "labels");
        pick(&labels, "cmbtype", 1);
        save(labels, "labels_days");
        click(&labels, "cmdOK");
    }
    {
        // Typed labels, the editor gone down with Enter to the twelfth place.
        userLabelled(20);
        frmlabels labels;
        labels.show();
        QApplication::setActiveWindow(&labels);
        labels.selectRows(1, 1);
        auto* grid = find<QTableView>(&labels, "fgLabels");
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        auto* editor = find<QLineEdit>(&labels, "txtInput");
        // Eleven rounds, each storing a text and moving down one, take the editor from place 1 to
        // place 12; by then the grid has scrolled by one row.
        for (int row = 1; row < 12; ++row) {
            editor->setText(QStringLiteral("Typed %1").arg(row));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        save(labels, "labels_typed_to_row_12");
        click(&labels, "cmdCan");
    }
    frmsymbols symbols(GridSelection{3, 1, 9, 1});
    symbols.show();
    whenShown("frmsymqu", [](QWidget* question) { click(question, "cmdselected"); });
    click(&symbols, "cmdseq");
    save(symbols, "symbols");
    // The answer has already closed the question, so save shows it again, this time without a
    // modal loop, and it has to be hidden by hand afterwards.
    save(*symbols.question(), "symbol_question");
    symbols.question()->hide();
}

}  // namespace
}  // namespace vg
