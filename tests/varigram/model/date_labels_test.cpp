/*
 * Checks three date helpers against fixed inputs: writing a label in a numbered style, judging
 * whether a day exists in its month, and turning a date with a month name into year-month-day
 * text. The edge cases pin down which bad input is tolerated and which throws.
 */
#include "varigram/model/date_labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/errors.h"

namespace vg {
namespace {

TEST(MakeDateLabel, WritesEachOfTheEightStyles) {
    struct Case {
        Integer style;
        const char* march2004;  // day 5, month 3, year 2004
        const char* november4;  // day 15, month 11, year 4
    };
    const std::vector<Case> cases = {
        {0, " 5 Mar 2004", "15 Nov 04"}, {1, "05 Mar 2004", "15 Nov 04"}, {2, " 5/ 3/2004", "15/11/04"},
        {3, "05/03/2004", "15/11/04"},   {4, " 5 Mar", "15 Nov"},         {5, "05 Mar", "15 Nov"},
        {6, " 5/ 3", "15/11"},           {7, "05/03", "15/11"},
    };
    for (const Case& c : cases) {
        // Even styles pad the day with a space and odd ones with a zero; styles 4 to 7 drop the
        // year. Year 2004 is written in full, while year 4 becomes 04.
        EXPECT_EQ(MakeDateLabel(5, 3, 2004, c.style), c.march2004) << "style " << c.style;
        EXPECT_EQ(MakeDateLabel(15, 11, 4, c.style), c.november4) << "style " << c.style;
    }
    EXPECT_EQ(MakeDateLabel(5, 1, 7, 1), "05 Jan 07");
    EXPECT_EQ(MakeDateLabel(5, 1, 2007, 3), "05/01/2007");
}

TEST(MakeDateLabel, AMonthOutsideTheYearHasNoName) {
    // Month 13 yields an empty name, which leaves the day and its space; month 0 throws instead.
    EXPECT_EQ(MakeDateLabel(5, 13, 2004, 5), "05 ");
    EXPECT_THROW(MakeDateLabel(5, 0, 2004, 5), BasicError);
}

TEST(IsValidDayOfMonth, FollowsTheMonthLengthsAndLeapYears) {
    struct Case {
        Integer day, month, year;
        bool valid;
    };
    const std::vector<Case> cases = {
        {29, 2, 2000, true},  {29, 2, 1900, false}, {29, 2, 4, true},      {29, 2, 0, true},
        {29, 2, 2003, false}, {31, 4, 2004, false}, {30, 4, 2004, true},   {0, 5, 2004, false},
        {45, 13, 2004, true}, {31, 12, 99, true},   {-1, 13, 2004, false},
    };
    // Month 13 sets no upper bound, so day 45 passes there but -1 does not.
    for (const Case& c : cases)
        EXPECT_EQ(IsValidDayOfMonth(c.day, c.month, c.year), c.valid) << c.day << "/" << c.month << "/" << c.year;
}

TEST(ConvertMonthNameDate, GivesYearMonthDay) {
    EXPECT_EQ(ConvertMonthNameDate("12 Mar 2004"), "2004-3-12");
    EXPECT_EQ(ConvertMonthNameDate("5 jan 99"), "99-1-5");
    // An unknown month name counts as month 1.
    EXPECT_EQ(ConvertMonthNameDate("5 Foo 2004"), "2004-1-5");
    EXPECT_EQ(ConvertMonthNameDate("31 DECEMBER 2010"), "2010-12-31");
    // With no year given, the year part stays empty and the result starts with the hyphen.
    EXPECT_EQ(ConvertMonthNameDate("1 Nov"), "-11-1");
    EXPECT_THROW(ConvertMonthNameDate("12Mar2004"), BasicError);
}

}  // namespace
}  // namespace vg
