// The program itself as the running copy A, its main window on an X server of the test's own,
// and a second start B (the program again, or the file manager's open through xdg-open with the
// desktop entry that A registered): B ends and A's window shows B's chart. What A's window shows
// is read from the X server (the window's title names the current chart); what A opened, and in
// which order, from the recent files that A writes when it ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/build_paths.h"
#include "tests/varigram/handover/copies_fixture.h"
#include "varigram/handover/topic_socket.h"

extern char** environ;

namespace vg {
namespace {

namespace fs = std::filesystem;
using testing::Finished;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// An X server of the test's own: it picks a free display itself and says which once it takes
// connections.
class TestDisplay {
public:
    bool Start(std::string& why) {
        int fds[2];
        if (pipe(fds) != 0) {
            why = "no pipe";
            return false;
        }
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          "1280x1024x24",
                                         "-nolisten", "tcp",        "-noreset"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            pid_ = 0;
            why = "Xvfb could not be started";
            return false;
        }
        // The display's number and a line end, once the server is ready.
        std::string number;
        const auto limit = testing::CopiesClock::now() + std::chrono::seconds(60);
        while (number.find('\n') == std::string::npos && testing::CopiesClock::now() < limit) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char buffer[16];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            why = "Xvfb named no display";
            return false;
        }
        display_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }
    ~TestDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

class RunningWindowTest : public testing::CopiesTest {
protected:
    void SetUp() override {
        CopiesTest::SetUp();
        if (!onPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
        ASSERT_TRUE(onPath("xwininfo")) << "needs xwininfo (x11-utils), which scripts/setup.sh installs";
        ASSERT_TRUE(onPath("xdotool")) << "needs xdotool, which scripts/setup.sh installs";
        std::string why;
        ASSERT_TRUE(xServer.Start(why)) << why;
        env.push_back("DISPLAY=" + xServer.display());
        // Whatever a desktop tool looks for on the session bus, it finds none: nothing reaches the
        // user's own session, and nothing starts a bus that would outlive the test.
        env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder + "/no-bus");
        // A user who has seen the welcome; its question would wait on the screen.
        storeSetting("DontShowAgain", "WelcomeStartUpGuide", "2");
        // Tallyboard's view, which opens the chart window after each handed chart, is off: these
        // tests watch the main window. The test of that view turns it on.
        storeTallyboardView("0");
    }
    void storeTallyboardView(const std::string& value) {
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        RegistryUserSettings().save("Tallyboard", "Defaults", "ViewMaximised", value);
        setHiveFolder(HKEY_CURRENT_USER, "");
    }

    // Starts the program as copy A and waits until its window serves the topic; windowId is then
    // the X window of its main window.
    void startCopyA(const std::vector<std::string>& arguments = {}) {
        copyA = spawn(vg::test::ProgramPath(), arguments, folder + "/a.out", folder + "/a.err");
        ASSERT_GT(copyA, 0);
        ASSERT_TRUE(waitUntil([&] { return LocalTopicConnector(socketPath()).Connect() != nullptr; }, 120))
            << testing::ReadWholeFile(folder + "/a.err");
        // The window is shown once its load has ended.
        std::vector<std::string> mainWindows;
        ASSERT_TRUE(waitUntil(
            [&] {
                mainWindows = windowsTitled(" - Varigram");
                return mainWindows.size() == 1;
            },
            120));
        windowOfA = mainWindows[0];
    }
    // Ends A as the desktop session ends it, and waits for it to have written its settings.
    Finished endCopyA() {
        kill(copyA, SIGTERM);
        Finished f = waitForEnd(copyA, 120, folder + "/a.err");
        copyA = -1;
        return f;
    }

    // Runs the program as a second start B and waits for it to end.
    Finished runCopyB(const std::vector<std::string>& arguments, double seconds = 180) {
        const pid_t b = spawn(vg::test::ProgramPath(), arguments, "/dev/null", folder + "/b.err");
        if (b <= 0) return {};
        return waitForEnd(b, seconds, folder + "/b.err");
    }

    // What an X tool writes on its output about this display.
    std::string xTool(const std::string& arguments) {
        const std::string command = "xwininfo -display " + xServer.display() + " " + arguments + " 2>/dev/null";
        std::string text;
        if (FILE* out = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
            pclose(out);
        }
        return text;
    }
    // The ids of the windows whose titles end with ending.
    std::vector<std::string> windowsTitled(const std::string& ending) {
        static const std::regex line(R"re(^\s*(0x[0-9a-f]+) "(.*)": \()re");
        std::vector<std::string> ids;
        const std::string tree = xTool("-root -tree");
        size_t start = 0;
        while (start < tree.size()) {
            size_t end = tree.find('\n', start);
            if (end == std::string::npos) end = tree.size();
            std::smatch m;
            const std::string text = tree.substr(start, end - start);
            if (std::regex_search(text, m, line) && m[2].str().size() >= ending.size() &&
                m[2].str().compare(m[2].str().size() - ending.size(), ending.size(), ending) == 0)
                ids.push_back(m[1].str());
            start = end + 1;
        }
        return ids;
    }
    std::string titleOfA() {
        const std::string info = xTool("-id " + windowOfA);
        const size_t open = info.find('"'), close = info.rfind('"');
        return open != std::string::npos && close > open ? info.substr(open + 1, close - open - 1) : std::string();
    }
    // Waits until A's main window shows the chart.
    bool waitForAToShow(const std::string& chartName) {
        return waitUntil([&] { return titleOfA() == chartName + " - Varigram"; }, 120);
    }
    std::string shownByA() { return "A's window shows \"" + titleOfA() + "\""; }
    bool viewable(const std::string& id) {
        return xTool("-id " + id).find("Map State: IsViewable") != std::string::npos;
    }
    // The windows titled so that the user sees them.
    std::vector<std::string> shownTitled(const std::string& ending) {
        std::vector<std::string> shown;
        for (const std::string& id : windowsTitled(ending))
            if (viewable(id)) shown.push_back(id);
        return shown;
    }
    // The message boxes that the program shows: windows titled with the program's name alone.
    std::vector<std::string> shownBoxes() {
        std::vector<std::string> boxes;
        for (const std::string& id : shownTitled("Varigram"))
            if (xTool("-id " + id).find("\"Varigram\"") != std::string::npos) boxes.push_back(id);
        return boxes;
    }
    // Waits until a window titled so is shown, and gives it ("" when none came).
    std::string waitForWindow(const std::string& ending, double seconds = 120) {
        std::vector<std::string> shown;
        waitUntil(
            [&] {
                shown = shownTitled(ending);
                return !shown.empty();
            },
            seconds);
        return shown.empty() ? std::string() : shown[0];
    }
    // Keys typed into a window, as a user types them: the window takes the focus first.
    void typeInto(const std::string& id, const std::string& keys) {
        const std::string xdotool = "DISPLAY=" + xServer.display() + " xdotool ";
        ASSERT_EQ(std::system((xdotool + "windowfocus " + id + " >/dev/null 2>&1").c_str()), 0);
        ASSERT_EQ(std::system((xdotool + "key --delay 50 " + keys + " >/dev/null 2>&1").c_str()), 0);
    }

    TestDisplay xServer;
    pid_t copyA = -1;
    std::string windowOfA;
};

TEST_F(RunningWindowTest, ASecondStartOpensItsChartInTheRunningWindowAndEndsAndAnOpenChartIsSwitchedTo) {
    const std::string a = chart("line a.vgc"), b = chart("line b.vgc");
    startCopyA();
    EXPECT_EQ(titleOfA(), "Chart1 - Varigram");

    Finished first = runCopyB({"line a.vgc"});  // relative to the folder B starts in
    EXPECT_EQ(first.exitCode, 0) << first.errors;
    ASSERT_TRUE(waitForAToShow("line a.vgc")) << shownByA();
    EXPECT_EQ(runCopyB({b}).exitCode, 0);
    ASSERT_TRUE(waitForAToShow("line b.vgc")) << shownByA();
    Finished again = runCopyB({a});
    EXPECT_EQ(again.exitCode, 0) << again.errors;
    ASSERT_TRUE(waitForAToShow("line a.vgc")) << shownByA();
    // B never showed a main window of its own.
    EXPECT_EQ(windowsTitled(" - Varigram"), std::vector<std::string>{windowOfA});

    Finished endOfA = endCopyA();
    EXPECT_EQ(endOfA.exitCode, 0) << endOfA.errors;
    // A opened each chart once, a before b, and switched back to a without reading it again.
    EXPECT_EQ(setting("StartUp", "RecentFile1"), b);
    EXPECT_EQ(setting("StartUp", "RecentFile2"), a);
    EXPECT_EQ(setting("StartUp", "RecentFile3"), "");
    // A that ended leaves no socket behind.
    EXPECT_FALSE(fs::exists(socketPath()));
}

TEST_F(RunningWindowTest, TwoQuickStartsOpenTheirChartsOneAfterTheOtherInTheOrderTheyCame) {
    const std::string one = chart("one.vgc"), two = chart("two.vgc");
    startCopyA();
    EXPECT_EQ(runCopyB({one}).exitCode, 0);
    EXPECT_EQ(runCopyB({two}).exitCode, 0);
    ASSERT_TRUE(waitForAToShow("two.vgc")) << shownByA();
    EXPECT_EQ(endCopyA().exitCode, 0);
    EXPECT_EQ(setting("StartUp", "RecentFile1"), two);
    EXPECT_EQ(setting("StartUp", "RecentFile2"), one);
}

// Regression: with File > Open's dialog or the About box up, the running window answered
// "Busy", and the second start said so in a box and never handed its file over. The file waits
// in the open queue until the box is gone, and then opens.
TEST_F(RunningWindowTest, AFileHandedOverWhileADialogOrTheAboutBoxIsUpOpensWhenItCloses) {
    struct Case {
        const char* name;
        const char* keys;    // what the user types into the main window to bring it up
        const char* window;  // the end of its title
    };
    const Case cases[] = {{"File > Open", "ctrl+o", "Open Varigram Files"},
                          {"Help > About", "alt+h a", "About Varigram"}};
    std::vector<std::string> handed;
    const auto name = [](const std::string& path) { return fs::path(path).filename().string(); };
    startCopyA();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeInto(windowOfA, c.keys);
        const std::string dialog = waitForWindow(c.window);
        ASSERT_NE(dialog, "") << "the dialog did not come up";
        handed.push_back(chart(std::string(c.name).substr(0, 4) + ".vgc"));
        // A second start told "Busy" gives up in a few seconds and waits on its box.
        const Finished b = runCopyB({handed.back()}, 60);
        EXPECT_FALSE(b.timedOut) << "the second start waited on a box";
        EXPECT_EQ(b.exitCode, 0) << b.errors;
        EXPECT_TRUE(shownTitled("Varigram is busy").empty());
        // The box is still up, and the file waits for it.
        EXPECT_EQ(titleOfA(), (handed.size() == 1 ? std::string("Chart1") : name(handed[0])) + " - Varigram");
        typeInto(dialog, "Escape");
        ASSERT_TRUE(waitForAToShow(name(handed.back()))) << shownByA();
    }
    EXPECT_EQ(endCopyA().exitCode, 0);
    EXPECT_EQ(setting("StartUp", "RecentFile1"), handed[1]);
    EXPECT_EQ(setting("StartUp", "RecentFile2"), handed[0]);
}

// A copy that truly cannot take the file (a command at work, no box up) still answers "Busy"; the
// second start's box says so where the user sees it: above every other window, the running
// copy's included, until it is answered.
TEST_F(RunningWindowTest, TheBusyBoxOfASecondStartStandsAboveTheOtherWindows) {
    const std::string x = chart("x.vgc");
    const pid_t busyCopy = spawn(VG_FAKE_RUNNING_COPY, {"--busy", "600"}, folder + "/a.out", folder + "/a.err");
    ASSERT_GT(busyCopy, 0);
    ASSERT_TRUE(
        waitUntil([&] { return testing::ReadWholeFile(folder + "/a.out").find("serving") != std::string::npos; }, 60));
    const pid_t b = spawn(vg::test::ProgramPath(), {x}, "/dev/null", folder + "/b.err");
    ASSERT_GT(b, 0);
    const std::string box = waitForWindow("Varigram", 120);
    ASSERT_NE(box, "") << testing::ReadWholeFile(folder + "/b.err");
    const std::string xprop = "xprop -display " + xServer.display() + " -id " + box + " _NET_WM_STATE 2>/dev/null";
    std::string state;
    if (FILE* out = popen(xprop.c_str(), "r")) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, out)) > 0) state.append(buffer, n);
        pclose(out);
    }
    EXPECT_NE(state.find("_NET_WM_STATE_ABOVE"), std::string::npos) << state;
    typeInto(box, "Return");
    const Finished ended = waitForEnd(b, 60, folder + "/b.err");
    EXPECT_EQ(ended.exitCode, 0) << ended.errors;
}

// Regression: a second start naming a missing file or one that is no chart closed the running
// copy's chart window and nobody was told. The running copy says what it could not open, and
// its windows stay as they were.
TEST_F(RunningWindowTest, AFileThatCannotBeOpenedIsToldAndTheRunningWindowsStayAsTheyWere) {
    storeTallyboardView("-1");
    const std::string c = chart("line c.vgc");
    std::ofstream(folder + "/work/notes.vgc") << "Shopping: eggs, flour\n";
    startCopyA();
    ASSERT_EQ(runCopyB({c}).exitCode, 0);
    std::string chartWindow;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::vector<std::string> shown = shownTitled("line c.vgc - Varigram");
            chartWindow = shown.size() == 1 && shown[0] != windowOfA ? shown[0] : std::string();
            return !chartWindow.empty();
        },
        120));
    for (const std::string& bad : {folder + "/work/missing.vgc", folder + "/work/notes.vgc"}) {
        SCOPED_TRACE(bad);
        ASSERT_EQ(runCopyB({bad}).exitCode, 0);
        std::vector<std::string> boxes;
        ASSERT_TRUE(waitUntil(
            [&] {
                boxes = shownBoxes();
                return boxes.size() == 1;
            },
            60))
            << "nobody was told";
        EXPECT_TRUE(viewable(chartWindow)) << "the chart window was closed";
        typeInto(boxes[0], "Return");
        ASSERT_TRUE(waitUntil([&] { return shownBoxes().empty(); }, 60));
        EXPECT_TRUE(viewable(chartWindow));
        EXPECT_EQ(titleOfA(), "line c.vgc - Varigram");
    }
    EXPECT_EQ(endCopyA().exitCode, 0);
    EXPECT_EQ(setting("StartUp", "RecentFile1"), c);
    EXPECT_EQ(setting("StartUp", "RecentFile2"), "");
}

TEST_F(RunningWindowTest, AChartFileOpenedFromTheFileManagerOpensInTheRunningWindow) {
    // The desktop's open goes through xdg-open and, on the desktops that read the MIME database,
    // gio; scripts/setup.sh installs both.
    ASSERT_TRUE(onPath("xdg-open") && onPath("gio")) << "needs xdg-open (xdg-utils) and gio (libglib2.0-bin)";
    const std::string x = chart("x.vgc");
    startCopyA();
    // A registered the chart files' type and its desktop entry at its start, in the test's folders.
    EXPECT_NE(testing::ReadWholeFile(folder + "/data/applications/varigram.desktop")
                  .find("Exec=\"" + fs::canonical(vg::test::ProgramPath()).string() + "\" %f\n"),
              std::string::npos);
    // The desktop's own open, as a file manager of that desktop does it: the type from the MIME
    // database that A's registration refreshed, the program from the desktop entry.
    env.push_back("XDG_CURRENT_DESKTOP=GNOME");
    const pid_t opener = spawn("xdg-open", {"x.vgc"}, folder + "/open.out", folder + "/open.err");
    ASSERT_GT(opener, 0);
    Finished opened = waitForEnd(opener, 120, folder + "/open.err");
    EXPECT_EQ(opened.exitCode, 0) << opened.errors;
    ASSERT_TRUE(waitForAToShow("x.vgc")) << shownByA();
    // The start that the desktop made handed the chart over and ended; A holds the one main window.
    EXPECT_TRUE(waitUntil([&] { return windowsTitled("Talking with Varigram ...").empty(); }, 120));
    EXPECT_EQ(windowsTitled(" - Varigram"), std::vector<std::string>{windowOfA});
    EXPECT_EQ(endCopyA().exitCode, 0);
    EXPECT_EQ(setting("StartUp", "RecentFile1"), x);
}

TEST_F(RunningWindowTest, AWindowKilledLeavesASocketThatTheNextStartTakesOverAndServes) {
    const std::string x = chart("x.vgc"), y = chart("y.vgc");
    startCopyA();
    kill(copyA, SIGKILL);
    waitpid(copyA, nullptr, 0);
    ASSERT_TRUE(fs::exists(socketPath()));

    // The next start finds nobody on the socket: it opens its chart in a window of its own and
    // serves the starts after it.
    startCopyA({"x.vgc"});
    EXPECT_EQ(titleOfA(), "x.vgc - Varigram");
    EXPECT_EQ(runCopyB({y}).exitCode, 0);
    ASSERT_TRUE(waitForAToShow("y.vgc")) << shownByA();
    EXPECT_EQ(endCopyA().exitCode, 0);
    EXPECT_EQ(setting("StartUp", "RecentFile1"), y);
}

TEST_F(RunningWindowTest, WithTallyboardsViewAHandedChartOpensInTheChartWindowAndTheSessionsEndClosesBoth) {
    storeTallyboardView("-1");
    const std::string c = chart("line c.vgc");
    startCopyA();
    EXPECT_EQ(runCopyB({c}).exitCode, 0);
    ASSERT_TRUE(waitForAToShow("line c.vgc")) << shownByA();
    // The chart window takes the main window's caption and place; the main window hides.
    std::vector<std::string> shown;
    EXPECT_TRUE(waitUntil(
        [&] {
            shown.clear();
            for (const std::string& id : windowsTitled("line c.vgc - Varigram"))
                if (viewable(id)) shown.push_back(id);
            return shown.size() == 1 && shown[0] != windowOfA;
        },
        120))
        << shown.size() << " windows shown";
    // The end of the session closes the chart window, then the main window, which writes its settings.
    Finished endOfA = endCopyA();
    EXPECT_EQ(endOfA.exitCode, 0) << endOfA.errors;
    EXPECT_EQ(setting("StartUp", "RecentFile1"), c);
    EXPECT_FALSE(fs::exists(socketPath()));
}

}  // namespace
}  // namespace vg
