// The built program run as a process, in settings, data and temporary folders of the test's
// own, with no display unless the test runs under Xvfb.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/shell/desktop_clipboard.h"
#include "platform/shell/leftover_files.h"
#include "platform/shell/program_start.h"
#include "runtime/dates.h"
#include "tests/support/build_paths.h"
#include "tests/support/ended_process.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/process_running.h"
#include "tests/support/process_state.h"
#include "tests/support/sanitizer_build.h"
#include "tests/support/scratch_databases.h"
#include "tests/support/stand_in_opener.h"
#include "tests/support/whole_file.h"
#include "tests/support/x_session.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/small_routines.h"
#include "varigram/model/working_chart.h"

extern char** environ;

namespace vg {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    bool timedOut = false;
    int signal = 0;         // the signal that ended it, if one did
    std::string errors;     // what it wrote to its error stream
    long peakMemoryKb = 0;  // the most memory it held at once
    double seconds = 0;
};

using vg::testing::ReadWholeFile;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vgrunXXXXXX").string();
        folder = mkdtemp(pattern.data());
        for (const char* sub : {"config", "data", "tmp", "runtime", "machine"})
            fs::create_directory(folder + "/" + sub);
        fs::permissions(folder + "/runtime", fs::perms::owner_all);
    }
    void TearDown() override {
        setHiveFolder(HKEY_CURRENT_USER, "");
        fs::remove_all(folder);
    }

    // The folder a run starts in; the test's own when empty.
    std::string startIn;

    // Runs the program with the test's folders; withDisplay keeps the test's own DISPLAY;
    // extra adds variables of the form NAME=value.
    Outcome run(const std::vector<std::string>& arguments, bool withDisplay = false,
                const std::vector<std::string>& extra = {}) {
        const pid_t pid = start(arguments, withDisplay, extra);
        return pid > 0 ? finish(pid) : Outcome{};
    }

    // A start that opens the main window on the display, ended as the desktop session ends it
    // once the window shows.
    Outcome runWindowStart(const test::TestDisplay& x) {
        const pid_t pid = start({}, true);
        if (pid <= 0) return Outcome{};
        for (int i = 0; i < 600 && testing::ProcessRunning(pid) && x.ShownTitled(" - Varigram").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, SIGTERM);
        return finish(pid);
    }

    // Starts the program as run() does and gives its process id (0 when it could not start).
    pid_t start(const std::vector<std::string>& arguments, bool withDisplay = false,
                const std::vector<std::string>& extra = {}) {
        std::vector<std::string> env = {"HOME=" + folder,
                                        "XDG_CONFIG_HOME=" + folder + "/config",
                                        "XDG_DATA_HOME=" + folder + "/data",
                                        "XDG_RUNTIME_DIR=" + folder + "/runtime",
                                        "TMPDIR=" + folder + "/tmp",
                                        "VARIGRAM_MACHINE_DIR=" + folder + "/machine",
                                        "LC_ALL=C"};
        const char* path = std::getenv("PATH");
        const bool ownPath =
            std::any_of(extra.begin(), extra.end(), [](const std::string& e) { return e.rfind("PATH=", 0) == 0; });
        if (!ownPath) env.push_back(std::string("PATH=") + (path ? path : "/usr/bin:/bin"));
        // A sanitizer run hands its options (report folder, suppressions) on to the program.
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
        const char* display = std::getenv("DISPLAY");
        if (withDisplay && display != nullptr) {
            env.push_back(std::string("DISPLAY=") + display);
            if (const char* auth = std::getenv("XAUTHORITY")) env.push_back(std::string("XAUTHORITY=") + auth);
        }
        env.insert(env.end(), extra.begin(), extra.end());
        std::vector<char*> envp, argv;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = vg::test::ProgramPath();
        argv.push_back(program.data());
        std::vector<std::string> args = arguments;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        const std::string errorsFile = folder + "/stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!startIn.empty()) posix_spawn_file_actions_addchdir_np(&actions, startIn.c_str());
        // The program starts with the signals' default actions, whatever the test process ignores.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGXFSZ);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        pid_t pid = 0;
        int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        return spawned == 0 ? pid : 0;
    }

    // Waits for a program that start() started, for at most 30 seconds; one that takes longer is
    // reported with what its threads were doing and the files it held, then killed.
    Outcome finish(pid_t pid) {
        Outcome result;
        const auto started = std::chrono::steady_clock::now();
        const auto limit = started + std::chrono::seconds(30);
        int status = 0;
        struct rusage usage {};
        while (wait4(pid, &status, WNOHANG, &usage) == 0) {
            if (std::chrono::steady_clock::now() > limit) {
                ADD_FAILURE() << "the run did not end within 30 s:\n" << testing::ProcessStateReport(pid);
                kill(pid, SIGKILL);
                wait4(pid, &status, 0, &usage);
                result.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        result.peakMemoryKb = usage.ru_maxrss;
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        if (!result.timedOut && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
        result.errors = ReadWholeFile(folder + "/stderr.txt");
        return result;
    }

    // A setting of the program's user settings as the run left them.
    std::string setting(const std::string& section, const std::string& key,
                        const std::string& application = "Varigram") {
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        RegistryUserSettings store;
        return store.get(application, section, key, "(absent)");
    }
    std::string result(const std::string& resultKey) { return setting("Jpeg", "MultiJpegCancelOrError" + resultKey); }
    // The names of the keys that a section of the program's settings holds.
    std::vector<std::string> keys(const std::string& section) {
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        std::vector<std::string> names;
        for (const auto& [key, value] : RegistryUserSettings().listSection("Varigram", section)) names.push_back(key);
        return names;
    }
    // Stores a setting as an earlier run would have left it.
    void store(const std::string& section, const std::string& key, const std::string& value) {
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        RegistryUserSettings().save("Varigram", section, key, value);
        setHiveFolder(HKEY_CURRENT_USER, "");
    }

    // A single-measurement chart of the given values, saved as a chart file.
    static WorkingChart chartOf(const std::vector<float>& values, const std::string& title) {
        WorkingChart c;
        SetNewChartDefaults(c);
        c.CType = -1;
        c.TNVal = static_cast<Integer>(values.size() - 1);
        ResizeChartArrays(c);
        c.Split[1] = c.TNVal + 1;
        for (size_t i = 0; i < values.size(); ++i) {
            c.XData[static_cast<Long>(i)] = values[i];
            c.XDataI[static_cast<Long>(i)] = -1;
        }
        c.Title[0] = title;
        c.blnIgnoreLCL0 = false;  // an LCL cut to 0 is shown (and so copied) as 0
        return c;
    }
    std::string saved(const std::string& name, WorkingChart& c) {
        std::string path = folder + "/" + name;
        EXPECT_EQ(WriteChartFile(path, c).errorNumber, 0);
        return path;
    }
    std::string chart(const std::string& name, const std::vector<float>& values, const std::string& title = "Line A") {
        WorkingChart c = chartOf(values, title);
        return saved(name, c);
    }
    std::string list(const std::string& text) {
        std::string path = folder + "/job list.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::vector<std::string> undoFilesLeft() {
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(folder + "/tmp")) {
            std::string n = e.path().filename().string();
            if (n.rfind("vgu", 0) == 0 || n.rfind("vgr", 0) == 0) left.push_back(n);
        }
        return left;
    }

    // Runs the clipboard run of two charts with the extra variables and checks both rows.
    void expectBothChartsOnTheClipboard(const std::vector<std::string>& extra);

    std::string folder;
};

TEST_F(ProgramRunTest, FirstStartWithEmptySettingsInitialisesThemAndEndsWithoutItsTemporaryFiles) {
    Outcome r = run({});
    ASSERT_FALSE(r.timedOut);
    // Without a display the start showed nothing, and fails for it.
    EXPECT_EQ(r.exitCode, 1) << r.errors;
    // The options are written back at the end of a normal run, with their defaults.
    EXPECT_EQ(setting("StartUp", "SaveChanges"), "Yes");
    EXPECT_EQ(setting("StartUp", "FilenameExtension"), "Vgc");
    EXPECT_EQ(setting("StartUp", "Measurements"), "cm");
    EXPECT_EQ(setting("StartUp", "TopMargin"), " 2.5");  // 1417 twips, to the hundredth of a centimetre
    EXPECT_EQ(setting("StartUp", "FilenameExtensionAsked" + GetVersionText()), "Yes");
    EXPECT_EQ(setting("Installations", "AppEXEName" + GetVersionText()),
              fs::canonical(vg::test::ProgramPath()).string());
    EXPECT_TRUE(undoFilesLeft().empty());
    // Nobody claimed the extension: the association is the user's own, in the XDG folders.
    EXPECT_NE(ReadWholeFile(folder + "/data/mime/packages/varigram-vgc.xml").find("<glob pattern=\"*.vgc\"/>"),
              std::string::npos);
    EXPECT_NE(ReadWholeFile(folder + "/data/applications/varigram.desktop")
                  .find("Exec=\"" + fs::canonical(vg::test::ProgramPath()).string() + "\" %f\n"),
              std::string::npos);
    EXPECT_NE(ReadWholeFile(folder + "/config/mimeapps.list").find("application/x-varigram-spc=varigram.desktop;"),
              std::string::npos);
}

TEST_F(ProgramRunTest, ABatchRunNamingADisplayItCannotReachStillDoesItsWork) {
    // Regression: the window system could not be opened, the program aborted and the caller
    // never got its result.
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    Outcome r = run({"/save", "/multiopen", list("job\r\n" + a + "\r\n")}, false, {"DISPLAY=:4711"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(result("job"), "ok");
}

TEST_F(ProgramRunTest, AStartWithDdeOpensTheFileItselfUntilItCanHandItOver) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    Outcome r = run({"/dde", a});
    EXPECT_EQ(r.exitCode, 1) << r.errors;  // it had no display to show the chart on
    EXPECT_EQ(r.errors.find("Unable to load file"), std::string::npos) << r.errors;
    EXPECT_EQ(setting("StartUp", "RecentFile1"), a);
}

TEST_F(ProgramRunTest, WithADisplayTheSplashTurnIsTakenOnceADayAndNeverByABatchRun) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    if (!test::OnPath("xwininfo")) GTEST_SKIP() << "needs xwininfo, which scripts/setup.sh installs";
    const test::TestDisplay x(std::getenv("DISPLAY"));
    EXPECT_EQ(run({"/save", a}, true).exitCode, 0);
    EXPECT_EQ(setting("StartUp", "SplashLastShown"), "(absent)");
    // Regression (of the test): the session ended a fixed time after the start, which on a loaded
    // machine came before the window did and killed the program.
    Outcome r = runWindowStart(x);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    const std::string shown = setting("StartUp", "SplashLastShown");
    EXPECT_EQ(shown.size(), 19u) << shown;  // "yyyy-mm-dd hh:nn:ss"
    EXPECT_EQ(runWindowStart(x).exitCode, 0);
    EXPECT_EQ(setting("StartUp", "SplashLastShown"), shown);
}

// Regression: the desktop session ending while the first start's welcome was up took the box's
// default for the user's answer: the Getting Started Guide opened in a browser, which went on
// writing into the home folder after the program had ended, and the welcome never came again.
TEST_F(ProgramRunTest, WithADisplayASessionEndedDuringTheWelcomeOpensNoGuideAndWelcomesAgain) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    if (!test::OnPath("xwininfo")) GTEST_SKIP() << "needs xwininfo, which scripts/setup.sh installs";
    const test::TestDisplay x(std::getenv("DISPLAY"));
    const testing::StandInOpener opener(folder, 0);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the first start" : "the next");
        const pid_t pid = this->start({}, true);
        ASSERT_GT(pid, 0);
        std::vector<std::string> welcome;
        for (int i = 0; i < 600 && testing::ProcessRunning(pid) && welcome.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            welcome = x.ShownTitled("Welcome");
        }
        EXPECT_EQ(welcome.size(), 1u) << "no welcome";
        kill(pid, SIGTERM);
        const Outcome r = finish(pid);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(opener.opened(), std::vector<std::string>{});
        EXPECT_EQ(setting("DontShowAgain", "WelcomeStartUpGuide"), "(absent)");
    }
}

// The program's windows shown without a title of their own, which the desktop names after the
// program: the splash.
std::vector<std::string> shownUntitledWindows(const test::TestDisplay& x) {
    static const std::regex line(R"re(^\s*(0x[0-9a-f]+) "varigram": \("varigram")re");
    std::vector<std::string> shown;
    std::istringstream tree(x.WindowInfo("-root -tree"));
    for (std::string text; std::getline(tree, text);) {
        std::smatch m;
        if (std::regex_search(text, m, line) && x.Viewable(m[1].str())) shown.push_back(m[1].str());
    }
    return shown;
}

// Regression: the chart named on the command line was read before any window showed it, so the
// notice that it was saved under an older version stood over the splash, with no chart on the
// screen. The notice now comes once the chart is shown, in the main window or, when the start
// opens it there, in the chart window.
TEST_F(ProgramRunTest, UnderAWindowManagerTheStartsOlderVersionNoticeStandsOverItsChart) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    if (!test::OnPath("xwininfo") || !test::OnPath("xdotool")) GTEST_SKIP() << "needs xwininfo and xdotool";
    const test::TestDisplay x(std::getenv("DISPLAY"));
    if (test::CommandOutput("xprop -display " + x.display() + " -root _NET_SUPPORTING_WM_CHECK").find("window id") ==
        std::string::npos)
        GTEST_SKIP() << "needs a window manager (scripts/with_window_manager.sh)";
    const std::string chartFile = folder + "/line4_v105.vgc";
    fs::copy_file(test::TestDataDir() + "/opensave/line4_v105.vgc", chartFile);
    store("DontShowAgain", "WelcomeStartUpGuide", "2");
    struct Case {
        const char* name;
        const char* chartWindowView;  // Tallyboard's "ViewMaximised"
    };
    for (const Case& c : {Case{"in the main window", "0"}, Case{"in the chart window", "-1"}}) {
        SCOPED_TRACE(c.name);
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        RegistryUserSettings().save("Tallyboard", "Defaults", "ViewMaximised", c.chartWindowView);
        // The splash comes at the first start of a day.
        RegistryUserSettings().deleteKey("Varigram", "StartUp", "SplashLastShown");
        setHiveFolder(HKEY_CURRENT_USER, "");
        const pid_t pid = start({chartFile}, true);
        ASSERT_GT(pid, 0);
        std::vector<std::string> boxes;
        for (int i = 0; i < 600 && testing::ProcessRunning(pid) && boxes.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            boxes = x.ShownBoxes();
        }
        ASSERT_EQ(boxes.size(), 1u) << "no notice";
        // Behind the notice: the chart, and no splash.
        std::vector<std::string> chartShown;
        for (const std::string& id : x.ShownTitled(" - Varigram"))
            if (x.TitleOf(id).find("line4_v105") != std::string::npos) chartShown.push_back(id);
        EXPECT_EQ(chartShown.size(), 1u) << x.WindowInfo("-root -tree");
        EXPECT_EQ(shownUntitledWindows(x), std::vector<std::string>{}) << "the splash is shown";
        EXPECT_TRUE(x.TypeInto(boxes[0], "Return"));
        for (int i = 0; i < 200 && !x.ShownBoxes().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(x.ShownBoxes(), std::vector<std::string>{}) << "the notice came again";
        kill(pid, SIGTERM);
        const Outcome r = finish(pid);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
    }
}

TEST_F(ProgramRunTest, CheckVersionRecordsTheInstallationAndDoesNothingElse) {
    Outcome r = run({"/checkversion", "chart.vgc"});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(setting("Installations", "AppEXEName" + GetVersionText()),
              fs::canonical(vg::test::ProgramPath()).string());
    EXPECT_EQ(setting("StartUp", "SaveChanges"), "(absent)");
    EXPECT_FALSE(fs::exists(folder + "/data/mime"));
}

TEST_F(ProgramRunTest, CommandLineMessagesReachTheErrorStreamOfARunWithoutDisplay) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"\"" + folder + "/a b.vgc"}, "Only first quotation mark found in command line"},
        {{"/dir:c:\\charts", "x.vgc"}, "Update Varigram file link, contains obsolete /dir:"},
        {{folder + "/missing.vgc"}, "Unable to load file in command line:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Outcome r = run(c.arguments);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
        EXPECT_TRUE(undoFilesLeft().empty());
    }
}

// Regression: a start for the desktop that found no display ended at once, said nothing and
// reported success. It says why it ended, after what it did, and fails; a batch run does not.
TEST_F(ProgramRunTest, ADesktopStartWithoutADisplaySaysWhyItEndsAndFails) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> variables;
        const char* why;  // nullptr: the run ends without the message
        int exitCode;
    };
    const Case cases[] = {
        {"no display variables", {a}, {}, "no display was found (DISPLAY and WAYLAND_DISPLAY are not set)", 1},
        {"offscreen chosen",
         {a},
         {"QT_QPA_PLATFORM=offscreen"},
         "the window system \"offscreen\" (QT_QPA_PLATFORM)",
         1},
        {"minimal chosen", {}, {"QT_QPA_PLATFORM=minimal"}, "the window system \"minimal\" (QT_QPA_PLATFORM)", 1},
        {"a save run", {"/save", a}, {"QT_QPA_PLATFORM=offscreen"}, nullptr, 0},
    };
    const std::string told = "varigram: Nothing was shown and the program ended: ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome r = run(c.arguments, false, c.variables);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.errors;
        if (c.why == nullptr) {
            EXPECT_EQ(r.errors.find(told), std::string::npos) << r.errors;
            continue;
        }
        EXPECT_NE(r.errors.find(told + c.why), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find("such as /save, /jpeg or /multiopen"), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find(told), r.errors.rfind(told)) << r.errors;
    }
    // The chart was still opened, as a start with a display opens it.
    EXPECT_EQ(setting("StartUp", "RecentFile1"), a);
}

TEST_F(ProgramRunTest, SaveRunOfAListSavesTheChangedChartTouchesTheOtherAndDeletesTheList) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    const std::string b = chart("b.vgc", {1, 2, 3});
    const std::string before = ReadWholeFile(b);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(3);
    fs::last_write_time(b, old);
    // The list gives chart a a micro chart title (which changes it) and chart b the one it has.
    const std::string job =
        list("\tMicroChartTitle1stTABWithFilename\r\njob9\r\n" + a + "\tWeekly line\r\n" + b + "\r\n");
    Outcome r = run({"/save", "/multiopeninfo", "/multiopen", job});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(result("job9"), "ok");
    EXPECT_FALSE(fs::exists(job));
    EXPECT_NE(ReadWholeFile(a).find("MiscVarsVG\tWeekly line\t"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(b), before);
    EXPECT_GT(fs::last_write_time(b), old + std::chrono::hours(2));
    EXPECT_TRUE(undoFilesLeft().empty());
}

// Regression: a chart of a list that is not there was told twice, by the chart reader ("File not
// found") and then by the run; as for one chart, the run's message says it once.
TEST_F(ProgramRunTest, AListRunTellsAMissingChartOnceAndGoesOnWithTheRest) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    const std::string b = chart("b.vgc", {1, 2, 3});
    const std::string missing = folder + "/missing.vgc";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(3);
    fs::last_write_time(b, old);
    Outcome r = run({"/save", "/multiopen", list("job7\r\n" + a + "\r\n" + missing + "\r\n" + b + "\r\n")});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 1) << r.errors;
    EXPECT_EQ(result("job7"), "error");
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = r.errors.find(what); at != std::string::npos; at = r.errors.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("Unable to load file in command line:"), 1u) << r.errors;
    EXPECT_EQ(count(missing), 1u) << r.errors;
    EXPECT_EQ(count("File not found"), 0u) << r.errors;
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_GT(fs::last_write_time(b), old + std::chrono::hours(2)) << "the chart after it was saved";
    EXPECT_TRUE(undoFilesLeft().empty());
}

// Regression: a damaged chart named on the command line was told twice, by the chart reader's box
// (the file and why) and then by the run's "Unable to load file in command line"; the run's one
// message now holds the reader's words.
TEST_F(ProgramRunTest, ADamagedChartOfTheCommandLineIsToldOnceWithWhy) {
    const std::string good = chart("good.vgc", {5, 7, 4, 8, 6});
    const std::string damaged = folder + "/damaged.vgc";
    const std::string bytes = ReadWholeFile(good);
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    struct Case {
        std::vector<std::string> arguments;
        bool list;
    };
    const Case cases[] = {
        {{"/jpeg", damaged}, false},
        {{"/htm", damaged}, false},
        {{"/htm", "/multiopen", list("job3\r\n" + damaged + "\r\n" + good + "\r\n")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + (c.list ? " /multiopen" : ""));
        Outcome r = run(c.arguments);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, 1) << r.errors;
        EXPECT_EQ(count(r.errors, "varigram: "), 1u) << "one message:\n" << r.errors;
        EXPECT_EQ(count(r.errors, "Unable to load file in command line:"), 1u) << r.errors;
        EXPECT_EQ(count(r.errors, damaged), 1u) << r.errors;
        EXPECT_EQ(count(r.errors, "Input past end of file"), 1u) << "why, in the reader's words:\n" << r.errors;
        if (c.list) {
            EXPECT_EQ(result("job3"), "error");
            EXPECT_TRUE(fs::exists(folder + "/good.htm")) << "the chart after it was made";
        }
        EXPECT_TRUE(undoFilesLeft().empty());
    }
}

TEST_F(ProgramRunTest, ASaveCutShortByTheFileSizeLimitIsReportedAndLeavesTheOldFile) {
    // A file-size limit stands in for a full disk: the save fails, the program says so and ends
    // with 1 instead of being killed by the limit's signal.
    const std::string a = chart("a.vgc", std::vector<float>(20000, 12.5f));
    const std::string before = ReadWholeFile(a);
    const std::string job = list("\tMicroChartTitle1stTABWithFilename\r\njob3\r\n" + a + "\tWeekly line\r\n");
    Outcome r;
    {
        testing::FileSizeLimit limit(before.size() / 2);
        r = run({"/save", "/multiopeninfo", "/multiopen", job});
    }
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 1) << r.errors;
    EXPECT_EQ(result("job3"), "error") << r.errors;
    // Regression: said only "varigram: Disk full", not which file.
    EXPECT_NE(r.errors.find("varigram: Unable to save the file:\r\n" + a + "\r\n\r\nFile too large"), std::string::npos)
        << r.errors;
    EXPECT_EQ(ReadWholeFile(a), before);
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_EQ(e.path().string().find(".vgsave-"), std::string::npos);
}

// What the dynamic linker did for a run that it was asked to report on (LD_DEBUG=files,libs):
// the libraries in the order they were loaded, and the folders it looked for them in, each
// without the subfolders that it tries in every folder (glibc-hwcaps/..., tls, x86_64).
struct LibraryLoading {
    std::vector<std::string> loaded;
    std::set<std::string> folders;
};

LibraryLoading libraryLoadingOf(const std::string& report) {
    LibraryLoading loading;
    for (const std::string& line : split(report, '\n')) {
        const std::string::size_type file = line.find("file=");
        if (file == std::string::npos) continue;
        const std::string rest = line.substr(file + 5);
        if (line.find("generating link map") != std::string::npos) {
            loading.loaded.push_back(rest.substr(0, rest.find(' ')));
        } else if (line.find("trying file=") != std::string::npos) {
            fs::path folder = fs::path(rest).parent_path();
            while (!folder.empty() &&
                   (folder.filename() == "tls" || folder.filename() == "x86_64" ||
                    folder.filename().string().rfind("x86-64-v", 0) == 0 || folder.filename() == "glibc-hwcaps"))
                folder = folder.parent_path();
            loading.folders.insert(folder.string());
        }
    }
    return loading;
}

// The libraries that only some runs use, which a run loads when it first uses them: the printing
// system's, Qt Network (the hand-over's socket), QtKeychain (the desktop's secret store), Qt's
// print support (the printer) and Qt SQL (the databases).
constexpr const char* kLoadedOnFirstUse[] = {"libcups.so.2", "libQt6Network.so.6", "libqt6keychain.so.1",
                                             "libQt6PrintSupport.so.6", "libQt6Sql.so.6"};

// Regression: a /save loaded the printing system's library, Qt Network (with TLS, the resolver
// and Kerberos), QtKeychain, Qt's print support and Qt SQL, and the dynamic linker looked each
// of some thirty libraries up in eighteen folders of the build and in the current folder, then
// searched the tree's libraries for nearly every symbol before the Qt and C++ libraries that
// hold it.
TEST_F(ProgramRunTest, ASaveRunLoadsQtFirstAndLooksForTheTreesLibrariesInOneFolder) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    startIn = folder;
    Outcome r = run({"/save", a}, false, {"LD_DEBUG=files,libs"});
    ASSERT_EQ(r.exitCode, 0) << r.errors.substr(0, 2000);
    const LibraryLoading loading = libraryLoadingOf(r.errors);
    const fs::path programFolder = fs::canonical(fs::path(test::ProgramPath()).parent_path());
    const fs::path libraries = fs::canonical(programFolder / "../lib/varigram/libraries");
    // The system's folders are the system's business; those of the build and the current folder
    // (a relative or empty entry) are the program's.
    const std::string build = programFolder.parent_path().parent_path().string() + "/";
    std::set<std::string> ownFolders;
    for (const std::string& tried : loading.folders) {
        const fs::path path = fs::path(tried).is_absolute() ? fs::weakly_canonical(tried) : fs::path(tried);
        if (!path.is_absolute() || path.string().rfind(build, 0) == 0) ownFolders.insert(path.string());
    }
    EXPECT_EQ(ownFolders, std::set<std::string>{libraries.string()});

    auto place = [&](const std::string& name) {
        return std::find(loading.loaded.begin(), loading.loaded.end(), name) - loading.loaded.begin();
    };
    std::ptrdiff_t firstOfTheTree = static_cast<std::ptrdiff_t>(loading.loaded.size());
    for (const std::string& name : loading.loaded)
        if (fs::exists(libraries / name)) firstOfTheTree = std::min(firstOfTheTree, place(name));
    ASSERT_LT(firstOfTheTree, static_cast<std::ptrdiff_t>(loading.loaded.size()));
    for (const char* first : {"libstdc++.so.6", "libc.so.6", "libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6"})
        EXPECT_LT(place(first), firstOfTheTree) << first;
    for (const char* unused : kLoadedOnFirstUse)
        EXPECT_EQ(place(unused), static_cast<std::ptrdiff_t>(loading.loaded.size())) << unused << " was loaded";
}

// The other batch runs that neither print nor read a database go without them too.
TEST_F(ProgramRunTest, BatchRunsThatNeitherPrintNorReadADatabaseLoadNoneOfTheLibrariesOfFirstUse) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    const std::vector<std::vector<std::string>> runs = {
        {"/jpeg", a},
        {"/save", "/multiopeninfo", "/multiopen",
         list("\tMicroChartTitle1stTABWithFilename\r\njob\r\n" + a + "\tW\r\n")},
    };
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        Outcome r = run(arguments, false, {"LD_DEBUG=files"});
        ASSERT_EQ(r.exitCode, 0) << r.errors.substr(0, 2000);
        const std::vector<std::string> loaded = libraryLoadingOf(r.errors).loaded;
        for (const char* unused : kLoadedOnFirstUse)
            EXPECT_EQ(std::find(loaded.begin(), loaded.end(), unused), loaded.end()) << unused << " was loaded";
    }
}

TEST_F(ProgramRunTest, ABatchRunThatEndsTheProgramWritesNoSettings) {
    // The end of a batch run writes back no options, no recent files and no installation entry.
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
    };
    const Case cases[] = {
        {"list run", {"/save", "/multiopen", list("job\r\n" + a + "\r\n")}, 0},
        {"one chart", {"/save", a}, 0},
        {"one chart that never opens", {"/save", folder + "/missing.vgc"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder + "/config");
        fs::create_directory(folder + "/config");
        Outcome r = run(c.arguments);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.errors;
        // Opening a chart may leave the reader's own keys; the exit's keys are not there.
        for (const char* key :
             {"RecentFile1", "SaveChanges", "MentionedTooManySplitsToLoadInPreviousVersions", "IgnoreCloseEvent",
              "CallCloseEventOnlyIfChanged", "Measurements", "Template", "FilenameExtension"})
            EXPECT_EQ(setting("StartUp", key), "(absent)") << key;
        EXPECT_EQ(keys("Database"), std::vector<std::string>{});
        EXPECT_EQ(keys("Installations"), std::vector<std::string>{});
    }
}

TEST_F(ProgramRunTest, AOneChartBatchRunWhoseChartNeverOpensSaysSoAndEndsWithOne) {
    const std::string notAChart = folder + "/notes.vgc";
    std::ofstream(notAChart, std::ios::binary) << "not a chart\r\n";
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {{"missing", folder + "/missing.vgc"}, {"not a chart", notAChart}};
    for (const char* work : {"/save", "/jpeg"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(work) + " " + c.name);
            const bool existed = fs::exists(c.path);
            const std::string before = ReadWholeFile(c.path);
            Outcome r = run({work, c.path});
            ASSERT_FALSE(r.timedOut);
            EXPECT_EQ(r.exitCode, 1) << r.errors;
            EXPECT_NE(r.errors.find("Unable to load file in command line:"), std::string::npos) << r.errors;
            EXPECT_NE(r.errors.find(c.path), std::string::npos) << r.errors;
            // Regression: the empty chart left in its place went on to the web output, which asked
            // for it to be saved first. The one message is the true one.
            EXPECT_EQ(r.errors.find("Please save the Varigram data first"), std::string::npos) << r.errors;
            // A run without a list has no result key; nothing is saved in the chart's place.
            EXPECT_EQ(result(""), "(absent)");
            EXPECT_EQ(fs::exists(c.path), existed);
            EXPECT_EQ(ReadWholeFile(c.path), before);
            EXPECT_TRUE(undoFilesLeft().empty());
        }
}

TEST_F(ProgramRunTest, TheStartTemplateIsReadOutsideTheRecentFilesAndABadOneIsForgotten) {
    const std::string good = chart("template.vgc", {5, 7, 4, 8, 6});
    const std::string bad = folder + "/bad template.vgc";
    std::ofstream(bad, std::ios::binary) << "not a chart\r\n";
    struct Case {
        const char* name;
        std::string path;
        std::string templateAfter;
        bool message;
    };
    const Case cases[] = {
        {"a chart", good, good, false},
        {"not a chart", bad, "", true},
        {"missing", folder + "/gone.vgc", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder + "/config");
        fs::create_directory(folder + "/config");
        store("StartUp", "Template", c.path);
        Outcome r = run({});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, 1) << r.errors;  // no display
        EXPECT_EQ(setting("StartUp", "Template"), c.templateAfter);
        EXPECT_EQ(setting("StartUp", "RecentFile1"), "");
        EXPECT_EQ(r.errors.find("Unable to load in template:\n" + c.path) != std::string::npos, c.message) << r.errors;
    }
}

// Regression: a list of one 100 MB line took 1.2 GB, and a list of 200 MB an hour. A line longer
// than any path refuses the list at once, in the memory of an ordinary run, and says why.
TEST_F(ProgramRunTest, AListWithALineLongerThanAnyPathIsRefusedQuicklyInLittleMemory) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    const Outcome usual = run({"/save", "/multiopen", list("job\r\n" + a + "\r\n")});
    ASSERT_EQ(usual.exitCode, 0) << usual.errors;
    // The list is written a piece at a time: a start counts the memory its starter held.
    const std::string job = list("job\r\n" + a + "\r\n");
    {
        std::ofstream out(job, std::ios::binary | std::ios::app);
        const std::string piece(1'000'000, 'x');
        for (int i = 0; i < 50; ++i) out << piece;
        out << "\r\n" << a << "\r\n";
    }
    const Outcome r = run({"/save", "/multiopen", job});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 1) << r.errors;
    EXPECT_EQ(result("job"), "error");
    EXPECT_NE(r.errors.find("(It is not a list of Varigram files: its line 3 is longer than any file name can be"),
              std::string::npos)
        << r.errors.substr(0, 2000);
    EXPECT_LT(r.errors.size(), 2000u);
    // Beside the run that went well, no more than a small part of the line is ever held (not told
    // apart under AddressSanitizer, whose quarantine keeps the pieces read and let go).
    if (!testing::kBuiltWithAddressSanitizer)
        EXPECT_LT(r.peakMemoryKb, usual.peakMemoryKb + 20'000) << usual.peakMemoryKb;
    EXPECT_LT(r.seconds, usual.seconds + 5);
}

TEST_F(ProgramRunTest, AChartFilePassedAsAListIsNeitherRunNorDeleted) {
    // Regression: the named file was deleted after the run whatever it was, and the result
    // was never written.
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    const std::string before = ReadWholeFile(a);
    Outcome r = run({"/save", "/multiopen", a});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(ReadWholeFile(a), before);
    EXPECT_EQ(result(""), "error");
}

TEST_F(ProgramRunTest, WebRunsWithoutADisplayMakeTheirFilesAndReportOk) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6}), b = chart("Line B.vgc", {1, 2, 3, 2});
    Outcome r = run({"/jpeg", "/multiopen", list("webjob\r\n" + a + "\r\n" + b + "\r\n")});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(result("webjob"), "ok");
    for (const char* made : {"a.htm", "a.jpg", "Line B.htm", "Line B.jpg"})
        EXPECT_TRUE(fs::exists(folder + "/" + made)) << made;
    EXPECT_NE(ReadWholeFile(folder + "/Line B.htm").find("<IMG alt='' src=\"Line B.jpg\""), std::string::npos);
    EXPECT_FALSE(fs::exists(folder + "/a_Thm_Col_Dbl.jpg")) << "micro charts are not asked for";

    fs::remove(folder + "/a.htm");
    r = run({"/htm", a});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(fs::exists(folder + "/a.htm"));

    r = run({"/onlymicrocharts", "/multiopen", list("micro\r\n" + a + "\r\n")});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(result("micro"), "ok");
    EXPECT_TRUE(fs::exists(folder + "/a_Thm_Col_Dbl.jpg"));
    EXPECT_EQ(setting("ThumbnailCharts", "MakeWithWebPages"), "-1");
    EXPECT_NE(r.errors.find("In order to show the MicroCharts"), std::string::npos) << r.errors;
    EXPECT_EQ(setting("ThumbnailCharts", "ToldForcedMakeWithWebPages"), "(absent)") << "nobody saw the message";
}

// The mean colour of the picture's top left corner, where its background shows.
QColor cornerColour(const QImage& image) {
    int red = 0, green = 0, blue = 0, n = 0;
    for (int y = 2; y < 10; ++y)
        for (int x = 2; x < 10; ++x, ++n) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
    return QColor(red / n, green / n, blue / n);
}

bool near(const QColor& a, const QColor& b, int by = 20) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < by;
}

// How many pixels of the picture are of about the colour.
int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += near(image.pixelColor(x, y), colour, 60) ? 1 : 0;
    return count;
}

TEST_F(ProgramRunTest, AListRunOfMicroChartsColoursAChartWhoseLastPointIsASpecialCause) {
    // The last point lies above the upper control limit; up is good unless the symbols add-on's
    // slot says otherwise, and the chart's own choice of colour goes before both.
    const std::vector<float> special = {10, 12, 11, 13, 12, 11, 10, 12, 11, 30};
    const std::vector<float> usual = {10, 12, 11, 13, 12, 11, 10, 12, 11, 12};
    const std::string good = chart("good.vgc", special);
    WorkingChart upBad = chartOf(special, "Line A");
    upBad.strDLLInfoString[1] = "Pinpoint\t1;targetrefs;\t-1\t\t\t\t";
    const std::string bad = saved("bad.vgc", upBad);
    const std::string plain = chart("plain.vgc", usual);
    WorkingChart chosen = chartOf(usual, "Line A");
    chosen.strDLLInfoString[1] = "MiscVarsVG\t\t1";  // the micro chart's significance: red
    const std::string red = saved("red.vgc", chosen);
    // The symbols add-on sets the symbols of every chart as it is drawn.
    store("StartUp", "DiagnosisForSymbolsDLL", "Pinpoint");

    const Outcome r = run({"/onlymicrocharts", "/multiopen",
                           list("micro\r\n" + good + "\r\n" + bad + "\r\n" + plain + "\r\n" + red + "\r\n")});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(result("micro"), "ok");
    // The background: green for a good special cause, red for a bad one or the chart's own red,
    // light yellow (the chart's own) for none.
    struct Case {
        const char* chart;
        QColor background;
    };
    for (const Case& k : {Case{"good", QColor(192, 255, 192)}, Case{"bad", QColor(255, 192, 192)},
                          Case{"plain", QColor(255, 255, 192)}, Case{"red", QColor(255, 192, 192)}}) {
        const std::string file = folder + "/" + k.chart + "_Thm_Col_Dbl.jpg";
        const QImage image(QString::fromStdString(file));
        ASSERT_FALSE(image.isNull()) << file;
        if (const char* pictures = std::getenv("VG_SCREENSHOT_DIR"))  // for a look
            fs::copy_file(file, std::string(pictures) + "/micro-chart-" + k.chart + ".jpg",
                          fs::copy_options::overwrite_existing);
        const QColor corner = cornerColour(image);
        EXPECT_TRUE(near(corner, k.background)) << k.chart << ": " << corner.name().toStdString();
        // The symbols add-on coloured the points of the special-cause charts: below the centre
        // line red where up is good (and the last point red where up is bad).
        const int redPixels = pixelsOf(image, QColor(255, 0, 0));
        if (k.chart == std::string("good")) EXPECT_GT(redPixels, 500) << k.chart;
        if (k.chart == std::string("bad")) EXPECT_GT(redPixels, 50) << k.chart;
        if (k.chart == std::string("plain")) EXPECT_LT(redPixels, 20) << k.chart;
    }
}

// A station's response database beside its chart, with one category's row for station 42.
void makeStationDatabase(const std::string& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stations"));
        db.setDatabaseName(QString::fromStdString(path));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("create table VG_CHART_STATION_CATA8MIN (Base real, ACHIEVED real, "
                                  "Station_ID integer)")));
        ASSERT_TRUE(q.exec(QStringLiteral("insert into VG_CHART_STATION_CATA8MIN values (400, 300, 42)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stations"));
}

// The program never installed the station table's database layer, so the table always showed
// the connection message: with its database the picture differs from the one without.
TEST_F(ProgramRunTest, AStationChartsPictureShowsWhatItsDatabaseHolds) {
    const std::string database = folder + "/response.db";
    makeStationDatabase(database);
    WorkingChart c = chartOf({8, 9, 10, 8, 9, 10}, "Week 12 *FenmoorAutoChart*042");
    c.ExDataFileName = database;
    c.ExDataFileType = 1;
    c.ExDataUpdateOnStartup = 0;  // the picture reads the station table, not the link's records
    const std::string station = saved("station.vgc", c);

    const auto picture = [&] {
        fs::remove(folder + "/station.jpg");
        const Outcome r = run({"/jpeg", station});
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        return ReadWholeFile(folder + "/station.jpg");
    };
    const std::string withDatabase = picture();
    ASSERT_FALSE(withDatabase.empty());
    EXPECT_EQ(picture(), withDatabase) << "the same chart and database make the same picture";
    fs::remove(database);
    EXPECT_NE(picture(), withDatabase) << "the table shows the connection message only without its database";
}

// Regression: a chart named relative to the folder the run started in had its page and image
// named after the folder part and the name run together ("a.vgca.htm").
TEST_F(ProgramRunTest, WebRunsOfChartsNamedRelativeToTheStartFolderMakeTheirFilesBesideThem) {
    fs::create_directory(folder + "/charts");
    const std::string a = chart("charts/a.vgc", {5, 7, 4, 8, 6}), b = chart("charts/Line B.vgc", {1, 2, 3, 2});
    startIn = folder;
    Outcome r = run({"/jpeg", "charts/a.vgc"});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    startIn = folder + "/charts";
    std::ofstream(folder + "/charts/job list.txt", std::ios::binary) << "webjob\r\nLine B.vgc\r\n";
    r = run({"/jpeg", "/multiopen", "job list.txt"});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(result("webjob"), "ok");
    EXPECT_FALSE(fs::exists(folder + "/charts/job list.txt")) << "the list is the caller's and is deleted";
    std::vector<std::string> made;
    for (const auto& e : fs::directory_iterator(folder + "/charts")) made.push_back(e.path().filename().string());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<std::string>{"Line B.htm", "Line B.jpg", "Line B.vgc", "a.htm", "a.jpg", "a.vgc"}));
    EXPECT_NE(ReadWholeFile(folder + "/charts/a.htm").find("created from <a href=\"" + a + "\">"), std::string::npos)
        << "the page names the chart by its full path";
    EXPECT_NE(ReadWholeFile(folder + "/charts/Line B.htm").find("created from <a href=\"" + b + "\">"),
              std::string::npos);
}

TEST_F(ProgramRunTest, AWebRunWithoutAChartSaysSoOnceAndFails) {
    Outcome r = run({"/jpeg"});
    ASSERT_FALSE(r.timedOut);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("(No file name was given after the switches.)"), std::string::npos) << r.errors;
    // The empty chart that stands in its place is not asked to be saved first.
    EXPECT_EQ(r.errors.find("Please save the Varigram data first"), std::string::npos) << r.errors;
    // A page that cannot be written is no "ok" either.
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    store("Jpeg", "Folder", folder + "/no such folder");
    r = run({"/jpeg", "/multiopen", list("webjob\r\n" + a + "\r\n")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(result("webjob"), "error");
    EXPECT_NE(r.errors.find("Unable to make jpeg file:"), std::string::npos) << r.errors;
}

// An image or a page is written beside the run: one that cannot be written (a folder stands
// where it goes) still fails the run, is told on the error stream, and the others are made.
// The page of an image that was not written is not written either: it would show nothing.
TEST_F(ProgramRunTest, AListRunWhoseImageOrPageCannotBeWrittenMakesTheOthersAndFails) {
    struct Case {
        const char* blocked;
        const char* told;
        const char* unmade;
    };
    for (const Case& c : {Case{"b.jpg", "Unable to make jpeg file:\r\n", "b.htm"},
                          Case{"b.htm", "An error occured making html file:\r\n", "b.htm"}}) {
        fs::remove_all(folder + "/b.jpg");
        fs::remove_all(folder + "/b.htm");
        const std::string a = chart("a.vgc", {5, 7, 4, 8, 6}), b = chart("b.vgc", {1, 2, 3, 2}),
                          cc = chart("c.vgc", {3, 3, 4, 2});
        fs::create_directory(folder + "/" + c.blocked);
        Outcome r = run({"/jpeg", "/multiopen", list("webjob\r\n" + a + "\r\n" + b + "\r\n" + cc + "\r\n")});
        ASSERT_FALSE(r.timedOut);
        EXPECT_NE(r.exitCode, 0) << c.blocked;
        EXPECT_EQ(result("webjob"), "error") << c.blocked;
        EXPECT_NE(r.errors.find(c.told + folder + "/" + c.blocked), std::string::npos) << r.errors;
        for (const char* made : {"a.jpg", "b.jpg", "c.jpg", "a.htm", "b.htm", "c.htm"}) {
            if (std::string(made) == c.blocked) continue;
            if (std::string(made) == c.unmade) {
                EXPECT_FALSE(fs::exists(folder + "/" + made)) << made << " beside " << c.blocked;
                continue;
            }
            EXPECT_TRUE(fs::is_regular_file(folder + "/" + made)) << made << " beside " << c.blocked;
            const std::string bytes = ReadWholeFile(folder + "/" + made);
            EXPECT_EQ(bytes.substr(0, 2), made[2] == 'j' ? "\xFF\xD8" : "<!") << made;
        }
    }
}

TEST_F(ProgramRunTest, ClipboardRunWithoutDisplayReportsErrorAndWhy) {
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    Outcome r = run({"/addtoclipboard", "/multiopen", list("clip\r\n" + a + "\r\n")});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(result("clip"), "error");
    EXPECT_NE(r.errors.find("no display"), std::string::npos) << r.errors;
}

// An xclip whose helper takes the clipboard over a while after xclip itself has ended, as it may
// on a loaded machine; reading goes to the real one.
std::string lateClipboardTool(const std::string& folder) {
    const std::optional<std::string> xclip = FindProgram("xclip");
    if (!xclip) return {};
    fs::create_directories(folder + "/late");
    const std::string tool = folder + "/late/xclip";
    std::ofstream(tool) << "#!/bin/sh\n"
                           "case \" $* \" in\n"
                           "  *\" -i \"*) text=\"$(cat; echo x)\"\n"
                           "    (sleep 0.3; printf %s \"${text%x}\" | "
                        << *xclip
                        << " \"$@\") >/dev/null 2>&1 &\n"
                           "    exit 0 ;;\n"
                           "  *) exec "
                        << *xclip << " \"$@\" ;;\nesac\n";
    fs::permissions(tool, fs::perms::owner_all);
    return folder + "/late";
}

// Regression: the clipboard tool ends before its helper has taken the clipboard over, and the
// next chart's read found the clipboard without the row just put there, which was then lost.
TEST_F(ProgramRunTest, ClipboardRunLeavesEachChartsLastPointWithItsLimitsOnTheDesktopClipboard) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    const std::string late = lateClipboardTool(folder);
    ASSERT_FALSE(late.empty()) << "xclip is not installed";
    const char* path = std::getenv("PATH");
    struct Case {
        const char* name;
        std::vector<std::string> extra;
    };
    const Case cases[] = {
        {"the desktop's clipboard tool", {}},
        {"a clipboard tool whose helper comes late", {"PATH=" + late + ":" + (path ? path : "/usr/bin:/bin")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectBothChartsOnTheClipboard(c.extra);
    }
}

void ProgramRunTest::expectBothChartsOnTheClipboard(const std::vector<std::string>& extra) {
    std::string why;
    ASSERT_TRUE(WriteDesktopClipboard("", why)) << why;
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6}, "Line A");
    const std::string b = chart("b.vgc", {5, 7, 4, 8, 6}, "Line B");
    Outcome r = run({"/addtoclipboard", "/multiopen", list("clip\r\n" + a + "\r\n" + b + "\r\n")}, true, extra);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(result("clip"), "ok");
    std::optional<std::string> text = ReadDesktopClipboard(why);
    ASSERT_TRUE(text) << why;
    std::vector<std::string> rows = split(*text, '\n');
    ASSERT_EQ(rows.size(), 3u) << *text;
    EXPECT_EQ(rows[0], "Path & Filename\tFilename\tTitle\tPoint Number\tAxis Label\tValue\tLCL\tCentre Line\tUCL\t\r");
    const char* titles[] = {"Line A", "Line B"};
    const std::string* paths[] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(titles[i]);
        std::vector<std::string> f = split(rows[static_cast<size_t>(i) + 1], '\t');
        ASSERT_EQ(f.size(), 10u) << rows[static_cast<size_t>(i) + 1];
        EXPECT_EQ(f[0], *paths[i]);
        EXPECT_EQ(f[1], fs::path(*paths[i]).filename().string());
        EXPECT_EQ(f[2], titles[i]);
        EXPECT_EQ(f[3], "5");
        EXPECT_EQ(f[5], "6");       // the last value
        EXPECT_EQ(f[6], "0");       // LCL: 6 - 2.66 x 2.75 is below 0
        EXPECT_EQ(f[7], "6");       // centre line: the mean
        EXPECT_EQ(f[8], "13.315");  // UCL: 6 + 2.66 x 2.75
        EXPECT_EQ(f[9], "\r");
    }
}

// A clipboard tool that reads the text and fails: the run says so as soon as the tool has ended,
// without waiting out the time the clipboard has to show the text, and its result is "error".
TEST_F(ProgramRunTest, AClipboardToolThatFailsFailsTheRunAtOnceWithItsExitCode) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    fs::create_directories(folder + "/failing");
    std::ofstream(folder + "/failing/xclip") << "#!/bin/sh\ncat >/dev/null\nexit 3\n";
    fs::permissions(folder + "/failing/xclip", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    Outcome r = run({"/addtoclipboard", "/multiopen", list("clip\r\n" + a + "\r\n")}, true,
                    {"PATH=" + folder + "/failing:" + (path ? path : "/usr/bin:/bin")});
    ASSERT_FALSE(r.timedOut);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(result("clip"), "error");
    EXPECT_NE(r.errors.find("The clipboard tool failed (exit code 3)."), std::string::npos) << r.errors;
    EXPECT_LT(r.seconds, 4.0) << "the run waited for the clipboard after its tool had failed";
}

// An owner of the clipboard of the test's own: xclip in the foreground, holding the text until
// it is ended, and stopped or let go on again as the test needs.
class ClipboardOwner {
public:
    explicit ClipboardOwner(const std::string& text) {
        std::string why;
        pid_ = static_cast<pid_t>(StartXClipboardHolder(text, why).processId);
    }
    ~ClipboardOwner() { end(); }
    bool started() const { return pid_ > 0; }
    void stop() { kill(pid_, SIGSTOP); }
    // Once it has ended, the clipboard has no owner unless another program has taken it since.
    void end() {
        if (pid_ <= 0) return;
        kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
};

// Regression: the program read the clipboard itself and took an owner that did not answer for
// an empty clipboard, then put a table of its own chart alone in place of the one there.
TEST_F(ProgramRunTest, AClipboardRunWhoseClipboardDoesNotAnswerSaysSoAndPutsNothingThere) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    const std::string table = "Path & Filename\tFilename\t\r\nkept\tkept\t\r\n";
    ClipboardOwner owner(table);
    ASSERT_TRUE(owner.started());
    std::string why;
    std::optional<std::string> shown;
    for (int i = 0; i < 500 && shown != table; ++i) {
        shown = ReadDesktopClipboard(why);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(shown, table) << why;
    owner.stop();
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    Outcome r = run({"/addtoclipboard", "/multiopen", list("clip\r\n" + a + "\r\n")}, true);
    // Ended, not let go on: let go on, it answers the requests that the run gave up on, and may end
    // on them while it takes the next (xclip ends when an asker has gone), which then never
    // gets its answer.
    owner.end();
    ASSERT_FALSE(r.timedOut);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(result("clip"), "error");
    EXPECT_NE(r.errors.find("did not answer in time"), std::string::npos) << r.errors;
    // Nothing of the run's was put there: with the test's owner gone, what the clipboard holds is
    // the run's, if anything.
    const std::optional<std::string> after = ReadDesktopClipboard(why);
    ASSERT_TRUE(after) << why;
    EXPECT_EQ(after->find(a), std::string::npos) << *after;
}

// Regression: with the settings folder on a full disk a /save run saved the chart, said
// nothing, wrote no result and ended with 0, so its caller waited for ever. A file-size limit
// stands in for the full disk (a small file system cannot be mounted without root, and root
// writes into read-only folders): the settings file is made larger than the limit and the chart
// stays well below it, so that only the settings cannot be written. Without root a folder of
// settings that cannot be written is the second way.
TEST_F(ProgramRunTest, ASaveRunWhoseResultCannotBeStoredSaysSoAndEndsWithOne) {
    struct Case {
        const char* name;
        bool byFileSizeLimit;
    };
    for (const Case& c : {Case{"a full disk", true}, Case{"a folder that cannot be written", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.byFileSizeLimit && ::geteuid() == 0) continue;  // root writes there all the same
        fs::remove_all(folder + "/config");
        fs::create_directory(folder + "/config");
        const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
        constexpr std::size_t kLimit = 200000;
        store("Notes", "Long", std::string(c.byFileSizeLimit ? 2 * kLimit : 10, 'x'));
        ASSERT_LT(fs::file_size(a), kLimit / 4);
        const std::string job = list("\tMicroChartTitle1stTABWithFilename\r\njob5\r\n" + a + "\tWeekly line\r\n");
        Outcome r;
        if (c.byFileSizeLimit) {
            testing::FileSizeLimit limit(kLimit);
            r = run({"/save", "/multiopeninfo", "/multiopen", job});
        } else {
            fs::permissions(folder + "/config/varigram", fs::perms::owner_read | fs::perms::owner_exec);
            r = run({"/save", "/multiopeninfo", "/multiopen", job});
            fs::permissions(folder + "/config/varigram", fs::perms::owner_all);
        }
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.exitCode, 1) << r.errors;
        EXPECT_NE(r.errors.find("the result \"ok\" of the run could not be stored"), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find(folder + "/config/varigram"), std::string::npos) << r.errors;
        EXPECT_EQ(result("job5"), "(absent)");
        EXPECT_NE(ReadWholeFile(a).find("MiscVarsVG\tWeekly line\t"), std::string::npos);  // the chart itself was saved
    }
}

// Regression: settings files that could not be read were passed over in silence: a batch run
// ended with 0 without a word, and a damaged file of the user's went over a copy kept before. The
// run says it once on its error stream and goes on with the settings it has.
TEST_F(ProgramRunTest, ABatchRunTellsSettingsFilesThatCannotBeReadOnceAndGoesOn) {
    const std::string machine = folder + "/machine/machine.hive";
    const std::string user = folder + "/config/varigram/user.hive";
    const auto randomBytes = [](unsigned seed) {
        std::mt19937 bytes(seed);
        std::string text(3000, '\0');
        for (char& c : text) c = static_cast<char>(bytes());
        return text;
    };
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string told;
        bool bindsRoot;
    };
    const Case cases[] = {
        {"machine settings of random bytes", [&] { std::ofstream(machine, std::ios::binary) << randomBytes(1); },
         "The machine-wide settings in " + machine + " are damaged: ", true},
        {"a folder for the machine settings", [&] { fs::create_directory(machine); },
         "The machine-wide settings in " + machine + " could not be read: Is a directory.", true},
        {"machine settings that may not be read",
         [&] {
             std::ofstream(machine) << "varigram-hive 1\n";
             fs::permissions(machine, fs::perms::none);
         },
         "The machine-wide settings in " + machine + " could not be read: Permission denied.", false},
        {"the user's settings damaged",
         [&] {
             fs::create_directories(folder + "/config/varigram");
             std::ofstream(user, std::ios::binary) << randomBytes(2);
         },
         "The file as it was is kept as " + user + ".damaged,", true},
        {"the user's settings damaged again", [&] { std::ofstream(user, std::ios::binary) << randomBytes(3); },
         "The file as it was is kept as " + user + ".damaged.2,", true},
    };
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bindsRoot && ::geteuid() == 0) continue;  // file permissions do not bind the root user
        fs::remove_all(machine);
        c.spoil();
        Outcome r = run({"/save", a});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        std::size_t told = 0;
        for (std::size_t at = r.errors.find(c.told); at != std::string::npos; at = r.errors.find(c.told, at + 1))
            ++told;
        EXPECT_EQ(told, 1u) << r.errors;
    }
    EXPECT_EQ(ReadWholeFile(user + ".damaged"), randomBytes(2)) << "the first copy kept stays as it was";
}

// A start that someone sees tells machine settings that cannot be read in a box, before its
// window; once it is answered the window comes.
TEST_F(ProgramRunTest, WithItsOwnDisplayAStartTellsMachineSettingsThatCannotBeReadInABoxFirst) {
    for (const char* tool : {"Xvfb", "xwininfo", "xdotool"})
        if (!test::OnPath(tool)) GTEST_SKIP() << "needs " << tool << ", which scripts/setup.sh installs";
    test::TestDisplay x;
    std::string why;
    ASSERT_TRUE(x.Start(why)) << why;
    fs::create_directory(folder + "/machine/machine.hive");
    store("DontShowAgain", "WelcomeStartUpGuide", "2");  // the welcome of a first start would wait too
    const pid_t program =
        start({}, false, {"DISPLAY=" + x.display(), "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder + "/no-bus"});
    ASSERT_GT(program, 0);
    std::vector<std::string> boxes, windows;
    for (int i = 0; i < 600 && boxes.empty() && windows.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        boxes = x.ShownBoxes();
        windows = x.ShownTitled(" - Varigram");
    }
    EXPECT_TRUE(windows.empty()) << "the window came before the box";
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(x.TypeInto(boxes[0], "Return"));
    for (int i = 0; i < 600 && windows.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        windows = x.ShownTitled(" - Varigram");
    }
    EXPECT_EQ(windows.size(), 1u) << "no window once the box was answered";
    EXPECT_TRUE(x.ShownBoxes().empty());
    kill(program, SIGTERM);
    const Outcome r = finish(program);
    EXPECT_EQ(r.errors.find("machine-wide"), std::string::npos) << "the box is not also on the error stream";
}

// Regression: with a display, every batch run made Qt's accessibility bridge, which started a
// session bus where there was none (and under the sanitizers ended the run with 1 for the buffer
// that libdbus keeps). A stand-in for the bus starter notes each call.
TEST_F(ProgramRunTest, WithADisplayABatchRunStartsNoSessionBus) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    fs::create_directory(folder + "/bin");
    const std::string starter = folder + "/bin/dbus-launch";
    std::ofstream(starter) << "#!/bin/sh\ntouch \"$0.called\"\nexit 1\n";
    fs::permissions(starter, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    const std::vector<std::string> extra = {"PATH=" + folder + "/bin:" + (path ? path : "/usr/bin:/bin")};
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
    };
    const Case cases[] = {
        {"a run that goes well", {"/save", "/multiopen", list("job\r\n" + a + "\r\n")}, 0},
        {"a run that answers its own error box", {"/save", folder + "/missing.vgc"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome r = run(c.arguments, true, extra);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.errors;
        EXPECT_FALSE(fs::exists(starter + ".called"));
    }
}

// Regression: under X a batch run ended through the application object's destructor, which
// read and parsed the whole font configuration only to free it. The run is of one chart, which
// shows no progress window (a list run's comes once the run has lasted half a second, and reads
// the fonts to draw itself, which on a loaded machine it may).
TEST_F(ProgramRunTest, WithADisplayABatchRunEndsWithAllWrittenAndReadsNoFontConfiguration) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server (runs under xvfb-run)";
    const std::string fonts = folder + "/fonts.conf";
    std::ofstream(fonts)
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include></fontconfig>\n";
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, fonts.c_str(), IN_OPEN), 0);
    const std::string a = chart("a.vgc", {5, 7, 4, 8, 6});
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(3);
    fs::last_write_time(a, old);
    const std::string before = ReadWholeFile(a);
    Outcome r = run({"/save", a}, true, {"FONTCONFIG_FILE=" + fonts});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.signal, 0);
    EXPECT_GT(fs::last_write_time(a), old + std::chrono::hours(2)) << "the chart was not saved";
    EXPECT_EQ(ReadWholeFile(a), before);
    alignas(inotify_event) char buffer[4096];
    const ssize_t events = ::read(watch, buffer, sizeof buffer);
    ::close(watch);
    EXPECT_LE(events, 0) << "the font configuration was read";
}

// The files in a folder whose names hold marker.
std::vector<std::string> namesWith(const std::string& folder, const std::string& marker) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(marker) != std::string::npos) found.push_back(e.path().string());
    return found;
}

// The chart as it must be after any run: the old file byte for byte, or the new one whole.
void expectOldOrNewWhole(const std::string& path, const std::string& old, const std::string& newTitle) {
    const std::string now = ReadWholeFile(path);
    if (now == old) return;
    EXPECT_NE(now.find("MiscVarsVG\t" + newTitle + "\t"), std::string::npos) << "neither the old nor the new file";
    WorkingChart read;
    const ChartReadResult r = LoadChartFile(path, read);
    EXPECT_EQ(r.status, ChartReadStatus::read) << r.message;
    EXPECT_EQ(read.TNVal, 19999);
}

// Regression: a save killed while its temporary file was written left that file beside the chart
// for good, and every killed run left its undo and redo files in the temporary folder. Half of the
// kills come at a random moment of the run, half just after the temporary file appears.
TEST_F(ProgramRunTest, SavesKilledAtAnyMomentLeaveTheChartWholeAndTheNextSaveAndStartClearUp) {
    const std::string charts = folder + "/charts";
    fs::create_directory(charts);
    const std::string a = chart("charts/line.vgc", std::vector<float>(20000, 12.5f));
    auto saveRun = [&](const std::string& title) {
        const std::string job = list("\tMicroChartTitle1stTABWithFilename\r\njob\r\n" + a + "\t" + title + "\r\n");
        return std::vector<std::string>{"/save", "/multiopeninfo", "/multiopen", job};
    };
    // One whole run shows how long a run takes here, and that a save changes the chart.
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(run(saveRun("First")).exitCode, 0);
    const auto runTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    ASSERT_NE(ReadWholeFile(a).find("MiscVarsVG\tFirst\t"), std::string::npos);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, charts.c_str(), IN_CREATE), 0);
    // The killed runs' waits share one budget, well inside the test run's time-out: on a disk so
    // busy that the runs stall in it, the test fails with what the runs were doing.
    const auto budgetEnds = std::chrono::steady_clock::now() + std::chrono::seconds(200);
    bool budgetSpent = false;
    // Whether a run has ended (it is left to finish() to collect).
    auto hasEnded = [](pid_t pid) {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
    };
    // Whether the run's temporary file has appeared in the charts folder, after the events so far.
    auto sawTemporaryFileOf = [&](pid_t pid, int waitMs) {
        const std::string marker = ".vgsave-" + std::to_string(pid) + "-";
        alignas(inotify_event) char buffer[4096];
        pollfd p{watch, POLLIN, 0};
        while (::poll(&p, 1, waitMs) > 0) {
            const ssize_t n = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && std::string(e->name).find(marker) != std::string::npos) return true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
            waitMs = 0;
        }
        return false;
    };
    // Waits until the run makes its temporary file; a save run that ends without one fails.
    auto awaitTemporaryFileOf = [&](pid_t pid) {
        while (std::chrono::steady_clock::now() < budgetEnds) {
            if (sawTemporaryFileOf(pid, 5)) return true;
            // The file is made before the run can end: the events are read once more after it.
            if (hasEnded(pid)) {
                if (sawTemporaryFileOf(pid, 0)) return true;
                ADD_FAILURE() << "the save run ended without making a temporary file";
                return false;
            }
        }
        ADD_FAILURE() << "no temporary file within the test's 200 s:\n" << testing::ProcessStateReport(pid);
        budgetSpent = true;
        return false;
    };
    // Sleeps as long as the budget allows.
    auto pause = [&](std::chrono::microseconds length) {
        std::this_thread::sleep_until(std::min(std::chrono::steady_clock::now() + length, budgetEnds));
    };
    // Every save gives the chart a title of its own, so that one that lands always changes it.
    int saves = 0;
    auto killSaves = [&](int count) {
        for (int i = 0; i < count && !budgetSpent; ++i) {
            const std::string old = ReadWholeFile(a);
            const std::string title = "Run " + std::to_string(++saves);
            const pid_t pid = start(saveRun(title));
            ASSERT_GT(pid, 0);
            // The last kill of a series comes while the save writes: that run has made its
            // undo files by then, so something is always left for the clean-up.
            if (i % 2 == count % 2 || i == count - 1) {
                if (awaitTemporaryFileOf(pid)) pause(std::chrono::microseconds(random() % 300));
            } else {
                pause(std::chrono::microseconds(random() % runTime.count()));
            }
            ::kill(pid, SIGKILL);
            finish(pid);
            expectOldOrNewWhole(a, old, title);
        }
    };

    // On a loaded machine a kill that waited for the temporary file can still come after the save
    // has renamed it into place; more saves are killed as the file appears until one lands.
    auto killUntilATemporaryFileIsLeft = [&] {
        for (int extra = 0; extra < 40 && !budgetSpent && namesWith(charts, ".vgsave-").empty(); ++extra) killSaves(1);
    };

    killSaves(30);
    killUntilATemporaryFileIsLeft();
    ASSERT_FALSE(budgetSpent);
    EXPECT_FALSE(namesWith(charts, ".vgsave-").empty()) << "no kill came while a temporary file was written";
    EXPECT_FALSE(undoFilesLeft().empty());
    // One more save: its start clears the temporary folder, its open and its save beside the chart.
    const std::string old = ReadWholeFile(a);
    Outcome r = run(saveRun("Final"));
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(ReadWholeFile(a).find("MiscVarsVG\tFinal\t"), std::string::npos);
    expectOldOrNewWhole(a, old, "Final");
    EXPECT_EQ(namesWith(charts, ""), std::vector<std::string>{a});
    EXPECT_EQ(undoFilesLeft(), std::vector<std::string>{});

    // More killed saves, then one more start that only opens the chart. What a copy that runs now
    // is writing, and history files kept on purpose (read-only), stay.
    killSaves(10);
    killUntilATemporaryFileIsLeft();
    ASSERT_FALSE(budgetSpent);
    EXPECT_FALSE(namesWith(charts, ".vgsave-").empty());
    EXPECT_FALSE(undoFilesLeft().empty());
    // The running copy's files are held in use; the id in their names is one that the next
    // start may well find running, as ids are used again, and decides nothing.
    const std::string reused = std::to_string(::getpid());
    const std::string ofARunningCopy = a + ".vgsave-" + reused + "-r4nn1n";
    const std::string runningHistory = folder + "/tmp/vgu" + reused + "-r4nn1n";
    const std::string keptHistory = folder + "/tmp/vgr" + std::to_string(testing::EndedProcessId()) + "-k3ptRO";
    const std::string leftUnderAReusedId = folder + "/tmp/vgr" + reused + "-l3ftXX";
    for (const std::string& p : {ofARunningCopy, runningHistory, keptHistory, leftUnderAReusedId})
        std::ofstream(p) << "in use";
    fs::permissions(keptHistory, fs::perms::owner_read);
    std::vector<int> holders;
    for (const std::string& p : {ofARunningCopy, runningHistory}) {
        holders.push_back(::open(p.c_str(), O_RDWR | O_CLOEXEC));
        ASSERT_TRUE(HoldFileInUse(holders.back())) << p;
    }
    const std::string beforeStart = ReadWholeFile(a);
    r = run({a});
    EXPECT_EQ(r.exitCode, 1) << r.errors;  // a start without display
    EXPECT_EQ(ReadWholeFile(a), beforeStart);
    EXPECT_EQ(namesWith(charts, ".vgsave-"), std::vector<std::string>{ofARunningCopy});
    std::vector<std::string> left = undoFilesLeft();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{fs::path(keptHistory).filename(), fs::path(runningHistory).filename()}));
    for (int holder : holders) ::close(holder);
    ::close(watch);
}

// A chart linked to a table of a database file, updated as its file opens: the batch run
// fetches the rows and saves them; with the database gone it reports the failure and leaves the
// chart file as it was.
TEST_F(ProgramRunTest, ABatchRunUpdatesALinkedChartOrReportsThatItsDataCouldNotBeRead) {
    const std::string database = folder + "/readings.db";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readings"));
        db.setDatabaseName(QString::fromStdString(database));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("create table readings (width real)")));
        ASSERT_TRUE(q.exec(QStringLiteral("insert into readings values (11), (12), (13)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("readings"));

    WorkingChart c;
    SetNewChartDefaults(c);
    c.CType = -1;
    c.ExDataFileType = 4;
    c.ExDataOtherBeforeFileName = "Driver={SQLite3 ODBC Driver};Database=" + database + ";";
    c.ExDataTable = "readings";
    c.ExDataSQL = "SELECT width FROM readings";
    c.ExDataChartFields.at(0) = "width";
    c.ExDataUpdateOnStartup = -1;
    const std::string linked = folder + "/linked.vgc";
    ASSERT_EQ(WriteChartFile(linked, c).errorNumber, 0);

    Outcome r = run({"/save", "/multiopen", list("fetch\r\n" + linked + "\r\n")});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(result("fetch"), "ok") << r.errors;
    WorkingChart read;
    ASSERT_EQ(LoadChartFile(linked, read).status, ChartReadStatus::read);
    EXPECT_EQ(read.ExDataLastIndex, "3");
    EXPECT_FLOAT_EQ(read.XData[2], 13);

    fs::remove(database);
    const std::string before = ReadWholeFile(linked);
    r = run({"/save", "/multiopen", list("gone\r\n" + linked + "\r\n")});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(result("gone"), "error") << r.errors;
    EXPECT_EQ(ReadWholeFile(linked), before);
}

// A chart whose slicing this version cannot read (a later version of the slicing made it, or it
// names a calculation that is none of the aggregates): opening it runs nothing by that slicing,
// so the chart keeps its points and labels as saved, its link stays as it was written, and the
// run says why once.
TEST_F(ProgramRunTest, ASaveRunOfAChartWithASlicingItCannotReadKeepsItsLabelsAndLinkAndSaysSoOnce) {
    test::ScratchDatabase db(test::DatabaseKind::PostgreSQL);
    db.execute({"CREATE TABLE orders (\"OrderDate\" date, \"Qty\" integer)",
                "INSERT INTO orders SELECT DATE '2016-01-01' + g, 1 FROM generate_series(0, 3200) g"});
    struct Case {
        const char* file;
        const char* slicing;
        const char* told;
    };
    const Case cases[] = {
        {"later slicing.vgc", "slice3\tlabelsdates;\torders\tOrderDate\tm\tcount\t\t-1\tmf\tnew item\t",
         "later version of the slicing"},
        {"median slicing.vgc", "slice1\tlabelsdates;\torders\tOrderDate\tm\tMedian\tQty\t-1\tmf\tnew item\t",
         "name the calculation \"Median\", which is none of"},
    };
    for (const Case& k : cases) {
        std::vector<float> values;
        for (int i = 0; i < 105; ++i) values.push_back(float(20 + i % 9));
        WorkingChart c = chartOf(values, "Orders by month");
        for (Long i = 0; i < 105; ++i)
            c.HAxL[i] = MonthName(Integer(i % 12 + 1), true) + " " + std::to_string(2016 + i / 12);
        c.HAxLT = 5;
        c.ExDataFileType = 4;
        c.ExDataOtherBeforeFileName = db.connectionString();
        c.ExDataIndexField = "IndexField";
        c.ExDataLabelField = "LabelsField";
        c.ExDataChartFields.at(0) = "DataField";
        c.ExDataSQL =
            "Select CAST(EXTRACT(YEAR FROM \"OrderDate\")*100+EXTRACT(MONTH FROM \"OrderDate\") AS integer) as "
            "IndexField, 'date' as LabelsField, Count(*)  as DataField From \"orders\"  Group By IndexField Order by "
            "1 ";
        c.ExDataUpdateOnStartup = -1;
        c.ExDataBlnUseAdvancedDLLHandling = true;
        c.ExDataStrCreateObjectName = "Tapline";
        c.ExDataStrAdvancedDetails1 = "1;\t";
        c.ExDataStrAdvancedDetails2 = k.slicing;
        const std::string sliced = saved(k.file, c);

        const Outcome r = run({"/save", sliced});
        ASSERT_FALSE(r.timedOut) << k.file;
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        std::size_t told = 0;
        for (std::size_t at = r.errors.find(k.told); at != std::string::npos; at = r.errors.find(k.told, at + 1))
            ++told;
        EXPECT_EQ(told, 1u) << k.file << ": " << r.errors;
        WorkingChart read;
        ASSERT_EQ(LoadChartFile(sliced, read).status, ChartReadStatus::read);
        ASSERT_EQ(read.TNVal, 104) << k.file;
        for (Long i = 0; i < 105; ++i) {
            EXPECT_EQ(read.HAxL[i], c.HAxL[i]) << k.file << " label " << i;
            EXPECT_FLOAT_EQ(read.XData[i], c.XData[i]) << k.file << " point " << i;
        }
        EXPECT_EQ(read.ExDataStrAdvancedDetails2, c.ExDataStrAdvancedDetails2) << k.file;
        EXPECT_EQ(read.ExDataSQL, c.ExDataSQL) << k.file;
    }
}

}  // namespace
}  // namespace vg
