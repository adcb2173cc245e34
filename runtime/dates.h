// Dates as Basic keeps them: a Double counting days from 30 December 1899 (day 0), with the
// time of day as the fraction. Before 1899 the whole part counts back while the fraction still
// counts forward from that day's midnight: -1.25 is 29 December 1899, 06:00.
// Dates run from 1 January 100 to 31 December 9999.
#pragma once

#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Months and days beyond their range carry over: month 13 is January of the next year, day 0
// the last day of the month before. Years 0 to 29 mean 2000 to 2029, 30 to 99 mean 1930 to 1999.
// A result outside the date range raises error 5.
Date DateSerial(Long year, Long month, Long day);

// A time of day from hours, minutes and seconds; values beyond their range carry over.
Date TimeSerial(Long hours, Long minutes, Long seconds);

// The parts of a date (to the nearest second). A value outside the date range raises error 6.
Integer Year(Date date);
Integer Month(Date date);
Integer Day(Date date);
Integer Hour(Date date);
Integer Minute(Date date);
Integer Second(Date date);

// 1 for the day named by firstDayOfWeek (1 = Sunday ... 7 = Saturday; 0 as 1), up to 7.
Integer Weekday(Date date, Integer firstDayOfWeek = 1);

// DateAdd "d" and "m"; the time of day stays. Adding months keeps the day when the month has
// it and takes the month's last day otherwise: 31 January + 1 month is 28 or 29 February.
// A result outside the date range raises error 5.
Date DateAddDays(Date date, Long days);
Date DateAddMonths(Date date, Long months);

// English names: "January" / "Jan", "Sunday" / "Sun". A weekday counts from firstDayOfWeek.
// Numbers outside 1 to 12 (or 1 to 7) raise error 5.
std::string MonthName(Integer month, bool abbreviate = false);
std::string WeekdayName(Integer weekday, bool abbreviate = false, Integer firstDayOfWeek = 1);

}  // namespace vg

#pragma GCC visibility pop
