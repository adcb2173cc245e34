/*
 * Checks which split, tolerance pair or reference line segment covers a given point, and the
 * labels drawn from their values. Pairs and segments store only their last point; each begins one
 * after the end of the one before, and -1 stands for the chart's last point. Most tests build a
 * chart of their own, but RefLineSegmentLabel takes no chart and reads the shared working chart.
 */
#include "varigram/model/reference_lines.h"

#include <gtest/gtest.h>

#include "runtime/locale.h"
#include "tests/varigram/stats/chart_fixture.h"

namespace vg {
namespace {

using testing::makeChart;
using testing::setSplits;

TEST(GetSplitOfPoint, FindsTheSplitOrFallsBackToTheFirst) {
    WorkingChart c = makeChart(0, std::vector<Single>(30, 1));
    setSplits(c, {0, 10, 20});
    EXPECT_EQ(GetSplitOfPoint(c, 0), 1);
    EXPECT_EQ(GetSplitOfPoint(c, 9), 1);
    EXPECT_EQ(GetSplitOfPoint(c, 10), 2);
    EXPECT_EQ(GetSplitOfPoint(c, 29), 3);
    // Splits are numbered from 1, and a point past the data (the last is 29) gets split 1, not 3.
    EXPECT_EQ(GetSplitOfPoint(c, 35), 1);
    c.SplitP = 0;
    EXPECT_EQ(GetSplitOfPoint(c, 15), 1);
}

TEST(InterpolateLinear, FollowsTheLine) {
    // The arguments are x, then x and y of two points. Here both points have x = 2, so there is no
    // slope to divide out and the first y, 7, is returned.
    EXPECT_EQ(InterpolateLinear(5, 2, 7, 2, 9), 7);
    EXPECT_EQ(InterpolateLinear(3, 1, 10, 5, 30), 20);
    // x may lie outside the two points: the line is extended backwards.
    EXPECT_EQ(InterpolateLinear(-1, 0, 0, 2, 1), -0.5f);
}

TEST(ToleranceAppliesToRange, PairsFollowEachOther) {
    WorkingChart c = makeChart(-3, std::vector<Single>(125, 1), 24);
    c.intNumberTolerancePairs1Based = 2;
    c.intTolUntilHaxL[1] = 9;
    c.intTolUntilHaxL[2] = -1;  // to the last sub-group, 24
    // Pair 1 covers sub-groups 0 to 9 and pair 2 covers 10 to 24. Both ends count, so sharing a
    // single sub-group is enough.
    EXPECT_TRUE(ToleranceAppliesToRange(c, 2, 10, 12));
    EXPECT_FALSE(ToleranceAppliesToRange(c, 1, 10, 12));
    EXPECT_TRUE(ToleranceAppliesToRange(c, 1, 9, 9));
    EXPECT_TRUE(ToleranceAppliesToRange(c, 2, 24, 30));
    EXPECT_FALSE(ToleranceAppliesToRange(c, 2, 25, 30));
    EXPECT_TRUE(ToleranceAppliesToRange(c, 1, -5, 100));  // a range round the whole pair
    EXPECT_TRUE(HasTolerancesOrTarget(c));
    c.intNumberTolerancePairs1Based = 0;
    EXPECT_FALSE(HasTolerancesOrTarget(c));
    c.blnTargetWithin = true;
    EXPECT_TRUE(HasTolerancesOrTarget(c));
}

TEST(RefLineSegmentAppliesToRange, InsideTouchingAndOutside) {
    WorkingChart c = makeChart(0, std::vector<Single>(40, 1));
    c.intRefLineSegmentUntilHaxL(2, 1) = 9;
    c.intRefLineSegmentUntilHaxL(2, 2) = 19;
    c.intRefLineSegmentUntilHaxL(2, 3) = -1;
    EXPECT_TRUE(RefLineSegmentAppliesToRange(c, 2, 2, 12, 15));  // inside the segment
    EXPECT_TRUE(RefLineSegmentAppliesToRange(c, 2, 2, 19, 25));  // touches its last point
    EXPECT_TRUE(RefLineSegmentAppliesToRange(c, 2, 2, 5, 10));   // touches its first point
    EXPECT_FALSE(RefLineSegmentAppliesToRange(c, 2, 2, 20, 25));
    EXPECT_TRUE(RefLineSegmentAppliesToRange(c, 2, 3, 39, 39));  // -1 runs to point 39
    EXPECT_FALSE(RefLineSegmentAppliesToRange(c, 2, 1, 10, 30));
    // A line number out of range raises an error instead of answering false.
    EXPECT_THROW(RefLineSegmentAppliesToRange(c, 5, 1, 0, 1), BasicError);
}

TEST(ToleranceTexts, UseTheGeneralTextWithTheUsersSeparator) {
    WorkingChart c;
    c.sngUppTol[1] = 12.5f;
    c.sngLowTol[1] = 0.1f;
    c.sngUppTol[2] = 0.1f;
    EXPECT_EQ(UpperToleranceText(c, 1), "UT=12.5");
    EXPECT_EQ(LowerToleranceText(c, 1), "LT=0.1");
    NumberLocale comma;
    comma.decimalSeparator = ',';
    comma.thousandsSeparator = '.';
    ScopedUserLocale scoped(comma);
    EXPECT_EQ(UpperToleranceText(c, 2), "UT=0,1");
    EXPECT_THROW(UpperToleranceText(c, 11), BasicError);
}

TEST(RefLineSegmentLabel, FlatSegmentsInUseGetTheirValue) {
    // The working chart is shared, so it is reset before use and again at the end, to leave no
    // reference line behind for later tests.
    resetWorkingChart();
    WorkingChart& c = workingChart();
    c.strRefLineText[1] = "Target";
    c.blnSegmentUsed(1, 1) = true;
    c.sngRefLineValueAtStartOfSegment(1, 1) = 3;
    c.sngRefLineValueAtEndOfSegment(1, 1) = 3;
    EXPECT_EQ(RefLineSegmentLabel(1, 1), "Target=3");
    // DecPl[3] holds the format type and DecPl[1] the places; before they are set the value shows
    // as a plain 3.
    c.DecPl[3] = 14;  // two decimal places in the general format
    c.DecPl[1] = 2;
    EXPECT_EQ(RefLineSegmentLabel(1, 1), "Target=3.00");
    c.sngRefLineValueAtEndOfSegment(1, 1) = 4;  // sloping
    EXPECT_EQ(RefLineSegmentLabel(1, 1), "");
    c.sngRefLineValueAtEndOfSegment(1, 1) = 3;
    c.blnSegmentUsed(1, 1) = false;
    EXPECT_EQ(RefLineSegmentLabel(1, 1), "");
    EXPECT_THROW(RefLineSegmentLabel(1, 11), BasicError);
    resetWorkingChart();
}

}  // namespace
}  // namespace vg
