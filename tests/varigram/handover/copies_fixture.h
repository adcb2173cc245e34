// Copies of the program started as processes, in settings, data, runtime and temporary folders
// of the test's own (so no test reaches the user's own), with the folder "work" as the folder
// they start in. Every wait is for an event (a process that ends, a line or a state that
// appears), with limits generous enough for a loaded machine.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "tests/support/whole_file.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/handover/topic_socket.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg::testing {

using CopiesClock = std::chrono::steady_clock;

struct Finished {
    int exitCode = -1;  // -1 when it was killed or ended by a signal
    bool timedOut = false;
    double seconds = 0;
    std::string errors;
};

class CopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vghandXXXXXX").string();
        folder = mkdtemp(pattern.data());
        for (const char* sub : {"config", "data", "tmp", "runtime", "machine", "work"})
            std::filesystem::create_directory(folder + "/" + sub);
        std::filesystem::permissions(folder + "/runtime", std::filesystem::perms::owner_all);
        env = {"HOME=" + folder,
               "XDG_CONFIG_HOME=" + folder + "/config",
               "XDG_DATA_HOME=" + folder + "/data",
               "XDG_RUNTIME_DIR=" + folder + "/runtime",
               "TMPDIR=" + folder + "/tmp",
               "VARIGRAM_MACHINE_DIR=" + folder + "/machine",
               "LC_ALL=C"};
        const char* path = std::getenv("PATH");
        env.push_back(std::string("PATH=") + (path ? path : "/usr/bin:/bin"));
        // A sanitizer run hands its options (report folder, suppressions) on to the copies.
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    }
    void TearDown() override {
        // Nothing the test started outlives it.
        for (pid_t pid : started_)
            if (waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        setHiveFolder(HKEY_CURRENT_USER, "");
        // A helper that a copy started for the desktop (the MIME database's refresh) may still be
        // writing into the folder for a moment after the copy ended.
        std::error_code failed;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::remove_all(folder, failed);
            if (!failed) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "the test's folder " << folder << " could not be removed: " << failed.message();
    }

    // Starts program with the test's environment in the folder work, its output and errors
    // written to the files named; 0 when it could not be started.
    pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, const std::string& out,
                const std::string& err) {
        std::vector<std::string> args = {program};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&actions, (folder + "/work").c_str());
        pid_t pid = 0;
        if (posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        if (pid > 0) started_.push_back(pid);
        return pid;
    }

    // Waits for a started process to end; one still running after seconds is killed.
    Finished waitForEnd(pid_t pid, double seconds, const std::string& errorsFile = {}) {
        Finished f;
        const auto started = CopiesClock::now();
        const auto limit = started + std::chrono::duration<double>(seconds);
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (CopiesClock::now() > limit) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                f.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!f.timedOut && WIFEXITED(status)) f.exitCode = WEXITSTATUS(status);
        f.seconds = std::chrono::duration<double>(CopiesClock::now() - started).count();
        if (!errorsFile.empty()) f.errors = ReadWholeFile(errorsFile);
        return f;
    }

    // Whether done() comes true within seconds; it is looked at every 10 ms.
    static bool waitUntil(const std::function<bool()>& done, double seconds) {
        const auto limit = CopiesClock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (CopiesClock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // A run chart of three values saved in the folder work.
    std::string chart(const std::string& name) {
        WorkingChart c;
        SetNewChartDefaults(c);
        c.CType = -1;
        c.TNVal = 3;
        ResizeChartArrays(c);
        c.Split[1] = c.TNVal + 1;
        for (Long i = 0; i <= c.TNVal; ++i) {
            c.XData[i] = static_cast<float>(i + 1);
            c.XDataI[i] = -1;
        }
        c.Title[0] = name;
        std::string path = folder + "/work/" + name;
        EXPECT_EQ(WriteChartFile(path, c).errorNumber, 0);
        return path;
    }

    std::string socketPath() const { return HandOverSocketPath(folder + "/runtime"); }

    // The copies' settings as they left them, and a setting stored as an earlier run left it.
    std::string setting(const std::string& section, const std::string& key) {
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        return RegistryUserSettings().get("Varigram", section, key, "(absent)");
    }
    void storeSetting(const std::string& section, const std::string& key, const std::string& value) {
        setHiveFolder(HKEY_CURRENT_USER, folder + "/config/varigram");
        RegistryUserSettings().save("Varigram", section, key, value);
        setHiveFolder(HKEY_CURRENT_USER, "");
    }

    std::string folder;
    std::vector<std::string> env;

private:
    std::vector<pid_t> started_;
};

}  // namespace vg::testing
