// The program's state that a scatter test starts from: settings in memory, the one empty chart
// slot of a start, and the core and drawing state of a start.
#pragma once

#include <memory>

#include "platform/settings/user_settings.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace vg::test {

inline void ResetScatterState() {
    installUserSettings(std::make_shared<MemoryUserSettings>());
    resetWorkingChart();
    resetChartSlots();
    resetCoreState();
    resetDrawingState();
    resetChartGeometry();
}

}  // namespace vg::test
