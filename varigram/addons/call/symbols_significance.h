// What the program takes from the symbols add-on: the significance of a chart's last point read
// through the direction kept in the add-on's slot, and the notice that symbols changed by hand
// may be set again by the add-on that sets them while charts are drawn.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

// The symbols add-on whose slot holds the chart's direction of good and bad.
inline constexpr const char* kSymbolsAddOnName = "Pinpoint";

// The significance of a chart's last point.
inline constexpr Long kSignificanceBad = 1;
inline constexpr Long kSignificanceGood = 2;
inline constexpr Long kSignificanceNone = 3;

// The significance of the working chart's last point against its own limits on the data chart:
// on or above a shown upper limit good, on or below a shown lower limit bad (two shown limits
// that are equal: none), turned over by a reversed scale and by the direction in the symbols
// add-on's slot (up bad: turned over; both bad: bad).
Long GetSignificanceFromDiagnostic();

// The message when the symbols add-on's slot holds a format the program cannot read.
std::string UnreadableSignificanceSlotMessage(const std::string& slotData);

// Whether the setting StartUp/DiagnosisForSymbolsDLL names an add-on that sets the symbols. Asked
// to warn, the user is told so the first time (DontShowAgain/SymbolsSetAutomaticallyOLD remembers).
bool CheckSymbolsSetByAddOn(bool warn);

}  // namespace vg
