// Test helper: a server of the test run that stops answering for the length of a scope (SIGSTOP
// on its process, SIGCONT after). A watchdog process of its own sends SIGCONT after the most
// seconds whatever becomes of the test, so that a test that fails or crashes cannot leave the
// server stopped for the tests after it. Tests that use it run alone (vg_add_test ... SERIAL).
#pragma once

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace vg::testing {

class StoppedServer {
public:
    StoppedServer(pid_t server, int mostSeconds) : server_(server) {
        watchdog_ = ::fork();
        if (watchdog_ == 0) {
            // Only what is safe after fork() in a process with threads.
            timespec rest{mostSeconds, 0};
            while (::nanosleep(&rest, &rest) != 0) {
            }
            ::kill(server, SIGCONT);
            ::_exit(0);
        }
        ::kill(server_, SIGSTOP);
        // The signal stops each thread of the server as it is next scheduled: on a loaded machine
        // one may still answer for a moment, so the scope begins once all have stopped.
        for (int i = 0; i < 400 && !allThreadsStopped(server_); ++i) {
            timespec pause{0, 5 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    ~StoppedServer() {
        ::kill(server_, SIGCONT);
        if (watchdog_ > 0) {
            ::kill(watchdog_, SIGKILL);
            ::waitpid(watchdog_, nullptr, 0);
        }
    }
    StoppedServer(const StoppedServer&) = delete;
    StoppedServer& operator=(const StoppedServer&) = delete;

private:
    // Whether every thread of the process is stopped ("T" or "t" in its /proc stat line).
    static bool allThreadsStopped(pid_t process) {
        const std::string tasks = "/proc/" + std::to_string(process) + "/task";
        DIR* folder = ::opendir(tasks.c_str());
        if (folder == nullptr) return true;  // gone, or no /proc: nothing to wait for
        bool stopped = true;
        while (const dirent* entry = ::readdir(folder)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/stat");
            std::string line;
            std::getline(stat, line);
            const std::size_t close = line.rfind(')');
            if (close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'T' &&
                line[close + 2] != 't')
                stopped = false;
        }
        ::closedir(folder);
        return stopped;
    }

    pid_t server_;
    pid_t watchdog_ = -1;
};

}  // namespace vg::testing
