// The program as an installation holds it. This test runs from an installation's bin folder, not
// from the build: the packaging test copies it beside the installed programs (its RUNPATH is the
// programs' own), so that it starts as they do and finds what they find: the machine settings,
// the components, the Help documents and the desktop's files that came with the installation.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/components/component_object.h"
#include "platform/components/component_registry.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/settings/user_settings.h"
#include "platform/shell/file_association.h"
#include "platform/shell/open_document.h"
#include "promptkit/logic/version_info.h"
#include "promptkit/preset_answers.h"
#include "runtime/errors.h"
#include "shared/database/logic/connection.h"
#include "shared/database/logic/driver_layer_on_first_use.h"
#include "shared/settings/registry_routines.h"
#include "tapline/slicing_dialog/frm_slicing.h"
#include "tests/support/mapped_files.h"
#include "tests/support/stand_in_opener.h"
#include "tests/support/x_session.h"
#include "varigram/addons/installed_components.h"
#include "varigram/app/desktop_host.h"
#include "varigram/app/program_for_main_window.h"
#include "varigram/handover/handover_server.h"
#include "varigram/handover/logic/topic_protocol.h"
#include "varigram/handover/topic_socket.h"
#include "varigram/mainwindow/frminput.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/panels/sql/station_sql.h"
#include "varigram/panels/station_database.h"
#include "varigram/printing/printer/qt_printer.h"
#include "varigram/printing/program_printer.h"
#include "varigram/startup/program_services.h"
#include "varigram/updates/update_schedule.h"
#include "varigram/version.h"
#include "varigram/windowframe/logic/help_documents.h"

extern char** environ;

namespace vg {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts an installed program with the environment given, its error stream into the file; a
// sanitizer run's options (report folder, suppressions) go on to it. Its process id, or 0.
pid_t spawnInstalled(std::vector<std::string> arguments, std::vector<std::string> env, const fs::path& errors) {
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    std::vector<char*> argv, envp;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}

// Waits at most the seconds for the program to end; true when it did.
bool endedWithin(pid_t pid, int seconds, int& status) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The installation this test runs in: its bin folder and the prefix above it.
struct Installation {
    fs::path programs = fs::path(RunningProgramFolder()).lexically_normal().parent_path();
    fs::path prefix = programs.parent_path();
    fs::path share = prefix / "share";
};

// The settings of a user of the test's own, and the machine settings chosen as the programs
// choose them.
class InstalledProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UseMachineSettingsOfProgram(Installation().programs.string());
        installRegistryUserSettings();
        InstallComponentListing(Installation().programs.string() + "/");
    }
    // Whether this machine has machine-wide settings of its own, which then stand before the
    // installation's copy.
    static bool machineHasItsOwn() {
        return fs::exists(fs::path(kMachineSettingsFolder) / kMachineHiveFileName) &&
               Installation().prefix.string() != "/usr";
    }

    Installation install;
};

TEST_F(InstalledProgram, ReadsTheMachineSettingsThatCameWithIt) {
    if (machineHasItsOwn()) GTEST_SKIP() << "the machine has settings of its own in " << kMachineSettingsFolder;
    EXPECT_EQ(hiveFolder(HKEY_LOCAL_MACHINE), InstallationMachineFolder(install.programs.string()));
    const std::string version = std::to_string(build::kVersionMajor) + "." + (build::kVersionMinor < 10 ? "0" : "") +
                                std::to_string(build::kVersionMinor);
    EXPECT_EQ(GetInstalledVersion("Varigram"), version);
    EXPECT_EQ(GetInstalledVersion("VGCombinedAddons"), version);
    // No download page is set for the update checker.
    EXPECT_FALSE(EnumerateMachineValues("Updater for SELVO Kelmor", "Defaults"));
    const std::vector<std::string> names = InstalledComponentNames();
    EXPECT_EQ(names, (std::vector<std::string>{"Tapline", "Hookup", "Sleuth", "Pinpoint"}));
}

// Every class is made from the installation's component folder, and every library of the tree in
// the process is the installation's.
TEST_F(InstalledProgram, MakesTheComponentsByClassNameFromTheInstalledFolder) {
    const fs::path components = install.prefix / "lib/varigram/components";
    for (const char* className : {"Tapline.clsData", "Tapline.clsSlice", "Hookup.clsConn", "Sleuth.clsData",
                                  "Sleuth.clsInfo", "Pinpoint.clsData", "Pinpoint.clsInfo"}) {
        ComponentObjectPtr made;
        EXPECT_NO_THROW(made = CreateObject(className)) << className;
        EXPECT_NE(made, nullptr) << className;
        const std::string stem = std::string(className).substr(0, std::string(className).find('.'));
        EXPECT_EQ(fs::path(ComponentLibraryFile(stem)).parent_path(), components) << className;
    }
    const char* build = std::getenv("VG_BUILD_DIR");
    ASSERT_NE(build, nullptr) << "VG_BUILD_DIR names the build folder that nothing may come from";
    std::set<std::string> fromTheInstallation;
    std::istringstream maps(testing::MappedFiles());
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string file = line.substr(slash);
        EXPECT_NE(file.rfind(build, 0), 0u) << "loaded from the build: " << file;
        if (file.rfind(install.prefix.string() + "/lib/varigram/", 0) == 0) fromTheInstallation.insert(file);
    }
    EXPECT_TRUE(fromTheInstallation.count((components / "sleuth.so").string()));
    EXPECT_TRUE(fromTheInstallation.count((install.prefix / "lib/varigram/libraries/libvarigram_runtime.so").string()));
}

// A start that serves later starts listens through the installation's socket library, which it
// loads then, and a second start talks to it through the same.
TEST_F(InstalledProgram, ListensAndConnectsThroughTheInstalledSocketLibrary) {
    struct Window : HandOverMainWindow {
        bool ChartWindowOpen() override { return false; }
        void CloseChartWindowForOpen() override {}
        void OpenChartFile(const std::string&) override {}
        void EnableChartTabs() override {}
        void RecordUserAction() override {}
        void DoNow(const std::string&) override {}
        void ActivateMainWindow() override {}
    } window;
    std::string pattern = (fs::temp_directory_path() / "vginstsockXXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    const std::string path = HandOverSocketPath(folder);
    {
        HandOverServer server;
        std::string why;
        ASSERT_TRUE(server.Claim(path, why)) << why;
        server.Serve(window);
        auto asked = std::async(std::launch::async, [&] {
            std::unique_ptr<TopicConversation> conversation = LocalTopicConnector(path, 2000).Connect();
            return conversation ? conversation->Request(kItemStatus) : std::nullopt;
        });
        while (asked.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            QCoreApplication::processEvents();
        const std::optional<std::string> status = asked.get();
        ASSERT_TRUE(status.has_value());
        EXPECT_FALSE(status->empty());
    }
    fs::remove_all(folder);
    const std::string library = (install.prefix / "lib/varigram/libraries" / kLineSocketLibraryFile).string();
    EXPECT_TRUE(testing::IsMapped(library)) << library << " was not loaded";
}

// A print loads the installation's printing library then, and writes its PDF file through it.
TEST_F(InstalledProgram, PrintsAPdfFileThroughTheInstalledPrintingLibrary) {
    std::string pattern = (fs::temp_directory_path() / "vginstprintXXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    const std::string pdf = folder + "/page.pdf";
    programPrinter().PrintToPdf(QString::fromStdString(pdf));
    {
        std::unique_ptr<PrintDocument> document = programPrinter().StartDocument("Installed");
        document->Page().Line(1440, 1440, 4320, 1440, 0);
        document->End();
    }
    EXPECT_EQ(readFile(pdf).substr(0, 5), "%PDF-");
    fs::remove_all(folder);
    const std::string library = (install.prefix / "lib/varigram/libraries" / kQtPrinterLibraryFile).string();
    EXPECT_TRUE(testing::IsMapped(library)) << library << " was not loaded";
}

// A connection, and a station chart's table, load the installation's libraries on Qt SQL then:
// here to be told that the file is not there.
TEST_F(InstalledProgram, ReachesDatabasesThroughTheInstalledLibrariesOnQtSql) {
    const std::string missing = (fs::temp_directory_path() / "vginstdb-none" / "readings.db").string();
    db::InstallDriverLayerOnFirstUse();
    db::Connection connection;
    try {
        connection.Open("Driver={SQLite3 ODBC Driver};Database=" + missing + ";");
        ADD_FAILURE() << "a missing file was opened";
    } catch (const BasicError& e) {
        EXPECT_NE(e.description().find(missing), std::string::npos) << e.description();
    }
    db::installBackend(nullptr);
    WorkingChart chart;
    chart.ExDataFileName = missing;
    chart.ExDataFileType = 1;
    EXPECT_EQ(OpenStationDatabase(chart), nullptr);
    for (const char* file : {db::kDriverLayerLibraryFile, kStationSqlLibraryFile}) {
        const std::string library = (install.prefix / "lib/varigram/libraries" / file).string();
        EXPECT_TRUE(testing::IsMapped(library)) << library << " was not loaded";
    }
}

// The main window as the program makes it, on the offscreen platform: its Add-On menu holds the
// package's two add-ons, and every document of its Help menu is there.
TEST_F(InstalledProgram, TheMainWindowListsTheAddOnsAndFindsItsHelpDocuments) {
    AppState& state = appState();
    state.programPath = (install.programs / "varigram").string();
    state.ProgramFolder = install.programs.string() + "/";
    state.unattended = true;
    promptkit::setUnattended(true);
    promptkit::setProgramInternalName("Varigram");
    // The window's first activation starts no update check: the checker would outlive the test.
    SaveSetting(kUpdaterApplication, kUpdaterSection, "AutoUpdate", "0");
    DesktopWindows desktop;
    const ScopedWindowPorts ports(desktop.ports());
    DesktopAppHost host;
    InstallProgramServices();
    state.associationPlaces = DefaultAssociationPlaces(state.programPath);
    state.associationPlaces.refreshDatabases = false;
    {
        FrmInput window(ProgramForMainWindow(host, state), state, desktop.ports());
        const ScopedWindowPorts windowPorts(window.ports());
        window.shutDownProgram = [] {};
        ASSERT_FALSE(window.FormLoad());
        window.show();
        QApplication::processEvents();
        QStringList items;
        auto* addOns = window.findChild<QMenu*>(QStringLiteral("mnuAddOn"));
        ASSERT_NE(addOns, nullptr);
        for (QAction* action : addOns->actions())
            if (action->isVisible() && action->isEnabled()) items << action->text();
        EXPECT_EQ(items, (QStringList{QStringLiteral("&Diagnose ..."), QStringLiteral("The Tallyboard &Symbols ...")}));
        // For a person to look at: the window with its Add-On menu opened from the menu bar.
        if (const QString shots = qEnvironmentVariable("VG_SCREENSHOT_DIR"); !shots.isEmpty()) {
            window.resize(1000, 700);
            QMenuBar* bar = window.menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(addOns->menuAction()).center());
            EXPECT_TRUE(QTest::qWaitFor([addOns] { return addOns->isVisible(); }));
            window.grab().save(shots + QStringLiteral("/installed_main_window.png"));
            addOns->grab().save(shots + QStringLiteral("/installed_addon_menu.png"));
            addOns->close();
        }
        for (HelpDocument document : kHelpDocuments)
            EXPECT_TRUE(fs::exists(HelpDocumentPath(state.ProgramFolder, document)))
                << HelpDocumentPath(state.ProgramFolder, document);
    }
    ResetProgramServices();
    for (const char* name : {tapline::kSlicingHelpDocument, tapline::kAliasesHelpDocument})
        EXPECT_TRUE(fs::exists(DocumentsFolderOfProgram(state.ProgramFolder) + name)) << name;
    EXPECT_TRUE(fs::is_directory(HelpDocumentPath(state.ProgramFolder, HelpDocument::addOnsFolder)));
}

// The desktop opens chart files with the program, under the type the program registers for a user.
TEST_F(InstalledProgram, TheDesktopKnowsTheProgramsAndTheirFileType) {
    const std::string types = readFile(install.share / "mime/packages/varigram.xml");
    EXPECT_NE(types.find(std::string("type=\"") + kChartFileMimeType + "\""), std::string::npos) << types;
    EXPECT_NE(types.find("pattern=\"*.vgc\""), std::string::npos) << types;
    const std::string entry = readFile(install.share / "applications" / kDesktopEntryName);
    EXPECT_NE(entry.find(std::string("MimeType=") + kChartFileMimeType + ";"), std::string::npos) << entry;
    for (const char* program : {"varigram", "webloom", "updater"}) {
        EXPECT_TRUE(fs::exists(install.programs / program)) << program;
        const std::string icon = program == std::string("varigram") ? "varigram" : std::string("varigram-") + program;
        EXPECT_TRUE(fs::exists(install.share / "icons/hicolor/scalable/apps" / (icon + ".svg"))) << icon;
        const std::string desktopFile = program == std::string("varigram") ? kDesktopEntryName : icon + ".desktop";
        const std::string text = readFile(install.share / "applications" / desktopFile);
        EXPECT_NE(text.find(std::string("\nExec=") + program), std::string::npos) << desktopFile;
        EXPECT_NE(text.find("\nIcon=" + icon + "\n"), std::string::npos) << desktopFile;
    }
    EXPECT_TRUE(fs::exists(install.share / "icons/hicolor/scalable/mimetypes/application-x-varigram-spc.svg"));
}

// The installed program saves the installed sample chart in a batch run, with no display.
TEST_F(InstalledProgram, SavesTheSampleChartInABatchRun) {
    const fs::path sample = install.share / "varigram/samples/Line 4.vgc";
    ASSERT_TRUE(fs::exists(sample));
    const fs::path folder = fs::temp_directory_path() / ("vginstalled-" + std::to_string(getpid()));
    fs::create_directories(folder / "home");
    const fs::path chart = folder / "Line 4.vgc";
    fs::copy_file(sample, chart);
    const auto before = fs::last_write_time(chart) - std::chrono::hours(1);
    fs::last_write_time(chart, before);

    const std::vector<std::string> env{"HOME=" + (folder / "home").string(),
                                       "TMPDIR=" + folder.string(),
                                       "XDG_CONFIG_HOME=" + (folder / "home/config").string(),
                                       "XDG_DATA_HOME=" + (folder / "home/data").string(),
                                       "LC_ALL=C",
                                       "PATH=/usr/bin:/bin"};
    const pid_t pid =
        spawnInstalled({(install.programs / "varigram").string(), "/save", chart.string()}, env, folder / "errors.txt");
    ASSERT_GT(pid, 0);
    int status = 0;
    if (!endedWithin(pid, 30, status)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the batch run did not end within 30 seconds";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(folder / "errors.txt");
    EXPECT_GT(fs::last_write_time(chart), before);
    EXPECT_NE(readFile(chart).substr(0, 80).find("(C) SELVO CONSULTANCY, SAVE VERSION "), std::string::npos)
        << readFile(chart).substr(0, 80);
    fs::remove_all(folder);
}

// A new user's first start of the installed program as the desktop starts it, its window on an X
// server of the test's own: a fresh home without a mimeapps.list, the installation's data folder
// the desktop's (with the MIME database that the install's triggers make), and the program found
// on PATH, as the package's desktop entry names it. Regression: this start asked whether the
// chart-file extension, "in use by another version", should be used by this one. No box comes
// before the sample chart is shown; Help's manual with nothing to open it (a stand-in opener that
// fails) is told in a box.
TEST_F(InstalledProgram, ANewUsersFirstStartShowsTheSampleChartWithoutABoxAndTellsAManualThatCannotOpen) {
    for (const char* tool : {"Xvfb", "xwininfo", "xdotool"})
        if (!test::OnPath(tool)) GTEST_SKIP() << "needs " << tool << ", which scripts/setup.sh installs";
    test::TestDisplay x;
    std::string why;
    ASSERT_TRUE(x.Start(why)) << why;
    const fs::path folder = fs::temp_directory_path() / ("vgfirst-" + std::to_string(getpid()));
    for (const char* sub : {"home", "runtime", "tmp", "xdg"}) fs::create_directories(folder / sub);
    fs::permissions(folder / "runtime", fs::perms::owner_all);
    const fs::path chart = folder / "home/Line 4.vgc";
    fs::copy_file(install.share / "varigram/samples/Line 4.vgc", chart);
    const testing::StandInOpener opener(folder.string());
    std::vector<std::string> env{
        "HOME=" + (folder / "home").string(),
        "XDG_CONFIG_HOME=" + (folder / "home/.config").string(),
        "XDG_DATA_HOME=" + (folder / "home/.local/share").string(),
        "XDG_DATA_DIRS=" + install.share.string(),
        "XDG_CONFIG_DIRS=" + (folder / "xdg").string(),
        "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
        "TMPDIR=" + (folder / "tmp").string(),
        "DISPLAY=" + x.display(),
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder / "no-bus").string(),
        "LC_ALL=C",
        "PATH=" + (folder / "stand-in-opener").string() + ":" + install.programs.string() + ":/usr/bin:/bin"};
    const pid_t program =
        spawnInstalled({(install.programs / "varigram").string(), chart.string()}, env, folder / "errors.txt");
    ASSERT_GT(program, 0);
    // A program left running by a failed check is ended with the test.
    struct Left {
        pid_t pid;
        ~Left() {
            if (pid <= 0) return;
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } left{program};
    // The chart's window, or a box before it: whatever comes first.
    std::vector<std::string> windows, boxes;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (windows.empty() && boxes.empty() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        boxes = x.ShownBoxes();
        windows = x.ShownTitled("Line 4.vgc - Varigram");
    }
    EXPECT_TRUE(boxes.empty()) << "a box came at the first start";
    ASSERT_FALSE(windows.empty()) << "the chart's window did not show:\n" << readFile(folder / "errors.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(x.ShownBoxes().empty()) << "a box came once the window had shown";
    EXPECT_FALSE(fs::exists(folder / "home/.local/share/applications" / kDesktopEntryName))
        << "the association of this installation was written again for the user";

    // F1: the manual, which nothing can open. The chart's window takes the key; the main window,
    // titled alike, goes out of sight as it opens.
    bool typed = false;
    for (int i = 0; i < 50 && !typed; ++i) {
        for (const std::string& window : x.ShownTitled("Line 4.vgc - Varigram"))
            if (!typed) typed = x.TypeInto(window, "F1");
        if (!typed) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(typed) << "F1 could not be typed into the chart's window";
    const auto told = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((boxes = x.ShownBoxes()).empty() && std::chrono::steady_clock::now() < told)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(boxes.size(), 1u) << "no box told that the manual could not be opened";
    EXPECT_EQ(opener.opened(),
              std::vector<std::string>{HelpDocumentPath(install.programs.string() + "/", HelpDocument::manual)});
    ASSERT_TRUE(x.TypeInto(boxes[0], "Return"));
    kill(program, SIGTERM);
    int status = 0;
    if (endedWithin(program, 30, status))
        left.pid = 0;
    else
        ADD_FAILURE() << "the program did not end within 30 seconds of being asked to";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vg
