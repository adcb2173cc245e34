// The main window's Edit menu driven from the menu bar as a user drives it: the commands reach the
// grid, the chart and the undo history; the items follow the chart when the menu opens; the
// advanced copy's dialog; and the window's other parts that follow the grid or the machine: the
// log number in the status bar, the placement kept at every resize, the question about the web
// pages' quality and the manual-limits word. Under Xvfb the menu items share the clipboard with
// other programs (xclip), and pictures of the menu and the dialog are written for a person.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <memory>

#include "platform/settings/user_settings.h"
#include "shared/settings/window_placement.h"
#include "tests/support/clipboard_program.h"
#include "tests/support/dialog_keys.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/dialogs/widget_names.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/mainwindow/frm_advanced_copy.h"
#include "varigram/model/core_state.h"

namespace vg::testing {
namespace {

// Each test builds its charts with valuesChart, opens the window with start and then works through
// the menus. The helpers read the results from two sides, what the window shows (cell, panelText)
// and what the chart holds (workingChart), because a command has to change both. grid, cell and
// panelText go through the window, so they belong after start.
class EditMenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // As the program installs it.
        modelServices().maximumNumberOfPoints = [] { return Integer{32000}; };
    }

    // A run chart of the values with labels "L1", "L2", ...
    std::string valuesChart(const std::string& name, std::vector<Single> values, Integer type = 0,
                            Integer subGroups = 1) {
        // Only a filler is registered here, under the path that is returned. It captures by value
        // because it runs after this function has returned, when the chart is opened. Giving the
        // path to start opens the chart.
        const std::string path = file(name, "chart");
        host.charts[path] = [=](WorkingChart& c) {
            c.CType = type;
            // TNVal and NSam hold the highest index, not the count: three values give TNVal 2, and
            // two sub-groups give NSam 1. Both are set before ResizeChartArrays, so that the
            // arrays have their size when the loops below write to them.
            c.TNVal = Integer(values.size() - 1);
            c.NSam = Integer(subGroups - 1);
            ResizeChartArrays(c);
            for (std::size_t i = 0; i < values.size(); ++i) {
                c.XData[Long(i)] = values[i];
                // -1 marks an ordinary value. The tests below rely on the other states: 0 is a
                // cleared value, shown as "X", and 1 puts a "?" before the number.
                c.XDataI[Long(i)] = -1;
            }
            // The labels run to the bound of HAxL itself and not to the number of values, since a
            // chart with sub-groups has several values to one label.
            for (Long p = 0; p <= c.HAxL.upper(); ++p) c.HAxL[p] = "L" + std::to_string(p + 1);
        };
        return path;
    }

    DataEntryPanel& grid() const { return *window->dataEntry(); }
    // Rows and columns count from 1 here, as in selectCells, while the model counts from 0. So
    // cell(4, 1) reads model row 3, which shows XData[3] in a chart without sub-groups.
    std::string cell(int row, int col) const {
        return grid().model()->index(row - 1, col - 1).data().toString().toStdString();
    }
    QString panelText(const char* key) const { return window->statusPanel(QLatin1String(key))->text(); }
};

TEST_F(EditMenuTest, CopyPasteClearAndCutFromTheMenuBarChangeTheChartUnderTheirSteps) {
    start({valuesChart("five.vgc", {1, 2, 3})});
    // The four numbers are top row, left column, bottom row and right column, so this is rows 1 to
    // 2 of column 1.
    grid().selectCells({1, 1, 2, 1});
    choose("mnuEdit", "mnucopy");
    // A positive number is copied with a leading space, and each row, the last one too, ends in CR
    // LF.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), " 1\r\n 2\r\n");
    EXPECT_TRUE(RecordedUndoSteps().empty()) << "a copy records nothing";

    // A block longer than the chart grows it first.
    QApplication::clipboard()->setText(QStringLiteral("7\r\n8\r\n"));
    // Two values pasted at row 3 of a three-value chart need rows 3 and 4. The 7 replaces the 3,
    // the chart grows by one, and the 8 lands at index 3.
    grid().selectCells({3, 1, 3, 1});
    choose("mnuEdit", "mnupaste");
    EXPECT_EQ(workingChart().TNVal, 3);
    EXPECT_EQ(workingChart().XData[3], 8.0f);
    EXPECT_EQ(cell(4, 1), " 8");
    EXPECT_EQ(panelText("numdata"), QStringLiteral("Number of Data = 4"));
    // The newest step comes first: the growth was recorded before the paste that needed it, as a
    // step of its own.
    EXPECT_EQ(RecordedUndoDescriptions(), (std::vector<std::string>{"Paste", "Number of data"}));

    grid().selectCells({1, 1, 1, 1});
    choose("mnuEdit", "mnuclear");
    EXPECT_EQ(workingChart().XDataI[0], 0);
    EXPECT_EQ(cell(1, 1), "X");

    grid().selectCells({2, 1, 2, 1});
    choose("mnuEdit", "mnucut");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), " 2\r\n");
    EXPECT_EQ(workingChart().XDataI[1], 0);
    // A cut is recorded under the name "Clear", the same as the clear before it, hence the two
    // equal entries.
    EXPECT_EQ(RecordedUndoDescriptions(), (std::vector<std::string>{"Clear", "Clear", "Paste", "Number of data"}));

    choose("mnuEdit", "mnuEditSelectAllCopy");
    // Cleared values keep their rows and are copied as "X" without a leading space, so the rows on
    // the clipboard still line up with the chart.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "X\r\nX\r\n 7\r\n 8\r\n");
    const GridSelection all = grid().selection();
    EXPECT_EQ(all.rect().bottom, 4);
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(EditMenuTest, TheItemsFollowTheChartWhenTheMenuOpensAndCarryTheirKeys) {
    FrmInput& w = start({valuesChart("groups.vgc", {1, 2, 3, 4, 5, 6}, -3, 2)});
    // The clipboard is emptied before the menu opens because the items take their state at that
    // moment. With text left over from another test, Paste would be enabled.
    QApplication::clipboard()->clear();
    QMenu* edit = openMenu("mnuEdit");
    EXPECT_EQ(item("mnuShiftDataAlong")->text(), QStringLiteral("&Shift Data Left"));
    EXPECT_FALSE(item("mnupaste")->isEnabled()) << "nothing on the clipboard";
    EXPECT_TRUE(item("mnucut")->isEnabled());
    EXPECT_FALSE(item("mnuundo")->isEnabled());
    EXPECT_FALSE(item("mnuinsert")->isVisible());
    closeMenu(edit);

    EXPECT_EQ(item("mnucopy")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(item("mnuEditSelectAll")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    // Qt matches a shortcut only in the active window, so the window is activated and the grid
    // given the focus before keys are sent.
    QApplication::setActiveWindow(&w);
    grid().grid()->setFocus();
    grid().selectCells({2, 1, 2, 2});
    QTest::keyClick(grid().grid(), Qt::Key_C, Qt::ControlModifier);
    // Values are stored one sub-group after the other: 1, 2, 3 fill column 1 and 4, 5, 6 column 2.
    // Row 2 is therefore 2 and 5, parted by a tab.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), " 2\t 5\r\n") << "one key, one command";

    workingChart().blnDataLocked = true;
    // The lock was set directly on the chart, so the menu is opened again to bring the items up to
    // date. The Ctrl+X below depends on this, as it is the disabled item that stops the key.
    edit = openMenu("mnuEdit");
    for (const char* name : {"mnucut", "mnupaste", "mnuclear", "mnuundo", "mnuredo"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    EXPECT_TRUE(item("mnucopy")->isEnabled());
    closeMenu(edit);
    QTest::keyClick(grid().grid(), Qt::Key_X, Qt::ControlModifier);
    // Row 2 is still selected from the copy above, so a cut that went through would have turned
    // this -1 into 0.
    EXPECT_EQ(workingChart().XDataI[1], -1) << "a disabled item's key does nothing";
}

TEST_F(EditMenuTest, ShiftDataAndNumberOfDataAskAndChangeTheChart) {
    FrmInput& w = start({valuesChart("three.vgc", {1, 2, 3})});
    std::vector<std::string> asked;
    std::string answer;
    // This stands in for the input box: it notes the prompt and returns whatever answer holds at
    // that moment. Because answer is captured by reference, each command can be given its own
    // reply just before it is chosen.
    grid().ask = [&](const std::string& prompt, const std::string&, const std::string&) {
        asked.push_back(prompt);
        return answer;
    };
    answer = "5";
    choose("mnuOptions", "mnunumdata");
    EXPECT_EQ(workingChart().TNVal, 4);
    // The grid keeps one row more than the chart has values: 6 rows for 5 values.
    EXPECT_EQ(w.GridRows(), 6);
    EXPECT_EQ(panelText("numdata"), QStringLiteral("Number of Data = 5"));

    answer = "2";
    choose("mnuEdit", "mnuShiftDataAlong");
    // Shifting by 2 moves the third value to the front, so index 0 now holds 3.
    EXPECT_EQ(workingChart().XData[0], 3.0f);
    EXPECT_EQ(cell(1, 1), " 3");
    EXPECT_EQ(RecordedUndoDescriptions(), (std::vector<std::string>{"Shift Data 2 places", "Number of data"}));
    // An assertion and not an expectation, because asked[1] on the next line may be read only if
    // both prompts arrived.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].substr(0, 48), "By how many places do you wish to shift the data");
}

TEST_F(EditMenuTest, TheAdvancedCopyDialogsChoiceIsCarriedOutAndItsTicksKept) {
    start({valuesChart("three.vgc", {5, 7, 9})});
    workingChart().Comments[1] = "note";
    grid().selectCells({2, 1, 3, 1});

    bool looked = false;
    // The handler is registered before the menu item is chosen, since it has to act while the
    // dialog is open. The checks inside run only if the dialog appears, which is why looked is
    // asserted afterwards.
    whenOpen("frmAdvancedCopy", [&](QDialog& d) {
        looked = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Advanced Copy"));
        auto box = [&d](int i) { return d.findChild<QCheckBox*>(arrayName("chkCategory", i)); };
        EXPECT_TRUE(box(0)->isChecked() && box(1)->isChecked()) << "labels and data at first use";
        EXPECT_FALSE(box(2)->isChecked());
        EXPECT_FALSE(box(5)->isEnabled()) << "log numbers belong to sub-group charts";
        box(3)->setChecked(true);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdCut")), Qt::LeftButton);
    });
    choose("mnuEdit", "mnuEditAdvanced");
    ASSERT_TRUE(looked);
    // A heading row comes first, then rows 2 and 3 of the selection with the ticked categories as
    // columns. Row 3 has no comment, so its line ends in a tab with nothing after it.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Labels\tData\tComments\r\nL2\t7\tnote\r\nL3\t9\t\r\n");
    // One step covers the whole cut, although it cleared both values and comments.
    EXPECT_EQ(RecordedUndoDescriptions(), std::vector<std::string>{"Advanced Cut"});
    EXPECT_EQ(workingChart().XDataI[1], 0);
    EXPECT_EQ(workingChart().Comments[1], "");
    EXPECT_EQ(cell(2, 1), "X");
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "comment"), " 1");
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "plot"), " 0");
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "log"), "") << "kept for sub-group charts";

    // "Select All Data" selects the grid's data area; the close box cancels, keeping the ticks.
    whenOpen("frmAdvancedCopy", [](QDialog& d) {
        // The tick set in the first dialog is back, read from the settings saved when that one was
        // used.
        EXPECT_TRUE(d.findChild<QCheckBox*>(arrayName("chkCategory", 3))->isChecked());
        d.findChild<QCheckBox*>(arrayName("chkCategory", 4))->setChecked(true);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdSelectAll")), Qt::LeftButton);
        d.close();
    });
    choose("mnuEdit", "mnuEditAdvanced");
    EXPECT_EQ(grid().selection().rect().bottom, 3);
    // Still the single step of the first cut: closing the dialog changed nothing in the chart, yet
    // the new tick for symbols was saved.
    EXPECT_EQ(RecordedUndoSteps().size(), 1u);
    EXPECT_EQ(GetSetting("Varigram", "AdvancedCopySettings", "symbol"), " 1");

    // A locked chart is copied only.
    workingChart().blnDataLocked = true;
    whenOpen("frmAdvancedCopy", [](QDialog& d) {
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("cmdCut"))->isEnabled());
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("cmdDelete"))->isEnabled());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdCopy")), Qt::LeftButton);
    });
    choose("mnuEdit", "mnuEditAdvanced");
    EXPECT_EQ(QApplication::clipboard()->text().left(6), QStringLiteral("Labels"));
    EXPECT_EQ(RecordedUndoSteps().size(), 1u);
}

TEST_F(EditMenuTest, TheSelectedValuesLogNumberShowsInTheStatusBar) {
    const std::string path = valuesChart("logged.vgc", {1, 2, 3});
    // The first filler is copied out before its slot is overwritten, and the new one calls the
    // copy. Reaching it through the slot instead would make the new filler call itself without
    // end.
    const auto fill = host.charts[path];
    host.charts[path] = [fill](WorkingChart& c) {
        fill(c);
        c.blnLogNosUsed = true;
        c.LogNosTitle = "Batch";
        // The bounds come from TNVal, which fill has just set, so fill has to run first. Value
        // index 1 gets "B2", matching its row number in the grid.
        c.LogNos.redim(0, c.TNVal);
        for (Long v = 0; v <= c.TNVal; ++v) c.LogNos[v] = "B" + std::to_string(v + 1);
    };
    start({path});
    QLabel* logNos = window->statusPanel(QStringLiteral("lognos"));
    grid().selectCells({2, 1, 2, 1});
    EXPECT_TRUE(logNos->isVisible());
    EXPECT_EQ(logNos->text(), QStringLiteral("Batch=B2"));
    grid().selectCells({1, 1, 3, 1});
    EXPECT_FALSE(logNos->isVisible()) << "several cells";
    grid().selectCells({3, 1, 3, 1});
    EXPECT_EQ(logNos->text(), QStringLiteral("Batch=B3"));

    // A message in the status bar keeps the panel back until the chart's facts return.
    window->SetStatusPanelText("Splits the chart");
    grid().selectCells({1, 1, 1, 1});
    EXPECT_FALSE(logNos->isVisible());
    // The text follows the selection even while the panel is hidden, so it is already right when
    // ShowChartInfo brings the panel back.
    EXPECT_EQ(logNos->text(), QStringLiteral("Batch=B1"));
    window->ShowChartInfo(true);
    EXPECT_TRUE(logNos->isVisible());
}

TEST_F(EditMenuTest, ThePlacementIsSavedWhenTheWindowIsResizedOrMoved) {
    start();
    // A maximized window would not take the size set below, so the window is put in its normal
    // state first.
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(40, 50, 900, 600);
    const std::string app = PlacementApplication();
    // Widths are stored at 15 units to the pixel: 900 pixels give 13500, and 800 give 12000 below.
    // The setting is polled because the saving may come only after events have been handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return GetSetting(app, "Windowfrminput", "Width", "") == "13500"; }));
    EXPECT_EQ(GetSetting(app, "Windowfrminput", "WindowState", ""), "0");
    window->resize(800, 600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return GetSetting(app, "Windowfrminput", "Width", "") == "12000"; }));
}

TEST_F(EditMenuTest, TheWebQualityQuestionIsAskedOnceAtLoad) {
    // The stored quality and the reply are both prepared before start, because the question comes
    // up while the window loads.
    SaveSetting("Varigram", "Jpeg", "Quality", "50");
    host.answers = {kAnswerYes};
    start();
    EXPECT_TRUE(host.sawText("Do you want to set the web page quality to 100%?"));
    EXPECT_EQ(GetSetting("Varigram", "Jpeg", "Quality"), "100");
    EXPECT_EQ(GetSetting("Varigram", "DontShowAgain", "JpegQuality100"), "-1");
}

TEST_F(EditMenuTest, AMousePressOnAPaneHoldsTimedWorkOffUntilItsRelease) {
    start();
    for (const char* pane : {"pangraph", "pangrid", "panribbon", "pictabs"}) {
        QWidget* w = window->findChild<QWidget*>(QLatin1String(pane));
        // Reset for each pane, so that the check for a later time cannot be met by the stamp of
        // the pane before.
        coreState().datLastActivity = 0;
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(coreState().BusyState, 7) << pane;
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(coreState().BusyState, 0) << pane;
        EXPECT_GT(coreState().datLastActivity, 0) << pane;
    }
}

TEST_F(EditMenuTest, TheManualLimitsWordShowsTheDialogAndLeavesTheProgramIdle) {
    start({valuesChart("three.vgc", {1, 2, 3})});
    bool shown = false;
    whenOpen("frmmanual", [&shown](QDialog& d) {
        shown = true;
        EXPECT_EQ(coreState().BusyState, 7);
        d.reject();
    });
    window->DoNow("GP3D");
    // shown turns true while the dialog is still open, so the wait also asks for an empty queue of
    // deferred work before the idle state is checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown && window->deferredCount() == 0; }));
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(workingChart().ManualLim, 0);
    EXPECT_TRUE(RecordedUndoSteps().empty()) << "the manual limits record no step";
}

TEST_F(EditMenuTest, WithADisplayTheMenuItemsShareTheClipboardWithOtherPrograms) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server (Xvfb)";
    FrmInput& w = start({valuesChart("shared.vgc", {1, 2.5f, 3, 4})});
    workingChart().XDataI[1] = 1;
    // The mark was written straight into the chart, behind the window's back, so the window is set
    // up again from the chart before the copy.
    w.Setup(false);
    w.activateWindow();
    grid().selectCells({1, 1, 3, 1});
    choose("mnuEdit", "mnucopy");
    // The "?" takes the place of the leading space, so the marked value reads "?2.5" between " 1"
    // and " 3".
    EXPECT_EQ(ClipboardTextByXclip().toStdString(), " 1\r\n?2.5\r\n 3\r\n");

    PutOnClipboardByXclip("Mon\t7\r\nTue\t8\r\n");
    // Gives the event loop time to learn that another program now owns the clipboard, before Paste
    // looks at it.
    QTest::qWait(200);
    grid().selectCells({3, 1, 3, 1});
    choose("mnuEdit", "mnupaste");
    EXPECT_EQ(cell(3, 1), " 7");
    EXPECT_EQ(cell(4, 1), " 8");
    // With two columns on the clipboard, the first goes to the labels and the second to the
    // values. Rows 3 and 4 already exist, so the chart does not grow and "Paste" is the only step.
    EXPECT_EQ(workingChart().HAxL[3], "Tue");
    EXPECT_EQ(RecordedUndoDescriptions(), std::vector<std::string>{"Paste"});

    // Pictures of the open Edit menu and of the advanced copy's dialog.
    QMenu* edit = openMenu("mnuEdit");
    QTest::qWait(300);
    const QString menuShot = QDir::temp().filePath(QStringLiteral("vg-edit-menu.png"));
    // The whole screen is grabbed, as an open menu is a window of its own and would be absent from
    // a picture of the main window.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(menuShot));
    std::cout << "screenshot: " << menuShot.toStdString() << "\n";
    closeMenu(edit);
    const QString dialogShot = QDir::temp().filePath(QStringLiteral("vg-advanced-copy.png"));
    // The picture is taken inside the handler because the dialog is open only then. Rejecting it
    // afterwards lets the menu command return.
    whenOpen("frmAdvancedCopy", [dialogShot](QDialog& d) {
        QTest::qWait(300);
        EXPECT_TRUE(d.grab().save(dialogShot));
        d.reject();
    });
    choose("mnuEdit", "mnuEditAdvanced");
    std::cout << "screenshot: " << dialogShot.toStdString() << "\n";
}

// Copy is the default button; Esc presses Cancel, which keeps the ticks.
TEST(AdvancedCopyKeysTest, EnterPressesCopyAndEscCancels) {
    // The dialog is built on its own here, without the main window and with a callback that does
    // nothing. The two names are the button for Enter, then the button for Esc.
    ExpectKeysOfEveryDialog({{"frmAdvancedCopy",
                              [] { return std::make_unique<frmAdvancedCopy>(false, false, [] {}); },
                              {"cmdCopy", "cmdCancel"}}});
}

}  // namespace
}  // namespace vg::testing
