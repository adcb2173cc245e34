#include "varigram/drawing/chart_geometry.h"

#include <gtest/gtest.h>

#include "tests/support/basic_error_testing.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "varigram/model/chart_arrays.h"

namespace vg::testing {
namespace {

// A chart of two parts laid out as a drawing leaves it: frame 0..600 by 0..500, title above
// y 40, upper band 50..200, lower band 220..300, labels, comments, axis title, statistics,
// footer; scale column 40..80, data area 80..540, dot plot right of it; points 10 to 30 from
// x 100 every 20.
class Geometry : public DrawingTest {
protected:
    Geometry() {
        ChartGeometry& g = chartGeometry();
        g.intHalfCharHeight = 5;
        g.sngFrameLeft = 0;
        g.sngFrameTop = 0;
        g.sngFrameRight = 600;
        g.sngFrameBottom = 500;
        g.sngPartTop[0] = 50;
        g.sngPartBottom[0] = 200;
        g.sngPartTop[1] = 220;
        g.sngPartBottom[1] = 300;
        g.sngChartTop = 50;
        g.sngChartBottom = 300;
        g.sngCommentRowTop = 330;
        g.sngHAxisTitleTop = 350;
        g.sngBelowHAxisTitle = 370;
        g.sngFooterTop = 420;
        g.sngScaleColumnLeft = 40;
        g.sngAxisX = 80;
        g.sngDataRight = 540;
        g.sngFirstPointX = 100;
        g.sngPointSpacing = 20;
        g.intFirstPointShown = 10;
        g.intLastPointShown = 30;
        g.sngScaleValueAtBottom[0] = 0;
        g.sngScaleValueAtTop[0] = 15;
        g.sngScaleValueAtBottom[1] = 0;
        g.sngScaleValueAtTop[1] = 8;
        chart().GVMax = 40;
    }
};

TEST_F(Geometry, PointsMapToPositionsAndBack) {
    EXPECT_FLOAT_EQ(PointIndexToPosition(10), 100);
    EXPECT_FLOAT_EQ(PointIndexToPosition(13), 160);
    EXPECT_EQ(PositionToPointIndex(160), 13);
    EXPECT_EQ(PositionToPointIndex(169.9), 13);
    EXPECT_EQ(PositionToPointIndex(170), 14);  // halves go up
    // Half a spacing left of the first point is still the first point; a little more is none.
    EXPECT_EQ(PositionToPointIndex(90), 10);
    EXPECT_EQ(PositionToPointIndex(89.9), -1);
    EXPECT_EQ(PositionToPointIndex(540.5), -1);
    // Never beyond the last point held.
    chart().GVMax = 20;
    EXPECT_EQ(PositionToPointIndex(530), 20);
}

TEST_F(Geometry, OnePointShownHasNoSpacingAndStillMaps) {
    chartGeometry().sngPointSpacing = 0;
    EXPECT_EQ(PositionToPointIndex(300), 10);
    EXPECT_EQ(PositionToPointIndex(99), -1);
}

TEST_F(Geometry, ValuesMapToYAndBackPerPart) {
    EXPECT_FLOAT_EQ(ValueToY(0, 0), 200);
    EXPECT_FLOAT_EQ(ValueToY(15, 0), 50);
    EXPECT_FLOAT_EQ(ValueToY(4, 1), 260);
    EXPECT_FLOAT_EQ(YToValue(260, 1), 4);
    EXPECT_FLOAT_EQ(YToValue(125, 0), 7.5);
    EXPECT_EQ(errorNumberOf([] { ValueToY(1, 2); }), errnum::kSubscriptOutOfRange);
    chartGeometry().sngScaleValueAtTop[0] = 0;
    EXPECT_EQ(errorNumberOf([] { ValueToY(1, 0); }), errnum::kDivisionByZero);
    chartGeometry().sngPartTop[1] = 300;
    EXPECT_EQ(errorNumberOf([] { YToValue(1, 1); }), errnum::kDivisionByZero);
}

struct RegionCase {
    Single x, y;
    Integer code;
};

TEST_F(Geometry, RegionsUnderPositions) {
    const RegionCase cases[] = {
        {300, 100, kRegionUpperData},
        {300, 250, kRegionLowerData},
        {300, 210, kRegionNone},  // between the two bands: neither part, and no lower region
        {300, 20, kRegionTitle},
        {20, 20, kRegionTitle},  // the title takes any x
        {300, 320, kRegionAxisLabels},
        {300, 340, kRegionCommentRow},
        {300, 360, kRegionHAxisTitle},
        {20, 360, kRegionNone},  // the axis title only under the data columns
        {20, 400, kRegionStatsText},
        {300, 450, kRegionFooter},
        {300, 499, kRegionFooter},  // without the superimposed view the footer reaches the frame
        {20, 100, kRegionUpperVAxisTitle},
        {60, 250, kRegionLowerScale},
        {570, 100, kRegionUpperDotPlot},
        {570, 250, kRegionLowerDotPlot},
        {60, 47, kRegionNone},  // half a character above the bands: the side columns need a part
        {570, 210, kRegionNone},
    };
    for (const RegionCase& c : cases) {
        EXPECT_EQ(FindPointAtPosition(c.x, c.y), c.code) << "at " << c.x << ", " << c.y;
    }
}

TEST_F(Geometry, SuperimposedLegendEndsTheFooterAndFindsItsEntries) {
    SuperimposeChartsView& view = superimposeCharts();
    view.blnInUse = true;
    view.intNumCharts = 1;
    view.sngTopOfLegendOnGraph = 470;
    EXPECT_EQ(FindPointAtPosition(300, 460), kRegionFooter);
    EXPECT_EQ(FindPointAtPosition(300, 480), kRegionLegend);
    EXPECT_EQ(FindSuperimposedChartAt(300, 480), -1);  // no legend drawn yet

    view.vLegendCoordsArray.redim(0, 1, 0, 3);
    const Single boxes[2][4] = {{472, 200, 485, 100}, {472, 400, 485, 300}};  // top, right, bottom, left
    for (int k = 0; k < 2; ++k)
        for (int side = 0; side < 4; ++side) view.vLegendCoordsArray(k, side) = boxes[k][side];
    EXPECT_EQ(FindSuperimposedChartAt(150, 480), 0);
    EXPECT_EQ(FindSuperimposedChartAt(350, 480), 1);
    EXPECT_EQ(FindSuperimposedChartAt(250, 480), -1);
    EXPECT_EQ(FindSuperimposedChartAt(150, 460), -1);
    view.blnInUse = false;
    EXPECT_EQ(FindSuperimposedChartAt(150, 480), -1);
}

TEST_F(Geometry, RegionCentres) {
    Single cx = -1, cy = -1;
    GetPlotLayoutValue(kRegionLowerData, cx, cy);
    EXPECT_FLOAT_EQ(cx, 310);
    EXPECT_FLOAT_EQ(cy, 260);  // inside the lower band
    GetPlotLayoutValue(kRegionTitle, cx, cy);
    EXPECT_FLOAT_EQ(cx, 300);
    EXPECT_FLOAT_EQ(cy, 22.5);
    GetPlotLayoutValue(kRegionLowerScale, cx, cy);
    EXPECT_FLOAT_EQ(cx, 60);
    EXPECT_FLOAT_EQ(cy, 257.5);
    GetPlotLayoutValue(kRegionFooter, cx, cy);
    EXPECT_FLOAT_EQ(cy, 460);
    for (Integer code : {Integer(0), Integer(15), Integer(99)}) {
        GetPlotLayoutValue(code, cx, cy);
        EXPECT_EQ(cx, 0);
        EXPECT_EQ(cy, 0);
    }
}

TEST_F(Geometry, SubgroupArithmeticAndPointLabels) {
    WorkingChart& c = chart();
    c.CType = -3;
    c.TNVal = 99;
    c.NSam = 19;
    ResizeChartArrays(c);
    EXPECT_EQ(PointToSubgroup(3), 15);
    EXPECT_EQ(SubgroupFirstPoint(3), 19);
    EXPECT_EQ(SubgroupOfPosition(19), 3);
    EXPECT_EQ(SubgroupOfPosition(20), 4);

    c.Comments[15] = "late";
    c.Comments[18] = "reset";
    c.Comments[20] = "next";
    EXPECT_EQ(HasPointLabel(3), 2);
    EXPECT_EQ(HasPointLabel(4), 1);
    EXPECT_EQ(HasPointLabel(20), 0);

    c.CType = 0;
    EXPECT_EQ(HasPointLabel(15), 1);
    EXPECT_EQ(HasPointLabel(16), 0);
    EXPECT_EQ(HasPointLabel(100), 0);
    EXPECT_EQ(HasPointLabel(-1), 0);
}

}  // namespace
}  // namespace vg::testing
