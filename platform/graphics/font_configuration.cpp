#include "platform/graphics/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <mutex>
#include <system_error>

namespace vg {

namespace {

// The reading, waited for at the latest when the process ends.
std::future<void>& reading() {
    static std::future<void> begun;
    return begun;
}

std::once_flag& readingStarted() {
    static std::once_flag started;
    return started;
}

}  // namespace

void StartReadingFontConfiguration() {
    std::call_once(readingStarted(), [] {
        try {
            // The library keeps the configuration it loads as the current one; Qt's font
            // database later asks for the same and finds it there.
            reading() = std::async(std::launch::async, [] { (void)FcInit(); });
        } catch (const std::system_error&) {
            // No thread to be had: the first drawing reads it, as it would anyway.
        }
    });
}

void AwaitFontConfiguration() {
    std::future<void>& begun = reading();
    if (begun.valid()) begun.wait();
}

}  // namespace vg
