/*
 * Notes which chart the working chart was made from and later tells whether that same chart is
 * still open. The slot is kept in the chart, the parent's open-order number in a map shared by
 * both routines.
 */
#include "varigram/chartwindow/logic/back_chart.h"

#include <map>

#include "varigram/model/chart_slots.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

// The open-order number of the chart each made chart points to, by the made chart's own.
std::map<Integer, Integer>& links() {
    static std::map<Integer, Integer> byOpenOrder;
    return byOpenOrder;
}

}  // namespace

void RecordBackChart(Integer parentSlot) {
    WorkingChart& chart = workingChart();
    chart.intBackChartSlot = parentSlot;
    if (parentSlot >= 0 && ChartSlots().contains(parentSlot))
        links()[chart.OpenOrder] = ChartSlots()(parentSlot).OpenOrder;
}

BackChart FindBackChart() {
    const WorkingChart& chart = workingChart();
    BackChart back;
    if (chart.intBackChartSlot < 0) return back;
    back.state = BackChart::State::closed;
    const Integer slot = chart.intBackChartSlot;
    if (!ChartSlots().contains(slot) || IsChartSlotFree(slot)) return back;
    const clsVGFile& parent = ChartSlots()(slot);
    const auto link = links().find(chart.OpenOrder);
    // A chart made from slot 2 when it held number 7 finds number 9 there after the slot was
    // reused: 7 is not 9, so the answer stays closed. Without a noted link the slot alone decides.
    if (link != links().end() && link->second != parent.OpenOrder) return back;
    back.state = BackChart::State::open;
    back.slot = slot;
    back.title = parent.Title(0);
    return back;
}

void resetBackChartLinks() { links().clear(); }

}  // namespace vg
