// Times of day as texts for the number formats 3 to 8, and the end of the first calendar
// week among dated values or labels.
#pragma once

#include <string>
#include <string_view>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The field separator of time texts: ":" when the user's time separator holds one, else ".".
std::string TimeFieldSeparator();

// value (not negative) as "hh:mm" (codes 3 and 6), "hh:mm:ss" (4 and 7) or "mm:ss" (5 and 8);
// codes 6 to 8 take the value in days. The last field has that many decimals, or is a
// whole two-digit number for negative decimals (taken as 0 by codes 6 to 8). A last field
// that rounds up to 60 carries into the field before it. Other codes give the plain text.
std::string FormatTimeOfDay(Single value, Long formatCode, Integer decimals);

// "h:m:s" as hours (h + m / 60 + s / 3600), "h:m" as h + m / 60, or a bare number; a
// leading "-" negates. Numbers are read with the user's decimal separator; a part that is
// no number adds nothing. It reads back every text FormatTimeOfDay writes.
Single ParseTimeOfDay(std::string_view text);

// The last value index of the first calendar week (Sunday to Saturday) when Comments(0) to
// Comments(TNVal) all hold dates; -1 when one of them holds none.
Integer FindEndOfFirstWeek(const WorkingChart& chart);
Integer FindEndOfFirstWeek();
// The same over the labels HAxL(0) to HAxL(TNVal): the last point of the first week, -1 when a
// label up to there holds no date.
Integer CheckDateLabels(const WorkingChart& chart);

// A comment read as a date in the user's date order (numbers, or a day, an English month
// name and a year), the time of day dropped; false when it holds no valid date.
bool ReadCommentDate(std::string_view text, Date& date);

}  // namespace vg
