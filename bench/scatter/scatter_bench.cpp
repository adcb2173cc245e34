// How fast the scatter window draws two 32,000-point charts against each other into an 800 x 600
// image (asked: under 50 ms), with its scales worked out on copies of both charts, every point's
// symbol, the correlation line and the least-squares line; and one chart against itself at a lag
// of 1. The drawing lets window messages run as the desktop does (a real round of Qt's event
// loop), and reads its settings from a store in memory.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <memory>

#include "platform/graphics/image_target.h"
#include "platform/settings/user_settings.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/scatter/logic/scatter_pictures.h"

namespace {

using namespace vg;

// Window messages run as on the desktop; boxes are answered at once.
class DesktopLikeWindows : public HeadlessWindows {
public:
    void ProcessEvents() override { QCoreApplication::processEvents(); }
};

// Measurements about 50 with a slow wave, noise of its own per chart and one missing value.
WorkingChart makeChart(Integer points, unsigned seed, const char* title) {
    WorkingChart c;
    SetNewChartDefaults(c);
    SetDefaultColoursAndFonts(c);
    c.CType = -1;
    c.TNVal = static_cast<Integer>(points - 1);
    c.GVMax = c.TNVal;
    ResizeChartArrays(c);
    unsigned state = seed;
    for (Long i = 0; i <= c.TNVal; ++i) {
        state = state * 1103515245u + 12345u;
        const double noise = static_cast<double>((state >> 8) % 1000) / 1000.0 - 0.5;
        c.XData[i] = static_cast<Single>(50 + 2 * std::sin(i / 500.0) + 3 * noise);
        c.XDataI[i] = -1;
        c.Symbol[i] = -1;
        c.PointColour[i] = -1;
    }
    c.XDataI[points / 2] = 0;
    c.Split[1] = static_cast<Integer>(c.TNVal + 1);
    c.Title[0] = title;
    c.VAxis[0] = "Grams";
    return c;
}

struct World {
    World() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "scatter_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        installUserSettings(std::make_shared<MemoryUserSettings>());
        installWindowPorts(windows.ports());
        resetChartSlots();
        workingChart() = makeChart(32000, 12345u, "Fill weight");
        StoreChartInSlot(0);
        ChartSlots().addSlot();
        workingChart() = makeChart(32000, 777u, "Seal strength");
        StoreChartInSlot(1);
        LoadChartFromSlot(0);
    }
    std::unique_ptr<QGuiApplication> app;
    DesktopLikeWindows windows;
};

World& world() {
    static World w;
    return w;
}

void drawScatter(benchmark::State& state) {
    world();
    ScatterView view;
    view.axes.slot = {0, static_cast<Integer>(state.range(0))};
    view.axes.pointCount = {31999, 31999};
    ImageTarget target(800, 600, drawingState().lngBackgroundColour);
    target.SetScaleMode(kScalePixels);
    const bool lagged = IsAutoCorrelationMode(false, view.axes);
    const ScatterTitles titles = ScatterTitlesFor(view.axes, lagged);
    auto draw = [&] {
        const ScatterPlotResult r = DrawScatterView(target, false, view, titles);
        if (!r.correlation.computed) state.SkipWithError("no correlation was computed");
        benchmark::DoNotOptimize(target.image());
    };
    draw();
    for (auto _ : state) draw();
}

BENCHMARK(drawScatter)->ArgNames({"ySlot"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
