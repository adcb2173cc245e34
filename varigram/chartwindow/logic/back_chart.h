// The chart that the current chart was made from by a drill-down or by slicing into a new
// chart, to which the chart window's Back button returns. The working chart keeps that chart's
// slot (intBackChartSlot, -1 for none). A slot can be closed and given to another chart while
// the made chart stays open, so the link also notes the open-order number of the chart it
// points to: Back never returns to a chart that merely took over the slot.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// Links the working chart (which must hold its own slot's open-order number already) to the
// chart now in parentSlot. The drill-down and slicing commands call it.
void RecordBackChart(Integer parentSlot);

// Where Back leads from the working chart.
struct BackChart {
    enum class State {
        none,    // the chart was not made from another one: no Back button
        closed,  // it was, but that chart has been closed
        open,    // that chart is open in slot
    };
    State state = State::none;
    Integer slot = -1;
    std::string title;  // its main title line, for the button's tool tip
};
BackChart FindBackChart();

// Forgets every link; for tests.
void resetBackChartLinks();

}  // namespace vg
