// One axis of a scatter plot: the automatic scale of its chart part, its ticks and their labels,
// and where a value lies along the axis.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/scale.h"

namespace vg {

struct ScatterTick {
    Single value = 0;
    bool labelled = false;
};

struct ScatterAxisScale {
    // The part's scale in the scaled form (the ends are mantissas of 10^pt).
    ChartScale scale;
    // The ends in data units and their difference, which is never 0.
    Single min = 0;
    Single max = 0;
    Single range = 0;
    // The labels of the labelled ticks in the chart's scaling number format, and the ticks from the
    // bottom of the scale up to its top.
    std::vector<std::string> labels;
    std::vector<ScatterTick> ticks;
};

// The scale of the chart's part as the chart's automatic scale gives it. A scale without span
// (ends that are one value) gets the automatic scale around that value instead, so that every
// axis has a range to divide by.
ScatterAxisScale ScatterAxisScaleOf(const WorkingChart& chart, Integer part);

// Where a value of the axis lies: start + 0.5 + (value - min) x length / range, rounded down;
// length is negative for an axis that grows upwards.
struct AxisMapping {
    Single min = 0;
    Single range = 1;
    double start = 0;
    double length = 0;

    double exact(double value) const { return start + (value - min) * length / range; }
    Integer pixel(double value) const;
};

}  // namespace vg
