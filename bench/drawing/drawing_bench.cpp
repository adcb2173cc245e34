// How fast DrawChart draws a single-measurement chart into an 800 x 600 image: 32,000 points
// (asked: under 30 ms) and 1,000 points (under 5 ms), each with both chart parts as the chart
// window shows them and with the upper part alone; drawn again (the sizes of the label texts
// known from the drawing before) and drawn for the first time (every label measured by Qt; asked:
// within 40 ms for 32,000 points); and 1,000 points into a 755 x 613 image as well. The drawing
// lets window messages run as the desktop does (a real round of Qt's event loop), and reads its
// settings from a store in memory.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <memory>

#include "bench/drawing/fill_weight_chart.h"
#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/settings/user_settings.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/recalculate.h"

namespace {

using namespace vg;

struct World {
    World() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "drawing_bench";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        installUserSettings(std::make_shared<MemoryUserSettings>());
        installWindowPorts(windows.ports());
    }
    std::unique_ptr<QGuiApplication> app;
    bench::DesktopLikeWindows windows;
};

World& world() {
    static World w;
    return w;
}

void drawChart(benchmark::State& state) {
    world();
    bench::makeFillWeightChart(static_cast<Integer>(state.range(0)));
    DrawChartRequest request;
    request.bothChartParts = state.range(1) != 0;
    const bool firstDrawing = state.range(2) != 0;
    ImageTarget target(static_cast<int>(state.range(3)), static_cast<int>(state.range(4)));
    target.SetScaleMode(kScalePixels);
    auto draw = [&] {
        Integer first = 0, last = -1;
        DrawChart(target, first, last, request);
        benchmark::DoNotOptimize(target.image());
    };
    draw();
    for (auto _ : state) {
        // The first drawing of a chart measures every label's text; later ones find the sizes.
        if (firstDrawing) PainterDrawing::forgetExtents();
        draw();
    }
}

BENCHMARK(drawChart)
    ->ArgNames({"points", "bothParts", "firstDrawing", "width", "height"})
    ->Args({32000, 1, 0, 800, 600})
    ->Args({32000, 0, 0, 800, 600})
    ->Args({32000, 1, 1, 800, 600})
    ->Args({1000, 1, 0, 800, 600})
    ->Args({1000, 0, 0, 800, 600})
    ->Args({1000, 1, 1, 800, 600})
    ->Args({1000, 1, 0, 755, 613})
    ->Args({1000, 0, 0, 755, 613})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
