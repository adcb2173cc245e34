// Point information: the point whose symbol lies under a position (the nearest of overlapping
// symbols, with its own chart part), the fall-back to the nearest point by x, and the
// information text with its plotted value, limits, split note and web-page escaping.
#include "varigram/drawing/point_info.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class PointInfoTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        chart() = makeChart(chart_type::kSingleMeasurements, {10, 11, kNoValue, 12.5f, 9});
        WorkingChart& c = chart();
        for (Long i = 0; i <= c.GVMax; ++i) c.HAxL[i] = "Wk " + std::to_string(i + 1);
        c.DecPl[1] = 2;
        c.DecPl[3] = 14;  // two decimal places
        for (Long i = 0; i <= c.GVMax; ++i) {
            c.PointStatsUcl(i, 0) = 12.5f;
            c.PointStatsCentre(i, 0) = 10;
            c.PointStatsLcl(i, 0) = 7.5f;
            c.PointStatsblnUclVisible(i, 0) = c.PointStatsblnCentreVisible(i, 0) = true;
        }
    }
};

TEST_F(PointInfoTest, TheTextGivesTheLabelThePlottedValueAndTheLimitsShownAtThePoint) {
    chart().XDataI[3] = 1;  // questioned
    struct Case {
        Integer point;
        const char* text;
    };
    const Case cases[] = {
        {1, "Label=Wk 2  Plotted Value=11  UCL=12.50  Centre=10.00  LCL=n/a"},
        {3, "Label=Wk 4  Plotted Value=?12.5  UCL=12.50  Centre=10.00  LCL=n/a"},
        {2, "Label=Wk 3  UCL=12.50  Centre=10.00  LCL=n/a"},  // no value
        {-1, ""},
        {5, ""},
    };
    for (const Case& k : cases) EXPECT_EQ(GetPointInfoText(k.point, 0, false, false), k.text) << k.point;
}

TEST_F(PointInfoTest, WithTheSplitNoteThePointThatStartsASplitSaysWhatKindOfSplitItIs) {
    WorkingChart& c = chart();
    setSplits(c, {0, 2, 4});
    c.ManualLim = -1;
    c.blnTrend[1] = true;  // the first split
    c.blnTrend[2] = true;  // the second, of no other kind
    const std::string plain = GetPointInfoText(0, 0, false, false);
    EXPECT_EQ(GetPointInfoText(0, 0, false, true), plain + "\r\nStart of Split (Manual Limits[Trend])");
    EXPECT_EQ(GetPointInfoText(2, 0, false, true), GetPointInfoText(2, 0, false, false) + "\r\nStart of Split [Trend]");
    EXPECT_EQ(GetPointInfoText(4, 0, false, true), GetPointInfoText(4, 0, false, false) + "\r\nStart of Split");
    EXPECT_EQ(GetPointInfoText(1, 0, false, true), GetPointInfoText(1, 0, false, false));
    c.SplitRun[1] = 1;
    EXPECT_EQ(GetPointInfoText(2, 0, false, true),
              GetPointInfoText(2, 0, false, false) + "\r\nStart of Split ('Run' Split - Only Centre Line[Trend])");
}

TEST_F(PointInfoTest, ForAWebPageQuotesBecomeApostrophesAndTheMarkupCharactersAreEscaped) {
    chart().HAxL[1] = "Wk \"2\" <script>&";
    EXPECT_EQ(GetPointInfoText(1, 0, true, false),
              "Label=Wk &#39;2&#39; &lt;script&gt;&amp;  Plotted Value=11  UCL=12.50  Centre=10.00  LCL=n/a");
    EXPECT_EQ(GetPointInfoText(1, 0, false, false).substr(0, 22), "Label=Wk \"2\" <script>&");
}

TEST_F(PointInfoTest, TheNearestOfOverlappingSymbolsWinsWithItsOwnChartPart) {
    ChartGeometry& g = chartGeometry();
    Integer part = 7;
    EXPECT_EQ(GetPointInfoValues(100, 100, -1, part), -1);  // no table yet
    g.varSymbolPositions.create(chart().GVMax);
    g.varSymbolPositions.entry(0, 1) = SymbolBox{100, 100, 10, 10};
    g.varSymbolPositions.entry(1, 2) = SymbolBox{104, 100, 10, 10};
    g.varSymbolPositions.entry(0, 3) = SymbolBox{200, 100, 0, 10};  // no box
    EXPECT_EQ(GetPointInfoValues(103, 101, -1, part), 2);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(GetPointInfoValues(101, 101, -1, part), 1);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(GetPointInfoValues(103, 101, 0, part), 1);  // that part only
    EXPECT_EQ(GetPointInfoValues(200, 100, -1, part), -1);

    // Off the symbols, the nearest point by x, and the part stays as it was.
    g.sngFirstPointX = 50;
    g.sngPointSpacing = 50;
    g.intFirstPointShown = 0;
    g.sngDataRight = 275;
    bool onSymbol = true;
    part = 0;
    EXPECT_EQ(ShowPointInfo(148, 30, onSymbol, part), 2);
    EXPECT_FALSE(onSymbol);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(ShowPointInfo(105, 99, onSymbol, part), 2);
    EXPECT_TRUE(onSymbol);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(ShowPointInfo(20, 99, onSymbol, part), -1);
}

}  // namespace
}  // namespace vg::testing
