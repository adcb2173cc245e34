#include "varigram/stats/scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/errors.h"
#include "tests/support/basic_error_testing.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

struct ScaleCase {
    const char* name;
    Single upper, lower;
    bool upperAuto, lowerAuto;
    double plainUpper, plainLower;  // the ends as plain numbers afterwards
    Single pt, Pr, Rstp, Rtim, Rtim1;
};

double plain(Single mantissa, Single pt) { return mantissa * DecimalPower(static_cast<int>(pt)); }

class CalculateScaleCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CalculateScaleCases, GivesTheEndsAndTicks) {
    const ScaleCase& c = GetParam();
    ChartScale s;
    s.Ulim = c.upper;
    s.Llim = c.lower;
    s.blnULimAuto = c.upperAuto;
    s.blnLLimAuto = c.lowerAuto;
    CalculateScale(s);
    EXPECT_NEAR(plain(s.Ulim, s.pt), c.plainUpper, 1e-9 + std::fabs(c.plainUpper) * 1e-6);
    EXPECT_NEAR(plain(s.Llim, s.pt), c.plainLower, 1e-9 + std::fabs(c.plainLower) * 1e-6);
    EXPECT_EQ(s.Ulim, std::round(s.Ulim)) << "upper mantissa is whole";
    EXPECT_EQ(s.Llim, std::round(s.Llim)) << "lower mantissa is whole";
    EXPECT_EQ(s.pt, c.pt);
    EXPECT_EQ(s.Pr, c.Pr);
    EXPECT_EQ(s.Rstp, c.Rstp);
    EXPECT_EQ(s.Rtim, c.Rtim);
    EXPECT_EQ(s.Rtim1, c.Rtim1);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CalculateScaleCases,
    ::testing::Values(ScaleCase{"ThreeToSeven", 7, 3, true, true, 7, 3, -2, 10, 1, 40, 5},
                      ScaleCase{"RoundsOutToHalfUnits", 7.3f, 2.1f, true, true, 7.5, 2, -3, 100, 1, 55, 5},
                      ScaleCase{"ThirdPassSettlesTheCode", 103, -2, true, true, 150, -50, -2, 1000, 1, 20, 5},
                      ScaleCase{"ZeroToHundred", 96, 3, true, true, 100, 0, -2, 100, 5, 20, 2},
                      ScaleCase{"FixedLowerEnd", 7.3f, 0, true, false, 8, 0, -3, 100, 5, 16, 2},
                      ScaleCase{"BothEndsFixed", 7.3f, 0, false, false, 7.3, 0, -3, 100, 5, 16, 2},
                      ScaleCase{"EqualZeroEnds", 0, 0, true, true, 10, 0, -2, 10, 5, 20, 2},
                      ScaleCase{"EqualNegativeEnds", -3, -3, true, true, -2, -4, -2, 10, 1, 20, 5},
                      ScaleCase{"EqualFiveEnds", 5, 5, true, true, 6, 4, -2, 10, 1, 20, 5},
                      ScaleCase{"EqualSmallEnds", 0.05f, 0.05f, true, true, 0.06, 0.04, -4, 10, 1, 20, 5},
                      ScaleCase{"EqualTenEnds", 10, 10, true, true, 20, 0, -2, 100, 1, 20, 5},
                      // ln 1000 / ln 10 is just below 3: p = 2 and the ends are 900 and 1100.
                      ScaleCase{"EqualThousandEndsUseTheNaturalLogarithm", 1000, 1000, true, true, 1100, 900, -2, 1000,
                                1, 20, 5},
                      // A range of 1000 scaled units: r = 10 and the code 100 becomes 10 with P = 3.
                      ScaleCase{"RangeOfAThousandUnits", 10, 0, true, true, 10, 0, -2, 10, 5, 20, 2}),
    [](const ::testing::TestParamInfo<ScaleCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(CalculateScale, FixedUpperEndWithAutomaticLowerEndStepsDownFromIt) {
    ChartScale s;
    s.Ulim = 7.3f;
    s.Llim = 0.4f;
    s.blnULimAuto = false;
    s.blnLLimAuto = true;
    CalculateScale(s);
    EXPECT_NEAR(plain(s.Ulim, s.pt), 7.3, 1e-6);
    // Whole minor steps (0.5) below the fixed upper end: 7.3 - 14 * 0.5.
    EXPECT_NEAR(plain(s.Llim, s.pt), 0.3, 1e-6);
}

// Ends whose scaled forms coincide (equal to seven digits, or nine-digit mantissas that a
// Single rounds onto one value) stopped the recalculation with error 5.
TEST(CalculateScale, RegressionEndsWithOneScaledFormScaleAsEqualEnds) {
    struct Case {
        Single upper, lower;
        Single sevenDigits;  // the upper end at seven digits
    };
    const Case cases[] = {
        {12345679, 12345678, 12345680},
        {100.00002f, 100.00001f, 100},
        {1.0000001f, 1, 1},
        {7.34371071e-08f, 7.34371e-08f, 7.343711e-08f},
        {90.2099075f, 90.2098999f, 90.20991f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.upper);
        ChartScale s;
        s.Ulim = k.upper;
        s.Llim = k.lower;
        ASSERT_NO_THROW(CalculateScale(s));
        ChartScale equal;
        equal.Ulim = k.sevenDigits;
        equal.Llim = k.sevenDigits;
        CalculateScale(equal);
        EXPECT_EQ(s.Ulim, equal.Ulim);
        EXPECT_EQ(s.Llim, equal.Llim);
        EXPECT_EQ(s.pt, equal.pt);
        EXPECT_EQ(s.Pr, equal.Pr);
        EXPECT_EQ(s.Rtim, equal.Rtim);
        EXPECT_GT(plain(s.Ulim, s.pt), k.upper);
        EXPECT_LT(plain(s.Llim, s.pt), k.lower);
    }
    // 100.00001 to 100.00002 is drawn on 0 to 200, as a chart of 100s is.
    ChartScale hundreds;
    hundreds.Ulim = 100.00002f;
    hundreds.Llim = 100.00001f;
    CalculateScale(hundreds);
    EXPECT_NEAR(plain(hundreds.Ulim, hundreds.pt), 200, 1e-6);
    EXPECT_EQ(hundreds.Llim, 0);
    // Ends apart in the seventh digit keep their own, narrow scale.
    ChartScale near;
    near.Ulim = 1000.001f;
    near.Llim = 1000;
    CalculateScale(near);
    EXPECT_NEAR(plain(near.Ulim, near.pt), 1000.001, 1e-4);
    EXPECT_NEAR(plain(near.Llim, near.pt), 1000, 1e-4);
}

// Ends a few units apart in their last digits were rounded onto one value by a pass, and
// the next pass stopped the recalculation with error 5.
TEST(CalculateScale, RegressionEndsInTheLastDigitsKeepARange) {
    struct Case {
        Single upper, lower;
    };
    const Case cases[] = {{8614447, 8614446},
                          {749.960205f, 749.960083f},
                          {0.760007858f, 0.760007799f},
                          {-0.000712724635f, -0.000712724694f},
                          {86.1625824f, 86.1625748f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.upper);
        ChartScale s;
        s.Ulim = k.upper;
        s.Llim = k.lower;
        ASSERT_NO_THROW(CalculateScale(s));
        EXPECT_GT(s.Ulim, s.Llim);
        EXPECT_GE(s.Rtim, 12);
        EXPECT_LE(s.Rtim, 55);
        // The ends stay within a unit of the seventh digit of the data.
        const double unit = std::fabs(k.upper) * 1e-6;
        EXPECT_NEAR(plain(s.Ulim, s.pt), k.upper, unit);
        EXPECT_NEAR(plain(s.Llim, s.pt), k.lower, unit);
    }
}

TEST(CalculateScale, ReversedEndsFailWithTheLogarithmsError) {
    ChartScale s;
    s.Ulim = 1;
    s.Llim = 2;
    try {
        CalculateScale(s);
        FAIL() << "no error";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), errnum::kInvalidProcedureCall);
    }
}

TEST(CalculateScale, WorksOnTheChartPartOfGType) {
    WorkingChart c;
    c.GType = 1;
    c.sngMaxScaleValue[0] = 123;
    c.sngMinScaleValue[0] = 45;
    c.sngMaxScaleValue[1] = 7.3f;
    c.sngMinScaleValue[1] = 0;
    c.blnMaxScaleValueAuto[1] = true;
    c.blnMinScaleValueAuto[1] = false;
    CalculateScale(c);
    EXPECT_EQ(c.sngMaxScaleValue[1], 8000);
    EXPECT_EQ(c.sngMinScaleValue[1], 0);
    EXPECT_EQ(c.pt[1], -3);
    EXPECT_EQ(c.Pr[1], 100);
    EXPECT_EQ(c.Rstp[1], 5);
    EXPECT_EQ(c.Rtim[1], 16);
    EXPECT_EQ(c.Rtim1[1], 2);
    EXPECT_EQ(c.GType, 1);
    // The values chart is left alone.
    EXPECT_EQ(c.sngMaxScaleValue[0], 123);
    EXPECT_EQ(c.sngMinScaleValue[0], 45);
    EXPECT_EQ(c.pt[0], 0);
}

TEST(CommonLog, IsTheNaturalLogarithmRatio) {
    EXPECT_LT(CommonLog(1000), 3.0);
    EXPECT_EQ(std::floor(CommonLog(1000)), 2.0);
    EXPECT_EQ(CommonLog(100), std::log(100.0) / std::log(10.0));
    EXPECT_THROW(CommonLog(0), BasicError);
    EXPECT_THROW(CommonLog(-1), BasicError);
}

TEST(DecimalPower, IsTheCorrectlyRoundedPower) {
    EXPECT_EQ(DecimalPower(-3), 0.001);
    EXPECT_EQ(DecimalPower(0), 1.0);
    EXPECT_EQ(DecimalPower(22), 1e22);
    EXPECT_EQ(DecimalPower(-22), 1e-22);
}

TEST(SplitMantissaExponent, GivesWholeMantissaAndPower) {
    struct Case {
        Single x;
        Single mantissa, exponent;
    };
    const Case cases[] = {
        {12.34f, 123400, -4}, {0.5f, 500, -3}, {0.05f, 500, -4},   {1234, 123400, -2}, {1e-07f, 100, -9},
        {-3.5f, -3500, -3},   {0, 0, -2},      {1.5e12f, 1500, 9}, {700, 70000, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Single m = -1, e = -1;
        const Single x = c.x;
        SplitMantissaExponent(x, m, e);
        EXPECT_EQ(m, c.mantissa);
        EXPECT_EQ(e, c.exponent);
    }
}

}  // namespace
}  // namespace vg

namespace vg {
namespace {

// A damaged file can hold scale ends near the largest Single: the range then overflows, and
// the scale fails with Overflow instead of taking the logarithm of infinity.
TEST(CalculateScale, RegressionRangeBeyondASingleOverflows) {
    EXPECT_EQ(testing::errorNumberOf([] { CommonLog(HUGE_VAL); }), errnum::kOverflow);
    const Single ends[][2] = {{3.4e38f, -3.4e38f}, {1.5e37f, -3.3e38f}, {3.4e38f, 0}};
    for (const auto& end : ends) {
        ChartScale s;
        s.Ulim = end[0];
        s.Llim = end[1];
        s.blnULimAuto = s.blnLLimAuto = true;
        const int error = testing::errorNumberOf([&] { CalculateScale(s); });
        EXPECT_TRUE(error == 0 || error == errnum::kOverflow) << end[0] << " to " << end[1] << ": " << error;
        if (error == 0) {
            EXPECT_TRUE(std::isfinite(s.Ulim) && std::isfinite(s.Llim));
        }
    }
}

}  // namespace
}  // namespace vg
