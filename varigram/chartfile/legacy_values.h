// The reduced old-form values that a chart file carries beside the modern data: four
// reference lines and one tolerance pair. They live for one read or one write.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/working_chart.h"

namespace vg {

struct LegacyChartValues {
    // Old-form reference lines 1 to 4.
    BoundedArray<Single> sngLegacyRefValue{1, 4};
    BoundedArray<Integer> blnLegacyRefShown{1, 4};
    BoundedArray<Integer> intLegacyRefGType{1, 4};
    BoundedArray<Long> lngLegacyRefColour{1, 4};
    BoundedArray<std::string> strLegacyRefText{1, 4};
    // The old capability pair.
    Integer blnLegacyCapability = 0;
    Single sngLegacyCapUpper = 0;
    Single sngLegacyCapLower = 0;

    bool operator==(const LegacyChartValues&) const = default;
};

// What the writer derives from the chart: each group's last segment as its old-form
// reference line, and the last tolerance pair as the old capability pair when the chart has
// tolerances, no target-within option and a lower tolerance in its last pair.
LegacyChartValues DeriveLegacyValues(const WorkingChart& chart);

}  // namespace vg
