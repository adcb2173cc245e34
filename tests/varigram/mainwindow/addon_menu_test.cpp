// The add-ons on the main window as a user meets them: the Add-On menu built from the add-ons
// that the machine-wide settings list (the tests' own add-on Probe loaded from the program's
// component folder), the symbols the package's symbols add-on sets on a chart in every window,
// the Pareto button of a Pareto chart when the Pareto add-on is there, and a chart whose picture
// an add-on draws, in the side graph and from the maximise button. Under Xvfb pictures of the
// open menu and of the chart after an add-on ran are written for a person.
#include <libgen.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/registry/registry.h"
#include "platform/settings/user_settings.h"
#include "tests/support/build_paths.h"
#include "tests/support/screenshots.h"
#include "tests/support/when_shown.h"
#include "tests/varigram/addons/call/addon_test_objects.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/addons/call/addon_drawing.h"
#include "varigram/addons/installed_components.h"
#include "varigram/app/chart_window.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/grid/data_entry_panel.h"
#include "varigram/mainwindow/side_graph_picture.h"
#include "varigram/model/core_state.h"
#include "varigram/model/point_values.h"
#include "varigram/stats/addon_data.h"
#include "varigram/undo/undo_history.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

class AddOnMenuTest : public MainWindowTest {
protected:
    void TearDown() override {
        MainWindowTest::TearDown();
        for (const char* name : {"ParetoVG.clsData", "ParetoVG.clsInfo", "Painter.clsData", "Painter.clsInfo"})
            RegisterComponentClass(name, {});
        resetChartDrawingServices();
        SetComponentListing({});
        SetComponentFolder("");
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
    }

    // The machine-wide settings in a folder of the test's own, and an install of the program
    // whose component folder holds the tests' add-on Probe.
    void installMachine() {
        setHiveFolder(HKEY_LOCAL_MACHINE, folder + "/machine");
        const std::string program = folder + "/install/bin/";
        const fs::path components = folder + "/install/lib/varigram/components";
        fs::create_directories(program);
        fs::create_directories(components);
        fs::copy_file(fs::path(test::TestComponentsDir()) / "probe.so", components / "probe.so");
        InstallComponentListing(program);
    }
    // Three add-ons listed as an installer lists them, in this order: one that is not there,
    // Probe, and the Pareto add-on, whose value holds fields after those the menu reads.
    static void listAddOns() {
        RegKey key = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AddOns", key), 0);
        ASSERT_EQ(regSetStringValue(key, "Zeta", "1.0\tRun &Zeta ..."), 0);
        ASSERT_EQ(regSetStringValue(key, " Probe ", "1.0\t&Probe ..."), 0);
        ASSERT_EQ(regSetStringValue(key, "ParetoVG", "1.0\t&Pareto ...\textra fields\t2"), 0);
        regCloseKey(key);
    }

    // One of the package's add-ons, installed and listed as the only add-on.
    void installPackageAddOn(const char* library, const char* name, const char* value) {
        installMachine();
        std::string program = test::ProgramPath();
        const fs::path built = ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/");
        fs::copy_file(built / library, folder + "/install/lib/varigram/components/" + library);
        // It finds the tree's libraries beside its folder, as in an installation.
        fs::create_directory_symlink(fs::canonical(built / "../libraries"), folder + "/install/lib/varigram/libraries");
        RegKey key = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AddOns", key), 0);
        ASSERT_EQ(regSetStringValue(key, name, value), 0);
        regCloseKey(key);
    }
    void installPinpoint() { installPackageAddOn("pinpoint.so", "Pinpoint", "1.0\tThe Tallyboard &Symbols ..."); }
    void installSleuth() { installPackageAddOn("sleuth.so", "Sleuth", "Diagnostic Program\t&Diagnose ..."); }

    // An add-on of the tests made in the program: NAME.clsData runs show, NAME.clsInfo answers.
    void registerAddOn(const std::string& name, std::function<void(ScriptedData&)> show,
                       std::function<void(ScriptedInfo&)> tell = {}) {
        RegisterComponentClass(name + ".clsData", [this, show] {
            auto o = std::make_unique<ScriptedData>();
            o->onShow = [this, show](ScriptedData& d) {
                ++shows;
                infoStrings.push_back(d.value("DLLInfoString").toText());
                show(d);
            };
            return o;
        });
        RegisterComponentClass(name + ".clsInfo", [tell] {
            auto o = std::make_unique<ScriptedInfo>();
            if (tell) tell(*o);
            return o;
        });
    }

    // A run chart of the values.
    std::string valuesChart(const std::string& name, const std::vector<Single>& values,
                            std::function<void(WorkingChart&)> more = {}) {
        const std::string path = file(name, "chart");
        host.charts[path] = [=](WorkingChart& c) {
            c.TNVal = Integer(values.size() - 1);
            ResizeChartArrays(c);
            for (std::size_t i = 0; i < values.size(); ++i) {
                c.XData[Long(i)] = values[i];
                c.XDataI[Long(i)] = -1;
            }
            if (more) more(c);
        };
        return path;
    }

    // Single measurements in one split, labelled, as a user's chart is.
    std::string measurementsChart(const std::string& name, const std::vector<Single>& values,
                                  std::function<void(WorkingChart&)> more = {}) {
        return valuesChart(name, values, [more](WorkingChart& c) {
            c.CType = -1;
            c.SplitP = 1;
            c.Split[1] = Integer(c.TNVal + 1);
            for (Long i = 0; i <= c.TNVal; ++i) {
                c.HAxL[i] = std::to_string(i + 1);
                DerivePointValues(c, Integer(i));
            }
            if (more) more(c);
        });
    }

    int shows = 0;
    std::vector<std::string> infoStrings;  // what each Show was given
};

TEST_F(AddOnMenuTest, TheMenuListsTheAddOnsInstalledOnTheMachineAndRunsThem) {
    installMachine();
    start({valuesChart("three.vgc", {1, 2, 3})});
    EXPECT_TRUE(menu("mnuAddOn")->menuAction()->isVisible()) << "also with no add-on installed";
    EXPECT_EQ(item("mnuAddOnsList_0")->text(), QStringLiteral("(none)"));
    EXPECT_FALSE(item("mnuAddOnsList_0")->isEnabled());
    EXPECT_EQ(item("mnuAddOnsList_1"), nullptr);

    listAddOns();
    window->Setup(true);
    QMenu* shown = openMenu("mnuAddOn");
    const std::vector<std::pair<QString, QString>> listed = {
        {QStringLiteral("Run &Zeta ..."), QStringLiteral("zeta")},
        {QStringLiteral("&Probe ..."), QStringLiteral("probe")},
        {QStringLiteral("&Pareto ..."), QStringLiteral("paretovg")}};
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const QAction* a = item(("mnuAddOnsList_" + std::to_string(i)).c_str());
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->text(), listed[i].first) << i;
        EXPECT_EQ(a->data().toString(), listed[i].second) << i;
        EXPECT_TRUE(a->isVisible() && a->isEnabled()) << i;
    }
    closeMenu(shown);

    // Probe adds 1 to every value, under the undo step of its description.
    choose("mnuAddOn", "mnuAddOnsList_1");
    EXPECT_EQ(workingChart().XData[2], 4.0f);
    EXPECT_EQ(RecordedUndoDescriptions(), std::vector<std::string>{"Calling Probe"});
    EXPECT_EQ(coreState().BusyState, 0);
    choose("mnuEdit", "mnuundo");
    EXPECT_EQ(workingChart().XData[2], 3.0f);

    // An add-on listed but not there: its error, and the chart as it was.
    choose("mnuAddOn", "mnuAddOnsList_0");
    EXPECT_TRUE(host.sawText("There was an error calling the add-on/attachment zeta"));
    EXPECT_EQ(workingChart().XData[2], 3.0f);
    EXPECT_EQ(coreState().BusyState, 0);
}

TEST_F(AddOnMenuTest, ThePackagesSymbolsAddOnKeepsTheOptionsChosenInItsWindowInTheChart) {
    installPinpoint();
    start({valuesChart("line.vgc", {10, 12, 11, 13, 12, 11, 10, 12, 11, 30})});
    ASSERT_EQ(item("mnuAddOnsList_0")->text(), QStringLiteral("The Tallyboard &Symbols ..."));

    // Up is bad on this chart, and the add-on is to set the symbols of every chart.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([](QWidget& w) {
        w.findChild<QRadioButton*>(QStringLiteral("optLeftGoodRightBad"))->click();
        w.findChild<QRadioButton*>(QStringLiteral("optUseTB"))->click();
        SaveScreenshot(w, "pinpoint-from-the-addon-menu");
    }));
    choose("mnuAddOn", "mnuAddOnsList_0");
    EXPECT_EQ(promptkit::pendingPresetAnswers(), 0u);
    EXPECT_EQ(FindAddOnDataSlot(workingChart(), "Pinpoint").data, "1;targetrefs;\t-1\t\t\t\t");
    EXPECT_EQ(RecordedUndoDescriptions(), std::vector<std::string>{"Calling The Tallyboard Symbols"});
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "DiagnosisForSymbolsDLL", ""), "Pinpoint");
    EXPECT_EQ(coreState().BusyState, 0);
}

// Regression: a diagnosis that found nothing to report left the chart changed: Exit asked to save
// it, and Undo offered a step that took nothing back.
TEST_F(AddOnMenuTest, ADiagnosisThatChangesNothingLeavesTheChartUnchanged) {
    installSleuth();
    start({measurementsChart("line.vgc", {10.5f, 12, 11, 9.5f, 13})});
    ASSERT_EQ(item("mnuAddOnsList_0")->text(), QStringLiteral("&Diagnose ..."));
    QString report;
    whenShown("frmDisplay", [&report](QWidget* display) {
        report = display->findChild<QPlainTextEdit*>(QStringLiteral("txtDiagnose"))->toPlainText();
        SaveScreenshot(*display, "diagnosis-from-the-addon-menu");
        QTest::keyClick(display, Qt::Key_Escape);
    });
    choose("mnuAddOn", "mnuAddOnsList_0");
    ASSERT_TRUE(report.contains(QStringLiteral("Nothing to report"))) << report.toStdString();
    EXPECT_FALSE(workingChart().blnChartChanged);
    EXPECT_TRUE(RecordedUndoSteps().empty());
    EXPECT_FALSE(CanUndo());
    // The next diagnosis goes on from where this one stopped.
    EXPECT_EQ(workingChart().NextHAxLToDiagnose, 5);
    EXPECT_EQ(coreState().BusyState, 0);

    choose("mnuFile", "mnufileitem_25");
    EXPECT_FALSE(host.sawText("have changed")) << host.boxes.front().text;
    EXPECT_EQ(shutDowns, 1);
}

// Regression: the symbols that the add-on set showed only on the chart window's picture; the
// chart kept its own, so the side graph showed empty boxes and no step could be undone. Then,
// from the main window, the symbols came only with Update or the chart window: at OK the side
// graph kept its empty boxes and Undo stayed grey.
TEST_F(AddOnMenuTest, SymbolsTheAddOnSetsBecomeTheChartsOwnInEveryWindowUnderOneStep) {
    installPinpoint();
    SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
    FrmInput& w = start({measurementsChart("line.vgc", {10, 12, 11, 13, 12, 11, 10, 12, 11, 30})});
    ChartWindow chartWindow(w);
    const auto symbols = [] {
        std::vector<Long> out;
        for (Long i = 0; i <= 9; ++i) out.push_back(workingChart().Symbol[i]);
        return out;
    };
    const auto redInSideGraph = [&] {
        const QImage picture = w.findChild<SideGraphPicture*>(QStringLiteral("picGraph"))->drawing();
        int red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        return red;
    };
    EXPECT_EQ(redInSideGraph(), 0);

    // Up is good on this chart, and the add-on is to set the symbols of every chart: Symbol
    // Options, "Set symbols according to The Tallyboard", OK.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([](QWidget& options) {
        auto* tabs = options.findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        auto* useTallyboard = options.findChild<QRadioButton*>(QStringLiteral("optUseTB"));
        ASSERT_TRUE(useTallyboard->isVisible());
        // On its round button: the option is wider than its caption.
        QTest::mouseClick(useTallyboard, Qt::LeftButton, {}, QPoint(8, useTallyboard->height() / 2));
        ASSERT_TRUE(useTallyboard->isChecked());
    }));
    choose("mnuAddOn", "mnuAddOnsList_0");
    ASSERT_EQ(GetSetting("Varigram", "StartUp", "DiagnosisForSymbolsDLL", ""), "Pinpoint");

    // At OK the symbols are the chart's: nine points in a row below the centre line in the
    // colour of bad results, the last above the upper limit in that of good ones, in the side
    // graph, under one step.
    const std::vector<Long> set = {11, 11, 11, 11, 11, 11, 11, 11, 11, 10};
    EXPECT_EQ(symbols(), set);
    EXPECT_EQ(workingChart().PointColour[0], 255);
    EXPECT_EQ(workingChart().PointColour[9], 65280);
    EXPECT_GT(redInSideGraph(), 20);
    const std::vector<std::string> steps = {"Calling The Tallyboard Symbols"};
    EXPECT_EQ(RecordedUndoDescriptions(), steps);
    EXPECT_TRUE(CanUndo());
    SaveScreenshot(w, "symbols-set-by-the-addon-side-graph");

    // The chart window shows the same symbols and changes nothing more, also when it draws again.
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdmax")), Qt::LeftButton);
    ASSERT_TRUE(chartWindow.Loaded());
    FrmGraph* graph = chartWindow.window();
    ASSERT_TRUE(QTest::qWaitFor([graph] { return graph->drawingsMade() > 0; }));
    EXPECT_EQ(symbols(), set);
    graph->resize(graph->width() - 40, graph->height() - 40);
    graph->dograph();
    EXPECT_EQ(RecordedUndoDescriptions(), steps);
    SaveScreenshot(*graph, "symbols-set-by-the-addon-chart-window");
    graph->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isVisible() && !chartWindow.Loaded(); }));
    w.Setup(true);
    EXPECT_EQ(symbols(), set);

    // One undo takes them back.
    choose("mnuEdit", "mnuundo");
    EXPECT_EQ(symbols(), std::vector<Long>(10, -1));
    EXPECT_EQ(redInSideGraph(), 0);
}

// From the chart window's side: with the symbols add-on named already, the chart window sets the
// symbols of a chart as it opens, under one step that Undo takes back.
TEST_F(AddOnMenuTest, TheChartWindowSetsTheSymbolsOfAChartAsItOpens) {
    installPinpoint();
    SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
    SaveSetting("Varigram", "StartUp", "DiagnosisForSymbolsDLL", "Pinpoint");
    FrmInput& w = start({measurementsChart("line.vgc", {10, 12, 11, 13, 12, 11, 10, 12, 11, 30})});
    ChartWindow chartWindow(w);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isActiveWindow(); }));
    QTest::keyClick(w.dataEntry()->grid(), Qt::Key_F9);
    ASSERT_TRUE(chartWindow.Loaded());
    FrmGraph* graph = chartWindow.window();
    ASSERT_TRUE(QTest::qWaitFor([graph] { return graph->drawingsMade() > 0; }));
    EXPECT_EQ(workingChart().Symbol[0], 11);
    EXPECT_EQ(workingChart().Symbol[9], 10);
    EXPECT_EQ(RecordedUndoDescriptions(), std::vector<std::string>{"Calling The Tallyboard Symbols"});
}

TEST_F(AddOnMenuTest, TheParetoButtonRunsTheParetoAddOnUnderItsOwnStep) {
    registerAddOn("ParetoVG", [](ScriptedData& d) { d.answer("Title", 0, Value("Sorted")); });
    start({valuesChart("faults.vgc", {4, 2, 1}, [](WorkingChart& c) {
        c.ParetoNumber = 3;
        ResizeChartArrays(c);
        for (Integer k = 1; k <= 3; ++k) c.ParetoNames[k] = "Fault " + std::to_string(k);
    })});
    auto* pareto = window->findChild<QPushButton*>(QStringLiteral("cmdpareto"));
    ASSERT_NE(pareto, nullptr);
    ASSERT_TRUE(pareto->isVisible()) << "a Pareto chart, with the Pareto add-on there";
    QTest::mouseClick(pareto, Qt::LeftButton);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(workingChart().Title[0], "Sorted");
    EXPECT_EQ(RecordedUndoDescriptions(), std::vector<std::string>{"Pareto"});
    EXPECT_EQ(coreState().BusyState, 0);

    // The add-on changed nothing this time: no step.
    RegisterComponentClass("ParetoVG.clsData", [] {
        auto o = std::make_unique<ScriptedData>();
        o->onShow = [](ScriptedData& d) { d.answer("blnReadOnly", Value(true)); };
        return o;
    });
    QTest::mouseClick(pareto, Qt::LeftButton);
    EXPECT_EQ(RecordedUndoDescriptions(), std::vector<std::string>{"Pareto"});
}

TEST_F(AddOnMenuTest, AnAddOnDrawsItsChartsPictureInTheSideGraphAndOpensFromMaximise) {
    InstallAddOnDrawing();
    // The add-on fills the whole picture in red.
    registerAddOn(
        "Painter",
        [](ScriptedData& d) {
            if (!d.has("DrawPictureObject")) return;  // run as a command: nothing to draw on
            const ComponentObjectPtr picture = d.value("DrawPictureObject").object();
            const Value w = picture->get("ScaleWidth");
            const Value h = picture->get("ScaleHeight");
            picture->call("Line", {Value(Single(0)), Value(Single(0)), w, h, Value(Long(255)), Value("BF")});
        },
        [](ScriptedInfo& i) { i.answer("DrawPictureFeatureIfPreviouslySetUp", Value(true)); });
    // The start opens no chart window.
    SaveSetting("Tallyboard", "Defaults", "ViewMaximised", "0");
    start(
        {valuesChart("painted.vgc", {1, 2, 3, 4}, [](WorkingChart& c) { c.strDefaultPictureFromAddOn = "Painter"; })});
    auto* box = window->findChild<QCheckBox*>(QStringLiteral("chkDrawDefaultAddOnChart"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isChecked());
    window->Setup(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows >= 1; }));
    EXPECT_EQ(infoStrings.back().rfind("VGInfoSpecial=DrawPictureQuick;v1;0;0;3;0;0;0;0;1;\t", 0), 0u)
        << infoStrings.back();
    const QImage picture = window->findChild<SideGraphPicture*>(QStringLiteral("picGraph"))->drawing();
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), qRgb(255, 0, 0));
    EXPECT_TRUE(RecordedUndoSteps().empty()) << "drawing records nothing";
    SaveScreenshot(*window, "addon-picture-in-the-side-graph");

    // Regression: Maximize and F9 opened the ordinary control chart, and the add-on's picture
    // could not be seen large. They run the add-on, as its menu item would, which shows it in a
    // window of its own; it changes nothing, so the chart gets no step.
    ChartWindow chartWindow(*window);
    // The runs as from the menu since the given one, with no drawing request (the side graph
    // asks for its picture again after each).
    const auto runsSince = [this](std::size_t first) {
        return std::count(infoStrings.begin() + std::ptrdiff_t(first), infoStrings.end(), std::string());
    };
    const std::size_t drawn = infoStrings.size();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdmax")), Qt::LeftButton);
    EXPECT_EQ(runsSince(drawn), 1);
    EXPECT_FALSE(chartWindow.Loaded());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
    const std::size_t maximised = infoStrings.size();
    QTest::keyClick(window->dataEntry()->grid(), Qt::Key_F9);
    EXPECT_EQ(runsSince(maximised), 1);
    EXPECT_FALSE(chartWindow.Loaded());
    EXPECT_TRUE(RecordedUndoSteps().empty());
    EXPECT_FALSE(workingChart().blnChartChanged);

    // Without the box ticked the chart is the ordinary control chart, in the chart window.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_FALSE(box->isChecked());
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdmax")), Qt::LeftButton);
    EXPECT_TRUE(chartWindow.Loaded());
}

// Regression: a chart whose picture names an add-on that is not installed told of the add-on's
// error as the chart opened with its chart window: the add-on was run as one of the menu.
TEST_F(AddOnMenuTest, AChartWhosePictureAddOnIsNotInstalledOpensItsChartWindowWithoutAMessage) {
    // The chart window is joined to the main window before its load, as the program joins them.
    std::optional<ChartWindow> chartWindow;
    beforeLoad = [&](FrmInput& window) { chartWindow.emplace(window); };
    start({measurementsChart("nosuch.vgc", {5, 6.5f, 7, 8, 6, 7},
                             [](WorkingChart& c) { c.strDefaultPictureFromAddOn = "Nosuch"; })});
    ASSERT_TRUE(QTest::qWaitFor([&] { return chartWindow->Loaded(); })) << "the start opens the chart window";
    EXPECT_TRUE(host.boxes.empty()) << host.boxes.front().text;
    EXPECT_TRUE(RecordedUndoSteps().empty());
    FrmGraph* graph = chartWindow->window();
    ASSERT_TRUE(QTest::qWaitFor([graph] { return graph->drawingsMade() > 0; }));
    SaveScreenshot(*graph, "picture-addon-not-installed-chart-window");
}

TEST_F(AddOnMenuTest, WithADisplayTheMenuShowsTheInstalledAddOnsAndOneRunsFromIt) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X server (Xvfb)";
    installMachine();
    listAddOns();
    // Twelve single measurements in one split, labelled, as a user's chart is.
    FrmInput& w = start({valuesChart("probed.vgc", {5, 6.5f, 7, 8, 6, 7, 5, 6, 8, 7, 6, 7}, [](WorkingChart& c) {
        c.CType = -1;
        c.SplitP = 1;
        c.Split[1] = Integer(c.TNVal + 1);
        for (Long i = 0; i <= c.TNVal; ++i) {
            c.HAxL[i] = std::to_string(i + 1);
            c.Symbol[i] = 1;
            DerivePointValues(c, Integer(i));
        }
    })});
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdupdate")), Qt::LeftButton);
    w.activateWindow();
    QMenu* addOns = openMenu("mnuAddOn");
    QTest::qWait(300);
    const QString menuShot = QDir::temp().filePath(QStringLiteral("vg-addon-menu.png"));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(menuShot));
    std::cout << "screenshot: " << menuShot.toStdString() << "\n";
    closeMenu(addOns);

    choose("mnuAddOn", "mnuAddOnsList_1");
    EXPECT_EQ(workingChart().XData[1], 7.5f);
    EXPECT_EQ(RecordedUndoDescriptions(), std::vector<std::string>{"Calling Probe"});
    EXPECT_FALSE(CanRedo());
    QTest::qWait(300);
    const QString ranShot = QDir::temp().filePath(QStringLiteral("vg-addon-probed.png"));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(ranShot));
    std::cout << "screenshot: " << ranShot.toStdString() << "\n";
}

}  // namespace
}  // namespace vg::testing
