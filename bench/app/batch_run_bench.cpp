// "varigram /save chart" on a chart of 1,000 points, run as a process in a settings folder of
// its own: start, settings, reading, recalculation, saving and the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/shell/program_start.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace {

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
    chart.blnChartChanged = true;
    std::string path = folder + "/bench chart.vgc";
    vg::WriteChartFile(path, chart);
    return path;
}

void BM_UnattendedSaveRun(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vgbenchXXXXXX").string();
    std::string folder = mkdtemp(pattern.data());
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    unsetenv("DISPLAY");
    std::string chart = makeChart(folder);
    for (auto _ : state) {
        vg::ProgramRun run = vg::RunProgram(VG_PROGRAM, {"/save", chart}, {}, 30000, false);
        if (run.exitCode != 0) state.SkipWithError("the run failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_UnattendedSaveRun)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
