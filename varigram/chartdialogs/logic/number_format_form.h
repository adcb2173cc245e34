// The number and time format dialog without its window: the description and built-in sample of
// each format, the sample line, which tab shows a format, and the decimal-places entries.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// The tabs of the dialog.
inline constexpr int kFormatTabNone = 0;
inline constexpr int kFormatTabNumber = 1;
inline constexpr int kFormatTabTime = 2;
// The tab that shows a format code: numbers 9 to 14, times 3 to 8, anything else none.
int NumberFormatTab(Long code);

// The description of a format code, empty for codes without one.
const std::string& NumberFormatDescriptionText(Long code);
// The sample that a format shows when the opener gives none; 0 for codes without one.
Single NumberFormatBuiltInSample(Long code);
// "1352.625 will be shown as 1.35k": the sample in the user's locale and in the format.
std::string NumberFormatSampleLine(Single sample, Long code, Integer decimals);

// The entries of the two decimal-places lists: "0" to "7", then "Ignore!" for no rounding.
const std::vector<std::string>& DecimalPlacesEntries();
inline constexpr int kIgnoreDecimalsIndex = 8;
// The list index of a number of decimal places (-1 is "Ignore!"), and back.
int DecimalPlacesIndex(Integer decimals);
Integer DecimalPlacesOfIndex(int index);

inline constexpr const char* kFormatTypeOneRefused = "Internal error: format type should not be set to 1";
inline constexpr const char* kSelectFormatMessage = "Please select the required format";

}  // namespace vg
