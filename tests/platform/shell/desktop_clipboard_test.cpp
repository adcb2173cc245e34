// Runs with a display only (the ctest entry starts it under xvfb-run); skipped without one.
#include "platform/shell/desktop_clipboard.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
