// Program-wide state of the core module that does not travel with a chart.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

struct CoreState {
    // The busy word (busy_state.h): 7 while a command runs, 1 while only autosave waits, 0 idle.
    Integer BusyState = 0;
    // The program-wide error code: 0 success, -1 refused or cancelled, else an error number.
    Long lngErrorCode = 0;
    // Raised by commands and dialogs that changed the chart so that the windows redraw it;
    // the chart window also hands a point number back in it.
    Integer blnNeedsRedraw = 0;
    // The slot whose chart the working chart holds.
    Integer intCurrentChartSlot = 0;
    // The slot whose chart CloseChart closed while the working chart held it, -1 none: the
    // next StoreChartInSlot into that slot keeps it free instead of storing the closed chart;
    // any other store or load, and SetNewChartDefaults, clear it.
    Integer intClosedChartSlot = -1;
    // The number that the next new chart's automatic name ("Chart" and the number) gets.
    Integer intChartNameCounter = 1;
    // How many charts AddChartSlot has given a slot; each new chart takes the count as its
    // OpenOrder, by which the chart tabs can be sorted in the order of opening.
    Integer intOpenOrderCounter = 0;
    // The time of the last user or add-on activity (the timed external-data update waits for quiet).
    Date datLastActivity = 0;
    // The folder the last file chooser of a dialog was left in; the next one opens there.
    std::string strLastFolder;
};

CoreState& coreState();

// Back to the state the program starts with; for tests.
void resetCoreState();

}  // namespace vg
