// ShiftDataAlong: what moves with the points, what the new points get, the splits and the limits
// carried over, and the recalculation that runs after everything has moved.
#include "varigram/stats/shift_data_along.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "stats_message_capture.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/point_values.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"

namespace vg {
namespace {

using testing::makeChart;
using testing::setSplits;
using testing::StatsMessageCapture;

// A chart of `points` values 1, 2, 3, ... with numbered labels from 1, the symbol pattern
// "ABC", a comment and a colour per point and automatic scales.
WorkingChart chartOf(Integer type, Integer points, Integer nsam = 0) {
    std::vector<Single> values;
    for (Integer i = 0; i < points; ++i) values.push_back(static_cast<Single>(i + 1));
    WorkingChart c = makeChart(type, values, nsam);
    c.HAxLT = kLabelNumbers;
    c.HAxlD[1] = "1";
    c.HAxlD[2] = "1";
    MakeHAxisLabels(c, 0, false);
    c.Symb = "ABC";
    ApplySymbolSequence(c, 0, c.GVMax, false);
    for (Long i = 0; i <= c.TNVal; ++i) c.Comments[i] = "c" + std::to_string(i);
    for (Long i = 0; i <= c.GVMax; ++i) c.PointColour[i] = 1000 + i;
    for (Long g = 0; g <= 1; ++g) {
        c.blnMaxScaleValueAuto[g] = true;
        c.blnMinScaleValueAuto[g] = true;
    }
    return c;
}

// Split s gets limits that name it: Ucl 100s + part, Lcl -100s - part, mx 10s, Mr 20s.
void giveLimits(WorkingChart& c) {
    for (Integer s = 1; s <= c.SplitP; ++s) {
        for (Integer part = 0; part <= 1; ++part) {
            c.Ucl(s, part) = static_cast<Single>(100 * s + part);
            c.Lcl(s, part) = static_cast<Single>(-100 * s - part);
        }
        c.mx[s] = static_cast<Single>(10 * s);
        c.Mr[s] = static_cast<Single>(20 * s);
    }
}

TEST(ShiftDataAlong, MovesEveryPointAndEmptiesTheNewOnes) {
    WorkingChart c = chartOf(chart_type::kSingleMeasurements, 10);
    c.XDataI[5] = 1;  // a questioned value moves with its flag
    const WorkingChart before = c;
    ASSERT_TRUE(ShiftDataAlong(c, 3));

    EXPECT_EQ(c.GVMax, 9);
    for (Long i = 0; i <= 6; ++i) {
        EXPECT_EQ(c.XData[i], before.XData[i + 3]) << i;
        EXPECT_EQ(c.XDataI[i], before.XDataI[i + 3]) << i;
        EXPECT_EQ(c.Comments[i], before.Comments[i + 3]) << i;
        EXPECT_EQ(c.PointColour[i], before.PointColour[i + 3]) << i;
        EXPECT_EQ(c.HAxL[i], before.HAxL[i + 3]) << i;
        EXPECT_EQ(c.Symbol[i], before.Symbol[i + 3]) << i;
    }
    for (Long i = 7; i <= 9; ++i) {
        EXPECT_EQ(c.XDataI[i], 0) << i;
        EXPECT_EQ(c.Comments[i], "") << i;
        EXPECT_EQ(c.PointColour[i], -1) << i;
        EXPECT_EQ(c.RDataI[i], 0) << i;
        EXPECT_EQ(c.PGVI[i], 0) << i;
        EXPECT_EQ(c.XData[i], before.XData[i]) << "values of new points are not cleared";
        EXPECT_EQ(c.HAxL[i], std::to_string(i + 4)) << "labels continue the sequence";
    }
    // The pattern turned by 3 of 3 characters is the same pattern: symbols stay in step.
    EXPECT_EQ(c.Symb, "ABC");
    for (Long i = 0; i <= 9; ++i) EXPECT_EQ(c.Symbol[i], SymbolFromPatternCode("ABC"[(i + 3) % 3])) << i;
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(c.lngShiftedAlongTotal, 3);
}

TEST(ShiftDataAlong, SymbolPatternTurnsByTheNumberAsked) {
    struct Case {
        std::string symb;
        Integer count;
        std::string expected;
    };
    const Case cases[] = {{"ABC", 4, "BCA"},
                          {"ABC", 2, "CAB"},
                          {"ABC", 0, "ABC"},
                          {"", 5, "\x83"},
                          {"\x83\x8D\x8E", 1, "\x8D\x8E\x83"}};  // the sequence turns byte by byte
    for (const Case& k : cases) {
        WorkingChart c = chartOf(chart_type::kRun, 10);
        c.Symb = k.symb;
        ShiftDataAlong(c, k.count);
        EXPECT_EQ(c.Symb, k.expected) << k.symb << " by " << k.count;
    }
    // New points take their symbols from the turned pattern, counted from point 0.
    WorkingChart c = chartOf(chart_type::kRun, 10);
    ShiftDataAlong(c, 4);
    for (Long i = 6; i <= 9; ++i) EXPECT_EQ(c.Symbol[i], SymbolFromPatternCode("BCA"[i % 3])) << i;
}

TEST(ShiftDataAlong, SubgroupsMoveWithAllTheirValues) {
    WorkingChart c = chartOf(chart_type::kSubgroup, 12, 3);  // four sub-groups of three
    c.blnLogNosUsed = true;
    for (Long v = 0; v <= 11; ++v) c.LogNos[v] = "log" + std::to_string(v);
    for (Long g = 0; g <= 3; ++g) DerivePointValues(c, static_cast<Integer>(g));
    const WorkingChart before = c;
    ASSERT_TRUE(ShiftDataAlong(c, 1));

    EXPECT_EQ(c.GVMax, 3);
    for (Long v = 0; v <= 8; ++v) {
        EXPECT_EQ(c.XData[v], before.XData[v + 3]) << v;
        EXPECT_EQ(c.LogNos[v], before.LogNos[v + 3]) << v;
        EXPECT_EQ(c.Comments[v], before.Comments[v + 3]) << v;
    }
    for (Long v = 9; v <= 11; ++v) {
        EXPECT_EQ(c.XDataI[v], 0) << v;
        EXPECT_EQ(c.LogNos[v], "") << v;
        EXPECT_EQ(c.Comments[v], "") << v;
    }
    for (Long g = 0; g <= 2; ++g) {
        EXPECT_EQ(c.RData[2 * g], before.RData[2 * g + 2]) << "mean of sub-group " << g;
        EXPECT_EQ(c.RData[2 * g + 1], before.RData[2 * g + 3]) << "range of sub-group " << g;
        EXPECT_EQ(c.RDataI[g], kTrue) << g;
    }
    EXPECT_EQ(c.RDataI[3], 0);
}

// Regression: log numbers stayed in place on charts other than sub-group charts, so after a
// shift every value carried the log number of another value, and that was saved.
TEST(ShiftDataAlong, LogNumbersMoveWithTheirValuesOnEveryChartType) {
    const Integer npOfTwenty = 20;
    for (Integer type : {chart_type::kRun, chart_type::kSingleMeasurements, chart_type::kC, chart_type::kP,
                         chart_type::kU, chart_type::kCusum, npOfTwenty}) {
        WorkingChart c = chartOf(type, 10);
        c.blnLogNosUsed = true;
        ResizeChartArrays(c);
        for (Long v = 0; v <= 9; ++v) c.LogNos[v] = "log" + std::to_string(v);
        ShiftDataAlong(c, 3);
        for (Long v = 0; v <= 6; ++v) EXPECT_EQ(c.LogNos[v], "log" + std::to_string(v + 3)) << type << " " << v;
        for (Long v = 7; v <= 9; ++v) EXPECT_EQ(c.LogNos[v], "") << type << " " << v;
    }
}

TEST(ShiftDataAlong, ShiftingPastTheEndEmptiesEveryPoint) {
    WorkingChart c = chartOf(chart_type::kSingleMeasurements, 10);
    c.ExDataStartHaxlPosition = 3;
    c.lngExDataShiftedAlongTotal = 100;
    c.lngShiftedAlongTotal = 7;
    ShiftDataAlong(c, 15);
    for (Long i = 0; i <= 9; ++i) EXPECT_EQ(c.XDataI[i], 0) << i;
    EXPECT_EQ(c.HAxL[0], "16");  // the labels move along by the full count
    EXPECT_EQ(c.ExDataStartHaxlPosition, 0);
    EXPECT_EQ(c.lngExDataShiftedAlongTotal, 112);
    EXPECT_EQ(c.lngShiftedAlongTotal, 17);  // by the number of points only
}

TEST(ShiftDataAlong, PositionsMoveAndStopAtZero) {
    struct Case {
        Integer before;
        Integer count;
        Integer after;
    };
    for (const Case& k : {Case{8, 5, 3}, Case{2, 5, 0}, Case{5, 5, 0}}) {
        WorkingChart c = chartOf(chart_type::kRun, 10);
        c.NextHAxLToDiagnose = k.before;
        c.ExDataLastHAxLPosition = k.before;
        c.ExDataStartHaxlPosition = k.before;
        ShiftDataAlong(c, k.count);
        EXPECT_EQ(c.NextHAxLToDiagnose, k.after) << k.before;
        EXPECT_EQ(c.ExDataLastHAxLPosition, k.after) << k.before;
        EXPECT_EQ(c.ExDataStartHaxlPosition, k.after) << k.before;
        EXPECT_EQ(c.lngExDataShiftedAlongTotal, std::max(0, k.count - k.before)) << k.before;
    }
}

TEST(ShiftDataAlong, NewFirstSplitTakesOverItsLimitsAsManualLimits) {
    struct Case {
        Integer count;
        Integer s;  // the split that the new first point lies in
        std::vector<Integer> starts;
    };
    const Case cases[] = {
        {0, 1, {0, 20, 40, 60}},
        {25, 2, {0, 15, 60}},
        {20, 2, {0, 20, 60}},  // split 2 starts exactly at the new first point
        {39, 2, {0, 1, 60}},
    };
    for (const Case& k : cases) {
        WorkingChart c = chartOf(chart_type::kSingleMeasurements, 60);
        setSplits(c, {0, 20, 40});
        giveLimits(c);
        c.SplitRun[2] = kTrue;  // split 3 shows a centre line only
        c.NewXV[2] = kTrue;
        ASSERT_TRUE(ShiftDataAlong(c, k.count)) << k.count;
        EXPECT_EQ(c.ManualLim, kTrue) << k.count;
        EXPECT_EQ(c.ManualUcl[0], 100 * k.s) << k.count;
        EXPECT_EQ(c.ManualUcl[1], 100 * k.s + 1) << k.count;
        EXPECT_EQ(c.ManualLcl[0], -100 * k.s) << k.count;
        EXPECT_EQ(c.ManualLcl[1], -100 * k.s - 1) << k.count;
        EXPECT_EQ(c.ManualMx[0], 10 * k.s) << k.count;
        EXPECT_EQ(c.ManualMx[1], 20 * k.s) << k.count;
        ASSERT_EQ(c.SplitP, static_cast<Integer>(k.starts.size() - 1)) << k.count;
        for (std::size_t i = 0; i < k.starts.size(); ++i)
            EXPECT_EQ(c.Split[static_cast<Long>(i)], k.starts[i]) << k.count << " split " << i;
        // The flags of old split 3 now belong to the last split.
        EXPECT_EQ(c.SplitRun[c.SplitP - 1], kTrue) << k.count;
        EXPECT_EQ(c.NewXV[c.SplitP - 1], kTrue) << k.count;
    }

    // A p chart's centre of part 0 is its Mr.
    WorkingChart p = chartOf(chart_type::kP, 20);
    setSplits(p, {0, 10, 15});
    giveLimits(p);
    ShiftDataAlong(p, 12);
    EXPECT_EQ(p.ManualMx[0], 40);
    EXPECT_EQ(p.ManualMx[1], 40);
}

TEST(ShiftDataAlong, PastTheLastSplitsStartOneSplitIsCalculatedAnew) {
    for (Integer count : {1, 45}) {
        WorkingChart c = chartOf(chart_type::kSingleMeasurements, 60);
        if (count == 45) {
            setSplits(c, {0, 20, 40});
            c.SplitRun[0] = kTrue;
            c.SplitNone[0] = kTrue;
            c.NewXV[0] = kTrue;
            c.XV = kTrue;
        }
        c.ManualLim = kTrue;
        giveLimits(c);
        ASSERT_TRUE(ShiftDataAlong(c, count)) << count;
        EXPECT_EQ(c.SplitP, 1) << count;
        EXPECT_EQ(c.Split[1], 60) << count;
        EXPECT_EQ(c.ManualLim, kFalse) << count;
        EXPECT_EQ(c.SplitRun[0], kFalse) << count;
        EXPECT_EQ(c.SplitNone[0], kFalse) << count;
        EXPECT_EQ(c.NewXV[0], kFalse) << count;
        EXPECT_EQ(c.XV, 0) << count;
    }
}

TEST(ShiftDataAlong, TrendInTheNewFirstSplitIsCalculatedAnewWithAMessage) {
    StatsMessageCapture capture;
    WorkingChart c = chartOf(chart_type::kSingleMeasurements, 60);
    setSplits(c, {0, 20, 40});
    giveLimits(c);
    c.blnTrend[2] = true;
    ASSERT_TRUE(ShiftDataAlong(c, 25));
    EXPECT_TRUE(c.blnTrend[1]);
    EXPECT_FALSE(c.blnTrend[2]);
    EXPECT_EQ(c.ManualLim, kFalse);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].first, kShiftTrendMessage);
    EXPECT_EQ(capture.messages[0].second, 64);

    // The only split keeps its trend when one split remains.
    WorkingChart one = chartOf(chart_type::kSingleMeasurements, 60);
    setSplits(one, {0, 20, 40});
    one.blnTrend[3] = true;
    ShiftDataAlong(one, 50);
    EXPECT_TRUE(one.blnTrend[1]);
    EXPECT_EQ(capture.messages.size(), 2u);
}

TEST(ShiftDataAlong, FailedSplitCheckLeavesTheFirstSplitWithoutLimits) {
    WorkingChart c = chartOf(chart_type::kSingleMeasurements, 10);
    EXPECT_TRUE(ShiftDataAlong(c, 8));  // two values remain
    EXPECT_EQ(c.SplitNone[0], kFalse);
    WorkingChart d = chartOf(chart_type::kSingleMeasurements, 10);
    EXPECT_FALSE(ShiftDataAlong(d, 9));  // one value remains
    EXPECT_EQ(d.SplitNone[0], kTrue);
}

TEST(ShiftDataAlong, GraphTextsFollowTheirData) {
    struct Text {
        Single x;
        Single toLineX;
    };
    WorkingChart c = chartOf(chart_type::kRun, 20);
    const std::vector<Text> texts{
        {1, -2 - 3},  // line to point 3: deleted
        {1, -2 - 7},  // line to point 7: to point 2, and the text moves to 0
        {2.5f, -1},   // no line, ends left of the chart: deleted
        {8, 3},       // line to position 3: the line end leaves the chart
        {9, 6.5f},    // line to position 6.5: to 1.5
        {4, 0},       // line to a position, text ends left of the chart: deleted
    };
    c.NumGraphText = static_cast<Integer>(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Long g = static_cast<Long>(i + 1);
        c.GTextX[g] = texts[i].x;
        c.ToLineX[g] = texts[i].toLineX;
        c.GraphText[g] = "t" + std::to_string(g);
    }
    ShiftDataAlong(c, 5);
    ASSERT_EQ(c.NumGraphText, 3);
    EXPECT_EQ(c.GraphText[1], "t2");
    EXPECT_EQ(c.ToLineX[1], -2 - 2);
    EXPECT_EQ(c.GTextX[1], 0);
    EXPECT_EQ(c.GraphText[2], "t4");
    EXPECT_EQ(c.GTextX[2], 3);
    EXPECT_EQ(c.ToLineX[2], -1);
    EXPECT_EQ(c.GraphText[3], "t5");
    EXPECT_EQ(c.GTextX[3], 4);
    EXPECT_EQ(c.ToLineX[3], 1.5f);
}

TEST(ShiftDataAlong, TolerancePairsAndReferenceSegmentsBeforeTheNewStartAreDropped) {
    struct Case {
        std::vector<Integer> until;
        std::vector<Integer> expected;  // the ranges that remain, in order
        std::vector<Single> values;     // their values
    };
    const Case cases[] = {
        {{4, 9, -1}, {4, -1}, {2, 3}},
        {{9, 12, 15}, {4, 7, 10}, {1, 2, 3}},
        {{5, -1, 7}, {0, -1, 7}, {1, 2, 3}},  // the open-ended range stops the count-down
        {{2, 4}, {}, {}},
    };
    for (const Case& k : cases) {
        WorkingChart c = chartOf(chart_type::kSingleMeasurements, 20);
        const Integer n = static_cast<Integer>(k.until.size());
        c.intNumberTolerancePairs1Based = n;
        c.intNumberSegments1Based[3] = n;
        for (Integer p = 1; p <= n; ++p) {
            c.intTolUntilHaxL[p] = k.until[p - 1];
            c.sngUppTol[p] = static_cast<Single>(p);
            c.lngLowTolColour[p] = p;
            c.intRefLineSegmentUntilHaxL(3, p) = k.until[p - 1];
            c.sngRefLineValueAtEndOfSegment(3, p) = static_cast<Single>(p);
            c.lngRefLineColour(3, p) = p;
        }
        ShiftDataAlong(c, 5);
        ASSERT_EQ(c.intNumberTolerancePairs1Based, static_cast<Integer>(k.expected.size()));
        ASSERT_EQ(c.intNumberSegments1Based[3], static_cast<Integer>(k.expected.size()));
        for (std::size_t i = 0; i < k.expected.size(); ++i) {
            const Long p = static_cast<Long>(i + 1);
            EXPECT_EQ(c.intTolUntilHaxL[p], k.expected[i]) << p;
            EXPECT_EQ(c.sngUppTol[p], k.values[i]) << p;
            EXPECT_EQ(c.lngLowTolColour[p], static_cast<Long>(k.values[i])) << p;
            EXPECT_EQ(c.intRefLineSegmentUntilHaxL(3, p), k.expected[i]) << p;
            EXPECT_EQ(c.sngRefLineValueAtEndOfSegment(3, p), k.values[i]) << p;
            EXPECT_EQ(c.lngRefLineColour(3, p), static_cast<Long>(k.values[i])) << p;
        }
    }
}

TEST(ShiftDataAlong, ParetoCountsMoveWithTheirPoints) {
    WorkingChart c = chartOf(chart_type::kRun, 10);
    c.ParetoNumber = 2;
    ResizeChartArrays(c);
    for (Long i = 0; i <= 9; ++i) {
        for (Long cat = 1; cat <= 2; ++cat) c.XData[500 + i * 2 + cat - 1] = static_cast<Single>(100 * i + cat);
        c.XDataI[500 + i] = kTrue;
    }
    ShiftDataAlong(c, 3);
    for (Long i = 0; i <= 6; ++i) {
        for (Long cat = 1; cat <= 2; ++cat) EXPECT_EQ(c.XData[500 + i * 2 + cat - 1], 100 * (i + 3) + cat) << i;
        EXPECT_EQ(c.XDataI[500 + i], kTrue) << i;
    }
    for (Long i = 7; i <= 9; ++i) {
        EXPECT_EQ(c.XData[500 + i * 2], 0) << i;
        EXPECT_EQ(c.XData[500 + i * 2 + 1], 0) << i;
        EXPECT_EQ(c.XDataI[500 + i], 0) << i;
    }
}

TEST(ShiftDataAlong, NegativeCountIsRefusedBeforeAnythingChanges) {
    WorkingChart c = chartOf(chart_type::kRun, 10);
    const WorkingChart before = c;
    EXPECT_THROW(ShiftDataAlong(c, -1), BasicError);
    EXPECT_TRUE(c == before);
}

TEST(ShiftDataAlong, CusumSumsAreWorkedOutAfresh) {
    WorkingChart c = chartOf(chart_type::kCusum, 6);
    c.CusumTarget = 2;
    DerivePointValues(c, 0);
    ShiftDataAlong(c, 2);
    // Values 3, 4, 5, 6 about the target 2: running sums 1, 3, 6, 10.
    const Single sums[] = {1, 3, 6, 10};
    for (Long i = 0; i <= 3; ++i) EXPECT_EQ(c.GV[i], sums[i]) << i;
}

// -- With the recalculation's figures ----------------------------------------------------

TEST(ShiftDataAlong, ScaleLeavesOutTolerancesThatTheShiftDrops) {
    // Regression: the chart was rescaled before its tolerance pairs moved, so a pair that the
    // shift dropped still stretched the scale of the shifted chart.
    WorkingChart c = chartOf(chart_type::kSingleMeasurements, 20);
    c.intNumberTolerancePairs1Based = 2;
    c.blnUppTolSet[1] = true;
    c.sngUppTol[1] = 1000;
    c.intTolUntilHaxL[1] = 3;
    c.blnUppTolSet[2] = true;
    c.sngUppTol[2] = 30;
    c.intTolUntilHaxL[2] = -1;
    ShiftDataAlong(c, 5);
    ASSERT_EQ(c.intNumberTolerancePairs1Based, 1);
    EXPECT_LT(c.Maxx[0], 1000);
    EXPECT_GE(c.Maxx[0], 30);
}

TEST(ShiftDataAlong, ScaleLeavesOutReferenceSegmentsThatTheShiftDrops) {
    // Regression: as with the tolerance pairs, a reference segment that ended before the new
    // first point still stretched the scale of the shifted chart.
    WorkingChart c = chartOf(chart_type::kSingleMeasurements, 20);
    c.intRefLineGroupGType[2] = 0;
    c.intNumberSegments1Based[2] = 2;
    c.blnSegmentUsed(2, 1) = true;
    c.sngRefLineValueAtStartOfSegment(2, 1) = -500;
    c.sngRefLineValueAtEndOfSegment(2, 1) = 1000;
    c.intRefLineSegmentUntilHaxL(2, 1) = 3;
    c.blnSegmentUsed(2, 2) = true;
    c.sngRefLineValueAtStartOfSegment(2, 2) = 25;
    c.sngRefLineValueAtEndOfSegment(2, 2) = 25;
    c.intRefLineSegmentUntilHaxL(2, 2) = -1;
    ShiftDataAlong(c, 5);
    ASSERT_EQ(c.intNumberSegments1Based[2], 1);
    EXPECT_LT(c.Maxx[0], 1000);
    EXPECT_GT(c.Minx[0], -500);
}

TEST(ShiftDataAlong, CarriedOverLimitsAreTheFirstSplitsLimits) {
    WorkingChart c = chartOf(chart_type::kSingleMeasurements, 60);
    setSplits(c, {0, 20, 40});
    RecalculateWithAutoScales(c, kRecalcLimits);
    const Single ucl = c.Ucl(2, 0);
    const Single lcl = c.Lcl(2, 0);
    const Single centre = c.mx[2];
    ShiftDataAlong(c, 25);
    EXPECT_EQ(c.ManualLim, kTrue);
    EXPECT_FLOAT_EQ(c.Ucl(1, 0), ucl);
    EXPECT_FLOAT_EQ(c.Lcl(1, 0), lcl);
    EXPECT_FLOAT_EQ(c.mx[1], centre);
}

}  // namespace
}  // namespace vg
