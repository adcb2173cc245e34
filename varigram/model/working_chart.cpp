// The program-wide working chart.
#include "varigram/model/working_chart.h"

#include "varigram/model/working_chart_watch.h"

namespace vg {

namespace {
WorkingChart& workingChartInstance() {
    static WorkingChart chart;
    return chart;
}
}  // namespace

WorkingChart& workingChart() { return workingChartInstance(); }

void resetWorkingChart() {
    workingChartInstance() = WorkingChart{};
    WorkingChartReshaped();
}

}  // namespace vg
