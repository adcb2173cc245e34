/*
 * Turns date values into calendar parts and back by way of whole day numbers. split takes a value
 * apart into day and forward fraction and join puts one together, so the sign rule for days before
 * day 0 lives in these two. The functions that read a part go through toSeconds and see the time
 * rounded to the second, while DateAddDays and DateAddMonths carry the unrounded fraction over.
 */
#include "runtime/dates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/errors.h"

namespace vg {

namespace {

using Days = std::int64_t;

// Days since 1 March of year 0 in the proleptic Gregorian calendar, and back
// (the algorithms of H. Hinnant's "chrono-compatible low-level date algorithms").
Days daysFromCivil(Days y, Days m, Days d) {
    // January and February count as months of the year before, which puts the leap day at the
    // year's end, where it shifts no other month.
    y -= m <= 2;
    const Days era = (y >= 0 ? y : y - 399) / 400;
    const Days yoe = y - era * 400;
    const Days doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const Days doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

struct Civil {
    Days year, month, day;
};

Civil civilFromDays(Days z) {
    const Days era = (z >= 0 ? z : z - 146096) / 146097;
    const Days doe = z - era * 146097;
    const Days yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const Days doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const Days mp = (5 * doy + 2) / 153;
    const Days d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March as 0, so 10 and 11 are January and February, whose year is one higher
    // in the result.
    const Days m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2), m, d};
}

// Must stay above the next two constants, which are computed from it in order of declaration.
const Days kDayZero = daysFromCivil(1899, 12, 30);
const Days kFirstDay = daysFromCivil(100, 1, 1) - kDayZero;    // -657434
const Days kLastDay = daysFromCivil(9999, 12, 31) - kDayZero;  // 2958465

// A date split into its calendar day and the fraction of that day (0 <= fraction < 1).
struct Moment {
    Days day;
    double fraction;
};

Moment split(Date date) {
    // The margin of one day lets in the times of the first and last day, such as 2958465.75. It
    // also admits values just beyond the range, which toSeconds and join turn down by the day.
    if (!std::isfinite(date) || date < double(kFirstDay) - 1 || date > double(kLastDay) + 1)
        raiseError(errnum::kOverflow);
    if (date >= 0) {
        const double day = std::floor(date);
        return {static_cast<Days>(day), date - day};
    }
    // Truncation keeps the whole part as the day: -1.25 gives day -1 and fraction 0.25, where
    // floor would give day -2.
    const double day = std::trunc(date);
    return {static_cast<Days>(day), day - date};
}

// The reverse of split: day -1 with fraction 0.25 becomes -1.25. The fraction must be from 0 up to
// but not including 1, or it would spill into a neighbouring day.
Date join(Days day, double fraction) {
    if (day < kFirstDay || day > kLastDay) raiseError(errnum::kInvalidProcedureCall);
    return day >= 0 ? double(day) + fraction : double(day) - fraction;
}

// The calendar day and the second of the day, rounded to the nearest second.
struct DayAndSecond {
    Days day;
    Long second;
};

DayAndSecond toSeconds(Date date) {
    const Moment m = split(date);
    DayAndSecond result{m.day, static_cast<Long>(std::llround(m.fraction * 86400.0))};
    // A time in the last half second of a day rounds to 86400, which is midnight of the next day.
    // On 31 December 9999 that leaves the range, hence the check after it.
    if (result.second >= 86400) {
        ++result.day;
        result.second -= 86400;
    }
    if (result.day < kFirstDay || result.day > kLastDay) raiseError(errnum::kOverflow);
    return result;
}

// Takes the rounded day, so that Year, Month and Day move on together with Hour, Minute and Second
// just before midnight.
Civil civilOf(Date date) { return civilFromDays(toSeconds(date).day + kDayZero); }

// The month must be 1 to 12, as it indexes the table unchecked.
Days daysInMonth(Days year, Days month) {
    static constexpr Days kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kLengths[month - 1];
}

// Rounds down where C++ division rounds towards zero: floorDiv(-1, 12) is -1, so month index -1
// falls in the year before.
Days floorDiv(Days a, Days b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

Integer checkedFirstDay(Integer firstDayOfWeek) {
    if (firstDayOfWeek == 0) return 1;  // "the system's setting": Sunday here
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7) raiseError(errnum::kInvalidProcedureCall);
    return firstDayOfWeek;
}

}  // namespace

Date DateSerial(Long year, Long month, Long day) {
    Days y = year;
    // The two-digit years are widened before the months carry: year 29 with month 13 is January
    // 2030.
    if (y >= 0 && y <= 29)
        y += 2000;
    else if (y >= 30 && y <= 99)
        y += 1900;
    const Days monthIndex = Days(month) - 1;
    y += floorDiv(monthIndex, 12);
    const Days m = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    if (y < 100 || y > 9999) raiseError(errnum::kInvalidProcedureCall);
    // The day is added to the first of the month as a plain count, so day 0 of March 2024 gives 29
    // February.
    return join(daysFromCivil(y, m, 1) - kDayZero + Days(day) - 1, 0.0);
}

Date TimeSerial(Long hours, Long minutes, Long seconds) {
    const Days total = Days(hours) * 3600 + Days(minutes) * 60 + Days(seconds);
    // A negative total borrows a whole day: -6 hours is day -1 with 64800 seconds left, which join
    // writes as -1.75.
    const Days day = floorDiv(total, 86400);
    return join(day, double(total - day * 86400) / 86400.0);
}

Integer Year(Date date) { return static_cast<Integer>(civilOf(date).year); }
Integer Month(Date date) { return static_cast<Integer>(civilOf(date).month); }
Integer Day(Date date) { return static_cast<Integer>(civilOf(date).day); }
Integer Hour(Date date) { return static_cast<Integer>(toSeconds(date).second / 3600); }
Integer Minute(Date date) { return static_cast<Integer>(toSeconds(date).second / 60 % 60); }
Integer Second(Date date) { return static_cast<Integer>(toSeconds(date).second % 60); }

Integer Weekday(Date date, Integer firstDayOfWeek) {
    const Integer first = checkedFirstDay(firstDayOfWeek);
    // Day 0 was a Saturday (7 when the week starts on Sunday).
    const Days sundayBased = (toSeconds(date).day % 7 + 7 + 6) % 7;  // 0 = Sunday
    // Day 0 has sundayBased 6, so it gives 7 with first 1 and 1 with first 7. The added 7 keeps
    // the remainder from going negative.
    return static_cast<Integer>((sundayBased - (first - 1) + 7) % 7 + 1);
}

// Adds to the day and not to the value, which would shift the time when crossing day 0: -1.25 plus
// 2 days is 1.25 (06:00), not 0.75.
Date DateAddDays(Date date, Long days) {
    const Moment m = split(date);
    return join(m.day + days, m.fraction);
}

Date DateAddMonths(Date date, Long months) {
    const Moment m = split(date);
    const Civil c = civilFromDays(m.day + kDayZero);
    const Days monthIndex = c.month - 1 + Days(months);
    const Days y = c.year + floorDiv(monthIndex, 12);
    const Days month = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    if (y < 100 || y > 9999) raiseError(errnum::kInvalidProcedureCall);
    // Cuts the day to the month's length instead of carrying it over as DateSerial does: 31 March
    // 2023 plus 11 months is 29 February 2024.
    const Days d = std::min(c.day, daysInMonth(y, month));
    return join(daysFromCivil(y, month, d) - kDayZero, m.fraction);
}

std::string MonthName(Integer month, bool abbreviate) {
    if (month < 1 || month > 12) raiseError(errnum::kInvalidProcedureCall);
    const std::string name = kMonths[month - 1];
    return abbreviate ? name.substr(0, 3) : name;
}

std::string WeekdayName(Integer weekday, bool abbreviate, Integer firstDayOfWeek) {
    if (weekday < 1 || weekday > 7) raiseError(errnum::kInvalidProcedureCall);
    const Integer first = checkedFirstDay(firstDayOfWeek);
    // Both numbers count from 1: weekday 1 with first 2 gives index 1, Monday.
    const std::string name = kWeekdays[(weekday - 1 + first - 1) % 7];
    return abbreviate ? name.substr(0, 3) : name;
}

}  // namespace vg
