// The side graph on the recording target: centre lines, limits, split lines and the highlight of a
// split chart; which point a click selects; the strip drawn again after an edit; scrolling a long
// chart; the small picture; a failure named in the caption.
#include "varigram/mainwindow/logic/side_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/logic/recording_target.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/mainwindow/logic/option_commands.h"
#include "varigram/mainwindow/logic/side_graph_commands.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// The four colours differ from each other so that linesIn can tell centre lines, limits and data
// lines apart by colour alone.
constexpr Long kCentre = RGBColour(0, 160, 0);
constexpr Long kUpper = RGBColour(255, 0, 0);
constexpr Long kLower = RGBColour(0, 0, 255);
constexpr Long kDataLine = RGBColour(0, 0, 128);
// A line drawn in this mode a second time at the same place removes itself, which is how the
// highlight is moved without drawing the graph again.
constexpr Integer kXorPen = 7;

// Drawing settings are shared state outside the chart, so they are reset on both sides of a test;
// one test below changes the background colour.
class SideGraphTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        resetDrawingState();
    }
    void TearDown() override {
        resetDrawingState();
        CommandTest::TearDown();
    }
    // Twenty single measurements, the second ten higher than the first, split at point 10.
    WorkingChart& splitChart() {
        std::vector<Single> values;
        // The values run 9, 10, 11, 9 and so on up to point 9, then 20, 21, 19 and so on. The
        // small spread keeps the limits apart from the centre line within a segment.
        for (int i = 0; i < 20; ++i) values.push_back(Single((i < 10 ? 10 : 20) + (i % 3) - 1));
        WorkingChart& c = workingChart();
        // c refers to the working chart, so this replaces the whole chart at once. Splits and
        // colours have to be set afterwards or they would be lost.
        c = makeChart(chart_type::kSingleMeasurements, values);
        setSplits(c, {0, 10});
        colour(c);
        return c;
    }
    static void colour(WorkingChart& c) {
        c.MxCol = kCentre;
        c.UclCol = kUpper;
        c.LclCol = kLower;
        c.LineCol = kDataLine;
        // Goes up to GVMax, not to the last point in use, so that a test may change TNVal without
        // meeting unset symbols.
        for (Long p = 0; p <= c.GVMax; ++p) {
            c.Symbol[p] = 1;
            c.PointColour[p] = -1;
        }
        for (Integer g = 0; g <= 1; ++g) c.blnMaxScaleValueAuto[g] = c.blnMinScaleValueAuto[g] = true;
    }
    // As the picture's paint does: the scale drawn afresh, then the whole graph.
    void paint() {
        AskForSideGraphScale(workingChart());
        // -1 names no single point, which asks for the whole graph; a point number with false asks
        // for the strip around it.
        draw(-1, false);
    }
    bool draw(Integer point, bool onlyHighlight) {
        // onlyHighlight goes in by reference and may come back changed. Returning the local copy
        // shows what was really done: true in and false out means that moving the highlight was
        // not enough and the graph was drawn in full.
        DrawSideGraph(picture, window, hold, point, onlyHighlight);
        return onlyHighlight;
    }
    std::vector<DrawCall> linesIn(Long colour) const {
        std::vector<DrawCall> out;
        // The drawing mode is compared as well as the colour, so that the highlight's lines are
        // never counted among the graph's.
        for (const DrawCall& l : picture.lines())
            if (l.colour == colour && l.drawMode == kDrawModeCopyPen) out.push_back(l);
        return out;
    }
    std::vector<DrawCall> highlightLines() const {
        std::vector<DrawCall> out;
        for (const DrawCall& l : picture.lines())
            if (l.drawMode == kXorPen) out.push_back(l);
        return out;
    }
    Integer x(Long point) const {
        const WorkingChart& c = workingChart();
        // The same place the graph uses: the steps from the first shown point times the spacing,
        // plus the left edge. It holds for the view of the latest drawing, so it must be read
        // after paint().
        return Integer((point - c.intSideGraphFirstPoint) * c.intSideGraphPointSpacing + c.intSideGraphLeft);
    }

    RecordingTarget picture{480, 220};
    SideGraphWindow window;
    bool hold = false;
};

TEST_F(SideGraphTest, AChartSplitAtTenShowsTwoCentreLinesItsLimitsTheSplitLineAndTheHighlight) {
    WorkingChart& c = splitChart();
    // The limits have to be worked out before painting; a chart whose limits are not up to date
    // shows no centre lines at all.
    ASSERT_TRUE(UpdateLimitsCommand());
    paint();
    draw(4, true);  // the grid selects point 4

    EXPECT_EQ(window.graphCaption, "Measurements Chart");
    EXPECT_EQ(window.changeChartCaption, "Show Moving Range &Chart");
    ASSERT_TRUE(window.scroll);
    EXPECT_EQ(window.scroll->max, 0) << "all twenty points fit";
    EXPECT_EQ(c.intSideGraphPointsShown, 20);
    EXPECT_FALSE(hold);

    // Two centre lines, each across its own segment, the second one higher.
    const std::vector<DrawCall> centres = linesIn(kCentre);
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_DOUBLE_EQ(centres[0].x1, x(0));
    EXPECT_DOUBLE_EQ(centres[0].x2, x(9));
    EXPECT_DOUBLE_EQ(centres[1].x1, x(10));
    EXPECT_DOUBLE_EQ(centres[1].x2, x(19));
    EXPECT_DOUBLE_EQ(centres[0].y1, centres[0].y2);
    EXPECT_LT(centres[1].y1, centres[0].y1) << "a higher centre is nearer the top";
    EXPECT_EQ(linesIn(kUpper).size(), 2u);
    EXPECT_EQ(linesIn(kLower).size(), 2u);

    // The split line, dotted, halfway between points 9 and 10, up the whole plot.
    std::vector<DrawCall> dotted;
    for (const DrawCall& l : picture.lines())
        if (l.drawStyle == kDrawDot) dotted.push_back(l);
    // Two segments give one split line: the start of the first segment at point 0 gets none.
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_EQ(dotted[0].colour, kBlack);
    // The drawn place is a whole pixel, so the expected one is rounded too. A halfway value goes
    // to the even neighbour: a spacing of 21 with a left edge of 0 would give 199.5, drawn at 200.
    EXPECT_DOUBLE_EQ(dotted[0].x1, std::nearbyint((10 - 0.5) * c.intSideGraphPointSpacing + c.intSideGraphLeft));
    EXPECT_DOUBLE_EQ(dotted[0].x1, dotted[0].x2);
    EXPECT_DOUBLE_EQ(dotted[0].y1, c.intSideGraphBottom);
    EXPECT_DOUBLE_EQ(dotted[0].y2, c.intSideGraphTop);

    // The paint drew the highlight at point 0 (the start of the view); the selection moved it.
    const std::vector<DrawCall> marks = highlightLines();
    ASSERT_EQ(marks.size(), 3u) << "drawn at 0, removed there, drawn at 4";
    EXPECT_DOUBLE_EQ(marks[2].x1, x(4));
    EXPECT_EQ(marks[2].colour, RGBColour(192, 192, 192));
    // The highlight spans the full height of the 220 pixel picture, unlike the split line, which
    // stays within the plot.
    EXPECT_DOUBLE_EQ(marks[2].y1, 220);
    EXPECT_DOUBLE_EQ(marks[2].y2, 0);
    EXPECT_EQ(c.intSideGraphMarkedPoint, 4);
    EXPECT_TRUE(c.blnSideGraphMarkPoint);

    // The twenty point numbers under the axis, and a symbol per point.
    int numbers = 0;
    // Point numbers are recognised by their height, 5 pixels below the plot's bottom edge; scale
    // texts and others fall outside the count.
    for (const DrawCall& t : picture.texts())
        if (t.y1 == c.intSideGraphBottom + 5) ++numbers;
    EXPECT_EQ(numbers, 20);
}

TEST_F(SideGraphTest, AClickSelectsTheNearerPointAndExactlyHalfwayTheLaterOne) {
    WorkingChart& c = splitChart();
    paint();
    const Integer spacing = c.intSideGraphPointSpacing;
    ASSERT_GT(spacing, 3);
    // With an odd spacing the halfway place would fall between two pixels, and the case that
    // decides for the later point could not be a real click.
    ASSERT_EQ(spacing % 2, 0) << "the test needs a whole halfway point";
    const struct {
        double x;
        std::optional<Integer> point;
    } cases[] = {
        {double(x(4)), 4},
        {x(4) + spacing / 2.0 - 1, 4},
        {x(4) + spacing / 2.0, 5},  // halfway: the later one
        {x(4) + spacing / 2.0 + 1, 5},
        {x(0) - spacing / 2.0 + 1, 0},
        {x(0) - spacing / 2.0 - 1, std::nullopt},   // left of the first shown point
        {x(19) + spacing / 2.0 + 1, std::nullopt},  // right of the last
    };
    // Beyond the ends, half a spacing still belongs to the outer point; one pixel further there is
    // no point, and the result is empty instead of the nearest one.
    for (const auto& k : cases) EXPECT_EQ(SideGraphPointAt(c, k.x), k.point) << k.x;
    // Works on a copy, so the shared chart keeps its spacing. A spacing of 0 means the graph has
    // not been drawn, and no click can select a point.
    WorkingChart never = c;
    never.intSideGraphPointSpacing = 0;
    EXPECT_EQ(SideGraphPointAt(never, x(4)), std::nullopt) << "no drawing yet";
}

TEST_F(SideGraphTest, AStoredValueRedrawsOnlyTheStripAroundItsPoint) {
    splitChart();
    // A background apart from the white fill of the open squares.
    constexpr Long kBackground = RGBColour(255, 255, 192);
    // Set before the first paint, so that the filled boxes of the strip can be told from the
    // symbols by colour.
    drawingState().lngBackgroundColour = kBackground;
    paint();
    // The recorder keeps adding calls, so the full paint is dropped first; what follows belongs to
    // the strip alone.
    picture.calls.clear();
    EXPECT_FALSE(draw(7, false));
    std::vector<DrawCall> fills;
    for (const DrawCall& l : picture.lines())
        if (l.shape == LineShape::FilledBox && l.colour == kBackground) fills.push_back(l);
    ASSERT_EQ(fills.size(), 1u);
    // The strip reaches one point to either side, from 6 to 8 for point 7, because the data lines
    // on both sides change with the value.
    EXPECT_DOUBLE_EQ(fills[0].x1, x(6));
    EXPECT_DOUBLE_EQ(fills[0].x2, x(8));
    // The data line between 6 and 7 and between 7 and 8, and no point numbers.
    EXPECT_EQ(linesIn(kDataLine).size(), 2u);
    for (const DrawCall& t : picture.texts()) EXPECT_NE(t.y1, workingChart().intSideGraphBottom + 5) << t.text;
}

TEST_F(SideGraphTest, RunChartsShowCentreLinesOnlyAndCusumChartsNoLines) {
    WorkingChart& c = splitChart();
    c.CType = chart_type::kRun;
    ASSERT_TRUE(UpdateLimitsCommand());
    paint();
    EXPECT_EQ(linesIn(kCentre).size(), 2u);
    EXPECT_TRUE(linesIn(kUpper).empty());
    picture.calls.clear();
    // The limits are still marked as up to date from the run chart, so here it is the type alone
    // that suppresses the lines. The last case is the reverse: a run chart whose limits are not up
    // to date.
    c.CType = chart_type::kCusum;
    paint();
    EXPECT_TRUE(linesIn(kCentre).empty());
    picture.calls.clear();
    c.CType = chart_type::kRun;
    c.blnLimitsUpdated = false;
    paint();
    EXPECT_TRUE(linesIn(kCentre).empty()) << "limits not shown";
}

TEST_F(SideGraphTest, SelectingAPointBeyondTheViewScrollsItHalfAViewIn) {
    WorkingChart& c = workingChart();
    c = makeChart(chart_type::kRun, std::vector<Single>(300, 5.0f));
    colour(c);
    paint();
    const Integer shown = c.intSideGraphPointsShown;
    // The scrolling can be tested only if the 300 points do not all fit.
    ASSERT_LT(shown, 300);
    ASSERT_TRUE(window.scroll);
    EXPECT_EQ(window.scroll->max, 300 - shown);
    EXPECT_EQ(window.scroll->largeChange, shown / 2);
    // Five points past the right edge. If 40 points were shown, 0 to 39, this would be 44, and the
    // view would then end at 44 + 20 = 64, leaving the selected point near the middle.
    const Integer beyond = Integer(c.intSideGraphLastPoint + 5);
    EXPECT_FALSE(draw(beyond, true)) << "scrolling redraws everything";
    EXPECT_EQ(c.intSideGraphLastPoint, beyond + shown / 2);
    EXPECT_EQ(window.scroll->value, c.intSideGraphFirstPoint);
    // A shown point only moves the highlight.
    picture.calls.clear();
    EXPECT_TRUE(draw(Integer(beyond - 1), true));
    // One line removes the highlight from its old point and one draws it at the new one; a third
    // line or any text would mean that the graph was drawn again.
    EXPECT_EQ(picture.lines().size(), 2u);
    EXPECT_TRUE(picture.texts().empty());
}

TEST_F(SideGraphTest, SingleMeasurementsShowTheirDataPartAndASmallPictureOnlyADiagonal) {
    WorkingChart& c = splitChart();
    c.GType = 1;
    paint();
    // Single measurements have no second part in this graph, so painting sets the chart's own
    // GType back to 0, not just the picture.
    EXPECT_EQ(c.GType, 0);
    RecordingTarget small(150, 60);
    bool onlyHighlight = false;
    DrawSideGraph(small, window, hold, -1, onlyHighlight);
    // At 150 by 60 the graph gives up its contents: the single recorded call is a line that ends
    // in the far corner.
    ASSERT_EQ(small.calls.size(), 1u);
    EXPECT_DOUBLE_EQ(small.calls[0].x2, 150);
    EXPECT_DOUBLE_EQ(small.calls[0].y2, 60);
    // Held pictures are not drawn.
    picture.calls.clear();
    // While hold is set nothing is recorded, not even the background, so the picture keeps what it
    // showed.
    hold = true;
    paint();
    EXPECT_TRUE(picture.calls.empty());
}

TEST_F(SideGraphTest, AFailureNamesItsStepAndBeepsAndTheNextDrawingWorks) {
    WorkingChart& c = splitChart();
    c.TNVal = 60;  // more points than the chart holds
    paint();
    EXPECT_EQ(window.graphCaption, "Error: initialising data for drawing");
    EXPECT_EQ(windows.beeps, 1);
    // The hold must be released after a failure as well; if it stayed set, the next paint would
    // draw nothing and the error caption would remain.
    EXPECT_FALSE(hold);
    EXPECT_FALSE(c.blnFreshScaleIfFewPoints);
    // With the last index back at 19 the same chart paints normally, and the beep count stays at
    // the one from the failure.
    c.TNVal = 19;
    paint();
    EXPECT_EQ(window.graphCaption, "Measurements Chart");
    EXPECT_EQ(windows.beeps, 1);
}

TEST_F(SideGraphTest, AutoScalesIsOneUndoStepThatMarksTheChartChangedEvenWithTooLittleData) {
    WorkingChart& c = splitChart();
    // The second segment runs from 19 to 19, and one value is too little for limits.
    setSplits(c, {0, 19});  // the second segment holds one value
    // A false result still leaves its mark: the command falls back to Auto Scales, records that as
    // one step and marks the chart as changed, while the limits stay out of date and a new scale
    // is due.
    ASSERT_FALSE(UpdateLimitsCommand()) << "too little data: Auto Scales instead";
    EXPECT_FALSE(c.blnLimitsUpdated);
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Auto Scales"}));
    EXPECT_TRUE(SideGraphScaleDue(c));
}

TEST_F(SideGraphTest, TheNoticeForTooLittleDataNamesTheCommand) {
    EXPECT_EQ(InsufficientDataText(kNotEnoughDataToPrint),
              "You have attempted to print the graph.\nHowever, there is insufficient data to do this.\n"
              "(Check that there is sufficient data in each split.)");
    EXPECT_EQ(InsufficientDataText(kNotEnoughDataForGraphText),
              "You have attempted to alter the graph text.\nHowever, there is insufficient data to do this.\n"
              "(Check that there is sufficient data in each split.)\n(Text can only be altered on a 'sensible' "
              "graph.)");
    // The same code picks the text and the notice: the check shows one message box, which the
    // test's window support records instead of opening.
    CheckEnoughData(kNotEnoughDataForScatterPlot);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].buttons, 48);
    EXPECT_NE(windows.boxes[0].prompt.find("draw a scatter plot."), std::string::npos);
}

}  // namespace
}  // namespace vg::testing
