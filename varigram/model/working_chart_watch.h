// Those who show the working chart (the data grid and the split grid) hear at once when it may
// have taken another shape: another chart loaded, read or made in it, its type or its number of
// data changed, or the chart closed. They bring their view in line there and then, before any
// box, dialog, progress window or wait lets the event loop show them the chart.
#pragma once

#include <functional>

namespace vg {

struct WorkingChart;

// A watch lasts as long as its object. The call must not throw and must not change the chart.
class WorkingChartWatch {
public:
    explicit WorkingChartWatch(std::function<void()> reshaped);
    ~WorkingChartWatch();
    WorkingChartWatch(const WorkingChartWatch&) = delete;
    WorkingChartWatch& operator=(const WorkingChartWatch&) = delete;

private:
    friend void WorkingChartReshaped();
    std::function<void()> reshaped_;
};

// Tells every watch. ResizeChartArrays of the working chart calls it, and so does every routine
// that puts a whole chart into the working chart or closes it; a call made while the watches are
// being told is not passed on again.
void WorkingChartReshaped();
// The same after a change of the chart given, when that is the working chart.
void ReshapedIfWorkingChart(const WorkingChart& chart);

}  // namespace vg
