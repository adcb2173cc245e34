// Whole runs of the program timed from a benchmark: a folder of the benchmark's own for the
// settings and temporary files of its runs, a run started and waited for, and the median of
// the figures.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern "C" char** environ;

namespace vg::bench {

// A temporary folder that holds HOME, the settings, the data and TMPDIR of the runs started
// while it lives; no display is named to them.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& prefix) {
        // The system's temporary folder, taken before any run points TMPDIR elsewhere.
        static const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::string pattern = (base / (prefix + "XXXXXX")).string();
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
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::string path;
};

// The environment of this process, with QT_QPA_PLATFORM set to platform unless that is empty.
inline std::vector<std::string> EnvironmentWith(const std::string& platform) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string_view(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    if (!platform.empty()) env.push_back("QT_QPA_PLATFORM=" + platform);
    return env;
}

// Starts a program and waits for its end without polling; returns the milliseconds it took
// from start to end, or a negative figure when it failed.
inline double TimedRun(const std::string& program, std::vector<std::string> args, std::vector<std::string> env) {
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

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Two runs timed in turns in the same rounds, each first in every other round, so that both meet
// the same load of the machine. The counters are their medians in milliseconds, under the names
// given, and the ratio of the first to the second. A run that fails ends the benchmark with an
// error.
template <typename First, typename Second>
void TimeInTurns(benchmark::State& state, const std::string& firstName, First first, const std::string& secondName,
                 Second second) {
    std::vector<double> firsts, seconds;
    bool firstFirst = true;
    for (auto _ : state) {
        if (firstFirst) firsts.push_back(first());
        seconds.push_back(second());
        if (!firstFirst) firsts.push_back(first());
        firstFirst = !firstFirst;
        if (firsts.back() < 0 || seconds.back() < 0) {
            state.SkipWithError("a run failed");
            return;
        }
    }
    const double firstMs = Median(firsts), secondMs = Median(seconds);
    state.counters[firstName] = firstMs;
    state.counters[secondName] = secondMs;
    state.counters["ratio"] = secondMs > 0 ? firstMs / secondMs : 0;
}

}  // namespace vg::bench
