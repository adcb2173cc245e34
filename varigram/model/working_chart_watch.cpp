#include "varigram/model/working_chart_watch.h"

#include <utility>
#include <vector>

#include "varigram/model/working_chart.h"

namespace vg {

namespace {

std::vector<WorkingChartWatch*>& watches() {
    static std::vector<WorkingChartWatch*> all;
    return all;
}

bool telling = false;

}  // namespace

WorkingChartWatch::WorkingChartWatch(std::function<void()> reshaped) : reshaped_(std::move(reshaped)) {
    watches().push_back(this);
}

WorkingChartWatch::~WorkingChartWatch() { std::erase(watches(), this); }

void WorkingChartReshaped() {
    if (telling) return;
    struct Telling {
        Telling() { telling = true; }
        ~Telling() { telling = false; }
    } scope;
    // A watch that ends while the watches are told leaves the list: it is read again at each step.
    for (std::size_t i = 0; i < watches().size(); ++i)
        if (watches()[i]->reshaped_) watches()[i]->reshaped_();
}

void ReshapedIfWorkingChart(const WorkingChart& chart) {
    if (&chart == &workingChart()) WorkingChartReshaped();
}

}  // namespace vg
