// The colours that the symbols add-on shares with the dashboard program (its settings
// application "tallyboard", section "DefaultColours"), kept as the decimal text of the RGB value,
// and the add-on's own settings.
#pragma once

#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::pinpoint {

inline constexpr const char* kPinpointName = "Pinpoint";
inline constexpr const char* kDashboardApplication = "tallyboard";

struct DashboardColours {
    Long good = 0;
    Long bad = 0;
    Long upForBothBad = 0;  // the up side's colour when both sides are bad
    Long noSignificance = 0;
    friend bool operator==(const DashboardColours&, const DashboardColours&) = default;
};

// The colours of Restore Defaults: green, red, RGB(255, 0, 96) and yellow.
DashboardColours DefaultDashboardColours();
// The up colour for both bad of a setting that nothing has written yet: dark red (128). The
// symbols, which write RGB(255, 0, 96) to an empty setting first, never take it.
inline constexpr Long kUpForBothBadNeverWritten = 128;

DashboardColours ReadDashboardColours();
void SaveDashboardColours(const DashboardColours& colours);
// Writes the default up colour for both bad when the setting is empty, so that the dashboard
// reads the colour the symbols get.
void WriteUpForBothBadWhenEmpty();

// Which symbols a run may change ("WhichSymbolsToSet"): all, only the empty box and the
// triangles, all but characters.
inline constexpr Long kSetAllSymbols = -1;
inline constexpr Long kSetOnlyDefaultSymbols = 1;
inline constexpr Long kSetAllButCharacters = 2;
Long ReadWhichSymbolsToSet();
void SaveWhichSymbolsToSet(Long which);

// Whether short runs on one side of the centre line count as not significant, and how long a
// run must be to count.
bool ReadShortRunsNotSignificant();
Long ReadRunLength();

// The main program's setting that names the add-on that sets symbols while charts are drawn.
std::string ReadSymbolsAddOnSetting();
void SaveSymbolsAddOnSetting(const std::string& name);

}  // namespace vg::pinpoint

#pragma GCC visibility pop
