#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/open_document.h"
#include "shared/windows/opener_watch.h"
#include "tests/support/stand_in_opener.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/app/chart_window.h"
#include "varigram/app/program_seams.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/grid/data_grid_model.h"
#include "varigram/mainwindow/frminput_tools.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/splash/splash_window.h"
#include "varigram/windowframe/logic/chart_tabs.h"
#include "varigram/windowframe/logic/help_documents.h"

namespace vg::testing {
namespace {

QString panel(FrmInput& w, const char* key) { return w.statusPanel(QLatin1String(key))->text(); }

// Counts the events of a kind that reach the object it watches.
class EventCounter : public QObject {
public:
    EventCounter(QEvent::Type type, int& count) : type_(type), count_(count) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count_;
        return false;
    }

private:
    QEvent::Type type_;
    int& count_;
};

TEST_F(MainWindowTest, ARunChartOfThreeValuesShowsItsFactsInTheStatusBarAndCaption) {
    FrmInput& w = start({chart("three.vgc", 0, 3)});
    ASSERT_FALSE(loadEnded);
    EXPECT_TRUE(w.windowReady());
    EXPECT_EQ(panel(w, "charttype"), QStringLiteral("Chart type: Run Chart"));
    EXPECT_EQ(panel(w, "numdata"), QStringLiteral("Number of Data = 3"));
    EXPECT_EQ(panel(w, "attachment"), QStringLiteral("No Attachment"));
    EXPECT_TRUE(w.statusPanel(QStringLiteral("attachment"))->isVisible());
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - Varigram")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("three.vgc - Varigram"));
    // The grid of the three points, headed "Label" and "Data".
    ASSERT_NE(w.dataEntry(), nullptr);
    EXPECT_EQ(w.GridRows(), 4);
    EXPECT_EQ(w.GridCols(), 2);
    EXPECT_EQ(GridCellText(workingChart(), w.dataEntry()->model()->map(), 0, 0), "Label");
    EXPECT_EQ(w.dataEntry()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Data"));
    EXPECT_TRUE(w.dataEntry()->grid()->isVisible());
    // Three points and the heading row, no scroll bar.
    EXPECT_EQ(w.gridLayout().visibleRows, 3);
    EXPECT_FALSE(w.gridLayout().verticalScrollBar);
}

TEST_F(MainWindowTest, TheMenuBarHoldsTheMenusByTheirNames) {
    FrmInput& w = start();
    QStringList names;
    for (QAction* a : w.menuBar()->actions()) names << a->objectName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("mnuFile"), QStringLiteral("mnuEdit"), QStringLiteral("mnuOptions"),
                                  QStringLiteral("mnutype"), QStringLiteral("mnuChart"), QStringLiteral("mnuSplit"),
                                  QStringLiteral("mnuAddOn"), QStringLiteral("mnuWeb"),
                                  QStringLiteral("mnuMicroCharts"), QStringLiteral("mnuHelp")}));
    for (const char* item : {"mnuScaling", "mnuPareto", "mnuParetoCategory", "mnucustomise", "mnuchartitem_1",
                             "mnuChartHarmonise", "mnusplits_5", "mnufileitem_25", "mnuHelpVarigramManual"})
        EXPECT_NE(w.findChild<QAction*>(QLatin1String(item)), nullptr) << item;
    // A new chart of its own is named by the program and shown as the one tab.
    EXPECT_EQ(w.tabStrip()->Tabs().Count(), 1);
    EXPECT_EQ(w.tabStrip()->Tabs().Item(1).Caption(), QStringLiteral("Chart1"));
}

TEST_F(MainWindowTest, ASubGroupChartHasTheGridAcrossTheTopAndTheSideGraphBelow) {
    FrmInput& w = start({chart("groups.vgc", -3, 25, 5)});
    EXPECT_EQ(panel(w, "charttype"), QStringLiteral("Chart type: Sub-group"));
    EXPECT_EQ(panel(w, "numdata"), QStringLiteral("Number of Sub-groups = 5"));
    const GridPanelLayout& g = w.gridLayout();
    EXPECT_EQ(g.visibleRows, 5);
    EXPECT_EQ(g.visibleCols, 5);
    auto* pangrid = w.findChild<QWidget*>(QStringLiteral("pangrid"));
    auto* pangraph = w.findChild<QWidget*>(QStringLiteral("pangraph"));
    ASSERT_NE(pangrid, nullptr);
    ASSERT_NE(pangraph, nullptr);
    EXPECT_EQ(pangrid->width(), w.centralWidget()->width());
    EXPECT_GE(pangraph->y(), pangrid->y() + pangrid->height() - 1);
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("cmdchangechart"))->isVisible());
}

TEST_F(MainWindowTest, TabsAreSortedByNameAndClickingOneSwitchesChart) {
    FrmInput& w = start({chart("Line 2.vgc", 0, 3)});
    // Two more charts opened into slots of their own, as File > Open does.
    for (const char* name : {"line 1.vgc", "Line 3.vgc"}) {
        StoreChartInSlot(coreState().intCurrentChartSlot);
        const Integer slot = *AddChartSlot(false);
        WorkingChart& c = workingChart();
        c.strVarigramFileName = folder + "/" + name;
        c.TNVal = 4;
        ResizeChartArrays(c);
        coreState().intCurrentChartSlot = slot;
        StoreChartInSlot(slot);
    }
    w.Setup(false);
    tabrail::TabStripRenameOpt* tabs = w.tabStrip();
    auto* bar = tabs->findChild<QTabBar*>(QStringLiteral("tabStrip"));
    ASSERT_EQ(tabs->Tabs().Count(), 3);
    EXPECT_EQ(tabs->Tabs().Item(1).Caption(), QStringLiteral("line 1.vgc"));
    EXPECT_EQ(tabs->Tabs().Item(2).Caption(), QStringLiteral("Line 2.vgc"));
    EXPECT_EQ(tabs->Tabs().Item(3).Caption(), QStringLiteral("Line 3.vgc"));
    EXPECT_EQ(tabs->SelectedItem()->Index(), 3);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(coreState().intCurrentChartSlot, 0);
    EXPECT_EQ(panel(w, "numdata"), QStringLiteral("Number of Data = 3"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Line 2.vgc - Varigram"));
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(MainWindowTest, TheCloseBoxBecomesExitWhichWritesTheSettingsAndEnds) {
    FrmInput& w = start();
    w.close();
    EXPECT_TRUE(w.isVisible());  // the close is deferred
    EXPECT_EQ(w.deferredCount(), 1u);
    // Qt's QTRY_ macros only return from the test body; a GoogleTest check must fail it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shutDowns == 1; })) << shutDowns;
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "SaveChanges"), "Yes");
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "DrawDefaultAddOnChart"), "-1");
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "cmbTabsAbbrNumber"), "3");
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "NamesDisplayType"), "0");
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "AutoSaveMinutes"), " 20");
}

// A word posted before the first one has run is not lost: both run, in order.
TEST_F(MainWindowTest, TwoDeferredWordsPostedAtOnceBothRun) {
    FrmInput& w = start();
    w.DoNow("paint");
    w.DoNow("EXIT");
    EXPECT_TRUE(QTest::qWaitFor([&] { return shutDowns == 1; })) << shutDowns;
    EXPECT_TRUE(host.sawText("Unknown DoNow command: paint"));
}

TEST_F(MainWindowTest, AFailedSettingsWriteIsReportedAndTheProgramStillEnds) {
    class Refusing : public MemoryUserSettings {
    public:
        void save(const std::string& a, const std::string& s, const std::string& k, const std::string& v) override {
            if (k == "RecentFile1") throw BasicError(75, "Path/File access error");
            MemoryUserSettings::save(a, s, k, v);
        }
    };
    FrmInput& w = start();
    auto before = installUserSettings(std::make_shared<Refusing>());
    w.Exit();
    EXPECT_EQ(shutDowns, 1);
    EXPECT_TRUE(host.sawText("StartUp/RecentFile"));
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "SaveChanges"), "Yes");
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "chkTabsTrim"), "0");
    installUserSettings(before);
}

TEST_F(MainWindowTest, AutosaveGoesOnWhileTheWindowIsMinimised) {
    FrmInput& w = start();
    EXPECT_TRUE(w.autoSaveTimer()->isActive());
    w.showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(coreState().BusyState, 0);
    EXPECT_TRUE(w.autoSaveTimer()->isActive());
}

TEST_F(MainWindowTest, AnAutosaveIntervalOfZeroStopsTheTimer) {
    SaveSetting("Varigram", "StartUp", "AutoSaveMinutes", "0");
    FrmInput& w = start();
    EXPECT_FALSE(w.autoSaveTimer()->isActive());
}

TEST_F(MainWindowTest, AParetoChartOpenedWithoutTheAddOnKeepsItsCategories) {
    const std::string path = chart("pareto.vgc", 0, 4);
    host.charts[path] = [](WorkingChart& c) {
        c.TNVal = 3;
        c.ParetoNumber = 3;
        ResizeChartArrays(c);
    };
    FrmInput& w = start({path});
    EXPECT_FALSE(w.paretoAddOnPresent());
    EXPECT_EQ(workingChart().ParetoNumber, 3);
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("mnuPareto"))->isVisible());
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("mnuParetoCategory"))->isVisible());
}

TEST_F(MainWindowTest, OtherWindowsTakeTheMainWindowsIcon) {
    FrmInput& w = start();
    QWidget other;
    SetFormIcon(&other);
    EXPECT_EQ(other.windowIcon().cacheKey(), w.windowIcon().cacheKey());
    EXPECT_FALSE(w.windowIcon().isNull());
}

TEST_F(MainWindowTest, TheFirstActivationClosesTheSplashAndTheMenusOpenAboutAndCustomise) {
    ShowStartupSplash();
    ASSERT_NE(StartupSplashWindow(), nullptr);
    FrmInput& w = start();
    QApplication::processEvents();
    EXPECT_EQ(StartupSplashWindow(), nullptr);

    // Each window is found once it is open and closed at once; the menu item's call returns then.
    const auto closeWhenOpen = [](const char* name, QString* page) {
        QTimer::singleShot(0, [name, page] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String(name) && top->isVisible()) {
                    if (auto* tabs = top->findChild<QTabWidget*>(QStringLiteral("tabOptions")))
                        *page = tabs->tabText(tabs->currentIndex());
                    static_cast<QDialog*>(top)->reject();
                }
        });
    };
    QString page;
    closeWhenOpen("frmAbout", &page);
    w.findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
    closeWhenOpen("frmcust", &page);
    w.findChild<QAction*>(QStringLiteral("mnucustomise"))->trigger();
    EXPECT_EQ(page, QStringLiteral("General"));
    closeWhenOpen("frmcust", &page);
    w.findChild<QAction*>(QStringLiteral("mnuAttachCustomise"))->trigger();
    EXPECT_EQ(page, QStringLiteral("Data Access"));
}

// A start that opens its chart in the chart window showed the main window first, laid out and
// painted, and hid it again a moment later as the chart window came up in its place.
TEST_F(MainWindowTest, AStartOpeningItsChartInTheChartWindowShowsTheMainWindowOnlyOnceThatCloses) {
    ShowStartupSplash();
    std::optional<ChartWindow> chartWindow;
    int mainWindowShows = 0;
    EventCounter shows(QEvent::Show, mainWindowShows);
    beforeLoad = [&](FrmInput& w) {
        chartWindow.emplace(w);
        w.installEventFilter(&shows);
    };
    FrmInput& w = start({chart("line.vgc", -1, 30)}, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chartWindow->Loaded() && chartWindow->window()->drawingsMade() > 0; }));
    EXPECT_TRUE(chartWindow->window()->isVisible());
    EXPECT_EQ(StartupSplashWindow(), nullptr) << "the first activation closes the splash";
    EXPECT_EQ(mainWindowShows, 0);
    EXPECT_FALSE(w.isVisible());
    // Close brings the main window back, where the chart window was.
    QTest::mouseClick(chartWindow->window()->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible(); }));
    EXPECT_EQ(mainWindowShows, 1);
    EXPECT_FALSE(chartWindow->Loaded());
}

// With the chart tabs switched off the tab strip still lay over the foot of the side graph and
// took the clicks on the lower part of its buttons; with the toolbar switched off Undo and Redo
// stayed in the toolbar's row, under the split buttons that moved up there.
TEST_F(MainWindowTest, WithTheToolbarOrTheChartTabsOffNoControlLiesOverAnother) {
    struct Case {
        const char* toolbar;
        const char* tabs;
    } const cases[] = {{"Yes", "Yes"}, {"Yes", "No"}, {"No", "Yes"}, {"No", "No"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("toolbar ") + c.toolbar + ", tabs " + c.tabs);
        SaveSetting("Varigram", "StartUp", "ViewToolbar", c.toolbar);
        SaveSetting("Varigram", "StartUp", "ViewChartTabs", c.tabs);
        FrmInput& w = start({chart("view.vgc", -1, 20)});
        auto* tabs = w.findChild<QWidget*>(QStringLiteral("pictabs"));
        EXPECT_EQ(tabs->isVisible(), std::string(c.tabs) == "Yes");
        // The lower part of each side-graph button takes its click.
        for (const char* name : {"cmdupdate", "cmdmax", "cmdautoscales"}) {
            auto* button = w.findChild<QWidget*>(QLatin1String(name));
            const QPoint lower = button->mapTo(&w, QPoint(button->width() / 2, button->height() - 3));
            EXPECT_EQ(w.childAt(lower), button) << name;
        }
        // The ribbon's pictures and buttons lie side by side; the drop-down arrows of Undo and Redo
        // stand on their buttons' right edges.
        std::vector<QWidget*> shown;
        for (QWidget* child : w.findChild<QWidget*>(QStringLiteral("panribbon"))->findChildren<QWidget*>()) {
            const QString name = child->objectName();
            const bool control = name.startsWith(QLatin1String("imgbutt_")) || name.startsWith(QLatin1String("gp3d")) ||
                                 name.startsWith(QLatin1String("imgUndoRedo_"));
            if (control && child->isVisible()) shown.push_back(child);
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const QRect a(shown[i]->mapTo(&w, QPoint(0, 0)), shown[i]->size());
                const QRect b(shown[j]->mapTo(&w, QPoint(0, 0)), shown[j]->size());
                const QString pair = shown[i]->objectName() + QLatin1Char(' ') + shown[j]->objectName();
                if (pair == QLatin1String("imgUndoRedo_0 imgbutt_8") ||
                    pair == QLatin1String("imgUndoRedo_1 imgbutt_9"))
                    continue;
                EXPECT_FALSE(a.intersects(b)) << pair.toStdString();
            }
        windowPorts.reset();
        window.reset();
    }
}

// Twelve sub-groups of eight values: the grid showed its five rows and half of a sixth. A grid
// with more points than fit shows whole rows in either arrangement.
TEST_F(MainWindowTest, AGridWithMoreRowsThanFitShowsWholeRowsOnly) {
    struct Case {
        Integer type;
        Long values;
        Integer subGroups;
    } const cases[] = {{-3, 96, 12}, {-3, 12, 2}, {-1, 400, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.values) + " in " + std::to_string(c.subGroups));
        FrmInput& w = start({chart("rows.vgc", c.type, c.values, c.subGroups)});
        QTableView* grid = w.dataEntry()->grid();
        const QHeaderView* rows = grid->verticalHeader();
        ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
        const int shown = w.gridLayout().visibleRows;
        EXPECT_EQ(grid->viewport()->height(), shown * rows->sectionSize(0));
        EXPECT_EQ(rows->logicalIndexAt(grid->viewport()->height() - 1), shown - 1);
        windowPorts.reset();
        window.reset();
    }
}

// The welcome of a first start: "Show &Guide" closed the box and opened nothing.
TEST_F(MainWindowTest, TheWelcomesShowGuideOpensTheGettingStartedGuideAndTheWelcomeIsNotShownAgain) {
    appState().ProgramFolder = folder + "/bin/";
    std::filesystem::create_directories(folder + "/share/varigram/Documents");
    const std::string guide = file("share/varigram/Documents/Getting Started Guide.html", "<html></html>");
    struct Case {
        int button;
        bool unattended;  // nobody watches the run: the answer is the box's default
        std::vector<std::string> opened;
        std::string remembered;
    } const cases[] = {{1, false, {guide}, "2"}, {2, false, {}, "<none>"}, {1, true, {}, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + (c.unattended ? " unattended" : ""));
        appState().unattended = c.unattended;
        DeleteSetting("Varigram", "DontShowAgain", "WelcomeStartUpGuide");
        std::vector<std::string> opened;
        beforeLoad = [&](FrmInput& w) {
            w.tools().options.documentOpener = [&](const std::string& path) {
                opened.push_back(path);
                return true;
            };
        };
        promptkit::clearShownBoxes();
        promptkit::queuePresetAnswer(promptkit::PresetAnswer::pressButton(c.button));
        start();
        EXPECT_TRUE(QTest::qWaitFor([] { return !promptkit::shownBoxes().empty(); }));
        QApplication::processEvents();
        ASSERT_EQ(promptkit::shownBoxes().size(), 1u);
        EXPECT_EQ(promptkit::shownBoxes()[0].caption, "Welcome");
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(GetSetting("Varigram", "DontShowAgain", "WelcomeStartUpGuide", "<none>"), c.remembered);
        windowPorts.reset();
        window.reset();
    }
}

// Regression: with no program on the desktop to open documents, Help's documents and the add-ons'
// folder opened without a word: the opener's failure went only to the error stream. The box names
// the document with its path, and the window goes on meanwhile.
TEST_F(MainWindowTest, AHelpDocumentThatNoProgramCanOpenIsToldWithItsPath) {
    appState().ProgramFolder = folder + "/bin/";
    const std::string manual = HelpDocumentPath(appState().ProgramFolder, HelpDocument::manual);
    const std::string addOns = HelpDocumentPath(appState().ProgramFolder, HelpDocument::addOnsFolder);
    std::filesystem::create_directories(addOns);
    std::ofstream(manual) << "<html></html>";
    const StandInOpener opener(folder);
    InstallDocumentOpenerWatch();
    start();
    for (const auto& [item, path] : {std::pair{"mnuHelpVarigramManual", manual}, {"mnuHelpAddonsFolder", addOns}}) {
        SCOPED_TRACE(item);
        host.boxes.clear();
        choose("mnuHelp", item);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !host.boxes.empty(); }, 20000));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, OpenerEndMessage(path, StandInOpener::kNoMethod,
                                                       "xdg-open: no method available for opening '" + path + "'"));
        EXPECT_EQ(host.boxes[0].buttons, kBoxExclamation);
    }
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{manual, addOns}));
    RemoveOpenerWatch();
}

}  // namespace
}  // namespace vg::testing
