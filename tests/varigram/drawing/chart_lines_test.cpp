// The horizontal lines of a drawn chart part on the recording target: the control lines split by
// split (their heights, reach, pens and styles), the step line of wavy p-chart limits, the lines
// one sigma about the mean, the zero line and when it keeps texts away, reference-line segments
// with their joints, tolerance lines, and the ticks, numbers and grid lines of the vertical scale.
// Expected positions come from the chart geometry's own mapping (ValueToY, PointIndexToPosition).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/recorded_drawing.h"
#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/text_grid.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/scale.h"

namespace vg::testing {
namespace {

constexpr Long kUcl = RGBColour(200, 0, 0);
constexpr Long kLcl = RGBColour(0, 0, 200);
constexpr Long kMean = RGBColour(0, 150, 0);
constexpr Long kAxes = RGBColour(10, 20, 30);
constexpr Long kData = RGBColour(90, 90, 90);
constexpr Long kMagenta = RGBColour(128, 0, 128);

class ChartLinesTest : public DrawingTest {
protected:
    ChartLinesTest() { resetChartViews(); }
    ~ChartLinesTest() override { resetChartViews(); }

    RecordingTarget picture{800, 600};

    void SetUp() override {
        DrawingTest::SetUp();
        picture.SetScaleMode(kScalePixels);
    }

    void useChart(WorkingChart c) {
        chart() = std::move(c);
        colour();
    }
    void useChart(Integer type, const std::vector<Single>& values) { useChart(chartToDraw(type, values, "", "Line")); }
    void colour() {
        WorkingChart& c = chart();
        c.UclCol = kUcl;
        c.LclCol = kLcl;
        c.MxCol = kMean;
        c.AxesCol = kAxes;
        c.LineCol = kData;
    }
    void draw(DrawChartRequest request = {}, Integer first = 0, Integer last = -1) {
        picture.calls.clear();
        DrawChart(picture, first, last, request);
    }

    static Integer yOf(Single value, Integer part = 0) { return deviceYOf(value, part); }
    static Integer xOf(double point) { return deviceXOf(point); }
    Integer u() const { return static_cast<Integer>(chartGeometry().sngHalfCharWidth); }

    std::vector<DrawCall> linesOf(Long colour) const { return testing::linesOf(picture, colour); }
    // The horizontal lines of the colour at height y, left end first.
    std::vector<DrawCall> rowsAt(Long colour, double y) const {
        std::vector<DrawCall> out;
        for (const DrawCall& l : linesOf(colour)) {
            if (l.y1 == y && l.y2 == y) out.push_back(l);
        }
        std::sort(out.begin(), out.end(), [](const DrawCall& a, const DrawCall& b) { return a.x1 < b.x1; });
        return out;
    }
    bool hasLine(Long colour, double x1, double y1, double x2, double y2) const {
        return testing::hasLine(picture, colour, x1, y1, x2, y2);
    }
};

// Three splits of different spread; the third holds extra values and keeps the second's limits.
WorkingChart threeSplits() {
    WorkingChart c = chartToDraw(chart_type::kSingleMeasurements,
                                 {10, 11, 10, 12, 11, 10, 11, 12, 14, 18, 15, 19, 13, 17, 16, 18, 15, 17}, "", "Line");
    setSplits(c, {0, 8, 14});
    c.NewXV[2] = 1;
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
    c.GType = 0;
    return c;
}

// A 2-pixel control line of split k: the rows y - 1 and y from u before its first point to u
// after its last, cut at the shown points' ends.
void expectSplitLine(const std::vector<DrawCall>& upperRow, const std::vector<DrawCall>& lowerRow, Integer from,
                     Integer to, Integer style) {
    ASSERT_EQ(upperRow.size(), lowerRow.size());
    bool found = false;
    for (std::size_t i = 0; i < lowerRow.size(); ++i) {
        if (lowerRow[i].x1 != from) continue;
        found = true;
        EXPECT_EQ(lowerRow[i].x2, to);
        EXPECT_EQ(upperRow[i].x1, from);
        EXPECT_EQ(upperRow[i].x2, to);
        EXPECT_EQ(lowerRow[i].drawStyle, style);
        EXPECT_EQ(lowerRow[i].drawWidth, 1);
    }
    EXPECT_TRUE(found) << "no line from " << from << " to " << to;
}

TEST_F(ChartLinesTest, EachSplitsLimitsStandAtTheirHeightsAndReachPastItsPoints) {
    useChart(threeSplits());
    draw();
    const WorkingChart& c = chart();
    ASSERT_NE(c.Ucl(1, 0), c.Ucl(2, 0));
    ASSERT_EQ(c.Ucl(3, 0), c.Ucl(2, 0));
    const Integer left = static_cast<Integer>(c.GraphLAxis - u()), right = static_cast<Integer>(c.AxisE + u());
    struct Split {
        Integer k, first, last, style;
    };
    // The extra-values split is dotted.
    for (const Split& s : {Split{1, 0, 7, kDrawSolid}, Split{2, 8, 13, kDrawSolid}, Split{3, 14, 17, kDrawDot}}) {
        SCOPED_TRACE(s.k);
        const Integer from = std::max<Integer>(static_cast<Integer>(xOf(s.first) - u()), left);
        const Integer to = std::min<Integer>(static_cast<Integer>(xOf(s.last) + u()), right);
        for (const auto& [colour, value] :
             {std::pair{kUcl, c.Ucl(s.k, 0)}, std::pair{kLcl, c.Lcl(s.k, 0)}, std::pair{kMean, c.mx[s.k]}}) {
            const Integer y = yOf(value);
            expectSplitLine(rowsAt(colour, y - 1), rowsAt(colour, y), from, to, s.style);
        }
    }
    // Nothing else in the limits' colours: two rows per split and line, each with its end pixel.
    EXPECT_EQ(linesOf(kUcl).size(), 6u);
    EXPECT_EQ(linesOf(kLcl).size(), 6u);
    EXPECT_EQ(linesOf(kMean).size(), 6u);
}

TEST_F(ChartLinesTest, StylesFollowTheSettingsManualLimitsAndThePen) {
    struct Case {
        const char* name;
        const char* dashed;
        const char* dotForExtra;
        const char* thin;
        bool manual;
        Integer firstStyle, extraStyle;
        std::size_t rowsPerLine;
    };
    for (const Case& k : {Case{"plain", "0", "-1", "0", false, kDrawSolid, kDrawDot, 2},
                          Case{"dashed", "-1", "0", "0", false, kDrawDash, kDrawDash, 2},
                          Case{"no dots", "0", "0", "0", false, kDrawSolid, kDrawSolid, 2},
                          Case{"manual", "0", "-1", "0", true, kDrawDashDotDot, kDrawDot, 2},
                          Case{"thin", "0", "-1", "-1", false, kDrawSolid, kDrawDot, 1}}) {
        SCOPED_TRACE(k.name);
        setting("Graphs", "UclMeanLclDashed", k.dashed);
        setting("Graphs", "UclMeanLclDotForExtraValues", k.dotForExtra);
        setting("Graphs", "UclMeanLclThinOnScreen", k.thin);
        useChart(threeSplits());
        chart().ManualLim = k.manual ? 1 : 0;
        draw();
        const std::vector<DrawCall> lines = linesOf(kUcl);
        ASSERT_EQ(lines.size(), 3 * k.rowsPerLine);
        EXPECT_EQ(lines.front().drawStyle, k.firstStyle);
        EXPECT_EQ(lines.back().drawStyle, k.extraStyle);
        // The pen is put back afterwards.
        EXPECT_EQ(picture.DrawStyle(), kDrawSolid);
        EXPECT_EQ(picture.DrawWidth(), 1);
    }
}

TEST_F(ChartLinesTest, TheRangePartDrawsItsOwnLimitsOnItsOwnScale) {
    useChart(threeSplits());
    DrawChartRequest both;
    both.bothChartParts = true;
    draw(both);
    const WorkingChart& c = chart();
    const Integer y = yOf(c.Ucl(1, 1), 1);
    const std::vector<DrawCall> row = rowsAt(kUcl, y);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_GT(y, chartGeometry().sngPartTop[1]);
    EXPECT_LT(y, chartGeometry().sngPartBottom[1]);
    EXPECT_EQ(row.front().x1, xOf(0) - u());
    EXPECT_EQ(row.front().x2, xOf(7) + u());
}

TEST_F(ChartLinesTest, WavyPChartLimitsStepFromPointToPointAndBreakWhereNotShown) {
    WorkingChart c = pChart({50, 100, 80, 120, 60, 90, 70}, {5, 8, 6, 10, 4, 9, 6});
    c.blnWavypuChart = true;
    c.PGVI[4] = kFalse;  // the fifth point is left out: its limits are not shown
    recalculate(c);
    c.GType = 0;
    useChart(std::move(c));
    draw();
    const WorkingChart& w = chart();
    ASSERT_FALSE(w.PointStatsblnUclVisible(4, 0));
    const double half = (PointIndexToPosition(6) - PointIndexToPosition(0)) / 6 / 2;
    auto runEnd = [&](Integer p) { return static_cast<Integer>(CInt(xOf(p) + half)); };
    auto riserX = [&](Integer p) { return static_cast<Integer>(CInt(xOf(p) - half)); };
    const Integer left = static_cast<Integer>(w.GraphLAxis - u()), right = static_cast<Integer>(w.AxisE + u());
    for (Integer p = 0; p <= 6; ++p) {
        SCOPED_TRACE(p);
        if (p == 4) continue;
        const Integer y = yOf(w.PointStatsUcl(p, 0));
        const bool joined = p > 0 && p != 5;
        Integer from = p == 0 ? std::max(riserX(0), left) : runEnd(p - 1);
        if (joined) {
            // The riser from the run before; then the run from the riser.
            const Integer before = yOf(w.PointStatsUcl(p - 1, 0));
            EXPECT_TRUE(hasLine(kUcl, from, before, riserX(p), y));
            from = riserX(p);
        }
        EXPECT_TRUE(hasLine(kUcl, from, y, std::min(runEnd(p), right), y));
    }
    // No riser comes into the point after the gap: its run starts where the missing point's would end.
    const Integer y5 = yOf(w.PointStatsUcl(5, 0));
    EXPECT_TRUE(hasLine(kUcl, runEnd(4), y5, runEnd(5), y5));
    for (const DrawCall& l : linesOf(kUcl)) {
        EXPECT_FALSE(l.x2 == riserX(5) && l.y2 == y5 && l.y1 != y5) << "a riser into the point after the gap";
    }
}

TEST_F(ChartLinesTest, CusumChartsHaveNoControlLines) {
    useChart(cusumChart({10, 11, 9, 12, 10, 13, 11}, 10));
    chart().GType = 0;
    recalculate(chart());
    colour();
    draw();
    EXPECT_TRUE(linesOf(kUcl).empty());
    EXPECT_TRUE(linesOf(kLcl).empty());
    EXPECT_TRUE(linesOf(kMean).empty());
}

TEST_F(ChartLinesTest, TheMeanPlusAndMinusOneSigmaAreMagentaWithATarget) {
    useChart(chart_type::kSingleMeasurements, {10, 11, 10, 12, 11, 10, 11, 12, 11, 10});
    WorkingChart& c = chart();
    c.intNumberTolerancePairs1Based = 1;
    c.blnUppTolSet[1] = true;
    c.sngUppTol[1] = 13;
    c.lngUppTolColour[1] = RGBColour(1, 1, 1);
    c.blnTargetWithin = true;
    RecalculateWithAutoScales(c, kRecalcLimits);
    draw();
    ASSERT_NE(chart().MeanPlusSD[1], chart().MeanMinusSD[1]);
    const Integer from = static_cast<Integer>(xOf(0) - 2), to = static_cast<Integer>(xOf(9) + 2);
    for (const Single value : {chart().MeanPlusSD[1], chart().MeanMinusSD[1]}) {
        const std::vector<DrawCall> row = rowsAt(kMagenta, yOf(value));
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0].x1, from);
        EXPECT_EQ(row[0].x2, to);
    }
    // With the target within, the tolerance lines give way to them.
    EXPECT_TRUE(linesOf(RGBColour(1, 1, 1)).empty());
}

// The zero line on three scales: above zero (none), from zero (drawn, but keeping no text
// away), across zero (drawn and marked in the text placement grid).
TEST_F(ChartLinesTest, TheZeroLineIsDrawnWhereTheScaleHoldsZeroAndMarkedWhenItCrossesIt) {
    struct Case {
        Single bottom, top;
        bool drawn, marked;
    };
    for (const Case& k : {Case{5, 20, false, false}, Case{0, 20, true, false}, Case{-10, 20, true, true}}) {
        SCOPED_TRACE(k.bottom);
        useChart(chart_type::kSingleMeasurements, {14, 15, 16, 15, 14, 16, 15, 15});
        chart().ZeroLine = true;
        multiChartsShow().blnInUse = true;
        multiChartsShow().blnHarmoniseScales = true;
        multiChartsShow().sngMaximumValueForScale[0] = k.top;
        multiChartsShow().sngMinimumValueForScale[0] = k.bottom;
        draw();
        ASSERT_FLOAT_EQ(chartGeometry().sngScaleValueAtBottom[0], k.bottom);
        const ChartGeometry& g = chartGeometry();
        const Integer axisX = static_cast<Integer>(CInt(g.sngAxisX) + state().sngGraphLeft);
        const Integer right = static_cast<Integer>(chart().AxisE + g.intHalfCharWidth + state().sngGraphLeft);
        const bool drawn = k.bottom <= 0 && hasLine(kAxes, axisX, yOf(0), right, yOf(0));
        EXPECT_EQ(drawn, k.drawn);
        if (!k.drawn) continue;
        // The zero line's own cells, midway along it.
        const Integer col = GridColumnOf((axisX + right) / 2.0 - state().sngGraphLeft);
        const Integer row = GridRowOf(ValueToY(0, 0));
        ASSERT_TRUE(g.intTextGrid.contains(col, row));
        EXPECT_EQ(g.intTextGrid.at(col, row) > 0, k.marked);
    }
}

TEST_F(ChartLinesTest, ReferenceSegmentsRunBetweenTheirPointsAndJointsCloseTheSteps) {
    useChart(chart_type::kSingleMeasurements, {14, 15, 16, 15, 14, 16, 15, 15, 14, 16, 15, 14});
    WorkingChart& c = chart();
    c.intNumberSegments1Based[1] = 2;
    c.intRefLineGroupGType[1] = 0;
    c.blnSegmentUsed(1, 1) = c.blnSegmentUsed(1, 2) = true;
    c.intRefLineSegmentUntilHaxL(1, 1) = 4;
    c.intRefLineSegmentUntilHaxL(1, 2) = -1;
    c.sngRefLineValueAtStartOfSegment(1, 1) = c.sngRefLineValueAtEndOfSegment(1, 1) = 13;
    c.sngRefLineValueAtStartOfSegment(1, 2) = 16;
    c.sngRefLineValueAtEndOfSegment(1, 2) = 17;
    const Long first = RGBColour(0, 100, 100), second = RGBColour(100, 0, 100);
    c.lngRefLineColour(1, 1) = first;
    c.lngRefLineColour(1, 2) = second;
    draw();
    EXPECT_TRUE(hasLine(first, xOf(0) - 2, yOf(13), xOf(4) + 2, yOf(13)));
    EXPECT_TRUE(hasLine(second, xOf(5) - 2, yOf(16), xOf(11) + 2, yOf(17)));
    // The joint from the second segment's start back to the end of the first.
    EXPECT_TRUE(hasLine(second, xOf(5) - 2, yOf(16), xOf(4) + 2, yOf(13)));

    // Shown from point 7 on, the second segment starts at its value there; the first is not
    // drawn, and neither is the joint.
    draw({}, 7, 11);
    EXPECT_TRUE(linesOf(first).empty());
    const Single at7 = 16 + (17 - 16) * (7 - 5) / Single(11 - 5);
    EXPECT_TRUE(hasLine(second, xOf(7) - 2, yOf(at7), xOf(11) + 2, yOf(17)));
    EXPECT_EQ(linesOf(second).size(), 1u);
}

TEST_F(ChartLinesTest, TolerancePairsReachFromTheirFirstToTheirLastPoint) {
    useChart(chart_type::kSingleMeasurements, {14, 15, 16, 15, 14, 16, 15, 15, 14, 16, 15, 14});
    WorkingChart& c = chart();
    c.intNumberTolerancePairs1Based = 2;
    const Long up1 = RGBColour(1, 0, 0), low1 = RGBColour(2, 0, 0), up2 = RGBColour(3, 0, 0);
    c.blnUppTolSet[1] = c.blnLowTolSet[1] = c.blnUppTolSet[2] = true;
    c.sngUppTol[1] = 17;
    c.sngLowTol[1] = 12;
    c.sngUppTol[2] = 18;
    c.lngUppTolColour[1] = up1;
    c.lngLowTolColour[1] = low1;
    c.lngUppTolColour[2] = up2;
    c.intTolUntilHaxL[1] = 5;
    c.intTolUntilHaxL[2] = -1;
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
    draw();
    const Integer leftEnd = static_cast<Integer>(chart().GraphLAxis - 2),
                  rightEnd = static_cast<Integer>(chart().AxisE + 2);
    EXPECT_TRUE(hasLine(up1, leftEnd, yOf(17), xOf(5) + 2, yOf(17)));
    EXPECT_TRUE(hasLine(low1, leftEnd, yOf(12), xOf(5) + 2, yOf(12)));
    EXPECT_TRUE(hasLine(up2, xOf(6) - 2, yOf(18), rightEnd, yOf(18)));
}

TEST_F(ChartLinesTest, ScaleTicksAndNumbersStandAtEveryDivision) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        useChart(chart_type::kSingleMeasurements, {14, 15, 16, 15, 14, 16, 15, 15, 14, 16, 15, 14});
        chart().blnScaleReversed = reversed;
        draw();
        const WorkingChart& c = chart();
        const ChartGeometry& g = chartGeometry();
        const Integer axisX = static_cast<Integer>(CInt(g.sngAxisX));
        const Integer longTick = static_cast<Integer>(axisX - Int(4.0 * g.intHalfCharWidth / 3));
        const Integer shortTick = static_cast<Integer>(axisX - Int(2.0 * g.intHalfCharWidth / 3));
        const std::vector<std::string> texts = ScaleNumberTexts(0);
        const Integer divisions = CInt(c.Rtim[0]), every = CInt(c.Rtim1[0]);
        ASSERT_GT(divisions, every);
        const double top = std::max(g.sngScaleValueAtTop[0], g.sngScaleValueAtBottom[0]);
        std::size_t n = 0;
        for (Integer d = 0; d <= divisions; ++d) {
            const Single value = static_cast<Single>(DecimalPower(static_cast<int>(c.pt[0])) *
                                                     (d * c.Rstp[0] * c.Pr[0] + c.sngMinScaleValue[0]));
            // No division above the top of the scale is drawn.
            if (value > top * 1.00001) break;
            const Integer y = yOf(value);
            const bool numbered = d % every == 0;
            EXPECT_TRUE(hasLine(kAxes, numbered ? longTick : shortTick, y, axisX, y)) << d;
            if (!numbered) continue;
            ASSERT_LT(n, texts.size());
            // Right-aligned two half characters left of the axis, centred on the division.
            const Integer x = CInt(axisX - 2.0 * g.intHalfCharWidth - picture.extentOf(texts[n]).width);
            bool written = false;
            for (const DrawCall& t : picture.texts()) {
                written =
                    written || (t.text == texts[n] && t.x1 == x && t.y1 == y - Int(g.intScaleNumberHeight / 2.0 + 0.5));
            }
            EXPECT_TRUE(written) << texts[n];
            ++n;
        }
        EXPECT_GE(n, 3u);
        // The bottom of the scale stands at the bottom of the part, or at its top when reversed.
        const Single bottom = static_cast<Single>(c.sngMinScaleValue[0] * DecimalPower(static_cast<int>(c.pt[0])));
        EXPECT_EQ(yOf(bottom), reversed ? c.GraphTop : c.GraphBot);
    }
}

TEST_F(ChartLinesTest, HorizontalGridLinesStandAtTheNumbers) {
    drawingStartupValues().intGridLineFlags = 1;
    useChart(chart_type::kSingleMeasurements, {14, 15, 16, 15, 14, 16, 15, 15, 14, 16, 15, 14});
    const Long grid = RGBColour(0, 0, 99);
    chart().GridCol = grid;
    draw();
    drawingStartupValues().intGridLineFlags = 0;
    const WorkingChart& c = chart();
    std::vector<double> rows;
    for (const DrawCall& l : linesOf(grid)) {
        if (std::find(rows.begin(), rows.end(), l.y1) == rows.end()) rows.push_back(l.y1);
    }
    // A grid line at every number; with 20 to 35 divisions every two and a half, with 12, 14
    // or 15 at every division.
    const Single divisions = c.Rtim[0];
    double step = c.Rtim1[0];
    if (divisions == 20 || divisions == 25 || divisions == 30 || divisions == 35) step = 2.5;
    if (divisions == 12 || divisions == 14 || divisions == 15) step = 1;
    const double top = chartGeometry().sngScaleValueAtTop[0];
    std::vector<double> expected;
    for (double d = 0; d <= divisions; d += step) {
        const double value =
            DecimalPower(static_cast<int>(c.pt[0])) * (d * c.Rstp[0] * c.Pr[0] + c.sngMinScaleValue[0]);
        if (value > top * 1.00001) break;
        expected.push_back(yOf(static_cast<Single>(value)));
    }
    std::sort(rows.begin(), rows.end(), std::greater<>());
    EXPECT_EQ(rows, expected);
    EXPECT_GE(expected.size(), 3u);
}

}  // namespace
}  // namespace vg::testing
