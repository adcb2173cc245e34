// Test helper: a server of the test run that stops answering for the length of a scope (SIGSTOP
// on its process, SIGCONT after). A watchdog process of its own sends SIGCONT after the most
// seconds whatever becomes of the test, so that a test that fails or crashes cannot leave the
// server stopped for the tests after it. Tests that use it run alone (vg_add_test ... SERIAL).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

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
    pid_t server_;
    pid_t watchdog_ = -1;
};

}  // namespace vg::testing
