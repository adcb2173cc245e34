// The scale of one chart part as the chart keeps it: its ends and whether each is worked out from
// the data, and the unit, power of ten, step and label spacing the scale was drawn with.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

struct PartScale {
    bool maximumAuto = false, minimumAuto = false;
    Single maximum = 0, minimum = 0;
    Single unit = 0;        // Pr
    Single exponent = 0;    // pt
    Single stepFactor = 0;  // Rstp
    Single steps = 0;       // Rtim
    Single labelEvery = 0;  // Rtim1

    // The scale of the chart's part (0 the data part, 1 the range part).
    static PartScale Of(const WorkingChart& chart, Integer part);
    // Sets the chart's part to this scale.
    void Into(WorkingChart& chart, Integer part) const;
};

}  // namespace vg
