// The watch runs on a thread of its own for the length of one call. It reads only its own
// values, the time the event loop last ran and the kept copies' folder, and it writes only
// files (the kept copies over the charts' own) and the error stream; the answer to "still
// waiting" comes from a window in a process of its own.
#include "varigram/addons/call/addon_watch.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/seams.h"
#include "varigram/ports/window_ports.h"

namespace vg {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep>& lastEventLoopRun() {
    static std::atomic<Clock::rep> last{0};
    return last;
}

// The guard of the call now under way, if any: its add-on's name in a buffer that outlives
// everything, for the words of a process that the add-on ends.
std::atomic<int>& guardsOpen() {
    static std::atomic<int> open{0};
    return open;
}
char runningAddOn[256];

// An add-on that calls exit() ends the program in the middle of the call: the run's caller
// hears why, and that nothing is lost.
extern "C" void tellOfAnEndDuringACall() {
    if (guardsOpen().load() == 0) return;
    std::fprintf(stderr,
                 "varigram: the add-on %s ended the program while it ran. The changed charts were kept, and the "
                 "next start offers them.\n",
                 runningAddOn);
}

void sayOnErrorStream(const std::string& text) {
    const std::string line = "varigram: " + text + "\n";
    (void)!::write(2, line.data(), line.size());
}

// A reason why the copies could not be kept is shown once in the run: the add-ons of the pictures
// and of the symbols run at every drawing, and a box each time would stop the user's work. Later
// calls say it on the error stream.
void tellCopiesNotKept(const std::string& addOn, const std::string& why) {
    static std::string told;
    const std::string text = "The changed charts could not be kept before the add-on " + addOn + " runs:\r\n" + why +
                             "\r\n\r\nShould the add-on end Varigram, their changes are lost.";
    if (why == told) {
        sayOnErrorStream("the changed charts could not be kept before the add-on " + addOn + " runs: " + why);
        return;
    }
    told = why;
    ShowMessageBox(text, kBoxExclamation);
}

void endNow(int code) {
    const AddOnWatchServices& services = addOnWatchServices();
    if (services.endNow) services.endNow(code);
    ::_exit(code);
}

}  // namespace

void NoteEventLoopRuns() { lastEventLoopRun().store(Clock::now().time_since_epoch().count()); }

namespace {
// Never destroyed: a watch still running as an add-on's exit() ends the process finds them.
ServicesStore<AddOnWatchServices>& addOnWatchServicesStore = *new ServicesStore<AddOnWatchServices>;
}  // namespace

AddOnWatchServices& addOnWatchServices() { return addOnWatchServicesStore.get(); }

AddOnCallGuard::AddOnCallGuard(const std::string& addOn) : addOn_(addOn) {
    if (guardsOpen().fetch_add(1) != 0) return;
    outermost_ = true;
    static const bool toldAtExit = std::atexit(tellOfAnEndDuringACall) == 0;
    (void)toldAtExit;
    std::strncpy(runningAddOn, addOn.c_str(), sizeof runningAddOn - 1);
    const AddOnWatchServices& services = addOnWatchServices();
    const std::string why = services.keepChangedCharts ? services.keepChangedCharts(addOn) : std::string();
    if (!why.empty()) tellCopiesNotKept(addOn, why);
    if (services.keptChartsFolder) keptFolder_ = services.keptChartsFolder();
    waitSeconds_ = services.waitSeconds;
    unattended_ = services.unattended;
    watch_ = std::thread([this] { watch(); });
}

AddOnCallGuard::~AddOnCallGuard() {
    if (outermost_) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            returned_ = true;
        }
        returnedOrTick_.notify_all();
        watch_.join();
        if (const AddOnWatchServices& services = addOnWatchServices(); services.forgetKeptCharts)
            services.forgetKeptCharts();
    }
    guardsOpen().fetch_sub(1);
}

void AddOnCallGuard::watch() {
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(waitSeconds_));
    Clock::time_point waitingSince = Clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    while (!returned_) {
        returnedOrTick_.wait_for(lock, std::chrono::milliseconds(100));
        if (returned_) return;
        const Clock::time_point ran{Clock::duration(lastEventLoopRun().load())};
        if (ran > waitingSince) waitingSince = ran;
        const Clock::time_point now = Clock::now();
        if (now - waitingSince < limit) continue;
        const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(now - waitingSince).count());
        const std::string kept = "The changed charts were kept, and the next start offers them.";
        if (unattended_) {
            sayOnErrorStream("the add-on " + addOn_ + " has not returned for " + std::to_string(seconds) +
                             " seconds, and the run ends. " + kept);
            endNow(1);
            return;
        }
        const AddOnWatchServices& services = addOnWatchServices();
        WaitingAnswer answer = WaitingAnswer::keepWaiting;
        lock.unlock();
        if (services.showWaiting) answer = services.showWaiting(addOn_, seconds, [this] { return returned_.load(); });
        lock.lock();
        if (returned_) return;
        if (answer == WaitingAnswer::saveAndQuit) {
            std::string text = "the add-on " + addOn_ + " had not returned for " + std::to_string(seconds) +
                               " seconds, and Varigram was quit. The changed charts that have files of their own "
                               "were saved to them; those never saved were kept, and the next start offers them.";
            if (services.saveKeptCharts)
                for (const std::string& failure : services.saveKeptCharts(keptFolder_))
                    text += "\nNot saved, and kept for the next start: " + failure;
            sayOnErrorStream(text);
            endNow(1);
            return;
        }
        // Another whole wait before the program asks again.
        waitingSince = Clock::now();
    }
}

}  // namespace vg
