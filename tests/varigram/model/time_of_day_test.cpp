#include "varigram/model/time_of_day.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/dates.h"
#include "runtime/locale.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

NumberLocale localeWith(char decimal, const char* time) {
    NumberLocale l;
    l.decimalSeparator = decimal;
    l.thousandsSeparator = decimal == ',' ? '.' : ',';
    l.timeSeparator = time;
    return l;
}

TEST(FormatTimeOfDay, WritesHoursMinutesAndSeconds) {
    struct Case {
        Single value;
        Long code;
        Integer places;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1.5f, 3, 0, "01:30"},     {0.5f, 6, -1, "12:00"},          {-1.25f, 4, -1, "-01:15:00"},
        {2.5f, 5, 1, "02:30.0"},   {12.5791667f, 4, 0, "12:34:45"}, {0, 4, 2, "00:00:00.00"},
        {125.25f, 5, 0, "125:15"}, {0.75f, 7, -3, "18:00:00"},      {1.2f, 3, 2, "01:12.00"},
        {1.5f, 2, 0, "1.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTimeOfDay(c.value, c.code, c.places), c.text) << c.value << " code " << c.code;
}

TEST(FormatTimeOfDay, UsesTheUsersSeparators) {
    ScopedUserLocale german(localeWith(',', ":"));
    EXPECT_EQ(FormatTimeOfDay(2.5f, 5, 1), "02:30,0");
    ScopedUserLocale dotted(localeWith(',', "."));
    EXPECT_EQ(FormatTimeOfDay(2.5f, 5, 1), "02.30,0");
}

// Regression: a last field that rounded up to 60 was written as "60" ("01:60").
TEST(FormatTimeOfDay, LastFieldRoundingToSixtyCarriesIntoTheFieldBefore) {
    EXPECT_EQ(FormatTimeOfDay(1.9999f, 3, 0), "02:00");
    EXPECT_EQ(FormatTimeOfDay(1.99999f, 4, 0), "02:00:00");
    EXPECT_EQ(FormatTimeOfDay(9.9999f, 5, 1), "10:00.0");
    // Regression: a last field just below 10 that rounded to 10 got a second leading zero.
    EXPECT_EQ(FormatTimeOfDay(1.0f + 9.999f / 60, 3, 2), "01:10.00");
}

// Regression: whole-number fields were cut below the value's digits: 0.7 hours showed as
// "00:41" and 0.01 hours as "00:00:35".
TEST(FormatTimeOfDay, WholeNumberFieldsOfDecimalValuesAreNotCutShort) {
    EXPECT_EQ(FormatTimeOfDay(0.7f, 3, -1), "00:42");
    EXPECT_EQ(FormatTimeOfDay(1.15f, 4, -1), "01:09:00");
    EXPECT_EQ(FormatTimeOfDay(0.3f, 7, 0), "07:12:00");
    // Every hundredth of an hour (and of a minute) up to 10, against whole seconds counted exactly.
    for (int hundredths = 1; hundredths < 1000; ++hundredths) {
        const Single value = static_cast<Single>(hundredths / 100.0);
        const int seconds = hundredths * 36;  // of value hours
        char hm[16], hms[16], ms[16];
        std::snprintf(hm, sizeof hm, "%02d:%02d", seconds / 3600, seconds / 60 % 60);
        std::snprintf(hms, sizeof hms, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
        const int tenths = hundredths * 6;  // of a second, of value minutes
        std::snprintf(ms, sizeof ms, "%02d:%02d", tenths / 600, tenths / 10 % 60);
        ASSERT_EQ(FormatTimeOfDay(value, 3, -1), hm) << value;
        ASSERT_EQ(FormatTimeOfDay(value, 4, -1), hms) << value;
        ASSERT_EQ(FormatTimeOfDay(value, 5, -1), ms) << value;
    }
}

TEST(ParseTimeOfDay, ReadsFieldsAsHoursOrMinutes) {
    struct Case {
        const char* text;
        double value;
    };
    const std::vector<Case> cases = {
        {"1:30", 1.5},    {"-0:45", -0.75}, {"12:34:45", 12.579167}, {"90", 90}, {"1:05:30", 1.091667},
        {"no number", 0}, {" 2:15 ", 2.25}, {"1:xx:36", 1.01},       {"", 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ParseTimeOfDay(c.text), c.value, 1e-5) << c.text;
}

// FormatTimeOfDay and ParseTimeOfDay take each other back, to the decimals shown.
TEST(TimeOfDayRoundTrip, ParsingTheTextGivesTheValueToTheShownPrecision) {
    const std::vector<NumberLocale> locales = {localeWith('.', ":"), localeWith(',', ":"), localeWith(',', ".")};
    const std::vector<Single> values = {0, 0.25f, 1.5f, 7.123456f, 12.5791667f, 23.999f, 59.9999f, 100.01f};
    for (const NumberLocale& locale : locales) {
        ScopedUserLocale scoped(locale);
        for (Long code = 3; code <= 5; ++code)
            for (Integer places = 0; places <= 3; ++places)
                for (Single v : values) {
                    const std::string text = FormatTimeOfDay(v, code, places);
                    // The last field is minutes (code 3) or seconds of the first field's unit.
                    const double unit = code == 4 ? 3600 : 60;
                    EXPECT_NEAR(ParseTimeOfDay(text), v, 0.5 * std::pow(10.0, -places) / unit + 1e-5)
                        << text << " code " << code << " places " << places << " decimal " << locale.decimalSeparator;
                }
    }
}

TEST(ReadCommentDate, ReadsDatesInTheUsersOrder) {
    Date date = 0;
    ASSERT_TRUE(ReadCommentDate("5/4/2006", date));
    EXPECT_EQ(date, DateSerial(2006, 5, 4));
    ASSERT_TRUE(ReadCommentDate("2006-05-04 10:30", date));
    EXPECT_EQ(date, DateSerial(2006, 5, 4));
    ASSERT_TRUE(ReadCommentDate("4 May 2006", date));
    EXPECT_EQ(date, DateSerial(2006, 5, 4));
    EXPECT_FALSE(ReadCommentDate("", date));
    EXPECT_FALSE(ReadCommentDate("4/31/2006", date));
    EXPECT_FALSE(ReadCommentDate("late delivery", date));
    NumberLocale dmy;
    dmy.dateOrder = DateOrder::DayMonthYear;
    dmy.dateSeparator = ".";
    ScopedUserLocale scoped(dmy);
    ASSERT_TRUE(ReadCommentDate("04.05.2006", date));
    EXPECT_EQ(date, DateSerial(2006, 5, 4));
}

class FindEndOfFirstWeekTest : public ::testing::Test {
protected:
    void SetUp() override {
        chart.TNVal = 3;
        chart.Comments.redim(0, 3);
        chart.Comments[0] = "5/4/2006";  // Thursday
        chart.Comments[1] = "5/5/2006";
        chart.Comments[2] = "5/6/2006";  // Saturday
        chart.Comments[3] = "5/7/2006";  // Sunday: the next week
    }
    WorkingChart chart;
};

TEST_F(FindEndOfFirstWeekTest, EndsAtTheLastValueBeforeSunday) { EXPECT_EQ(FindEndOfFirstWeek(chart), 2); }

TEST_F(FindEndOfFirstWeekTest, AValueWithoutADateGivesMinusOne) {
    chart.Comments[1].clear();
    EXPECT_EQ(FindEndOfFirstWeek(chart), -1);
}

TEST_F(FindEndOfFirstWeekTest, AllInOneWeekGivesTheLastValue) {
    chart.Comments[3] = "5/6/2006 18:00";
    EXPECT_EQ(FindEndOfFirstWeek(chart), 3);
}

// The labels of the customer auto-chart as the drawing reads them: the same week, over HAxL.
TEST(CheckDateLabelsTest, TheLastLabelOfTheFirstWeekOrMinusOne) {
    struct Case {
        std::vector<std::string> labels;
        Integer expected;
    };
    const Case cases[] = {
        {{" 4 May 2006", " 5 May 2006", " 6 May 2006", " 7 May 2006"}, 2},  // Thursday to Sunday
        {{"5/4/2006", "5/6/2006 18:00", "5/6/2006"}, 2},                    // all in one week: the last
        {{"4 May 2006", "Batch 2", "7 May 2006"}, -1},                      // a label that is no date
        {{"Line 1", "5 May 2006"}, -1},
    };
    for (const Case& c : cases) {
        WorkingChart chart;
        chart.TNVal = static_cast<Long>(c.labels.size()) - 1;
        chart.HAxL.redim(0, chart.TNVal);
        for (Long i = 0; i <= chart.TNVal; ++i) chart.HAxL[i] = c.labels[static_cast<std::size_t>(i)];
        EXPECT_EQ(CheckDateLabels(chart), c.expected) << ::testing::PrintToString(c.labels);
    }
}

}  // namespace
}  // namespace vg
