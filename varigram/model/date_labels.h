// Date texts of axis labels, the day-of-month check and month-name dates.
#pragma once

#include <string>
#include <string_view>

#include "runtime/basic_types.h"

namespace vg {

// Day, month and year in one of eight styles, day first:
//   0 " 5 Mar 2004"  1 "05 Mar 2004"  2 " 5/ 3/2004"  3 "05/03/2004"
//   4 " 5 Mar"       5 "05 Mar"       6 " 5/ 3"       7 "05/03"
// A month outside 1 to 12 has no name: 13 and above give an empty one, 0 and below raise error 5.
std::string MakeDateLabel(Integer day, Integer month, Integer year, Integer style);

// Leap years as stored: divisible by 4 and not by 100, or by 400 (two-digit year 0 is one).
bool IsLeapYear(Long year);
// 28 to 31 for months 1 to 12; 31 for a month outside them.
Integer DaysInMonth(Integer month, Long year);

// False for a day below 1 or beyond its month's length; a month outside 1 to 12 only
// checks the lower bound.
bool IsValidDayOfMonth(Integer day, Integer month, Integer year);

// "12 Mar 2004" as "2004-3-12": year text, month number, day text. A month name that is not
// known gives month 1. Raises error 5 when the text holds no blank.
std::string ConvertMonthNameDate(std::string_view text);

}  // namespace vg
