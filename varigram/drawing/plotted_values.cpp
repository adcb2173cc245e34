#include "varigram/drawing/plotted_values.h"

#include <algorithm>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

struct PlottedPoint {
    Single value = 0;
    Integer flag = 0;
};

PlottedPoint plottedPoint(const WorkingChart& c, Integer i, Integer part) {
    switch (c.CType) {
        case chart_type::kCusum: return {c.GV.at(i), c.XDataI.at(i)};
        case chart_type::kU:
        case chart_type::kP: return {c.GV.at(i), c.PGVI.at(i)};
        case chart_type::kSubgroup: return {c.RData.at(2 * Long(i) + part), c.RDataI.at(i)};
        case chart_type::kSingleMeasurements:
            if (part == 0) return {c.XData.at(i), c.XDataI.at(i)};
            // The moving range between points i - 1 and i is kept at i - 1; point 0 has none.
            if (i == 0) return {0, 0};
            return {c.RData.at(i - 1), c.RDataI.at(i - 1)};
        default: return {c.XData.at(i), c.XDataI.at(i)};
    }
}

// 10 to the power k; a drawing asks for the same power at every point.
Double powerOfTen(Integer k) {
    thread_local Integer lastPower = 0;
    thread_local Double lastValue = 1;
    if (k != lastPower) {
        lastValue = DecimalPower(k);
        lastPower = k;
    }
    return lastValue;
}

// The part's drawn scale in plotted units, worked out again only when its ends or power of ten
// differ from the last asked for: a drawing asks for it at every point.
void drawnScaleBounds(Integer part, Single& bound1, Single& bound2) {
    struct Worked {
        bool known = false;
        Single power = 0, maximum = 0, minimum = 0;
        Single bound1 = 0, bound2 = 0;
    };
    thread_local Worked last;
    const WorkingChart& c = workingChart();
    const Single power = c.pt.at(part), maximum = c.sngMaxScaleValue.at(part), minimum = c.sngMinScaleValue.at(part);
    if (!(last.known && last.power == power && last.maximum == maximum && last.minimum == minimum)) {
        const Double factor = powerOfTen(CInt(power));
        const Single top = CSng(maximum * factor), bottom = CSng(minimum * factor);
        last = Worked{true, power, maximum, minimum, top, bottom};
    }
    bound1 = last.bound1;
    bound2 = last.bound2;
}

// Whether the value lies outside the bounds; equal bounds are the part's drawn scale.
bool outsideBounds(Integer part, double value, Single bound1, Single bound2) {
    if (bound1 == bound2) drawnScaleBounds(part, bound1, bound2);
    const double top = std::max(bound1, bound2);
    const double bottom = std::min(bound1, bound2);
    const double range = top - bottom;
    if (range == 0) return top < value || bottom > value;
    return (value - top) / range > 1e-7 || (value - bottom) / range < -1e-7;
}

}  // namespace

Double GetPlottedValue(Integer i, Integer part) { return plottedPoint(workingChart(), i, part).value; }

Integer HasPlottedValue(Integer i, Integer part, bool checkBounds, Single bound1, Single bound2) {
    Double value = 0;
    return FindPlottedValue(i, part, checkBounds, bound1, bound2, value);
}

Integer FindPlottedValue(Integer i, Integer part, bool checkBounds, Single bound1, Single bound2, Double& value) {
    PlottedPoint point;
    ResumeNext steps;
    if (!steps.step([&] { point = plottedPoint(workingChart(), i, part); })) return 0;
    if (point.flag != 0 && checkBounds) {
        bool outside = true;
        steps.step([&] { outside = outsideBounds(part, point.value, bound1, bound2); });
        if (outside) point.flag = 0;
    }
    value = point.value;
    return point.flag;
}

bool FindDrawnScaleBounds(Integer part, Single& bound1, Single& bound2) {
    Single first = 0, second = 0;
    if (!ResumeNext().step([&] { drawnScaleBounds(part, first, second); })) return false;
    bound1 = first;
    bound2 = second;
    return true;
}

bool CheckPlottedValue(Integer part, Single value, Single bound1, Single bound2) {
    bool outside = true;
    ResumeNext().step([&] { outside = outsideBounds(part, value, bound1, bound2); });
    return !outside;
}

}  // namespace vg
