// The program-wide working chart.
#include "varigram/model/working_chart.h"

#include "varigram/model/working_chart_watch.h"

namespace vg {

namespace {
WorkingChart& instance() {
    static WorkingChart chart;
    return chart;
}
}  // namespace

WorkingChart& workingChart() { return instance(); }

void resetWorkingChart() {
    instance() = WorkingChart{};
    WorkingChartReshaped();
}

}  // namespace vg
