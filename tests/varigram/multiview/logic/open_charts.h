// Open charts for the views' tests: each chart in a slot of its own with a tab, in tab order as
// the main window keeps them, and the views' settings as the program makes them.
#pragma once

#include <string>
#include <vector>

#include "tests/varigram/drawing/chart_to_draw.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/multiview/logic/multi_charts_show.h"
#include "varigram/stats/chart_types.h"
#include "varigram/windowframe/logic/chart_tabs.h"

namespace vg::testing {

inline void startWithNoCharts() {
    resetWorkingChart();
    resetCoreState();
    resetChartSlots();
    chartOfTab().clear();
    resetMultipleChartViews();
}

// Stores the chart into a new slot with the next tab; the slot.
inline Integer openChartInTab(const WorkingChart& chart) {
    workingChart() = chart;
    const Integer slot = *AddChartSlot(false);
    StoreChartInSlot(slot);
    coreState().intCurrentChartSlot = slot;
    chartOfTab().push_back(slot);
    return slot;
}

// A single-measurements chart of the values with the title.
inline Integer openChartInTab(const std::vector<Single>& values, const std::string& title,
                              Integer type = chart_type::kSingleMeasurements) {
    return openChartInTab(chartToDraw(type, values, "Day ", title));
}

}  // namespace vg::testing
