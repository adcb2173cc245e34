// "varigram /save" on a chart of 1,000 points, run as a process in settings and temporary
// folders of its own: start, settings, reading, recalculation, saving (or touching) and the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/app/bench_charts.h"
#include "bench/app/program_runs.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace {

using namespace vg::bench;

std::string makeChart(const std::string& folder) {
    vg::WorkingChart chart;
    vg::SetNewChartDefaults(chart);
    chart.TNVal = 999;
    vg::ResizeChartArrays(chart);
    chart.Split[1] = chart.TNVal + 1;
    for (int i = 0; i <= 999; ++i) {
        chart.XData[i] = static_cast<float>(50 + (i * 37 % 23) - 11);
        chart.XDataI[i] = -1;
    }
    std::string path = folder + "/bench chart.vgc";
    vg::WriteChartFile(path, chart);
    return path;
}

// The program run as a caller without a display runs it: its own choice of platform.
void run(benchmark::State& state, const std::vector<std::string>& arguments) {
    if (TimedRun(VG_PROGRAM, arguments, EnvironmentWith("")) < 0) state.SkipWithError("the run failed");
}

// The chart did not change: the run touches the file.
void BM_UnattendedSaveRun(benchmark::State& state) {
    BenchFolder folder("vgbench");
    const std::string chart = makeChart(folder.path);
    for (auto _ : state) run(state, {"/save", chart});
}
BENCHMARK(BM_UnattendedSaveRun)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// A list that gives the chart a new micro chart title each time: the run writes the file.
void BM_UnattendedSaveRunThatWritesTheChart(benchmark::State& state) {
    BenchFolder folder("vgbench");
    const std::string chart = makeChart(folder.path);
    const std::string list = folder.path + "/list.txt";
    long round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(list, std::ios::binary) << "\tMicroChartTitle1stTABWithFilename\r\nbench\r\n"
                                              << chart << "\tTitle " << ++round << "\r\n";
        state.ResumeTiming();
        run(state, {"/save", "/multiopeninfo", "/multiopen", list});
    }
}
BENCHMARK(BM_UnattendedSaveRunThatWritesTheChart)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// A list with its option line and result key and no chart: what a batch run costs by itself
// (start, settings, the result written twice, the end).
void BM_UnattendedEmptyListRun(benchmark::State& state) {
    BenchFolder folder("vgbench");
    const std::string list = folder.path + "/empty list.txt";
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(list, std::ios::binary) << "\r\nbench\r\n";
        state.ResumeTiming();
        run(state, {"/save", "/multiopeninfo", "/multiopen", list});
    }
}
BENCHMARK(BM_UnattendedEmptyListRun)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The unattended /save of a 1,000-point chart beside the smallest Qt Widgets program that
// starts, reads a small file and ends, run in turns in the same rounds so that both meet the
// same load of the machine. The counters are the medians in milliseconds and the ratio of the
// /save to the small program run as any headless Qt program runs, on the offscreen platform
// (the figure to keep at 1.3 or below); the small program on the minimal platform is shown too.
void BM_SaveRunBesideMinimalQtProgram(benchmark::State& state) {
    BenchFolder folder("vgbench");
    const std::string chart = makeChart(folder.path);
    const std::string small = folder.path + "/small.txt";
    std::ofstream(small, std::ios::binary) << "a small file\n";
    const auto ownChoice = EnvironmentWith("");
    const auto offscreen = EnvironmentWith("offscreen");
    const auto minimal = EnvironmentWith("minimal");
    std::vector<double> save, qtOffscreen, qtMinimal;
    bool saveFirst = true;
    for (auto _ : state) {
        auto runSave = [&] { save.push_back(TimedRun(VG_PROGRAM, {"/save", chart}, ownChoice)); };
        if (saveFirst) runSave();
        qtOffscreen.push_back(TimedRun(VG_MINIMAL_QT_PROGRAM, {small}, offscreen));
        qtMinimal.push_back(TimedRun(VG_MINIMAL_QT_PROGRAM, {small}, minimal));
        if (!saveFirst) runSave();
        saveFirst = !saveFirst;
        if (save.back() < 0 || qtOffscreen.back() < 0 || qtMinimal.back() < 0) {
            state.SkipWithError("a run failed");
            break;
        }
    }
    const double saveMs = Median(save), offscreenMs = Median(qtOffscreen);
    state.counters["save_ms"] = saveMs;
    state.counters["qt_offscreen_ms"] = offscreenMs;
    state.counters["qt_minimal_ms"] = Median(qtMinimal);
    state.counters["ratio"] = offscreenMs > 0 ? saveMs / offscreenMs : 0;
}
BENCHMARK(BM_SaveRunBesideMinimalQtProgram)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

// A variable of the benchmark's caller, read as the process starts, before the first benchmark
// folder takes the display away from the runs.
const std::vector<std::pair<std::string, std::string>> callersVariables = [] {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : {"DISPLAY", "XAUTHORITY"})
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
    return kept;
}();

std::string callersVariable(const std::string& name) {
    for (const auto& [kept, value] : callersVariables)
        if (kept == name) return value;
    return {};
}

// The limits of a chart of the argument's number of values as a whole batch run with a display:
// "/addtoclipboard" of a list of that one chart beside the same run of a list that holds only its
// result key, in turns in the same rounds. The counters are the medians in milliseconds and their
// ratio (the figure to keep at 1.25 or below for 32,000 values). The chart of 5 values shows what
// the clipboard itself costs: its first read and its helper process. It needs an X server: the
// display of the benchmark's caller.
void BM_ClipboardRunBesideAListOfItsKeyOnly(benchmark::State& state) {
    const std::string display = callersVariable("DISPLAY"), authority = callersVariable("XAUTHORITY");
    if (display.empty()) {
        state.SkipWithError("needs a display (DISPLAY)");
        return;
    }
    BenchFolder folder("vgbench");
    const std::string chart = MakeBenchChart(folder.path + "/limits chart.vgc", 1, static_cast<int>(state.range(0)));
    const std::string list = folder.path + "/list.txt";
    auto environment = EnvironmentWith("");
    environment.push_back("DISPLAY=" + display);
    if (!authority.empty()) environment.push_back("XAUTHORITY=" + authority);
    auto runOn = [&](const std::string& lines) {
        state.PauseTiming();
        std::ofstream(list, std::ios::binary) << lines;
        state.ResumeTiming();
        return TimedRun(VG_PROGRAM, {"/addtoclipboard", "/multiopen", list}, environment);
    };
    auto withChart = [&] { return runOn("bench\r\n" + chart + "\r\n"); };
    auto keyOnly = [&] { return runOn("bench\r\n"); };
    TimeInTurns(state, "chart_ms", withChart, "key_only_ms", keyOnly);
}
BENCHMARK(BM_ClipboardRunBesideAListOfItsKeyOnly)
    ->Arg(32000)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0)
    ->UseRealTime();

}  // namespace
