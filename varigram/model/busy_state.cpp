// The busy word: commands set 7 on entry and 0 (main window) or 1 (chart window) when done;
// handlers that may run inside other work save the word and put it back afterwards.
#include "varigram/model/busy_state.h"

#include <ctime>
#include <utility>

#include "runtime/dates.h"
#include "varigram/model/core_state.h"

namespace vg {

namespace {
CoreState& instance() {
    static CoreState state;
    return state;
}
}  // namespace

CoreState& coreState() { return instance(); }
void resetCoreState() { instance() = CoreState{}; }

void SetBusyAll() { coreState().BusyState = 7; }
void SetBusyPartly() { coreState().BusyState = 1; }
void SetNotBusy() { coreState().BusyState = 0; }

void StampLastActivity() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    coreState().datLastActivity = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                                  TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

Integer BeginBusy() { return std::exchange(coreState().BusyState, Integer{7}); }
void EndBusy(Integer before) { coreState().BusyState = before; }

bool AutosaveMayRun() { return coreState().BusyState == 0; }
bool HandOverHeldOff() { return (coreState().BusyState & kBusyHoldsHandOver) != 0; }
bool ExternalDataUpdateHeldOff() { return (coreState().BusyState & kBusyHoldsExternalDataUpdate) != 0; }

}  // namespace vg
