// "varigram /save" on a chart of 1,000 points, run as a process in settings and temporary
// folders of its own: start, settings, reading, recalculation, saving (or touching) and the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace {

class BenchFolder {
public:
    BenchFolder() {
        // The system's temporary folder, taken before any run points TMPDIR elsewhere.
        static const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "vgbenchXXXXXX").string();
        path = mkdtemp(pattern.data());
        std::filesystem::create_directory(path + "/tmp");
        setenv("HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (path + "/data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
        setenv("TMPDIR", (path + "/tmp").c_str(), 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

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

extern "C" char** environ;

// Starts the program and waits for its end without polling, so the figure is the run's own.
void run(benchmark::State& state, const std::vector<std::string>& arguments) {
    std::string program = VG_PROGRAM;
    std::vector<std::string> args = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the run failed");
}

// The chart did not change: the run touches the file.
void BM_UnattendedSaveRun(benchmark::State& state) {
    BenchFolder folder;
    const std::string chart = makeChart(folder.path);
    for (auto _ : state) run(state, {"/save", chart});
}
BENCHMARK(BM_UnattendedSaveRun)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// A list that gives the chart a new micro chart title each time: the run writes the file.
void BM_UnattendedSaveRunThatWritesTheChart(benchmark::State& state) {
    BenchFolder folder;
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

}  // namespace
