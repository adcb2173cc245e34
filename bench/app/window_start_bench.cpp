// "varigram <chart>.vgc" started as a user starts it from the desktop, in a fresh home folder on
// the X display, timed from the start of its process to the moment that its chart window has been
// painted whole on the screen, as the X server's damage reports show it from outside the process;
// beside the same start of a bare Qt Widgets program that shows one maximised window, in the same
// rounds. Charts of 1,000 points (asked: at most 2 times the bare window) and of 32,000 points
// (asked: within 250 ms).
//
// It needs an X display with a window manager, as a desktop has:
//   ./scripts/xvfb_run.sh scripts/with_window_manager.sh build/bench/app/window_start_bench
// VG_BENCH_OTHER_PROGRAM=<another build's varigram> times that build's start in the same rounds
// (other_program_ms), for a figure before and after a change. VG_BENCH_PICTURES=<folder> saves
// what each window shows at its whole paint (PPM files), to see that the paint timed is the drawn
// chart; the figures of such a run are slower. VG_BENCH_VERBOSE=1 writes what the watch sees of
// each window, and what the program writes to its error stream, to stderr.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/app/bench_charts.h"
#include "bench/app/program_runs.h"
#include "bench/app/screen_paint_watch.h"

namespace {

using namespace vg::bench;
using namespace std::chrono_literals;

// After the window's whole paint, no window may come or go for this long before the run counts as
// settled: the program's main window, shown on the way, is then told from its chart window.
constexpr auto kSettled = 600ms;
constexpr auto kLimit = 20s;

ScreenPaintWatch& watch() {
    static ScreenPaintWatch w;
    static const bool pictures = [] {
        if (const char* folder = std::getenv("VG_BENCH_PICTURES")) w.pictureFolder = folder;
        w.verbose = std::getenv("VG_BENCH_VERBOSE") != nullptr;
        return true;
    }();
    (void)pictures;
    return w;
}

// The environment of a user's first start: a new home folder, the desktop's variables for the
// folders below it unset, and a run-time folder of its own; the display is kept and no platform
// is named, so that Qt takes the one of the desktop.
std::vector<std::string> firstStartEnvironment(const std::string& home, const std::string& display) {
    std::vector<std::string> env;
    for (const std::string& e : EnvironmentWith("")) {
        const bool replaced = e.rfind("HOME=", 0) == 0 || e.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
                              e.rfind("XDG_DATA_HOME=", 0) == 0 || e.rfind("XDG_CACHE_HOME=", 0) == 0 ||
                              e.rfind("XDG_RUNTIME_DIR=", 0) == 0 || e.rfind("TMPDIR=", 0) == 0;
        if (!replaced) env.push_back(e);
    }
    env.push_back("HOME=" + home);
    env.push_back("XDG_RUNTIME_DIR=" + home + "/run");
    env.push_back("DISPLAY=" + display);
    return env;
}

// Starts the program in a fresh home folder and times it to the whole paint of the window left on
// the screen; nothing when no window was painted whole.
std::optional<WindowPaint> timedStartToPaint(const std::string& program, const std::vector<std::string>& args,
                                             const std::string& base, const std::string& display) {
    std::string pattern = base + "/homeXXXXXX";
    const std::string home = mkdtemp(pattern.data());
    mkdir((home + "/run").c_str(), 0700);
    std::vector<std::string> env = firstStartEnvironment(home, display);
    std::string path = program;
    std::vector<std::string> words = args;
    std::vector<char*> argv{path.data()};
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    ScreenPaintWatch& w = watch();
    // A verbose run shows what the program says beside what the watch sees.
    if (!w.verbose) posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    w.Begin();
    pid_t pid = 0;
    std::optional<WindowPaint> paint;
    if (posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv.data(), envp.data()) == 0) {
        paint = w.WaitForSettledWindow(pid, kSettled, kLimit);
        if (paint && !w.pictureFolder.empty())
            w.SaveWindowPicture(paint->window,
                                w.pictureFolder + "/" + std::to_string(++w.picturesSaved) + " settled.ppm");
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        w.WaitForWindowsGone(5s);
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(home);
    if (paint && paint->fullPaintMs < 0) return std::nullopt;
    return paint;
}

void BM_StartToDrawnChartWindowBesideBareWindow(benchmark::State& state) {
    // The bench's folder hides the display from this process: the runs are given it back.
    static const std::string display = [] {
        const char* shown = std::getenv("DISPLAY");
        return std::string(shown != nullptr ? shown : "");
    }();
    if (display.empty()) {
        state.SkipWithError("no display: run it on an X display with a window manager");
        return;
    }
    watch();
    BenchFolder folder("vgwindowstart");
    const std::string chart = MakeBenchChart(folder.path + "/bench chart.vgc", 0, static_cast<int>(state.range(0)));
    // The starts of a round, taken in a turned order from round to round so that each meets the
    // machine's load as the others do: the program, the bare window and, when asked, another build.
    struct Start {
        std::string counter;
        std::string program;
        std::vector<std::string> args;
        std::vector<double> firstPaints;
        std::vector<double> lastDrawings;
    };
    std::vector<Start> starts{{"varigram_ms", VG_PROGRAM, {chart}, {}, {}},
                              {"bare_window_ms", VG_BARE_WINDOW_PROGRAM, {}, {}, {}}};
    if (const char* other = std::getenv("VG_BENCH_OTHER_PROGRAM"); other != nullptr && *other != '\0')
        starts.push_back({"other_program_ms", other, {chart}, {}, {}});
    std::size_t turn = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < starts.size(); ++i) {
            Start& start = starts[(turn + i) % starts.size()];
            const std::optional<WindowPaint> paint = timedStartToPaint(start.program, start.args, folder.path, display);
            if (!paint) {
                state.SkipWithError(("a start of " + start.program + " showed no window painted whole").c_str());
                return;
            }
            start.firstPaints.push_back(paint->fullPaintMs);
            start.lastDrawings.push_back(std::max(paint->fullPaintMs, paint->lastLargePaintMs));
        }
        ++turn;
    }
    for (const Start& start : starts) state.counters[start.counter] = Median(start.firstPaints);
    state.counters["ratio"] = Median(starts[0].firstPaints) / Median(starts[1].firstPaints);
    // The last large paint of the chart window: later than its first whole paint where the chart
    // is drawn again after it first came up.
    state.counters["varigram_last_drawn_ms"] = Median(starts[0].lastDrawings);
    if (starts.size() > 2) state.counters["other_program_last_drawn_ms"] = Median(starts[2].lastDrawings);
}
BENCHMARK(BM_StartToDrawnChartWindowBesideBareWindow)
    ->Arg(1000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseRealTime();

}  // namespace
