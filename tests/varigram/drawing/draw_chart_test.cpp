// DrawChart on the recording target: where the frame, title, axis and labels come out for the
// margins, grid cells and chart types, the label frequency, the error report, and that a
// drawing leaves the saved chart as it was.
#include "varigram/drawing/draw_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/stats/calculate_limits.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"

namespace vg::testing {
namespace {

class DrawChartTest : public DrawingTest {
protected:
    DrawChartTest() { resetChartDrawingServices(); }
    ~DrawChartTest() override { resetChartDrawingServices(); }

    RecordingTarget picture{800, 600};

    void SetUp() override {
        DrawingTest::SetUp();
        picture.SetScaleMode(kScalePixels);
    }

    void useChart(Integer type, const std::vector<Single>& values, const std::string& title = "Line 3") {
        chart() = chartToDraw(type, values, "", title);
    }

    void draw(DrawChartRequest request = {}, Integer first = 0, Integer last = -1) {
        DrawChart(picture, first, last, request);
        drawnFirst = first;
        drawnLast = last;
    }

    // The horizontal lines of the frame's top side, as the target got them.
    std::vector<DrawCall> linesAt(double y1, double y2) const {
        std::vector<DrawCall> out;
        for (const DrawCall& l : picture.lines()) {
            if (l.y1 == y1 && l.y2 == y2) out.push_back(l);
        }
        return out;
    }
    const DrawCall* textCall(const std::string& text) const {
        for (const DrawCall& c : picture.calls) {
            if (c.kind == DrawCall::Kind::Text && c.text == text) return &c;
        }
        return nullptr;
    }

    Integer drawnFirst = 0, drawnLast = 0;
};

const std::vector<Single> kTwentyFive = {5, 6, 7, 5, 6, 8, 7, 6, 5, 4, 6, 7, 8, 6, 5, 7, 6, 5, 6, 7, 8, 6, 5, 6, 7};

TEST_F(DrawChartTest, MarginsPutTheFrameInsideThemAndEveryPointIsShown) {
    useChart(chart_type::kRun, kTwentyFive);
    DrawChartRequest request;
    request.margins = std::vector<Single>{10, 20, 30, 40};
    draw(request);

    EXPECT_EQ(drawnFirst, 0);
    EXPECT_EQ(drawnLast, 24);
    EXPECT_FLOAT_EQ(state().sngGraphLeft, 40);
    const ChartGeometry& g = chartGeometry();
    EXPECT_FLOAT_EQ(g.sngFrameLeft, 40);
    EXPECT_FLOAT_EQ(g.sngFrameRight, 779);
    EXPECT_FLOAT_EQ(g.sngFrameTop, 10);
    EXPECT_FLOAT_EQ(g.sngFrameBottom, 569);
    EXPECT_EQ(chart().GraphWdth, 740);
    // The frame's top side, drawn when the title is measured and again at the end.
    const std::vector<DrawCall> top = linesAt(10, 10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].x1, 40);
    EXPECT_EQ(top[0].x2, 779);
    EXPECT_TRUE(g.blnGeometryReady);
}

TEST_F(DrawChartTest, AGridCellGetsItsQuarterAndItsFontFactor) {
    useChart(chart_type::kRun, kTwentyFive);
    state().intMultiCols = 2;
    state().intMultiRows = 2;
    state().intMultiCol = 2;
    state().intMultiRow = 1;
    DrawChartRequest request;
    request.areaPart = kAreaGridCell;
    draw(request);

    EXPECT_FLOAT_EQ(state().sngMultiFontFactor, 0.5f);
    const ChartGeometry& g = chartGeometry();
    EXPECT_FLOAT_EQ(g.sngFrameLeft, 400);
    EXPECT_FLOAT_EQ(g.sngFrameRight, 799);
    EXPECT_FLOAT_EQ(g.sngFrameTop, 0);
    EXPECT_FLOAT_EQ(g.sngFrameBottom, 299);
    // Every font of the cell is half size: the default font's 8.25 points give 4.125.
    EXPECT_FLOAT_EQ(picture.FontSize(), 4.125f);
}

TEST_F(DrawChartTest, FontFactorOfTheCallWinsOverTheGrid) {
    useChart(chart_type::kRun, kTwentyFive);
    DrawChartRequest request;
    request.fontScaleOverride = 0.8f;
    draw(request);
    EXPECT_FLOAT_EQ(state().sngMultiFontFactor, 0.8f);
}

TEST_F(DrawChartTest, TitleIsCentredInTheGraphWidthAndTheGraphStartsBelowIt) {
    useChart(chart_type::kRun, kTwentyFive, "Output");
    draw();
    // 12 points: a character 8 pixels wide, a line 16 high; "Output" is 48 wide.
    const DrawCall* title = textCall("Output");
    ASSERT_NE(title, nullptr);
    const ChartGeometry& g = chartGeometry();
    EXPECT_EQ(g.intTitleBlockWidth, 48);
    EXPECT_EQ(g.intTitleBlockHeight, 16);
    // g = Int(16 / 16) = 1: x = Int((800 - 48 - 6) / 2) + 3 = 376, y = 0 + 2.
    EXPECT_EQ(title->x1, 376);
    EXPECT_EQ(title->y1, 2);
    // The title band 16 + 4 * Int(16 / 8) = 24 and half a character height (6) above the chart.
    EXPECT_FLOAT_EQ(g.sngChartTop, 30);
}

TEST_F(DrawChartTest, PartitionNumberJoinsTheTitleWhenTheChartHasPartitions) {
    useChart(chart_type::kRun, kTwentyFive, "Output");
    chart().NumPartitions = 3;
    chart().blnAddPartitionNumberToTitle = true;
    DrawChartRequest request;
    request.partitionNumber = 2;
    draw(request);
    EXPECT_NE(textCall("Output:2"), nullptr);
}

TEST_F(DrawChartTest, RunChartAxisLabelsAndPointsLieWhereTheLayoutPutsThem) {
    useChart(chart_type::kRun, kTwentyFive);
    draw();
    const WorkingChart& c = chart();
    const ChartGeometry& g = chartGeometry();
    const ChartTextMeasures& m = chartTextMeasures();
    // Half a character of the default font: 5.5 by 11 pixels halved and rounded: 3 and 6.
    EXPECT_EQ(g.intHalfCharWidth, 3);
    EXPECT_EQ(g.intHalfCharHeight, 6);
    // The vertical axis title turned: its height (10 points, 13.33 pixels) is its width on end.
    EXPECT_EQ(m.intVAxisTitleHeight, 13);
    // The left end: scale numbers + half height + axis title + two half widths + half the
    // first label ("1": Int(5.5 / 2 + 0.5) + 1 = 4) + two thirds of a half width.
    EXPECT_EQ(c.GraphLAxis, CInt(g.intScaleNumberWidth + 6 + 13 + 6 + 4 + 2.0));
    EXPECT_FLOAT_EQ(g.sngAxisX, c.GraphLAxis - 4);
    // The right end: the width less two half widths, a scale number's height and half the
    // last label ("25": Int(11 / 2 + 0.5) = 6, less 1).
    EXPECT_EQ(c.Gdpl, c.GraphWdth);
    EXPECT_EQ(c.AxisE, CInt(800 - 6 - g.intScaleNumberHeight - 6 + 1));
    EXPECT_FLOAT_EQ(g.sngFirstPointX, c.GraphLAxis);
    EXPECT_FLOAT_EQ(g.sngPointSpacing, (c.AxisE - c.GraphLAxis) / 24.0f);
    EXPECT_EQ(c.ELen, 11);
    // The vertical axis runs from two pixels above the graph to its bottom.
    bool axisDrawn = false;
    for (const DrawCall& l : picture.lines()) {
        axisDrawn |= l.x1 == g.sngAxisX && l.x2 == g.sngAxisX && l.y1 == c.GraphTop - 2 && l.y2 == c.GraphBot;
    }
    EXPECT_TRUE(axisDrawn);
    // The axis title reads upwards, centred on the part's height.
    const DrawCall* vaxis = textCall("Length");
    ASSERT_NE(vaxis, nullptr);
    EXPECT_TRUE(vaxis->turned);
}

TEST_F(DrawChartTest, SingleMeasurementsWithBothPartsStackTheRangesUnderTheValues) {
    useChart(chart_type::kSingleMeasurements, kTwentyFive);
    DrawChartRequest request;
    request.bothChartParts = true;
    draw(request);
    const ChartGeometry& g = chartGeometry();
    const WorkingChart& c = chart();
    EXPECT_EQ(c.GType, 0);  // set back after the part loop
    EXPECT_FLOAT_EQ(g.sngPartTop[0], g.sngChartTop);
    EXPECT_FLOAT_EQ(g.sngPartBottom[0], CInt(g.sngChartTop + (g.sngChartBottom - g.sngChartTop) * 0.75 -
                                             g.intScaleNumberHeight - g.sngHalfCharSize));
    EXPECT_FLOAT_EQ(g.sngPartTop[1], CInt(g.sngPartBottom[0] + g.intScaleNumberHeight + 1.5 * g.sngHalfCharSize));
    EXPECT_FLOAT_EQ(g.sngPartBottom[1], g.sngChartBottom);
    // Only the first part gets the title.
    int titles = 0;
    for (const DrawCall& t : picture.texts()) titles += t.text == "Line 3" || t.text == "Ranges";
    EXPECT_EQ(titles, 1);
    // The band between the parts is at least three lines thick.
    const double middle = Int((g.sngPartBottom[0] + g.sngPartTop[1]) / 2);
    EXPECT_EQ(linesAt(middle - 1, middle - 1).size() + linesAt(middle, middle).size() +
                  linesAt(middle + 1, middle + 1).size(),
              3u);
}

TEST_F(DrawChartTest, SeveralChartsViewShowsTheLowerPartItAsksFor) {
    useChart(chart_type::kSingleMeasurements, kTwentyFive);
    multiChartsShow().blnInUse = true;
    multiChartsShow().intGTypeShown = 1;
    draw();
    EXPECT_EQ(chart().GType, 1);
    EXPECT_NE(textCall("Ranges"), nullptr);
    EXPECT_EQ(textCall("Line 3"), nullptr);
}

TEST_F(DrawChartTest, RunChartWithBothPartsDrawsOnlyItsOnePart) {
    useChart(chart_type::kRun, kTwentyFive);
    DrawChartRequest request;
    request.bothChartParts = true;
    draw(request);
    EXPECT_EQ(chart().GType, 0);
    EXPECT_FLOAT_EQ(chartGeometry().sngPartBottom[0], chartGeometry().sngChartBottom);
}

TEST_F(DrawChartTest, OneShownPointStandsCentredWithoutAnError) {
    useChart(chart_type::kRun, {5});
    draw();
    const ChartGeometry& g = chartGeometry();
    const WorkingChart& c = chart();
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(g.intPointSpan, 0);
    EXPECT_FLOAT_EQ(g.sngPointSpacing, 0);
    EXPECT_FLOAT_EQ(g.sngFirstPointX, (c.GraphLAxis + c.AxisE) / 2.0f);
    EXPECT_FLOAT_EQ(PointIndexToPosition(0), g.sngFirstPointX);
    EXPECT_EQ(PositionToPointIndex(g.sngFirstPointX), 0);
}

struct FrequencyCase {
    Single extent;
    Single axis;
    Integer span;
    Integer labelType;
    Integer every;
};

class LabelFrequencyTest : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(LabelFrequencyTest, FitsTheLabelsAndAlwaysEnds) {
    const FrequencyCase& f = GetParam();
    EXPECT_EQ(LabelFrequency(f.extent, f.axis, f.span, f.labelType), f.every);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelFrequencyTest,
                         ::testing::Values(
                             // 25 labels 40 wide over 300: room 12.5, 25, then 62.5 at every 5th.
                             FrequencyCase{40, 300, 24, 0, 5},
                             // Dates count up one by one: 50 at every 4th.
                             FrequencyCase{40, 300, 24, 3, 4},
                             // A label type from a damaged file counts as point numbers.
                             FrequencyCase{40, 300, 24, 9, 5}, FrequencyCase{40, 300, 24, -3, 5},
                             // No room at all: the search ends past the points shown.
                             FrequencyCase{40, 0, 24, 0, 50}, FrequencyCase{40, 0, 24, 4, 25},
                             FrequencyCase{40, -10, 24, 0, 50},
                             // One point shown: no search.
                             FrequencyCase{40, 300, 0, 0, 1}));

TEST_F(DrawChartTest, AFailingStepReportsItsLocationAndOkGoesOn) {
    useChart(chart_type::kRun, kTwentyFive);
    setting("Graphs", "DisplayBold", "bold");
    windows.answers = {kAnswerOk};
    draw();
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].title, "Error in Graph");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxOkCancel + kBoxExclamation);
    EXPECT_EQ(windows.boxes[0].prompt,
              "There is a problem drawing the chart. This is probably due to a problem with Varigram or an Add-on."
              "\r\nPlease accept our apologies!\r\n\r\nError: 13: Type mismatch\r\nLocation: DGE Start Fonts "
              "(default)\r\n\r\n(After about 1 minute Cancel will be assumed.)");
    // The rest of the chart is drawn: the frame when the title is measured and at the end.
    EXPECT_EQ(linesAt(0, 0).size(), 2u);
    EXPECT_TRUE(chartGeometry().blnGeometryReady);
}

// The font steps of a chart part are guarded one by one: a vertical axis title too wide to
// measure is reported at its own step, the turned font is put back, and the other titles, the
// statistics and the graph texts are still measured.
TEST_F(DrawChartTest, AFontStepThatFailsLeavesTheOtherFontStepsToRun) {
    useChart(chart_type::kRun, kTwentyFive);
    chart().VAxis[0] = std::string(6000, 'W');
    chart().HAxisTitle = "Day";
    windows.answers = std::deque<int>(20, kAnswerOk);
    chartTextMeasures() = ChartTextMeasures{};
    draw();
    ASSERT_FALSE(windows.boxes.empty());
    EXPECT_NE(windows.boxes[0].prompt.find("Error: 6: Overflow\r\nLocation: DGE Start Fonts (vaxis)2\r\n"),
              std::string::npos)
        << windows.boxes[0].prompt;
    const ChartTextMeasures& m = chartTextMeasures();
    EXPECT_GT(m.intHAxisTitleWidth, 0);
    EXPECT_GT(m.intStatsLineHeight, 0);
    EXPECT_GT(m.intGTextLineHeight, 0);
    EXPECT_FALSE(picture.RotatedFontSelected());
    EXPECT_FALSE(state().blnRotatedFontSelected);
    EXPECT_TRUE(chartGeometry().blnGeometryReady);
}

TEST_F(DrawChartTest, CancelOrNoAnswerEndsTheDrawingAndTheFinishStillRuns) {
    for (const int answer : {kAnswerCancel, kAnswerNone}) {
        useChart(chart_type::kRun, kTwentyFive);
        picture.calls.clear();
        windows.boxes.clear();
        setting("Graphs", "DisplayBold", "bold");
        windows.answers = {answer};
        state().blnBold = 0;
        draw();
        EXPECT_EQ(windows.boxes.size(), 1u) << answer;
        EXPECT_TRUE(picture.lines().empty()) << answer;
        EXPECT_FALSE(chartGeometry().blnGeometryReady) << answer;
        EXPECT_EQ(state().blnBold, 0) << answer;
    }
}

// Callers learn from the drawing state that the picture is not whole, whatever the answer; the
// next drawing starts its count again.
TEST_F(DrawChartTest, TheDrawingLeavesTheNumberOfFailingStepsItReported) {
    useChart(chart_type::kRun, kTwentyFive);
    state().lngDrawingErrorsReported = 7;
    draw();
    EXPECT_EQ(state().lngDrawingErrorsReported, 0) << "a good drawing";
    for (const int answer : {kAnswerOk, kAnswerCancel, kAnswerNone}) {
        setting("Graphs", "DisplayBold", "bold");
        windows.boxes.clear();
        windows.answers = {answer};
        draw();
        EXPECT_EQ(state().lngDrawingErrorsReported, Long(windows.boxes.size())) << answer;
        EXPECT_EQ(state().lngDrawingErrorsReported, 1) << answer;
        setting("Graphs", "DisplayBold", "0");
        draw();
        EXPECT_EQ(state().lngDrawingErrorsReported, 0) << answer;
    }
}

TEST_F(DrawChartTest, ACancelledPrintJobEndsTheDrawingBeforeTheFrame) {
    useChart(chart_type::kRun, kTwentyFive);
    RecordingTarget paper{2000, 3000, 2.4f, true};
    state().blnPrinting = kTrue;
    state().printer = &paper;
    state().printJobGoesOn = [] { return false; };
    Integer first = 0, last = -1;
    DrawChart(paper, first, last, {});
    EXPECT_TRUE(paper.lines().empty());
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(DrawChartTest, PrintingLaysTheChartOutInsideThePrintMargins) {
    useChart(chart_type::kRun, kTwentyFive);
    RecordingTarget paper{2000, 3000, 15, true};
    paper.SetScaleMode(kScalePixels);
    state().blnPrinting = kTrue;
    state().printer = &paper;
    for (Long i = 0; i <= 3; ++i) state().sngPrintMargins[i] = 1440;
    paper.physicalOffsetX = 24;  // 360 twips at 15 twips a pixel
    paper.physicalOffsetY = 24;
    paper.pageWidthTwips = (2000 + 48) * 15;
    paper.pageHeightTwips = (3000 + 48) * 15;
    Integer first = 0, last = -1;
    DrawChart(paper, first, last, {});
    // (1440 - 360) / 15 = 72 on every side.
    EXPECT_FLOAT_EQ(state().sngGraphLeft, 72);
    EXPECT_FLOAT_EQ(chartGeometry().sngFrameTop, 72);
    EXPECT_FLOAT_EQ(chartGeometry().sngFrameRight, 2000 - 72 - 1);
    EXPECT_FLOAT_EQ(chartGeometry().sngFrameBottom, 3000 - 72 - 1);
}

class SavedChartTest : public DrawChartTest {
protected:
    std::string savedText() {
        ChartWriteOptions options;
        options.now = [] { return Date{45000}; };
        ChartWriteResult result;
        WorkingChart copy = chart();
        return FormatChartFile(copy, "/tmp/drawn.vgc", options, result);
    }
};

TEST_F(SavedChartTest, DrawingNeverChangesWhatASaveWrites) {
    useChart(chart_type::kSingleMeasurements, kTwentyFive, "Week*FenmoorAutoChart*abc plan");
    chart().intShowStats = 0;
    chart().blnChartChanged = false;
    // The labels read as dates: the first week ends at point 6, so the drawing splits there.
    Integer splitsWhileDrawing = 0;
    chartDrawingServices().checkDateLabels = [] { return Integer{6}; };
    chartDrawingServices().managementInfoText = [&] {
        splitsWhileDrawing = chart().SplitP;
        return std::string();
    };
    const std::string before = savedText();
    DrawChartRequest request;
    request.bothChartParts = true;
    draw(request);
    EXPECT_EQ(splitsWhileDrawing, 2);
    EXPECT_NE(textCall("Week plan"), nullptr);
    EXPECT_FALSE(chart().blnChartChanged);
    EXPECT_EQ(chart().SplitP, 1);
    EXPECT_EQ(chart().intShowStats, 0);
    EXPECT_EQ(savedText(), before);
}

TEST_F(SavedChartTest, AnImposedScaleLastsOnlyForTheDrawing) {
    useChart(chart_type::kRun, kTwentyFive);
    const Single top = chart().sngMaxScaleValue[0];
    const Single bottom = chart().sngMinScaleValue[0];
    multiChartsShow().blnInUse = true;
    multiChartsShow().blnHarmoniseScales = true;
    multiChartsShow().sngMaximumValueForScale[0] = 100;
    multiChartsShow().sngMinimumValueForScale[0] = 0;
    draw();
    EXPECT_FLOAT_EQ(chartGeometry().sngScaleValueAtTop[0], 100);
    EXPECT_FLOAT_EQ(chartGeometry().sngScaleValueAtBottom[0], 0);
    EXPECT_FLOAT_EQ(chart().sngMaxScaleValue[0], top);
    EXPECT_FLOAT_EQ(chart().sngMinScaleValue[0], bottom);
}

TEST_F(DrawChartTest, ARecalculationNoticeShowsOnceUntilTheDataChange) {
    useChart(5, {3, 4, 2, 6, 7, 6});
    setSplits(chart(), {0, 3});
    windows.boxes.clear();
    auto notices = [&] {
        const std::vector<std::string> prompts = windows.prompts();
        return std::count(prompts.begin(), prompts.end(), std::string(kWrongNpSampleSizeMessage));
    };
    draw();
    draw();
    draw();
    EXPECT_EQ(notices(), 1);
    chart().XData[2] = 3;
    draw();
    draw();
    EXPECT_EQ(notices(), 2);
    chart().CType = 6;
    draw();
    EXPECT_EQ(notices(), 3);
}

}  // namespace
}  // namespace vg::testing
