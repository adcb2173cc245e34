/*
 * Checks what the chart window tells the user about the place under the pointer. The fixture gives
 * the chart five values and a known vertical scale, and hit() builds the hit result by hand, so no
 * mouse position has to be resolved. TipForHit turns that hit and a y coordinate into text,
 * pointer shape and info box use, reading the chart and its geometry at the time of the call.
 * Tests can therefore change the chart type between two calls. CommentBoxStaysOpen is checked
 * separately, with a value and a point.
 */
#include "varigram/chartwindow/logic/chart_tips.h"

#include <gtest/gtest.h>

#include "tests/varigram/drawing/drawing_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/model/chart_arrays.h"

namespace vg::testing {
namespace {

// A run chart of five values labelled "Mon" to "Fri" whose data chart runs from 0 at y 200 to
// 20 at y 0; value 1 carries a comment.
class ChartTips : public DrawingTest {
protected:
    ChartTips() {
        // TNVal and GVMax hold the highest index, not a count, so 4 means five values. They must
        // be set before ResizeChartArrays, and the arrays filled after it.
        WorkingChart& c = chart();
        c.CType = 0;
        c.TNVal = 4;
        c.GVMax = 4;
        ResizeChartArrays(c);
        const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
        for (Integer i = 0; i <= 4; ++i) {
            c.HAxL[i] = days[i];
            c.XData[i] = 5.0f + i;
            c.XDataI[i] = kTrue;
        }
        c.Comments[1] = "new batch";
        ChartGeometry& g = chartGeometry();
        g.sngPartTop[0] = 0;
        g.sngPartBottom[0] = 200;
        g.sngScaleValueAtBottom[0] = 0;
        g.sngScaleValueAtTop[0] = 20;
    }
    static ChartHit hit(Integer region, Integer point, bool onSymbol = false) {
        ChartHit h;
        h.region = region;
        h.point = PointUnderPointer{point, 0, onSymbol};
        return h;
    }
};

TEST_F(ChartTips, PointsAndLabelsNameTheRunCountedFromOne) {
    const ChartTip label = TipForHit(hit(kRegionAxisLabels, 2), 0);
    EXPECT_EQ(label.text, "Run Number=3  Label=Wed");
    EXPECT_EQ(label.pointer, ChartPointer::upArrow);
    EXPECT_EQ(label.infoBox, InfoBoxUse::framesOnly);
    EXPECT_EQ(label.infoPoint, 2);

    // Height 150 is a quarter of the way up the part: 20 * (200 - 150) / 200 = 5. That is the
    // pointer's position on the scale, while the plotted value of point 2 is 5 + 2 = 7. The
    // lengths 40, 18 and 30 match the expected pieces and must change with them.
    const ChartTip onSymbol = TipForHit(hit(kRegionUpperData, 2, true), 150);
    EXPECT_EQ(onSymbol.text.substr(0, 40), "Run Number=3  Label=Wed  Plotted Value=7");
    EXPECT_EQ(onSymbol.text.substr(onSymbol.text.size() - 18), "  (+ position=5)  ");
    EXPECT_EQ(onSymbol.pointer, ChartPointer::hand);
    EXPECT_EQ(onSymbol.infoBox, InfoBoxUse::show);
    EXPECT_EQ(onSymbol.infoText.substr(0, 30), "Label=Wed  Plotted Value=7  UC");

    const ChartTip offSymbol = TipForHit(hit(kRegionUpperData, 2, false), 150);
    EXPECT_EQ(offSymbol.pointer, ChartPointer::crossHair);
    EXPECT_EQ(offSymbol.infoBox, InfoBoxUse::framesOnly) << "the symbols framed, no box";
    // Point -1 stands for no point: inside the data region the info box is then hidden.
    EXPECT_EQ(TipForHit(hit(kRegionUpperData, -1), 150).infoBox, InfoBoxUse::hide);

    // The same five values now form sub-groups, and the tip counts sub-groups from one instead of
    // runs.
    chart().CType = kSubGroupChartType;
    chart().NSam = 4;
    EXPECT_EQ(TipForHit(hit(kRegionAxisLabels, 0), 0).text, "Subgroup Number=1  Label=Mon");
}

TEST_F(ChartTips, RegionsWithoutAPoint) {
    struct Case {
        Integer region;
        ChartPointer pointer;
        const char* text;
    };
    const Case cases[] = {
        {kRegionNone, ChartPointer::noDrop, ""},
        {kRegionFooter, ChartPointer::noDrop, ""},
        {kRegionTitle, ChartPointer::pen, "Click for title menu"},
        {kRegionHAxisTitle, ChartPointer::pen, "Click for horizontal aixs title menu"},
        {kRegionStatsText, ChartPointer::arrow, "Click for statistics menu"},
        {kRegionLowerVAxisTitle, ChartPointer::pen, "Click for vertical aixs title menu"},
        {kRegionUpperScale, ChartPointer::rightArrow, "Click for scale menu"},
        {kRegionLowerDotPlot, ChartPointer::arrow, "Click for dot plot menu"},
        {kRegionLegend, ChartPointer::arrow, "Click for legend menu"},
    };
    for (const Case& c : cases) {
        const ChartTip tip = TipForHit(hit(c.region, -1), 0);
        EXPECT_EQ(tip.pointer, c.pointer) << c.region;
        EXPECT_EQ(tip.text, c.text) << c.region;
        EXPECT_EQ(tip.infoBox, InfoBoxUse::none) << c.region;
    }
}

TEST_F(ChartTips, CommentMarksOfferTheCommentOnlyWhereThereIsOne) {
    const ChartTip with = TipForHit(hit(kRegionCommentRow, 1), 0);
    EXPECT_EQ(with.text, "Click to view comment for Tue");
    EXPECT_EQ(with.pointer, ChartPointer::eye);
    // Point 2 has no comment, so the mark gives no text and an ordinary pointer, yet the symbols
    // are still framed.
    const ChartTip without = TipForHit(hit(kRegionCommentRow, 2), 0);
    EXPECT_EQ(without.text, "");
    EXPECT_EQ(without.pointer, ChartPointer::standard);
    EXPECT_EQ(without.infoBox, InfoBoxUse::framesOnly);
}

TEST_F(ChartTips, TheCommentBoxStaysOnlyOverItsOwnPoint) {
    EXPECT_TRUE(CommentBoxStaysOpen(3, 3));
    EXPECT_FALSE(CommentBoxStaysOpen(3, 4));
    // Twenty values in five sub-groups of four: value 9 is in sub-group 2.
    chart().CType = kSubGroupChartType;
    chart().TNVal = 19;
    // NSam is the highest sub-group number: (19 + 1) / (4 + 1) = 4 values in each, and 9 / 4 gives
    // sub-group 2.
    chart().NSam = 4;
    EXPECT_TRUE(CommentBoxStaysOpen(9, 2));
    EXPECT_FALSE(CommentBoxStaysOpen(9, 3));
}

}  // namespace
}  // namespace vg::testing
