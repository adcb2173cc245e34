#include "platform/shell/program_start.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/platform/shell/shell_test_folder.h"

namespace vg {
namespace {

TEST(RunProgram, ArgumentsReachTheProgramAsTheyStandWithoutAShell) {
    testing::TestFolder folder;
    const std::string risky = "a b; touch " + (folder / "pwned") + " $(id) `id` \"q\" 'x'";
    ProgramRun run = RunProgram("printf", {"%s", risky}, {}, 5000, true);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, risky);
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(RunProgram, HandsInputAndCollectsOutput) {
    std::string big(200000, 'x');
    ProgramRun run = RunProgram("cat", {}, big, 5000, true);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.size(), big.size());
}

TEST(RunProgram, EndsAProgramThatOutlivesTheTimeLimit) {
    auto start = std::chrono::steady_clock::now();
    ProgramRun run = RunProgram("sleep", {"10"}, {}, 200, false);
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(RunProgram, AMissingProgramIsNotStartedAndAFailureKeepsItsCode) {
    EXPECT_FALSE(RunProgram("no-such-program-vg", {}, {}, 1000, false).started);
    EXPECT_FALSE(FindProgram("no-such-program-vg").has_value());
    ProgramRun run = RunProgram("false", {}, {}, 5000, false);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 1);
}

TEST(StartDetachedProgram, StartsTheProgramAndReturnsAtOnce) {
    testing::TestFolder folder;
    ASSERT_TRUE(StartDetachedProgram("touch", {folder / "made by touch"}));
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
        WatchedProgram run = StartWatchedProgram("sh", {"-c", std::string("sleep 0.2; ") + c.script});
        ASSERT_NE(run.processId, 0);
        EXPECT_TRUE(CheckWatchedProgram(run));
        for (int i = 0; i < 500 && CheckWatchedProgram(run); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(run.ended) << c.script;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
        EXPECT_FALSE(CheckWatchedProgram(run));
        EXPECT_EQ(run.exitCode, c.exitCode) << "asked again";
    }
    WatchedProgram missing = StartWatchedProgram("no-such-program-vg", {});
    EXPECT_FALSE(CheckWatchedProgram(missing));
    EXPECT_FALSE(missing.ended);
}

}  // namespace
}  // namespace vg
