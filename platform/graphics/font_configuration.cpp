#include "platform/graphics/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <future>
#include <mutex>
#include <system_error>

namespace vg {

namespace {

struct FontConfigurationReading {
    std::once_flag started;
    std::shared_future<void> reading;  // waited for at the latest when the process ends
    std::atomic<bool> over{false};     // nothing is left to wait for
};

FontConfigurationReading& fontConfigurationReading() {
    static FontConfigurationReading state;
    return state;
}

}  // namespace

void StartReadingFontConfiguration() {
    FontConfigurationReading& state = fontConfigurationReading();
    std::call_once(state.started, [&state] {
        try {
            // The library keeps the configuration it loads as the current one; Qt's font
            // database later asks for the same and finds it there.
            state.reading = std::async(std::launch::async, [] { (void)FcInit(); }).share();
        } catch (const std::system_error&) {
            // No thread to be had: the first drawing reads it, as it would anyway.
        }
    });
}

void AwaitFontConfiguration() {
    FontConfigurationReading& state = fontConfigurationReading();
    if (state.over.load(std::memory_order_acquire)) return;
    const std::shared_future<void> reading = state.reading;
    if (reading.valid()) reading.wait();
    state.over.store(true, std::memory_order_release);
}

}  // namespace vg
