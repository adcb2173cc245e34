// The toolbar on the main window, driven by the mouse: its places and faces, a press that runs its
// command only when released on the button, the buttons' commands and the locked data; and the
// info ribbon that rests on its buttons.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <utility>

#include "tests/varigram/mainwindow/tools_fixture.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/mainwindow/picture_strip.h"
#include "varigram/mainwindow/undo_redo_list.h"
#include "varigram/model/core_state.h"
#include "varigram/undo/undo_history.h"

namespace vg::testing {
namespace {

// Drives the toolbar's picture buttons with hand-made mouse events and checks what a user would
// see and what the chart then holds. A test opens a small chart through the base fixture, presses
// and releases a button by its id, and reads back the button's picture, the working chart, the
// undo history or the status bar. The picture is compared with a cell of the main strip, so a
// wrong face fails even when the command runs. Chart, history and busy state are shared program
// state, so the order of presses inside a test matters.
class ToolbarTest : public ToolsTest {
protected:
    RibbonPicture* button(int id) { return tools().toolbar.button(id); }
    // Whether the button shows the strip's cell.
    bool shows(int id, int cell) { return button(id)->pixmap().toImage() == MainPictureStrip().cell(cell).toImage(); }
    // The default point is the middle of a 27 by 27 button. No events are processed here, so a
    // test can look at the pressed face and the busy state while the button is still held.
    void press(int id, QPoint at = {13, 13}) {
        mouse(button(id), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    // A move changes no button, so the event's own button is none while the left one is given as
    // held; that is what tells a drag from a hovering pointer.
    void drag(int id, QPoint to) { mouse(button(id), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); }
    // The left button is the one that changed and none is held any more. Events are then
    // processed, so that work left queued by the release is done before the caller checks
    // anything.
    void release(int id, QPoint at = {13, 13}) {
        mouse(button(id), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
};

TEST_F(ToolbarTest, TheButtonsStandInTheirPlacesWithTheirUpFaces) {
    open({1, 2, 3});
    EXPECT_EQ(button(0)->geometry(), QRect(7, 4, 27, 27));
    EXPECT_EQ(button(2)->x(), 67);
    EXPECT_EQ(button(3)->x(), 121);
    EXPECT_EQ(button(12)->x(), 356);
    EXPECT_EQ(tools().toolbar.listArrow(0)->x(), 300);
    EXPECT_EQ(button(21)->pos(), QPoint(7, 39));
    EXPECT_EQ(button(22)->x(), 34);
    EXPECT_EQ(window->dataEntry()->editBox()->x(), 65);
    for (int hidden : {10, 11, 23}) EXPECT_FALSE(button(hidden)->isVisible()) << hidden;
    // The up face of button n is cell 2n of the strip: button 21 shows cell 42, and its pressed
    // face is the next cell, 43.
    for (int id : {0, 5, 8, 14, 20, 21, 22}) EXPECT_TRUE(shows(id, 2 * id)) << id;
    EXPECT_EQ(button(0)->objectName(), QStringLiteral("imgbutt_0"));
}

TEST_F(ToolbarTest, APressDraggedOffAndReleasedRunsNothingDraggedBackTheCommandRuns) {
    open({1, 2, 3});
    // Rows count from 1 and the chart's arrays from 0, so row 2 is XDataI[1] in the checks below.
    select(2, 1);
    press(21);
    EXPECT_TRUE(shows(21, 43));
    EXPECT_EQ(coreState().BusyState, 7);
    // x = 60 lies beyond the button's 27 pixels. The event still goes to the button itself, as Qt
    // sends moves to the widget that was pressed until the release.
    drag(21, {60, 13});
    EXPECT_TRUE(shows(21, 42));
    release(21, {60, 13});
    EXPECT_EQ(workingChart().XDataI[1], kTrue);
    // The count of typing steps shows that the abandoned press left nothing to undo, not merely
    // that the value looks the same.
    EXPECT_EQ(undoHistory().intTypingCount, 0);
    EXPECT_EQ(coreState().BusyState, 0);

    // The second round leaves the button and comes back before the release, so the command must
    // depend on where the pointer is at the release and not on its having once left.
    press(21);
    drag(21, {60, 13});
    drag(21, {20, 20});
    EXPECT_TRUE(shows(21, 43));
    release(21, {20, 20});
    EXPECT_TRUE(shows(21, 42));
    EXPECT_EQ(workingChart().XDataI[1], 0);
    EXPECT_EQ(undoHistory().intTypingCount, 1);
}

TEST_F(ToolbarTest, QueryDataQuestionsTheValueAndUndoTakesItBack) {
    open({1, 2, 3});
    // Row 3 is XDataI[2]: the query turns its mark from kTrue to 1, and Undo must bring kTrue
    // back.
    select(3, 1);
    press(22);
    release(22);
    EXPECT_EQ(workingChart().XDataI[2], 1);
    press(8);
    release(8);
    EXPECT_EQ(workingChart().XDataI[2], kTrue);
}

TEST_F(ToolbarTest, UndoAndRedoWithNothingToTakeBackLeaveTheChartUnchanged) {
    open({1, 2, 3});
    // Cleared by hand so that a flag found set afterwards can come only from the Undo and Redo
    // presses.
    workingChart().blnChartChanged = false;
    for (int id : {8, 9}) {
        press(id);
        release(id);
    }
    EXPECT_FALSE(workingChart().blnChartChanged) << "nothing was undone, so there is nothing to save";
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(ToolbarTest, TheButtonsRunTheirMenusCommands) {
    open({1, 2, 3});
    int maximized = 0;
    // The maximise button on the toolbar is expected to click cmdmax, so the clicks of that button
    // are counted instead of looking at the window's size.
    QObject::connect(find<QPushButton>(QStringLiteral("cmdmax")), &QPushButton::clicked, [&] { ++maximized; });
    // Save is File > Save: the changed chart is written to its file.
    workingChart().blnChartChanged = true;
    // A copy, not a reference: New makes another chart the working one, and the old name is still
    // needed to tell that Close came back to the first.
    const std::string file = workingChart().strVarigramFileName;
    press(2);
    release(2);
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_FALSE(workingChart().blnChartChanged);
    press(12);
    release(12);
    EXPECT_EQ(maximized, 1);
    // New and Close are File > New and File > Close: a new chart comes, and goes unasked.
    const Integer slot = coreState().intCurrentChartSlot;
    press(0);
    release(0);
    EXPECT_NE(coreState().intCurrentChartSlot, slot);
    EXPECT_NE(workingChart().strVarigramFileName, file);
    press(3);
    release(3);
    EXPECT_EQ(coreState().intCurrentChartSlot, slot);
    EXPECT_EQ(workingChart().strVarigramFileName, file);
    // Print, Titles, Labels, Colours & Fonts, Symbols and Reference Lines open their dialogs.
    for (const auto& [id, name] :
         {std::pair{4, "frmprintopt"}, std::pair{15, "frmtitles"}, std::pair{16, "frmlabels"},
          std::pair{17, "frmcolour"}, std::pair{18, "frmsymbols"}, std::pair{20, "frmRefLines"}}) {
        bool opened = false;
        // The timer is set before the press because a modal dialog would hold up the release until
        // it is closed. It fires in whichever event loop runs first, the dialog's or the one in
        // release(), finds the dialog by object name and closes it. The flag is captured by
        // reference, which holds because release() processes events before this turn of the loop
        // ends.
        QTimer::singleShot(0, [&opened, name = name] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(name) && top->isVisible()) {
                    opened = true;
                    top->close();
                }
        });
        press(id);
        release(id);
        EXPECT_TRUE(opened) << name;
        EXPECT_EQ(coreState().BusyState, 0);
    }
}

TEST_F(ToolbarTest, CopyAndPasteGoThroughTheClipboard) {
    open({1, 2, 3});
    select(1, 1);
    press(6);
    release(6);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" 1\r\n"));
    select(3, 1);
    press(7);
    release(7);
    EXPECT_FLOAT_EQ(workingChart().XData[2], 1);
    // One step in the list shows that Paste can be undone and that Copy left no step of its own.
    EXPECT_EQ(steps(), std::vector<std::string>{"Paste"});
}

TEST_F(ToolbarTest, LockedDataKeepTheirLockedFacesAndTheDataButtonsDoNothing) {
    // open() applies this change last, after the values and labels are in, as part of making the
    // chart; the window therefore meets the chart already locked.
    open({1, 2, 3}, [](WorkingChart& c) { c.blnDataLocked = true; });
    // Locked faces do not follow the 2n rule: button 5 would show cell 10 when up, but shows 72
    // here.
    EXPECT_TRUE(shows(5, 72));
    EXPECT_TRUE(shows(7, 71));
    EXPECT_TRUE(shows(21, 46));
    EXPECT_TRUE(shows(22, 47));
    select(1, 1);
    for (int id : {5, 7, 21, 22, 8}) {
        press(id);
        release(id);
    }
    // After a press and release the button must return to its locked face, 46, and not to the
    // ordinary up face, 42.
    EXPECT_TRUE(shows(21, 46));
    EXPECT_EQ(workingChart().XDataI[0], kTrue);
    EXPECT_TRUE(steps().empty());
    // A press still shows the description; Undo's says why it is unavailable.
    press(8);
    EXPECT_EQ(window->statusPanel(QStringLiteral("simple"))->text(),
              QStringLiteral("Undoes the last change to the control chart (unavailable because the data is locked)"));
    release(8);
}

TEST_F(ToolbarTest, AParetoChartsDataMissingButtonIsUnavailable) {
    open({1, 2, 3}, [](WorkingChart& c) {
        // The number is set before the arrays are resized, so the resize works from the Pareto
        // setting.
        c.ParetoNumber = 2;
        ResizeChartArrays(c);
    });
    EXPECT_FALSE(button(21)->isEnabled());
    EXPECT_TRUE(shows(21, 46));
}

TEST_F(ToolbarTest, RestingOnSaveShowsItsTitleAndWhetherTheChartWasSaved) {
    open({1, 2, 3});
    // restOn() ticks the ribbon's timer itself, so the pop-up is checked without waiting for real
    // time to pass.
    restOn(button(2), {10, 10});
    QFrame* popup = tools().ribbon.popup();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->findChild<QLabel*>(QStringLiteral("lblinfo"))->text(), QStringLiteral("Save"));
    EXPECT_EQ(popup->pos(), QPoint(77, 34));
    EXPECT_EQ(window->statusPanel(QStringLiteral("simple"))->text(),
              QStringLiteral("Saves the current control chart to a file (data saved)"));
    // Colours && Fonts shows one ampersand.
    restOn(button(17), {5, 5});
    tools().ribbon.timinfo_Timer();
    EXPECT_EQ(popup->findChild<QLabel*>(QStringLiteral("lblinfo"))->text(), QStringLiteral("Colours & Fonts"));
    // Off the ribbon the pop-up closes and the chart's facts come back.
    tools().ribbon.pointerSource = [this] { return grid()->mapToGlobal(QPoint(50, 50)); };
    // No mouse event is sent this time: the tick alone asks pointerSource and must find that the
    // pointer has left. It must also stop the timer, as checked below.
    tools().ribbon.timinfo_Timer();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(tools().ribbon.infoTimer()->isActive());
    EXPECT_TRUE(window->statusPanel(QStringLiteral("charttype"))->isVisible());
}

TEST_F(ToolbarTest, TheUndoArrowNamesTheTypedValueAndOpensTheListOfSteps) {
    open({1, 2, 3});
    select(1, 1);
    // Stored directly in typed mode, without the edit box; this makes the step whose name, with
    // the value, appears in the status text.
    StoreEditedValue(1, 1, "12.5", StoreMode::typed);
    restOn(tools().toolbar.listArrow(0), {5, 10});
    EXPECT_EQ(window->statusPanel(QStringLiteral("simple"))->text(),
              QStringLiteral("Undoes the last change to the control chart (Typing 12.5)"));
    // Undo takes the value back; the redo arrow opens the undo controls' list with it.
    press(8);
    release(8);
    click(tools().toolbar.listArrow(1), {5, 10});
    auto* controls = window->findChild<UndoRedoControls*>();
    // An assertion, not an expectation, because the next check reads the list's first item, which
    // would be null in an empty list.
    ASSERT_TRUE(controls->listOpen());
    EXPECT_EQ(controls->list()->item(0)->text(), QStringLiteral("Typing 12.5"));
    QTest::keyClick(controls->list(), Qt::Key_Escape);
    EXPECT_FALSE(controls->listOpen());
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(ToolbarTest, WithoutTheToolbarOnlyTheDataEntryRowShows) {
    open({1, 2, 3});
    appState().options.ViewToolbar = false;
    // The changed option takes effect when the panels are arranged again. The data-entry row then
    // moves up from y = 39 to y = 5.
    window->ArrangePanels();
    EXPECT_FALSE(button(0)->isVisible());
    EXPECT_FALSE(button(20)->isVisible());
    EXPECT_FALSE(button(8)->isVisible()) << "Undo goes with its row, which the data-entry row takes";
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("imgUndoRedo_0"))->isVisible());
    EXPECT_EQ(button(21)->y(), 5);
    EXPECT_EQ(find<QWidget>(QStringLiteral("panribbon"))->height(), 39);
}

// Under a display the ribbon, the comment box and its view, the info ribbon's pop-up, the grid's
// pop-up menu, the label editor, a refused entry and the notice after the last value are saved as
// pictures for a person to look at.
TEST_F(ToolbarTest, ScreenshotsOfTheRibbonCommentBoxInfoRibbonPopupAndLabelEditor) {
    const char* pictures = std::getenv("VG_SCREENSHOT_DIR");
    if (!pictures) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(pictures));
    const auto path = [pictures](const char* file) {
        // Both parts are filled in by one call to arg(), so a percent sign with a digit in the
        // folder's name is not taken for a place to fill.
        return QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(pictures), QString::fromLatin1(file));
    };
    const auto save = [&](const char* file) {
        QApplication::processEvents();
        // grab() draws the window and its child widgets after pending layout and painting are
        // done. Separate top-level windows such as menus are not in it, so the grid's menu is
        // pictured from the screen further down.
        EXPECT_TRUE(window->grab().save(path(file)));
    };
    open({10.5, 12, 11, 9.5, 13}, [](WorkingChart& c) {
        c.HAxLT = 5;
        // The literal is split after the second \x7f because a hex escape takes in every hex digit
        // that follows: the f, e, e of "feed" would be read as part of the character. Index 3 is
        // the comment of row 4.
        c.Comments[3] =
            "J. Ray:\x7fSeal replaced on the\x7f"
            "feed pump";
    });
    window->resize(900, 560);
    save("toolbar");

    appState().options.AddUserName = true;
    appState().options.CommentsUserName = "J. Ray";
    select(2, 1);
    choose("mnuEdit", "mnuComment");
    QTest::keyClicks(tools().comments.textBox(), QStringLiteral("Pressure low"));
    save("comment_box");
    QTest::keyClick(tools().comments.textBox(), Qt::Key_Escape);

    const QRect cell = grid()->visualRect(window->dataEntry()->model()->indexOfCell(4, 1));
    // Three pixels in from the right edge of row 4's cell, half-way down: the spot that is clicked
    // to bring up the comment's view.
    const QPoint icon(cell.right() - 3, cell.center().y());
    tools().ribbon.pointerSource = [this, icon] { return grid()->viewport()->mapToGlobal(icon); };
    click(grid()->viewport(), icon);
    save("comment_view");
    // The pointer is put elsewhere in the grid and the timer ticked by hand, so that the view is
    // dealt with before the next pictures.
    tools().ribbon.pointerSource = [this] { return grid()->viewport()->mapToGlobal(QPoint(5, 5)); };
    tools().ribbon.timGeneralInfo_Timer();

    restOn(button(18), {12, 14});
    save("info_ribbon");
    restOn(button(22), {12, 14});
    save("info_ribbon_data_row");
    tools().ribbon.pointerSource = [this] { return grid()->mapToGlobal(QPoint(50, 50)); };
    tools().ribbon.timinfo_Timer();

    click(grid()->viewport(), cellCentre(2, 1), Qt::RightButton);
    QMenu* popup = tools().gridMouse.popupMenu();
    // The submenu is opened by hand at the menu's top right corner. popup() returns at once,
    // unlike exec(), so both menus stay open while the picture is taken.
    popup->findChild<QMenu*>(QStringLiteral("mnuGESymbMenu"))->popup(popup->geometry().topRight());
    QApplication::processEvents();
    // The whole screen is taken and cut to the window's frame, so a part of a menu that reaches
    // beyond the frame is not in the picture.
    EXPECT_TRUE(window->screen()->grabWindow(0).copy(window->frameGeometry()).save(path("grid_popup")));
    popup->hide();

    find<QAbstractButton>(QStringLiteral("chkUserLabels"))->click();
    select(3, 1);
    // The editor's position counts from 0, so 2 belongs to row 3, selected just before. The
    // user-labels box is clicked on for this and clicked again afterwards to put it back.
    tools().labels.PositionLabelEditor(2);
    save("label_editor");
    find<QAbstractButton>(QStringLiteral("chkUserLabels"))->click();

    // A refused entry, marked and explained; Enter after the last value, told in the status bar.
    QLineEdit* entry = window->dataEntry()->editBox();
    select(1, 1);
    entry->setText(QStringLiteral("12,5kg"));
    QTest::keyClick(entry, Qt::Key_Return);
    save("refused_entry");
    // Escape leaves the refused text behind before the next entry is made.
    QTest::keyClick(entry, Qt::Key_Escape);
    // The chart was opened with five values, so row 5 is the last and Enter there has no further
    // value to go to.
    select(5, 1);
    entry->setText(QStringLiteral("12.5"));
    QTest::keyClick(entry, Qt::Key_Return);
    save("last_value_notice");
}

}  // namespace
}  // namespace vg::testing
