/*
 * Checks how a chart's horizontal axis labels are made from a rule and how that rule is moved
 * along when points drop off the front. chartWith writes the rule into HAxlD, labelsOf runs
 * MakeHAxisLabels on a copy and returns the texts, and the tables compare them with lists worked
 * out by hand. ShiftLabelDefinitionAlong changes the rule and the omission list in place, so its
 * tests look at the changed text or make labels again from it. The two must agree: labels made
 * after a shift continue those made before it.
 */
#include "varigram/model/axis_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/locale.h"

namespace vg {
namespace {

// A chart whose points 0 to gvMax carry labels made from the given definition.
WorkingChart chartWith(Integer kind, const std::vector<std::string>& definition, Integer gvMax = 11) {
    WorkingChart chart;
    chart.HAxLT = kind;
    // The definition counts from element 1, so the first text given here goes to HAxlD[1].
    // Elements not given keep what a new chart holds.
    for (std::size_t i = 0; i < definition.size(); ++i) chart.HAxlD[static_cast<Long>(i) + 1] = definition[i];
    chart.GVMax = gvMax;
    chart.HAxL.redim(0, gvMax + 1);
    return chart;
}

// The chart is taken by value, so the labels and any change to the definition stay in the copy.
// The result has GVMax + 1 entries, 12 for the default chart.
std::vector<std::string> labelsOf(WorkingChart chart) {
    MakeHAxisLabels(chart, 0, false);
    std::vector<std::string> labels;
    for (Long i = 0; i <= chart.GVMax; ++i) labels.push_back(chart.HAxL[i]);
    return labels;
}

// Asking for more labels than there are would pad the list with empty texts, so a case on the
// default chart can check at most 12.
std::vector<std::string> first(std::vector<std::string> all, std::size_t n) {
    all.resize(n);
    return all;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct SequenceCase {
    const char* name;
    Integer kind;
    std::vector<std::string> definition;
    std::vector<std::string> labels;  // of points 0, 1, ...
};

class LabelSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(LabelSequenceTest, MakesTheLabelsOfTheRule) {
    const SequenceCase& c = GetParam();
    EXPECT_EQ(first(labelsOf(chartWith(c.kind, c.definition)), c.labels.size()), c.labels);
}

// Day rules hold the weekday (1 is Monday), what to show (1 weekday, 2 date, 3 both), day, month,
// year and date format; "sat" as element 7 makes a six-day week. The weekday comes from the
// definition and not from the date: 29 Feb 2004 was a Sunday, yet is labelled Sat, and the next
// label skips one day to Mon 02 Mar. With modulo 9 the numbers 0, 2, 4, 6, 8 go on with 0, as 10
// wraps round a range of ten. Month 14 is brought in to 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, LabelSequenceTest,
    ::testing::Values(
        SequenceCase{"NumbersByOne", kLabelNumbers, {"1", "1"}, {"1", "2", "3", "4"}},
        SequenceCase{"NumbersByHalf", kLabelNumbers, {"0", "0.5"}, {"0", ".5", "1", "1.5"}},
        SequenceCase{"NumbersDown", kLabelNumbers, {"10", "-2.5"}, {"10", "7.5", "5", "2.5", "0", "-2.5"}},
        SequenceCase{"NumbersModuloTwelve",
                     kLabelNumbers,
                     {"1", "1", "modulo", "12"},
                     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        SequenceCase{
            "NumbersModuloRangeTen", kLabelNumbers, {"0", "2", "modulo", "9"}, {"0", "2", "4", "6", "8", "0", "2"}},
        SequenceCase{"FiveDayWeekFromFriday",
                     kLabelWorkingDays,
                     {"5", "3", "5", "3", "2004", "1"},
                     {"Fri 05 Mar 2004", "Mon 08 Mar 2004", "Tue 09 Mar 2004"}},
        SequenceCase{"WeekdayOnly", kLabelWorkingDays, {"1", "1"}, {"Mon ", "Tue ", "Wed ", "Thu ", "Fri ", "Mon "}},
        SequenceCase{"WeekdayWhenShowIsEmpty", kLabelAllDays, {"6", ""}, {"Sat ", "Sun ", "Mon "}},
        SequenceCase{
            "SixDayWeek", kLabelAllDays, {"6", "3", "29", "2", "2004", "5", "sat"}, {"Sat 29 Feb", "Mon 02 Mar"}},
        SequenceCase{"AllDaysOverTheMonthEnd", kLabelAllDays, {"7", "2", "31", "1", "2004", "7"}, {"31/01", "01/02"}},
        SequenceCase{"WeeksLeapYear", kLabelWeeks, {"28", "2", "2004", "5"}, {"28 Feb", "06 Mar", "13 Mar"}},
        SequenceCase{"WeeksCommonYear", kLabelWeeks, {"28", "2", "2003", "5"}, {"28 Feb", "07 Mar"}},
        SequenceCase{"WeeksIntoTheNextYear", kLabelWeeks, {"28", "12", "99", "1"}, {"28 Dec 99", "04 Jan 00"}},
        SequenceCase{"MonthsTwoDigitYear", kLabelMonths, {"11", "99"}, {"Nov 99", "Dec 99", "Jan 00", "Feb 00"}},
        SequenceCase{"MonthsFourDigitYear", kLabelMonths, {"11", "2004"}, {"Nov 2004", "Dec 2004", "Jan 2005"}},
        SequenceCase{"MonthsWithoutYear", kLabelMonths, {"11", ""}, {"Nov", "Dec", "Jan"}},
        SequenceCase{"MonthsOutOfRangeAreBroughtIn", kLabelMonths, {"14", " 4 "}, {"Feb 04", "Mar 04"}},
        SequenceCase{"Texts", kLabelTexts, {"A", "B", "C"}, {"A", "B", "C", "A", "B"}},
        SequenceCase{"TextsStopAtTheFirstEmpty", kLabelTexts, {"A", "", "C"}, {"A", "A", "A"}},
        SequenceCase{"NoRule", 9, {"1", "1"}, {"", "", ""}}),
    [](const ::testing::TestParamInfo<SequenceCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(MakeHAxisLabels, NumbersUseThePeriodWhateverTheUsersSeparator) {
    NumberLocale comma;
    comma.decimalSeparator = ',';
    ScopedUserLocale scoped(comma);
    WorkingChart chart = chartWith(kLabelNumbers, {"0.5", "0.25"}, 3);
    EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{".5", ".75", "1", "1.25"}));
    // One step moves the start to 0.5 + 0.25, which must be written back with a period although
    // the user's separator is a comma.
    ShiftLabelDefinitionAlong(chart, 1);
    EXPECT_EQ(chart.HAxlD[1], ".75");
}

TEST(MakeHAxisLabels, OmissionsLeaveOutLabelsBeforeTheirPoint) {
    WorkingChart chart = chartWith(kLabelNumbers, {"1", "1"}, 5);
    // An entry takes two characters and a code-0 pair ends the list, which fills 100 characters
    // here. Two labels are left out before point 3: points 0 to 2 get 1 to 3, then 4 and 5 are
    // skipped and point 3 gets 6.
    chart.Omissions = OmissionEntryText(3, 2) + std::string(98, '\0');
    EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{"1", "2", "3", "6", "7", "8"}));
}

TEST(MakeHAxisLabels, AnEntryOutOfOrderStopsTheOmissions) {
    WorkingChart chart = chartWith(kLabelNumbers, {"1", "1"}, 5);
    // The entry for point 4 works and skips 5. The one for point 1 comes too late in the list and
    // has no effect, so point 1 still gets 2.
    chart.Omissions = OmissionEntryText(4, 1) + OmissionEntryText(1, 1) + std::string(96, '\0');
    EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{"1", "2", "3", "4", "6", "7"}));
}

TEST(MakeHAxisLabels, LabelsFromFirstPointOnAreStoredAndTheRestKept) {
    WorkingChart chart = chartWith(kLabelNumbers, {"1", "1"}, 5);
    for (Long i = 0; i <= 5; ++i) chart.HAxL[i] = "old";
    // The sequence still counts from point 0, so point 3 gets 4 and not the first number again.
    MakeHAxisLabels(chart, 3, false);
    EXPECT_EQ(chart.HAxL[2], "old");
    EXPECT_EQ(chart.HAxL[3], "4");
    EXPECT_EQ(chart.HAxL[5], "6");
}

TEST(MakeHAxisLabels, NextOnlyStoresTheLabelAfterTheLastPoint) {
    WorkingChart chart = chartWith(kLabelNumbers, {"1", "1"}, 9);
    // Point 10 would get 1 + 10 = 11. It goes to NextHaxl, and the labels of the points are not
    // touched.
    MakeHAxisLabels(chart, 0, true);
    EXPECT_EQ(chart.NextHaxl, "11");
    EXPECT_EQ(chart.HAxL[0], "");
}

TEST(MakeHAxisLabels, ATextListWithoutFirstTextClearsTheSecond) {
    WorkingChart chart = chartWith(kLabelTexts, {"", "B"}, 2);
    EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{"", "", ""}));
    // labelsOf cleared the second text in its copy alone, so the call is repeated on this chart to
    // see the change.
    MakeHAxisLabels(chart, 0, false);
    EXPECT_EQ(chart.HAxlD[2], "");
}

TEST(MakeHAxisLabels, DefinitionsBeyondTheLimitsRaiseErrors) {
    // Gives the number of the error raised, or 0 when the labels were made without one.
    auto errorOf = [](WorkingChart chart) {
        try {
            MakeHAxisLabels(chart, 0, false);
        } catch (const BasicError& e) {
            return e.number();
        }
        return 0;
    };
    // The modulo limit 4 is one below the start 5, which leaves a range of no numbers to divide
    // by.
    EXPECT_EQ(errorOf(chartWith(kLabelNumbers, {"5", "1", "modulo", "4"})), errnum::kDivisionByZero);
    EXPECT_EQ(errorOf(chartWith(kLabelWorkingDays, {"0", "1"})), errnum::kInvalidProcedureCall);
    WorkingChart tooFew = chartWith(kLabelNumbers, {"1", "1"});
    // GVMax stays 11 while the array now ends at 3, so storing the label of point 4 fails.
    tooFew.HAxL.redim(0, 3);
    EXPECT_EQ(errorOf(tooFew), errnum::kSubscriptOutOfRange);
}

// ---- Moving the definition along ------------------------------------------------------

TEST(ShiftLabelDefinitionAlong, WritesTheStateReachedBackIntoTheDefinition) {
    struct Case {
        const char* name;
        Integer kind;
        std::vector<std::string> definition;
        Integer k;
        std::vector<std::string> expected;  // elements 1, 2, ... afterwards
    };
    // A shift of 0 still rewrites the numbers, so "05" becomes "5". Friday 30 April moves three
    // days to Monday 3 May, as the weekend is skipped. A week after 26 February is day 33, which
    // is 4 March in a leap year (33 - 29) and 5 March otherwise (33 - 28). Year 99 wraps to "0",
    // without a second digit. Four steps through three texts rotate the list by one. Empty date
    // elements stay empty.
    const std::vector<Case> cases = {
        {"ZeroRewritesPlainNumbers", kLabelWeeks, {"05", "03", "2004", "5"}, 0, {"5", "3", "2004", "5"}},
        {"FridayToMonday", kLabelWorkingDays, {"5", "3", "30", "4", "2010", "1"}, 1, {"1", "3", "3", "5", "2010", "1"}},
        {"SixDayWeekSaturdayToMonday",
         kLabelAllDays,
         {"6", "1", "", "", "", "", "sat"},
         1,
         {"1", "1", "", "", "", "", "sat"}},
        {"AllDaysSundayToMonday", kLabelAllDays, {"7", "1"}, 1, {"1", "1"}},
        {"WeeksLeapFebruary", kLabelWeeks, {"26", "2", "2008", "3"}, 1, {"4", "3", "2008", "3"}},
        {"WeeksCommonFebruary", kLabelWeeks, {"26", "2", "2009", "3"}, 1, {"5", "3", "2009", "3"}},
        {"WeeksTwoDigitYearWraps", kLabelWeeks, {"28", "12", "99", "3"}, 1, {"4", "1", "0", "3"}},
        {"MonthsIntoTheNextYear", kLabelMonths, {"12", "2009"}, 1, {"1", "2010"}},
        {"MonthsWithoutYear", kLabelMonths, {"12", ""}, 1, {"1", ""}},
        {"TextsRotate", kLabelTexts, {"a", "b", "c"}, 4, {"b", "c", "a"}},
        {"NumbersMoveTheirStart", kLabelNumbers, {"10", "0.5"}, 3, {"11.5", "0.5"}},
    };
    for (const Case& c : cases) {
        WorkingChart chart = chartWith(c.kind, c.definition);
        ShiftLabelDefinitionAlong(chart, c.k);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(chart.HAxlD[static_cast<Long>(i) + 1], c.expected[i]) << c.name << " element " << i + 1;
    }
}

TEST(ShiftLabelDefinitionAlong, UsedOmissionsAreDroppedAndTheOthersMoveForward) {
    WorkingChart used = chartWith(kLabelNumbers, {"1", "1"});
    used.Omissions = OmissionEntryText(2, 1) + std::string(98, '\0');
    ShiftLabelDefinitionAlong(used, 3);
    EXPECT_EQ(used.HAxlD[1], "5");  // four steps: one label left out at point 2
    EXPECT_EQ(used.Omissions.substr(0, 2), std::string(2, '\0'));
    EXPECT_EQ(used.Omissions.size(), 100u);

    WorkingChart later = chartWith(kLabelNumbers, {"1", "1"});
    later.Omissions = OmissionEntryText(5, 2) + std::string(98, '\0');
    ShiftLabelDefinitionAlong(later, 3);
    EXPECT_EQ(later.Omissions.substr(0, 2), OmissionEntryText(2, 2));
    EXPECT_EQ(later.Omissions.size(), 100u);
}

// Regression: the freed end of a list that has its own end entry got two more code-0
// characters in place of the blanks that the stored text keeps there.
TEST(ShiftLabelDefinitionAlong, FreedOmissionCharactersBecomeBlanks) {
    WorkingChart chart = chartWith(kLabelNumbers, {"1", "1"});
    const std::string end(96, '\0');
    chart.Omissions = OmissionEntryText(2, 1) + OmissionEntryText(9, 1) + end;
    // The entry for point 2 is used up and the one for point 9 moves to 6. The code-0 end moves up
    // with it, and two blanks keep the length at 100.
    ShiftLabelDefinitionAlong(chart, 3);
    EXPECT_EQ(chart.Omissions, OmissionEntryText(6, 1) + end + "  ");

    chart.Omissions =
        OmissionEntryText(1, 2) + OmissionEntryText(2, 1) + OmissionEntryText(20, 1) + std::string(94, '\0');
    ShiftLabelDefinitionAlong(chart, 4);
    EXPECT_EQ(chart.Omissions, OmissionEntryText(16, 1) + std::string(94, '\0') + std::string(4, ' '));
}

// Regression: blanks that filled the freed end of a full omission list read as an entry.
TEST(ShiftLabelDefinitionAlong, AFullOmissionListEndsBeforeTheFreedCharacters) {
    WorkingChart chart = chartWith(kLabelNumbers, {"1", "1"}, 120);
    chart.Omissions.clear();
    // Fifty entries of two characters fill the text, so no code-0 pair marks the end. As they skip
    // nothing, point i must get i + 31 after the shift of 30, also past the last entry.
    for (Integer p = 1; p <= 50; ++p) chart.Omissions += OmissionEntryText(p, 0);  // leave nothing out
    ShiftLabelDefinitionAlong(chart, 30);
    WorkingChart check = chart;
    MakeHAxisLabels(check, 0, false);
    for (Long i = 0; i <= 120; ++i) ASSERT_EQ(check.HAxL[i], std::to_string(i + 31)) << "point " << i;
}

// After moving along by k, point i gets the label that point i + k had: for every kind of
// sequence, with omissions before, at and after the shift.
TEST(ShiftLabelDefinitionAlong, LabelsAfterTheShiftContinueTheSequence) {
    const std::vector<std::pair<Integer, std::vector<std::string>>> definitions = {
        {kLabelNumbers, {"1", "1"}},
        {kLabelNumbers, {"0.5", "0.3"}},
        {kLabelNumbers, {"1", "1", "modulo", "12"}},
        {kLabelNumbers, {"0", "0.7", "modulo", "9"}},
        {kLabelWorkingDays, {"3", "3", "25", "12", "99", "1"}},
        {kLabelWorkingDays, {"5", "2", "27", "2", "2004", "3", "sat"}},
        {kLabelAllDays, {"2", "3", "28", "2", "2000", "0"}},
        {kLabelWeeks, {"20", "12", "2003", "4"}},
        {kLabelMonths, {"10", "98"}},
        {kLabelMonths, {"3", ""}},
        {kLabelTexts, {"a", "b", "c", "d"}},
    };
    // The shifts below fall before, on, between and after the omissions at points 2, 7 and 30.
    const std::string omissions = OmissionEntryText(2, 1) + OmissionEntryText(7, 3) + OmissionEntryText(30, 2);
    for (const auto& [kind, definition] : definitions)
        for (Integer k : {0, 1, 2, 5, 7, 8, 13, 31}) {
            WorkingChart before = chartWith(kind, definition, 80);
            before.Omissions = omissions + std::string(100 - omissions.size(), '\0');
            const std::vector<std::string> old = labelsOf(before);
            WorkingChart after = before;
            ShiftLabelDefinitionAlong(after, k);
            const std::vector<std::string> now = labelsOf(after);
            for (Long i = 0; i + k <= 80; ++i)
                ASSERT_EQ(now[static_cast<std::size_t>(i)], old[static_cast<std::size_t>(i + k)])
                    << "kind " << kind << " from " << definition[0] << " k " << k << " point " << i;
            // And a second shift continues from the first.
            WorkingChart twice = after;
            // This shows that what a shift writes back is itself a full definition, with its
            // omissions still in step: point i now matches the old point i + k + 3.
            ShiftLabelDefinitionAlong(twice, 3);
            const std::vector<std::string> again = labelsOf(twice);
            for (Long i = 0; i + k + 3 <= 80; ++i)
                ASSERT_EQ(again[static_cast<std::size_t>(i)], old[static_cast<std::size_t>(i + k + 3)])
                    << "kind " << kind << " twice, k " << k << " point " << i;
        }
}

TEST(ShiftLabelDefinitionAlong, AnUnknownKindOnlyMovesTheOmissions) {
    WorkingChart chart = chartWith(9, {"x", "y"});
    chart.Omissions = OmissionEntryText(4, 1) + std::string(98, '\0');
    // The omission moves from point 4 to 2 although no rule makes labels for kind 9.
    ShiftLabelDefinitionAlong(chart, 2);
    EXPECT_EQ(chart.HAxlD[1], "x");
    EXPECT_EQ(chart.Omissions.substr(0, 2), OmissionEntryText(2, 1));
}

}  // namespace
}  // namespace vg
