/*
 * Runs CalculateCyclicLimits on single-measurement charts small enough to check by hand. A chart
 * gets fixed scale extents, is divided into splits where needed, and mostly goes to the
 * calculation through a helper that works out the split's first and last point. The checks then
 * read what the call left in the chart: lines and visibility for each point, residuals on the
 * lower chart, and the flat lines of the split. With too few data the call answers false and the
 * lines stay hidden; in test-only mode it answers without changing the chart.
 */
#include "varigram/stats/cyclic_limits.h"

#include <gtest/gtest.h>

#include "tests/varigram/stats/chart_fixture.h"
#include "tests/varigram/stats/stats_message_capture.h"

namespace vg {
namespace {

using testing::kNoValue;
using testing::makeChart;
using testing::setSplits;
using testing::StatsMessageCapture;

// The first number is the cycle length in points, the second the trend setting: 0 for none, 1 for
// lines that follow each cycle.
constexpr CyclicAddOnSettings kCycleOfTwo{2, 0};

WorkingChart worked(std::vector<Single> values) {
    WorkingChart c = makeChart(-1, values);
    // These extents are the same whatever the values are. The calculation parks the flat lines by
    // them: upper limit 6 + 1 = 7, lower limit 1 - 1 = 0, and 5 for the lower chart's centre when
    // there are too few data.
    c.AMaxx[0] = 6;
    c.AMinx[0] = 1;
    c.AMaxx[1] = 5;
    c.AMinx[1] = 0;
    return c;
}

bool calculate(WorkingChart& c, const CyclicAddOnSettings& cyclic, Integer split, bool negativeAllowed = false,
               bool testOnly = false) {
    // Splits are numbered from 1, and split s runs from Split[s - 1] to one before Split[s].
    // Starting from true means that a false answer can only come from the call itself.
    bool enough = true;
    CalculateCyclicLimits(c, cyclic, split, c.Split[split - 1], static_cast<Integer>(c.Split[split] - 1),
                          negativeAllowed, testOnly, enough);
    return enough;
}

TEST(CalculateCyclicLimits, WorkedExampleOfACycleOfTwo) {
    WorkingChart c = worked({1, 3, 2, 6, 1, 3});
    EXPECT_TRUE(calculate(c, kCycleOfTwo, 1));
    // Phase 0 holds 1, 2, 1 with mean 4/3, and phase 1 holds 3, 6, 3 with mean 4. Both have the
    // same distance to their limits, 2.128, which gives 4/3 + 2.128 = 3.461 and 4 - 2.128 = 1.872.
    const Single centre[] = {1.333333f, 4};
    const Single upper[] = {3.461333f, 6.128f};
    const Single lower[] = {-0.794667f, 1.872f};
    for (Long i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(c.PointStatsCentre(i, 0), centre[i % 2], 1e-4);
        EXPECT_NEAR(c.PointStatsUcl(i, 0), upper[i % 2], 1e-4);
        EXPECT_NEAR(c.PointStatsLcl(i, 0), lower[i % 2], 1e-4);
        EXPECT_TRUE(c.PointStatsblnCentreVisible(i, 0));
        EXPECT_TRUE(c.PointStatsblnUclVisible(i, 0));
        // A negative lower limit is hidden unless negative lines are allowed.
        EXPECT_EQ(bool(c.PointStatsblnLclVisible(i, 0)), i % 2 == 1);
        // Residuals on the lower chart, around their mean.
        EXPECT_EQ(c.RDataI[i], kTrue);
        EXPECT_NEAR(c.RData[i], c.XData[i] - centre[i % 2], 1e-4);
        EXPECT_FALSE(c.PointStatsblnUclVisible(i, 1));
        EXPECT_FALSE(c.PointStatsblnLclVisible(i, 1));
        EXPECT_TRUE(c.PointStatsblnCentreVisible(i, 1));
    }
    // Residuals -1/3, -1, 2/3, 2, -1/3, -1: mean 0, range -1 to 2.
    EXPECT_NEAR(c.Mr[1], 0, 1e-5);
    EXPECT_NEAR(c.PointStatsCentre(3, 1), 0, 1e-5);
    // The call replaces the lower chart's extents of 0 and 5, set by worked, with the range of the
    // residuals.
    EXPECT_NEAR(c.AMinx[1], -1, 1e-5);
    EXPECT_NEAR(c.AMaxx[1], 2, 1e-5);
    // The flat lines stay parked out of sight.
    EXPECT_EQ(c.Ucl(1, 0), 7);
    EXPECT_EQ(c.Lcl(1, 0), 0);
    EXPECT_EQ(c.mx[1], 6);

    WorkingChart allowed = worked({1, 3, 2, 6, 1, 3});
    calculate(allowed, kCycleOfTwo, 1, true);
    EXPECT_TRUE(allowed.PointStatsblnLclVisible(0, 0));
}

TEST(CalculateCyclicLimits, PointsAfterTheLastValueRepeatTheCycleBefore) {
    WorkingChart c = worked({1, 3, 2, 6, 1, kNoValue});
    EXPECT_TRUE(calculate(c, kCycleOfTwo, 1));
    // Point 5 has no value and takes its lines from point 3, one cycle earlier. It gets no
    // residual, as there is no value to subtract the centre from.
    EXPECT_EQ(c.PointStatsCentre(5, 0), c.PointStatsCentre(3, 0));
    EXPECT_EQ(c.PointStatsUcl(5, 0), c.PointStatsUcl(3, 0));
    EXPECT_EQ(c.PointStatsLcl(5, 0), c.PointStatsLcl(3, 0));
    EXPECT_EQ(c.PointStatsblnLclVisible(5, 0), c.PointStatsblnLclVisible(3, 0));
    EXPECT_EQ(c.RDataI[5], kFalse);
}

TEST(CalculateCyclicLimits, CycleOfOneGivesOrdinarySingleMeasurementLines) {
    const std::vector<Single> values{4, 6, 5, 9, 7, 5};
    WorkingChart c = worked(values);
    EXPECT_TRUE(calculate(c, CyclicAddOnSettings{1, 0}, 1));
    // With a single phase the centre is 36 / 6 = 6 and the mean moving range 11 / 5 = 2.2, so the
    // limits are 6 + 5.852 = 11.852 and 6 - 5.852 = 0.148.
    const double mean = 6;
    const double mrBar = (2 + 1 + 4 + 2 + 2) / 5.0;
    for (Long i = 0; i <= 5; ++i) {
        EXPECT_NEAR(c.PointStatsCentre(i, 0), mean, 1e-5);
        EXPECT_NEAR(c.PointStatsUcl(i, 0), mean + 2.66 * mrBar, 1e-4);
        EXPECT_NEAR(c.PointStatsLcl(i, 0), mean - 2.66 * mrBar, 1e-4);
    }
}

TEST(CalculateCyclicLimits, ShortSplitReachesBackIntoTheSplitBefore) {
    // Ten points with a cycle of four, then a split of six: the window starts at point 8.
    std::vector<Single> values;
    for (int i = 0; i < 16; ++i) values.push_back(static_cast<Single>(10 + (i % 4) * 2 + (i % 3)));
    WorkingChart c = worked(values);
    // Split 2 covers points 10 to 15, six of the eight that two cycles of four need. Points 12 and
    // 13 would be alone in their phases; going back to point 8 gives them points 8 and 9 as
    // partners.
    setSplits(c, {0, 10});
    const CyclicAddOnSettings cycleOfFour{4, 0};
    EXPECT_TRUE(calculate(c, cycleOfFour, 2, false, true));
    EXPECT_TRUE(calculate(c, cycleOfFour, 2));
    // Lines are written from the split's first point only; earlier points keep theirs.
    EXPECT_FALSE(c.PointStatsblnCentreVisible(9, 0));
    EXPECT_TRUE(c.PointStatsblnCentreVisible(10, 0));
    // The window starts at point 8, so point 10's phase holds points 10 and 14.
    EXPECT_NEAR(c.PointStatsCentre(10, 0), (values[10] + values[14]) / 2, 1e-4);
}

TEST(CalculateCyclicLimits, NotEnoughDataLeavesTheSplitParked) {
    struct Case {
        const char* why;
        std::vector<Single> values;
        Long cycle;
    };
    // Five points are fewer than 2 x 3 = 6. In the second row the odd points hold only the 5 at
    // point 3, although the even points have three values.
    const Case cases[] = {
        {"shorter than two cycles from point 0", {1, 2, 3, 4, 5}, 3},
        {"a phase with a single value", {1, kNoValue, 2, 5, 3, kNoValue}, 2},
        {"no value at all", {kNoValue, kNoValue, kNoValue, kNoValue}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        WorkingChart test = worked(k.values);
        const WorkingChart before = test;
        EXPECT_FALSE(calculate(test, CyclicAddOnSettings{static_cast<Integer>(k.cycle), 0}, 1, false, true));
        EXPECT_EQ(test, before) << "the test-only call changes nothing";

        WorkingChart c = worked(k.values);
        EXPECT_FALSE(calculate(c, CyclicAddOnSettings{static_cast<Integer>(k.cycle), 0}, 1));
        for (Long i = 0; i <= c.TNVal; ++i) {
            EXPECT_FALSE(c.PointStatsblnCentreVisible(i, 0));
            EXPECT_FALSE(c.PointStatsblnUclVisible(i, 0));
            EXPECT_FALSE(c.PointStatsblnCentreVisible(i, 1));
            EXPECT_EQ(c.PointStatsUcl(i, 0), c.AMaxx[0] + 1);
        }
        EXPECT_EQ(c.Mr[1], c.AMaxx[1]);
    }
}

// A cycle length below 1 from the add-on's slot looped without end or read before point 0.
TEST(CalculateCyclicLimits, RegressionCycleBelowOneDrawsNoCyclicLines) {
    for (Integer cycle : {Integer{-3}, Integer{0}}) {
        WorkingChart c = worked({1, 3, 2, 6, 1, 3});
        EXPECT_FALSE(calculate(c, CyclicAddOnSettings{cycle, 1}, 1));
        EXPECT_FALSE(c.PointStatsblnCentreVisible(2, 0));
        EXPECT_EQ(c.Ucl(1, 0), c.AMaxx[0] + 1);
    }
}

TEST(CalculateCyclicLimits, ExtraValuesSplitContinuesThePattern) {
    WorkingChart c = worked({1, 3, 2, 6, 1, 3, 9, 9});
    setSplits(c, {0, 6});
    c.NewXV[1] = kTrue;
    EXPECT_TRUE(calculate(c, kCycleOfTwo, 2, false, true));
    // Split 2 is expected to repeat the lines two points back, which the call for split 1 writes,
    // so split 1 must go first. The two 9s get residuals but do not move the lines.
    calculate(c, kCycleOfTwo, 1);
    calculate(c, kCycleOfTwo, 2);
    for (Long i = 6; i <= 7; ++i) {
        EXPECT_EQ(c.PointStatsCentre(i, 0), c.PointStatsCentre(i - 2, 0));
        EXPECT_EQ(c.PointStatsUcl(i, 0), c.PointStatsUcl(i - 2, 0));
        EXPECT_TRUE(c.PointStatsblnCentreVisible(i, 0));
        EXPECT_EQ(c.RDataI[i], kTrue);
    }
}

TEST(CalculateCyclicLimits, TrendFollowsEachCycleAndRepeatsTheStepWhereDataEnd) {
    // Levels rise by 4 each cycle; the last cycle has no data.
    WorkingChart c = makeChart(-1, {1, 3, 5, 7, 9, 11, kNoValue, kNoValue});
    c.AMaxx[0] = 11;
    c.AMinx[0] = 1;
    bool enough = false;
    CalculateCyclicLimits(c, CyclicAddOnSettings{2, 1}, 1, 0, 7, true, false, enough);
    ASSERT_TRUE(enough);
    // Each block's centre moved onto its own data: the residuals' mean per block is 0.
    EXPECT_NEAR(c.PointStatsCentre(0, 0) + c.PointStatsCentre(1, 0), 1 + 3, 1e-4);
    EXPECT_NEAR(c.PointStatsCentre(4, 0) + c.PointStatsCentre(5, 0), 9 + 11, 1e-4);
    // The empty block repeats the block before, moved by the step between the two before it.
    const Single step = c.PointStatsCentre(4, 0) - c.PointStatsCentre(2, 0);
    // The step is taken from the first phase, points 2 and 4, but moves the whole block: point 7,
    // in the second phase, has its upper limit raised by the same amount.
    EXPECT_NEAR(c.PointStatsCentre(6, 0), c.PointStatsCentre(4, 0) + step, 1e-4);
    EXPECT_NEAR(c.PointStatsUcl(7, 0), c.PointStatsUcl(5, 0) + step, 1e-4);
}

TEST(CalculateCyclicLimits, NewerTrendSettingIsReportedOnEveryCallAndActsAsOne) {
    StatsMessageCapture capture;
    WorkingChart one = worked({1, 3, 2, 6, 1, 3});
    WorkingChart two = one;
    calculate(one, CyclicAddOnSettings{2, 1}, 1);
    EXPECT_TRUE(capture.messages.empty());
    calculate(two, CyclicAddOnSettings{2, 2}, 1);
    // The test-only call reports the setting as well, which accounts for the second message.
    calculate(two, CyclicAddOnSettings{2, 2}, 1, false, true);
    ASSERT_EQ(capture.messages.size(), 2u);
    EXPECT_EQ(capture.messages[0].first,
              "New setting for trending and cyclic limits not supported; please upgrade your software.");
    EXPECT_EQ(capture.messages[0].second, 64);
    WorkingChart again = worked({1, 3, 2, 6, 1, 3});
    calculate(again, CyclicAddOnSettings{2, 2}, 1);
    calculate(one, CyclicAddOnSettings{2, 1}, 1);
    EXPECT_EQ(again.PointStatsCentre(2, 0), one.PointStatsCentre(2, 0));
}

TEST(CalculateCyclicLimits, PercentHidesLinesAbove100AndBelow0) {
    WorkingChart c = worked({90, 99, 92, 100, 91, 98});
    c.Percent = kTrue;
    calculate(c, kCycleOfTwo, 1, true);
    // The phase means are 91 and 99. This flag makes the test fail if no upper line passes 100, so
    // the hiding is sure to be exercised.
    bool hiddenAbove = false;
    for (Long i = 0; i <= 5; ++i) {
        if (c.PointStatsUcl(i, 0) > 100) {
            EXPECT_FALSE(c.PointStatsblnUclVisible(i, 0));
            hiddenAbove = true;
        } else {
            EXPECT_TRUE(c.PointStatsblnUclVisible(i, 0));
        }
    }
    EXPECT_TRUE(hiddenAbove);

    // On a percentage chart a lower limit below 0 is hidden even where negative lines are
    // allowed (the worked example's -0.795 at the first phase).
    WorkingChart low = worked({1, 3, 2, 6, 1, 3});
    low.Percent = kTrue;
    calculate(low, kCycleOfTwo, 1, true);
    EXPECT_LT(low.PointStatsLcl(0, 0), 0);
    EXPECT_FALSE(low.PointStatsblnLclVisible(0, 0));
    EXPECT_TRUE(low.PointStatsblnLclVisible(1, 0));
}

TEST(CalculateCyclicLimits, QuestionedValueGetsAResidualButTakesNoPart) {
    WorkingChart c = worked({1, 3, 2, 6, 1, 3, 2});
    c.XDataI[6] = 1;  // present, questioned
    WorkingChart without = worked({1, 3, 2, 6, 1, 3, kNoValue});
    calculate(c, kCycleOfTwo, 1);
    calculate(without, kCycleOfTwo, 1);
    // Counting the 2 at point 6 would raise the centre of phase 0 from 4/3 to 6/4 = 1.5. The point
    // still gets its residual, 2 - 4/3 = 0.667.
    EXPECT_EQ(c.PointStatsCentre(2, 0), without.PointStatsCentre(2, 0));
    EXPECT_EQ(c.RDataI[6], kTrue);
    EXPECT_NEAR(c.RData[6], 2 - c.PointStatsCentre(6, 0), 1e-5);
}

}  // namespace
}  // namespace vg
