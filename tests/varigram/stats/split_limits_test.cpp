// Limits split by split: splits of their own, one-point splits at either end, trend splits,
// manual limits, extra-values, no-limits and run splits, user maxima and minima, alignment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/stats/calculate_limits.h"

namespace vg {
namespace {

using namespace vg::testing;

void expectPart0Shown(const WorkingChart& c, Integer split, bool ucl, bool centre, bool lcl) {
    for (Long j = c.Split[split - 1]; j <= c.Split[split] - 1; ++j) {
        SCOPED_TRACE("split " + std::to_string(split) + ", point " + std::to_string(j));
        EXPECT_EQ(bool(c.PointStatsblnUclVisible(j, 0)), ucl);
        EXPECT_EQ(bool(c.PointStatsblnCentreVisible(j, 0)), centre);
        EXPECT_EQ(bool(c.PointStatsblnLclVisible(j, 0)), lcl);
    }
}

TEST_F(LimitsTest, EachSplitGetsLimitsOfItsOwn) {
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6, 10, 12, 11});
    setSplits(c, {0, 5});
    recalculate(c);
    EXPECT_NEAR(c.Ucl(1, 0), 13.315, 1e-4);
    // 10, 12, 11: mean 11, moving ranges 2 and 1.
    EXPECT_FLOAT_EQ(c.mx[2], 11);
    EXPECT_FLOAT_EQ(c.Mr[2], 1.5f);
    EXPECT_NEAR(c.Ucl(2, 0), 14.99, 1e-4);
    EXPECT_NEAR(c.Lcl(2, 0), 7.01, 1e-4);
    EXPECT_FALSE(c.blnLCLForcedZero[2]);
    // No moving range joins the last point of split 1 to the first of split 2.
    EXPECT_EQ(c.RDataI[4], 0);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(5, 0), c.Ucl(2, 0));
    EXPECT_FLOAT_EQ(c.PointStatsUcl(4, 0), c.Ucl(1, 0));
}

TEST_F(LimitsTest, OnePointSplitsAtTheFirstAndTheLastPointShowOnlyTheirCentre) {
    WorkingChart c = makeChart(-1, {3, 5, 7, 4, 8, 9});
    setSplits(c, {0, 1, 5});
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 3);
    EXPECT_FLOAT_EQ(c.Mr[1], 0);
    EXPECT_FLOAT_EQ(c.mx[3], 9);
    expectPart0Shown(c, 1, false, true, false);
    expectPart0Shown(c, 3, false, true, false);
    expectPart0Shown(c, 2, true, true, true);
    EXPECT_FALSE(c.PointStatsblnUclVisible(0, 1));
    EXPECT_FALSE(c.PointStatsblnUclVisible(5, 1));

    // A last split without any value in use shows no line at all.
    c.XDataI[5] = 0;
    recalculate(c);
    expectPart0Shown(c, 3, false, false, false);
    EXPECT_FALSE(c.PointStatsblnCentreVisible(5, 1));
}

TEST_F(LimitsTest, OnePointSplitsOfCountCharts) {
    WorkingChart c = makeChart(-2, {3, 5, 4, 6, 2});
    setSplits(c, {0, 1, 4});
    c.XDataI[4] = 0;
    recalculate(c);
    expectPart0Shown(c, 1, false, true, false);
    expectPart0Shown(c, 3, false, false, false);
    EXPECT_FLOAT_EQ(c.mx[2], 5);
}

TEST_F(LimitsTest, OnePointTrendSplitsAtEitherEndKeepAFlatLine) {
    // A trend split of one point has no spread along the axis to fit a slope to: its line stays
    // flat through its value, and like any one-point split it shows only its centre.
    WorkingChart c = makeChart(-1, {5, 3, 5, 7, 4, 8, 9});
    setSplits(c, {0, 1, 6});
    c.blnTrend[1] = true;
    c.blnTrend[3] = true;
    recalculate(c);
    for (Integer s : {1, 3}) {
        SCOPED_TRACE("split " + std::to_string(s));
        EXPECT_FLOAT_EQ(c.LTGrad[s], 0);
        EXPECT_FLOAT_EQ(c.Mr[s], 0);
        expectPart0Shown(c, s, false, true, false);
    }
    EXPECT_FLOAT_EQ(c.hBar[3], 6);
    EXPECT_FLOAT_EQ(c.PointStatsCentre(0, 0), 5);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(0, 0), 5);
    EXPECT_FLOAT_EQ(c.PointStatsCentre(6, 0), 9);
    // The plain split between: 3, 5, 7, 4, 8, mean 5.4, moving ranges 2, 2, 3, 4 (mean 2.75).
    EXPECT_NEAR(c.Ucl(2, 0), 5.4 + 7.315, 1e-4);
    EXPECT_TRUE(std::isfinite(c.Maxx[0]) && std::isfinite(c.Minx[0]));
}

// Values 1, 3, 3, 5, 5 on a trend split: hBar 2, mean 3.4, slope 1, moving ranges about the
// line 1, 1, 1, 1; then an extra-values split of 7 and 8 that runs the line on.
WorkingChart trendChart() {
    WorkingChart c = makeChart(-1, {1, 3, 3, 5, 5, 7, 8});
    setSplits(c, {0, 5});
    c.blnTrend[1] = true;
    c.NewXV[1] = kTrue;
    return c;
}

TEST_F(LimitsTest, TrendSplitLinesFollowTheFittedLine) {
    WorkingChart c = trendChart();
    recalculate(c);
    EXPECT_FLOAT_EQ(c.hBar[1], 2);
    EXPECT_FLOAT_EQ(c.mx[1], 3.4f);
    EXPECT_FLOAT_EQ(c.LTGrad[1], 1);
    EXPECT_FLOAT_EQ(c.Mr[1], 1);
    EXPECT_NEAR(c.Ucl(1, 0), 6.06, 1e-5);
    EXPECT_NEAR(c.Lcl(1, 0), 0.74, 1e-5);
    for (Long j = 0; j <= 4; ++j) {
        EXPECT_NEAR(c.PointStatsCentre(j, 0), 3.4 + (j - 2), 1e-5);
        EXPECT_NEAR(c.PointStatsUcl(j, 0), 6.06 + (j - 2), 1e-5);
    }
    // The line's lower limit falls below 0 at point 0: hidden there, but not forced to 0.
    EXPECT_FALSE(c.blnLCLForcedZero[1]);
    EXPECT_FALSE(c.PointStatsblnLclVisible(0, 0));
    EXPECT_FALSE(c.PointStatsblnLclVisible(1, 0));
    EXPECT_TRUE(c.PointStatsblnLclVisible(2, 0));

    // The extra-values split continues the sloping lines with its own point numbers, and its
    // moving range is measured about the earlier split's slope.
    EXPECT_FLOAT_EQ(c.Ucl(2, 0), c.Ucl(1, 0));
    EXPECT_NEAR(c.PointStatsCentre(5, 0), 6.4, 1e-5);
    EXPECT_NEAR(c.PointStatsCentre(6, 0), 7.4, 1e-5);
    EXPECT_FLOAT_EQ(c.RData[5], 0);
    EXPECT_TRUE(c.RDataI[5] != 0);
}

TEST_F(LimitsTest, SubgroupTrendSplitAndTheExtraValuesSplitAfterIt) {
    // Sub-groups of 2 with means 1, 3, 5 and ranges 1; a fourth sub-group continues the trend.
    WorkingChart c = subgroupChart({0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f}, 2);
    setSplits(c, {0, 3});
    c.blnTrend[1] = true;
    c.NewXV[1] = kTrue;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 3);
    EXPECT_FLOAT_EQ(c.hBar[1], 1);
    EXPECT_FLOAT_EQ(c.LTGrad[1], 2);
    EXPECT_NEAR(c.Ucl(1, 0), 3 + 1.880, 1e-5);
    EXPECT_NEAR(c.PointStatsCentre(0, 0), 1, 1e-5);
    EXPECT_NEAR(c.PointStatsCentre(3, 0), 7, 1e-5);
    EXPECT_NEAR(c.PointStatsUcl(3, 0), 4.88 + 4, 1e-5);
    // Lower limit 1.12 - 2 at sub-group 0: hidden, not forced.
    EXPECT_FALSE(c.PointStatsblnLclVisible(0, 0));
    EXPECT_TRUE(c.PointStatsblnLclVisible(1, 0));
    EXPECT_FALSE(c.blnLCLForcedZero[1]);
}

TEST_F(LimitsTest, TrendSplitRangesAboutTheLineWidenTheRangeChartExtremes) {
    // 0, 4, 8, 6, 10: hBar 2, mean 5.6, slope 2.2; plain moving ranges 4, 4, 2, 4, but about
    // the line 1.8, 1.8, 4.2, 1.8 (mean 2.4, median 1.8).
    WorkingChart c = makeChart(-1, {0, 4, 8, 6, 10});
    c.blnTrend[1] = true;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.hBar[1], 2);
    EXPECT_FLOAT_EQ(c.mx[1], 5.6f);
    EXPECT_FLOAT_EQ(c.LTGrad[1], 2.2f);
    EXPECT_NEAR(c.RData[2], 4.2, 1e-5);
    EXPECT_NEAR(c.Mr[1], 2.4, 1e-5);
    EXPECT_NEAR(c.AMaxx[1], 4.2, 1e-5);
    EXPECT_NEAR(c.AMinx[1], 1.8, 1e-5);
    EXPECT_NEAR(c.Ucl(1, 0), 11.984, 1e-4);
    EXPECT_NEAR(c.Lcl(1, 0), -0.784, 1e-4);
    EXPECT_NEAR(c.Ucl(1, 1), 7.8408, 1e-4);
    EXPECT_FALSE(c.blnLCLForcedZero[1]);
    // The sloping lower limit -0.784 + 2.2 (j - 2) turns positive at point 3.
    const std::vector<bool> lclShown{false, false, false, true, true};
    for (Long j = 0; j <= 4; ++j) {
        EXPECT_EQ(bool(c.PointStatsblnLclVisible(j, 0)), lclShown[static_cast<std::size_t>(j)]) << j;
        EXPECT_NEAR(c.PointStatsCentre(j, 0), 5.6 + 2.2 * (j - 2), 1e-5) << j;
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 1), c.Ucl(1, 1));
    }

    // With medians the trend still takes the mean (the median would be 6), and the range
    // value is the median of the ranges about the line.
    c.MedFlag = kTrue;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 5.6f);
    EXPECT_NEAR(c.Mr[1], 1.8, 1e-5);
    EXPECT_NEAR(c.Ucl(1, 0), 5.6 + 3.14 * 1.8, 1e-4);
    EXPECT_NEAR(c.Lcl(1, 0), 5.6 - 3.14 * 1.8, 1e-4);
    EXPECT_NEAR(c.Ucl(1, 1), 3.865 * 1.8, 1e-4);
}

TEST_F(LimitsTest, PercentageTrendSplitKeepsItsLimitAbove100AndHidesTheLinesAbove100) {
    // 95, 98, 97, 100, 100: mean 98, slope 1.2, ranges about the line 1.8, 2.2, 1.8, 1.2.
    WorkingChart c = makeChart(-1, {95, 98, 97, 100, 100});
    c.Percent = kTrue;
    c.blnTrend[1] = true;
    recalculate(c);
    EXPECT_NEAR(c.Mr[1], 1.75, 1e-5);
    EXPECT_NEAR(c.Ucl(1, 0), 102.655, 1e-4);
    EXPECT_FALSE(c.blnUCLForced100[1]);
    for (Long j = 0; j <= 4; ++j) {
        EXPECT_FALSE(c.PointStatsblnUclVisible(j, 0)) << j;  // 100.255 upwards
        EXPECT_TRUE(c.PointStatsblnLclVisible(j, 0)) << j;
        EXPECT_EQ(bool(c.PointStatsblnCentreVisible(j, 0)), j != 4) << j;  // 100.4 at point 4
    }
}

TEST_F(LimitsTest, CusumSplitsTakeTheirCentreFromTheSlopeOfTheirOwnSums) {
    // Sums about 2: -1, -1, 0, 2, 10, 20. Split 1 (0..2): 1 / 2 + 2; split 2 (3..5): 18 / 2 + 2.
    WorkingChart c = cusumChart({1, 2, 3, 4, 10, 12}, 2);
    setSplits(c, {0, 3});
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 2.5f);
    EXPECT_FLOAT_EQ(c.mx[2], 11);
    for (Integer s = 1; s <= 2; ++s) {
        EXPECT_FLOAT_EQ(c.Ucl(s, 0), 21);
        EXPECT_FLOAT_EQ(c.Lcl(s, 0), -2);
        expectPart0Shown(c, s, false, false, false);
    }
}

TEST_F(LimitsTest, NegativeQuestionedValueAllowsNegativeLowerLimitsInEverySplit) {
    // Split 1 alone would raise its lower limit 6 - 7.315 to 0.
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6, -0.5f, 10, 11, 10});
    setSplits(c, {0, 5});
    c.XDataI[5] = 1;
    recalculate(c);
    EXPECT_NEAR(c.Lcl(1, 0), -1.315, 1e-4);
    EXPECT_FALSE(c.blnLCLForcedZero[1]);
    expectPart0Shown(c, 1, true, true, true);
}

TEST_F(LimitsTest, ManualLimitsOnTheFirstSplit) {
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6, 10, 12, 11});
    setSplits(c, {0, 5});
    c.ManualLim = kTrue;
    c.ManualUcl[0] = 20;
    c.ManualMx[0] = 10;
    c.ManualLcl[0] = 1;
    c.ManualUcl[1] = 8;
    c.ManualMx[1] = 3;
    c.ManualLcl[1] = 0.5f;
    c.blnUclMaximumUsed = true;  // never applied to manual limits
    c.sngUclMaximum = 15;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), 20);
    EXPECT_FLOAT_EQ(c.mx[1], 10);
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), 1);
    EXPECT_FLOAT_EQ(c.Ucl(1, 1), 8);
    EXPECT_FLOAT_EQ(c.Mr[1], 3);
    EXPECT_FLOAT_EQ(c.MeanPlusSD[1], 10 + 10.0f / 3);
    for (Long j = 0; j <= 4; ++j) {
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), 20);
        EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 1), 3);
        EXPECT_TRUE(c.PointStatsblnUclVisible(j, 0));
    }
    // The second split is calculated, and held by the user maximum.
    EXPECT_FLOAT_EQ(c.mx[2], 11);
    EXPECT_FLOAT_EQ(c.Ucl(2, 0), 14.99f);
}

TEST_F(LimitsTest, ManualLimitsAndTrendOnTheFirstSplitLoseTheTrend) {
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6});
    c.ManualLim = kTrue;
    c.blnTrend[1] = true;
    recalculate(c);
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(shown.messages[0].first, kManualLimitsAndTrendMessage);
    EXPECT_FALSE(c.blnTrend[1]);
}

TEST_F(LimitsTest, ManualLimitsOfAPChartPutTheCentreOnTheValuesChart) {
    WorkingChart c = pChart({100, 100}, {10, 12});
    c.ManualLim = kTrue;
    c.ManualMx[0] = 0.2f;
    c.ManualUcl[0] = 0.3f;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.Mr[1], 0.2f);
    EXPECT_FLOAT_EQ(c.PointStatsCentre(0, 0), 0.2f);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(1, 0), 0.3f);
}

TEST_F(LimitsTest, ExtraValuesSplitKeepsTheLinesOfTheSplitBefore) {
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6, 30, 1});
    setSplits(c, {0, 5});
    c.NewXV[1] = kTrue;
    recalculate(c);
    // Its own values do not recalculate anything.
    EXPECT_FLOAT_EQ(c.mx[2], 6);
    EXPECT_FLOAT_EQ(c.Ucl(2, 0), c.Ucl(1, 0));
    EXPECT_EQ(bool(c.blnLCLForcedZero[2]), bool(c.blnLCLForcedZero[1]));
    for (Long j = 5; j <= 6; ++j)
        for (Integer part = 0; part <= 1; ++part) {
            EXPECT_FLOAT_EQ(c.PointStatsUcl(j, part), c.PointStatsUcl(0, part));
            EXPECT_FLOAT_EQ(c.PointStatsCentre(j, part), c.PointStatsCentre(0, part));
            EXPECT_EQ(bool(c.PointStatsblnLclVisible(j, part)), bool(c.PointStatsblnLclVisible(0, part)));
        }
}

TEST_F(LimitsTest, NoLimitsSplitsShowNoLine) {
    // A no-limits split at the start and one at the end, with an ordinary split between.
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6, 10, 12, 11});
    setSplits(c, {0, 2, 6});
    c.SplitNone[0] = kTrue;
    c.SplitNone[2] = kTrue;
    recalculate(c);
    for (Integer s : {1, 3}) {
        EXPECT_FLOAT_EQ(c.Ucl(s, 0), 13);  // one unit beyond the data
        EXPECT_FLOAT_EQ(c.Lcl(s, 0), 3);
        EXPECT_FLOAT_EQ(c.mx[s], 12);
        EXPECT_FLOAT_EQ(c.MeanPlusSD[s], 12);
        expectPart0Shown(c, s, false, false, false);
    }
    for (Long j : {0, 7}) EXPECT_FALSE(c.PointStatsblnCentreVisible(j, 1));
    // The middle split 4, 8, 6, 10: mean 7, ranges 4, 2, 4.
    EXPECT_FLOAT_EQ(c.mx[2], 7);
    EXPECT_FLOAT_EQ(c.Mr[2], 10.0f / 3);
    expectPart0Shown(c, 2, true, true, true);
}

TEST_F(LimitsTest, RunSplitsHideTheirLimitsAndExtraValuesFollowTheSplitTheyContinue) {
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6, 10, 12, 11, 9, 7});
    setSplits(c, {0, 2, 4, 6, 8});
    c.NewXV[1] = kTrue;     // split 2 continues the ordinary split 1 ...
    c.SplitRun[1] = kTrue;  // ... whatever its own run flag says
    c.SplitRun[2] = kTrue;  // split 3 is a run split
    c.NewXV[3] = kTrue;     // split 4 continues it
    c.SplitRun[4] = kTrue;  // split 5 is a run split that is calculated
    recalculate(c);
    expectPart0Shown(c, 1, true, true, true);
    expectPart0Shown(c, 2, true, true, true);
    expectPart0Shown(c, 3, false, true, false);
    expectPart0Shown(c, 4, false, true, false);
    expectPart0Shown(c, 5, false, true, false);
    // 9, 7: the run split keeps its limit values and hides both parts' limits.
    EXPECT_FLOAT_EQ(c.Ucl(5, 0), static_cast<Single>(8 + 2.66 * 2));
    EXPECT_FLOAT_EQ(c.PointStatsUcl(8, 0), c.Ucl(5, 0));
    EXPECT_FALSE(c.PointStatsblnUclVisible(8, 1));
    EXPECT_TRUE(c.PointStatsblnCentreVisible(8, 1));
}

TEST_F(LimitsTest, UserMaximumAndMinimumHoldTheMainChartLimits) {
    WorkingChart c = makeChart(-1, std::vector<Single>{5, 7, 4, 8, 6});
    c.blnUclMaximumUsed = true;
    c.sngUclMaximum = 10;
    c.blnLclMinimumUsed = true;
    c.sngLclMinimum = 1;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), 10);
    EXPECT_TRUE(c.blnUCLForced100[1]);
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), 1);
    EXPECT_TRUE(c.blnLCLForcedZero[1]);
    for (Long j = 0; j <= 4; ++j) {
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), 10);
        EXPECT_TRUE(c.PointStatsblnUclVisible(j, 0));
        EXPECT_FLOAT_EQ(c.PointStatsLcl(j, 0), 1);
        EXPECT_TRUE(c.PointStatsblnLclVisible(j, 0));
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 1), static_cast<Single>(3.267 * 2.75));  // part 1 untouched
    }

    // 10, 11, 10, 11: lower limit 7.84 raised to the minimum 8, and hidden as a forced limit.
    WorkingChart low = makeChart(-1, {10, 11, 10, 11});
    low.blnLclMinimumUsed = true;
    low.sngLclMinimum = 8;
    low.blnIgnoreLCL0 = true;
    recalculate(low);
    EXPECT_FLOAT_EQ(low.Lcl(1, 0), 8);
    EXPECT_TRUE(low.blnLCLForcedZero[1]);
    for (Long j = 0; j <= 3; ++j) {
        EXPECT_FLOAT_EQ(low.PointStatsLcl(j, 0), 8);
        EXPECT_FALSE(low.PointStatsblnLclVisible(j, 0));
    }

    // A limit equal to the maximum is left alone and not flagged.
    WorkingChart same = makeChart(-1, std::vector<Single>{5, 7, 4, 8, 6});
    same.blnUclMaximumUsed = true;
    same.sngUclMaximum = static_cast<Single>(6 + 2.66 * 2.75);
    recalculate(same);
    EXPECT_FALSE(same.blnUCLForced100[1]);
}

TEST_F(LimitsTest, UserMaximumCutsOnlyTheVisibleLines) {
    // Split 1 (5, 7, 4, 8, 6) is a run split, so its lines are hidden when the maximum 13 is
    // applied; split 2 (10, 12, 11: mean 11, ranges 2 and 1) draws its limit 14.99.
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6, 10, 12, 11});
    setSplits(c, {0, 5});
    c.SplitRun[0] = kTrue;
    c.blnUclMaximumUsed = true;
    c.sngUclMaximum = 13;
    recalculate(c);
    for (Integer s = 1; s <= 2; ++s) {
        EXPECT_FLOAT_EQ(c.Ucl(s, 0), 13) << s;
        EXPECT_TRUE(c.blnUCLForced100[s]) << s;
    }
    for (Long j = 0; j <= 4; ++j) EXPECT_NEAR(c.PointStatsUcl(j, 0), 13.315, 1e-4) << j;  // hidden: kept
    for (Long j = 5; j <= 7; ++j) {
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), 13) << j;
        EXPECT_TRUE(c.PointStatsblnUclVisible(j, 0)) << j;
    }

    // A chart that hides forced limits hides the cut ones.
    c.blnIgnoreUCL100 = true;
    recalculate(c);
    for (Long j = 5; j <= 7; ++j) EXPECT_FALSE(c.PointStatsblnUclVisible(j, 0)) << j;
}

TEST_F(LimitsTest, UserMaximumBelowTheSampleSizeOfAnNpChart) {
    // Upper limit 1 + 3 sqrt(0.5) is cut to the sample size 2 first, then to the maximum.
    WorkingChart c = makeChart(2, {1, 1, 1, 1});
    c.blnUclMaximumUsed = true;
    c.sngUclMaximum = 1.5f;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), 1.5f);
    EXPECT_TRUE(c.blnUCLForced100[1]);
    for (Long j = 0; j <= 3; ++j) {
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), 1.5f);
        EXPECT_TRUE(c.PointStatsblnUclVisible(j, 0));
    }
}

TEST_F(LimitsTest, AlignmentRoundsTheCentreToItsTextAndTheLimitsOutwards) {
    // 10, 10.2, 9.9, 10.06: mean 10.04, moving ranges 0.2, 0.3, 0.16 with mean 0.22.
    WorkingChart c = makeChart(-1, {10, 10.2f, 9.9f, 10.06f});
    c.blnAlignUclLclToDP = true;
    c.DecPl[1] = 1;
    c.DecPl[3] = 14;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 10.0f);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), 10.7f);  // 10.6252 up
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), 9.4f);   // 9.4548 down
    EXPECT_FLOAT_EQ(c.PointStatsCentre(2, 0), 10.0f);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(2, 0), 10.7f);
    EXPECT_FLOAT_EQ(c.Mr[1], 0.2f);
    EXPECT_FLOAT_EQ(c.Ucl(1, 1), 0.8f);  // 0.71874 up
    EXPECT_FLOAT_EQ(c.PointStatsUcl(0, 1), 0.8f);

    c.DecPl[1] = 0;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 10);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), 11);
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), 9);
}

TEST_F(LimitsTest, RegressionAlignmentWithIgnoredDecimalsLeavesTheLimitsUnrounded) {
    // Decimals -1 ("Ignore") were taken as a power of ten and the upper limit went out to 20.
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6});
    c.blnAlignUclLclToDP = true;
    c.DecPl[1] = -1;
    c.DecPl[3] = 14;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 6);
    EXPECT_NEAR(c.Ucl(1, 0), 13.315, 1e-4);
    EXPECT_NEAR(c.PointStatsUcl(2, 0), 13.315, 1e-4);
    EXPECT_FLOAT_EQ(c.Mr[1], 2.75f);
    EXPECT_NEAR(c.Ucl(1, 1), 8.98425, 1e-4);  // 3.267 * 2.75
    EXPECT_NEAR(c.PointStatsUcl(0, 1), 8.98425, 1e-4);
}

TEST_F(LimitsTest, AlignmentLeavesManualLimitsAloneAndAlignsTheSplitsAfterThem) {
    // Manual limits 12.31, 10.04 and 7.77 on split 1; split 2 continues them as extra values.
    // With one decimal place split 2 shows 10.0, and its limits move outwards to 12.4 and 7.7.
    WorkingChart c = makeChart(-1, {10, 10.1f, 9.9f, 10, 10.2f, 9.8f});
    setSplits(c, {0, 3});
    c.NewXV[1] = kTrue;
    c.ManualLim = kTrue;
    c.ManualUcl[0] = 12.31f;
    c.ManualMx[0] = 10.04f;
    c.ManualLcl[0] = 7.77f;
    c.ManualUcl[1] = 2.93f;
    c.ManualMx[1] = 0.87f;
    c.ManualLcl[1] = 0;
    c.blnAlignUclLclToDP = true;
    c.DecPl[1] = 1;
    c.DecPl[3] = 14;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), 12.31f);
    EXPECT_FLOAT_EQ(c.mx[1], 10.04f);
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), 7.77f);
    EXPECT_FLOAT_EQ(c.PointStatsUcl(0, 0), 12.31f);

    EXPECT_FLOAT_EQ(c.mx[2], 10.0f);
    EXPECT_FLOAT_EQ(c.Ucl(2, 0), 12.4f);
    EXPECT_FLOAT_EQ(c.Lcl(2, 0), 7.7f);
    EXPECT_FLOAT_EQ(c.Mr[2], 0.9f);
    EXPECT_FLOAT_EQ(c.Ucl(2, 1), 3.0f);
    for (Long j = 3; j <= 5; ++j) {
        SCOPED_TRACE("point " + std::to_string(j));
        EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 0), 10.0f);
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), 12.4f);
        EXPECT_FLOAT_EQ(c.PointStatsLcl(j, 0), 7.7f);
        EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 1), 0.9f);
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 1), 3.0f);
    }
}

TEST_F(LimitsTest, AlignmentOfASubgroupChartRoundsBothPartsToTheMainChartsDecimals) {
    // Sub-groups 1, 3 / 2, 6 / 4, 4: mean 3.333, upper limit 7.0933, range limit 6.534.
    WorkingChart c = subgroupChart({1, 3, 2, 6, 4, 4}, 2);
    c.blnAlignUclLclToDP = true;
    c.DecPl[1] = 1;
    c.DecPl[2] = 2;  // the lower chart's own decimals play no part here
    c.DecPl[3] = 14;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.mx[1], 3.3f);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), 7.1f);
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), 0);
    EXPECT_FLOAT_EQ(c.Mr[1], 2);
    EXPECT_FLOAT_EQ(c.Ucl(1, 1), 6.6f);
    for (Long j = 0; j <= 2; ++j) {
        EXPECT_FLOAT_EQ(c.PointStatsCentre(j, 0), 3.3f);
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 0), 7.1f);
        EXPECT_FLOAT_EQ(c.PointStatsUcl(j, 1), 6.6f);
    }
}

TEST_F(LimitsTest, AlignmentOfAPChartRoundsTheProportion) {
    WorkingChart c = pChart({100, 50, 200}, {10, 5, 21});
    c.blnAlignUclLclToDP = true;
    c.DecPl[1] = 2;
    c.DecPl[3] = 14;
    recalculate(c);
    EXPECT_FLOAT_EQ(c.Mr[1], 0.1f);         // 36 / 350 shown as 0.10
    EXPECT_NEAR(c.mx[1], 350.0 / 3, 1e-4);  // the average sample size stays
    EXPECT_FLOAT_EQ(c.PointStatsCentre(0, 0), 0.1f);
}

}  // namespace
}  // namespace vg
