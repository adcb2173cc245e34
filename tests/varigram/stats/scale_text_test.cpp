/*
 * Checks how scale numbers turn into label text and how limits are rounded, with each test looping
 * over a table of inputs and expected results. The plain label table runs twice, under a period
 * and under a comma locale, so both must agree apart from the separator. Each formatting test sets
 * its user locale before the first call, because the expected texts depend on it.
 */
#include "varigram/stats/scale_text.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/locale.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

struct TextCase {
    Single mantissa, exponent;
    const char* text;  // with "." as the separator
};

// Plain digits give way to E notation by length: 1500000 has seven digits and stays plain, 15 with
// exponent 6 would need eight and reads 1.5E7. Likewise 0.0000001 has seven decimals, while 2.5E-7
// would need eight.
const TextCase kTextCases[] = {
    {123400, -4, "12.34"}, {700, -2, "7"},      {7500, -3, "7.5"},      {-300, -2, "-3"},
    {0, 5, "0"},           {0, -3, "0"},        {15, 5, "1500000"},     {15, 6, "1.5E7"},
    {1500, 9, "1.5E12"},   {5, -1, "0.5"},      {123, -7, "0.0000123"}, {100, -9, "0.0000001"},
    {1, -8, "1E-8"},       {250, -9, "2.5E-7"}, {123, -10, "1.23E-8"},  {1999999, -6, "2"},
    {9999999, -6, "10"},   {1000001, -6, "1"},  {-2500, -3, "-2.5"},    {123456700.0f, -2, "1234567"},
};

TEST(FormatScaleNumber, WritesTheShortLabel) {
    ScopedUserLocale period(NumberLocale{});
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(std::to_string(c.mantissa) + " E " + std::to_string(c.exponent));
        EXPECT_EQ(FormatScaleNumber(c.mantissa, c.exponent), c.text);
    }
}

TEST(FormatScaleNumber, UsesTheUsersDecimalComma) {
    NumberLocale comma;
    comma.decimalSeparator = ',';
    // The expected texts hold no grouping, so a thousands separator in 1500000 would fail here.
    comma.thousandsSeparator = '.';
    ScopedUserLocale scoped(comma);
    for (const TextCase& c : kTextCases) {
        std::string expected = c.text;
        for (char& ch : expected)
            if (ch == '.') ch = ',';
        SCOPED_TRACE(expected);
        EXPECT_EQ(FormatScaleNumber(c.mantissa, c.exponent), expected);
    }
}

// The value shown is (base + offset) times ten to the exponent: 40 + 5 with exponent 0 gives 45%.
struct ShortCase {
    Long type;
    Integer places;
    Single base, offset, exponent;
    const char* text;
};

// The suffix formats move the power of ten and then show the plain number with the
// scaling format's places; a tick that lands on zero reads "0" whatever the format.
const ShortCase kShortCases[] = {
    {0, 2, 100, -100, 2, "0"}, {9, 2, 100, -100, 2, "0"},  {11, 2, 100, -100, 2, "0"}, {14, 2, 100, -100, 2, "0"},
    {11, 0, 25, 0, 3, "25k"},  {12, 1, 15, 0, 6, "15.0M"}, {13, 0, 25, 0, -3, "25m"},  {10, 1, 25, 0, -2, "25.0%"},
    {9, 0, 40, 5, 0, "45%"},   {0, 3, 15, 0, 6, "1.5E7"},  {1, 3, 75, 0, -1, "7.5"},   {14, 2, 75, 0, -1, "7.50"},
};

TEST(FormatNumberShort, WritesScaleValuesInTheScalingFormat) {
    ScopedUserLocale period(NumberLocale{});
    WorkingChart chart;
    for (const ShortCase& c : kShortCases) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + c.text);
        // DecPl[4] selects the format and DecPl[2] its places; both are set for every row because
        // the chart is reused.
        chart.DecPl[4] = static_cast<Integer>(c.type);
        chart.DecPl[2] = c.places;
        EXPECT_EQ(FormatNumberShort(chart, c.base, c.offset, c.exponent), c.text);
    }
}

// Up means towards the larger number, not away from zero: -0.123 at one decimal gives -0.1 up and
// -0.2 down. The centre decides what counts as tiny: 0.00001 about 5 becomes 0, yet 0.004 about 0
// rounds up to 0.01.
TEST(RoundLimitAwayFromCentre, RoundsInTheAskedDirection) {
    struct Case {
        Single value;
        bool up;
        Integer decimals;
        Single centre;
        Single expected;
    };
    // Decimals -1 (the number format's "Ignore") leave the limit as it is; tiny ones still go to 0.
    const Case cases[] = {
        {12.341f, true, 2, 10, 12.35f},  {12.341f, false, 2, 10, 12.34f},  {-0.123f, true, 1, 1, -0.1f},
        {-0.123f, false, 1, 1, -0.2f},   {0.00001f, true, 2, 5, 0},        {0.004f, true, 2, 0, 0.01f},
        {2.5f, true, 0, 1, 3},           {2.5f, false, 0, 1, 2},           {0, true, 3, 1, 0},
        {-2.5f, true, 0, 1, -2},         {-2.5f, false, 0, 1, -3},         {7, true, 0, 1, 7},
        {13.315f, true, -1, 6, 13.315f}, {-1.315f, false, -1, 6, -1.315f}, {0.00001f, true, -1, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + (c.up ? " up " : " down ") + std::to_string(c.decimals));
        EXPECT_FLOAT_EQ(RoundLimitAwayFromCentre(c.value, c.up, c.decimals, c.centre), c.expected);
    }
}

}  // namespace
}  // namespace vg
