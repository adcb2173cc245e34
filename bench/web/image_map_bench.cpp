// The image map of one web image of a 1,000-point chart, as a list run makes it for every chart:
// the area line of each drawn point with its tip, and the map text that joins them. Labels are
// plain ASCII, or carry markup and characters beyond ASCII with a comment on every tenth point.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/logic/web_image_maps.h"

namespace {

using namespace vg;

constexpr Long kPoints = 1000;

// The working chart drawn once, so that the drawing's symbol table holds every point.
PointHotSpots drawnChart(bool awkwardTexts) {
    std::vector<Single> values;
    for (Long i = 0; i < kPoints; ++i) values.push_back(Single(50 + (i * 37) % 23 - 11) + Single(i % 7) * 0.125f);
    WorkingChart& c = workingChart();
    c = vg::testing::chartToDraw(chart_type::kSingleMeasurements, values, awkwardTexts ? "Lot <A&B> Düsseldorf " : "",
                                 "Fill weight");
    c.XDataI[kPoints / 2] = 1;  // questioned
    if (awkwardTexts)
        for (Long i = 0; i < kPoints; i += 10) c.Comments[i] = "Valve \"B\" changed, 5 °C warmer";
    RecordingTarget target(760, 450);
    target.SetScaleMode(kScalePixels);
    Integer first = 0, last = -1;
    DrawChart(target, first, last, DrawChartRequest{});
    return HotSpotsOfLastDrawing(0, 0, 760, 450);
}

struct World {
    World() {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        installWindowPorts(windows.ports());
    }
    HeadlessWindows windows;
};

// The area lines of every drawn point, as the web output makes them for an image.
AreaLines areaLines(const PointHotSpots& spots) {
    AreaLines lines;
    lines.addPoints(spots, true);
    return lines;
}

void BM_PointAreaLines(benchmark::State& state) {
    static World world;
    const PointHotSpots spots = drawnChart(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(areaLines(spots));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PointAreaLines)->ArgName("awkwardTexts")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ImageMapText(benchmark::State& state) {
    static World world;
    const AreaLines lines = areaLines(drawnChart(state.range(0) != 0));
    for (auto _ : state) {
        std::string text;
        AppendImageMap(text, "imagemap1", lines);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ImageMapText)->ArgName("awkwardTexts")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
