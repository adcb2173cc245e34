#include "varigram/scatter/logic/scatter_scale.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "varigram/drawing/primitives.h"
#include "varigram/stats/scale_text.h"

namespace vg {

namespace {

// A tick lies beyond the top of the scale by more than a rounding error.
bool beyondTop(Single v, Single min, Single max) {
    if (max == 0) return v / std::fabs(min) > 0.00001f;
    return (v - max) / std::fabs(max) > 0.00001f;
}

void takeEnds(ScatterAxisScale& axis) {
    const Double power = DecimalPower(static_cast<int>(axis.scale.pt));
    axis.max = static_cast<Single>(axis.scale.Ulim * power);
    axis.min = static_cast<Single>(axis.scale.Llim * power);
    axis.range = axis.max - axis.min;
}

// Every step of a scale: a tick per step from the bottom, every Rtim1-th labelled; at least one
// step between labels, so that a scale without a label interval still ends.
void makeTicks(const WorkingChart& chart, ScatterAxisScale& axis) {
    const ChartScale& s = axis.scale;
    const Integer steps = CInt(s.Rtim);
    const Integer every = std::max<Integer>(CInt(s.Rtim1), 1);
    for (Integer i = 0; i <= steps; i = static_cast<Integer>(i + every))
        axis.labels.push_back(FormatNumberShort(chart, s.Llim, i * s.Rstp * s.Pr, s.pt));
    const Double power = DecimalPower(static_cast<int>(s.pt));
    for (Integer i = 0; i <= steps; ++i) {
        const auto v = static_cast<Single>((i * s.Rstp * s.Pr + s.Llim) * power);
        if (beyondTop(v, axis.min, axis.max)) break;
        axis.ticks.push_back({v, i % every == 0});
    }
}

}  // namespace

ScatterAxisScale ScatterAxisScaleOf(const WorkingChart& chart, Integer part) {
    ScatterAxisScale axis;
    ChartScale& s = axis.scale;
    s.Ulim = chart.sngMaxScaleValue[part];
    s.Llim = chart.sngMinScaleValue[part];
    s.pt = chart.pt[part];
    s.Pr = chart.Pr[part];
    s.Rstp = chart.Rstp[part];
    s.Rtim = chart.Rtim[part];
    s.Rtim1 = chart.Rtim1[part];
    takeEnds(axis);
    if (!(axis.range > 0) || !std::isfinite(axis.range)) {
        const Single value = std::isfinite(axis.max) ? axis.max : 0.0f;
        ChartScale around;
        around.Ulim = value;
        around.Llim = value;
        CalculateScale(around);
        s = around;
        takeEnds(axis);
    }
    makeTicks(chart, axis);
    return axis;
}

Integer AxisMapping::pixel(double value) const { return FloorCoordinate(exact(value) + 0.5); }

}  // namespace vg
