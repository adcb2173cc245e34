// The program with add-ons of the tests' own that go wrong in Show: one that crashes, one that
// ends the process with exit() and one that never returns. The program runs as a process from an
// install of its own whose component folder holds them, its window on an X server of the test's
// own; the user changes a chart and runs the add-on from the Add-On menu. Nothing of the change
// is lost: a start after the crash or the exit offers the kept chart, and the program held by the
// add-on that never returns says that it waits, and saves the chart and quits when asked.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "tests/support/build_paths.h"
#include "tests/support/x_session.h"
#include "tests/varigram/handover/copies_fixture.h"
#include "varigram/chartfile/chart_file_reader.h"

namespace vg {
namespace {

namespace fs = std::filesystem;
using testing::Finished;

class AddOnSafetyTest : public testing::CopiesTest {
protected:
    void SetUp() override {
        CopiesTest::SetUp();
        // A user who has seen the welcome, whose charts open in the main window.
        storeSetting("DontShowAgain", "WelcomeStartUpGuide", "2");
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        RegistryUserSettings().save("Tallyboard", "Defaults", "ViewMaximised", "0");
        setHiveFolder(HKEY_CURRENT_USER, "");
        install();
    }

    // The program as installed, its component folder holding the tests' unruly add-ons, which
    // the machine settings list in the Add-On menu.
    void install() {
        fs::create_directories(folder + "/install/bin");
        fs::create_directories(folder + "/install/lib/varigram/components");
        program = folder + "/install/bin/varigram";
        // The program finds its component folder beside its own file: a link of the file, not a
        // symbolic one, whose path is the one that started it.
        std::error_code failed;
        fs::create_hard_link(test::ProgramPath(), program, failed);
        if (failed) fs::copy_file(test::ProgramPath(), program);
        // It finds the tree's libraries in the installation's library folder, beside its own.
        fs::create_directory_symlink(
            fs::canonical(fs::path(test::ProgramPath()).parent_path() / "../lib/varigram/libraries"),
            folder + "/install/lib/varigram/libraries");
        for (const char* stem : {"crasher", "hanger", "quitter"})
            fs::copy_file(fs::path(test::TestComponentsDir()) / (std::string(stem) + ".so"),
                          folder + "/install/lib/varigram/components/" + stem + ".so");
        setHiveFolder(HKEY_LOCAL_MACHINE, folder + "/machine");
        RegKey key = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AddOns", key), 0);
        ASSERT_EQ(regSetStringValue(key, "Crasher", "1.0\t&Crash"), 0);
        ASSERT_EQ(regSetStringValue(key, "Quitter", "1.0\t&Quit"), 0);
        ASSERT_EQ(regSetStringValue(key, "Hanger", "1.0\t&Hang"), 0);
        regCloseKey(key);
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
    }

    bool startOnDisplay() {
        if (!test::OnPath("Xvfb")) return false;
        std::string why;
        EXPECT_TRUE(xServer.Start(why)) << why;
        env.push_back("DISPLAY=" + xServer.display());
        env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder + "/no-bus");
        return true;
    }

    // Starts the installed program and waits for its main window to show the chart.
    pid_t start(const std::vector<std::string>& arguments, const std::string& shown) {
        const pid_t pid = spawn(program, arguments, folder + "/run.out", folder + "/run.err");
        EXPECT_GT(pid, 0);
        EXPECT_TRUE(waitUntil([&] { return !xServer.ShownTitled(shown + " - Varigram").empty(); }, 120))
            << testing::ReadWholeFile(folder + "/run.err");
        const std::vector<std::string> windows = xServer.ShownTitled(shown + " - Varigram");
        mainWindow = windows.empty() ? std::string() : windows[0];
        return pid;
    }
    // The user's change: the first value of the grid becomes 9.
    void changeFirstValue() { ASSERT_TRUE(xServer.TypeInto(mainWindow, "9 Return")); }
    // The Add-On menu's item, as the user picks it.
    void runAddOn(const char* accessKey) {
        ASSERT_TRUE(xServer.TypeInto(mainWindow, std::string("alt+d ") + accessKey));
    }
    // The box that comes up, once it is shown ("" when none came).
    std::string waitForBox(double seconds) {
        std::vector<std::string> boxes;
        waitUntil(
            [&] {
                boxes = xServer.ShownBoxes();
                return !boxes.empty();
            },
            seconds);
        return boxes.empty() ? std::string() : boxes[0];
    }

    // The charts that runs kept, folder by folder.
    std::vector<fs::path> keptFolders() const {
        std::vector<fs::path> folders;
        std::error_code failed;
        for (const auto& entry : fs::directory_iterator(folder + "/data/varigram/kept charts", failed))
            folders.push_back(entry.path());
        return folders;
    }
    static std::vector<Single> valuesOf(const std::string& chartFile) {
        WorkingChart c;
        const ChartReadResult read = LoadChartFile(chartFile, c);
        EXPECT_EQ(read.status, ChartReadStatus::read) << chartFile << ": " << read.message;
        std::vector<Single> values;
        for (Long i = 0; read.status == ChartReadStatus::read && i <= c.TNVal; ++i) values.push_back(c.XData[i]);
        return values;
    }

    test::TestDisplay xServer;
    std::string program;
    std::string mainWindow;
};

const std::vector<Single> kAsSaved = {1, 2, 3, 4};
const std::vector<Single> kChanged = {9, 2, 3, 4};

TEST_F(AddOnSafetyTest, AChangeMadeBeforeAnAddOnCrashedOrEndedTheProgramIsOfferedByTheNextStart) {
    if (!startOnDisplay()) GTEST_SKIP() << "needs Xvfb";
    struct Case {
        const char* addOn;
        const char* accessKey;
        bool endsBySignal;
    };
    for (const Case& c : {Case{"Crasher", "c", true}, Case{"Quitter", "q", false}}) {
        SCOPED_TRACE(c.addOn);
        const std::string line = chart("line.vgc");
        const pid_t run = start({line}, "line.vgc");
        changeFirstValue();
        runAddOn(c.accessKey);
        const Finished ended = waitForEnd(run, 120, folder + "/run.err");
        ASSERT_FALSE(ended.timedOut);
        if (c.endsBySignal)
            EXPECT_EQ(ended.exitCode, -1) << "the add-on's crash ends the program";
        else
            EXPECT_NE(ended.errors.find("the add-on quitter ended the program while it ran"), std::string::npos)
                << ended.errors;
        // The chart's file is as it was; its change was kept, in a folder of the run's own.
        EXPECT_EQ(valuesOf(line), kAsSaved);
        const std::vector<fs::path> kept = keptFolders();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(valuesOf((kept[0] / "1.vgc").string()), kChanged);
        EXPECT_EQ(testing::ReadWholeFile((kept[0] / "1.file").string()), line);

        // The next start asks, and Yes opens the kept chart under its own name, changed.
        const pid_t next = spawn(program, {}, folder + "/next.out", folder + "/next.err");
        const std::string question = waitForBox(120);
        ASSERT_NE(question, "") << testing::ReadWholeFile(folder + "/next.err");
        ASSERT_TRUE(xServer.TypeInto(question, "Return"));
        ASSERT_TRUE(waitUntil([&] { return !xServer.ShownTitled("line.vgc - Varigram").empty(); }, 120));
        EXPECT_TRUE(keptFolders().empty());
        // Its change is the user's to save: the end asks, and Yes saves it.
        kill(next, SIGTERM);
        const std::string save = waitForBox(120);
        ASSERT_NE(save, "") << "the end did not ask to save the change";
        ASSERT_TRUE(xServer.TypeInto(save, "Return"));
        EXPECT_EQ(waitForEnd(next, 120, folder + "/next.err").exitCode, 0);
        EXPECT_EQ(valuesOf(line), kChanged);
    }
}

TEST_F(AddOnSafetyTest, AnAddOnThatNeverReturnsGetsTheWaitingWindowWhichSavesTheChartsAndQuits) {
    if (!startOnDisplay()) GTEST_SKIP() << "needs Xvfb";
    env.push_back("VARIGRAM_ADDON_WAIT_SECONDS=2");
    const std::string line = chart("line.vgc");
    const pid_t run = start({line}, "line.vgc");
    changeFirstValue();
    runAddOn("h");
    // The window comes while the add-on holds the program, above the program's own windows.
    const std::string waiting = waitForBox(60);
    ASSERT_NE(waiting, "") << "nothing said that the program waits";
    EXPECT_NE(xServer.WindowStates(waiting).find("_NET_WM_STATE_ABOVE"), std::string::npos);
    EXPECT_EQ(valuesOf(line), kAsSaved);
    ASSERT_TRUE(xServer.TypeInto(waiting, "alt+s"));
    const Finished ended = waitForEnd(run, 60, folder + "/run.err");
    ASSERT_FALSE(ended.timedOut);
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_NE(ended.errors.find("Varigram was quit"), std::string::npos) << ended.errors;
    // The chart is saved with its change, and nothing is left for the next start.
    EXPECT_EQ(valuesOf(line), kChanged);
    for (const fs::path& kept : keptFolders()) EXPECT_FALSE(fs::exists(kept / "1.vgc"));
}

// A run that nobody sees cannot be answered: an add-on that holds it ends it, with the reason on
// the error stream, and the changed chart is kept for the next start that someone sees.
TEST_F(AddOnSafetyTest, AnUnattendedRunThatAnAddOnHoldsEndsAndKeepsTheChangedCharts) {
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("VARIGRAM_ADDON_WAIT_SECONDS=2");
    storeSetting("StartUp", "DiagnosisForSymbolsDLL", "Hanger");
    const std::string line = chart("line.vgc");
    // The title that the list gives the chart changes it.
    const std::string list = folder + "/work/list.txt";
    std::ofstream(list) << "\tMicroChartTitle1stTABWithFilename\r\nheld\r\n" << line << "\tLine 1\r\n";
    const pid_t run =
        spawn(program, {"/jpeg", "/multiopeninfo", "/multiopen", list}, folder + "/run.out", folder + "/run.err");
    const Finished ended = waitForEnd(run, 120, folder + "/run.err");
    ASSERT_FALSE(ended.timedOut) << "the run was held for good";
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_NE(ended.errors.find("the add-on Hanger has not returned for"), std::string::npos) << ended.errors;
    const std::vector<fs::path> kept = keptFolders();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(testing::ReadWholeFile((kept[0] / "1.file").string()), line);
}

}  // namespace
}  // namespace vg
