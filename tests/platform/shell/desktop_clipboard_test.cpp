// Runs with a display only (the ctest entry starts it under xvfb-run); skipped without one.
#include "platform/shell/desktop_clipboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/shell/program_start.h"

namespace vg {
namespace {

bool haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d != nullptr && *d != '\0' && FindProgram("xclip").has_value();
}

TEST(DesktopClipboard, TextStaysOnTheClipboardAfterTheCallAndReadsBackExactly) {
    if (!haveDisplay()) GTEST_SKIP() << "no X display";
    const std::string text = "Path & Filename\tFilename\t\r\n/home/u/a b.vgc\ta b.vgc\t\r\n";
    std::string why;
    ASSERT_TRUE(WriteDesktopClipboard(text, why)) << why;
    // Another process reads it: the text is served by the helper that outlives the writer.
    ProgramRun other = RunProgram("xclip", {"-selection", "clipboard", "-o"}, {}, 5000, true);
    EXPECT_EQ(other.output, text);
    std::optional<std::string> back = ReadDesktopClipboard(why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, text);
}

// The holder is the one process that serves the text: it runs on once the call has returned,
// and ends by itself once another program takes the clipboard over.
TEST(DesktopClipboard, AHolderServesTheTextItselfUntilAnotherProgramTakesTheClipboard) {
    if (!haveDisplay()) GTEST_SKIP() << "no X display";
    const std::string text = "Path & Filename\tFilename\t\r\n/home/u/held.vgc\theld.vgc\t\r\n";
    std::string why;
    WatchedProgram holder = StartXClipboardHolder(text, why);
    ASSERT_NE(holder.processId, 0) << why;
    std::optional<std::string> shown;
    for (int i = 0; i < 500 && shown != text; ++i) {
        shown = ReadDesktopClipboard(why);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(shown, text) << why;
    EXPECT_TRUE(CheckWatchedProgram(holder)) << "the holder runs on, in the foreground";
    ASSERT_TRUE(WriteDesktopClipboard("taken over", why)) << why;
    const ProgramEndNotice end(holder);
    if (end.file() >= 0) EXPECT_TRUE(end.Wait(10)) << "the holder ends once the clipboard is taken over";
    for (int i = 0; i < 1000 && CheckWatchedProgram(holder); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(holder.ended);
    EXPECT_EQ(holder.exitCode, 0);
}

TEST(DesktopClipboard, WithoutADisplayItSaysWhy) {
    const char* saved = std::getenv("DISPLAY");
    std::string keep = saved != nullptr ? saved : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string why;
    EXPECT_FALSE(WriteDesktopClipboard("x", why));
    EXPECT_NE(why.find("no display"), std::string::npos) << why;
    EXPECT_FALSE(ReadDesktopClipboard(why).has_value());
    if (!keep.empty()) setenv("DISPLAY", keep.c_str(), 1);
}

}  // namespace
}  // namespace vg
