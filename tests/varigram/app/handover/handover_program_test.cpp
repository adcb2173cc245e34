// Two copies as processes: a running copy A (the program's server with a main window that reports
// what it did) and the program itself started as B with a chart file, in folders of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "tests/support/build_paths.h"
#include "varigram/app/handover/topic_socket.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

// Each test lets copy A serve the topic, runs copy B to its end, and judges the hand-over by the
// lines A writes to a.out and by B's exit code, duration and error stream. Both processes get the
// same private environment, so they meet at the socket in its runtime folder. A has to be serving
// before B starts, or B would find nobody to hand its chart to. TearDown ends A first and removes
// the folder last.
extern char** environ;

namespace vg {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A file that cannot be opened reads as "", so a poll of it simply finds nothing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// exitCode stays -1 when B could not be started or was ended by a signal, so expecting 0 rules out
// both.
struct Finished {
    int exitCode = -1;
    double seconds = 0;
    std::string errors;
};

class HandOverProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X's in place, so it needs a string it may
        // change.
        std::string pattern = (fs::temp_directory_path() / "vghandXXXXXX").string();
        folder = mkdtemp(pattern.data());
        for (const char* sub : {"config", "data", "tmp", "runtime", "machine", "work"})
            fs::create_directory(folder + "/" + sub);
        // The XDG rules ask for a runtime folder that only its owner can enter; create_directory
        // alone leaves the mode to the umask.
        fs::permissions(folder + "/runtime", fs::perms::owner_all);
        // This list replaces the inherited environment, so the user's own settings and display do
        // not reach the copies. Whatever a copy needs from outside has to be added here, as PATH
        // is below.
        env = {"HOME=" + folder,
               "XDG_CONFIG_HOME=" + folder + "/config",
               "XDG_DATA_HOME=" + folder + "/data",
               "XDG_RUNTIME_DIR=" + folder + "/runtime",
               "TMPDIR=" + folder + "/tmp",
               "VARIGRAM_MACHINE_DIR=" + folder + "/machine",
               "QT_QPA_PLATFORM=offscreen",
               "LC_ALL=C"};
        const char* path = std::getenv("PATH");
        env.push_back(std::string("PATH=") + (path ? path : "/usr/bin:/bin"));
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    void TearDown() override {
        // A is ended and reaped before its folder goes, since it still has files and a socket
        // there.
        stopCopyA(SIGTERM);
        setHiveFolder(HKEY_CURRENT_USER, "");
        fs::remove_all(folder);
    }

    // Returns the process id, or -1 when the start failed. The caller has to reap the process with
    // waitpid.
    pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& out,
                const std::string& err) {
        std::vector<std::string> args = {program};
        args.insert(args.end(), arguments.begin(), arguments.end());
        // The pointers lead into args and env, so neither may change until posix_spawn has
        // returned. Both arrays end with a null pointer.
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncation keeps an earlier run's lines from answering a wait for this one.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Relative names are read in the folder B starts in.
        posix_spawn_file_actions_addchdir_np(&actions, (folder + "/work").c_str());
        pid_t pid = -1;
        // posix_spawn returns its error instead of setting errno, and leaves pid unspecified on
        // failure.
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Starts copy A and waits until it serves the topic.
    void startCopyA(const std::vector<std::string>& arguments = {}) {
        copyA = spawn(VG_FAKE_RUNNING_COPY, arguments, folder + "/a.out", folder + "/a.err");
        ASSERT_GT(copyA, 0);
        ASSERT_TRUE(waitForA("serving")) << readFile(folder + "/a.err");
    }
    void stopCopyA(int signal) {
        // The check matters: kill with -1 would signal every process the user may signal. It also
        // makes a second stop, as in TearDown after a test's own SIGKILL, do nothing.
        if (copyA <= 0) return;
        kill(copyA, signal);
        // Waiting for the end means that A is gone, not just signalled, when this returns.
        waitpid(copyA, nullptr, 0);
        copyA = -1;
    }
    // Waits until A has written a line holding text.
    bool waitForA(const std::string& text, double seconds = 15) {
        // Each round reads the output from its beginning, so a line written before the call counts
        // too. A second wait for the same text therefore proves nothing new.
        const auto limit = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < limit) {
            if (readFile(folder + "/a.out").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::string outputOfA() { return readFile(folder + "/a.out"); }

    // Runs the program as copy B and waits for it to end.
    Finished runCopyB(const std::vector<std::string>& arguments) {
        // Taken before the spawn, so that seconds includes B's own start-up.
        const auto started = Clock::now();
        pid_t b = spawn(vg::test::ProgramPath(), arguments, "/dev/null", folder + "/b.err");
        Finished f;
        if (b <= 0) return f;
        int status = 0;
        const auto limit = started + std::chrono::seconds(60);
        // WNOHANG gives 0 while B still runs, which lets the loop keep its limit of 60 seconds.
        while (waitpid(b, &status, WNOHANG) == 0) {
            if (Clock::now() > limit) {
                kill(b, SIGKILL);
                // Reaps the killed B; status then tells of a signal, and exitCode stays -1.
                waitpid(b, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (WIFEXITED(status)) f.exitCode = WEXITSTATUS(status);
        f.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        f.errors = readFile(folder + "/b.err");
        return f;
    }

    // Writes a chart of four values and returns its absolute path, the form in which A reports it.
    // TNVal is the last index, not the count: with 3, XData[0] to XData[3] become 1 to 4 and
    // Split[1] becomes 4.
    std::string chart(const std::string& name) {
        WorkingChart c;
        SetNewChartDefaults(c);
        c.CType = -1;
        c.TNVal = 3;
        ResizeChartArrays(c);
        c.Split[1] = c.TNVal + 1;
        for (Long i = 0; i <= c.TNVal; ++i) {
            c.XData[i] = static_cast<float>(i + 1);
            c.XDataI[i] = -1;
        }
        c.Title[0] = name;
        std::string path = folder + "/work/" + name;
        EXPECT_EQ(WriteChartFile(path, c).errorNumber, 0);
        return path;
    }
    // Built from the same folder as XDG_RUNTIME_DIR in env, so the test reaches the socket that
    // the copies use.
    std::string socketPath() const { return HandOverSocketPath(folder + "/runtime"); }

    std::string folder;
    std::vector<std::string> env;
    // Above 0 only while there is a copy A to stop and reap.
    pid_t copyA = -1;
};

TEST_F(HandOverProgramTest, BHandsItsChartToAAndEndsAndAgainAAlreadyHasItAndSwitchesToIt) {
    const std::string a = chart("line a.vgc"), b = chart("line b.vgc");
    startCopyA();
    Finished first = runCopyB({"line a.vgc"});  // relative to B's folder
    EXPECT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_LT(first.seconds, 10);
    // B may end before A has opened the file, hence a wait and not a single look.
    ASSERT_TRUE(waitForA("opened 0 " + a)) << outputOfA();

    runCopyB({b});
    ASSERT_TRUE(waitForA("opened 1 " + b)) << outputOfA();
    Finished again = runCopyB({a});
    EXPECT_EQ(again.exitCode, 0) << again.errors;
    ASSERT_TRUE(waitForA("switched 0 " + a)) << outputOfA();
    // Once the queue is empty the main window comes to the front.
    EXPECT_TRUE(waitForA("activate"));
    EXPECT_EQ(outputOfA().find("maximise"), std::string::npos);
}

TEST_F(HandOverProgramTest, TwoQuickRequestsOpenInTheOrderTheyCame) {
    const std::string one = chart("one.vgc"), two = chart("two.vgc");
    startCopyA();
    EXPECT_EQ(runCopyB({one}).exitCode, 0);
    EXPECT_EQ(runCopyB({two}).exitCode, 0);
    ASSERT_TRUE(waitForA("opened 1 " + two)) << outputOfA();
    const std::string out = outputOfA();
    // A missing first line fails here too, since find then gives npos, the largest value.
    EXPECT_LT(out.find("opened 0 " + one), out.find("opened 1 " + two)) << out;
}

TEST_F(HandOverProgramTest, WhileABusyCommandRunsStatusReadsBusyAndBWaitsUntilAIsReady) {
    const std::string x = chart("x.vgc");
    // B reads the status five times, half a second apart, from its start on; A's command ends
    // well inside that span even when a loaded machine fires A's timer late.
    startCopyA({"--busy", "1.5"});
    {
        // The block ends this conversation before B starts, as the topic accepts one at a time.
        auto conversation = LocalTopicConnector(socketPath()).Connect();
        ASSERT_NE(conversation, nullptr);
        EXPECT_EQ(conversation->Request("Status"), "Busy");
    }
    Finished b = runCopyB({x});
    EXPECT_EQ(b.exitCode, 0) << b.errors;
    ASSERT_TRUE(waitForA("opened 0 " + x)) << outputOfA();
    // It tried again until A had finished its command.
    const std::string out = outputOfA();
    EXPECT_LT(out.find("idle"), out.find("opened 0 ")) << out;
    EXPECT_EQ(b.errors.find("busy at the moment"), std::string::npos) << b.errors;
}

TEST_F(HandOverProgramTest, TheMaximiseSwitchReachesAAndAsksForTheChartWindow) {
    const std::string x = chart("x.vgc");
    startCopyA();
    EXPECT_EQ(runCopyB({"/m", x}).exitCode, 0);
    // The open's last step asks the main window for the chart window, maximised.
    ASSERT_TRUE(waitForA("opened 0 " + x)) << outputOfA();
    // Read without a further wait: the request has to be there by the time the opened line is.
    EXPECT_NE(outputOfA().find("maximise"), std::string::npos) << outputOfA();
}

TEST_F(HandOverProgramTest, ASocketLeftByAKilledCopyDoesNotStopTheNextStartWhichOpensTheFileItself) {
    const std::string x = chart("x.vgc");
    startCopyA();
    // SIGKILL leaves A no chance to remove its socket, and the check below makes sure that the
    // file did stay behind.
    stopCopyA(SIGKILL);
    ASSERT_TRUE(fs::exists(socketPath()));

    Finished b = runCopyB({"/dde", x});
    EXPECT_EQ(b.exitCode, 0) << b.errors;
    EXPECT_LT(b.seconds, 10);
    EXPECT_EQ(b.errors.find("Varigram is busy"), std::string::npos) << b.errors;
    // B ran by itself: it opened the chart (it is its most recent file) and wrote its settings.
    setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
    // Read only after B has ended and written its settings; "(absent)" tells a missing entry from
    // an empty one.
    EXPECT_EQ(RegistryUserSettings().get("Varigram", "StartUp", "RecentFile1", "(absent)"), x);
}

TEST_F(HandOverProgramTest, AStartWithNothingToOpenBringsTheRunningCopyToTheFront) {
    startCopyA();
    Finished b = runCopyB({});
    EXPECT_EQ(b.exitCode, 0) << b.errors;
    // a.out is new for each test, so this line cannot stem from an earlier hand-over.
    EXPECT_TRUE(waitForA("activate")) << outputOfA();
}

}  // namespace
}  // namespace vg
