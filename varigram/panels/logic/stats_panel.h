// The statistics panel that the chart drawing prints under a chart part: the limits table, then
// on the same lines the capability panel and, for the station charts, the station table. Built
// as tables of texts, laid out for the target and drawn onto it, so the screen, the printer and
// web pictures show the same panel.
#pragma once

#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/panels/logic/stats_table.h"

namespace vg {

// The measures of the drawing that the panel lays out with.
struct StatsPanelMeasures {
    Single lineHeight = 0;  // one line of the statistics font
    Single marginUnit = 0;  // the drawing's margin unit
};

// What one call drew, for the callers and the tests.
struct StatsPanelResult {
    bool limitsDrawn = false;
    bool capabilityDrawn = false;
    bool stationDrawn = false;
    StatsTable limits{1};
    StatsTable capability{1};
    StatsTable station{2};
    TableLayout limitsLayout;
    TableLayout capabilityLayout;
    TableLayout stationLayout;
    Single panelOffset = 0;  // x where the capability panel and the station table begin
    Single capabilityPanelLeft = -1;
    std::vector<PlacedText> texts;  // every text drawn, in order
};

// Lines the tables take below the top, for the caller's reservation.
inline constexpr Integer kLimitsTableLines = 4;
inline constexpr Integer kTargetTableLines = 5;
inline constexpr Integer kStationTableLines = 8;
// The tolerance table: 8 rows (9 with the Z factor) and the note line.
Integer ToleranceTableLines(bool zFactor);

// Draws the panel of the working chart's current part (GType) for splits firstSplit to
// lastSplit (lastSplit -1: all) from y = top within width (0 or less: no fitting). Leaves the
// target in the default drawing font and the capability panel's left edge in the chart
// geometry (-1 when neither the capability panel nor the station table is drawn).
StatsPanelResult DrawStatsPanel(DrawingTarget& target, Integer firstSplit, Integer lastSplit, Single top, Single width,
                                const StatsPanelMeasures& measures);

}  // namespace vg
