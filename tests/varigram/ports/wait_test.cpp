#include "varigram/ports/wait.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/recording_windows.h"

namespace vg {
namespace {

TEST(Wait, LetsTheEventsRunAtLeastOnceAndWaitsOnASteadyClock) {
    testing::RecordingWindows windows;
    Wait(0);
    EXPECT_GE(windows.eventRounds, 1);
    windows.eventRounds = 0;
    const auto start = std::chrono::steady_clock::now();
    Wait(0.05f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 1.0);
    EXPECT_GE(windows.eventRounds, 2);
    EXPECT_LT(windows.eventRounds, 1000);  // it sleeps between rounds
}

}  // namespace
}  // namespace vg
