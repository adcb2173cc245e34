// The scatter picture on a recording target: its points, titles, result line and least-squares
// line, the scales of its axes, and how it ends on a failure or a cancelled print job.
#include "varigram/scatter/logic/scatter_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/scatter/logic/measurements_chart.h"
#include "tests/varigram/scatter/logic/symbol_squares.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/scatter/logic/scatter_scale.h"

namespace vg {
namespace {

// Stores charts in slots, builds a ScatterCharts from two slot numbers and lets DrawScatterPlot
// draw it on a RecordingTarget. The tests then compare the recorded calls with the plot edges,
// line ends and correlation in the returned result. Two tests go below the picture and call
// LeastSquaresLineEnds and ScatterAxisScaleOf directly with numbers that can be worked out by
// hand. Failures show up as recorded message boxes and not as exceptions, so an empty box list is
// part of the proof that a plot went through. Printing also depends on the shared drawing state,
// which SetUp resets.
class ScatterPlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWorkingChart();
        resetChartSlots();
        resetDrawingState();
        installUserSettings(std::make_shared<MemoryUserSettings>());
        target.SetScaleMode(kScalePixels);
    }

    // Puts the chart into the slot (adding slots up to it).
    void open(Integer slot, const WorkingChart& chart) {
        while (ChartSlots().upper() < slot) ChartSlots().addSlot();
        // Storing takes the chart from the working chart, so this assignment has to come first. It
        // also means that the chart opened last remains the working chart.
        workingChart() = chart;
        StoreChartInSlot(slot);
    }
    ScatterPlotResult draw(Integer xSlot, Integer ySlot, ScatterPlotRequest request, DrawingTarget* on = nullptr) {
        // Built afresh from the slots for each drawing, so two drawings in one test start from the
        // same charts.
        ScatterCharts charts = ScatterCharts::FromSlots(xSlot, ySlot);
        // A null target here means the fixture's own. A test that wants to pass null to
        // DrawScatterPlot must call it directly.
        return DrawScatterPlot(on != nullptr ? on : &target, charts, request);
    }
    static ScatterPlotRequest request(Integer last) {
        ScatterPlotRequest r;
        // The index of the last point, so ten values need 9.
        r.lastPoint = last;
        // The counts in these tests rest on solid symbols, since squares() recognises nothing
        // else.
        r.solidSymbols = true;
        r.titles = {"Scatter Plot", {"Line A", "Line B"}, {"mm", "kg"}};
        return r;
    }

    // The solid squares drawn (one small filled square each; the title's bars are long), as the
    // centres of their boxes.
    static std::vector<std::pair<double, double>> squares(const RecordingTarget& on) {
        std::vector<std::pair<double, double>> centres;
        for (const DrawCall& c : on.lines())
            if (test::IsSymbolSquare(c)) centres.emplace_back((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
        return centres;
    }
    // Matches the whole text, so "Fill" does not find "Fill (Lag 3)".
    std::vector<DrawCall> textsOf(const RecordingTarget& on, const std::string& text) const {
        std::vector<DrawCall> found;
        for (const DrawCall& c : on.texts())
            if (c.text == text) found.push_back(c);
        return found;
    }

    RecordingTarget target{800, 600};
    testing::RecordingWindows windows;
};

TEST_F(ScatterPlotTest, TwoChartsGiveOneSymbolAPointInsideThePlotAndTheResultLineUnderIt) {
    open(0, test::MeasurementsChart({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "Line A"));
    open(1, test::MeasurementsChart({2, 4, 5, 4, 5, 7, 8, 9, 10, 12}, "Line B"));
    const ScatterPlotResult r = draw(0, 1, request(9));
    // The prompt is read only if the check fails, when there is a box to read.
    EXPECT_TRUE(windows.boxes.empty()) << windows.boxes[0].prompt;
    ASSERT_TRUE(r.drawn);
    const auto points = squares(target);
    ASSERT_EQ(points.size(), 10u);
    for (const auto& [x, y] : points) {
        EXPECT_GE(x, r.plotLeft);
        EXPECT_LE(x, r.plotRight);
        EXPECT_GE(y, r.plotTop);
        EXPECT_LE(y, r.plotBottom);
    }
    // Larger values lie further right and higher up.
    EXPECT_LT(points.front().first, points.back().first);
    // Pixels count downwards, so the higher point has the smaller y.
    EXPECT_GT(points.front().second, points.back().second);

    // The sums of squares are 82.5 for x and 88.4 for y, and the sum of products is 83. That gives
    // 83 / sqrt(82.5 * 88.4) = 0.972, which is above the 1% critical value of 0.765 for ten pairs
    // and so earns the stronger wording.
    const std::string line =
        "Correlation=0.972     Probably Significant (1% chance of error)     1%Critical=0.765  5%Critical=0.632";
    const std::vector<DrawCall> result = textsOf(target, line);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_GT(result[0].y1, r.plotBottom);
    EXPECT_EQ(textsOf(target, "Scatter Plot").size(), 1u);
    EXPECT_EQ(textsOf(target, "Line A").size(), 1u);
    // The Y axis's title stands on end.
    ASSERT_EQ(textsOf(target, "Line B").size(), 1u);
    EXPECT_TRUE(textsOf(target, "Line B")[0].turned);

    ASSERT_TRUE(r.lineDrawn);
    // The ends are kept as x, y, x, y, hence the step of two.
    for (int k = 0; k < 4; k += 2) {
        EXPECT_GE(r.line[k], r.plotLeft);
        EXPECT_LE(r.line[k], r.plotRight);
        EXPECT_GE(r.line[k + 1], r.plotTop);
        EXPECT_LE(r.line[k + 1], r.plotBottom);
    }
    // The slope is 83 / 82.5 = 1.0061.
    EXPECT_NEAR(r.correlation.slope, 1.0061, 0.00005);
}

TEST_F(ScatterPlotTest, ALagShiftsTheSeriesLeavesItsLastPointsOutAndNamesItselfInTheTitleWhenAsked) {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) values.push_back(static_cast<float>(i % 7));
    open(0, test::MeasurementsChart(values, "Fill"));
    // The last point stays at 19 although there is a lag: the plot itself leaves out the three
    // points without a partner, and 20 - 3 = 17 squares remain.
    ScatterPlotRequest r = request(19);
    r.titles = {"Lagged Scatter Plot", {"Fill", "Fill"}, {"g", "g"}};
    r.lag = 3;
    r.addLagToTitle = true;
    draw(0, 0, r);
    EXPECT_EQ(squares(target).size(), 17u);
    ASSERT_EQ(textsOf(target, "Fill (Lag 3)").size(), 1u);
    // Being turned shows that it is the Y axis's title, the one that names the lag.
    EXPECT_TRUE(textsOf(target, "Fill (Lag 3)")[0].turned);
    const std::vector<DrawCall> texts = target.texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const DrawCall& c) { return c.text.rfind("AutoCorrelation=", 0) == 0; }),
              1);

    RecordingTarget plain(800, 600);
    plain.SetScaleMode(kScalePixels);
    r.addLagToTitle = false;
    draw(0, 0, r, &plain);
    EXPECT_TRUE(textsOf(plain, "Fill (Lag 3)").empty());
    // Without the lag the two axes carry the same title.
    EXPECT_EQ(textsOf(plain, "Fill").size(), 2u);
}

TEST_F(ScatterPlotTest, AQuestionedValueGetsTheQuestionMarkAndAMissingOneNoSymbol) {
    WorkingChart x = test::MeasurementsChart({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    WorkingChart y = test::MeasurementsChart({3, 1, 4, 1, 5, 9, 2, 6, 5, 3});
    // An XDataI of 1 marks a questioned value and 0 a missing one. They are set in different
    // charts and at different points, since a mark on either side decides for the pair: ten pairs
    // less one of each kind leave eight squares.
    x.XDataI[2] = 1;
    y.XDataI[5] = 0;
    open(0, x);
    open(1, y);
    draw(0, 1, request(9));
    EXPECT_EQ(squares(target).size(), 8u);
    EXPECT_EQ(textsOf(target, "?").size(), 1u);
}

TEST_F(ScatterPlotTest, WithoutTitlesNoAxisTitleIsDrawnAndThePlotGrowsByTheirRoom) {
    open(0, test::MeasurementsChart({1, 2, 3, 4}, "Line A"));
    open(1, test::MeasurementsChart({4, 3, 2, 1}, "Line B"));
    const ScatterPlotResult titled = draw(0, 1, request(3));
    RecordingTarget quick(800, 600);
    quick.SetScaleMode(kScalePixels);
    ScatterPlotRequest r = request(3);
    r.noTitles = true;
    const ScatterPlotResult bare = draw(0, 1, r, &quick);
    for (const char* title : {"Line A", "Line B", "mm", "kg"}) EXPECT_TRUE(textsOf(quick, title).empty()) << title;
    // The plot reaches further down and further left, into the room that the titles of the two
    // axes took.
    EXPECT_GT(bare.plotBottom, titled.plotBottom);
    EXPECT_LT(bare.plotLeft, titled.plotLeft);
}

TEST_F(ScatterPlotTest, TheLeastSquaresLineRunsBetweenThePlotsEdgesAndIsCutToIt) {
    // The plot runs from 10 to 110 across and from 0 to 100 down, with both axes going from 0 to
    // 10, so one unit is ten pixels.
    const PlotFrame frame{10, 0, 110, 100, 0, 10, 10, 0, 10, 10};
    std::array<Integer, 4> ends{};
    // Rising: in through the bottom edge, out through the right edge.
    ASSERT_TRUE(LeastSquaresLineEnds(frame, 1, -5, ends));
    EXPECT_EQ(ends, (std::array<Integer, 4>{60, 100, 110, 50}));
    // Falling: above the plot at its left edge and below it at its right edge, cut to both.
    ASSERT_TRUE(LeastSquaresLineEnds(frame, -2, 15, ends));
    EXPECT_EQ(ends, (std::array<Integer, 4>{35, 0, 85, 100}));
    // Above the whole plot: nothing to draw.
    EXPECT_FALSE(LeastSquaresLineEnds(frame, 0, 20, ends));
}

TEST_F(ScatterPlotTest, AnAxisWithoutSpanGetsAScaleAroundItsValueAndTicksStopAtTheTop) {
    WorkingChart c = test::MeasurementsChart({5, 5, 5});
    // A positive, a zero and a negative value, because a span derived from the value alone would
    // still be nothing at 0.
    for (const Single value : {5.0f, 0.0f, -250.0f}) {
        c.sngMaxScaleValue[0] = c.sngMinScaleValue[0] = value;
        // The power and the step counts are cleared too, so the scale has to come from the value
        // itself.
        c.pt[0] = 0;
        c.Rtim[0] = 0;
        c.Rtim1[0] = 0;
        const ScatterAxisScale axis = ScatterAxisScaleOf(c, 0);
        EXPECT_GT(axis.range, 0) << value;
        EXPECT_LE(axis.min, value);
        EXPECT_GE(axis.max, value);
        EXPECT_FALSE(axis.ticks.empty()) << value;
        EXPECT_FALSE(axis.labels.empty()) << value;
    }
    // A scale from -10 to 0 in steps of 1: eleven ticks, the last at 0.
    c.sngMinScaleValue[0] = -10;
    c.sngMaxScaleValue[0] = 0;
    c.pt[0] = 0;
    c.Pr[0] = 1;
    c.Rstp[0] = 1;
    // Twelve steps of 1 from -10 would run on to 2. The ticks have to end at 0, so the range
    // decides and not the count.
    c.Rtim[0] = 12;  // two steps more than the range holds
    c.Rtim1[0] = 5;
    const ScatterAxisScale axis = ScatterAxisScaleOf(c, 0);
    ASSERT_EQ(axis.ticks.size(), 11u);
    EXPECT_EQ(axis.ticks.back().value, 0);
    // Rtim1 is the number of steps between labels: tick 5, at -5, has one and tick 6 has none.
    EXPECT_TRUE(axis.ticks[5].labelled);
    EXPECT_FALSE(axis.ticks[6].labelled);

    // Charts whose values are all one draw every point and no failure.
    open(0, test::MeasurementsChart({5, 5, 5}));
    open(1, test::MeasurementsChart({0, 0, 0}));
    draw(0, 1, request(2));
    EXPECT_TRUE(windows.boxes.empty());
    // The three points fall on the same spot, but each is still drawn.
    EXPECT_EQ(squares(target).size(), 3u);
}

TEST_F(ScatterPlotTest, ACalculationOnlyDrawsNothingAndFewPairsLeaveTheResultsAtTwo) {
    open(0, test::MeasurementsChart({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    open(1, test::MeasurementsChart({2, 4, 5, 4, 5, 7, 8, 9, 10, 12}));
    ScatterPlotRequest r = request(9);
    r.calcOnly = true;
    ScatterCharts charts = ScatterCharts::FromSlots(0, 1);
    // With calcOnly set no target is needed, and null is allowed.
    const ScatterPlotResult computed = DrawScatterPlot(nullptr, charts, r);
    EXPECT_NEAR(computed.correlation.r, 0.9719, 0.0001);
    EXPECT_FLOAT_EQ(computed.correlation.critical1, 0.765f);
    EXPECT_FALSE(computed.drawn);

    // One pair is left, too few for a coefficient. The value 2 lies outside the range of a
    // correlation, so it cannot be mistaken for a result.
    r.lastPoint = 0;
    ScatterCharts again = ScatterCharts::FromSlots(0, 1);
    const ScatterPlotResult single = DrawScatterPlot(&target, again, r);
    EXPECT_EQ(single.correlation.r, 2);
    EXPECT_EQ(single.correlation.critical5, 2);
    EXPECT_EQ(single.correlation.critical1, 2);
    // The request still has calcOnly set, so nothing reaches the target even though one is given
    // this time.
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(ScatterPlotTest, ACancelledPrintJobEndsThePlotBeforeItsPointsAndStatistics) {
    open(0, test::MeasurementsChart({1, 2, 3, 4}));
    open(1, test::MeasurementsChart({4, 3, 2, 1}));
    RecordingTarget printer(4000, 3000, 3, true);
    // The job counts as printing, and the printer is the very target passed to the drawing. The
    // callback then answers that the job does not go on.
    drawingState().blnPrinting = 1;
    drawingState().printer = &printer;
    drawingState().printJobGoesOn = [] { return false; };
    const ScatterPlotResult r = draw(0, 1, request(3), &printer);
    EXPECT_FALSE(r.drawn);
    // Still the starting value, because the plot stopped before its statistics.
    EXPECT_EQ(r.correlation.r, 2);
    EXPECT_TRUE(squares(printer).empty());
    EXPECT_TRUE(printer.texts().empty());
    // Cancelling is the user's choice and not an error, so there is no message.
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(drawingState().blnPrinting, kTrue);
}

// A target on which no text can be written.
class TextlessTarget : public RecordingTarget {
public:
    using RecordingTarget::RecordingTarget;

protected:
    // Lines and other shapes still work, so a step fails exactly when it writes text.
    void DeviceText(double, double, const std::string&, bool) override { raiseError(errnum::kDeviceIoError); }
};

TEST_F(ScatterPlotTest, AFailingStepIsReportedTriedOnceMoreThenPassedOverAndTheThirdFailureEndsThePlot) {
    open(0, test::MeasurementsChart({1, 2, 3, 4}, "Line A"));
    open(1, test::MeasurementsChart({4, 3, 2, 1}, "Line B"));
    TextlessTarget textless(800, 600);
    textless.SetScaleMode(kScalePixels);
    // Failures are counted over the whole plot and not step by step: two from the title and one
    // from the vertical titles make the three that end it, before a single point is drawn.
    const ScatterPlotResult r = draw(0, 1, request(3), &textless);
    // The title fails twice (once more after the first report), the vertical titles end it.
    ASSERT_EQ(windows.boxes.size(), 3u);
    for (const testing::RecordedBox& box : windows.boxes) {
        EXPECT_EQ(box.prompt, "Error in scatter plot:\nDevice I/O error");
        EXPECT_EQ(box.buttons, kBoxOk);
    }
    EXPECT_FALSE(r.drawn);
    EXPECT_TRUE(squares(textless).empty());
}

TEST_F(ScatterPlotTest, OnTheScreenTheBoldOptionIsOffWhileThePlotIsDrawnAndOnThePrinterItIsUsed) {
    open(0, test::MeasurementsChart({1, 2, 3, 4}, "Line A"));
    open(1, test::MeasurementsChart({4, 3, 2, 1}, "Line B"));
    drawingState().blnBold = kTrue;
    const std::string line = draw(0, 1, request(3)).correlation.text;
    // The option is switched off only for the length of the drawing; the user's choice has to be
    // back afterwards.
    EXPECT_EQ(drawingState().blnBold, kTrue);
    ASSERT_EQ(textsOf(target, line).size(), 1u);
    EXPECT_FALSE(textsOf(target, line)[0].font.bold);

    // The charts are the same, so the result line has the same text and can be looked up on the
    // printer as well.
    RecordingTarget printer(4000, 3000, 3, true);
    for (Long i = 0; i <= 3; ++i) drawingState().sngPrintMargins[i] = 600;
    drawingState().blnPrinting = kTrue;
    drawingState().printer = &printer;
    draw(0, 1, request(3), &printer);
    ASSERT_EQ(textsOf(printer, line).size(), 1u);
    EXPECT_TRUE(textsOf(printer, line)[0].font.bold);
    // Bold on the printer reaches beyond the font: the first line drawn has the bold width too.
    EXPECT_EQ(printer.lines().front().drawWidth, drawingState().intPrintBoldWidth);
}

}  // namespace
}  // namespace vg
