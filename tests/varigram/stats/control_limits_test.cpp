// Centre lines and control limits of every chart type on one split, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/stats/calculate_limits.h"

namespace vg {
namespace {

using namespace vg::testing;

struct LimitCase {
    std::string name;
    std::function<WorkingChart()> chart;
    Single mx, Mr, ucl0, lcl0;
    Single ucl1, lcl1;  // checked on two-part charts only
    bool forcedZero, forced100;
    bool uclShown, centreShown, lclShown;  // part 0, at every point
};

WorkingChart withMedians(WorkingChart c) {
    c.MedFlag = kTrue;
    return c;
}
WorkingChart withPercent(WorkingChart c) {
    c.Percent = kTrue;
    return c;
}
WorkingChart withStandardDeviations(WorkingChart c) {
    c.SubGpSd = kTrue;
    for (Integer g = 0; g <= c.NSam; ++g) DerivePointValues(c, g);
    return c;
}

const std::vector<Single> kFive{5, 7, 4, 8, 6};
const std::vector<Single> kTwoSubgroups{1, 2, 3, 4, 5, 3, 4, 5, 6, 7};
const std::vector<Single> kSubgroupsOfTwo{1, 3, 2, 6, 4, 4};
std::vector<Single> subgroupsOfTwenty() {
    std::vector<Single> values;
    for (Integer first = 1; first <= 2; ++first)
        for (Integer v = first; v < first + 20; ++v) values.push_back(static_cast<Single>(v));
    return values;
}

// 5, 7, 4, 8, 6: mean 6, moving ranges 2, 3, 4, 2: mean range 2.75, median range 2.5.
// Means: 6 + 2.66 x 2.75 = 13.315, 6 - 7.315 = -1.315 raised to 0 and flagged, range limit
// 3.267 x 2.75 = 8.98425. Medians (median 6): 6 + 3.14 x 2.5 = 13.85, range limit 3.865 x 2.5.
// Sub-groups 1..5 and 3..7: grand mean 4, ranges 4 and 4, standard deviations sqrt(2.5).
const std::vector<LimitCase> kCases = {
    {"SingleMeasurementsMeans", [] { return makeChart(-1, kFive); }, 6, 2.75f, 13.315f, 0, 8.98425f, 0, true, false,
     true, true, true},
    {"SingleMeasurementsMedians", [] { return withMedians(makeChart(-1, kFive)); }, 6, 2.5f, 13.85f, 0, 9.6625f, 0,
     true, false, true, true, true},
    // 9, 11, 9, 11: mean 10, moving ranges 2, 2, 2 (mean and median 2), medians of 9, 9, 11, 11
    // also 10. Means: 10 +- 2.66 x 2 = 15.32 and 4.68, range limit 3.267 x 2 = 6.534; medians:
    // 10 +- 3.14 x 2 = 16.28 and 3.72, range limit 3.865 x 2 = 7.73. Nothing is forced.
    {"SingleMeasurementsCentreTenRangeTwo",
     [] {
         return makeChart(-1, {9, 11, 9, 11});
     },
     10, 2, 15.32f, 4.68f, 6.534f, 0, false, false, true, true, true},
    {"SingleMeasurementsCentreTenRangeTwoMedians",
     [] {
         return withMedians(makeChart(-1, {9, 11, 9, 11}));
     },
     10, 2, 16.28f, 3.72f, 7.73f, 0, false, false, true, true, true},
    // 5, 1, 9, 3: median of 3 and 5, moving ranges 4, 8, 6 with median 6.
    {"SingleMeasurementsMediansOfAnEvenCount",
     [] {
         return withMedians(makeChart(-1, {5, 1, 9, 3}));
     },
     4, 6, 22.84f, 0, 23.19f, 0, true, false, true, true, true},
    // A negative value in use allows a negative lower limit: mean 1, ranges 1, 3, 3.
    {"SingleMeasurementsWithNegativeValue",
     [] {
         return makeChart(-1, {1, 2, -1, 2});
     },
     1, 7.0f / 3, static_cast<Single>(1 + 2.66 * 7 / 3), static_cast<Single>(1 - 2.66 * 7 / 3),
     static_cast<Single>(3.267 * 7 / 3), 0, false, false, true, true, true},
    // Percentages: 99 + 2.66 is cut to 100.
    {"SingleMeasurementsPercentCut",
     [] {
         return withPercent(makeChart(-1, {98, 99, 100, 99}));
     },
     99, 1, 100, 96.34f, 3.267f, 0, false, true, true, true, true},
    // c chart 3, 5, 4, 6, 2: centre 4, sigma 2, limits 10 and -2, raised to 0. Count charts
    // keep the mean moving range too: 2, 1, 2, 4 here.
    {"CChart",
     [] {
         return makeChart(-2, {3, 5, 4, 6, 2});
     },
     4, 2.25f, 10, 0, 0, 0, true, false, true, true, true},
    // np with n = 10: centre 2, sigma = sqrt(2 x (1 - 2 / 10)) = 1.264911, limits 5.794733 and
    // -1.794733, raised to 0.
    {"NpChart",
     [] {
         return makeChart(10, {2, 3, 1, 4, 0});
     },
     2, 2.5f, static_cast<Single>(2 + 3 * std::sqrt(1.6)), 0, 0, 0, true, false, true, true, true},
    {"NpChartCutToSampleSize",
     [] {
         return makeChart(2, {1, 1, 1, 1});
     },
     1, 0, 2, 0, 0, 0, true, true, true, true, true},
    {"NpChartCentreEqualToSampleSize",
     [] {
         return makeChart(5, {5, 5, 5});
     },
     5, 0, 5, 5, 0, 0, false, false, true, true, true},
    // Run charts park the limits one unit beyond the data and never show them.
    {"RunChart",
     [] {
         return makeChart(0, {1, 2, 3});
     },
     2, 1, 4, 0, 0, 0, false, false, false, true, false},
    {"RunChartMedian",
     [] {
         return withMedians(makeChart(0, {1, 2, 10}));
     },
     2, 4.5f, 11, 0, 0, 0, false, false, false, true, false},
    // Cumulative sums -1, -1, 0, 2: slope 1 from the first to the last point, plus the target.
    {"Cusum",
     [] {
         return cusumChart({1, 2, 3, 4}, 2);
     },
     3, 0, 3, -2, 0, 0, false, false, false, false, false},
    // Two sub-groups 9, 10, 10, 10, 11: grand mean 10, ranges 2 and 2. Mean ranges (A2 0.577,
    // D4 2.115, D3 0): 10 +- 1.154 = 11.154 and 8.846, range limit 4.23; median ranges (A2 0.594,
    // D4 2.179): 10 +- 1.188 = 11.188 and 8.812, range limit 4.358.
    {"SubgroupOfFiveCentreTenRangeTwo",
     [] {
         return subgroupChart({9, 10, 10, 10, 11, 9, 10, 10, 10, 11}, 5);
     },
     10, 2, 11.154f, 8.846f, 4.23f, 0, false, false, true, true, true},
    {"SubgroupOfFiveCentreTenRangeTwoMedians",
     [] {
         return withMedians(subgroupChart({9, 10, 10, 10, 11, 9, 10, 10, 10, 11}, 5));
     },
     10, 2, 11.188f, 8.812f, 4.358f, 0, false, false, true, true, true},
    {"SubgroupMeanRanges", [] { return subgroupChart(kTwoSubgroups, 5); }, 4, 4, 4 + 0.577f * 4, 4 - 0.577f * 4,
     2.115f * 4, 0, false, false, true, true, true},
    {"SubgroupMedianRanges", [] { return withMedians(subgroupChart(kTwoSubgroups, 5)); }, 4, 4, 4 + 0.594f * 4,
     4 - 0.594f * 4, 2.179f * 4, 0, false, false, true, true, true},
    {"SubgroupStandardDeviations", [] { return withStandardDeviations(subgroupChart(kTwoSubgroups, 5)); }, 4,
     std::sqrt(2.5f), static_cast<Single>(4 + 1.427 * std::sqrt(2.5)), static_cast<Single>(4 - 1.427 * std::sqrt(2.5)),
     static_cast<Single>(2.089 * std::sqrt(2.5)), 0, false, false, true, true, true},
    // Sub-groups of 2: 1, 3 / 2, 6 / 4, 4, grand mean 20 / 6, ranges 2, 4, 0 (mean and median 2),
    // standard deviations sqrt(2), sqrt(8), 0. D3 and B3 are 0 at this size.
    {"SubgroupOfTwoMeanRanges", [] { return subgroupChart(kSubgroupsOfTwo, 2); }, 20.0f / 6, 2,
     static_cast<Single>(20.0 / 6 + 1.880 * 2), 0, static_cast<Single>(3.267 * 2), 0, true, false, true, true, true},
    {"SubgroupOfTwoMedianRanges", [] { return withMedians(subgroupChart(kSubgroupsOfTwo, 2)); }, 20.0f / 6, 2,
     static_cast<Single>(20.0 / 6 + 2.224 * 2), 0, static_cast<Single>(3.865 * 2), 0, true, false, true, true, true},
    {"SubgroupOfTwoStandardDeviations", [] { return withStandardDeviations(subgroupChart(kSubgroupsOfTwo, 2)); },
     20.0f / 6, static_cast<Single>(std::sqrt(2.0)), static_cast<Single>(20.0 / 6 + 2.659 * std::sqrt(2.0)), 0,
     static_cast<Single>(3.267 * std::sqrt(2.0)), 0, true, false, true, true, true},
    // Sub-groups of 20: 1..20 and 2..21, grand mean 11, ranges 19, standard deviations sqrt(35).
    // The range chart's lower limit is above 0 here, and drawn.
    {"SubgroupOfTwentyMeanRanges", [] { return subgroupChart(subgroupsOfTwenty(), 20); }, 11, 19,
     static_cast<Single>(11 + 0.180 * 19), static_cast<Single>(11 - 0.180 * 19), static_cast<Single>(1.585 * 19),
     static_cast<Single>(0.415 * 19), false, false, true, true, true},
    {"SubgroupOfTwentyMedianRanges", [] { return withMedians(subgroupChart(subgroupsOfTwenty(), 20)); }, 11, 19,
     static_cast<Single>(11 + 0.191 * 19), static_cast<Single>(11 - 0.191 * 19), static_cast<Single>(1.635 * 19),
     static_cast<Single>(0.400 * 19), false, false, true, true, true},
    {"SubgroupOfTwentyStandardDeviations",
     [] { return withStandardDeviations(subgroupChart(subgroupsOfTwenty(), 20)); }, 11,
     static_cast<Single>(std::sqrt(35.0)), static_cast<Single>(11 + 0.680 * std::sqrt(35.0)),
     static_cast<Single>(11 - 0.680 * std::sqrt(35.0)), static_cast<Single>(1.491 * std::sqrt(35.0)),
     static_cast<Single>(0.509 * std::sqrt(35.0)), false, false, true, true, true},
    // p-bar 35 / 350 = 0.1 over an average sample size of 350 / 3 = 116.667: sigma
    // sqrt(0.1 x 0.9 / 116.667) = 0.027775, limits 0.183324 and 0.016676.
    {"PChart", [] { return pChart({100, 50, 200}, {10, 5, 20}); }, 350.0f / 3, 0.1f,
     static_cast<Single>(0.1 + 3 * std::sqrt(0.09 / (350.0 / 3))),
     static_cast<Single>(0.1 - 3 * std::sqrt(0.09 / (350.0 / 3))), 0, 0, false, false, true, true, true},
    // u-bar 12 / 5 = 2.4 over 5 / 3 units a point: sigma sqrt(2.4 / (5 / 3)) = 1.2, limits 6 and
    // -1.2, raised to 0.
    {"UChart", [] { return uChart({4, 6, 2}, {2, 2, 1}); }, 2.4f, 5.0f / 3, 6, 0, 0, 0, true, false, true, true, true},
    {"LinearTrendType", [] { return makeChart(-6, kFive); }, 6, 2.75f, 13.315f, -1.315f, 0, 0, false, false, false,
     false, false},
};

void PrintTo(const LimitCase& k, std::ostream* os) { *os << k.name; }

class ControlLimits : public LimitsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ControlLimits, CentreLinesLimitsAndPointLines) {
    const LimitCase& k = GetParam();
    WorkingChart c = k.chart();
    recalculate(c);

    EXPECT_NEAR(c.mx[1], k.mx, 1e-4);
    EXPECT_NEAR(c.Mr[1], k.Mr, 1e-5);
    EXPECT_NEAR(c.Ucl(1, 0), k.ucl0, 1e-4);
    EXPECT_NEAR(c.Lcl(1, 0), k.lcl0, 1e-4);
    EXPECT_EQ(bool(c.blnLCLForcedZero[1]), k.forcedZero);
    EXPECT_EQ(bool(c.blnUCLForced100[1]), k.forced100);
    const bool twoParts = c.CType == -1 || c.CType == -3;
    if (twoParts) {
        EXPECT_NEAR(c.Ucl(1, 1), k.ucl1, 1e-4);
        EXPECT_FLOAT_EQ(c.Lcl(1, 1), k.lcl1);
    }
    for (Long j = 0; j <= c.GVMax; ++j) {
        SCOPED_TRACE("point " + std::to_string(j));
        EXPECT_EQ(bool(c.PointStatsblnUclVisible(j, 0)), k.uclShown);
        EXPECT_EQ(bool(c.PointStatsblnCentreVisible(j, 0)), k.centreShown);
        EXPECT_EQ(bool(c.PointStatsblnLclVisible(j, 0)), k.lclShown);
        if (c.CType == -6) continue;  // that type writes no point values
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), c.Ucl(1, 0));
        EXPECT_FLOAT_EQ(c.PointStatsLcl(j, 0), c.Lcl(1, 0));
        EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 0), c.CType == -4 ? c.Mr[1] : c.mx[1]);
        if (twoParts) {
            EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 1), c.Ucl(1, 1));
            EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 1), c.Mr[1]);
            // The lower chart draws no lower limit of 0 (nor any on a moving-range chart).
            EXPECT_EQ(bool(c.PointStatsblnLclVisible(j, 1)), c.CType == -3 && k.lcl1 > 0);
            EXPECT_FLOAT_EQ(c.PointStatsLcl(j, 1), c.Lcl(1, 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryChartType, ControlLimits, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LimitCase>& testInfo) { return testInfo.param.name; });

struct NoSpreadCase {
    std::string name;
    std::function<WorkingChart()> chart;
    Single centre;
};

WorkingChart withWavyLimits(WorkingChart c) {
    c.blnWavypuChart = true;
    return c;
}

// Data that leave a negative amount under the square root of sigma: negative counts, more
// defectives than the sample holds, negative defects.
const std::vector<NoSpreadCase> kNoSpreadCases = {
    {"CChartOfNegativeCounts",
     [] {
         return makeChart(-2, {-1, -2, -3});
     },
     -2},
    {"NpChartOfNegativeCounts",
     [] {
         return makeChart(5, {-1, -1, -1});
     },
     -1},
    {"PChartAboveOne",
     [] {
         return pChart({10, 10}, {15, 15});
     },
     1.5f},
    {"PChartAboveOneWithWavyLimits",
     [] {
         return withWavyLimits(pChart({10, 20}, {15, 30}));
     },
     1.5f},
    {"UChartOfNegativeDefects",
     [] {
         return uChart({-2, -4}, {1, 1});
     },
     -3},
    {"UChartOfNegativeDefectsWithWavyLimits",
     [] {
         return withWavyLimits(uChart({-2, -4}, {1, 2}));
     },
     -2},
};

void PrintTo(const NoSpreadCase& k, std::ostream* os) { *os << k.name; }

class LimitsWithoutSpread : public LimitsTest, public ::testing::WithParamInterface<NoSpreadCase> {};

TEST_P(LimitsWithoutSpread, LimitsSitHiddenOnTheCentreLine) {
    // Guards such data: their limits came out as NaN, which shifting the data along then
    // carried into the manual limits that the chart file stores.
    WorkingChart c = GetParam().chart();
    recalculate(c);
    const Single centre = GetParam().centre;
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), centre);
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), centre);
    EXPECT_FALSE(c.blnUCLForced100[1]);
    EXPECT_FALSE(c.blnLCLForcedZero[1]);
    for (Long j = 0; j <= c.GVMax; ++j) {
        SCOPED_TRACE("point " + std::to_string(j));
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), centre);
        EXPECT_FLOAT_EQ(c.PointStatsLcl(j, 0), centre);
        EXPECT_FALSE(c.PointStatsblnUclVisible(j, 0));
        EXPECT_FALSE(c.PointStatsblnLclVisible(j, 0));
        EXPECT_TRUE(c.PointStatsblnCentreVisible(j, 0));
    }
    EXPECT_TRUE(std::isfinite(c.Maxx[0]) && std::isfinite(c.Minx[0]));
}

INSTANTIATE_TEST_SUITE_P(NegativeVariance, LimitsWithoutSpread, ::testing::ValuesIn(kNoSpreadCases),
                         [](const ::testing::TestParamInfo<NoSpreadCase>& testInfo) { return testInfo.param.name; });

TEST_F(LimitsTest, SingleMeasurementsStandardDeviationLines) {
    WorkingChart c = makeChart(-1, kFive);
    recalculate(c);
    // One third of the distance from the centre to the upper limit.
    EXPECT_NEAR(c.MeanPlusSD[1], 6 + 7.315 / 3, 1e-4);
    EXPECT_NEAR(c.MeanMinusSD[1], 6 - 7.315 / 3, 1e-4);

    c.UseRealSDCapab = true;
    recalculate(c);
    // Sample standard deviation of 5, 7, 4, 8, 6: sqrt(10 / 4).
    EXPECT_NEAR(c.MeanPlusSD[1], 6 + std::sqrt(2.5), 1e-5);
}

TEST_F(LimitsTest, TargetWithinLinesUseTheLimitBeforeItsCutTo100) {
    // Guards the spread of a percentage chart: the cut upper limit 100 gave (100 - 99) / 3.
    WorkingChart c = withPercent(makeChart(-1, {98, 99, 100, 99}));
    recalculate(c);
    ASSERT_FLOAT_EQ(c.Ucl(1, 0), 100);
    EXPECT_NEAR(c.MeanPlusSD[1] - c.mx[1], 2.66 / 3, 1e-5);
    EXPECT_NEAR(c.mx[1] - c.MeanMinusSD[1], 2.66 / 3, 1e-5);
}

TEST_F(LimitsTest, LinearTrendTypeSaysSoForEverySplit) {
    WorkingChart c = makeChart(-6, {5, 7, 4, 8, 6, 5, 7});
    setSplits(c, {0, 2, 4});
    recalculate(c);
    ASSERT_EQ(shown.messages.size(), 3u);
    EXPECT_EQ(shown.messages[0].first, kLinearTrendTypeMessage);
    EXPECT_EQ(shown.messages[0].second, 48);
}

TEST_F(LimitsTest, TrendsAndMediansSurviveOnlyOnTheChartTypesThatHaveThem) {
    WorkingChart c = makeChart(-2, kFive);
    c.MedFlag = kTrue;
    c.blnTrend[1] = true;
    c.blnTrend[2] = true;
    recalculate(c);
    EXPECT_EQ(c.MedFlag, 0);
    EXPECT_FALSE(c.blnTrend[1]);
    EXPECT_FALSE(c.blnTrend[2]);

    WorkingChart s = withMedians(makeChart(-1, kFive));
    s.blnTrend[2] = true;
    recalculate(s);
    EXPECT_EQ(s.MedFlag, kTrue);
    EXPECT_TRUE(s.blnTrend[2]);
}

TEST_F(LimitsTest, IgnoredForcedLimitsAreHidden) {
    WorkingChart c = makeChart(-2, {3, 5, 4, 6, 2});
    c.blnIgnoreLCL0 = true;
    recalculate(c);
    ASSERT_TRUE(c.blnLCLForcedZero[1]);
    for (Long j = 0; j <= c.GVMax; ++j) {
        EXPECT_FALSE(c.PointStatsblnLclVisible(j, 0));
        EXPECT_TRUE(c.PointStatsblnUclVisible(j, 0));
    }

    // On an np chart a cut upper limit is hidden along the whole split, not only at its start.
    WorkingChart np = makeChart(2, {1, 1, 1, 1});
    np.blnIgnoreUCL100 = true;
    recalculate(np);
    for (Long j = 0; j <= np.GVMax; ++j) EXPECT_FALSE(np.PointStatsblnUclVisible(j, 0));
}

TEST_F(LimitsTest, SubgroupSizeOutsideTheFactorTablesIsAClearError) {
    // 21 values a sub-group: beyond the tables of sizes 2 to 20.
    std::vector<Single> values(42, 1.0f);
    WorkingChart c = makeChart(-3, values, 1);
    for (Integer g = 0; g <= c.NSam; ++g) DerivePointValues(c, g);
    try {
        recalculate(c);
        FAIL() << "no error raised";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(e.description(), "The sub-group size must be between 2 and 20.");
    }
}

}  // namespace
}  // namespace vg
