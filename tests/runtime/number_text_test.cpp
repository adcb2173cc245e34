#include "runtime/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "runtime/conversions.h"
#include "runtime/locale.h"

namespace vg {
namespace {

struct DoubleCase {
    double value;
    const char* file;  // FileNumberText
    const char* str;   // Str
    const char* cstr;  // CStr with a period locale
};

TEST(NumberTextOfDouble, EachForm) {
    ScopedUserLocale period(NumberLocale{});
    const DoubleCase cases[] = {
        {0.5, ".5", " .5", "0.5"},
        {-0.5, "-.5", "-.5", "-0.5"},
        {-2.25, "-2.25", "-2.25", "-2.25"},
        {0.0, "0", " 0", "0"},
        {-0.0, "0", " 0", "0"},
        {3.0, "3", " 3", "3"},
        {15000000.0, "15000000", " 15000000", "15000000"},
        {1.5e15, "1.5E+15", " 1.5E+15", "1.5E+15"},
        {123456789012345.0, "123456789012345", " 123456789012345", "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15", " 1.23456789012346E+15", "1.23456789012346E+15"},
        {0.1 + 0.2, ".3", " .3", "0.3"},
        {1.0 / 3.0, ".333333333333333", " .333333333333333", "0.333333333333333"},
        {0.0001, ".0001", " .0001", "0.0001"},
        {0.00001, "1E-05", " 1E-05", "1E-05"},
        {-0.000012345, "-1.2345E-05", "-1.2345E-05", "-1.2345E-05"},
        {1e100, "1E+100", " 1E+100", "1E+100"},
        {1e-100, "1E-100", " 1E-100", "1E-100"},
        {999999999999999.5, "1E+15", " 1E+15", "1E+15"},
        {100.0, "100", " 100", "100"},
        {12.5, "12.5", " 12.5", "12.5"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(FileNumberText(c.value), c.file) << c.value;
        EXPECT_EQ(Str(c.value), c.str) << c.value;
        EXPECT_EQ(CStr(c.value), c.cstr) << c.value;
    }
}

struct SingleCase {
    float value;
    const char* file;
    const char* cstr;
};

TEST(NumberTextOfSingle, SevenSignificantDigits) {
    ScopedUserLocale period(NumberLocale{});
    const SingleCase cases[] = {
        {0.5f, ".5", "0.5"},
        {0.1f, ".1", "0.1"},
        {-2.25f, "-2.25", "-2.25"},
        {1234567.0f, "1234567", "1234567"},
        {12345678.0f, "1.234568E+07", "1.234568E+07"},
        {15000000.0f, "1.5E+07", "1.5E+07"},
        {10000000.0f, "1E+07", "1E+07"},
        {1234.5678f, "1234.568", "1234.568"},
        {0.0001f, ".0001", "0.0001"},
        {0.00001f, "1E-05", "1E-05"},
        {1.0f / 3.0f, ".3333333", "0.3333333"},
        {-0.0f, "0", "0"},
        {3.4e38f, "3.4E+38", "3.4E+38"},
    };
    for (const SingleCase& c : cases) {
        EXPECT_EQ(FileNumberText(c.value), c.file) << c.value;
        EXPECT_EQ(CStr(c.value), c.cstr) << c.value;
    }
    EXPECT_EQ(Str(0.5f), " .5");
    EXPECT_EQ(Str(-0.5f), "-.5");
    // A Single widened to a Double shows the Double's digits, as in Basic.
    EXPECT_EQ(CStr(static_cast<double>(0.1f)), "0.100000001490116");
}

// C's "%.7G", the form a Single takes.
std::string printfSeven(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

// A Single's text in the fixed notation comes from its seven digits worked out as a whole number,
// elsewhere from its shortest digits where they are its seven digits, and from the general
// conversion beyond: the values where the two part (just below a power of ten, where
// Singles lie wider apart than seven-digit decimals, subnormals, more than seven digits) and a
// sweep across every size give C's "%.7G".
TEST(NumberTextOfSingle, AgreesWithCsSevenDigitFormEverywhere) {
    ScopedUserLocale period(NumberLocale{});
    const float edges[] = {
        std::nextafter(1.0f, 0.0f),
        std::nextafter(1e-5f, 0.0f),
        std::nextafter(1e-5f, 1.0f),
        std::nextafter(1e11f, 0.0f),
        std::nextafter(1e-30f, 0.0f),
        8388608.0f,
        8388609.0f,
        8589935616.0f,
        8589934592.0f,
        9.9999e9f,
        1e-45f,
        std::numeric_limits<float>::min(),
        0.99999994f,
        std::numeric_limits<float>::max(),
        123456.7f,
        1e-4f,
        9.999999e-5f,
        0.3f,
        // Seventh digits that are ties (to the even one), and roundings that carry into a new
        // first digit, into the exponent form or out of it.
        1234567.5f,
        1234568.5f,
        999999.5f,
        999999.97f,
        9999999.0f,
        0.099999994f,
        9.9999995e-5f,
        9.99999e-5f,
    };
    for (float v : edges)
        for (float x : {v, -v}) EXPECT_EQ(CStr(x), printfSeven(x)) << std::hexfloat << x;
    // Every 4093rd bit pattern of the finite Singles, both signs.
    for (std::uint32_t bits = 1; bits < 0x7F800000u; bits += 4093) {
        float v = 0;
        std::memcpy(&v, &bits, sizeof v);
        ASSERT_EQ(CStr(v), printfSeven(v)) << std::hexfloat << v;
        ASSERT_EQ(CStr(-v), printfSeven(-v)) << std::hexfloat << -v;
    }
}

TEST(NumberText, OnlyTheGeneralConversionUsesTheUserSeparator) {
    NumberLocale comma;
    comma.decimalSeparator = ',';
    comma.thousandsSeparator = '.';
    ScopedUserLocale scoped(comma);
    EXPECT_EQ(CStr(0.5), "0,5");
    EXPECT_EQ(CStr(-2.25f), "-2,25");
    EXPECT_EQ(CStr(12345678.0f), "1,234568E+07");
    EXPECT_EQ(CStr(1234567.0), "1234567");  // no thousands separators
    EXPECT_EQ(FileNumberText(0.5), ".5");
    EXPECT_EQ(Str(-2.25), "-2.25");
}

TEST(NumberText, WholeNumbers) {
    EXPECT_EQ(Str(Long{5}), " 5");
    EXPECT_EQ(Str(Long{-5}), "-5");
    EXPECT_EQ(FileNumberText(Long{0}), "0");
    EXPECT_EQ(CStr(Long{-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(Str(Integer{-32768}), "-32768");
}

TEST(NumberText, NotANumberAndInfinityKeepTheirBasicForms) {
    EXPECT_EQ(FileNumberText(std::numeric_limits<double>::infinity()), "1.#INF");
    EXPECT_EQ(FileNumberText(-std::numeric_limits<float>::infinity()), "-1.#INF");
    EXPECT_EQ(CStr(std::numeric_limits<double>::quiet_NaN()), "-1.#IND");
}

// Values of at most 7 (Single) or 15 (Double) significant digits read back unchanged.
TEST(NumberText, FileFormReadsBackThroughVal) {
    const float singles[] = {0.1f, 1.5e7f, -2.25f, 1e-5f, 123456.7f, 0.3333333f};
    for (float v : singles) EXPECT_EQ(static_cast<float>(Val(FileNumberText(v))), v) << FileNumberText(v);
    const double doubles[] = {0.1, 1.5e7, -2.25, 1e-5, 123456789012345.0, 1e300};
    for (double v : doubles) EXPECT_EQ(Val(FileNumberText(v)), v) << FileNumberText(v);
}

// The exact general conversion keeps CStr's seven digits where they read back, and takes
// more where they do not; every Single comes back unchanged, also under a comma separator.
TEST(NumberText, ExactGeneralConversionReadsBackIntoTheSameSingle) {
    ScopedUserLocale period(NumberLocale{});
    EXPECT_EQ(CStrExact(0.5f), "0.5");
    EXPECT_EQ(CStrExact(12345678.0f), "12345678");
    EXPECT_EQ(CStrExact(1.0f / 3), "0.33333334");
    EXPECT_EQ(CStrExact(-std::numeric_limits<float>::infinity()), "-1.#INF");
    const float singles[] = {1.0f / 3, 16777215.0f, 1.23456789f, -2.25f, 1e-30f, 3.4e38f};
    for (float v : singles) EXPECT_EQ(static_cast<float>(Val(CStrExact(v))), v) << CStrExact(v);
    NumberLocale comma;
    comma.decimalSeparator = ',';
    ScopedUserLocale scoped(comma);
    EXPECT_EQ(CStrExact(1.0f / 3), "0,33333334");
}

}  // namespace
}  // namespace vg
