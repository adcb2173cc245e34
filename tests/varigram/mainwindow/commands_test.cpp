// The option, chart and help commands of the main window's menus, and the window's keys.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <map>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/user_settings.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/mainwindow/tools_fixture.h"
#include "varigram/mainwindow/undo_redo_list.h"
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

}  // namespace
}  // namespace vg::testing
