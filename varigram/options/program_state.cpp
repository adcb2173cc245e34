/*
 * Keeps one state object for the whole program, created on the first call and handed out by
 * reference, and turns the system clock into a local date value.
 */
#include "varigram/options/program_state.h"

#include <ctime>

#include "runtime/dates.h"

namespace vg {

AppState& appState() {
    static AppState state;
    return state;
}

Date LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace vg
