// The capability panel: per split and tolerance pair the tolerances, the share expected beyond
// them and Cp, Cpk and the Z factor (the tolerance table), or, for single measurements with the
// target test, the band of one standard deviation around the mean against the target.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/panel_context.h"
#include "varigram/panels/logic/stats_table.h"

namespace vg {

inline constexpr Long kCapabilityPurple = RGBColour(128, 0, 128);

// The panel is drawn for the data chart when capability is asked for (bit 16), the chart can
// have it, it has tolerances or a target, and every split with limits of its own has data.
bool CapabilityPanelWanted(const WorkingChart& chart, const PanelContext& context);

struct CapabilityTable {
    bool targetTable = false;
    Integer lastRow = 7;
    Integer firstColumn = 1;
    Integer lastColumn = 0;  // below firstColumn: no column at all
    StatsTable cells{1};
    std::vector<Integer> pairOfColumn;  // tolerance pair of each column (index = column)
};

CapabilityTable BuildCapabilityTable(const WorkingChart& chart, const PanelContext& context);

// The spread that Cp and Cpk use for split s: the root mean square of the sub-group standard
// deviations (sub-group charts with standard deviations), the sample standard deviation of the
// values (single measurements with the real SD), else the mean range over d2. Empty when it
// cannot be had (fewer than two values for a standard deviation).
std::optional<double> CapabilitySigma(const WorkingChart& chart, Integer s);
// The spread of the percentages beyond the tolerances: sigma on sub-group charts with standard
// deviations, else the sample standard deviation of every valid value of the split.
std::optional<double> PercentageSpread(const WorkingChart& chart, Integer s, std::optional<double> sigma);

// The option that each chart kind ignores: the real SD belongs to single measurements and
// the sub-group standard deviations to sub-group charts.
bool UsesSubgroupDeviations(const WorkingChart& chart);
bool UsesRealDeviation(const WorkingChart& chart);

Long CapabilityTextColour(const WorkingChart& chart, const CapabilityTable& table, Integer row, Integer column);

// The note under the tolerance table.
std::string CapabilityNote(const WorkingChart& chart);

}  // namespace vg
