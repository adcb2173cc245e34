// The chart's two number formats, kept in DecPl: the general format (data, centre lines and
// limits) and the scaling format (scale numbers); a value's text in a format; the entries and
// descriptions that the number-format dialog shows.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// ---- Format type codes (DecPl elements 3 and 4) -----------------------------------

inline constexpr Long kFormatNone = 0;
inline constexpr Long kFormatDefault = 1;  // 14 in the general format, 0 in the scaling format
inline constexpr Long kFormatPlain = 2;
inline constexpr Long kFormatHoursMinutes = 3;             // value in hours
inline constexpr Long kFormatHoursMinutesSeconds = 4;      // value in hours
inline constexpr Long kFormatMinutesSeconds = 5;           // value in minutes
inline constexpr Long kFormatDaysHoursMinutes = 6;         // value in days
inline constexpr Long kFormatDaysHoursMinutesSeconds = 7;  // value in days
inline constexpr Long kFormatDaysMinutesSeconds = 8;       // value in days
inline constexpr Long kFormatPercentage = 9;               // "%" appended
inline constexpr Long kFormatPercentageTimes100 = 10;      // times 100, "%"
inline constexpr Long kFormatThousands = 11;               // divided by 1000, "k"
inline constexpr Long kFormatMillions = 12;                // divided by 1,000,000, "M"
inline constexpr Long kFormatThousandths = 13;             // times 1000, "m"
inline constexpr Long kFormatDecimalPlaces = 14;           // decimals only

// Which format of the chart: the index of its decimal places in DecPl.
inline constexpr Integer kGeneralNumberFormat = 1;
inline constexpr Integer kScalingNumberFormat = 2;

// ---- Conversion -------------------------------------------------------------------

// The value rounded to that many decimal places (0 or more) as its seven significant digits
// show it, an exact half to the even neighbour: 2.5 gives 2, 0.125 gives 0.12, 2.675 gives 2.68.
Single RoundHalfEvenToDecimals(Single value, Integer decimals);

// The value's text in the format: decimals 0 to 7, or -1 for no rounding. With roundOnly
// the text is the shown number, rounded as shown and unscaled, in plain text, so that it
// reads back as a number. Type 1 is a caller's mistake: it is reported and taken as 0.
std::string ConvertNumberToRequiredFormat(Single value, Long formatType, Integer decimals, bool roundOnly);

// The format type that DecPl holds for the general (which 1) or scaling (which 2) format, the
// default code taken as what it stands for.
Long NumberFormatType(const WorkingChart& chart, Integer which);

// The value in the working chart's general (which 1) or scaling (which 2) format.
std::string FormatNumberForDisplay(Integer which, Single value, bool roundOnly);

// ---- The number-format dialog -----------------------------------------------------

// One entry of the dialog's type lists: the format code it stands for and its text.
struct NumberFormatTypeEntry {
    Long code;
    std::string text;
};
// The number types in the dialog's order (14, 9, 10, 11, 12, 13) and the time types (3 to 8).
const std::vector<NumberFormatTypeEntry>& NumberFormatNumberTypes();
const std::vector<NumberFormatTypeEntry>& NumberFormatTimeTypes();
// The entry of the decimal-places lists: "0" to "7", "Ignore" for -1, "" for anything else.
std::string DecimalPlacesEntryText(Integer decimals);
// "Only Decimal Places,  Decimal Places=1"; "None" for the types without a list entry.
std::string DescribeNumberFormat(Long formatType, Integer decimals);

}  // namespace vg
