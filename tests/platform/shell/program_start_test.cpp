/*
 * Runs real programs such as printf, cat, sh and sleep to check how a program is started, fed,
 * timed, watched and ended. RunProgram gives the whole result in one call, while the watched
 * starts return a WatchedProgram that the tests carry from call to call. Its processId is 0 when
 * the start failed, and error then holds the errno value. Otherwise a test polls
 * CheckWatchedProgram until it returns false, and reads exitCode and the error text after that.
 * The polling loops have an upper limit, so a program that hangs fails a check instead of stopping
 * the run.
 */
#include "platform/shell/program_start.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/platform/shell/shell_test_folder.h"
#include "tests/support/process_running.h"

namespace vg {
namespace {

TEST(RunProgram, ArgumentsReachTheProgramAsTheyStandWithoutAShell) {
    testing::TestFolder folder;
    // The text holds a command separator, both forms of command substitution and both kinds of
    // quotes. A shell would split it or run touch, so equal output together with the absence of
    // "pwned" shows that it went through as one plain argument.
    const std::string risky = "a b; touch " + (folder / "pwned") + " $(id) `id` \"q\" 'x'";
    ProgramRun run = RunProgram("printf", {"%s", risky}, {}, 5000, true);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, risky);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(RunProgram, HandsInputAndCollectsOutput) {
    // 200000 bytes are more than a pipe holds by default on Linux (64 KiB). cat writes while it
    // reads, so handing over all the input before reading any output would leave both sides
    // waiting for each other.
    std::string big(200000, 'x');
    ProgramRun run = RunProgram("cat", {}, big, 5000, true);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.size(), big.size());
}

TEST(RunProgram, EndsAProgramThatOutlivesTheTimeLimit) {
    auto start = std::chrono::steady_clock::now();
    // The limit of 200 ms is far below the 10 s of sleep. The bound of 5 s below shows that the
    // program was ended and not waited for, and -1 stands in for the exit code it never gave.
    ProgramRun run = RunProgram("sleep", {"10"}, {}, 200, false);
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(RunProgram, AMissingProgramIsNotStartedAndAFailureKeepsItsCode) {
    EXPECT_FALSE(RunProgram("no-such-program-vg", {}, {}, 1000, false).started);
    EXPECT_FALSE(FindProgram("no-such-program-vg").has_value());
    // The started flag tells the two kinds of failure apart: "false" runs and exits with 1, while
    // a missing program never ran and has no exit code to report.
    ProgramRun run = RunProgram("false", {}, {}, 5000, false);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 1);
}

// A file that may be run but holds no program is found, and its start fails with the system's
// reason, for a run and for a watched start alike.
TEST(RunProgram, AFileThatHoldsNoProgramIsNotStarted) {
    testing::TestFolder folder;
    const std::string notAProgram = folder / "not a program";
    // The content begins with neither an executable's header nor "#!", so exec refuses it with
    // ENOEXEC. The execvp family of calls would then hand the file to sh; the checks below leave
    // no room for such a fallback.
    std::ofstream(notAProgram) << "\x01\x02 no program\n";
    std::filesystem::permissions(notAProgram, std::filesystem::perms::owner_all);
    ASSERT_TRUE(FindProgram(notAProgram).has_value());
    EXPECT_FALSE(RunProgram(notAProgram, {}, "input", 5000, true).started);
    const WatchedProgram watched = StartWatchedProgram(notAProgram, {}, true);
    EXPECT_EQ(watched.processId, 0);
    EXPECT_EQ(watched.error, ENOEXEC);
    // Error capture was asked for, yet a failed start leaves no file open that the caller would
    // have to close.
    EXPECT_EQ(watched.errorsFile, -1);
}

// More input than a pipe holds at once, so that the program must read while it is written.
const std::string kLongInput(1 << 20, 'x');

TEST(StartProgramWithInput, TheProgramGoesOnWithAllOfItsInput) {
    testing::TestFolder folder;
    const std::string copy = folder / "copy";
    // With sh -c, the first argument after the script becomes $0. The path thus reaches the
    // redirection without being pasted into the script, where a space or a quote in it would
    // matter.
    WatchedProgram run = StartProgramWithInput("sh", {"-c", "cat > \"$0\"", copy}, kLongInput, 5000);
    ASSERT_NE(run.processId, 0) << run.error;
    const ProgramEndNotice end(run);
    // Without a notice file there is nothing to wait on, and the loop below does the waiting, for
    // up to 1000 times 10 ms. It is needed in both cases, because CheckWatchedProgram is what
    // fills in exitCode.
    if (end.file() >= 0) end.Wait(30);
    for (int i = 0; i < 1000 && CheckWatchedProgram(run); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(std::filesystem::file_size(copy), kLongInput.size());
}

// A program that does not read its input in time, or ends first, is ended before its input is
// closed: it never goes on with a part of the input, as if that were all.
TEST(StartProgramWithInput, AProgramThatDoesNotTakeAllOfItsInputIsEndedBeforeItSeesTheEnd) {
    struct Case {
        const char* name;
        const char* script;
        int error;
    };
    // With a limit of 300 ms, the first script is still asleep when the pipe is full, so the write
    // times out. The second takes 10 bytes and exits, which leaves the pipe without a reader, and
    // the write fails with EPIPE.
    for (const Case& c : {Case{"reads too late", "sleep 1; cat > \"$0\"", ETIMEDOUT},
                          Case{"reads a part and ends", "head -c 10 > \"$0\"", EPIPE}}) {
        SCOPED_TRACE(c.name);
        testing::TestFolder folder;
        const std::string copy = folder / "copy";
        const auto start = std::chrono::steady_clock::now();
        WatchedProgram run = StartProgramWithInput("sh", {"-c", c.script, copy}, kLongInput, 300);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(run.processId, 0);
        EXPECT_EQ(run.error, c.error);
        // This outlasts the script's sleep of 1 s, so a shell that was still alive would have
        // reached cat and made the file by now. The 10 bytes allowed below are what head may have
        // written before it ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        EXPECT_TRUE(!std::filesystem::exists(copy) || std::filesystem::file_size(copy) <= 10) << "it went on";
    }
    EXPECT_EQ(StartProgramWithInput("no-such-program-vg", {}, "x", 1000).error, ENOENT);
}

TEST(StartDetachedProgram, StartsTheProgramAndReturnsAtOnce) {
    testing::TestFolder folder;
    ASSERT_TRUE(StartDetachedProgram("touch", {folder / "made by touch"}));
    // A detached start returns no handle to wait on, so the file itself is the sign that the
    // program ran. The loop gives it up to 2 s.
    for (int i = 0; i < 200 && !std::filesystem::exists(folder / "made by touch"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(folder / "made by touch"));
    EXPECT_FALSE(StartDetachedProgram("no-such-program-vg", {}));
}

TEST(CheckWatchedProgram, TellsHowAProgramEndedAndKeepsTheAnswer) {
    struct Case {
        const char* script;
        int exitCode;
    };
    for (const Case& c : {Case{"exit 0", 0}, Case{"exit 3", 3}, Case{"kill -9 $$", -1}}) {
        // The sleep of 0.2 s keeps the program alive for the first check, which must see it
        // running. In the last script $$ is the shell's own id, so it dies by a signal and has no
        // exit code, hence -1.
        WatchedProgram run = StartWatchedProgram("sh", {"-c", std::string("sleep 0.2; ") + c.script});
        ASSERT_NE(run.processId, 0);
        EXPECT_TRUE(CheckWatchedProgram(run));
        for (int i = 0; i < 500 && CheckWatchedProgram(run); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(run.ended) << c.script;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
        // The system hands out the exit status of a child once, so a repeated question has to be
        // answered from what run already holds.
        EXPECT_FALSE(CheckWatchedProgram(run));
        EXPECT_EQ(run.exitCode, c.exitCode) << "asked again";
    }
    WatchedProgram missing = StartWatchedProgram("no-such-program-vg", {});
    EXPECT_FALSE(CheckWatchedProgram(missing));
    // This tells a program that never started from one that has ended, as CheckWatchedProgram
    // returns false for both.
    EXPECT_FALSE(missing.ended);
}

TEST(EndWatchedProgram, EndsTheProgramAndWhatItStartedAskedOrMadeTo) {
    testing::TestFolder folder;
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "made to" : "asked");
        // The shell ignores the request to end, as a busy program may; what it started does not.
        const std::string started = folder / "started";
        // Both rounds use the same file. Left in place, it would give the second round the id of
        // the first round's sleep.
        std::filesystem::remove(started);
        WatchedProgram run = StartWatchedProgram(
            "sh", {"-c", std::string(force ? "trap '' TERM; " : "") + "sleep 60 & echo $! > '" + started + "'; wait"});
        ASSERT_NE(run.processId, 0);
        // The shell creates the file before echo writes to it, so the loop waits for content and
        // not just for the file: peek gives EOF for a missing and for an empty one.
        for (int i = 0; i < 500 && std::ifstream(started).peek() == EOF; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pid_t sleeper = 0;
        std::ifstream(started) >> sleeper;
        ASSERT_GT(sleeper, 0);
        EXPECT_TRUE(EndWatchedProgram(run, force));
        for (int i = 0; i < 500 && CheckWatchedProgram(run); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(run.ended);
        EXPECT_EQ(run.exitCode, -1) << "ended by the signal";
        // The sleep is the shell's child, which whoever takes the orphans waits for.
        for (int i = 0; i < 500 && testing::ProcessRunning(sleeper); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(testing::ProcessRunning(sleeper)) << "what the program started was ended with it";
        // Once the end has been collected, the system may give the process id to another program,
        // so a further request must be turned down.
        EXPECT_FALSE(EndWatchedProgram(run, force)) << "seen to end";
    }
    EXPECT_FALSE(EndWatchedProgram(StartWatchedProgram("no-such-program-vg", {}), true));
}

TEST(ProgramEndNotice, IsReadableOnceTheProgramHasEndedAndNotBefore) {
    WatchedProgram run = StartWatchedProgram("sh", {"-c", "sleep 0.3"});
    ASSERT_NE(run.processId, 0);
    // The notice has to be made before CheckWatchedProgram takes the end; made afterwards it has
    // no file, as the last check shows.
    const ProgramEndNotice end(run);
    if (end.file() < 0) GTEST_SKIP() << "this kernel tells no program's end (pidfd_open)";
    EXPECT_FALSE(end.Wait(0)) << "the program still runs";
    EXPECT_TRUE(end.Wait(30));
    EXPECT_TRUE(end.Wait(0)) << "it stays readable";
    // Waiting on the notice does not use up the program's end: the exit code is still there for
    // CheckWatchedProgram to collect.
    EXPECT_FALSE(CheckWatchedProgram(run));
    EXPECT_EQ(run.exitCode, 0);
    // A program that was never started, and one whose end was taken, give no notice.
    EXPECT_EQ(ProgramEndNotice(StartWatchedProgram("no-such-program-vg", {})).file(), -1);
    EXPECT_EQ(ProgramEndNotice(run).file(), -1);
}

TEST(TakeWatchedProgramErrors, GivesWhatTheProgramWroteToItsErrorStreamOnce) {
    WatchedProgram run = StartWatchedProgram("sh", {"-c", "echo said >&2; printf 'and more' >&2; exit 2"}, true);
    ASSERT_NE(run.processId, 0);
    for (int i = 0; i < 500 && CheckWatchedProgram(run); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(TakeWatchedProgramErrors(run, 1000), "said\nand more");
    EXPECT_EQ(TakeWatchedProgramErrors(run, 1000), "") << "taken once";

    // Only the end of a long text is kept; a program that its watcher gave up on goes on writing
    // without waiting for anyone to read.
    WatchedProgram longer =
        StartWatchedProgram("sh", {"-c", "i=0; while [ $i -lt 20000 ]; do echo line $i >&2; i=$((i+1)); done"}, true);
    ASSERT_NE(longer.processId, 0);
    for (int i = 0; i < 1000 && CheckWatchedProgram(longer); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The 20000 lines come to 208890 bytes, more than a pipe holds by default on Linux, and no
    // errors were taken up to here. A plain pipe would have stopped the program before its last
    // line.
    EXPECT_TRUE(longer.ended) << "never blocked on its error stream";
    // What it wrote goes on to this process's error stream too: here, out of the test's log.
    const int ownErrors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const std::string end = TakeWatchedProgramErrors(longer, 11);
    // The duplicate made above is the only way back to the real error stream, so it is put back
    // before it is closed.
    dup2(ownErrors, STDERR_FILENO);
    close(nowhere);
    close(ownErrors);
    EXPECT_EQ(end, "line 19999\n");

    // Without the third argument no errors are collected, and asking for them gives an empty text
    // even though nobody checked whether the program has ended.
    WatchedProgram plain = StartWatchedProgram("sh", {"-c", "exit 0"});
    EXPECT_EQ(plain.errorsFile, -1);
    EXPECT_EQ(TakeWatchedProgramErrors(plain, 100), "");
}

}  // namespace
}  // namespace vg
