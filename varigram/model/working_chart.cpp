// The program-wide working chart.
#include "varigram/model/working_chart.h"

namespace vg {

namespace {
WorkingChart& instance() {
    static WorkingChart chart;
    return chart;
}
}  // namespace

WorkingChart& workingChart() { return instance(); }

void resetWorkingChart() { instance() = WorkingChart{}; }

}  // namespace vg
