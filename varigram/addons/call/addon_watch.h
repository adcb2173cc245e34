// The guard around a call into an add-on. An add-on runs inside the program: one that crashes,
// never returns or ends the process takes the program down, and nothing can stop it. So before
// control passes into it, every changed chart is kept (varigram/files/kept_charts.h), and the
// next start offers what a call that never came back kept. While the call runs, a watch on a
// thread of its own sees whether the program's event loop still runs (a modal window of the
// add-on lets it run); when it has not run for a while, the watch shows that the program waits,
// with a way to save the open charts and quit. The watch touches no chart and no window: the
// kept copies are the open charts as they stood when the call began (an add-on's results reach
// a chart only once its call has returned), so saving them is saving the charts.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vg {

// The program's event loop runs: a timer of the program calls this a few times a second.
void NoteEventLoopRuns();

enum class WaitingAnswer { keepWaiting, saveAndQuit };

struct AddOnWatchServices {
    // How long a call may hold the event loop before the program says that it waits, in seconds.
    double waitSeconds = 20;
    // Nobody sees the run (a batch run, no display): a call held that long ends the run instead,
    // its changed charts kept for the next start that someone sees.
    bool unattended = false;
    // Shows that the program waits for the add-on, on the watch's thread: the user's answer, or
    // keepWaiting when returned() came true meanwhile or nothing could be shown. Not installed:
    // the watch only waits.
    std::function<WaitingAnswer(const std::string& addOn, int seconds, const std::function<bool()>& returned)>
        showWaiting;
    // Ends the process at once with the code, from the watch's thread. Not installed: _exit.
    std::function<void(int)> endNow;
    // The kept charts (varigram/files/kept_charts.h): KeepChangedCharts, ForgetKeptCharts,
    // KeptChartsFolder and, on the watch's thread, SaveKeptChartsToTheirFiles. Not installed:
    // nothing is kept.
    std::function<std::string(const std::string& addOn)> keepChangedCharts;
    std::function<void()> forgetKeptCharts;
    std::function<std::string()> keptChartsFolder;
    std::function<std::vector<std::string>(const std::string& folder)> saveKeptCharts;
};
// The program installs them at its start; they live to the process's very end, so that a watch
// still running while an add-on's exit() ends the process never finds them gone.
AddOnWatchServices& addOnWatchServices();

// The guard of one call: keeps the changed charts and watches the call for as long as it lives.
// Only the outermost guard does anything: a call inside a guarded one (a picture's add-on that
// runs its call) is watched as part of it. A copy that cannot be kept is told (each reason once
// in the run), and the call goes on.
class AddOnCallGuard {
public:
    explicit AddOnCallGuard(const std::string& addOn);
    ~AddOnCallGuard();
    AddOnCallGuard(const AddOnCallGuard&) = delete;
    AddOnCallGuard& operator=(const AddOnCallGuard&) = delete;

private:
    void watch();

    bool outermost_ = false;
    std::string addOn_;
    std::string keptFolder_;
    double waitSeconds_ = 0;
    bool unattended_ = false;
    std::mutex mutex_;
    std::condition_variable returnedOrTick_;
    std::atomic<bool> returned_{false};
    std::thread watch_;
};

}  // namespace vg
