// The whole chart to a component object and back, and the read-back into a copy.
#include "varigram/addons/chart_transmission.h"

#include <utility>

#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart_watch.h"

namespace vg {

Integer SentSubGroupSize(const WorkingChart& chart) {
    return chart.CType == kSubGroupChartType ? SubGroupSize(chart) : Integer(1);
}

// Works on the chart itself, not a copy: the data and labels groups store GVMax in it.
void SendChartGroups(WorkingChart& chart, ComponentObject& object, GridSelection selection) {
    SendChartOptions(chart, object);
    SendChartData(chart, object);
    SendParetoData(chart, object);
    SendHAxisLabels(chart, object, selection);
    SendTitleSettings(chart, object);
}

void ReadBackIntoCopy(WorkingChart& chart, const std::function<void(WorkingChart& copy)>& reads) {
    WorkingChart copy = chart;
    reads(copy);
    TakeReadCopy(chart, std::move(copy));
}

// The chart object stays in place and only its contents are replaced, so the reshaping call must
// follow the move to see the new sizes.
void TakeReadCopy(WorkingChart& chart, WorkingChart&& copy) {
    chart = std::move(copy);
    ReshapedIfWorkingChart(chart);
}

// Options come first because they settle the type and Pareto number, then the data settle TNVal;
// the Pareto counts and label ranges are worked out from these.
void ReadChartGroupsInto(WorkingChart& copy, ComponentObject& object) {
    ReadChartOptions(copy, object);
    ReadChartData(copy, object);
    ReadParetoData(copy, object);
    ReadHAxisLabels(copy, object);
    ReadTitleSettings(copy, object);
}

// An error thrown by more also discards the groups already read, as it runs before the copy is
// taken.
void ReadChartGroups(WorkingChart& chart, ComponentObject& object,
                     const std::function<void(WorkingChart& copy)>& more) {
    ReadBackIntoCopy(chart, [&](WorkingChart& copy) {
        ReadChartGroupsInto(copy, object);
        if (more) more(copy);
    });
}

}  // namespace vg
