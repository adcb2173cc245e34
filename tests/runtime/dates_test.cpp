/*
 * Pins the arithmetic of dates held as a double, where the whole part counts days from 30 December
 * 1899 and the size of the fraction is the time of day. That time runs forward even on negative
 * days, so -1.25 is 06:00 on day -1. The tests build dates with one set of functions and take them
 * apart with another. Reading a date out of range is an overflow, while building one is an invalid
 * procedure call.
 */
#include "runtime/dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

using vg::testing::errorNumberOf;

struct DayCase {
    Date date;
    int year, month, day, weekday;  // weekday with Sunday as 1
};

TEST(Dates, DayNumbersAndTheirParts) {
    // -0.5 still belongs to day 0, because the day is found by cutting the fraction off. The valid
    // days run from -657434, 1 January 100, to 2958465, 31 December 9999, and a time on that last
    // day is still accepted.
    const DayCase cases[] = {
        {0, 1899, 12, 30, 7},         {1, 1899, 12, 31, 1},     {2, 1900, 1, 1, 2},      {38837, 2006, 4, 30, 1},
        {38841, 2006, 5, 4, 5},       {38069, 2004, 3, 23, 3},  {36585, 2000, 2, 29, 3}, {-1, 1899, 12, 29, 6},
        {-1.25, 1899, 12, 29, 6},     {-0.5, 1899, 12, 30, 7},  {-657434, 100, 1, 1, 6}, {2958465, 9999, 12, 31, 6},
        {2958465.5, 9999, 12, 31, 6}, {-693.75, 1898, 2, 5, 7},
    };
    for (const DayCase& c : cases) {
        EXPECT_EQ(Year(c.date), c.year) << c.date;
        EXPECT_EQ(Month(c.date), c.month) << c.date;
        EXPECT_EQ(Day(c.date), c.day) << c.date;
        EXPECT_EQ(Weekday(c.date), c.weekday) << c.date;
        // Negative dates need trunc: -1.25 lies on day -1, where floor would give -2. For -0.5 the
        // result is -0.0, which compares equal to 0.
        EXPECT_EQ(DateSerial(c.year, c.month, c.day), c.date < 0 ? std::trunc(c.date) : std::floor(c.date)) << c.date;
    }
    for (Date bad : {-657435.0, 2958466.0, 1e12, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(errorNumberOf([&] { Year(bad); }), errnum::kOverflow) << bad;
}

TEST(Dates, TimeOfDayCountsForwardFromTheDay) {
    struct Case {
        Date date;
        int hour, minute, second;
    };
    // Times are rounded to the nearest second, so 0.4 seconds before midnight reads as 00:00:00.
    // The last row is one second into day -2, since its fraction of 1/86400 counts forward.
    const Case cases[] = {
        {0.5, 12, 0, 0},
        {38837.25, 6, 0, 0},
        {-1.25, 6, 0, 0},  // 29 Dec 1899 06:00
        {-1.75, 18, 0, 0},
        {0.0, 0, 0, 0},
        {12.5791666666667 / 24, 12, 34, 45},
        {1.0 - 0.4 / 86400, 0, 0, 0},  // rounds to the next midnight
        {-2.0 - 1.0 / 86400, 0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hour(c.date), c.hour) << c.date;
        EXPECT_EQ(Minute(c.date), c.minute) << c.date;
        EXPECT_EQ(Second(c.date), c.second) << c.date;
    }
    // Day 0 is the 30th; the rounded time belongs to day 1, the 31st.
    EXPECT_EQ(Day(1.0 - 0.4 / 86400), 31);  // the rounding carries into the day
}

TEST(Dates, DateSerialCarriesOverAndReadsTwoDigitYears) {
    struct Case {
        Long year, month, day;
        int y, m, d;
    };
    // Months and days outside their range carry into their neighbours: day 0 of March 2004 is 29
    // February, and month -11 of 2004 is January 2003. Years 0 to 29 mean 2000 to 2029, and 30 to
    // 99 mean 1930 to 1999. That mapping comes before the carry, so month 13 of year 99 is January
    // 2000, while year 100 is taken as written.
    const Case cases[] = {
        {2004, 13, 1, 2005, 1, 1}, {2004, 0, 1, 2003, 12, 1},   {2004, 3, 0, 2004, 2, 29},
        {2003, 3, 0, 2003, 2, 28}, {2004, 1, 32, 2004, 2, 1},   {2004, -11, 1, 2003, 1, 1},
        {2004, 25, 1, 2006, 1, 1}, {2004, 1, -30, 2003, 12, 1}, {2004, 1, 366, 2004, 12, 31},
        {99, 1, 1, 1999, 1, 1},    {30, 6, 15, 1930, 6, 15},    {29, 6, 15, 2029, 6, 15},
        {0, 1, 1, 2000, 1, 1},     {5, 3, 12, 2005, 3, 12},     {99, 13, 1, 2000, 1, 1},
        {100, 1, 1, 100, 1, 1},
    };
    for (const Case& c : cases) {
        const Date d = DateSerial(c.year, c.month, c.day);
        EXPECT_EQ(Year(d), c.y) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(Month(d), c.m) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(Day(d), c.d) << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_EQ(DateSerial(2006, 4, 30), 38837);
    EXPECT_EQ(DateSerial(1899, 12, 30), 0);
    // The unary plus turns each lambda into a plain function pointer; without it the entries would
    // have different types and could not share one list. Day 0 of January 100 falls one day before
    // the earliest date.
    for (auto bad : {+[] { DateSerial(10000, 1, 1); }, +[] { DateSerial(100, 1, 0); },
                     +[] { DateSerial(9999, 12, 32); }, +[] { DateSerial(-5, 1, 1); }})
        EXPECT_EQ(errorNumberOf(bad), errnum::kInvalidProcedureCall);
}

TEST(Dates, TimeSerial) {
    EXPECT_DOUBLE_EQ(TimeSerial(12, 0, 0), 0.5);
    // Negative minutes borrow from the hour: 6:00 less 15 minutes is 5.75 hours. Hours past 24 are
    // not wrapped but carry into the next day.
    EXPECT_DOUBLE_EQ(TimeSerial(6, -15, 0), 5.75 / 24);
    EXPECT_DOUBLE_EQ(TimeSerial(25, 0, 0), 1 + 1.0 / 24);
    EXPECT_EQ(Hour(TimeSerial(12, 34, 45)), 12);
    EXPECT_EQ(Minute(TimeSerial(12, 34, 45)), 34);
    EXPECT_EQ(Second(TimeSerial(12, 34, 45)), 45);
    // An hour before day 0 is 29 December 1899, 23:00.
    EXPECT_EQ(Day(TimeSerial(-1, 0, 0)), 29);
    // The number must be -1 - 23/24; a plain -1/24 would read as 01:00 on day 0.
    EXPECT_EQ(Hour(TimeSerial(-1, 0, 0)), 23);
}

TEST(Dates, WeekdayWithAnotherFirstDay) {
    struct Case {
        Integer first, expected;
    };
    // 30 April 2006 was a Sunday.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 7}, {3, 6}, {7, 2}};
    // The second argument names the day that counts as 1, with Sunday as 1 and Monday as 2. In a
    // week from Monday, Sunday is therefore 7. A 0 gives the same result as Sunday here.
    for (const Case& c : cases) EXPECT_EQ(Weekday(38837, c.first), c.expected) << c.first;
    EXPECT_EQ(Weekday(38838, 2), 1);  // a Monday in a week from Monday
    EXPECT_EQ(errorNumberOf([] { Weekday(1, 8); }), errnum::kInvalidProcedureCall);
}

TEST(Dates, AddingDaysAndMonths) {
    struct Case {
        Date from;
        Long months;
        int y, m, d;
    };
    // The day is cut to the length of the target month, so 31 January plus one month is 29
    // February 2004. DateSerial(2004, 2, 31) would carry on into March instead.
    const Case monthCases[] = {
        {DateSerial(2004, 1, 31), 1, 2004, 2, 29},  {DateSerial(2003, 1, 31), 1, 2003, 2, 28},
        {DateSerial(2004, 3, 31), -1, 2004, 2, 29}, {DateSerial(2004, 5, 31), 1, 2004, 6, 30},
        {DateSerial(2004, 11, 15), 2, 2005, 1, 15}, {DateSerial(2004, 1, 15), -13, 2002, 12, 15},
        {DateSerial(2004, 2, 29), 12, 2005, 2, 28}, {DateSerial(1899, 12, 15), 1, 1900, 1, 15},
    };
    for (const Case& c : monthCases) {
        const Date d = DateAddMonths(c.from, c.months);
        EXPECT_EQ(Year(d), c.y);
        EXPECT_EQ(Month(d), c.m);
        EXPECT_EQ(Day(d), c.d);
    }
    EXPECT_DOUBLE_EQ(DateAddMonths(DateSerial(2004, 1, 31) + 0.25, 1), DateSerial(2004, 2, 29) + 0.25);
    // Across day 0 the time of day stays the same.
    EXPECT_DOUBLE_EQ(DateAddDays(0.25, -1), -1.25);
    // Days are added to the day number and the time is put back afterwards: day -1 at 06:00
    // becomes day 1 at 06:00. Plain addition would give 0.75, which is 18:00 on day 0.
    EXPECT_DOUBLE_EQ(DateAddDays(-1.25, 2), 1.25);
    EXPECT_DOUBLE_EQ(DateAddDays(-0.5, 1), 1.5);  // -0.5 is noon of day 0
    EXPECT_DOUBLE_EQ(DateAddDays(38837, 7), 38844);
    // -1.75 is 29 December 1899 at 18:00, so the result has a fraction of 0.75 on the positive
    // side.
    EXPECT_DOUBLE_EQ(DateAddMonths(-1.75, 1), DateSerial(1900, 1, 29) + 0.75);
    EXPECT_EQ(errorNumberOf([] { DateAddDays(2958465, 1); }), errnum::kInvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { DateAddMonths(2958465, 1); }), errnum::kInvalidProcedureCall);
}

TEST(Dates, MonthAndWeekdayNames) {
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(9, true), "Sep");
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_EQ(WeekdayName(4, true), "Wed");
    EXPECT_EQ(WeekdayName(7), "Saturday");
    // The third argument shifts the start of the week, so number 1 is Monday here and 7 is Sunday.
    EXPECT_EQ(WeekdayName(1, true, 2), "Mon");
    EXPECT_EQ(WeekdayName(7, false, 2), "Sunday");
    // Weekday and WeekdayName must count from the same first day for this chain to work; by
    // default both start on Sunday.
    EXPECT_EQ(WeekdayName(Weekday(38841)), "Thursday");
    for (auto bad : {+[] { MonthName(0); }, +[] { MonthName(13); }, +[] { WeekdayName(0); }, +[] { WeekdayName(8); }})
        EXPECT_EQ(errorNumberOf(bad), errnum::kInvalidProcedureCall);
}

}  // namespace
}  // namespace vg
