/*
 * Checks which region, point and part of the drawn chart a position falls on, and the text form in
 * which a place is carried to the context menu. The positions are tried against a synthetic layout
 * with fixed coordinates, so the expected hits can be worked out by hand. A symbol under the
 * pointer decides the point and part; otherwise the nearest column does.
 */
#include "varigram/chartwindow/logic/chart_hit_testing.h"

#include <gtest/gtest.h>

#include "tests/varigram/chartwindow/logic/synthetic_chart_layout.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"

namespace vg::testing {
namespace {

// The synthetic layout, and a box of no width at point 3.
class ChartHitTesting : public DrawingTest {
protected:
    ChartHitTesting() {
        LayOutSyntheticChart();
        ChartGeometry& g = chartGeometry();
        g.varSymbolPositions.entry(0, 3) = SymbolBox{160, 100, 0, 10};  // no box: never hit
        // The last point number, which caps the nearest column. Columns lie 20 apart from x = 100,
        // so x = 540 would be column 22 and is brought back to 20.
        chart().GVMax = 20;
    }
};

struct HitCase {
    Single x, y;
    Integer region, point, part;
    bool onSymbol;
    const char* where;
};

TEST_F(ChartHitTesting, RegionsAndPointsOfPositions) {
    // Many rows come in pairs one pixel apart to pin which side an edge belongs to: x = 540 is
    // still the plot and 541 the dot plot, while y = 499 is the footer and 500 is outside. A point
    // of -1 means the region has no column.
    const HitCase cases[] = {
        {141, 101, 1, 2, 0, true, "on the symbol of point 2"},
        {139, 262, 11, 2, 1, true, "on the symbol of point 2 in the lower chart"},
        {160, 100, 1, 3, 0, false, "a box of no width is no symbol: the nearest column"},
        {300, 210, 0, -1, 0, false, "the gap between the two parts"},
        {540, 100, 1, 20, 0, false, "the plot's right edge (nearest column, kept to the last point)"},
        {541, 100, 10, -1, 0, false, "one pixel past the plot's right edge: the dot plot"},
        {540, 250, 11, 20, 1, false, "the right edge of the lower chart"},
        {541, 250, 14, -1, 0, false, "one pixel past it: the lower dot plot"},
        {90, 100, 1, 0, 0, false, "half a spacing left of the first point"},
        {89, 100, 0, -1, 0, false, "further left, still right of the axis, is no column"},
        {145, 320, 3, 2, 0, false, "a label takes its column's point"},
        {145, 340, 4, 2, 0, false, "a comment mark too"},
        {300, 360, 5, -1, 0, false, "the horizontal axis title"},
        {300, 20, 2, -1, 0, false, "the title"},
        {60, 47, 0, -1, 0, false, "above the parts the side columns give nothing"},
        {20, 100, 8, -1, 0, false, "the vertical axis title"},
        {60, 250, 13, -1, 0, false, "the lower scale numbers"},
        {10, 400, 6, -1, 0, false, "the statistics text"},
        {10, 499, 7, -1, 0, false, "the footer down to the frame"},
        {10, 500, 0, -1, 0, false, "the frame's bottom edge"},
    };
    for (const HitCase& c : cases) {
        const ChartHit hit = HitTestChart(c.x, c.y);
        EXPECT_EQ(hit.region, c.region) << c.where;
        EXPECT_EQ(hit.point.point, c.point) << c.where;
        EXPECT_EQ(hit.point.part, c.part) << c.where;
        EXPECT_EQ(hit.point.onSymbol, c.onSymbol) << c.where;
    }
}

TEST_F(ChartHitTesting, NothingIsHitBeforeTheDrawingPlacedItsPoints) {
    // The symbol boxes are still in place, and this position hits point 2 in the table above, so
    // the flag alone must suppress the hit.
    chartGeometry().blnGeometryReady = false;
    EXPECT_EQ(HitTestChart(141, 101).region, kRegionNone);
}

TEST_F(ChartHitTesting, OverlappingSymbolsGiveTheNearestCentreWithItsOwnPart) {
    ChartGeometry& g = chartGeometry();
    g.varSymbolPositions.entry(0, 5) = SymbolBox{200, 210, 20, 20};
    g.varSymbolPositions.entry(1, 6) = SymbolBox{210, 216, 20, 20};
    // Both boxes cover this position. Point 5 is 9 and 5 away, point 6 only 1 and 1, so point 6
    // wins and brings its own part 1, although part 0 was passed in.
    const PointUnderPointer nearer = FindPointInEitherPart(209, 215, 0);
    EXPECT_EQ(nearer.point, 6);
    EXPECT_EQ(nearer.part, 1);
    EXPECT_TRUE(nearer.onSymbol);
    // Equal distances: the first found (part 0 before part 1) wins.
    EXPECT_EQ(FindPointInEitherPart(205, 213, 1).point, 5);
    EXPECT_EQ(FindPointInEitherPart(205, 213, 1).part, 0);
    g.varSymbolPositions.clear();
    // With no symbols to find, the part passed in is returned as it is, here 1.
    const PointUnderPointer column = FindPointInEitherPart(200, 210, 1);
    EXPECT_EQ(column.point, 5) << "no table before the first drawing: the nearest column";
    EXPECT_EQ(column.part, 1);
    EXPECT_FALSE(column.onSymbol);
}

TEST_F(ChartHitTesting, LegendEntriesOfTheSuperimposedView) {
    ShowSuperimposedLegend();
    EXPECT_EQ(HitTestChart(350, 470).region, kRegionLegend);
    EXPECT_EQ(HitTestChart(350, 470).legendEntry, 1);
    EXPECT_EQ(HitTestChart(10, 470).legendEntry, 0);
    // Between two entries the position is on neither, which gives -1; entries count from 0.
    EXPECT_EQ(HitTestChart(200, 470).legendEntry, -1);
    EXPECT_EQ(HitTestChart(10, 440).region, kRegionFooter);
}

TEST(ContextMenuTag, CarriesThePlaceAndRegionAndRefusesOtherText) {
    const ContextMenuPlace place{141.5f, -3, 11};
    const std::string tag = FormatContextMenuTag(place);
    EXPECT_EQ(tag, "141.5,-3;11");
    const std::optional<ContextMenuPlace> back = ParseContextMenuTag(tag);
    // The values are dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 141.5f);
    EXPECT_EQ(back->y, -3);
    EXPECT_EQ(back->region, 11);
    EXPECT_EQ(ParseContextMenuTag(".5,2;3")->x, 0.5f);
    // Each text breaks one piece of the form "x,y;region": a missing separator or number, letters,
    // a fractional region or a doubled comma. None may yield a partly filled place.
    for (const char* bad : {"", "12;3", "12,3", "a,2;3", "1,2;x", "1,2;3.5", "1,,2;3", "1,2;"})
        EXPECT_FALSE(ParseContextMenuTag(bad)) << bad;
}

}  // namespace
}  // namespace vg::testing
