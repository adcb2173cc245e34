/*
 * Checks how the pointer line of a graph text is decoded from ToLineX and where its end lands in
 * pixels. chartWithLine builds a chart with a single text, number 1, which goes to the decoding
 * functions or, with the round-numbered frame, to the two fit functions. Tests that aim at a data
 * point also supply a lookup for the value plotted there; the other fit calls pass nullptr because
 * they need no value.
 */
#include "varigram/stats/graph_texts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/varigram/stats/chart_fixture.h"

namespace vg {
namespace {

using testing::makeChart;

WorkingChart chartWithLine(Single toLineX, Single toLineY = 0, Integer points = 10) {
    WorkingChart c = makeChart(0, std::vector<Single>(static_cast<std::size_t>(points), 5));
    c.NumGraphText = 1;
    c.ToLineX[1] = toLineX;
    c.ToLineY[1] = toLineY;
    return c;
}

// Zero and above is a position on the chart (1); whole numbers from -2 down name a data point
// (-1), counted from 0 as -ToLineX - 2. With 10 points, -11 is point 9, the last, and -12 finds
// none. The value -1, the negative halves and a point the chart lacks mean no line (0).
TEST(GraphTextApplies, DecodesThePointerLine) {
    struct Case {
        Single toLineX;
        Integer points;
        Integer kind;
    };
    const Case cases[] = {
        {0, 10, 1},     {3.5f, 10, 1}, {-1, 10, 0},   {-0.5f, 10, 0}, {-1.5f, 10, 0},
        {-2.5f, 10, 0}, {-2, 10, -1},  {-11, 10, -1}, {-12, 10, 0},   {-3, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.toLineX);
        EXPECT_EQ(GraphTextApplies(chartWithLine(k.toLineX, 0, k.points), 1), k.kind);
    }
    EXPECT_EQ(GraphTextPosition(chartWithLine(-2), 1), 0);
    EXPECT_EQ(GraphTextPosition(chartWithLine(-3), 1), 1);
}

// A pointer stored past the 16-bit point range stopped every recalculation with error 6.
TEST(GraphTextApplies, RegressionPointerBeyondTheIntegerRangeHasNoLine) {
    for (const Single toLineX : {-32769.0f, -32770.0f, -100000.0f, -1e30f, -INFINITY}) {
        SCOPED_TRACE(toLineX);
        EXPECT_EQ(GraphTextApplies(chartWithLine(toLineX, 0, 32000), 1), 0);
    }
    // Within the 16-bit range the chart's last point decides, as before.
    EXPECT_EQ(GraphTextApplies(chartWithLine(-32768.0f, 0, 32000), 1), 0);
    // -32001 names point 31999, the last of 32000; -32768 would name point 32766.
    EXPECT_EQ(GraphTextApplies(chartWithLine(-32001.0f, 0, 32000), 1), -1);
}

// One point step is 100 pixels wide and one scale unit 20 pixels high, so position 2.5 lies at 100
// + 250 = 350 and value 5 at 500 - 100 = 400.
GraphTextFrame frame() {
    GraphTextFrame f;
    f.leftX = 100;
    f.rightX = 1100;
    f.firstPoint = 0;
    f.pointSteps = 10;
    f.bottomY = 500;
    f.scaleMinimum = 0;
    f.pixelHeight = 400;
    f.scaleRange = 20;
    f.gap = 5;
    return f;
}

TEST(GraphTextFit, LineToAPositionUsesOnlyItsOwnHalfOfTheFrame) {
    const WorkingChart c = chartWithLine(2.5f, 5);
    GraphTextFrame horizontal = frame();
    horizontal.scaleRange = 0;  // the dialog passes 0 for the vertical frame
    EXPECT_EQ(GraphTextFitX(c, 1, horizontal, nullptr), 350);
    GraphTextFrame vertical = frame();
    // With no steps to divide by, the vertical fit still has to find its pixel.
    vertical.pointSteps = 0;
    EXPECT_EQ(GraphTextFitY(c, 1, vertical, nullptr), 400);
    EXPECT_EQ(GraphTextFitX(chartWithLine(-1), 1, frame(), nullptr), 0);
    EXPECT_EQ(GraphTextFitY(chartWithLine(-1), 1, frame(), nullptr), 0);
}

TEST(GraphTextFit, LineToAPointStopsShortOfIt) {
    // Point 3 plotted at 10 sits at pixel (400, 300).
    auto at10 = [](Integer, Integer, Single, Single) { return std::optional<double>(10); };
    const WorkingChart c = chartWithLine(-5);  // data point 3
    struct Case {
        Single anchorX;
        Single expectedX;  // the anchor is on the point's row, so only x moves
    };
    const Case cases[] = {
        {370, 380},  // 30 long, gap 5: 20 short, r = 10
        {388, 390},  // 12 long: 10 short, r = 2
        {396, 396},  // 4 long: no length
        {400, 400},  // on the point itself
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.anchorX);
        GraphTextFrame f = frame();
        f.anchorX = k.anchorX;
        f.anchorY = 300;
        EXPECT_NEAR(GraphTextFitX(c, 1, f, at10), k.expectedX, 1e-4);
        EXPECT_NEAR(GraphTextFitY(c, 1, f, at10), 300, 1e-4);
    }
}

TEST(GraphTextFit, PointWithoutValueInTheScaleEndsAtTheAnchor) {
    Single askedUpper = 0, askedLower = 0;
    auto none = [&](Integer point, Integer part, Single upper, Single lower) {
        EXPECT_EQ(point, 3);
        EXPECT_EQ(part, 1);
        askedUpper = upper;
        askedLower = lower;
        return std::optional<double>();
    };
    GraphTextFrame f = frame();
    f.part = 1;
    f.scaleMinimum = 2;
    f.anchorX = 123;
    f.anchorY = 45;
    const WorkingChart c = chartWithLine(-5);
    EXPECT_EQ(GraphTextFitX(c, 1, f, none), 123);
    EXPECT_EQ(GraphTextFitY(c, 1, f, none), 45);
    // Both variables started at 0, so 22 shows that the lookup ran and was given the scale's upper
    // end, 2 + 20.
    EXPECT_EQ(askedUpper, 22);
    EXPECT_EQ(askedLower, 2);
}

}  // namespace
}  // namespace vg
