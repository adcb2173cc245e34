// The old-form values: those the writer derives from the chart, and those of a file without
// their block.
#include "varigram/chartfile/legacy_values.h"

#include "varigram/model/reference_lines.h"

namespace vg {

LegacyChartValues DeriveLegacyValues(const WorkingChart& c) {
    LegacyChartValues legacy;
    for (Integer g = 1; g <= 4; ++g) {
        const Integer k = c.intNumberSegments1Based[g];
        if (k <= 0 || !c.blnSegmentUsed(g, k)) continue;
        legacy.blnLegacyRefShown[g] = kTrue;
        legacy.sngLegacyRefValue[g] = c.sngRefLineValueAtStartOfSegment(g, k);
        legacy.intLegacyRefGType[g] = c.intRefLineGroupGType[g];
        legacy.lngLegacyRefColour[g] = c.lngRefLineColour(g, k);
        legacy.strLegacyRefText[g] = c.strRefLineText[g];
    }
    const Integer n = c.intNumberTolerancePairs1Based;
    if (HasTolerancesOrTarget(c) && !c.blnTargetWithin && n >= 1 && c.blnLowTolSet[n]) {
        legacy.blnLegacyCapability = kTrue;
        legacy.sngLegacyCapLower = c.sngLowTol[n];
        legacy.sngLegacyCapUpper = c.blnUppTolSet[n] ? c.sngUppTol[n] : c.sngLowTol[n];
    }
    return legacy;
}

namespace fields {

// Lines 2 to 4 take the colour of line 1, which the colours-and-fonts block holds.
void LegacyColoursOfTheFirstLine(LegacyChartValues& legacy) {
    for (Long k = 2; k <= 4; ++k) legacy.lngLegacyRefColour[k] = legacy.lngLegacyRefColour[1];
}

void ApplyAbsentLegacyDefaults(LegacyChartValues& legacy, const WorkingChart& chart, int block) {
    auto walk = GiveDefaults<LegacyChartValues>::absentBlock(legacy, chart, block);
    visitLegacyValues(walk);
}

}  // namespace fields

}  // namespace vg
