// The built update checker as the main program starts it: beside the main program, and a
// scheduled start that is not due ends at once, before any window and without a display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "platform/shell/program_start.h"
#include "tests/support/build_paths.h"
#include "varigram/updates/update_schedule.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

std::string programFolder() {
    const std::string program = test::ProgramPath();
    // Keeps the final slash, so "/a/b/main" gives "/a/b/". For a path without a slash, npos + 1
    // wraps to 0 and the folder is empty.
    return program.substr(0, program.find_last_of('/') + 1);
}

TEST(UpdaterProgram, LiesBesideTheMainProgramThatStartsIt) {
    EXPECT_TRUE(FindProgram(UpdaterProgramPath(programFolder())).has_value()) << UpdaterProgramPath(programFolder());
}

TEST(UpdaterProgram, AScheduledStartThatIsNotDueEndsAtOnce) {
    // mkdtemp writes the name it chose over the six X's, so it needs a buffer it may change, not a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "vgupdXXXXXX").string();
    const std::string folder = mkdtemp(pattern.data());
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    setenv("VARIGRAM_MACHINE_DIR", (folder + "/machine").c_str(), 1);
    // With no display and no Qt platform chosen, a start that went on to open a window could not
    // end quietly, so exit code 0 shows that it stopped before that.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    // Points this process at the varigram folder below the XDG_CONFIG_HOME set above, so that what
    // is saved here is what the started program reads.
    setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Ten characters and the terminator fit in 16. The cases keep a pointer to this buffer, so it
    // has to outlive them.
    char today[16];
    std::strftime(today, sizeof today, "%Y/%m/%d", &local);
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> settings;
    };
    const Case cases[] = {
        {"automatic checks off", {{"AutoUpdate", "0"}, {"DownloadPageHost", "downloads.example"}}},
        {"a daily check that ran today",
         {{"AutoUpdate", "1"},
          {"Freq_0Monthly_1Weekly_2Daily", "2"},
          {"UpdateRun", today},
          {"DownloadPageHost", "downloads.example"}}},
        // Regression: a new installation read a placeholder host, failed and left a window.
        {"a daily check due with no download page set", {{"AutoUpdate", "1"}, {"Freq_0Monthly_1Weekly_2Daily", "2"}}},
    };
    for (const Case& c : cases) {
        RegistryUserSettings settings;
        // The settings lie in files and outlast each run. Without the deletion, the third case
        // would still find the host saved by the second.
        settings.deleteSection("Updater for SELVO Kelmor", "Defaults");
        for (const auto& [key, value] : c.settings) settings.save("Updater for SELVO Kelmor", "Defaults", key, value);
        // A steady clock, so a change of the system time during the run cannot distort the
        // measured seconds.
        const auto started = std::chrono::steady_clock::now();
        const ProgramRun run = RunProgram(UpdaterProgramPath(programFolder()), {"/autorun"}, {}, 20000, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_TRUE(run.started) << c.what;
        EXPECT_EQ(run.exitCode, 0) << c.what;
        EXPECT_LT(seconds, 3) << c.what;
    }

    // Regression: a schedule that could not be read ended the start with exit 0 and no word.
    RegistryUserSettings settings;
    settings.deleteSection("Updater for SELVO Kelmor", "Defaults");
    settings.save("Updater for SELVO Kelmor", "Defaults", "DownloadPageHost", "downloads.example");
    settings.save("Updater for SELVO Kelmor", "Defaults", "Freq_0Monthly_1Weekly_2Daily", "fortnightly");
    // The shell takes the argument after the script as $0, here the program's path. The
    // redirection brings its error output into what is captured, and exec puts the program in the
    // shell's place, so the exit code is the program's own.
    const ProgramRun told = RunProgram(
        "/bin/sh", {"-c", "exec \"$0\" /autorun 2>&1", UpdaterProgramPath(programFolder())}, {}, 20000, true);
    // An unreadable schedule ends with 1, where a start that is just not due ends with 0.
    EXPECT_EQ(told.exitCode, 1);
    EXPECT_NE(told.output.find("updater: No automatic check for updates runs: the setting "
                               "\"Freq_0Monthly_1Weekly_2Daily\" holds \"fortnightly\", which is not a number."),
              std::string::npos)
        << told.output;
    // The override is taken back before the folder it names is deleted.
    setHiveFolder(HKEY_CURRENT_USER, "");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vg
