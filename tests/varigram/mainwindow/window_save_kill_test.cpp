// The main window's saves killed part-way: File > Save and the autosave copy go through the same
// writer as a batch save (whose killed saves the program-run test covers), from the window's
// commands. Killed at any moment, the file is always its old or its new self, whole, and the next
// run clears away what the killed ones left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/run_chart.h"
#include "tests/support/whole_file.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/working_chart.h"

extern char** environ;

namespace vg {
namespace {

namespace fs = std::filesystem;

constexpr Integer kValues = 20000;

using vg::testing::ReadWholeFile;

// The harness is built beside this test.
std::string harnessPath() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return (fs::path(std::string(buffer, n > 0 ? std::size_t(n) : 0)).parent_path() / "window_save_harness").string();
}

class WindowSaveKillTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vgwinkillXXXXXX").string();
        folder = mkdtemp(pattern.data());
        fs::create_directory(folder + "/charts");
        fs::create_directory(folder + "/tmp");
        chart = folder + "/charts/line.vgc";
        std::vector<float> values;
        for (Long i = 0; i < kValues; ++i) values.push_back(Single(10 + i % 7));
        WorkingChart c = test::RunChartOf(values, "Round 0");
        ASSERT_EQ(WriteChartFile(chart, c).errorNumber, 0);
    }
    void TearDown() override { fs::remove_all(folder); }

    pid_t start(const std::string& mode, const std::string& count) {
        std::vector<std::string> env = {"HOME=" + folder, "TMPDIR=" + folder + "/tmp", "XDG_RUNTIME_DIR=" + folder,
                                        "QT_QPA_PLATFORM=offscreen", "LC_ALL=C"};
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "PATH"})
            if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
        std::vector<char*> envp, argv;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = {harnessPath(), mode, chart, count};
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return spawned == 0 ? pid : 0;
    }
    static int finish(pid_t pid) {
        int status = 0;
        for (int i = 0; i < 6000 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The file reads whole, as a chart of all its values saved by some round.
    static void expectWhole(const std::string& path) {
        WorkingChart read;
        const ChartReadResult r = LoadChartFile(path, read);
        ASSERT_EQ(r.status, ChartReadStatus::read) << path << ": " << r.message;
        EXPECT_EQ(read.TNVal, kValues - 1);
        EXPECT_EQ(read.Title[0].rfind("Round ", 0), 0u) << read.Title[0];
    }
    std::vector<std::string> filesIn(const std::string& sub) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder + "/" + sub)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    bool temporaryFileBeside() const {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder + "/charts", ec))
            if (e.path().filename().string().find(".vgsave-") != std::string::npos) return true;
        return false;
    }

    std::string folder;
    std::string chart;
};

TEST_P(WindowSaveKillTest, AKilledSaveLeavesTheFileWholeAndTheNextRunClearsUp) {
    const std::string mode = GetParam();
    const std::string written = mode == std::string("autosave") ? folder + "/charts/line.Tmp" : chart;
    const std::string chartBefore = ReadWholeFile(chart);

    // One run of a few rounds shows how long a start and a round take here.
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(finish(start(mode, "3")), 0);
    const auto runTime =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    expectWhole(written);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    bool leftSomething = false;
    for (int i = 0; i < 20; ++i) {
        // Saving without end, killed at a random moment once it runs, or every other time just as
        // a save's temporary file appears beside the file.
        const pid_t pid = start(mode, "0");
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(runTime + std::chrono::milliseconds(random() % 400));
        if (i % 2 == 1) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (std::chrono::steady_clock::now() < until && !temporaryFileBeside()) {
            }
        }
        ::kill(pid, SIGKILL);
        finish(pid);
        expectWhole(written);
        if (mode == std::string("autosave")) {
            EXPECT_EQ(ReadWholeFile(chart), chartBefore) << "the chart file is left alone";
        }
        leftSomething = leftSomething || filesIn("charts").size() > (mode == std::string("autosave") ? 2u : 1u);
    }
    EXPECT_TRUE(leftSomething) << "no kill came while a file was written";
    EXPECT_FALSE(filesIn("tmp").empty()) << "the killed runs left their undo files";

    // The next run's open and save clear away what the killed ones left beside the file, and its
    // start the history files in the temporary folder.
    ASSERT_EQ(finish(start(mode, "1")), 0);
    expectWhole(written);
    const std::vector<std::string> expected = mode == std::string("autosave")
                                                  ? std::vector<std::string>{"line.Tmp", "line.vgc"}
                                                  : std::vector<std::string>{"line.vgc"};
    EXPECT_EQ(filesIn("charts"), expected);
    EXPECT_EQ(filesIn("tmp"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FileSaveAndAutosave, WindowSaveKillTest, ::testing::Values("save", "autosave"));

}  // namespace
}  // namespace vg
