// Limits of p and u charts: split limits, and wavy limits from each point's own sample size.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/stats/calculate_limits.h"

namespace vg {
namespace {

using namespace vg::testing;

// p-bar 0.1 with sample sizes of different sizes.
WorkingChart mixedSizes() { return pChart({100, 50, 200}, {10, 5, 20}); }

Single pUpper(double p, double n) { return static_cast<Single>(p + 3 * std::sqrt(p * (1 - p) / n)); }
Single pLower(double p, double n) { return static_cast<Single>(p - 3 * std::sqrt(p * (1 - p) / n)); }

TEST_F(LimitsTest, WavyPLimitsComeFromEachPointsOwnSampleSize) {
    WorkingChart c = mixedSizes();
    c.blnWavypuChart = true;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(0, 0), pUpper(0.1, 100));  // 0.19
    EXPECT_FLOAT_EQ(c.PointStatsLcl(0, 0), pLower(0.1, 100));  // 0.01
    EXPECT_FLOAT_EQ(c.PointStatsUcl(1, 0), pUpper(0.1, 50));
    EXPECT_FLOAT_EQ(c.PointStatsLcl(1, 0), 0);  // 0.1 - 0.127 cut to 0
    EXPECT_TRUE(c.PointStatsblnLclVisible(1, 0));
    EXPECT_FLOAT_EQ(c.PointStatsUcl(2, 0), pUpper(0.1, 200));
    EXPECT_FLOAT_EQ(c.PointStatsLcl(2, 0), pLower(0.1, 200));
    for (Long j = 0; j <= 2; ++j) EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 0), 0.1f);
    // A point's own cut leaves the split's flags alone.
    EXPECT_FALSE(c.blnLCLForcedZero[1]);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), pUpper(0.1, 350.0 / 3));

    // Without wavy limits every point shows the split's limits.
    c.blnWavypuChart = false;
    recalculate(c);
    for (Long j = 0; j <= 2; ++j) EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), c.Ucl(1, 0));
}

TEST_F(LimitsTest, WavyLimitsOnlyWhenNeededUseTheTolerance) {
    // Average sample size 100, p-bar 0.1: 80 to 120 lie on the split's limits.
    WorkingChart c = pChart({80, 120, 79, 121, 100}, {8, 12, 8, 12, 10});
    c.blnWavypuChart = true;
    c.blnWavyOnlyWhenNeeded = true;
    recalculate(c);
    ASSERT_FLOAT_EQ(c.mx[1], 100);
    for (Long j : {0, 1, 4}) EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), c.Ucl(1, 0)) << j;
    EXPECT_FLOAT_EQ(c.PointStatsUcl(2, 0), pUpper(0.1, 79));
    EXPECT_FLOAT_EQ(c.PointStatsUcl(3, 0), pUpper(0.1, 121));

    // A tolerance of 10 % sends 80 and 120 to limits of their own.
    SaveSetting("Varigram", "StartUp", "sngWavyTolerancePercentage", "10");
    recalculate(c);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(0, 0), pUpper(0.1, 80));
    EXPECT_FLOAT_EQ(c.PointStatsUcl(4, 0), c.Ucl(1, 0));
}

TEST_F(LimitsTest, PointsOnTheSplitsLimitsKeepThemWhenTheFirstPointHasLimitsOfItsOwn) {
    // Regression: points on the split's limits took the first point's flags after that point's
    // own lower limit had been cut to 0 and hidden, so the split's lower limit vanished too.
    // Samples 20, 120, 120, 120, 120 with p-bar 0.1 (average 100, tolerance 80 to 120): the
    // split's limits are 0.1 +- 0.09; the sample of 20 gets 0.1 - 3 sqrt(0.09 / 20) = -0.101,
    // cut to 0 and hidden.
    WorkingChart c = pChart({20, 120, 120, 120, 120}, {2, 12, 12, 12, 12});
    c.blnWavypuChart = true;
    c.blnWavyOnlyWhenNeeded = true;
    c.blnIgnoreLCL0 = true;
    recalculate(c);
    ASSERT_NEAR(c.Lcl(1, 0), 0.01, 1e-6);
    EXPECT_FALSE(c.blnLCLForcedZero[1]);
    EXPECT_FLOAT_EQ(c.PointStatsLcl(0, 0), 0);
    EXPECT_FALSE(c.PointStatsblnLclVisible(0, 0));
    for (Long j = 1; j <= 4; ++j) {
        EXPECT_FLOAT_EQ(c.PointStatsLcl(j, 0), c.Lcl(1, 0)) << j;
        EXPECT_TRUE(c.PointStatsblnLclVisible(j, 0)) << j;
    }
}

TEST_F(LimitsTest, WavyToleranceThatIsNoNumberStopsTheCalculation) {
    SaveSetting("Varigram", "StartUp", "sngWavyTolerancePercentage", "twenty");
    WorkingChart c = mixedSizes();
    EXPECT_THROW(recalculate(c), BasicError);
}

TEST_F(LimitsTest, PointThatTakesNoPartUnderWavyLimits) {
    WorkingChart c = pChart({100, 100, 100}, {10, 12, 8});
    c.PGVI[1] = 0;
    c.blnWavypuChart = true;
    c.blnWavyOnlyWhenNeeded = true;
    recalculate(c);
    // Only when needed: it lies on the split's limits.
    EXPECT_FLOAT_EQ(c.PointStatsUcl(1, 0), c.Ucl(1, 0));
    EXPECT_TRUE(c.PointStatsblnUclVisible(1, 0));

    // Wavy limits for every point: its limits are stored as 1 and 0 and hidden.
    c.blnWavyOnlyWhenNeeded = false;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(1, 0), 1);
    EXPECT_FLOAT_EQ(c.PointStatsLcl(1, 0), 0);
    EXPECT_FALSE(c.PointStatsblnUclVisible(1, 0));
    EXPECT_FALSE(c.PointStatsblnLclVisible(1, 0));
    EXPECT_TRUE(c.PointStatsblnCentreVisible(1, 0));
}

TEST_F(LimitsTest, WavyUChartLimitsFromEachPointsUnits) {
    WorkingChart c = uChart({4, 6, 2}, {2, 2, 1});
    c.blnWavypuChart = true;
    recalculate(c);
    // u-bar 2.4: 2.4 + 3 sqrt(2.4 / units).
    EXPECT_FLOAT_EQ(c.PointStatsUcl(0, 0), static_cast<Single>(2.4 + 3 * std::sqrt(1.2)));
    EXPECT_FLOAT_EQ(c.PointStatsUcl(2, 0), static_cast<Single>(2.4 + 3 * std::sqrt(2.4)));
    EXPECT_FLOAT_EQ(c.PointStatsLcl(2, 0), 0);
    for (Long j = 0; j <= 2; ++j) EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 0), 2.4f);
}

TEST_F(LimitsTest, WavyUChartLimitsOnlyWhenNeededWithUnequalUnits) {
    // u-bar 40 / 20 = 2 over 4 units a point: only the point of 4 units lies within 3.2 to 4.8.
    WorkingChart c = uChart({2, 4, 6, 20, 8}, {1, 2, 3, 10, 4});
    c.blnWavypuChart = true;
    c.blnWavyOnlyWhenNeeded = true;
    c.blnIgnoreLCL0 = true;
    recalculate(c);
    ASSERT_FLOAT_EQ(c.mx[1], 2);
    ASSERT_FLOAT_EQ(c.Mr[1], 4);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), static_cast<Single>(2 + 3 * std::sqrt(0.5)));
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), 0);
    EXPECT_TRUE(c.blnLCLForcedZero[1]);
    const std::vector<double> units{1, 2, 3, 10};
    for (Long j = 0; j <= 3; ++j)
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), static_cast<Single>(2 + 3 * std::sqrt(2 / units[j]))) << j;
    EXPECT_FLOAT_EQ(c.PointStatsUcl(4, 0), c.Ucl(1, 0));
    // Lower limits cut to 0 are hidden, on the split's limits and on a point's own; 10 units
    // give a lower limit above 0, which shows.
    for (Long j : {0, 1, 2, 4}) {
        EXPECT_FLOAT_EQ(c.PointStatsLcl(j, 0), 0) << j;
        EXPECT_FALSE(c.PointStatsblnLclVisible(j, 0)) << j;
    }
    EXPECT_FLOAT_EQ(c.PointStatsLcl(3, 0), static_cast<Single>(2 - 3 * std::sqrt(0.2)));
    EXPECT_TRUE(c.PointStatsblnLclVisible(3, 0));
}

TEST_F(LimitsTest, UPointWithoutUnitsUnderWavyLimitsShowsNoLimits) {
    WorkingChart c = uChart({2, 4, 3}, {1, 2, 0});
    c.blnWavypuChart = true;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 2);  // the point without units takes no part
    EXPECT_FLOAT_EQ(c.PointStatsUcl(2, 0), 1);
    EXPECT_FLOAT_EQ(c.PointStatsLcl(2, 0), 0);
    EXPECT_FALSE(c.PointStatsblnUclVisible(2, 0));
    EXPECT_FALSE(c.PointStatsblnLclVisible(2, 0));
    EXPECT_TRUE(c.PointStatsblnCentreVisible(2, 0));
}

TEST_F(LimitsTest, PChartUpperLimitIsCutToOneButAUChartsIsNot) {
    // p-bar 0.5 over samples of 1: 0.5 + 1.5.
    WorkingChart p = pChart({1, 1}, {0, 1});
    recalculate(p);
    EXPECT_FLOAT_EQ(p.Ucl(1, 0), 1);
    EXPECT_TRUE(p.blnUCLForced100[1]);
    EXPECT_FLOAT_EQ(p.Lcl(1, 0), 0);
    EXPECT_TRUE(p.blnLCLForcedZero[1]);

    WorkingChart u = uChart({1, 1}, {1, 1});
    recalculate(u);
    EXPECT_FLOAT_EQ(u.Ucl(1, 0), 4);
    EXPECT_FALSE(u.blnUCLForced100[1]);
}

TEST_F(LimitsTest, PPointOfOneSampleGetsOwnLimitsCutToOneAndZero) {
    // Samples of 1 and 99 with 0 and 50 defective: p-bar 0.5, average size 50, split limits
    // 0.5 +- 3 sqrt(0.25 / 50) = 0.712132 and 0.287868 (nothing forced). The sample of 1 gets
    // 0.5 +- 1.5, cut to 1 and 0; the sample of 99 gets 0.5 +- 3 sqrt(0.25 / 99) = 0.650756 and
    // 0.349244.
    WorkingChart c = pChart({1, 99}, {0, 50});
    c.blnWavypuChart = true;
    recalculate(c);
    ASSERT_FLOAT_EQ(c.Mr[1], 0.5f);
    EXPECT_NEAR(c.Ucl(1, 0), 0.712132, 1e-6);
    EXPECT_NEAR(c.Lcl(1, 0), 0.287868, 1e-6);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(0, 0), 1);
    EXPECT_FLOAT_EQ(c.PointStatsLcl(0, 0), 0);
    EXPECT_NEAR(c.PointStatsUcl(1, 0), 0.650756, 1e-6);
    EXPECT_NEAR(c.PointStatsLcl(1, 0), 0.349244, 1e-6);
    for (Long j = 0; j <= 1; ++j) {
        EXPECT_TRUE(c.PointStatsblnUclVisible(j, 0)) << j;
        EXPECT_TRUE(c.PointStatsblnLclVisible(j, 0)) << j;
    }

    // Hidden only under the two options, and the split's forced flags stay as the split left them.
    c.blnIgnoreUCL100 = true;
    c.blnIgnoreLCL0 = true;
    recalculate(c);
    EXPECT_FALSE(c.PointStatsblnUclVisible(0, 0));
    EXPECT_FALSE(c.PointStatsblnLclVisible(0, 0));
    EXPECT_TRUE(c.PointStatsblnUclVisible(1, 0));
    EXPECT_TRUE(c.PointStatsblnLclVisible(1, 0));
    EXPECT_FALSE(c.blnUCLForced100[1]);
    EXPECT_FALSE(c.blnLCLForcedZero[1]);
}

TEST_F(LimitsTest, PChartSplitWhoseSamplesAddUpToNothingDrawsNoLimits) {
    // Two points in use with samples of 0: the average size is 0 and p-bar stays 0 instead of
    // 0 / 0, so the split draws its centre and no limits.
    WorkingChart c = pChart({0, 0}, {0, 0});
    c.PGVI[0] = kTrue;
    c.PGVI[1] = kTrue;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 0);
    EXPECT_FLOAT_EQ(c.Mr[1], 0);
    for (Long j = 0; j <= 1; ++j) {
        EXPECT_FALSE(c.PointStatsblnUclVisible(j, 0)) << j;
        EXPECT_FALSE(c.PointStatsblnLclVisible(j, 0)) << j;
        EXPECT_TRUE(c.PointStatsblnCentreVisible(j, 0)) << j;
        EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 0), 0) << j;
    }
}

TEST_F(LimitsTest, PChartSplitsAndTheExtraValuesSplitUnderWavyLimits) {
    // Split 1: p-bar 0.1 over 100s; split 2: p-bar 0.2 over 50s; split 3 continues split 2.
    WorkingChart c = pChart({100, 100, 50, 50, 25, 400}, {10, 10, 10, 10, 20, 0});
    setSplits(c, {0, 2, 4});
    c.NewXV[2] = kTrue;
    c.blnWavypuChart = true;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.Mr[1], 0.1f);
    EXPECT_FLOAT_EQ(c.Mr[2], 0.2f);
    EXPECT_FLOAT_EQ(c.Mr[3], 0.2f);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(2, 0), pUpper(0.2, 50));
    // Its own points get limits from the previous split's p-bar and their own sizes.
    EXPECT_FLOAT_EQ(c.PointStatsUcl(4, 0), pUpper(0.2, 25));
    EXPECT_FLOAT_EQ(c.PointStatsUcl(5, 0), pUpper(0.2, 400));
    EXPECT_FLOAT_EQ(c.PointStatsCentre(5, 0), 0.2f);
}

TEST_F(LimitsTest, PChartSplitWithOneUsablePointShowsOnlyItsCentre) {
    WorkingChart c = pChart({100, 100, 100}, {10, 12, 8});
    setSplits(c, {0, 2});
    c.blnWavypuChart = true;
    recalculate(c);
    EXPECT_FALSE(c.PointStatsblnUclVisible(2, 0));
    EXPECT_FALSE(c.PointStatsblnLclVisible(2, 0));
    EXPECT_TRUE(c.PointStatsblnCentreVisible(2, 0));
    EXPECT_TRUE(c.PointStatsblnUclVisible(1, 0));
}

}  // namespace
}  // namespace vg
