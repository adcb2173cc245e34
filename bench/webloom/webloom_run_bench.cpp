// The web page builder's run window making the web pages of 50 charts of 1,000 points with the
// main program, beside the same 50 runs of the main program started one after another and
// waited for, in turns, so that both meet the same load of the machine. The counters are the
// medians in seconds, what the window adds to each chart in milliseconds, and the ratio of the
// window to the runs themselves.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

#include "bench/app/bench_charts.h"
#include "bench/app/program_runs.h"
#include "platform/registry/registry_user_settings.h"
#include "webloom/frm_varigram_html.h"
#include "webloom/logic/chart_file_run.h"

namespace {

using namespace vg;
using namespace vg::bench;

constexpr int kCharts = 50;

double windowRun(const std::vector<std::string>& charts) {
    frmVarigramHTML window;
    window.strVarigramFiles = charts;
    window.strProgram = VG_PROGRAM;
    window.Load();
    QElapsedTimer clock;
    clock.start();
    window.exec();
    return double(clock.nsecsElapsed()) / 1e9;
}

double directRuns(const std::vector<std::string>& charts) {
    QElapsedTimer clock;
    clock.start();
    for (const std::string& chart : charts)
        if (TimedRun(VG_PROGRAM, MainProgramArguments({}, chart), EnvironmentWith("")) < 0) return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

void BM_WebPagesOfFiftyChartsBesideTheirRuns(benchmark::State& state) {
    BenchFolder folder("vgloombench");
    installRegistryUserSettings();
    std::vector<std::string> charts;
    for (int i = 0; i < kCharts; ++i)
        charts.push_back(MakeBenchChart(folder.path + "/Line " + std::to_string(i) + ".vgc", i));
    std::vector<double> window, runs;
    bool windowFirst = true;
    for (auto _ : state) {
        if (windowFirst) window.push_back(windowRun(charts));
        runs.push_back(directRuns(charts));
        if (!windowFirst) window.push_back(windowRun(charts));
        windowFirst = !windowFirst;
        if (runs.back() < 0) {
            state.SkipWithError("a run failed");
            return;
        }
    }
    const double windowS = Median(window), runsS = Median(runs);
    state.counters["window_s"] = windowS;
    state.counters["runs_s"] = runsS;
    state.counters["added_per_chart_ms"] = 1000 * (windowS - runsS) / kCharts;
    state.counters["ratio"] = runsS > 0 ? windowS / runsS : 0;
}
BENCHMARK(BM_WebPagesOfFiftyChartsBesideTheirRuns)->Unit(benchmark::kSecond)->Iterations(6)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
