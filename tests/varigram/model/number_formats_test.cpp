/*
 * Checks the text a number gets under each tested format code, the plain number that comes back
 * when only rounding is asked for, and the treatment of halves. One table of examples runs through
 * ConvertNumberToRequiredFormat twice, under a point locale and under a comma locale. Separate
 * tests take time types, overflow and the code that raises a message box. Those tests set no
 * locale, so they rely on the one in force using a decimal point.
 */
#include "varigram/model/number_formats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/locale.h"
#include "tests/support/recording_windows.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

NumberLocale commaLocale() {
    NumberLocale l;
    l.decimalSeparator = ',';
    l.thousandsSeparator = '.';
    return l;
}

struct ConversionCase {
    Long type;
    // -1 fixes no number of decimals: 1234.5678 then shows as 1234.568, the seven digits of a
    // Single.
    Integer places;
    Single value;
    // When true, the result is a plain number in the value's own unit, without suffix: 12345 under
    // type 11 with one place is rounded as 12.3 thousand and comes back as 12300.
    bool roundOnly;
    const char* period;  // under a "." locale
    const char* comma;   // under a "," locale
};

class ConvertNumberToRequiredFormatTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertNumberToRequiredFormatTest, GivesTheTextOfTheFormatUnderBothSeparators) {
    const ConversionCase& c = GetParam();
    {
        ScopedUserLocale period(NumberLocale{});
        EXPECT_EQ(ConvertNumberToRequiredFormat(c.value, c.type, c.places, c.roundOnly), c.period);
    }
    {
        ScopedUserLocale comma(commaLocale());
        EXPECT_EQ(ConvertNumberToRequiredFormat(c.value, c.type, c.places, c.roundOnly), c.comma);
    }
}

// Types 10 to 13 scale first (by 100, 1/1000, 1/1000000 and 1000), so places count in the scaled
// unit: 0.1234 becomes 12.34, then 12.3%. Type 9 adds the percent sign without scaling. Types 0,
// 2, 15 and -3 ignore the places. A tiny negative keeps its sign as -0.00 when formatted but gives
// 0 when only rounded.
INSTANTIATE_TEST_SUITE_P(
    Examples, ConvertNumberToRequiredFormatTest,
    ::testing::Values(
        ConversionCase{14, 2, 3, false, "3.00", "3,00"}, ConversionCase{14, 2, 0.5f, false, "0.50", "0,50"},
        ConversionCase{14, 2, -1.234f, false, "-1.23", "-1,23"}, ConversionCase{14, 0, 2.5f, false, "2", "2"},
        ConversionCase{14, 0, 3.5f, false, "4", "4"}, ConversionCase{14, 2, 0.125f, false, "0.12", "0,12"},
        ConversionCase{14, 2, 2.675f, false, "2.68", "2,68"},
        ConversionCase{14, -1, 1234.5678f, false, "1234.568", "1234,568"},
        ConversionCase{14, 2, -0.004f, false, "-0.00", "-0,00"},
        ConversionCase{14, 2, 123456789.0f, false, "1.234568E+08", "1,234568E+08"},
        ConversionCase{14, 3, 0.00001f, false, "0.000", "0,000"},
        ConversionCase{10, 1, 0.1234f, false, "12.3%", "12,3%"}, ConversionCase{10, 1, 0.1234f, true, "0.123", "0,123"},
        ConversionCase{11, 1, 12345, false, "12.3k", "12,3k"}, ConversionCase{11, 1, 12345, true, "12300", "12300"},
        ConversionCase{12, 2, 1500000, false, "1.50M", "1,50M"}, ConversionCase{13, 0, 0.0042f, false, "4m", "4m"},
        ConversionCase{13, 0, 0.0042f, true, "0.004", "0,004"}, ConversionCase{9, 1, 45, false, "45.0%", "45,0%"},
        ConversionCase{9, -1, 0.25f, false, "0.25%", "0,25%"}, ConversionCase{14, 2, -1.234f, true, "-1.23", "-1,23"},
        ConversionCase{14, 2, -0.004f, true, "0", "0"}, ConversionCase{0, 3, 1.23456f, false, "1.23456", "1,23456"},
        ConversionCase{2, 0, 1.23456f, true, "1.23456", "1,23456"},
        ConversionCase{15, 2, 1.23456f, false, "1.23456", "1,23456"},
        ConversionCase{-3, 2, 1.23456f, false, "1.23456", "1,23456"}));

TEST(RoundHalfEvenToDecimals, RoundsTheShownDigitsWithHalvesToTheEvenNeighbour) {
    struct Case {
        Single value;
        Integer places;
        Single expected;
    };
    // Halves are judged on the decimal digits shown, not on the binary value. 2.675f is stored
    // slightly below 2.675 yet goes up to the even 2.68; 0.05f is stored slightly above 0.05 yet
    // goes down to 0.0.
    const std::vector<Case> cases = {{2.5f, 0, 2},
                                     {3.5f, 0, 4},
                                     {0.5f, 0, 0},
                                     {1.5f, 0, 2},
                                     {0.125f, 2, 0.12f},
                                     {0.135f, 2, 0.14f},
                                     {2.675f, 2, 2.68f},
                                     {2.665f, 2, 2.66f},
                                     {-2.5f, 0, -2},
                                     {9.995f, 2, 10.0f},
                                     {0.05f, 1, 0.0f},
                                     {0.15f, 1, 0.2f},
                                     {123.456f, 7, 123.456f},
                                     {1e-9f, 3, 0.0f},
                                     {5, 2, 5}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RoundHalfEvenToDecimals(c.value, c.places), c.expected) << c.value << " to " << c.places;
}

TEST(ConvertNumberToRequiredFormat, TimeTypesShowTheTimeAndReadItBackInTheValuesUnit) {
    EXPECT_EQ(ConvertNumberToRequiredFormat(-1.5f, 4, 0, false), "-01:30:00");
    // Type 6 takes the value in days, so 1.5 gives 36 hours.
    EXPECT_EQ(ConvertNumberToRequiredFormat(1.5f, 6, 0, false), "36:00");
    EXPECT_EQ(ConvertNumberToRequiredFormat(1.5f, 6, 0, true), "1.5");
    EXPECT_EQ(ConvertNumberToRequiredFormat(0.0038f, 8, 0, false), "05:28");
    // 05:28 is 5.46667 minutes; divided by 1440 that is 0.0037963 days, so the fraction of a
    // second dropped from the text is missing here too.
    EXPECT_NEAR(std::stod(ConvertNumberToRequiredFormat(0.0038f, 8, 0, true)), 0.0037963, 1e-7);
    EXPECT_EQ(ConvertNumberToRequiredFormat(-2.25f, 3, 0, true), "-2.25");
}

TEST(ConvertNumberToRequiredFormat, ScalingBeyondASingleRaisesOverflow) {
    try {
        // Type 13 multiplies by 1000, and the largest Single is about 3.4e38.
        ConvertNumberToRequiredFormat(3e38f, 13, 2, false);
        FAIL() << "no error";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), errnum::kOverflow);
    }
}

TEST(ConvertNumberToRequiredFormat, TheDefaultCodeIsReportedAndTakenAsNone) {
    std::vector<std::pair<std::string, int>> shown;
    {
        testing::RecordingWindows windows;
        EXPECT_EQ(ConvertNumberToRequiredFormat(1.23456f, 1, 2, false), "1.23456");
        // The boxes are copied out because windows ends with this block and the checks come after
        // it.
        for (const testing::RecordedBox& box : windows.boxes) shown.emplace_back(box.prompt, box.buttons);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first,
              "There is an internal mistake in Varigram:\r\nConvertNumberToRequiredFormat called incorrectly, please "
              "cotact Selvo");
    EXPECT_EQ(shown[0].second, 48);
}

}  // namespace
}  // namespace vg
