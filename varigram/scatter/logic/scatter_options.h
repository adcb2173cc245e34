// The scatter window's options: the user's defaults in the settings (application "VGScatPl",
// section "StartUp") and, per chart, the add-on data slot "VGScatPl", so that a chart whose
// default picture is the scatter plot is drawn again with the same options.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/addons/addon_classes.h"  // kScatterAddOnName
#include "varigram/model/working_chart.h"

namespace vg {

// Check box values: 0 clear, 1 ticked, 2 greyed.
inline constexpr Integer kUnticked = 0;
inline constexpr Integer kTicked = 1;
inline constexpr Integer kGreyed = 2;

struct ScatterOptions {
    Integer solidSymbols = kTicked;   // chkSolidSymbolsForCorrelation
    std::string lag = "1";            // txtAutoCorrelate
    Integer addLagToTitle = kTicked;  // chkAddLagInfoToTitle
    // The comparison's options.
    Integer together = kTicked;            // chkTogether
    Integer equalDistribution = kTicked;   // chkEqualDist
    Integer varySymbols = kTicked;         // chkVarySymbols
    Integer joinBetweenMissing = kTicked;  // chkJoinBetweenMissing
    Integer zeroLine = kTicked;            // chkZeroLine

    bool operator==(const ScatterOptions&) const = default;
};

// A check value as it is stored: the value negated ("-1" ticked, "0" clear, "-2" greyed), and
// back: the whole number nearest the size of the text's leading number (a half to the even one).
// A text that is no number, or a number that is no check value, clears the box.
std::string CheckValueText(Integer value);
Integer CheckValueFromText(const std::string& text);

// What the window starts with: the user's defaults, overridden by the chart's own slot.
struct ScatterSettings {
    ScatterOptions options;
    bool compareMode = false;  // the slot was saved in compare mode with graphs from each row
    Integer slot = 0;          // the chart's slot (1 to 30), 0 none
    std::string dataAsLoaded;  // its data as found
};

// The user's defaults alone.
ScatterOptions ReadScatterDefaults();
// The user's defaults and the chart's slot. A slot whose first field does not begin with "1;"
// is reported and leaves the defaults; a lag that is not a whole number from 0 to 99 keeps the
// default lag.
ScatterSettings LoadScatterSettings(const WorkingChart& chart);

// The slot's data: the head ("1;comp;" in compare mode with graphs from each row, else "1;"),
// the solid symbols, the lag and the lag in the title, then in compare mode the five options of
// the comparison, TAB-separated.
std::string ScatterSlotData(const ScatterOptions& options, bool compareMode, bool graphsFromRows);

// Saves the options as the user's defaults and in the working chart's slot, which it takes when
// the chart has none; nothing is written when the slot already holds the same. True when the
// slot was written. With all 30 slots taken it says so and writes nothing.
bool SaveScatterSettings(const ScatterOptions& options, bool compareMode, bool graphsFromRows);

// The "Make as Default Chart" box for the chart's default picture: ticked for the scatter plot,
// greyed for another add-on's picture, clear for none; and the name its value gives back (greyed
// keeps the chart's).
Integer DefaultPictureCheckValue(const std::string& defaultPicture);
std::string DefaultPictureFromCheckValue(Integer value, const std::string& defaultPicture);

}  // namespace vg
