// The program itself as the running copy A, its main window on an X server of the test's own,
// and a second start B (the program again, or the file manager's open through xdg-open with the
// desktop entry that A registered): B ends and A's window shows B's chart. What A's window shows
// is read from the X server (the window's title names the current chart); what A opened, and in
// which order, from the recent files that A writes when it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/build_paths.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/x_close_request.h"
#include "tests/support/x_session.h"
#include "tests/varigram/handover/copies_fixture.h"
#include "varigram/handover/topic_socket.h"

namespace vg {
namespace {

namespace fs = std::filesystem;
using testing::Finished;

class RunningWindowTest : public testing::CopiesTest {
protected:
    void SetUp() override {
        CopiesTest::SetUp();
        if (!test::OnPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
        ASSERT_TRUE(test::OnPath("xwininfo")) << "needs xwininfo (x11-utils), which scripts/setup.sh installs";
        ASSERT_TRUE(test::OnPath("xdotool")) << "needs xdotool, which scripts/setup.sh installs";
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

    std::vector<std::string> windowsTitled(const std::string& ending) { return xServer.WindowsTitled(ending); }
    std::string titleOfA() { return xServer.TitleOf(windowOfA); }
    // Waits until A's main window shows the chart.
    bool waitForAToShow(const std::string& chartName) {
        return waitUntil([&] { return titleOfA() == chartName + " - Varigram"; }, 120);
    }
    std::string shownByA() { return "A's window shows \"" + titleOfA() + "\""; }
    bool viewable(const std::string& id) { return xServer.Viewable(id); }
    std::vector<std::string> shownTitled(const std::string& ending) { return xServer.ShownTitled(ending); }
    std::vector<std::string> shownBoxes() { return xServer.ShownBoxes(); }
    // The one box on the screen once it is the only one, or "" when that did not come in time.
    std::string waitForOneBox(double seconds) {
        std::vector<std::string> boxes;
        const bool one = waitUntil(
            [&] {
                boxes = shownBoxes();
                return boxes.size() == 1;
            },
            seconds);
        return one ? boxes[0] : std::string();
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
    void typeInto(const std::string& id, const std::string& keys) { ASSERT_TRUE(xServer.TypeInto(id, keys)); }
    // The window's close box clicked, as the window manager tells the window.
    bool askToClose(const std::string& id) { return test::AskWindowToClose(xServer.display(), id); }

    test::TestDisplay xServer;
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
    const std::string state = xServer.WindowStates(box);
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
        const std::string box = waitForOneBox(60);
        ASSERT_NE(box, "") << "nobody was told";
        EXPECT_TRUE(viewable(chartWindow)) << "the chart window was closed";
        typeInto(box, "Return");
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
    ASSERT_TRUE(test::OnPath("xdg-open") && test::OnPath("gio"))
        << "needs xdg-open (xdg-utils) and gio (libglib2.0-bin)";
    const std::string x = chart("x.vgc");
    startCopyA();
    // A registered the chart files' type and its desktop entry at its start, in the test's folders.
    EXPECT_NE(testing::ReadWholeFile(folder + "/data/applications/varigram.desktop")
                  .find("Exec=\"" + fs::canonical(vg::test::ProgramPath()).string() + "\" %f\n"),
              std::string::npos);
    // A refreshes the MIME database beside its start; a file manager knows the chart files' type
    // once that has finished, as it does for a user, who opens a chart a while after the start.
    const auto typeSeenByTheDesktop = [&] {
        const pid_t asked =
            spawn("gio", {"info", "--attributes=standard::content-type", "x.vgc"}, folder + "/type.out", "/dev/null");
        waitForEnd(asked, 30);
        return testing::ReadWholeFile(folder + "/type.out");
    };
    ASSERT_TRUE(
        waitUntil([&] { return typeSeenByTheDesktop().find("application/x-varigram-spc") != std::string::npos; }, 60))
        << typeSeenByTheDesktop();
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

// The main window's close box while the program waits for a database: a second start hands over
// a chart whose update on opening runs a slow statement, and the wait window is up. The wait ends
// as Cancel ends it, the program closes as File > Exit closes it, asking about the chart the user
// changed, and the process ends.
TEST_F(RunningWindowTest, ClosingTheMainWindowDuringADatabaseWaitEndsTheWaitAndThenTheProgram) {
    test::ScratchDatabase db(test::DatabaseKind::PostgreSQL);
    db.execute({"CREATE TABLE readings (width DOUBLE PRECISION)", "INSERT INTO readings VALUES (10), (11), (12)"});
    WorkingChart c;
    SetNewChartDefaults(c);
    c.CType = -1;
    c.ExDataFileType = 4;  // a connection string
    c.ExDataOtherBeforeFileName = db.connectionString();
    c.ExDataTable = "readings";
    c.ExDataSQL = "SELECT width FROM readings, pg_sleep(60) AS pause";
    c.ExDataChartFields.at(0) = "width";
    c.ExDataUpdateOnStartup = -1;
    const std::string slow = folder + "/work/slow.vgc";
    ASSERT_EQ(WriteChartFile(slow, c).errorNumber, 0);

    startCopyA();
    typeInto(windowOfA, "4 Return");  // a value typed into Chart1's grid
    EXPECT_EQ(runCopyB({"slow.vgc"}).exitCode, 0);
    ASSERT_NE(waitForWindow("Please Wait", 60), "") << "the wait window never came";
    ASSERT_TRUE(askToClose(windowOfA)) << "the close could not be asked for";
    // Exit asks about the chart changed; the user does not save it, and the program ends.
    const std::string box = waitForOneBox(60);
    ASSERT_NE(box, "") << "nothing asked about the changed chart";
    EXPECT_TRUE(shownTitled("Please Wait").empty()) << "the wait went on";
    typeInto(box, "alt+n");
    const Finished ended = waitForEnd(copyA, 60, folder + "/a.err");
    copyA = -1;
    EXPECT_FALSE(ended.timedOut) << "the program outlived its windows";
    EXPECT_EQ(ended.exitCode, 0) << ended.errors;
    EXPECT_FALSE(fs::exists(socketPath())) << "a later start would hand its file to nobody";
}

}  // namespace
}  // namespace vg
