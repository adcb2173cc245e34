// The chart window's Statistics menu: where the statistics of the chart are shown (the
// intShowStats bits), when descriptive texts stand on the limit lines, and the defaults that
// new charts take. The menu's items belong to the chart window; it asks for their state here
// when the menu opens and runs each item through RunStatisticsMenuItem.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The bits of intShowStats.
inline constexpr Integer kShowStatsUpperAtBottom = 1;  // limits table under the data chart
inline constexpr Integer kShowStatsLowerAtBottom = 2;  // limits table under the lower chart
inline constexpr Integer kShowStatsUpperOnLines = 4;
inline constexpr Integer kShowStatsLowerOnLines = 8;
inline constexpr Integer kShowStatsCapability = 16;
inline constexpr Integer kShowStatsByHand = 32;  // clear: the drawing chooses by itself

// A display choice by hand: the choice becomes hand-made and the bit turns over.
Integer ToggleShowStatsBit(Integer showStats, Integer bit);
// Automatic selection: a hand-made state goes back to automatic (every choice dropped); the
// automatic state becomes hand-made with its other bits kept.
Integer ToggleAutomaticShowStats(Integer showStats);

// intShowUclLclTextState.
inline constexpr Integer kDescriptiveTextNever = 0;
inline constexpr Integer kDescriptiveTextAlways = 1;
inline constexpr Integer kDescriptiveTextWhenNeeded = 2;

enum class StatisticsMenuItem {
    UpperAtBottom,  // mnuStatsGtype0Bottom
    UpperOnLines,   // mnuStatsGtype0Lines
    LowerAtBottom,  // mnuStatsGtype1Bottom
    LowerOnLines,   // mnuStatsGtype1Lines
    Capability,     // mnuStatsCapability
    Automatic,      // mnuStatsAuto
    AlwaysDescriptiveText,
    OnlyNeededDescriptiveText,
    NeverDescriptiveText,
    SetDefaults,      // mnuStatsDefaults
    RestoreDefaults,  // mnuStatsRestoreDefaults
};

struct MenuItemState {
    std::string caption;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct StatisticsMenuState {
    MenuItemState upperAtBottom, upperOnLines, lowerAtBottom, lowerOnLines, capability, automatic;
    MenuItemState alwaysDescriptiveText, onlyNeededDescriptiveText, neverDescriptiveText;
    MenuItemState setDefaults, restoreDefaults;
};

// Captions and ticks as the menu shows them when it opens for the chart.
StatisticsMenuState StatisticsMenuOnOpen(const WorkingChart& chart);

// Carries out the item on the working chart: a display item is one chart command (undo step,
// changed flag, redraw); the two default items ask first and only change the settings.
void RunStatisticsMenuItem(StatisticsMenuItem item);

// Ends a chart-window command: the window is idle again (busy state 1) and the user's last
// activity is now.
void EndChartWindowCommand();

}  // namespace vg
