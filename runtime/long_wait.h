// A wait for something outside the program (a database server, LibreOffice) on the thread that
// owns the windows. It waits in rounds; each round hands it to the watcher that the windows
// install, which lets the windows run, shows the user that the program works and takes the
// user's Cancel. Without a watcher a round does nothing, so that tests and runs without windows
// wait as they are.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

namespace errnum {
// The user cancelled the wait ("User interrupt occurred").
inline constexpr int kUserInterrupt = 18;
}  // namespace errnum

class LongWait {
public:
    // what: the wait in the user's words ("Reading the workbook \"Book.xlsx\""); limitSeconds:
    // how long it may take, 0 for without end (the waiting code tests timeIsUp()).
    LongWait(std::string what, double limitSeconds);
    ~LongWait();
    LongWait(const LongWait&) = delete;
    LongWait& operator=(const LongWait&) = delete;

    const std::string& what() const { return what_; }
    // The wait in other words from now on (a read that tells how far it has come).
    void setWhat(std::string what) { what_ = std::move(what); }
    double limitSeconds() const { return limitSeconds_; }
    double secondsWaited() const;
    bool timeIsUp() const;

    // One round: the watcher's turn. Error 18, saying that the wait was cancelled, when the user
    // cancelled it (in this round or before).
    void round();
    // What the watcher calls when the user cancels.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

private:
    std::string what_;
    double limitSeconds_;
    std::chrono::steady_clock::time_point start_;
    bool cancelled_ = false;
};

// What the windows do while the program waits.
class WaitWatcher {
public:
    virtual ~WaitWatcher() = default;
    // A round of the wait: let the windows run and show the wait; wait.cancel() when the user
    // cancels it.
    virtual void waiting(LongWait& wait) = 0;
    // The wait is over (it ended, failed or was cancelled).
    virtual void waitOver(const LongWait& wait) = 0;
};

// Installs the watcher for the whole process (null: none) and returns the one it replaces.
std::shared_ptr<WaitWatcher> installWaitWatcher(std::shared_ptr<WaitWatcher> watcher);

}  // namespace vg

#pragma GCC visibility pop
