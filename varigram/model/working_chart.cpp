// The program-wide working chart.
#include "varigram/model/working_chart.h"

#include "varigram/model/working_chart_watch.h"

namespace vg {

namespace {
WorkingChart& workingChartInstance() {
    // Built on the first call, so code that runs during static initialisation can use it whatever
    // the link order.
    static WorkingChart chart;
    return chart;
}
}  // namespace

WorkingChart& workingChart() { return workingChartInstance(); }

WorkingChart::WorkingChart() = default;
WorkingChart::~WorkingChart() = default;
WorkingChart::WorkingChart(const WorkingChart&) = default;
WorkingChart::WorkingChart(WorkingChart&&) noexcept = default;
WorkingChart& WorkingChart::operator=(const WorkingChart&) = default;
WorkingChart& WorkingChart::operator=(WorkingChart&&) noexcept = default;
bool WorkingChart::operator==(const WorkingChart&) const = default;

void resetWorkingChart() {
    // Assigns into the existing object, so references from workingChart() stay valid.
    workingChartInstance() = WorkingChart{};
    // Comes last, when the arrays already have their first bounds again.
    WorkingChartReshaped();
}

}  // namespace vg
