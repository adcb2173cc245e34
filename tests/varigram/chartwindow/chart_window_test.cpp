// The chart window as the real main window opens it: F9, the redraw through the chart's view, the
// return to the main window, and the window staying open through an input box without an owner.
#include "varigram/app/chart_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "promptkit/preset_answers.h"
#include "shared/settings/window_placement.h"
#include "tests/support/wait_until.h"
#include "tests/varigram/mainwindow/window_fixture.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/chart_hit_testing.h"
#include "varigram/chartwindow/logic/chart_window_state.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"

namespace vg::testing {
namespace {

void settle(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (clock.elapsed() < milliseconds);
}

// Lets the event loop run until the condition holds, for at most ten seconds.
class OpeningTheChartWindow : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetPlacementApplication("varigram");
        resetChartWindowState();
    }
    void TearDown() override {
        link.reset();
        MainWindowTest::TearDown();
    }
    FrmInput& startOnAChart() {
        FrmInput& w = start({chart("line4.vgc", -1, 30, 1, "Line 4")});
        w.setWindowState(Qt::WindowNoState);
        w.setGeometry(20, 30, 1000, 700);
        link = std::make_unique<ChartWindow>(w);
        QApplication::setActiveWindow(&w);
        settle(20);
        return w;
    }
    // F9 where the focus is, as the user presses it.
    void pressF9(FrmInput& w) {
        // The key goes to the main window once the window system has made it active.
        QApplication::setActiveWindow(&w);
        WaitUntil([&] { return QApplication::activeWindow() == &w; });
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, Qt::Key_F9);
        WaitUntil([&] { return link->Loaded() && link->window()->drawingsMade() > 0; });
    }
    std::unique_ptr<ChartWindow> link;
};

TEST_F(OpeningTheChartWindow, F9InTheMainWindowOpensTheChartWindowWithTheChartDrawn) {
    FrmInput& w = startOnAChart();
    pressF9(w);
    ASSERT_TRUE(link->Loaded());
    FrmGraph* graph = link->window();
    EXPECT_EQ(graph->objectName(), QStringLiteral("frmgraph"));
    EXPECT_TRUE(graph->isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(graph->drawingsMade(), 1);
    EXPECT_FALSE(graph->picture().isNull());
    EXPECT_EQ(graph->windowTitle(), w.windowTitle());
    // The chart window opens where the main window was.
    EXPECT_EQ(graph->geometry(), QRect(20, 30, 1000, 700));
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_TRUE(chartWindowState().blnGraphWindowOpen);
}

TEST_F(OpeningTheChartWindow, AChangeOfTheChartRedrawsTheChartWindowOnceThroughTheChartsView) {
    FrmInput& w = startOnAChart();
    pressF9(w);
    FrmGraph* graph = link->window();
    const int drawings = graph->drawingsMade();
    QTest::mouseClick(graph->findChild<QRadioButton*>(QStringLiteral("optMedian")), Qt::LeftButton);
    EXPECT_EQ(workingChart().MedFlag, kTrue);
    EXPECT_EQ(graph->drawingsMade(), drawings + 1);
}

TEST_F(OpeningTheChartWindow, CloseReturnsToTheMainWindowWhereTheChartWindowWasAndRunsItsPendingSetUp) {
    FrmInput& w = startOnAChart();
    const QString caption = w.windowTitle();
    pressF9(w);
    FrmGraph* graph = link->window();
    graph->setGeometry(60, 40, 900, 600);
    settle(2 * FrmGraph::kResizeSettleMilliseconds);
    // Without pending work the main window only comes back.
    workingChart().strVarigramFileName = folder + "/renamed.vgc";
    QTest::mouseClick(graph->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    WaitUntil([&] { return w.isVisible(); });
    EXPECT_FALSE(link->Loaded());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), QRect(60, 40, 900, 600));
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(coreState().BusyState, 0);
    // A command left the set-up for the return: the main window runs it.
    pressF9(w);
    ASSERT_TRUE(link->Loaded());
    w.LeaveWorkForReturn(QStringLiteral("setup"));
    QTest::mouseClick(link->window()->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    WaitUntil([&] { return w.isVisible() && w.windowTitle() == QStringLiteral("renamed.vgc - Varigram"); });
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("renamed.vgc - Varigram"));
    EXPECT_FALSE(chartWindowState().blnGraphWindowOpen);
}

// With no window active (no window manager gave the chart window the focus) the input box has no
// owner; when it closed, the running program took it for its last window, quit, and so closed the
// chart window on the way.
TEST_F(OpeningTheChartWindow, ATitleEditedInAnInputBoxOfItsOwnLeavesTheChartWindowOpen) {
    FrmInput& w = startOnAChart();
    pressF9(w);
    promptkit::setUnattended(false);
    const auto edit = [&](Integer region) {
        FrmGraph* graph = link->window();
        graph->setRightClickTag(FormatContextMenuTag({20, 100, region}));
        QApplication::setActiveWindow(nullptr);
        QTimer::singleShot(100, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box != nullptr);
            EXPECT_EQ(box->parentWidget(), nullptr);
            auto* text = box->findChild<QWidget*>(QStringLiteral("txtInput"));
            QTest::keyClick(text, Qt::Key_End);
            QTest::keyClicks(text, QStringLiteral(" (new)"));
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        graph->findChild<QAction*>(QStringLiteral("mnuText"))->trigger();
    };
    for (const Integer region : {kRegionTitle, kRegionHAxisTitle, kRegionUpperVAxisTitle}) {
        SCOPED_TRACE(region);
        ASSERT_TRUE(link->Loaded());
        // The program's own event loop runs, as it does for the user.
        QTimer::singleShot(0, [&] {
            edit(region);
            QTimer::singleShot(200, [] { QCoreApplication::exit(0); });
        });
        QApplication::exec();
        ASSERT_TRUE(link->Loaded());
        EXPECT_TRUE(link->window()->isVisible());
    }
    EXPECT_EQ(workingChart().Title[0], "Line 4 (new)");
    EXPECT_EQ(workingChart().HAxisTitle, " (new)");
    EXPECT_FALSE(w.isVisible()) << "the main window stays hidden behind the chart window";
}

}  // namespace
}  // namespace vg::testing
