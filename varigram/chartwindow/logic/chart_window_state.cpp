/*
 * Keeps the one shared state object, which is made on first use; a reset assigns over it, so
 * references already held stay valid.
 */
#include "varigram/chartwindow/logic/chart_window_state.h"

namespace vg {

ChartWindowState& chartWindowState() {
    static ChartWindowState state;
    return state;
}

void resetChartWindowState() { chartWindowState() = ChartWindowState{}; }

}  // namespace vg
