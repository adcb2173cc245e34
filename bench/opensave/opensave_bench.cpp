// Reading and completing a chart file of 32,000 points, and saving it: what every open and
// every save of a full chart costs (asked: the read and its completion within 3 ms, the save
// under 10 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/settings/user_settings.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/files/open_chart.h"
#include "varigram/files/save_chart.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/ports/window_ports.h"

namespace {

// The notices of reading and completing are not what is measured.
struct SilentWindows : vg::HeadlessWindows {
    int ShowMessage(const std::string&, int, const std::string&) override { return vg::kAnswerNone; }
};

using namespace vg;

// A folder of the run's own, removed when the program ends.
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vg-opensave-bench-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

std::string benchFolder() {
    static const BenchFolder folder;
    return folder.path.string();
}

// A single-measurements chart of 32,000 values in five splits, with labels and comments.
void fillFullChart() {
    installUserSettings(std::make_shared<MemoryUserSettings>());
    static SilentWindows silent;
    static const ScopedWindowPorts quiet(silent.ports());
    resetCoreState();
    resetChartSlots();
    WorkingChart& w = workingChart();
    SetNewChartDefaults(w);
    w.CType = -1;
    w.TNVal = 31999;
    w.GVMax = 31999;
    ResizeChartArrays(w);
    for (Long i = 0; i <= w.TNVal; ++i) {
        w.XData[i] = static_cast<Single>(i % 97) * 0.25f + 10.5f;
        w.XDataI[i] = -1;
        w.HAxL[i] = "Batch " + std::to_string(i + 1);
        w.Comments[i] = i % 10 == 0 ? "checked by the night shift" : "";
        w.Symbol[i] = -1;
        w.PointColour[i] = -1;
    }
    w.SplitP = 5;
    for (Integer j = 1; j <= 5; ++j) w.Split[j] = static_cast<Integer>(j * 6400);
    w.Title[0] = "Line 4 diameters";
}

std::string savedFullChart() {
    static const std::string file = [] {
        fillFullChart();
        const std::string f = benchFolder() + "/full.vgc";
        SaveChart(f, true, "");
        return f;
    }();
    return file;
}

void BM_ReadAndCompleteFullChart(benchmark::State& state) {
    const std::string file = savedFullChart();
    for (auto _ : state) {
        Integer warnings = 0;
        ReadChartFile(file, warnings);
        if (coreState().lngErrorCode != 0) state.SkipWithError("the read failed");
        benchmark::DoNotOptimize(workingChart().NVal);
    }
}
BENCHMARK(BM_ReadAndCompleteFullChart)->Unit(benchmark::kMillisecond);

void BM_SaveFullChart(benchmark::State& state) {
    const std::string file = savedFullChart();
    Integer warnings = 0;
    ReadChartFile(file, warnings);
    const std::string target = benchFolder() + "/saved.vgc";
    for (auto _ : state) {
        SaveChart(target, false, "");
        if (coreState().lngErrorCode != 0) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveFullChart)->Unit(benchmark::kMillisecond);

// The save without the disk: the file's bytes built in memory. What the save adds to this is
// writing, flushing and renaming the file, which the disk and its load decide.
void BM_FormatFullChart(benchmark::State& state) {
    const std::string file = savedFullChart();
    Integer warnings = 0;
    ReadChartFile(file, warnings);
    const std::string target = benchFolder() + "/formatted.vgc";
    for (auto _ : state) {
        ChartWriteResult result;
        benchmark::DoNotOptimize(FormatChartFile(workingChart(), target, {}, result).size());
    }
}
BENCHMARK(BM_FormatFullChart)->Unit(benchmark::kMillisecond);

}  // namespace
