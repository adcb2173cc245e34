// The busy word and its three setters.
#pragma once

#include "runtime/basic_types.h"

namespace vg {

// Bits of BusyState and what each holds off.
inline constexpr Integer kBusyHoldsAutosave = 1;            // the automatic save (runs only at 0)
inline constexpr Integer kBusyHoldsHandOver = 2;            // queued opening from a second start; "Status" reads "Busy"
inline constexpr Integer kBusyHoldsExternalDataUpdate = 4;  // timed external-data update; "StatusForAdd" reads "Busy"

void SetBusyAll();     // 7: a command is running
void SetBusyPartly();  // 1: the chart window is open and idle, or the main window is minimised
void SetNotBusy();     // 0: the main window is idle

// The time of the last user action (datLastActivity) becomes the local date and time now.
void StampLastActivity();

// A command's busy period: marks the program busy (7) and returns the word as it was, which
// EndBusy puts back; BusyScope does both for the length of a scope.
Integer BeginBusy();
void EndBusy(Integer before);
class BusyScope {
public:
    BusyScope() : before_(BeginBusy()) {}
    ~BusyScope() { EndBusy(before_); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Integer before_;
};

// What the timers and the hand-over test.
bool AutosaveMayRun();             // the whole word is 0
bool HandOverHeldOff();            // bit 2
bool ExternalDataUpdateHeldOff();  // bit 4

}  // namespace vg
