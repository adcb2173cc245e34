/*
 * Pins how the runtime turns numbers and text into numbers. CInt and CLng round and check their
 * range, Val reads as much of the start of a text as makes a number, and CDbl and CSng demand that
 * the whole text be one. IsNumeric and CDbl follow the user locale, which a test sets by keeping a
 * ScopedUserLocale alive while it runs; Val ignores that locale. Tables of cases are walked by a
 * loop that prints the failing input.
 */
#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/errors.h"
#include "runtime/locale.h"
#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

using vg::testing::errorNumberOf;

// Only the two separators differ from a default NumberLocale.
NumberLocale commaLocale() {
    NumberLocale l;
    l.decimalSeparator = ',';
    l.thousandsSeparator = '.';
    return l;
}

TEST(WholeNumbers, CIntAndCLngRoundHalvesToEven) {
    struct Case {
        double value;
        long expected;
    };
    // Each row goes through both functions, so every result must fit CInt's range of -32768 to
    // 32767. The tie -32768.5 goes to the even -32768 and so still fits. -0.49999999999999994
    // guards against rounding by subtracting 0.5 and truncating: that difference rounds to exactly
    // -1 in a double.
    const Case cases[] = {
        {0.5, 0},         {1.5, 2},           {2.5, 2},    {3.5, 4},
        {-0.5, 0},        {-1.5, -2},         {-2.5, -2},  {2.4999, 2},
        {2.5001, 3},      {-2.5001, -3},      {0.0, 0},    {7.0, 7},
        {32767.4, 32767}, {-32768.5, -32768}, {1e-300, 0}, {-0.49999999999999994, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << "CInt(" << c.value << ")";
        EXPECT_EQ(CLng(c.value), c.expected) << "CLng(" << c.value << ")";
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // The lowest Long is written as a subtraction because 2147483648 does not fit a 32-bit int
    // before the minus sign is applied.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(CLng(100000.5), 100000);
}

TEST(WholeNumbers, OutsideTheTypeIsAnOverflow) {
    // The range applies after rounding: 32767.5 is a tie that goes to the even 32768, one too
    // many, and -32768.51 becomes -32769. NaN fails every comparison, so a check that only asks
    // whether a value is too small or too large would let it through.
    const double intOverflows[] = {32767.5,
                                   32768.0,
                                   -32768.51,
                                   -40000.0,
                                   1e300,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
    for (double v : intOverflows) EXPECT_EQ(errorNumberOf([&] { CInt(v); }), errnum::kOverflow) << v;
    const double longOverflows[] = {2147483647.5, -2147483648.51, 3e9, -1e19, std::numeric_limits<double>::quiet_NaN()};
    for (double v : longOverflows) EXPECT_EQ(errorNumberOf([&] { CLng(v); }), errnum::kOverflow) << v;
}

TEST(WholeNumbers, IntRoundsDownAndFixTruncates) {
    struct Case {
        double value, intPart, fixPart;
    };
    // The two differ only for negative fractions: -2.5 gives -3 from Int and -2 from Fix. 1e20
    // shows that the result stays a double and is not limited to an integer type.
    const Case cases[] = {{2.5, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {0.9999, 0, 0}, {-7, -7, -7}, {1e20, 1e20, 1e20}};
    for (const Case& c : cases) {
        EXPECT_EQ(Int(c.value), c.intPart) << c.value;
        EXPECT_EQ(Fix(c.value), c.fixPart) << c.value;
    }
}

TEST(ValReadsTheLeadingNumber, Table) {
    struct Case {
        const char* text;
        double expected;
    };
    // An exponent without digits is dropped, so "1E+" gives 1. Hex and octal values that fit 16
    // bits are read as signed 16-bit numbers: &HFFFF is 65535 - 65536 = -1, while &H10000 needs
    // more bits and stays 65536. Beyond that the sign comes from bit 32, so &HFFFFFFFF is -1
    // again.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"  1615 198th Street", 1615198},  // blanks inside the digits are skipped
        {"\t-3.5", -3.5},
        {"+4", 4},
        {"- 5", -5},
        {"--5", 0},
        {".5", 0.5},
        {"-.25x", -0.25},
        {"1.2.3", 1.2},
        {"1,5", 1},  // the period is the decimal point whatever the locale
        {"1E3", 1000},
        {"1.5e-2", 0.015},
        {"2D2", 200},
        {"1E", 1},
        {"1E+", 1},
        {"3e-x", 3},
        {"1 E 2", 100},
        {".", 0},
        {"-", 0},
        {"-0", 0},
        {"&HFF", 255},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&hff zz", 255},
        {"&O17", 15},
        {"&O177777", -1},
        {"&O8", 0},
        {"&H", 0},
        {"&X12", 0},
        {"1E-400", 0},
        {"0.1", 0.1},
        {"123456789012345678", 123456789012345678.0},
    };
    for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.expected) << "Val(\"" << c.text << "\")";
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(Val("-0")));
}

TEST(ValReadsTheLeadingNumber, BeyondADoubleIsAnOverflow) {
    // &H100000000 is 2^32, the first value past 32 bits. The last text has an exponent too long
    // for any built-in integer, which must still end as an overflow and not wrap round.
    for (const char* text : {"1E400", "-2e309", "&H100000000", "1e99999999999999999999"})
        EXPECT_EQ(errorNumberOf([&] { Val(text); }), errnum::kOverflow) << text;
}

TEST(ValReadsTheLeadingNumber, DoesNotFollowTheUserLocale) {
    ScopedUserLocale comma(commaLocale());
    EXPECT_EQ(Val("2.5"), 2.5);
    EXPECT_EQ(Val("2,5"), 2);
}

struct NumericCase {
    const char* text;
    bool numeric;
    double value;  // what CDbl gives when numeric
};

// Ties the two functions together: a text that IsNumeric refuses must make CDbl raise a type
// mismatch. The locale is whichever one the calling test has in force.
void checkNumeric(const NumericCase& c) {
    EXPECT_EQ(IsNumeric(c.text), c.numeric) << "IsNumeric(\"" << c.text << "\")";
    if (c.numeric)
        EXPECT_EQ(CDbl(c.text), c.value) << "CDbl(\"" << c.text << "\")";
    else
        EXPECT_EQ(errorNumberOf([&] { CDbl(c.text); }), errnum::kTypeMismatch) << "CDbl(\"" << c.text << "\")";
}

TEST(IsNumericAndCDbl, WithAPeriodLocale) {
    ScopedUserLocale period(NumberLocale{});
    // Stricter than Val: "12a", "1E", "- 5" and "&HFF" are refused, and blanks or tabs may stand
    // only at the ends. A value too small for a double, such as 1E-400, becomes 0 without an
    // error.
    const NumericCase cases[] = {
        {"", false, 0},      {" ", false, 0},   {"12", true, 12},    {"  -1.5  ", true, -1.5}, {"+.5", true, 0.5},
        {"5.", true, 5},     {".", false, 0},   {"1e3", true, 1000}, {"1.5E-2", true, 0.015},  {"2D+2", true, 200},
        {"1E", false, 0},    {"1E+", false, 0}, {"1,5", false, 0},   {"1,000", false, 0},      {"12a", false, 0},
        {"- 5", false, 0},   {"--5", false, 0}, {"1 2", false, 0},   {"\t7\t", true, 7},       {"&HFF", false, 0},
        {"1E-400", true, 0},
    };
    for (const NumericCase& c : cases) checkNumeric(c);
}

TEST(IsNumericAndCDbl, WithACommaLocale) {
    ScopedUserLocale comma(commaLocale());
    // "1.000" is refused although the period is this locale's thousands separator: grouped digits
    // are not accepted.
    const NumericCase cases[] = {
        {"1,5", true, 1.5},  {"-0,25", true, -0.25}, {"1.5", false, 0},
        {"1.000", false, 0}, {"3", true, 3},         {",5e1", true, 5},
    };
    for (const NumericCase& c : cases) checkNumeric(c);
}

TEST(IsNumericAndCDbl, CDblBeyondADoubleIsAnOverflow) {
    // checkNumeric does not suit this text: it is not numeric, yet CDbl reports an overflow
    // instead of a type mismatch.
    EXPECT_FALSE(IsNumeric("1E400"));
    EXPECT_EQ(errorNumberOf([] { CDbl("1E400"); }), errnum::kOverflow);
    EXPECT_EQ(errorNumberOf([] { CDbl("-1.8e308"); }), errnum::kOverflow);
}

TEST(Singles, CSngKeepsSevenDigitsAndOverflowsBeyondTheRange) {
    EXPECT_EQ(CSng(0.1), 0.1f);
    EXPECT_EQ(CSng("0.1"), 0.1f);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; the tie goes to the even
    // neighbour.
    EXPECT_EQ(CSng("16777217"), 16777216.0f);
    EXPECT_EQ(CSng("1E-50"), 0.0f);
    EXPECT_EQ(errorNumberOf([] { CSng("1E39"); }), errnum::kOverflow);
    EXPECT_EQ(errorNumberOf([] { CSng(1e39); }), errnum::kOverflow);
    EXPECT_EQ(errorNumberOf([] { CSng("x"); }), errnum::kTypeMismatch);
    // An infinity passes through, whereas the finite 1e39 above is an overflow.
    EXPECT_TRUE(std::isinf(CSng(std::numeric_limits<double>::infinity())));
    // A double read directly as a Single, not through a double first.
    EXPECT_EQ(CSng("1.00000005960464477539062499"), 1.0f);
}

TEST(UserLocale, ScopedLocaleIsPutBack) {
    {
        ScopedUserLocale comma(commaLocale());
        EXPECT_EQ(userLocale().decimalSeparator, ',');
    }
    EXPECT_EQ(userLocale().decimalSeparator, '.');
    EXPECT_EQ(userLocale().timeSeparator, ":");
}

}  // namespace
}  // namespace vg
