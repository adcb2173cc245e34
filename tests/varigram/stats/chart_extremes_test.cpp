// The extremes of everything a chart part shows and the final scale, and the np chart whose
// sample size is too small for its data.
#include <gtest/gtest.h>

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

// Data 3 to 7 with manual limits 8.2 and 2.6 on the first split.
WorkingChart manualChart(Single ucl) {
    WorkingChart c = makeChart(-1, {3, 5, 7});
    c.ManualLim = kTrue;
    c.ManualUcl[0] = ucl;
    c.ManualMx[0] = 5;
    c.ManualLcl[0] = 2.6f;
    c.ManualUcl[1] = 4;
    c.ManualMx[1] = 2;
    for (Integer g = 0; g <= 1; ++g) {
        c.blnMaxScaleValueAuto[g] = true;
        c.blnMinScaleValueAuto[g] = true;
    }
    return c;
}

struct Modes {
    ScaleEndModes upper{0, 1};
    ScaleEndModes lower{0, 1};
};

void limitsWithModes(WorkingChart& c, Integer upper, Integer lower) {
    ScaleEndModes u(0, 1), l(0, 1);
    for (Integer g = 0; g <= 1; ++g) {
        u[g] = upper;
        l[g] = lower;
    }
    RecalculateChart(c, kRecalcLimits, u, l);
}

TEST_F(LimitsTest, FittedEndsTakeInTheLimitsDrawn) {
    WorkingChart c = manualChart(8.2f);
    limitsWithModes(c, 0, 0);
    EXPECT_FLOAT_EQ(c.Minx[0], 2.6f);
    EXPECT_FLOAT_EQ(c.Maxx[0], 8.2f);
    EXPECT_FLOAT_EQ(lowerEnd(c, 0), 2);
    EXPECT_FLOAT_EQ(upperEnd(c, 0), 9);
}

TEST_F(LimitsTest, KeptEndsCapTheDataAndOnlyLinesWidenThem) {
    // A fixed upper end of 6 in scaled form, data up to 7, limits below 6.
    WorkingChart c = manualChart(5.5f);
    c.blnMaxScaleValueAuto[0] = false;
    c.sngMaxScaleValue[0] = 6;
    c.pt[0] = 0;
    limitsWithModes(c, 1, 0);
    EXPECT_FLOAT_EQ(c.Maxx[0], 6);
    EXPECT_FLOAT_EQ(upperEnd(c, 0), 6);

    WorkingChart wide = manualChart(6.5f);
    wide.blnMaxScaleValueAuto[0] = false;
    wide.sngMaxScaleValue[0] = 6;
    limitsWithModes(wide, 1, 0);
    EXPECT_FLOAT_EQ(upperEnd(wide, 0), 6.5f);

    // Mode -1: the plain 50 is kept whatever is drawn.
    WorkingChart plain = makeChart(0, {10, 60});
    plain.blnMaxScaleValueAuto[0] = false;
    plain.sngMaxScaleValue[0] = 50;
    plain.blnMinScaleValueAuto[0] = true;
    limitsWithModes(plain, -1, 0);
    EXPECT_FLOAT_EQ(plain.Maxx[0], 50);
    EXPECT_FLOAT_EQ(upperEnd(plain, 0), 50);
}

TEST_F(LimitsTest, ReferenceLinesTolerancesAndHiddenLinesInTheExtremes) {
    WorkingChart c = manualChart(8.2f);
    c.intRefLineGroupGType[1] = 1;  // a group of the lower chart
    c.intNumberSegments1Based[1] = 2;
    c.blnSegmentUsed(1, 1) = true;
    c.sngRefLineValueAtStartOfSegment(1, 1) = 30;
    c.sngRefLineValueAtEndOfSegment(1, 1) = -3;
    c.sngRefLineValueAtStartOfSegment(1, 2) = 99;  // not in use
    c.intNumberTolerancePairs1Based = 1;
    c.blnUppTolSet[1] = true;
    c.sngUppTol[1] = 12;
    limitsWithModes(c, 0, 0);
    EXPECT_FLOAT_EQ(c.Maxx[1], 30);
    EXPECT_FLOAT_EQ(c.Minx[1], -3);
    EXPECT_FLOAT_EQ(c.Maxx[0], 12);

    // Not while the mean plus and minus one standard deviation are shown.
    c.blnTargetWithin = true;
    limitsWithModes(c, 0, 0);
    EXPECT_FLOAT_EQ(c.Maxx[0], 8.2f);

    // Tolerances never widen a sub-group chart, and hidden run-chart limits widen nothing.
    WorkingChart s = subgroupChart({1, 3, 5, 7}, 2);
    s.intNumberTolerancePairs1Based = 1;
    s.blnUppTolSet[1] = true;
    s.sngUppTol[1] = 100;
    limitsWithModes(s, 0, 0);
    EXPECT_LT(s.Maxx[0], 100);
    WorkingChart r = makeChart(0, {1, 2, 3});
    limitsWithModes(r, 0, 0);
    EXPECT_FLOAT_EQ(r.Maxx[0], 3);
    EXPECT_FLOAT_EQ(r.Minx[0], 1);
}

TEST_F(LimitsTest, TargetBandWidensTheSingleMeasurementsScale) {
    // 10, 10, 10, 10, 50 on medians: centre 10, median moving range 0, so both limits lie at
    // 10; the standard deviation of the values, 20, puts the band at -10 and 30.
    WorkingChart c = makeChart(-1, {10, 10, 10, 10, 50});
    c.MedFlag = kTrue;
    c.UseRealSDCapab = true;
    c.blnTargetWithin = true;
    limitsWithModes(c, 0, 0);
    ASSERT_FLOAT_EQ(c.MeanMinusSD[1], -10);
    EXPECT_FLOAT_EQ(c.Minx[0], -10);
    EXPECT_FLOAT_EQ(c.Maxx[0], 50);

    // Not a run split's band, which is not drawn.
    c.SplitRun[0] = kTrue;
    limitsWithModes(c, 0, 0);
    EXPECT_FLOAT_EQ(c.Minx[0], 10);
}

TEST_F(LimitsTest, TargetBandOfAnotherChartTypeLeavesTheScaleAlone) {
    // Guards charts that draw no band: their scale took in band values left from another chart.
    WorkingChart c = subgroupChart({11, 13, 12, 14}, 2);
    c.blnTargetWithin = true;
    c.MeanPlusSD[1] = 500;
    c.MeanMinusSD[1] = -500;
    limitsWithModes(c, 0, 0);
    EXPECT_LT(c.Maxx[0], 100);
    EXPECT_GT(c.Minx[0], 0);

    WorkingChart p = pChart({100, 100}, {10, 12});
    p.blnTargetWithin = true;
    p.MeanPlusSD[1] = 5;
    p.MeanMinusSD[1] = 0;
    limitsWithModes(p, 0, 0);
    EXPECT_LT(p.Maxx[0], 1);
    EXPECT_GT(p.Minx[0], 0);
}

TEST_F(LimitsTest, GraphTextsWidenTheirOwnPart) {
    WorkingChart c = manualChart(8.2f);
    c.NumGraphText = 2;
    c.GTextGType[1] = 0;
    c.GTextY[1] = 20;
    c.ToLineX[1] = 1;  // a pointer line to a position
    c.ToLineY[1] = -10;
    c.GTextGType[2] = 1;
    c.GTextY[2] = 15;
    c.ToLineX[2] = -2 - 2;  // a pointer line to point 2, which has no moving range
    limitsWithModes(c, 0, 0);
    EXPECT_FLOAT_EQ(c.Maxx[0], 20);
    EXPECT_FLOAT_EQ(c.Minx[0], -10);
    EXPECT_FLOAT_EQ(c.Maxx[1], 15);
}

TEST_F(LimitsTest, LimitCalculationMarksTheLimitsAsWorkedOut) {
    // Guards the side graph's limits: the calculation never said that it had run.
    WorkingChart c = makeChart(-1, {5, 7, 4, 8, 6});
    Modes m;
    RecalculateChart(c, kRecalcFreshScale, m.upper, m.lower);
    EXPECT_FALSE(c.blnLimitsUpdated);
    limitsWithModes(c, 0, 0);
    EXPECT_TRUE(c.blnLimitsUpdated);

    // Also when an np chart's sample size sends it down the run-chart road.
    WorkingChart np = makeChart(2, {3, 4});
    limitsWithModes(np, 0, 0);
    EXPECT_TRUE(np.blnLimitsUpdated);
}

TEST_F(LimitsTest, WrongNpSampleSizeKeepsTheChartTypeAndDrawsARunChart) {
    // Guards the user's chart type: it was changed to a run chart and then saved that way.
    WorkingChart c = makeChart(5, {3, 4, 2, 6, 7, 6});
    setSplits(c, {0, 3});
    for (Integer g = 0; g <= 1; ++g) {
        c.blnMaxScaleValueAuto[g] = true;
        c.blnMinScaleValueAuto[g] = true;
    }
    RecalculateWithAutoScales(c, kRecalcLimits);
    EXPECT_EQ(c.CType, 5);
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(shown.messages[0].first, kWrongNpSampleSizeMessage);
    EXPECT_EQ(shown.messages[0].second, 48);
    for (Integer s = 1; s <= 2; ++s) {
        EXPECT_FLOAT_EQ(c.Ucl(s, 0), 8);  // one unit beyond the data 2 to 7
        EXPECT_FLOAT_EQ(c.Lcl(s, 0), 1);
    }
    EXPECT_FLOAT_EQ(c.mx[1], 3);
    for (Long j = 0; j <= 5; ++j) {
        EXPECT_FALSE(c.PointStatsblnUclVisible(j, 0)) << j;
        EXPECT_FALSE(c.PointStatsblnLclVisible(j, 0)) << j;
        EXPECT_TRUE(c.PointStatsblnCentreVisible(j, 0)) << j;
    }
    EXPECT_FLOAT_EQ(c.PointStatsCentre(4, 0), c.mx[2]);
    // The scales are still made.
    EXPECT_GE(upperEnd(c, 0), 7);
    EXPECT_LE(lowerEnd(c, 0), 2);

    // Each calculation says so again, since the chart keeps its type.
    RecalculateWithAutoScales(c, kRecalcLimits);
    EXPECT_EQ(shown.messages.size(), 2u);
}

}  // namespace
}  // namespace vg
