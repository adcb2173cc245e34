// "varigram /jpeg" run as a process without a display, in settings and temporary folders of its
// own: beside "/save" of the same 1,000-point chart, and a list of 100 charts beside what 100
// separate runs of one chart each take. The runs' folders are made under TMPDIR, which chooses
// the file system they write to (a disk, or /dev/shm to leave the disk out of the figures).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/app/bench_charts.h"
#include "bench/app/program_runs.h"

namespace {

using namespace vg::bench;

// A run of the program as a caller without a display runs it: the milliseconds it took, or a
// negative figure when it failed.
double timedRun(std::vector<std::string> args) { return TimedRun(VG_PROGRAM, std::move(args), EnvironmentWith("")); }

// "/jpeg" and "/save" of the same 1,000-point chart in turns, so that both meet the same load of
// the machine. The counters are the medians in milliseconds and their ratio (at most 1.5).
void BM_JpegRunBesideSaveRun(benchmark::State& state) {
    BenchFolder folder("vgwebbench");
    const std::string chart = MakeBenchChart(folder.path + "/bench chart.vgc", 0);
    auto jpeg = [&] { return timedRun({"/jpeg", chart}); };
    auto save = [&] { return timedRun({"/save", chart}); };
    TimeInTurns(state, "jpeg_ms", jpeg, "save_ms", save);
}
BENCHMARK(BM_JpegRunBesideSaveRun)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

// One list run over 100 charts of the argument's number of points, beside one run of one such
// chart taken 100 times. The counters: the list run, one single run (medians in milliseconds),
// the milliseconds each further chart of the list adds, and how many times faster the list is
// than 100 single runs (at least 20).
void BM_ListOfHundredChartsBesideSeparateRuns(benchmark::State& state) {
    BenchFolder folder("vgwebbench");
    std::vector<std::string> charts;
    for (int i = 0; i < 100; ++i)
        charts.push_back(
            MakeBenchChart(folder.path + "/Line " + std::to_string(i) + ".vgc", i, static_cast<int>(state.range(0))));
    const std::string list = folder.path + "/web list.txt";
    std::vector<double> listRuns, singleRuns;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream out(list, std::ios::binary);
        out << "bench\r\n";
        for (const std::string& c : charts) out << c << "\r\n";
        out.close();
        state.ResumeTiming();
        listRuns.push_back(timedRun({"/jpeg", "/multiopen", list}));
        for (int i = 0; i < 3; ++i) singleRuns.push_back(timedRun({"/jpeg", charts[std::size_t(i * 7)]}));
        if (listRuns.back() < 0 || singleRuns.back() < 0) {
            state.SkipWithError("a run failed");
            return;
        }
    }
    const double listMs = Median(listRuns), singleMs = Median(singleRuns);
    state.counters["list_of_100_ms"] = listMs;
    state.counters["one_run_ms"] = singleMs;
    state.counters["per_chart_ms"] = (listMs - singleMs) / 99;
    state.counters["speedup"] = listMs > 0 ? 100 * singleMs / listMs : 0;
}
BENCHMARK(BM_ListOfHundredChartsBesideSeparateRuns)
    ->Arg(50)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(10.0)
    ->UseRealTime();

}  // namespace
