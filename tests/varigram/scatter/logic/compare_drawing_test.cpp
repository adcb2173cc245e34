// The comparison of charts drawn on a recording target: its titles and legend for one chart,
// several charts and the rows of a sub-group chart; the scale with centring and the zero line;
// bars of lags and lines of limits; gaps and questioned points; the label and grid steps; the
// failure report once per drawing; the print job's Cancel; and the charts left as they were.
#include "varigram/scatter/logic/compare_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/logic/recording_target.h"
#include "runtime/errors.h"
#include "tests/support/recording_windows.h"
#include "tests/varigram/scatter/logic/measurements_chart.h"
#include "tests/varigram/scatter/logic/scatter_fixture.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/scatter/logic/scatter_view.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

// A recording target whose lines of one colour fail, as a device that cannot draw them.
class FailingTarget : public RecordingTarget {
public:
    using RecordingTarget::RecordingTarget;
    // No RGB colour is negative, so -1 lets each line through until a test picks the colour that
    // fails.
    Long failingColour = -1;
    // Counts the throws, so that a test can tell many failures from the single box that reports
    // them.
    int failures = 0;

protected:
    // The throw comes before the base class is called, so a failed line leaves no trace among the
    // recorded calls; lines of other colours are recorded as usual.
    void DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) override {
        if (colour == failingColour) {
            ++failures;
            throw BasicError(6);
        }
        RecordingTarget::DeviceLine(x1, y1, x2, y2, colour, shape);
    }
};

// open() fills the chart slots, comparing() builds the request and draw() runs it on the member
// target. The query helpers below then search the recorded calls. Those calls pile up from one
// drawing to the next, so a test that examines a later drawing empties target.calls first.
class CompareDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetScatterState();
        target.SetScaleMode(kScalePixels);
    }
    // The drawing state is shared by the whole program. Without this reset the printing flag and
    // the job callback set by the print test would reach the tests that run after it.
    void TearDown() override { resetDrawingState(); }

    // Each chart passes through the working chart, because storing takes only a slot number.
    // Loading slot 0 at the end makes the first chart the working one again instead of the last.
    static void open(const std::vector<WorkingChart>& charts) {
        for (std::size_t i = 0; i < charts.size(); ++i) {
            // The first slot is already there after a reset, so only the second and later charts
            // add one.
            if (i > 0) ChartSlots().addSlot();
            workingChart() = charts[i];
            StoreChartInSlot(static_cast<Integer>(i));
        }
        LoadChartFromSlot(0);
    }
    // A chart of single measurements with filled squares, its labels "a1", "a2", ...
    static WorkingChart chart(const std::vector<float>& values, const std::string& title) {
        WorkingChart c = test::MeasurementsChart(values, title);
        // TNVal is the index of the last point, not the number of points, hence the inclusive
        // bound.
        for (Long p = 0; p <= c.TNVal; ++p) {
            c.Symbol[p] = 2;
            c.HAxL[p] = "a" + std::to_string(p + 1);
        }
        c.VAxis[0] = "Length";
        c.HAxisTitle = "Sample";
        return c;
    }
    // Ticks the first part of slots 0 to entries - 1, with the list position equal to the slot, so
    // chart i is expected in CompareColour(i). The options are all unticked here, and a test ticks
    // just the one it examines.
    static ScatterComparison comparing(Integer entries, bool rows = false) {
        ScatterComparison c;
        for (Integer i = 0; i < entries; ++i) c.ticked.push_back({ChartListItemData(i, false), i});
        c.graphsFromRows = rows;
        c.options.together = c.options.equalDistribution = c.options.varySymbols = kUnticked;
        c.options.zeroLine = c.options.joinBetweenMissing = kUnticked;
        return c;
    }
    CompareDrawing draw(const ScatterComparison& c) {
        // A new CompareCharts for each drawing, so nothing gathered for one comparison carries
        // over to the next.
        CompareCharts charts;
        return DrawManyGraphs(target, charts, c);
    }

    // The whole text has to match, and its direction too: a vertical axis title is found only with
    // turned set, and the same words written upright do not count.
    bool drew(const std::string& text, bool turned = false) const {
        const std::vector<DrawCall> texts = target.texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const DrawCall& t) { return t.text == text && t.turned == turned; });
    }
    // The colour of the last text written so: a legend entry's, after a title of the same words.
    Long colourOfText(const std::string& text) const {
        // Stays -1 when the text was never written, which equals no RGB colour, so a comparison
        // with CompareColour then fails.
        Long colour = -1;
        for (const DrawCall& t : target.texts())
            if (t.text == text) colour = t.colour;
        return colour;
    }
    // The legend's sample square is counted along with the graph's own, which is why the expected
    // counts are written as the points plus 1.
    std::size_t squaresIn(Long colour) const {
        const std::vector<DrawCall> lines = target.lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const DrawCall& l) {
            return l.shape == LineShape::FilledBox && l.colour == colour;
        }));
    }
    // Joins between points and the bars of lags are both plain lines and both come back from here;
    // a caller tells them apart by their coordinates. Filled boxes are left out.
    std::vector<DrawCall> linesIn(Long colour) const {
        std::vector<DrawCall> out;
        for (const DrawCall& l : target.lines())
            if (l.shape == LineShape::Line && l.colour == colour) out.push_back(l);
        return out;
    }
    // Horizontal lines from the vertical axis across the plot, but the horizontal axis itself.
    std::size_t linesAcross(const CompareDrawing& d) const {
        const std::vector<DrawCall> lines = target.lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const DrawCall& l) {
            // The line has to run past the right edge of the plot, not just up to it, so a level
            // join between two points inside the plot is not counted.
            return l.shape == LineShape::Line && l.y1 == l.y2 && l.x1 == d.axisX && l.x2 > d.plotRight &&
                   l.y1 != d.plotBottom;
        }));
    }
    // Texts written left of the vertical axis beside the plot, upright: the scale's numbers.
    std::size_t scaleNumbers(const CompareDrawing& d) const {
        const std::vector<DrawCall> texts = target.texts();
        return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), [&](const DrawCall& t) {
            // The vertical title is excluded because it is turned, and the labels under the
            // horizontal axis because they lie below plotBottom.
            return !t.turned && t.x1 < d.axisX && t.y1 < d.plotBottom;
        }));
    }

    RecordingTarget target{800, 600};
    // Message boxes are recorded in boxes and answered from answers. An empty boxes list therefore
    // shows that a drawing reported no failure.
    testing::RecordingWindows windows;
};

TEST_F(CompareDrawingTest, TitlesAndLegendFollowWhatIsCompared) {
    // The last argument is the index of the last sub-group: 100 values in 20 sub-groups make 5 in
    // each, and so the five rows expected in the legend.
    WorkingChart rows = testing::makeChart(chart_type::kSubgroup, std::vector<Single>(100, 1), 19);
    rows.Title[0] = "Bores";
    rows.VAxis[0] = "Diameter";
    open({chart({1, 3, 2, 4}, "Line A"), chart({2, 2, 5, 1}, "Line B"), rows});
    struct Case {
        const char* what;
        ScatterComparison comparison;
        std::string title, verticalTitle;
        std::vector<std::string> legend;
    };
    // Starts with nothing ticked and then ticks the sub-group chart alone, which lies in slot 2
    // and at list position 2.
    ScatterComparison rowsOfC = comparing(0, true);
    rowsOfC.ticked = {{ChartListItemData(2, false), 2}};
    // Two charts without titles: the legend is still expected, since it is all that tells the
    // graphs apart.
    ScatterComparison quick = comparing(2);
    quick.noTitles = true;
    for (const Case& c : {
             Case{"one chart", comparing(1), "Line A", "Length", {"Line A"}},
             Case{"two charts", comparing(2), "Comparing Charts", "", {"Line A", "Line B"}},
             Case{"rows", rowsOfC, "Bores", "Diameter", {"Row 1", "Row 2", "Row 3", "Row 4", "Row 5"}},
             Case{"no titles", quick, "", "", {"Line A", "Line B"}},
         }) {
        target.calls.clear();
        const CompareDrawing d = draw(c.comparison);
        EXPECT_TRUE(d.complete) << c.what;
        EXPECT_EQ(d.graphs, static_cast<Integer>(c.legend.size())) << c.what;
        if (!c.title.empty()) {
            EXPECT_TRUE(drew(c.title)) << c.what;
        }
        // Looks for both vertical titles, so that one written where none is wanted fails as well.
        // Two compared charts get none, even though both have "Length".
        EXPECT_EQ(drew("Length", true) || drew("Diameter", true), !c.verticalTitle.empty()) << c.what;
        if (!c.verticalTitle.empty()) {
            EXPECT_TRUE(drew(c.verticalTitle, true)) << c.what;
        }
        // Both measurement charts share this axis title, so it is expected for one chart and for
        // two, but not for rows or without titles.
        EXPECT_EQ(drew("Sample"),
                  !c.comparison.noTitles && c.comparison.ticked.size() < 3 && !c.comparison.graphsFromRows)
            << c.what;
        for (std::size_t g = 0; g < c.legend.size(); ++g) {
            EXPECT_TRUE(drew(c.legend[g])) << c.what << " " << c.legend[g];
            // Rows are coloured by their own number from 0, charts by their place in the list; the
            // sub-group chart's list position 2 plays no part in the colours of its rows.
            const Integer position = c.comparison.graphsFromRows ? Integer(g) : c.comparison.ticked[g].listIndex;
            EXPECT_EQ(colourOfText(c.legend[g]), CompareColour(position)) << c.what;
        }
        // The streamed prompt is evaluated only when the expectation fails, thus only when there
        // is a box for front() to return.
        EXPECT_TRUE(windows.boxes.empty()) << c.what << windows.boxes.front().prompt;
    }
    // Without titles the plot starts higher up.
    target.calls.clear();
    const Integer withTitles = draw(comparing(2)).plotTop;
    EXPECT_LT(draw(quick).plotTop, withTitles);
}

TEST_F(CompareDrawingTest, TheZeroLineAndCentringMarkZeroAndCentringHidesTheNumbers) {
    struct Case {
        const char* what;
        std::vector<float> values;
        Integer zeroLine, together;
        std::size_t lines;
        bool numbers;
    };
    // A ticked zero line appears only if the scale reaches zero: 5 to 10 gives none, -5 to 5 gives
    // one. In the last case the mean of 5, 7, 10 and 6 is 7, so the centred values are -2, 0, 3
    // and -1. The line at zero is then drawn though its option is unticked, and the scale's
    // numbers are left out because they no longer show measured values.
    for (const Case& c : {Case{"a scale from 5 to 10", {5, 7, 10, 6}, kTicked, kUnticked, 0, true},
                          Case{"a scale from -5 to 5", {-5, 2, 5, 0}, kTicked, kUnticked, 1, true},
                          Case{"no zero line", {-5, 2, 5, 0}, kUnticked, kUnticked, 0, true},
                          Case{"centred together", {5, 7, 10, 6}, kUnticked, kTicked, 1, false}}) {
        resetChartSlots();
        open({chart(c.values, "Line A")});
        target.calls.clear();
        ScatterComparison comparison = comparing(1);
        comparison.options.zeroLine = c.zeroLine;
        comparison.options.together = c.together;
        const CompareDrawing d = draw(comparison);
        EXPECT_EQ(linesAcross(d), c.lines) << c.what;
        EXPECT_EQ(scaleNumbers(d) > 0, c.numbers) << c.what;
    }
}

TEST_F(CompareDrawingTest, LagsStandAsBarsLimitsAsLinesWithoutSymbolsAndGapsBreakLines) {
    // Four rows of five sub-groups (the first row is black, as the axes are, and is not looked
    // at): the second row's comment makes it lags, the third limits, the fourth has a gap.
    std::vector<Single> values;
    // Sub-groups run in the outer loop because a chart stores its values sub-group by sub-group.
    // Row g starts at -3 and rises by g + 1: the second row reads -3, -1, 1, 3, 5, with values on
    // both sides of zero and none at zero.
    for (int p = 0; p < 5; ++p)
        for (int g = 0; g < 4; ++g) values.push_back(static_cast<Single>(p * (g + 1) - 3));
    WorkingChart rows = testing::makeChart(chart_type::kSubgroup, values, 4);
    for (Long p = 0; p <= 4; ++p) rows.Symbol[p] = 2;
    // DEL separates the directives. The hex escape ends at the t only because t is not a hex
    // digit; a directive starting with a letter from a to f would be swallowed by it.
    rows.Comments[1] = "title=Bars\x7ftype=lags";
    rows.Comments[2] = "title=Limit\x7ftype=limits";
    // Sub-group 2 times 4 values each, plus row 3, is index 11.
    rows.XDataI[4 * 2 + 3] = 0;  // the fourth row's middle point is missing
    open({rows});
    ScatterComparison comparison = comparing(1, true);
    const CompareDrawing d = draw(comparison);
    ASSERT_TRUE(d.complete);
    EXPECT_TRUE(drew("Bars"));
    const std::vector<DrawCall> bars = linesIn(CompareColour(1));
    // One upright line for each of the five sub-groups, and no joins besides.
    ASSERT_EQ(bars.size(), 5u);
    for (const DrawCall& bar : bars) EXPECT_EQ(bar.x1, bar.x2);
    EXPECT_EQ(squaresIn(CompareColour(1)), 5u + 1u);  // bars keep their symbols, and the legend's
    // Five points joined in turn need four lines.
    EXPECT_EQ(linesIn(CompareColour(2)).size(), 4u);
    EXPECT_EQ(squaresIn(CompareColour(2)), 1u);  // the legend's only
    // With the middle point gone, the joins 1-2 and 4-5 remain; those that would touch point 3 are
    // dropped.
    EXPECT_EQ(linesIn(CompareColour(3)).size(), 2u);
    EXPECT_EQ(squaresIn(CompareColour(3)), 4u + 1u);

    // Joined across the gap, the fourth row has one line more.
    target.calls.clear();
    comparison.options.joinBetweenMissing = kTicked;
    draw(comparison);
    // The joins are now 1-2, 2-4 and 4-5.
    EXPECT_EQ(linesIn(CompareColour(3)).size(), 3u);
}

TEST_F(CompareDrawingTest, AQuestionedPointGetsTheQuestionMarkAndOtherFlagsNoSymbol) {
    WorkingChart a = chart({1, 3, 2, 4, 5}, "Line A");
    // Flag 1 marks a questioned value, and 5 is another flag that is neither plain (-1) nor
    // missing (0).
    a.XDataI[1] = 1;
    a.XDataI[3] = 5;
    open({a});
    // At the second place in the list, so that its colour is not the axes' black.
    ScatterComparison second = comparing(1);
    second.ticked.front().listIndex = 1;
    draw(second);
    // The three plain points keep their squares, and the legend adds one.
    EXPECT_EQ(squaresIn(CompareColour(1)), 3u + 1u);
    const std::vector<DrawCall> texts = target.texts();
    // Exactly one mark, so the point with flag 5 gets neither a square nor a question mark.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const DrawCall& t) { return t.text == "?"; }), 1);
    // Every present point is joined.
    EXPECT_EQ(linesIn(CompareColour(1)).size(), 4u);
}

TEST_F(CompareDrawingTest, LabelsAndGridLinesStandAtStepsThatFitAndAgree) {
    drawingStartupValues().intGridLineFlags = 3;
    // 200 points on a narrow picture: number labels step 2, 5, 10, 20, ... points; date and
    // period labels 2, 3, 4, ..., so they find a step no longer than the numbers' one.
    std::vector<Integer> steps;
    for (const Integer labelType : {0, 3}) {
        resetChartSlots();
        WorkingChart a = chart(std::vector<float>(200, 1), "Long");
        a.HAxLT = labelType;
        // The labels run from "1000" to "1199". All have four characters and begin with 1, which
        // lets the count below pick them out of the other texts.
        for (Long p = 0; p <= a.TNVal; ++p) a.HAxL[p] = std::to_string(p + 1000);
        open({a});
        // The member target is too wide to force large steps, so this test draws on one of its own
        // instead of going through draw().
        RecordingTarget narrow(300, 300);
        narrow.SetScaleMode(kScalePixels);
        CompareCharts charts;
        const CompareDrawing d = DrawManyGraphs(narrow, charts, comparing(1));
        steps.push_back(d.labelEvery);
        const std::vector<DrawCall> texts = narrow.texts();
        const auto labels = std::count_if(texts.begin(), texts.end(),
                                          [](const DrawCall& t) { return t.text.size() == 4 && t.text[0] == '1'; });
        // Integer division matters when the step does not divide 200: a step of 3 calls for 66
        // labels, not 67.
        EXPECT_EQ(labels, 200 / d.labelEvery) << labelType;
        // One step has to be a multiple of the other: 5 and 10 agree, 4 and 10 do not, since grid
        // lines would then miss some of the labels.
        EXPECT_TRUE(d.gridEvery % d.labelEvery == 0 || d.labelEvery % d.gridEvery == 0) << d.gridEvery;
    }
    const std::vector<Integer> numberSteps{2, 5, 10, 20, 50, 100};
    EXPECT_NE(std::find(numberSteps.begin(), numberSteps.end(), steps[0]), numberSteps.end()) << steps[0];
    EXPECT_GT(steps[1], 1);
    EXPECT_LE(steps[1], steps[0]);
}

TEST_F(CompareDrawingTest, AFailureIsReportedOnceAndCancelEndsTheDrawing) {
    open({chart({1, 3, 2, 4, 6, 5}, "Line A"), chart({2, 2, 5, 1, 3, 4}, "Line B")});
    FailingTarget failing(800, 600);
    failing.SetScaleMode(kScalePixels);
    // Position 1 is Line B, so Line A is drawn whole and the failures start with the second graph.
    failing.failingColour = CompareColour(1);
    windows.answers = {kAnswerOk};
    CompareCharts charts;
    CompareDrawing d = DrawManyGraphs(failing, charts, comparing(2));
    EXPECT_TRUE(d.complete);
    // The drawing goes on after OK and keeps failing, yet the user sees a single box.
    EXPECT_GT(failing.failures, 5);
    ASSERT_EQ(windows.boxes.size(), 1u);
    const testing::RecordedBox& box = windows.boxes.front();
    EXPECT_EQ(box.buttons, kBoxOkCancel + kBoxExclamation);
    EXPECT_EQ(box.title, "");
    // rfind from position 0 finds the text only at the very start, so this tests how the prompt
    // begins.
    EXPECT_EQ(box.prompt.rfind("Error in Graph:\n", 0), 0u) << box.prompt;
    // The report names a2 because the first join of Line B ends at its second point.
    EXPECT_NE(box.prompt.find("\nLocation: DGE main drawing loop, drawing,  1; a2"), std::string::npos) << box.prompt;

    // The earlier box has to go, or the count after the second drawing would include it.
    windows.boxes.clear();
    windows.answers = {kAnswerCancel};
    FailingTarget cancelled(800, 600);
    cancelled.SetScaleMode(kScalePixels);
    cancelled.failingColour = CompareColour(1);
    CompareCharts again;
    d = DrawManyGraphs(cancelled, again, comparing(2));
    EXPECT_FALSE(d.complete);
    EXPECT_EQ(windows.boxes.size(), 1u);
    const std::vector<DrawCall> texts = cancelled.texts();
    // With two charts the title is "Comparing Charts", so "Line B" could come only from the
    // legend, which Cancel keeps from being written.
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const DrawCall& t) { return t.text == "Line B"; }));
    // Leaving the drawing early must still switch bold off in the shared state, or later texts
    // would inherit it.
    EXPECT_EQ(drawingState().blnBold, 0);
}

TEST_F(CompareDrawingTest, ACancelledPrintJobEndsTheDrawingWithoutAWord) {
    open({chart({1, 3, 2, 4}, "Line A")});
    RecordingTarget printer(800, 600, 15, true);
    drawingState().blnPrinting = kTrue;
    // Answers as a print job does once its Cancel has been pressed.
    drawingState().printJobGoesOn = [] { return false; };
    ScatterComparison comparison = comparing(1);
    comparison.margins = std::array<Single, 4>{0, 0, 0, 0};
    CompareCharts charts;
    const CompareDrawing d = DrawManyGraphs(printer, charts, comparison);
    EXPECT_FALSE(d.complete);
    EXPECT_TRUE(windows.boxes.empty());
    // Not even a title is written, so the job is asked before the first text and not only between
    // graphs.
    EXPECT_TRUE(printer.texts().empty());
}

TEST_F(CompareDrawingTest, TheChartsComparedKeepTheirOwnScalesAndNothingToCompareClearsThePicture) {
    WorkingChart a = chart({1, 3, 2, 4}, "Line A");
    // A fixed maximum far above the data: if the comparison stored its common range in the chart,
    // 77 or the switched-off automatic setting would be lost.
    a.blnMaxScaleValueAuto[0] = false;
    a.sngMaxScaleValue[0] = 77;
    open({a, chart({40, 50}, "Line B"), chart({9}, "One point")});
    draw(comparing(2));
    // Loads the chart from its slot again, so the checks see what is stored there and not what the
    // drawing left in the working chart.
    LoadChartFromSlot(0);
    EXPECT_FALSE(workingChart().blnMaxScaleValueAuto[0]);
    EXPECT_EQ(workingChart().sngMaxScaleValue[0], 77);
    EXPECT_TRUE(chartGeometry().blnGeometryReady);

    // A chart of one point stands at the left of its axis.
    ScatterComparison one = comparing(0);
    // Slot 2 is ticked at list position 0. Its only point gives no distance from first to last to
    // spread along the axis, and the drawing must still finish without a failure box.
    one.ticked = {{ChartListItemData(2, false), 0}};
    target.calls.clear();
    EXPECT_TRUE(draw(one).complete);
    EXPECT_TRUE(windows.boxes.empty());

    target.calls.clear();
    // An empty comparison still clears the target, so no earlier picture is left standing.
    const CompareDrawing none = draw(comparing(0));
    EXPECT_EQ(none.graphs, 0);
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(target.calls.front().kind, DrawCall::Kind::Clear);
}

}  // namespace
}  // namespace vg
