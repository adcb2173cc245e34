/*
 * Copies the nine scale values of one chart part out of the chart's separate arrays and back,
 * without recalculating or checking the index. A field added to one direction must be added to the
 * other.
 */
#include "varigram/model/part_scale.h"

namespace vg {

PartScale PartScale::Of(const WorkingChart& c, Integer part) {
    // Designated initializers have to follow the order in which PartScale declares its members.
    return {.maximumAuto = c.blnMaxScaleValueAuto[part],
            .minimumAuto = c.blnMinScaleValueAuto[part],
            .maximum = c.sngMaxScaleValue[part],
            .minimum = c.sngMinScaleValue[part],
            .unit = c.Pr[part],
            .exponent = c.pt[part],
            .stepFactor = c.Rstp[part],
            .steps = c.Rtim[part],
            .labelEvery = c.Rtim1[part]};
}

void PartScale::Into(WorkingChart& c, Integer part) const {
    c.blnMaxScaleValueAuto[part] = maximumAuto;
    c.blnMinScaleValueAuto[part] = minimumAuto;
    c.sngMaxScaleValue[part] = maximum;
    c.sngMinScaleValue[part] = minimum;
    c.Pr[part] = unit;
    c.pt[part] = exponent;
    c.Rstp[part] = stepFactor;
    c.Rtim[part] = steps;
    c.Rtim1[part] = labelEvery;
}

}  // namespace vg
