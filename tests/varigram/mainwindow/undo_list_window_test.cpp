// The undo and redo controls of the main window: the Edit menu's items, the drop-down lists of
// steps and the mouse and keys that pick how many actions to take back or carry out again.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/files/recent_files.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/undo_redo_list.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_steps.h"

namespace vg::testing {
namespace {

class UndoListWindowTest : public MainWindowTest {
protected:
    FrmInput& startOnRunChart(Long values) {
        FrmInput& w = start({chart("line.vgc", -1, values)});
        controls = w.undoRedo();
        // The window's shortcuts work in the active window.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    void type(const QString& text) {
        QLineEdit* box = window->dataEntry()->editBox();
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QToolButton* button(int index) { return controls->dropDownButton(index); }
    QListWidget* list() { return controls->list(); }
    QString caption() { return controls->caption()->text(); }
    QStringList entries() {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
        return out;
    }
    // The centre of entry i of the list, on the screen.
    QPoint entry(int i) { return list()->viewport()->mapToGlobal(list()->visualItemRect(list()->item(i)).center()); }
    // The mouse held down and moved to a point on the screen: while the list is open it takes
    // every mouse event.
    void dragTo(const QPoint& global) {
        QWidget* viewport = list()->viewport();
        QMouseEvent move(QEvent::MouseMove, viewport->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    void release(const QPoint& global) {
        QWidget* viewport = list()->viewport();
        QMouseEvent up(QEvent::MouseButtonRelease, viewport->mapFromGlobal(global), global, Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &up);
        // The list's timer runs the command and closes the list; a loaded machine may be late.
        QTRY_VERIFY_WITH_TIMEOUT(!controls->listOpen(), 10000);
    }
    std::vector<Single> values(int n) {
        std::vector<Single> v;
        for (Long i = 0; i < n; ++i) v.push_back(workingChart().XData[i]);
        return v;
    }

    UndoRedoControls* controls = nullptr;
};

TEST_F(UndoListWindowTest, TheUndoListShowsTheStepsAndAClickUndoesTheFirst) {
    startOnRunChart(5);
    type(QStringLiteral("5.2"));
    QTest::mousePress(button(0), Qt::LeftButton);
    ASSERT_TRUE(controls->listOpen());
    EXPECT_TRUE(controls->panel()->isVisible());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Typing 5.2")});
    EXPECT_EQ(caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(coreState().BusyState, 7) << "the program is busy while a list is open";
    QTest::mouseRelease(button(0), Qt::LeftButton);
    EXPECT_EQ(caption(), QStringLiteral("Undo 1 action"));
    EXPECT_TRUE(list()->item(0)->isSelected());

    // A click on the first entry undoes it.
    QMouseEvent press(QEvent::MouseButtonPress, list()->viewport()->mapFromGlobal(entry(0)), entry(0), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list()->viewport(), &press);
    release(entry(0));
    EXPECT_FALSE(controls->listOpen());
    EXPECT_EQ(workingChart().XData[0], 0.0f);
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(UndoListWindowTest, DraggingToTheFourthEntryUndoesFourActionsAtOnce) {
    startOnRunChart(6);
    for (const char* v : {"11", "12", "13", "14", "15"}) type(QLatin1String(v));
    ASSERT_EQ(values(5), (std::vector<Single>{11, 12, 13, 14, 15}));
    QTest::mousePress(button(0), Qt::LeftButton);
    EXPECT_EQ(entries().first(), QStringLiteral("Typing 15"));
    dragTo(entry(3));
    EXPECT_EQ(caption(), QStringLiteral("Undo 4 actions"));
    // Back above the list onto the toolbar: releasing there does nothing.
    dragTo(button(0)->mapToGlobal(QPoint(2, -40)));
    EXPECT_EQ(caption(), QStringLiteral("Cancel"));
    dragTo(entry(3));
    release(entry(3));
    EXPECT_EQ(values(5), (std::vector<Single>{11, 0, 0, 0, 0}));
    EXPECT_EQ(undoHistory().intTypingCount, 1);

    // Cancel: the release above the list changes nothing.
    QTest::mousePress(button(0), Qt::LeftButton);
    dragTo(entry(0));
    dragTo(button(0)->mapToGlobal(QPoint(2, -40)));
    release(button(0)->mapToGlobal(QPoint(2, -40)));
    EXPECT_FALSE(controls->listOpen());
    EXPECT_EQ(values(5), (std::vector<Single>{11, 0, 0, 0, 0}));
}

TEST_F(UndoListWindowTest, CtrlZUndoesTheNewestTypedValueAndTheListShowsTheOthersFirst) {
    FrmInput& w = startOnRunChart(5);
    for (const char* v : {"1.5", "2.5", "3.5"}) type(QLatin1String(v));
    w.findChild<QAction*>(QStringLiteral("mnuundo"))->trigger();
    EXPECT_EQ(values(3), (std::vector<Single>{1.5f, 2.5f, 0}));
    controls->openFromKeyboard(0);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("Typing 2.5"), QStringLiteral("Typing 1.5")}));
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(controls->listOpen());

    // The redo list from the keys: the first entry selected, Enter redoes it.
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(controls->listOpen());
    EXPECT_EQ(caption(), QStringLiteral("Redo 1 action"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Typing 3.5")});
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(values(3), (std::vector<Single>{1.5f, 2.5f, 3.5f}));

    // Ctrl+Z works while the edit box has the focus, too.
    w.dataEntry()->editBox()->setFocus();
    QTest::keyClick(w.dataEntry()->editBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(values(3), (std::vector<Single>{1.5f, 2.5f, 0}));
}

TEST_F(UndoListWindowTest, TheKeysMoveTheLastSelectedEntry) {
    startOnRunChart(5);
    for (const char* v : {"1", "2", "3"}) type(QLatin1String(v));
    controls->openFromKeyboard(0);
    EXPECT_EQ(caption(), QStringLiteral("Undo 1 action"));
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);  // at the last entry: swallowed
    EXPECT_EQ(caption(), QStringLiteral("Undo 3 actions"));
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_EQ(caption(), QStringLiteral("Undo 2 actions"));
    EXPECT_TRUE(list()->item(0)->isSelected());
    EXPECT_FALSE(list()->item(2)->isSelected());
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(values(3), (std::vector<Single>{1, 0, 0}));
}

TEST_F(UndoListWindowTest, ASecondPressClosesTheListAndAnEmptyListDoesNotOpen) {
    startOnRunChart(5);
    QTest::mousePress(button(1), Qt::LeftButton);
    EXPECT_FALSE(controls->listOpen()) << "nothing to redo";
    EXPECT_EQ(coreState().BusyState, 0);
    type(QStringLiteral("9"));
    QTest::mousePress(button(0), Qt::LeftButton);
    QTest::mouseRelease(button(0), Qt::LeftButton);
    ASSERT_TRUE(controls->listOpen());
    QTest::mousePress(button(0), Qt::LeftButton);
    EXPECT_FALSE(controls->listOpen());
    EXPECT_EQ(workingChart().XData[0], 9.0f);
}

TEST_F(UndoListWindowTest, DraggingBelowTheLastEntryShownScrollsTheList) {
    startOnRunChart(20);
    for (int i = 0; i < 8; ++i) AddUndoStep("Step " + std::to_string(i + 1), 7);
    for (int i = 0; i < 10; ++i) type(QString::number(i + 1));
    QTest::mousePress(button(0), Qt::LeftButton);
    ASSERT_EQ(list()->count(), 18);
    QScrollBar* bar = list()->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    const QPoint below = list()->viewport()->mapToGlobal(QPoint(10, list()->viewport()->height() + 4));
    dragTo(entry(5));
    dragTo(below);
    dragTo(below);
    EXPECT_EQ(bar->value(), 2) << "one entry per move";
    EXPECT_EQ(caption(), QStringLiteral("Undo 14 actions"));
    QTest::keyClick(list(), Qt::Key_Escape);
}

TEST_F(UndoListWindowTest, TheServiceCommandAddsTheStepPositions) {
    startOnRunChart(5);
    AddUndoStep("Titles", 7);
    host.answers = {kAnswerNo};  // keep the files
    type(QStringLiteral("undoredo"));
    type(QStringLiteral("4"));
    controls->openFromKeyboard(0);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("Typing 4!D1"), QStringLiteral("Titles!15")}));
}

// The Edit menu shows Undo disabled while there is nothing to undo; once the menu is closed,
// Ctrl+Z undoes what is typed after it. Locked data are never undone.
TEST_F(UndoListWindowTest, CtrlZWorksAfterTheEditMenuShowedNothingToUndoButNotOnLockedData) {
    FrmInput& w = startOnRunChart(5);
    auto* edit = w.findChild<QMenu*>(QStringLiteral("mnuEdit"));
    auto* undo = w.findChild<QAction*>(QStringLiteral("mnuundo"));
    edit->popup(QPoint(0, 0));
    EXPECT_FALSE(undo->isEnabled());
    edit->hide();
    type(QStringLiteral("1.5"));
    QTest::keyClick(w.dataEntry()->editBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(values(1), (std::vector<Single>{0}));

    type(QStringLiteral("2.5"));
    workingChart().blnDataLocked = true;
    QTest::keyClick(w.dataEntry()->editBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(values(1), (std::vector<Single>{2.5f})) << "locked after the menu closed";
    edit->popup(QPoint(0, 0));
    EXPECT_FALSE(undo->isEnabled());
    edit->hide();
    undo->trigger();
    EXPECT_EQ(values(1), (std::vector<Single>{2.5f}));
}

// Under Xvfb: the undo list as a user sees it, dragged to its third entry, and the File menu
// with its recent files.
TEST_F(UndoListWindowTest, Screenshots) {
    const char* shots = std::getenv("VG_SCREENSHOT_DIR");
    if (!shots) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(shots));
    FrmInput& w = startOnRunChart(12);
    w.move(0, 0);
    RecentFiles().add(folder + "/charts/Line 4.vgc");
    RecentFiles().add("/srv/shared/Weekly weights.vgc");
    w.UpdateRecentFilesMenu();
    AddUndoStep("Titles", 7);
    AddUndoStep("Chart Type", 0);
    for (const char* v : {"5.2", "x", "?4.8", "6.1"}) type(QLatin1String(v));
    QTest::mousePress(button(0), Qt::LeftButton);
    dragTo(entry(2));
    QTest::qWait(200);
    const auto shot = [&](const char* name) {
        QApplication::processEvents();
        return w.screen()->grabWindow(0).save(
            QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(shots), QLatin1String(name)));
    };
    EXPECT_TRUE(shot("undo_list"));
    QTest::keyClick(list(), Qt::Key_Escape);

    auto* menu = w.findChild<QMenu*>(QStringLiteral("mnuFile"));
    menu->popup(w.mapToGlobal(QPoint(0, w.menuBar()->height())));
    QTest::qWait(200);
    EXPECT_TRUE(shot("file_menu"));
    menu->hide();
}

}  // namespace
}  // namespace vg::testing
