// "varigram /save" on a chart of 1,000 points, run as a process in settings and temporary
// folders of its own: start, settings, reading, recalculation, saving (or touching) and the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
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

// The environment of this process, with QT_QPA_PLATFORM set to platform unless that is empty.
std::vector<std::string> environmentWith(const std::string& platform) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string_view(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    if (!platform.empty()) env.push_back("QT_QPA_PLATFORM=" + platform);
    return env;
}

// Starts a program and waits for its end without polling; returns the milliseconds it took
// from start to end, or a negative figure when it failed.
double timedRun(const std::string& program, std::vector<std::string> args, std::vector<std::string> env) {
    std::string path = program;
    std::vector<char*> argv{path.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv.data(), envp.data()) == 0) waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&quiet);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The program run as a caller without a display runs it: its own choice of platform.
void run(benchmark::State& state, const std::vector<std::string>& arguments) {
    if (timedRun(VG_PROGRAM, arguments, environmentWith("")) < 0) state.SkipWithError("the run failed");
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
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

// A list with its option line and result key and no chart: what a batch run costs by itself
// (start, settings, the result written twice, the end).
void BM_UnattendedEmptyListRun(benchmark::State& state) {
    BenchFolder folder;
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
    BenchFolder folder;
    const std::string chart = makeChart(folder.path);
    const std::string small = folder.path + "/small.txt";
    std::ofstream(small, std::ios::binary) << "a small file\n";
    const auto ownChoice = environmentWith("");
    const auto offscreen = environmentWith("offscreen");
    const auto minimal = environmentWith("minimal");
    std::vector<double> save, qtOffscreen, qtMinimal;
    bool saveFirst = true;
    for (auto _ : state) {
        auto runSave = [&] { save.push_back(timedRun(VG_PROGRAM, {"/save", chart}, ownChoice)); };
        if (saveFirst) runSave();
        qtOffscreen.push_back(timedRun(VG_MINIMAL_QT_PROGRAM, {small}, offscreen));
        qtMinimal.push_back(timedRun(VG_MINIMAL_QT_PROGRAM, {small}, minimal));
        if (!saveFirst) runSave();
        saveFirst = !saveFirst;
        if (save.back() < 0 || qtOffscreen.back() < 0 || qtMinimal.back() < 0) {
            state.SkipWithError("a run failed");
            break;
        }
    }
    const double saveMs = median(save), offscreenMs = median(qtOffscreen);
    state.counters["save_ms"] = saveMs;
    state.counters["qt_offscreen_ms"] = offscreenMs;
    state.counters["qt_minimal_ms"] = median(qtMinimal);
    state.counters["ratio"] = offscreenMs > 0 ? saveMs / offscreenMs : 0;
}
BENCHMARK(BM_SaveRunBesideMinimalQtProgram)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

}  // namespace
