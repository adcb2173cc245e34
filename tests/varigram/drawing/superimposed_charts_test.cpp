// The superimposed view on the recording target: other charts drawn over the current one as
// lines (broken at a missing point, clipped far off the scale), bars (held to the plot) and lags with their
// symbols and question marks, entries left out, and the legend with its warning, its rows and
// the rectangles it records; black in black-and-white printing.
#include "varigram/drawing/superimposed_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/recorded_drawing.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

constexpr Long kRed = RGBColour(220, 0, 0);
constexpr Long kBlue = RGBColour(0, 0, 220);
constexpr Long kOwnLine = RGBColour(90, 90, 90);
constexpr Integer kOpenCircle = 3;

class SuperimposedChartsTest : public DrawingTest {
protected:
    RecordingTarget picture{800, 600};
    WorkingChart current;  // the chart the view is made for, in slot 0

    SuperimposedChartsTest() { resetChartSlots(); }
    ~SuperimposedChartsTest() override { resetChartSlots(); }

    void SetUp() override {
        DrawingTest::SetUp();
        picture.SetScaleMode(kScalePixels);
        current = chartToDraw(chart_type::kSingleMeasurements, {10, 11, 12, 11, 10, 12, 11, 10, 11, 12}, "", "Line A");
        current.LineCol = kOwnLine;
        current.intShowStats = 32;
    }

    // Opens a chart in the next slot with the title, as the view's entry; returns its slot.
    Integer openChart(const std::string& title, const std::vector<Single>& values) {
        WorkingChart other = chartToDraw(chart_type::kSingleMeasurements, values, "", title);
        other.Symb = "";
        ChartSlots().addSlot();
        const Integer slot = static_cast<Integer>(ChartSlots().upper());
        workingChart() = other;
        StoreChartInSlot(slot);
        return slot;
    }
    // The view over the current chart (slot 0) and the charts of the slots given, in that order,
    // with their values by the current chart's points.
    void useView(const std::vector<Integer>& slots, const std::vector<std::vector<Single>>& values,
                 const std::vector<Long>& colours) {
        workingChart() = current;
        StoreChartInSlot(0);
        coreState().intCurrentChartSlot = 0;
        SuperimposeChartsView& view = superimposeCharts();
        view.blnInUse = true;
        RedimSuperimposedCharts(view, static_cast<Integer>(slots.size()));
        view.intWaiChartsToCompare[0] = 0;
        view.vGeneralArray.redim(chart().GVMax, static_cast<Integer>(slots.size()));
        for (std::size_t k = 0; k < slots.size(); ++k) {
            const auto i = static_cast<Integer>(k + 1);
            view.intWaiChartsToCompare[i] = slots[k];
            view.lngLineColours[i] = colours[k];
            view.intSymbolForAll[i] = kOpenCircle;
            for (Integer p = 0; p <= chart().GVMax; ++p) {
                const bool present = p < static_cast<Integer>(values[k].size()) && !std::isnan(values[k][p]);
                view.vGeneralArray.at(0, SuperimposedPoints::kValue, p, i) = present ? values[k][p] : 0;
                view.vGeneralArray.at(0, SuperimposedPoints::kPresence, p, i) = present ? -1 : 0;
                view.vGeneralArray.at(0, SuperimposedPoints::kSymbol, p, i) = 2;
            }
        }
    }
    void draw(bool bothParts = false) {
        picture.calls.clear();
        DrawChartRequest request;
        request.bothChartParts = bothParts;
        Integer first = 0, last = -1;
        DrawChart(picture, first, last, request);
    }
    std::vector<DrawCall> circlesOf(Long colour) const {
        std::vector<DrawCall> out;
        for (const DrawCall& c : picture.callsOf(DrawCall::Kind::Circle)) {
            if (c.colour == colour) out.push_back(c);
        }
        return out;
    }
    std::vector<DrawCall> textsSaying(const std::string& text) const {
        std::vector<DrawCall> out;
        for (const DrawCall& t : picture.texts()) {
            if (t.text == text) out.push_back(t);
        }
        return out;
    }
};

TEST_F(SuperimposedChartsTest, AChartIsDrawnAsALineBrokenAtAMissingPointWithItsSymbolsOnPresentPoints) {
    const Integer b = openChart("Line B", {10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11});
    const std::vector<Single> values = {10.5f, 11, 11.5f, kNoValue, 10.5f, 11, 11.5f, 11, 10.5f, 11};
    useView({b}, {values}, {kRed});
    draw();
    const std::vector<DrawCall> lines = linesOf(picture, kRed);
    // Nine pieces less the two into and out of point 3, and the legend's line sample.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_TRUE(hasLine(picture, kRed, deviceXOf(0), deviceYOf(10.5f), deviceXOf(1), deviceYOf(11)));
    EXPECT_TRUE(hasLine(picture, kRed, deviceXOf(4), deviceYOf(10.5f), deviceXOf(5), deviceYOf(11)));
    EXPECT_FALSE(hasLine(picture, kRed, deviceXOf(2), deviceYOf(11.5f), deviceXOf(4), deviceYOf(10.5f)));
    // An open circle on each present point (and one in the legend).
    EXPECT_EQ(circlesOf(kRed).size(), 9u + 1u);
}

TEST_F(SuperimposedChartsTest, AValueFarOffTheScaleIsClippedAtTheGraphEdgeAndGetsNoSymbol) {
    const Integer b = openChart("Line B", {10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11});
    useView({b}, {{10.5f, 11, 900, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11}}, {kRed});
    draw();
    const WorkingChart& c = chart();
    for (const DrawCall& l : linesOf(picture, kRed)) {
        if (l.y1 >= superimposeCharts().sngTopOfLegendOnGraph) continue;  // the legend's sample
        EXPECT_GE(std::min(l.y1, l.y2), c.GraphTop);
        EXPECT_LE(std::max(l.y1, l.y2), c.GraphBot);
    }
    EXPECT_EQ(circlesOf(kRed).size(), 9u + 1u);
}

TEST_F(SuperimposedChartsTest, BarsAndLagsStandOnTheUpperPartOnlyAndBarsHaveNoSymbols) {
    const std::vector<Single> values = {10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11};
    const Integer b = openChart("Bars", values);
    const Integer l = openChart("Lags", values);
    // Two bars far above and far below the current chart's scale (the scale not fitted to them).
    std::vector<Single> bars = values;
    bars[2] = 900;
    bars[6] = -900;
    useView({b, l}, {bars, values}, {kRed, kBlue});
    superimposeCharts().intDrawStyles[1] = kSuperimposedBars;
    superimposeCharts().intDrawStyles[2] = kSuperimposedLags;
    draw(true);
    const ChartGeometry& g = chartGeometry();
    int boxes = 0;
    for (const DrawCall& c : picture.lines()) {
        if (c.colour != kRed || c.shape != LineShape::Box) continue;
        ++boxes;
        // Every bar inside the upper part's plot.
        EXPECT_GE(std::min(c.y1, c.y2), g.sngPartTop[0] - 1);
        EXPECT_LE(std::max(c.y1, c.y2), g.sngPartBottom[0] + 1);
    }
    EXPECT_EQ(boxes, 10);
    EXPECT_EQ(circlesOf(kRed).size(), 1u);  // the legend's symbol only
    // The lags stand up from the upper part's bottom (zero lies below its scale) and carry
    // their symbols.
    int lags = 0;
    for (const DrawCall& lag : linesOf(picture, kBlue)) {
        if (lag.x1 != lag.x2) continue;  // the legend's sample
        ++lags;
        EXPECT_LE(std::max(lag.y1, lag.y2), g.sngPartBottom[0] + 1);
        EXPECT_GE(std::min(lag.y1, lag.y2), g.sngPartTop[0] - 1);
    }
    EXPECT_EQ(lags, 10);
    EXPECT_EQ(circlesOf(kBlue).size(), 10u + 1u);
}

TEST_F(SuperimposedChartsTest, TheCurrentChartAndAChartListedTwiceAreNeitherDrawnNorListedAgain) {
    const Integer b = openChart("Line B", {10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11});
    const std::vector<Single> values = {10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11};
    useView({0, b}, {values, values}, {kBlue, kRed});
    draw();
    EXPECT_TRUE(linesOf(picture, kBlue).empty());
    EXPECT_EQ(textsSaying("Line A").size(), 2u);  // the title and the legend's first entry
    EXPECT_EQ(textsSaying("Line B").size(), 1u);
}

TEST_F(SuperimposedChartsTest, AViewOfTheChartAloneDrawsNoOtherLinesAndListsItsOneEntry) {
    useView({}, {}, {});
    draw();
    const SuperimposeChartsView& view = superimposeCharts();
    EXPECT_EQ(textsSaying("Line A").size(), 2u);
    EXPECT_EQ(view.lngLineColours[0], kOwnLine);
    ASSERT_TRUE(view.vLegendCoordsArray.contains(0, 3));
    EXPECT_FLOAT_EQ(view.vLegendCoordsArray(0, 0), view.sngTopOfLegendOnGraph);
    EXPECT_GT(view.sngTopOfLegendOnGraph, chart().GraphBot);
    // The values are given back once the legend is drawn.
    EXPECT_TRUE(view.vGeneralArray.empty());
}

TEST_F(SuperimposedChartsTest, AQuestionedPointShowsItsSymbolAndAQuestionMarkToItsRightWhenAsked) {
    setting("Graphs", "PutQuestionMarksToRightOfSymbol", "-1");
    const Integer b = openChart("Line B", {10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11});
    useView({b}, {{10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11}}, {kRed});
    superimposeCharts().vGeneralArray.at(0, SuperimposedPoints::kPresence, 4, 1) = 1;
    draw();
    int marks = 0;
    for (const DrawCall& t : picture.texts()) {
        if (t.text == "?" && t.colour == kRed) {
            ++marks;
            EXPECT_GT(t.x1, deviceXOf(4));
        }
    }
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(circlesOf(kRed).size(), 10u + 1u);
}

TEST_F(SuperimposedChartsTest, TheLegendWrapsIntoRowsAndRecordsEachEntrysRectangle) {
    const std::string longTitle(60, 'W');
    std::vector<Integer> slots;
    std::vector<std::vector<Single>> values;
    for (int k = 0; k < 5; ++k) {
        slots.push_back(
            openChart(longTitle + std::to_string(k), {10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11}));
        values.push_back({10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11});
    }
    useView(slots, values, {kRed, kRed, kRed, kRed, kRed});
    draw();
    const SuperimposeChartsView& view = superimposeCharts();
    const ChartGeometry& g = chartGeometry();
    const Single top = view.sngTopOfLegendOnGraph;
    std::vector<Single> rowTops;
    for (Integer i = 0; i <= 5; ++i) {
        const Single t = view.vLegendCoordsArray(i, 0);
        EXPECT_EQ(std::fmod(t - CInt(top), 2.0f * g.intHalfCharHeight), 0) << i;
        if (std::find(rowTops.begin(), rowTops.end(), t) == rowTops.end()) rowTops.push_back(t);
        // Each entry starts a new row at the left or lies right of the one before.
        if (i > 0 && view.vLegendCoordsArray(i, 0) == view.vLegendCoordsArray(i - 1, 0)) {
            EXPECT_GT(view.vLegendCoordsArray(i, 3), view.vLegendCoordsArray(i - 1, 1));
        } else if (i > 0) {
            EXPECT_EQ(view.vLegendCoordsArray(i, 3), 0);
        }
        EXPECT_LE(view.vLegendCoordsArray(i, 1), g.sngFrameRight);
    }
    EXPECT_GT(rowTops.size(), 2u);
    // The legend's height is a row per row, and measuring it records nothing.
    superimposeCharts().sngTopOfLegendOnGraph = -5;
    const Single height = DrawSuperimposedLegend(picture, true, 0);
    EXPECT_EQ(height, 2.0f * g.intHalfCharHeight * static_cast<Single>(rowTops.size()));
    EXPECT_EQ(superimposeCharts().sngTopOfLegendOnGraph, -5);
}

TEST_F(SuperimposedChartsTest, UnmatchedLabelsAddAWarningRowRedOnScreenAndBlackInBlackAndWhitePrint) {
    const Integer b = openChart("Line B", {10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11});
    useView({b}, {{10.5f, 11, 11.5f, 11, 10.5f, 11, 11.5f, 11, 10.5f, 11}}, {kRed});
    superimposeCharts().blnSomeHorizontalAxisLabelsDoNotMatch = true;
    draw();
    const std::string warning = "Some of the horizontal axis labels do not match with those shown";
    ASSERT_EQ(textsSaying(warning).size(), 1u);
    EXPECT_EQ(textsSaying(warning)[0].colour, RGBColour(255, 0, 0));
    EXPECT_EQ(DrawSuperimposedLegend(picture, true, 0), 2 * 2.0f * chartGeometry().intHalfCharHeight);

    superimposeCharts().vGeneralArray.redim(chart().GVMax, 1);
    for (Integer p = 0; p <= chart().GVMax; ++p) {
        superimposeCharts().vGeneralArray.at(0, SuperimposedPoints::kValue, p, 1) = 14;
        superimposeCharts().vGeneralArray.at(0, SuperimposedPoints::kPresence, p, 1) = -1;
    }
    state().blnPrinting = -1;
    state().blnBlackAndWhite = true;
    picture.calls.clear();
    Integer first = 0, last = -1;
    DrawChart(printer, first, last, {});
    for (const DrawCall& t : printer.texts()) {
        if (t.text == warning || t.text == "Line B") {
            EXPECT_EQ(t.colour, kBlack) << t.text;
        }
    }
    EXPECT_TRUE(linesOf(printer, kRed).empty());
    EXPECT_FALSE(printer.lines().empty());
}

}  // namespace
}  // namespace vg::testing
