// The chart window's speed: a 32,000-point chart opened to its drawn window within 250 ms, a redraw of a 32,000-point
// chart with the picture at 1280 by 1024 pixels under 40 ms, and a resize by dragging that stays smooth, with at most
// one redraw in every 50 ms of the drag. The drag is reported after the benchmarks.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "controls/tabrail/tab_strip_rename_opt.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/settings/user_settings.h"
#include "shared/settings/window_placement.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/chartwindow/chart_window_host.h"
#include "varigram/chartwindow/chart_window_services.h"
#include "varigram/chartwindow/frmgraph.h"
#include "varigram/chartwindow/logic/chart_window_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/startup/program_services.h"
#include "varigram/stats/chart_types.h"

namespace {

using namespace vg;

constexpr Long kPoints = 32000;
// The picture of 1280 by 1024 pixels sits 16 pixels in from the window's sides and 24 from its
// height with the frame; the bottom row takes the rest.
constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 1024;

class BenchMainWindow : public ChartWindowHost {
public:
    QString Caption() const override { return QStringLiteral("Line 4.vgc - Varigram"); }
    tabrail::TabStripRenameOpt& MainTabStrip() override { return strip; }
    void ChangeChart(int) override {}
    void Setup(bool) override {}
    void SortCharts() override {}
    void DoNow(const std::string&) override {}
    std::vector<QString> SplitMenuCaptions() const override { return {}; }
    void LeaveWorkForReturn(const std::string&) override {}
    tabrail::TabStripRenameOpt strip;
};

struct World {
    World() {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        SetPlacementApplication("varigram");
        // The drawing's services as the program installs them: the statistics panel included.
        InstallProgramServices();
        std::vector<Single> values;
        for (Long i = 0; i < kPoints; ++i) values.push_back(Single(50 + (i * 37) % 23 - 11) / 10 + 50);
        workingChart() = vg::testing::chartToDraw(chart_type::kSingleMeasurements, values, "Day ", "Line 4 diameters");
        workingChart().NumPartitions = 1;
        workingChart().intBackChartSlot = -1;
        const Integer slot = *AddChartSlot(false);
        StoreChartInSlot(slot);
        coreState().intCurrentChartSlot = slot;
        main.strip.Tabs().Add();
        main.strip.Tabs().Item(1).setCaption(QStringLiteral("Line 4 diameters"));
        main.strip.Tabs().Item(1).setSelected(true);
        window = std::make_unique<FrmGraph>(main);
        window->FormLoad();
        window->show();
        settle(20);
        // The window grows until its picture is 1280 by 1024.
        const QWidget* picture = window->findChild<QWidget*>(QStringLiteral("picbiggraph"));
        for (int tries = 0; tries < 3 && picture->size() != QSize(kPictureWidth, kPictureHeight); ++tries) {
            window->resize(window->width() + kPictureWidth - picture->width(),
                           window->height() + kPictureHeight - picture->height());
            settle(3 * FrmGraph::kResizeSettleMilliseconds);
        }
    }
    ~World() {
        window.reset();
        resetChartWindowServices();
        ResetProgramServices();
    }
    static void settle(int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        } while (clock.elapsed() < milliseconds);
    }
    BenchMainWindow main;
    std::unique_ptr<FrmGraph> window;
};

World* theWorld = nullptr;

// A new window for the chart, loaded and shown until its picture is drawn and painted, as the
// first opening of the chart does: no text size is remembered from before.
void BM_OpenA32000PointChartToItsDrawnWindow(benchmark::State& state) {
    theWorld->window->hide();
    for (auto _ : state) {
        PainterDrawing::forgetExtents();
        FrmGraph w(theWorld->main);
        w.FormLoad();
        w.show();
        QWidget* picture = w.findChild<QWidget*>(QStringLiteral("picbiggraph"));
        while (w.drawingsMade() == 0) QApplication::processEvents(QEventLoop::AllEvents, 5);
        picture->repaint();
        benchmark::DoNotOptimize(w.picture().constBits());
    }
    theWorld->window->show();
    World::settle(20);
}
BENCHMARK(BM_OpenA32000PointChartToItsDrawnWindow)->Unit(benchmark::kMillisecond)->MinTime(2);

// dograph: the screen set-up for the chart, the chart drawn off-screen, and the picture painted.
void BM_RedrawA32000PointChartAt1280By1024(benchmark::State& state) {
    FrmGraph& w = *theWorld->window;
    QWidget* picture = w.findChild<QWidget*>(QStringLiteral("picbiggraph"));
    for (auto _ : state) {
        w.dograph();
        picture->repaint();
        benchmark::DoNotOptimize(w.picture().constBits());
    }
    state.counters["picture_width"] = double(w.picture().width());
    state.counters["picture_height"] = double(w.picture().height());
}
BENCHMARK(BM_RedrawA32000PointChartAt1280By1024)->Unit(benchmark::kMillisecond);

// The window's own share of a redraw: the screen set-up for the chart and the picture painted.
void BM_TheWindowsShareOfARedraw(benchmark::State& state) {
    FrmGraph& w = *theWorld->window;
    QWidget* picture = w.findChild<QWidget*>(QStringLiteral("picbiggraph"));
    for (auto _ : state) {
        w.SetUpScreenPerChart();
        picture->repaint();
    }
}
BENCHMARK(BM_TheWindowsShareOfARedraw)->Unit(benchmark::kMillisecond);

// A drag of the window's corner: a resize every 5 ms for a second, each followed by what the
// event loop does until the next; then the wait for the size to settle.
void reportDrag(FrmGraph& w) {
    const int startDrawings = w.drawingsMade();
    const QSize start = w.size();
    std::vector<double> stepMilliseconds;
    QElapsedTimer drag;
    drag.start();
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer step;
        step.start();
        const int shrink = i < 100 ? i : 200 - i;
        w.resize(start.width() - 3 * shrink, start.height() - 2 * shrink);
        QApplication::processEvents();
        stepMilliseconds.push_back(double(step.nsecsElapsed()) / 1e6);
        while (step.elapsed() < 5) QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const double dragMilliseconds = double(drag.nsecsElapsed()) / 1e6;
    const int drawingsDuringDrag = w.drawingsMade() - startDrawings;
    World::settle(3 * FrmGraph::kResizeSettleMilliseconds);
    const int drawingsAfter = w.drawingsMade() - startDrawings - drawingsDuringDrag;
    std::sort(stepMilliseconds.begin(), stepMilliseconds.end());
    const double allowed = dragMilliseconds / FrmGraph::kResizeSettleMilliseconds;
    std::printf(
        "drag: %zu resizes in %.0f ms, a resize's layout %.2f ms median, %.2f ms at most; "
        "%d redraws during the drag (at most %.0f allowed), %d once the size settled\n",
        stepMilliseconds.size(), dragMilliseconds, stepMilliseconds[stepMilliseconds.size() / 2],
        stepMilliseconds.back(), drawingsDuringDrag, allowed, drawingsAfter);
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    World world;
    theWorld = &world;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportDrag(*world.window);
    theWorld = nullptr;
    return 0;
}
