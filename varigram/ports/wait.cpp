/*
 * Runs waiting window messages and sleeps in turn until the time has passed, with at least one
 * round of messages even for 0 seconds.
 */
#include "varigram/ports/wait.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "varigram/ports/window_ports.h"

namespace vg {

void Wait(Single seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto wanted = std::chrono::duration<double>(seconds > 0 ? seconds : 0);
    for (;;) {
        windows().progress.ProcessEvents();
        const auto elapsed = Clock::now() - start;
        if (elapsed > wanted) return;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(wanted - elapsed);
        // Sleeps about 10 ms at most, so messages are not held up for long; the extra microsecond
        // makes up for the truncated remainder.
        std::this_thread::sleep_for(std::min(left, std::chrono::microseconds(10000)) + std::chrono::microseconds(1));
    }
}

}  // namespace vg
