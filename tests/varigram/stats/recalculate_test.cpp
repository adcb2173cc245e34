// Recalculating a chart: moving ranges, data extremes, few points, percentages, fresh and
// widened scales, and the modes handed to the limit calculation.
#include "varigram/stats/recalculate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/scale.h"

namespace vg {
namespace {

using namespace vg::testing;

Single upperEnd(const WorkingChart& c, Integer g) {
    return static_cast<Single>(c.sngMaxScaleValue[g] * DecimalPower(static_cast<int>(c.pt[g])));
}
Single lowerEnd(const WorkingChart& c, Integer g) {
    return static_cast<Single>(c.sngMinScaleValue[g] * DecimalPower(static_cast<int>(c.pt[g])));
}

void automaticEnds(WorkingChart& c) {
    for (Integer g = 0; g <= 1; ++g) {
        c.blnMaxScaleValueAuto[g] = true;
        c.blnMinScaleValueAuto[g] = true;
    }
}

struct Modes {
    ScaleEndModes upper{0, 1};
    ScaleEndModes lower{0, 1};
};

TEST_F(LimitsTest, MovingRangesStepOverQuestionedAndEmptyValues) {
    // 5, 7, no value, 4, a questioned 12, 10.
    WorkingChart c = makeChart(-1, {5, 7, kNoValue, 4, 12, 10});
    c.XDataI[4] = 1;
    automaticEnds(c);
    c.GType = 1;
    Modes m;
    RecalculateChart(c, kRecalcFreshScale, m.upper, m.lower);
    EXPECT_FLOAT_EQ(c.RData[0], 2);
    EXPECT_FLOAT_EQ(c.RData[1], 3);
    EXPECT_FLOAT_EQ(c.RData[3], 6);
    const std::vector<Integer> flags{kTrue, kTrue, 0, kTrue, 0, 0};
    for (Long i = 0; i <= 5; ++i) EXPECT_EQ(c.RDataI[i], flags[static_cast<std::size_t>(i)]) << i;
    EXPECT_FLOAT_EQ(c.AMaxx[1], 6);
    EXPECT_FLOAT_EQ(c.AMinx[1], 2);
    // The questioned value counts for the extremes, not for the ranges.
    EXPECT_FLOAT_EQ(c.AMaxx[0], 12);
    EXPECT_FLOAT_EQ(c.AMinx[0], 4);
    // A fresh scale hands modes 1 on, and GType comes back as it was.
    for (Integer g = 0; g <= 1; ++g) {
        EXPECT_EQ(m.upper[g], 1);
        EXPECT_EQ(m.lower[g], 1);
    }
    EXPECT_EQ(c.GType, 1);
}

// The limit calculation takes the moving ranges that the recalculation has just measured and
// measures again only those about a slope: the chart comes out as it does when every range is
// measured again. Single-measurement charts with gaps, questioned values, several splits, trend
// splits and extra-values splits after them, medians, no-limits splits, manual and cyclic limits.
TEST_F(LimitsTest, LimitsFromTheMeasuredMovingRangesAreThoseOfRangesMeasuredAgain) {
    struct Case {
        const char* what;
        std::vector<Integer> splitStarts;
        void (*set)(WorkingChart&);
        CyclicAddOnSettings cyclic{};
    };
    const Case cases[] = {
        {"one split", {0}, [](WorkingChart&) {}},
        {"several splits", {0, 7, 15}, [](WorkingChart&) {}},
        {"a trend split", {0, 9}, [](WorkingChart& c) { c.blnTrend[2] = true; }},
        {"extra values after a trend split",
         {0, 9, 16},
         [](WorkingChart& c) {
             c.blnTrend[2] = true;
             c.NewXV[2] = kTrue;
         }},
        {"trend splits on end with extra values",
         {0, 5, 12, 18},
         [](WorkingChart& c) {
             c.blnTrend[1] = c.blnTrend[2] = c.blnTrend[3] = true;
             c.NewXV[1] = c.NewXV[3] = kTrue;
         }},
        {"medians", {0, 11}, [](WorkingChart& c) { c.MedFlag = kTrue; }},
        {"medians with a trend split",
         {0, 11},
         [](WorkingChart& c) {
             c.MedFlag = kTrue;
             c.blnTrend[1] = true;
         }},
        {"a no-limits split", {0, 6, 14}, [](WorkingChart& c) { c.SplitNone[1] = kTrue; }},
        {"manual limits",
         {0, 10},
         [](WorkingChart& c) {
             c.ManualLim = kTrue;
             c.ManualUcl[0] = 30;
             c.ManualMx[0] = 20;
             c.ManualLcl[0] = 10;
         }},
        // The second split is too short for cycles of 4: it shows no ranges at all.
        {"cyclic limits", {0, 19}, [](WorkingChart&) {}, {4, 0}},
    };
    std::vector<Single> values;
    for (int i = 0; i < 24; ++i) values.push_back(static_cast<Single>(20 + (i * 7) % 11 + 0.25 * i));
    values[3] = kNoValue;
    values[10] = kNoValue;
    for (const Case& k : cases) {
        WorkingChart chart = makeChart(-1, values);
        chart.XDataI[6] = 1;  // a questioned value: it has no moving range
        chart.XDataI[17] = 1;
        setSplits(chart, k.splitStarts);
        k.set(chart);
        automaticEnds(chart);
        const CyclicAddOnSettings cyclic = k.cyclic;
        const CyclicAddOnReader before = setCyclicAddOnReader([cyclic](const WorkingChart&) { return cyclic; });

        WorkingChart reused = chart;
        Modes m;
        RecalculateChart(reused, kRecalcFreshScale + kRecalcLimits, m.upper, m.lower);

        WorkingChart measuredAgain = chart;
        Modes again;
        RecalculateChart(measuredAgain, kRecalcFreshScale, again.upper, again.lower);
        // Ranges that the limit calculation must not take as they stand: any it kept would show.
        for (Long i = 0; i <= measuredAgain.TNVal; ++i) measuredAgain.RData[i] += 1000;
        const Integer noted = measuredAgain.GType;
        CalculateLimits(measuredAgain, again.upper, again.lower, MovingRanges::measure);
        measuredAgain.GType = noted;
        setCyclicAddOnReader(before);

        for (Long i = 0; i <= chart.TNVal; ++i) {
            EXPECT_EQ(reused.RDataI[i], measuredAgain.RDataI[i]) << k.what << ", point " << i;
            if (reused.RDataI[i] != 0) EXPECT_EQ(reused.RData[i], measuredAgain.RData[i]) << k.what << ", point " << i;
        }
        for (Integer s = 1; s <= chart.SplitP; ++s) {
            EXPECT_EQ(reused.Mr[s], measuredAgain.Mr[s]) << k.what << ", split " << s;
            EXPECT_EQ(reused.mx[s], measuredAgain.mx[s]) << k.what << ", split " << s;
            EXPECT_EQ(reused.LTGrad[s], measuredAgain.LTGrad[s]) << k.what << ", split " << s;
            for (Integer g = 0; g <= 1; ++g) {
                EXPECT_EQ(reused.Ucl(s, g), measuredAgain.Ucl(s, g)) << k.what << ", split " << s << ", part " << g;
                EXPECT_EQ(reused.Lcl(s, g), measuredAgain.Lcl(s, g)) << k.what << ", split " << s << ", part " << g;
            }
        }
        // Everything else too, point lines and scales included; only the ranges left unflagged
        // keep what each held.
        for (Long i = 0; i <= chart.TNVal; ++i)
            if (reused.RDataI[i] == 0) measuredAgain.RData[i] = reused.RData[i];
        EXPECT_TRUE(reused == measuredAgain) << k.what;
    }
}

TEST_F(LimitsTest, ExtremesOfEachChartTypesPlottedValues) {
    WorkingChart s = subgroupChart({1, 3, 10, 14}, 2);  // means 2, 12; ranges 2, 4
    Modes m;
    RecalculateChart(s, 0, m.upper, m.lower);
    EXPECT_FLOAT_EQ(s.AMaxx[0], 12);
    EXPECT_FLOAT_EQ(s.AMinx[0], 2);
    EXPECT_FLOAT_EQ(s.AMaxx[1], 4);
    EXPECT_FLOAT_EQ(s.AMinx[1], 2);

    WorkingChart p = pChart({10, 20}, {1, 5});  // proportions 0.1 and 0.25
    RecalculateChart(p, 0, m.upper, m.lower);
    EXPECT_FLOAT_EQ(p.AMaxx[0], 0.25f);
    EXPECT_FLOAT_EQ(p.AMinx[0], 0.1f);

    WorkingChart k = cusumChart({1, 2, 3, 4}, 2);  // sums -1, -1, 0, 2
    RecalculateChart(k, 0, m.upper, m.lower);
    EXPECT_FLOAT_EQ(k.AMaxx[0], 2);
    EXPECT_FLOAT_EQ(k.AMinx[0], -1);
}

TEST_F(LimitsTest, PartWithoutPointsKeepsItsExtremesUnlessFewPointsAskForAFreshScale) {
    WorkingChart c = makeChart(-1, {5, 7});
    c.XDataI[1] = 0;  // one value: no moving range
    c.AMaxx[1] = 9;
    c.AMinx[1] = 3;
    automaticEnds(c);
    Modes m;
    RecalculateChart(c, kRecalcFreshScale, m.upper, m.lower);
    EXPECT_FLOAT_EQ(c.AMaxx[1], 9);
    EXPECT_FLOAT_EQ(c.AMinx[1], 3);

    c.blnFreshScaleIfFewPoints = true;
    RecalculateChart(c, kRecalcFreshScale, m.upper, m.lower);
    EXPECT_FLOAT_EQ(c.AMaxx[1], 0);
    EXPECT_FLOAT_EQ(c.AMinx[1], 0);
    EXPECT_FLOAT_EQ(upperEnd(c, 1), 10);  // equal ends give 0 to 10
    EXPECT_FLOAT_EQ(lowerEnd(c, 1), 0);
}

TEST_F(LimitsTest, FewPointsTurnAWideningIntoAFreshScaleWithoutLimits) {
    WorkingChart c = makeChart(-1, {5, 7});
    c.XDataI[1] = 0;
    c.blnFreshScaleIfFewPoints = true;
    automaticEnds(c);
    c.mx[1] = 42;  // untouched when no limits are calculated
    Modes m;
    RecalculateChart(c, kRecalcLimits | kRecalcWidenScale, m.upper, m.lower);
    EXPECT_FLOAT_EQ(c.mx[1], 42);
    EXPECT_EQ(m.upper[0], 1);  // a fresh scale was made
}

TEST_F(LimitsTest, PercentageChartScalesStopAt100) {
    WorkingChart c = makeChart(-1, {20, 50, 98});
    c.Percent = kTrue;
    automaticEnds(c);
    Modes m;
    RecalculateChart(c, kRecalcFreshScale, m.upper, m.lower);
    EXPECT_FLOAT_EQ(upperEnd(c, 0), 100);
    EXPECT_FLOAT_EQ(lowerEnd(c, 0), 20);

    // A fixed upper end of 120 is taken back to a scale of 0 to 100.
    c.blnMaxScaleValueAuto[0] = false;
    c.sngMaxScaleValue[0] = 120;
    c.pt[0] = 0;
    RecalculateChart(c, kRecalcFreshScale, m.upper, m.lower);
    EXPECT_FLOAT_EQ(upperEnd(c, 0), 100);
    EXPECT_FLOAT_EQ(lowerEnd(c, 0), 0);

    // A value of 101 means the values are no percentages.
    WorkingChart over = makeChart(-1, {20, 101});
    over.Percent = kTrue;
    automaticEnds(over);
    RecalculateChart(over, kRecalcFreshScale, m.upper, m.lower);
    EXPECT_EQ(over.Percent, 0);
    EXPECT_GT(upperEnd(over, 0), 100);
}

TEST_F(LimitsTest, FixedEndsAreWidenedToTheDataButNotRounded) {
    WorkingChart c = makeChart(0, {10, 60, 30});
    c.blnMaxScaleValueAuto[0] = false;
    c.sngMaxScaleValue[0] = 50;
    c.blnMinScaleValueAuto[0] = true;
    Modes m;
    RecalculateChart(c, kRecalcFreshScale, m.upper, m.lower);
    EXPECT_FLOAT_EQ(upperEnd(c, 0), 60);

    // Widening leaves a fixed lower end of 10 alone when the data go down to 5.
    WorkingChart w = makeChart(0, {5, 20});
    w.blnMinScaleValueAuto[0] = false;
    w.sngMinScaleValue[0] = 10;
    w.blnMaxScaleValueAuto[0] = true;
    w.sngMaxScaleValue[0] = 30;
    RecalculateChart(w, kRecalcWidenScale, m.upper, m.lower);
    EXPECT_FLOAT_EQ(lowerEnd(w, 0), 10);
    EXPECT_GE(upperEnd(w, 0), 30);
}

TEST_F(LimitsTest, RecalculateWithAutoScalesKeepsFixedEndsAndFitsAutomaticOnes) {
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6});
    c.blnMaxScaleValueAuto[0] = false;  // a fixed upper end of 50, in scaled form
    c.sngMaxScaleValue[0] = 5;
    c.pt[0] = 1;
    c.blnMinScaleValueAuto[0] = true;
    c.blnMaxScaleValueAuto[1] = true;
    c.blnMinScaleValueAuto[1] = true;
    RecalculateWithAutoScales(c, kRecalcLimits);
    EXPECT_FLOAT_EQ(upperEnd(c, 0), 50);
    EXPECT_LE(lowerEnd(c, 0), 0);  // fitted to the lower limit 0
    EXPECT_GE(upperEnd(c, 1), c.Ucl(1, 1));
    EXPECT_NEAR(c.Ucl(1, 0), 13.315, 1e-4);
}

TEST_F(LimitsTest, WorkingChartOverloadsRecalculateTheProgramsChart) {
    resetWorkingChart();
    workingChart() = makeChart(-2, {3, 5, 4, 6, 2});
    automaticEnds(workingChart());
    RecalculateWithAutoScales(kRecalcLimits);
    EXPECT_FLOAT_EQ(workingChart().Ucl(1, 0), 10);
    resetWorkingChart();
}

}  // namespace
}  // namespace vg
