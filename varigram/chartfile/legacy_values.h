// The reduced old-form values that a chart file carries beside the modern data: four
// reference lines and one tolerance pair, and where the file holds them. They live for one
// read or one write.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/chart_field_entries.h"
#include "varigram/model/chart_file_blocks.h"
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

// The old-form values in the chart file, as the chart field table places the chart's own
// (chart_field_entries.h): their blocks, lines and values when a block is absent.
namespace fields {

void LegacyColoursOfTheFirstLine(LegacyChartValues& legacy);

template <class V>
void visitLegacyValues(V& v) {
    using L = LegacyChartValues;
    // Lines 1 and 2 of the reference lines in one block, 3 and 4 in another: their values,
    // whether each is shown and their chart parts, a line each.
    struct Pair {
        int blockNumber;
        Long first;
    };
    for (const Pair pair : {Pair{block::kService, 1}, Pair{block::kService34, 3}}) {
        auto line = [&v, pair](const char* name, auto member, int number) {
            v.array(entry(name, member)
                        .entries(pair.first, pair.first + 1)
                        .inFile(pair.blockNumber, number)
                        .entriesInOneLine()
                        .whenAbsent(0));
        };
        line("sngLegacyRefValue", &L::sngLegacyRefValue, 1);
        line("blnLegacyRefShown", &L::blnLegacyRefShown, 2);
        line("intLegacyRefGType", &L::intLegacyRefGType, 3);
    }
    v.array(entry("lngLegacyRefColour", &L::lngLegacyRefColour)
                .entries(1, 1)
                .inFile(block::kColsFonts, 3, 2)
                .entriesInOneLine());
    v.array(entry("lngLegacyRefColour", &L::lngLegacyRefColour)
                .entries(2, 4)
                .inFile(block::kRefTolCol, 3, 1)
                .entriesInOneLine()
                .whenAbsentFrom(LegacyColoursOfTheFirstLine));
    v.array(entry("strLegacyRefText", &L::strLegacyRefText).entries(1, 4).inFile(block::kRefTolCol, 5).whenAbsent(""));
    v.field(entry("blnLegacyCapability", &L::blnLegacyCapability).inFile(block::kCapability, kKeyword).whenAbsent(0));
    v.field(entry("sngLegacyCapUpper", &L::sngLegacyCapUpper).inFile(block::kCapability, 1, 1));
    v.field(entry("sngLegacyCapLower", &L::sngLegacyCapLower).inFile(block::kCapability, 1, 2));
}

// Gives the old-form values that the block holds their values for a file without it.
void ApplyAbsentLegacyDefaults(LegacyChartValues& legacy, const WorkingChart& chart, int block);

}  // namespace fields

// What the writer derives from the chart: each group's last segment as its old-form
// reference line, and the last tolerance pair as the old capability pair when the chart has
// tolerances, no target-within option and a lower tolerance in its last pair.
LegacyChartValues DeriveLegacyValues(const WorkingChart& chart);

}  // namespace vg
