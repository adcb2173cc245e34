// The option, chart and help commands of the main window's menus, and the window's keys.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <filesystem>
#include <map>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/user_settings.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/mainwindow/tools_fixture.h"
#include "varigram/mainwindow/picture_button.h"
#include "varigram/mainwindow/undo_redo_list.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class CommandsTest : public ToolsTest {
protected:
    void openOptionsMenu() { Q_EMIT find<QMenu>(QStringLiteral("mnuOptions"))->aboutToShow(); }
    // A key pressed while the grid has the focus.
    void gridKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        grid()->setFocus();
        QApplication::processEvents();
        QTest::keyClick(grid(), key, modifiers);
        QApplication::processEvents();
    }
    // Keys typed as on a keyboard: each goes to the control that has the focus at that moment
    // ("\r" is Enter, "\b" Backspace and "\x1b" Esc).
    void keyboard(const QString& keys) {
        for (const QChar ch : keys) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "no control has the focus";
            if (ch == QLatin1Char('\r'))
                QTest::keyClick(focus, Qt::Key_Return);
            else if (ch == QLatin1Char('\b'))
                QTest::keyClick(focus, Qt::Key_Backspace);
            else if (ch == QLatin1Char('\x1b'))
                QTest::keyClick(focus, Qt::Key_Escape);
            else
                QTest::keyClicks(focus, QString(ch));
        }
        QApplication::processEvents();
    }
    // A popup menu leaves the activation with the window on the desktop; the offscreen platform
    // keeps it with the menu once the menu has closed.
    void activationBackFromMenu() {
        if (QGuiApplication::focusWindow() == window->windowHandle()) return;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // A click on a cell of the grid, as the user chooses it.
    void clickCell(int row, int col) { click(grid()->viewport(), cellCentre(row, col)); }
    QLabel* statusMessage() { return window->statusPanel(QStringLiteral("simple")); }
    QLineEdit* editBox() { return window->dataEntry()->editBox(); }
};

TEST_F(CommandsTest, ReverseScaleTwiceLeavesTwoUndoSteps) {
    open({1, 2, 3});
    item("mnuOptionsReverseScale")->trigger();
    EXPECT_TRUE(workingChart().blnScaleReversed);
    item("mnuOptionsReverseScale")->trigger();
    EXPECT_FALSE(workingChart().blnScaleReversed);
    EXPECT_EQ(steps(), (std::vector<std::string>{"Reverse Scale", "Reverse Scale"}));
    EXPECT_TRUE(workingChart().blnChartChanged);
}

TEST_F(CommandsTest, TheOptionsMenuChecksTheChartsSettingsAndGreysTheDataItemsWhileLocked) {
    open({1, 2, 3}, [](WorkingChart& c) {
        c.DPFlag = kTrue;
        c.blnDataLocked = true;
    });
    openOptionsMenu();
    EXPECT_TRUE(item("mnuDotPlot")->isChecked());
    EXPECT_FALSE(item("mnuDotPlot")->isEnabled());
    EXPECT_FALSE(item("mnulclneg")->isEnabled());
    EXPECT_TRUE(item("mnuOptionsReverseScale")->isEnabled());
    EXPECT_FALSE(item("mnuoptdec_0")->isEnabled());
    EXPECT_FALSE(find<QMenu>(QStringLiteral("mnuoptdecMenu"))->menuAction()->isVisible());
    EXPECT_EQ(item("mnuPareto")->text(), QStringLiteral("Paret&o ..."));
}

TEST_F(CommandsTest, DotPlotAndLclNegativeToggleUnderTheirOwnSteps) {
    open({1, 2, 3});
    item("mnuDotPlot")->trigger();
    item("mnulclneg")->trigger();
    EXPECT_NE(workingChart().DPFlag, 0);
    EXPECT_NE(workingChart().NegLcl, 0);
    EXPECT_EQ(steps(), (std::vector<std::string>{"LCL Negative", "Dot Plot"}));
}

TEST_F(CommandsTest, RefusalsAndWindowsStillToComeSaySoAndLeaveTheProgramIdle) {
    open({1, 2, 3});
    item("mnuOptionsToleranceLines")->trigger();  // a run chart has no capability study
    item("mnuChartHarmonise")->trigger();
    const std::vector<std::string> shown = prompts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].substr(0, 18), "Capbility Studies ");
    EXPECT_EQ(shown[1], "The Harmonise Charts window is not part of this version of Varigram yet.");
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(CommandsTest, ScatterPlotOpensItsWindowOnTheOneOpenChartInLagModeAndKeepsItsOptionsInTheChart) {
    open({1, 2, 3, 5, 4});
    const std::size_t stepsBefore = steps().size();
    bool shown = false;
    whenShown("frmscatter", [&](QWidget* scatter) {
        shown = true;
        auto* xAxis = scatter->findChild<QComboBox*>(QStringLiteral("cmbaxes(0)"));
        EXPECT_EQ(xAxis->count(), 1);
        EXPECT_TRUE(scatter->findChild<QWidget*>(QStringLiteral("fraAutoCorrelate"))->isVisibleTo(scatter));
        scatter->close();
    });
    item("mnuscatterplot")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(coreState().BusyState, 0);
    // The options went into the chart's own slot, which is no step to undo.
    EXPECT_EQ(workingChart().strDLLInfoString[1].substr(0, 9), "VGScatPl\t");
    EXPECT_EQ(steps().size(), stepsBefore);
}

TEST_F(CommandsTest, TheChartOfLagsMadeInTheScatterWindowIsTheChartShownAfterIt) {
    open({1, 3, 2, 5, 4, 6, 5, 8, 7, 9, 8, 10}, [](WorkingChart& c) { c.Title[0] = "Weight"; });
    host.answers = {kAnswerYes};
    whenShown("frmscatter",
              [](QWidget* scatter) { scatter->findChild<QPushButton*>(QStringLiteral("cmdChartLags"))->click(); });
    item("mnuscatterplot")->trigger();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].substr(0, 45), "The recommended maximum number of lags is 3. ");
    EXPECT_EQ(window->tabStrip()->Tabs().Count(), 2);
    EXPECT_EQ(workingChart().Title[0], "Autocorrelation Lags for Weight");
    EXPECT_EQ(workingChart().TNVal, 3);
    EXPECT_EQ(coreState().BusyState, 0);
    // The new chart's undo history is its own and empty.
    EXPECT_TRUE(steps().empty());
}

TEST_F(CommandsTest, GraphTextRefusesAChartWithTooLittleData) {
    open({1}, [](WorkingChart& c) { c.XDataI[0] = 0; });
    item("mnugraphtext")->trigger();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].substr(0, 42), "You have attempted to alter the graph text");
}

// The graph text dialog once its first picture is drawn (its controls are off meanwhile): types
// a text and presses the button.
void typeAGraphTextAndPress(QWidget* dialog, const char* button) {
    auto* press = dialog->findChild<QPushButton*>(QLatin1String(button));
    if (!press->isEnabled()) {
        QTimer::singleShot(10, [dialog, button] { typeAGraphTextAndPress(dialog, button); });
        return;
    }
    auto* box = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtInput"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Hi"));
    press->click();
}

TEST_F(CommandsTest, GraphTextOpensItsDialogWhoseOkIsOneStepAndCancelLeavesNone) {
    open({1, 2, 3, 4, 5});
    whenShown("frmtext", [](QWidget* d) {
        EXPECT_EQ(coreState().BusyState, 7);
        typeAGraphTextAndPress(d, "cmdCan");
    });
    item("mnugraphtext")->trigger();
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_EQ(workingChart().NumGraphText, 0);
    EXPECT_TRUE(steps().empty());

    whenShown("frmtext", [](QWidget* d) { typeAGraphTextAndPress(d, "cmdOK"); });
    item("mnugraphtext")->trigger();
    EXPECT_EQ(coreState().BusyState, 0);
    ASSERT_EQ(workingChart().NumGraphText, 1);
    EXPECT_EQ(workingChart().GraphText[1], "Hi");
    EXPECT_EQ(steps(), std::vector<std::string>{"Graph Text"});
    item("mnuundo")->trigger();
    EXPECT_EQ(workingChart().NumGraphText, 0);
}

TEST_F(CommandsTest, DecliningToCancelParetoRecordsNothing) {
    open({1, 2, 3}, [](WorkingChart& c) {
        c.ParetoNumber = 2;
        ResizeChartArrays(c);
    });
    openOptionsMenu();
    EXPECT_EQ(item("mnuPareto")->text(), QStringLiteral("No Paret&o ..."));
    host.answers = {7};
    item("mnuPareto")->trigger();
    EXPECT_EQ(workingChart().ParetoNumber, 2);
    EXPECT_TRUE(steps().empty());
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0], "Cancelling Pareto will cause your data to be lost. Continue?");
    EXPECT_EQ(host.boxes[0].buttons, 4 + 256);
    host.answers = {6};
    item("mnuPareto")->trigger();
    EXPECT_EQ(workingChart().ParetoNumber, 0);
    EXPECT_EQ(steps(), std::vector<std::string>{"Pareto changes"});
}

TEST_F(CommandsTest, HelpDocumentsOpenFromThePackagesDocumentsFolder) {
    open({1, 2, 3});
    appState().ProgramFolder = folder + "/bin/";
    std::filesystem::create_directories(folder + "/share/varigram/Documents");
    file("share/varigram/Documents/Varigram v4 Manual.html", "<html></html>");
    std::vector<std::string> opened;
    tools().options.documentOpener = [&](const std::string& path) {
        opened.push_back(path);
        return true;
    };
    item("mnuHelpVarigramManual")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], folder + "/share/varigram/Documents/Varigram v4 Manual.html");
    EXPECT_EQ(item("mnuHelpVarigramManual")->shortcut(), QKeySequence(Qt::Key_F1));
    // A document that is not there is reported and nothing is opened.
    item("mnuHelpGettingStartedGuide")->trigger();
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_NE(prompts()[0].find(folder + "/share/varigram/Documents/Getting Started Guide.html"), std::string::npos);
    EXPECT_FALSE(item("mnuHelpPresentations")->isEnabled());
}

TEST_F(CommandsTest, LookForUpdatesStartsTheCheckerWithoutArguments) {
    open({1, 2, 3});
    appState().ProgramFolder = "/opt/varigram/";
    std::string program;
    std::vector<std::string> arguments{"x"};
    tools().options.programStarter = [&](const std::string& p, const std::vector<std::string>& a) {
        program = p;
        arguments = a;
        return false;
    };
    item("mnuHelpUpdateWeb")->trigger();
    EXPECT_EQ(program, "/opt/varigram/updater");
    EXPECT_TRUE(arguments.empty());
    EXPECT_TRUE(prompts().empty());
}

TEST_F(CommandsTest, F9PressesMaximizeAndShiftF9DoesNothing) {
    open({1, 2, 3});
    int maximized = 0;
    QObject::connect(find<QPushButton>(QStringLiteral("cmdmax")), &QPushButton::clicked, [&] { ++maximized; });
    gridKey(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(maximized, 0);
    gridKey(Qt::Key_F9);
    EXPECT_EQ(maximized, 1);
}

TEST_F(CommandsTest, TheGridsEditingKeysClearCutCopyAndPaste) {
    open({1, 2, 3});
    select(1, 1);
    gridKey(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" 1\r\n"));
    select(2, 1);
    gridKey(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(workingChart().XData[1], 1);
    gridKey(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(workingChart().XDataI[1], 0);
    select(3, 1);
    gridKey(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(workingChart().XDataI[2], 0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" 3\r\n"));
    EXPECT_EQ(steps(), (std::vector<std::string>{"Clear", "Clear", "Paste"}));
}

TEST_F(CommandsTest, DeleteOnLockedDataDoesNothingAndNeverReachesTheGrid) {
    open({1, 2, 3}, [](WorkingChart& c) { c.blnDataLocked = true; });
    select(1, 1);
    gridKey(Qt::Key_Delete);
    EXPECT_EQ(workingChart().XDataI[0], kTrue);
    EXPECT_TRUE(steps().empty());
}

TEST_F(CommandsTest, CtrlLEditsTheLabelOfOnePointAndLeftOpensTheLabelEditor) {
    open({1, 2, 3}, [](WorkingChart& c) { c.HAxLT = 5; });
    int asked = 0;
    window->dataEntry()->ask = [&](const std::string&, const std::string&, const std::string&) {
        ++asked;
        return std::string("Wed");
    };
    window->dataEntry()->selectCells({1, 1, 2, 1});
    gridKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(asked, 0);
    select(3, 1);
    gridKey(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(workingChart().HAxL[2], "Wed");
    // Left in column 1 opens the label editor only with the switch on.
    gridKey(Qt::Key_Left);
    EXPECT_FALSE(tools().labels.editor()->isVisible());
    find<QWidget>(QStringLiteral("chkUserLabels"))->setFocus();
    static_cast<QAbstractButton*>(find<QWidget>(QStringLiteral("chkUserLabels")))->click();
    gridKey(Qt::Key_Left);
    EXPECT_TRUE(tools().labels.editor()->isVisible());
    EXPECT_EQ(tools().labels.editedIndex(), 2);
}

TEST_F(CommandsTest, WhileTheCommentBoxIsOpenTheWindowTakesNoKey) {
    open({1, 2, 3});
    appState().options.AddUserName = false;
    select(1, 1);
    choose("mnuEdit", "mnuComment");
    int maximized = 0;
    QObject::connect(find<QPushButton>(QStringLiteral("cmdmax")), &QPushButton::clicked, [&] { ++maximized; });
    QTest::keyClick(tools().comments.textBox(), Qt::Key_F9);
    QTest::keyClick(tools().comments.textBox(), Qt::Key_Delete);
    QTest::keyClick(tools().comments.textBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(maximized, 0);
    EXPECT_EQ(workingChart().XDataI[0], kTrue);
    EXPECT_FALSE(window->findChild<UndoRedoControls*>()->listOpen());
    QTest::keyClick(tools().comments.textBox(), Qt::Key_Escape);
}

TEST_F(CommandsTest, CtrlShiftZOpensTheUndoListAndCtrlShiftAltSSwitchesTheSkinOff) {
    open({1, 2, 3});
    select(1, 1);
    gridKey(Qt::Key_Delete);
    gridKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    auto* controls = window->findChild<UndoRedoControls*>();
    ASSERT_TRUE(controls->listOpen());
    EXPECT_EQ(controls->list()->item(0)->text(), QStringLiteral("Clear"));
    QTest::keyClick(controls->list(), Qt::Key_Escape);
    gridKey(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(GetSetting("Lacquer", "Defaults", "NeverSkin"), "-1");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].substr(0, 22), "Skin now turned off. P");
}

TEST_F(CommandsTest, EachKeyDoesOneThingAndTheUndoKeysTakeBackOneActionAsEditUndoDoes) {
    open({1, 2, 3});
    select(1, 1);
    gridKey(Qt::Key_Delete);
    EXPECT_EQ(workingChart().XDataI[0], 0);
    EXPECT_EQ(steps(), std::vector<std::string>{"Clear"}) << "the window's Delete, not the grid's as well";
    gridKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(workingChart().XDataI[0], kTrue);
    gridKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(workingChart().XDataI[0], 0);
    choose("mnuEdit", "mnuundo");
    EXPECT_EQ(workingChart().XDataI[0], kTrue);
    EXPECT_EQ(coreState().BusyState, 0);
}

// A value typed into a sub-group, then Ctrl+Z: the value came back but the sub-group's mean stayed
// that of the typed value, as the undo put the cell back without working the point out again.
TEST_F(CommandsTest, CtrlZAfterATypedValueGivesTheSubGroupItsMeanBack) {
    open({1, 2, 3, 4, 5, 6}, {}, kSubGroupChartType, 2);
    ASSERT_EQ(SubGroupSize(workingChart()), 3);
    select(1, 1);
    QLineEdit* box = window->dataEntry()->editBox();
    box->clear();
    QTest::keyClicks(box, QStringLiteral("8"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(workingChart().XData[0], 8);
    EXPECT_FLOAT_EQ(workingChart().RData[0], 13.0f / 3);  // the mean of the first sub-group
    gridKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(workingChart().XData[0], 1);
    EXPECT_FLOAT_EQ(workingChart().RData[0], 2);
}

// Chart Type > Change to a p chart, then Ctrl+Z once: nothing came back. Once the dialog had
// closed no window of the program was the active one, so the window's shortcuts went dead while
// its keys still came in; and the scale that the Update after the change sets for a chart without
// values was a step of its own above the change.
TEST_F(CommandsTest, OneCtrlZTakesBackAChartTypeChangeMadeInItsDialog) {
    open({1, 2, 3});
    host.answers = {kAnswerYes};  // the values are emptied
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmcharttype") && top->isVisible()) {
                top->findChild<QRadioButton*>(QStringLiteral("opttype(3)"))->click();
                top->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
            }
    });
    item("mnuChartTypeChange")->trigger();
    ASSERT_EQ(workingChart().CType, chart_type::kP);
    EXPECT_EQ(steps(), std::vector<std::string>{"Chart Type"});
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(workingChart().CType, chart_type::kRun);
    EXPECT_EQ(workingChart().XData[2], 3);
}

// Every key that the window's menus, the undo controls and the window's own handler answer to has
// one owner: the menus carry exactly their accelerators, and the window's editing keys belong to
// no menu item or control shortcut.
TEST_F(CommandsTest, EveryKeyOfTheWindowHasOneOwner) {
    open({1, 2, 3});
    std::multimap<QString, QString> owners;
    for (QAction* a : window->findChildren<QAction*>())
        for (const QKeySequence& keys : a->shortcuts())
            owners.emplace(keys.toString(QKeySequence::PortableText), a->objectName());
    for (QShortcut* s : window->findChildren<QShortcut*>())
        owners.emplace(s->key().toString(QKeySequence::PortableText), QStringLiteral("shortcut"));
    const std::map<QString, QString> expected = {
        {QStringLiteral("Ctrl+O"), QStringLiteral("mnufileitem_1")},
        {QStringLiteral("Ctrl+F4"), QStringLiteral("mnufileitem_3")},
        {QStringLiteral("Ctrl+S"), QStringLiteral("mnufileitem_6")},
        {QStringLiteral("Ctrl+Z"), QStringLiteral("mnuundo")},
        {QStringLiteral("Ctrl+Y"), QStringLiteral("mnuredo")},
        {QStringLiteral("Ctrl+X"), QStringLiteral("mnucut")},
        {QStringLiteral("Ctrl+C"), QStringLiteral("mnucopy")},
        {QStringLiteral("Ctrl+V"), QStringLiteral("mnupaste")},
        {QStringLiteral("Ctrl+A"), QStringLiteral("mnuEditSelectAll")},
        {QStringLiteral("F1"), QStringLiteral("mnuHelpVarigramManual")},
        {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("shortcut")},
        {QStringLiteral("Ctrl+Shift+Y"), QStringLiteral("shortcut")},
    };
    std::map<QString, QString> found;
    for (const auto& [keys, owner] : owners) {
        EXPECT_EQ(owners.count(keys), 1u) << keys.toStdString() << " has more than one owner";
        found[keys] = owner;
    }
    EXPECT_EQ(found, expected);
    // The keys that the window takes before the focused control.
    for (const char* keys : {"Del", "Shift+Del", "Ctrl+Del", "Ins", "Shift+Ins", "Ctrl+Ins", "Ctrl+L", "F9",
                             "Ctrl+Shift+Alt+S", "Left", "Up"})
        EXPECT_EQ(found.count(QLatin1String(keys)), 0u) << keys;
}

// File > New: the keys typed next went nowhere until a cell was clicked, as the focus was on the
// grid's panel and not on the grid.
TEST_F(CommandsTest, ANewChartTakesTypingAtOnceInItsFirstCell) {
    open({1, 2, 3});
    choose("mnuFile", "mnufileitem_0");
    activationBackFromMenu();
    ASSERT_EQ(workingChart().XDataI[0], 0) << "a new chart starts empty";
    keyboard(QStringLiteral("12\r4\r"));
    EXPECT_FLOAT_EQ(workingChart().XData[0], 12);
    EXPECT_EQ(workingChart().XDataI[0], kTrue);
    EXPECT_FLOAT_EQ(workingChart().XData[1], 4);
    EXPECT_EQ(window->dataEntry()->selection().row, 3);
}

// Enter after the chart's last value kept the cursor there without a word, so that the next value
// typed took the place of the one just made.
struct LastCellCase {
    const char* name;
    Integer type;
    std::vector<Single> values;
    Integer subGroups;
    Long row, col;            // the chart's last cell
    Long rowAfter, colAfter;  // where Enter leaves the cursor
    const char* notice;
};

class EnterPastTheLastCellTest : public CommandsTest, public ::testing::WithParamInterface<LastCellCase> {};

TEST_P(EnterPastTheLastCellTest, SaysSoInTheStatusBarUntilAnotherCellIsChosen) {
    const LastCellCase& c = GetParam();
    open(c.values, {}, c.type, c.subGroups);
    clickCell(int(c.row), int(c.col));
    keyboard(QStringLiteral("7\r"));
    const DataEntryPanel& entry = *window->dataEntry();
    EXPECT_EQ(entry.selection().row, c.rowAfter);
    EXPECT_EQ(entry.selection().col, c.colAfter);
    ASSERT_TRUE(statusMessage()->isVisibleTo(window.get())) << "the user is told";
    EXPECT_EQ(statusMessage()->text().toStdString(), c.notice);
    clickCell(1, 1);
    EXPECT_FALSE(statusMessage()->isVisibleTo(window.get())) << "the chart's facts are back";
    EXPECT_TRUE(window->statusPanel(QStringLiteral("numdata"))->isVisibleTo(window.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Charts, EnterPastTheLastCellTest,
    ::testing::Values(
        LastCellCase{"RunChart",
                     chart_type::kRun,
                     {1, 2, 3},
                     1,
                     3,
                     1,
                     3,
                     1,
                     "That was the chart's last value: the next entry takes its place. Options > Number of Data "
                     "makes room for more."},
        LastCellCase{"SubGroups",
                     chart_type::kSubgroup,
                     {1, 2, 3, 4, 5, 6},
                     2,
                     3,
                     2,
                     1,
                     2,
                     "That was the last value of the last sub-group: the next entry takes its place. Options > "
                     "Number of Data makes room for more."},
        LastCellCase{"PChart",
                     chart_type::kP,
                     {9, 9, 9},
                     1,
                     3,
                     2,
                     3,
                     1,
                     "That was the chart's last point: the next entry goes into its first column. Options > Number "
                     "of Data makes room for more."}),
    [](const ::testing::TestParamInfo<LastCellCase>& info) { return std::string(info.param.name); });

// A refused entry vanished with only a beep, and a redraw or set-up of the window took it away: it
// stays in the edit box, marked and explained, until it is corrected or Esc takes the cell's value
// back.
TEST_F(CommandsTest, ARefusedEntryStaysMarkedUntilItIsCorrectedOrCancelled) {
    open({1, 2, 3});
    clickCell(1, 1);
    keyboard(QStringLiteral("12a\r"));
    EXPECT_FLOAT_EQ(workingChart().XData[0], 1);
    EXPECT_EQ(editBox()->text(), QStringLiteral("12a"));
    EXPECT_TRUE(editBox()->property("refused").toBool());
    EXPECT_NE(editBox()->palette().color(QPalette::Base), grid()->palette().color(QPalette::Base));
    EXPECT_TRUE(statusMessage()->isVisibleTo(window.get()));
    EXPECT_TRUE(statusMessage()->text().startsWith(QStringLiteral("The entry is not a number. Correct")))
        << statusMessage()->text().toStdString();
    // A timed update redraws the chart, a command sets the window up again: the entry stays.
    window->Redraw();
    EXPECT_EQ(editBox()->text(), QStringLiteral("12a"));
    window->Setup(true);
    EXPECT_EQ(editBox()->text(), QStringLiteral("12a"));
    EXPECT_TRUE(editBox()->property("refused").toBool());

    keyboard(QStringLiteral("\b\r"));
    EXPECT_FLOAT_EQ(workingChart().XData[0], 12);
    EXPECT_FALSE(editBox()->property("refused").toBool());
    EXPECT_EQ(editBox()->palette().color(QPalette::Base), grid()->palette().color(QPalette::Base));
    EXPECT_FALSE(statusMessage()->isVisibleTo(window.get()));
    EXPECT_EQ(window->dataEntry()->selection().row, 2);

    keyboard(QStringLiteral("1E36\r"));
    EXPECT_TRUE(statusMessage()->text().startsWith(QStringLiteral("The entry is larger than 1E+35.")));
    keyboard(QStringLiteral("\x1b"));
    EXPECT_EQ(editBox()->text(), QStringLiteral("2"));
    EXPECT_FALSE(editBox()->property("refused").toBool());
    EXPECT_FALSE(statusMessage()->isVisibleTo(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), grid());
    EXPECT_FLOAT_EQ(workingChart().XData[1], 2);
}

// The menu items' keys did what the Edit menu showed the last time it opened: at the first start
// Ctrl+V pasted nothing until the menu had been opened once, and after the data were locked and
// unlocked Ctrl+Z and Ctrl+V stayed dead until the menu was opened again. Each key is pressed in
// the grid at the first start and after the lock was switched on and off, by the lock button with
// the menu opened in between and by Edit > Locked.
enum class Before { firstStart, lockButtonAndTheMenuOpenedWhileLocked, editLockedTwice };

class ShortcutKeysTest;

struct ShortcutCase {
    const char* name;
    Qt::Key key;
    std::function<void(ShortcutKeysTest&)> prepare;  // what is done before the key
    std::function<void(ShortcutKeysTest&)> check;
};

class ShortcutKeysTest : public CommandsTest, public ::testing::WithParamInterface<std::tuple<ShortcutCase, Before>> {
protected:
    void lockAndUnlock(Before how) {
        if (how == Before::editLockedTwice) {
            choose("mnuEdit", "mnulocked");
            ASSERT_TRUE(workingChart().blnDataLocked);
            choose("mnuEdit", "mnulocked");
        } else if (how == Before::lockButtonAndTheMenuOpenedWhileLocked) {
            auto* lock = find<PictureButton>(QStringLiteral("gp3dlock"));
            QTest::mouseClick(lock, Qt::LeftButton);
            ASSERT_TRUE(workingChart().blnDataLocked);
            closeMenu(openMenu("mnuEdit"));
            QTest::mouseClick(lock, Qt::LeftButton);
        }
        ASSERT_FALSE(workingChart().blnDataLocked);
        activationBackFromMenu();
    }

public:
    // The first value cleared with the window's Delete: one step to undo.
    void clearCell() { gridKey(Qt::Key_Delete); }
    void undoByKey() { gridKey(Qt::Key_Z, Qt::ControlModifier); }
};

TEST_P(ShortcutKeysTest, DoWhatTheMenuWouldDoAtThatMoment) {
    const auto& [c, before] = GetParam();
    if (before != Before::firstStart && QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "the offscreen platform passes no shortcut on once a menu item has been clicked; this runs "
                        "under Xvfb";
    QApplication::clipboard()->clear();
    // A chart saved before: Save writes it under its name without asking.
    open({1, 2, 3}, [](WorkingChart& chart) { chart.blnVarigramFileNameSetByUser = true; });
    lockAndUnlock(before);
    select(1, 1);
    c.prepare(*this);
    gridKey(c.key, Qt::ControlModifier);
    c.check(*this);
}

std::string shortcutCaseName(const ::testing::TestParamInfo<ShortcutKeysTest::ParamType>& info) {
    static const char* const befores[] = {"AtTheFirstStart", "AfterTheLockButton", "AfterEditLockedTwice"};
    return std::string("Ctrl") + std::get<0>(info.param).name + befores[int(std::get<1>(info.param))];
}

std::vector<Integer> flags() { return {workingChart().XDataI[0], workingChart().XDataI[1], workingChart().XDataI[2]}; }

INSTANTIATE_TEST_SUITE_P(
    EditMenuKeys, ShortcutKeysTest,
    ::testing::Combine(
        ::testing::Values(
            ShortcutCase{"Paste", Qt::Key_V,
                         [](ShortcutKeysTest&) { QApplication::clipboard()->setText(QStringLiteral("7\r\n")); },
                         [](ShortcutKeysTest&) { EXPECT_FLOAT_EQ(workingChart().XData[0], 7); }},
            ShortcutCase{
                "Copy", Qt::Key_C, [](ShortcutKeysTest&) {},
                [](ShortcutKeysTest&) { EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" 1\r\n")); }},
            ShortcutCase{"Cut", Qt::Key_X, [](ShortcutKeysTest&) {},
                         [](ShortcutKeysTest&) {
                             EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" 1\r\n"));
                             EXPECT_EQ(flags(), (std::vector<Integer>{0, kTrue, kTrue}));
                         }},
            ShortcutCase{
                "SelectAll", Qt::Key_A, [](ShortcutKeysTest&) {},
                [](ShortcutKeysTest&) {
                    QWidget* main = QApplication::activeWindow();
                    const GridSelection s = main->findChild<DataEntryPanel*>()->selection();
                    EXPECT_EQ(std::vector<Long>({s.row, s.col, s.rowSel, s.colSel}), std::vector<Long>({1, 1, 3, 1}));
                }},
            ShortcutCase{"Undo", Qt::Key_Z, [](ShortcutKeysTest& t) { t.clearCell(); },
                         [](ShortcutKeysTest&) {
                             EXPECT_EQ(flags(), (std::vector<Integer>{kTrue, kTrue, kTrue}));
                         }},
            ShortcutCase{"Redo", Qt::Key_Y,
                         [](ShortcutKeysTest& t) {
                             t.clearCell();
                             t.undoByKey();
                         },
                         [](ShortcutKeysTest&) {
                             EXPECT_EQ(flags(), (std::vector<Integer>{0, kTrue, kTrue}));
                         }},
            ShortcutCase{"Save", Qt::Key_S, [](ShortcutKeysTest&) {},
                         [](ShortcutKeysTest&) {
                             // The chart file written over the test's stand-in.
                             EXPECT_GT(std::filesystem::file_size(workingChart().strVarigramFileName), 100u);
                         }}),
        ::testing::Values(Before::firstStart, Before::lockButtonAndTheMenuOpenedWhileLocked, Before::editLockedTwice)),
    shortcutCaseName);

}  // namespace
}  // namespace vg::testing
