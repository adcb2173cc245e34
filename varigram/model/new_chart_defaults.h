// A new, empty chart: the built-in colours and fonts, the defaults of every chart variable
// and the user's six defaults for new charts; and the check that every split can be calculated.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/chart_field_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The built-in scheme: every feature's colour and font ("arial", italic, underline and
// strikethrough off), the title box on. Of the reference-line colours only the first
// segment of the first group is set.
void SetDefaultColoursAndFonts(WorkingChart& chart);
void SetDefaultColoursAndFonts();

// Graph texts first to last take the chart's general graph-text font and colour.
void GiveGraphTextsTheGeneralFont(WorkingChart& chart, Long first, Long last);

// Makes the chart a new, empty single-measurements chart of 25 point entries without values,
// one split, no external-data link, free add-on data slots and empty undo and redo histories.
// Reads the user's defaults (application "Varigram"); a stored value that does not convert
// gives the default. Leaves the chart slots alone.
void SetNewChartDefaults(WorkingChart& chart);
void SetNewChartDefaults();

// True when every split that needs limits of its own holds two usable points or more.
bool CheckSplits(const WorkingChart& chart);
bool CheckSplits();

// A stored flag as a Boolean: "True" or "False" in any letter case, or a number (non-zero
// is true). Text that is neither gives fallback.
bool SettingAsBoolean(const std::string& text, bool fallback);

}  // namespace vg
