// Program-wide values of the chart window that the rest of the program reads.
#pragma once

namespace vg {

struct ChartWindowState {
    // True while the chart window is loaded: from the start of its load to its unload.
    bool blnGraphWindowOpen = false;
};

ChartWindowState& chartWindowState();

// Back to the state the program starts with; for tests.
void resetChartWindowState();

}  // namespace vg
