// Two copies as processes: a running copy A (the program's server with a main window that reports
// what it did) and the program itself started as B with a chart file, in folders of the test's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/support/build_paths.h"
#include "tests/varigram/handover/copies_fixture.h"
#include "varigram/handover/topic_socket.h"

namespace vg {
namespace {

namespace fs = std::filesystem;
using testing::Finished;

class HandOverProgramTest : public testing::CopiesTest {
protected:
    void SetUp() override {
        CopiesTest::SetUp();
        env.push_back("QT_QPA_PLATFORM=offscreen");
    }
    void TearDown() override {
        stopCopyA(SIGTERM);
        CopiesTest::TearDown();
    }

    // Starts copy A and waits until it serves the topic.
    void startCopyA(const std::vector<std::string>& arguments = {}) {
        copyA = spawn(VG_FAKE_RUNNING_COPY, arguments, folder + "/a.out", folder + "/a.err");
        ASSERT_GT(copyA, 0);
        ASSERT_TRUE(waitForA("serving")) << testing::ReadWholeFile(folder + "/a.err");
    }
    void stopCopyA(int signal) {
        if (copyA <= 0) return;
        kill(copyA, signal);
        waitpid(copyA, nullptr, 0);
        copyA = -1;
    }
    // Waits until A has written a line holding text.
    bool waitForA(const std::string& text, double seconds = 15) {
        return waitUntil([&] { return outputOfA().find(text) != std::string::npos; }, seconds);
    }
    std::string outputOfA() { return testing::ReadWholeFile(folder + "/a.out"); }

    // Runs the program as copy B and waits for it to end.
    Finished runCopyB(const std::vector<std::string>& arguments) {
        const pid_t b = spawn(vg::test::ProgramPath(), arguments, "/dev/null", folder + "/b.err");
        if (b <= 0) return {};
        return waitForEnd(b, 60, folder + "/b.err");
    }

    pid_t copyA = -1;
};

TEST_F(HandOverProgramTest, BHandsItsChartToAAndEndsAndAgainAAlreadyHasItAndSwitchesToIt) {
    const std::string a = chart("line a.vgc"), b = chart("line b.vgc");
    startCopyA();
    Finished first = runCopyB({"line a.vgc"});  // relative to B's folder
    EXPECT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_LT(first.seconds, 10);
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
    EXPECT_LT(out.find("opened 0 " + one), out.find("opened 1 " + two)) << out;
}

TEST_F(HandOverProgramTest, WhileABusyCommandRunsStatusReadsBusyAndBWaitsUntilAIsReady) {
    const std::string x = chart("x.vgc");
    // B reads the status five times, half a second apart, from its start on; A's command ends
    // well inside that span even when a loaded machine fires A's timer late.
    startCopyA({"--busy", "1.5"});
    {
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
    EXPECT_NE(outputOfA().find("maximise"), std::string::npos) << outputOfA();
}

TEST_F(HandOverProgramTest, ASocketLeftByAKilledCopyDoesNotStopTheNextStartWhichOpensTheFileItself) {
    const std::string x = chart("x.vgc");
    startCopyA();
    stopCopyA(SIGKILL);
    ASSERT_TRUE(fs::exists(socketPath()));

    Finished b = runCopyB({"/dde", x});
    EXPECT_EQ(b.exitCode, 1) << b.errors;  // B had no display to show the chart on
    EXPECT_LT(b.seconds, 10);
    EXPECT_EQ(b.errors.find("Varigram is busy"), std::string::npos) << b.errors;
    // B ran by itself: it opened the chart (it is its most recent file) and wrote its settings.
    EXPECT_EQ(setting("StartUp", "RecentFile1"), x);
}

TEST_F(HandOverProgramTest, AStartWithNothingToOpenBringsTheRunningCopyToTheFront) {
    startCopyA();
    Finished b = runCopyB({});
    EXPECT_EQ(b.exitCode, 0) << b.errors;
    EXPECT_TRUE(waitForA("activate")) << outputOfA();
}

}  // namespace
}  // namespace vg
