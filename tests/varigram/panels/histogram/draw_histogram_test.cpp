// The histogram drawn onto the recording target: what it clears and frames, its lines, bars and
// texts, the cell of a page of several charts, printing in black and white, a cancelled print
// job and the error box.
#include "varigram/panels/histogram/draw_histogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "platform/graphics/logic/recording_target.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/panels/histogram/histogram_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"

namespace vg::testing {
namespace {

// Ten values with a mean of 2 and an SD of about 1.155, so the mean less and plus three SD stand
// at -1.46 and 5.46. With the tolerances 0.5 and 5 the scale therefore also takes in zero, which
// the tests of texts and lines rely on.
const std::vector<Single> kTen = {0, 1, 1, 2, 2, 2, 2, 3, 3, 4};
// The colour expected of both the mean line and the three-SD lines; the tests tell them apart by
// the pen style alone.
constexpr Long kGrey = RGBColour(128, 128, 128);

// The helpers read back what the target recorded, so a test can ask about a line or text by its
// colour, style or wording without knowing in which order the drawing made it.
class DrawHistogramTest : public HistogramTest {
protected:
    RecordingTarget screen{640, 480};

    void SetUp() override {
        HistogramTest::SetUp();
        // The drawing measures in the target's current units, so they are set to pixels here; the
        // frame edges and line positions that the tests expect are pixel numbers.
        screen.SetScaleMode(kScalePixels);
    }

    WorkingChart& toleranceChart() {
        // The tolerances go into a local chart first and the finished chart is then put in place.
        // The reference returned is to the chart that gets drawn, so a test may still change it
        // before drawing.
        WorkingChart c = makeChart(-1, kTen);
        setTolerances(c, 1, 5.0f, 0.5f);
        return useStyledChart(c);
    }

    // A landscape page of 3 twips to a pixel that prints to its edges.
    static RecordingTarget paper() {
        RecordingTarget page(4800, 3600, 3, true);
        // 4800 pixels at 3 twips make 14400 twips, exactly the width of the printable area, so no
        // margin is left over to shift the drawing.
        page.pageWidthTwips = 4800 * 3;
        page.pageHeightTwips = 3600 * 3;
        return page;
    }

    // Zero as the second member asks for the whole picture; the test of the page of six charts
    // passes -1 there to get one cell.
    static HistogramRequest whole(const HistogramMode& mode) { return {mode, 0, 0}; }

    std::vector<std::string> texts(const RecordingTarget& t) const {
        std::vector<std::string> out;
        for (const DrawCall& c : t.texts()) out.push_back(c.text);
        return out;
    }
    static bool has(const std::vector<std::string>& all, const std::string& text) {
        // Compares whole strings, so "3" is found only where a text is exactly that and not inside
        // "Mean+3SD".
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static std::optional<DrawCall> textCall(const RecordingTarget& t, const std::string& text,
                                            std::optional<Long> colour = std::nullopt) {
        // Gives the first match in drawing order. A count and a number on the scale can read the
        // same, and the colour then picks the right one. The call is returned as a copy, so it
        // does not depend on the target's list.
        for (const DrawCall& c : t.texts())
            if (c.text == text && (!colour || c.colour == *colour)) return c;
        return std::nullopt;
    }
    // The x of the vertical lines of a colour and style.
    static std::set<int> verticalsOf(const RecordingTarget& t, Long colour, Integer style) {
        std::set<int> xs;
        // A set of whole x positions: a line drawn twice at one x counts once, while a line
        // thickened by strokes at neighbouring pixels gives one entry for each pixel. Single dots
        // are left out because their y does not change.
        for (const DrawCall& c : t.lines())
            if (c.colour == colour && c.drawStyle == style && c.x1 == c.x2 && c.y1 != c.y2) xs.insert(int(c.x1));
        return xs;
    }
};

TEST_F(DrawHistogramTest, AWholePictureIsClearedToTheBackgroundAndFramedAtItsEdges) {
    toleranceChart();
    drawingState().lngBackgroundColour = RGBColour(255, 255, 192);
    // A factor left over from a page of several charts. A whole picture has to put it back to 1,
    // or its fonts would come out at half size.
    drawingState().sngMultiFontFactor = 0.5f;
    const HistogramDrawing drawn = DrawHistogram(screen, whole(kHistogramWithCurve));
    ASSERT_TRUE(drawn.data.has_value());
    ASSERT_FALSE(screen.calls.empty());
    // The clear has to come before everything else, since it would wipe out whatever was drawn
    // earlier.
    EXPECT_EQ(screen.calls.front().kind, DrawCall::Kind::Clear);
    EXPECT_EQ(screen.calls.front().colour, RGBColour(255, 255, 192));
    EXPECT_FLOAT_EQ(drawingState().sngMultiFontFactor, 1);
    const ChartGeometry& g = chartGeometry();
    EXPECT_FLOAT_EQ(g.sngFrameLeft, 0);
    EXPECT_FLOAT_EQ(g.sngFrameTop, 0);
    // The frame runs along the last pixel inside the picture: 640 pixels wide means x from 0 to
    // 639, and 480 high means y from 0 to 479.
    EXPECT_FLOAT_EQ(g.sngFrameRight, 639);
    EXPECT_FLOAT_EQ(g.sngFrameBottom, 479);
    // The histogram uses the shared chart geometry for its own frame, so afterwards the geometry
    // must not count as ready for the control chart.
    EXPECT_FALSE(g.blnGeometryReady);
    // Points are numbered from 0, so the last of ten is 9.
    EXPECT_EQ(g.intLastPointShown, 9);
    EXPECT_TRUE(windows.prompts().empty());
}

TEST_F(DrawHistogramTest, TheDiagramShowsItsBarsLinesCurveAndStatistics) {
    const WorkingChart& c = toleranceChart();
    const HistogramDrawing drawn = DrawHistogram(screen, whole(kHistogramWithCurve));
    // The fixed texts are checked by their wording, and the three statistics lines against the
    // strings that the same call returned, so what is reported and what is drawn cannot drift
    // apart.
    const std::vector<std::string> all = texts(screen);
    for (const char* text :
         {"Diameter", "Histogram for the Data", "Mean", "UT=5", "LT=0.5", "Mean+3SD", "Mean-3SD", "3", "4"})
        EXPECT_TRUE(has(all, text)) << text;
    EXPECT_TRUE(has(all, "Zero"));  // the scale reaches down to the mean less three SD
    EXPECT_TRUE(has(all, drawn.lines.statistics));
    EXPECT_TRUE(has(all, drawn.lines.normality));
    EXPECT_TRUE(has(all, drawn.lines.capability));
    // Cp needs both tolerances, and this chart has both. The check also keeps the one above from
    // passing on an empty capability line.
    EXPECT_NE(drawn.lines.capability.find("Cp="), std::string::npos);

    // The mean dashed in grey, three pixels wide; mean plus and minus three SD dotted.
    const std::set<int> mean = verticalsOf(screen, kGrey, kDrawDash);
    // Each pixel of the line's width is a stroke of its own, so three pixels give three x
    // positions, and the two dotted lines together give six.
    EXPECT_EQ(mean.size(), 3u);
    const std::set<int> sigma = verticalsOf(screen, kGrey, kDrawDot);
    EXPECT_EQ(sigma.size(), 6u);
    // An empty set has no first or last element to read, so the test stops here before the
    // comparisons below use them.
    ASSERT_FALSE(mean.empty());
    ASSERT_FALSE(sigma.empty());
    // The leftmost dotted stroke belongs to the mean less three SD and the rightmost to the mean
    // plus three SD; the mean has to lie between them.
    EXPECT_LT(*sigma.begin(), *mean.begin());
    EXPECT_GT(*sigma.rbegin(), *mean.rbegin());
    // "Mean+3SD" ends at its line, "Mean-3SD" starts at its own.
    const std::optional<DrawCall> plus = textCall(screen, "Mean+3SD");
    ASSERT_TRUE(plus);
    EXPECT_LT(plus->x1, *sigma.rbegin());
    // The tolerance lines in their colours.
    EXPECT_FALSE(verticalsOf(screen, c.lngUppTolColour[1], kDrawSolid).empty());
    // The colours are read at index 1 because the tolerances were set under that number.
    EXPECT_FALSE(verticalsOf(screen, c.lngLowTolColour[1], kDrawSolid).empty());
    // The curve: many short pieces in the axes colour that are not vertical.
    int curvePieces = 0;
    // Only pieces that slope count. Axes and ticks may have the same colour, but they run straight
    // across or straight up and are left out.
    for (const DrawCall& line : screen.lines())
        if (line.colour == c.AxesCol && line.x1 != line.x2 && line.y1 != line.y2) ++curvePieces;
    EXPECT_GT(curvePieces, 20);
    // Three bars: each two sides and a top in the line colour, and its hatching.
    int barLines = 0;
    for (const DrawCall& line : screen.lines())
        if (line.colour == c.LineCol) ++barLines;
    // Three bars of two sides and a top make nine lines, so a number above nine shows that
    // hatching was drawn as well.
    EXPECT_GT(barLines, 9);
}

TEST_F(DrawHistogramTest, ACellOfAPageOfSixChartsTakesHalfSizeFontsAndStaysInsideIt) {
    toleranceChart();
    RecordingTarget wide(900, 400);
    wide.SetScaleMode(kScalePixels);
    DrawingState& s = drawingState();
    // Three columns and two rows on 900 by 400 pixels give cells of 300 by 200. Columns and rows
    // count from 1, so column 2 of row 1 covers x from 300 to 599 and y from 0 to 199.
    s.intMultiCols = 3;
    s.intMultiRows = 2;
    s.intMultiCol = 2;
    s.intMultiRow = 1;
    DrawHistogram(wide, {kHistogram, -1, 0});
    EXPECT_FLOAT_EQ(s.sngMultiFontFactor, 0.5f);
    const ChartGeometry& g = chartGeometry();
    EXPECT_FLOAT_EQ(g.sngFrameLeft, 300);
    EXPECT_FLOAT_EQ(g.sngFrameRight, 599);
    EXPECT_FLOAT_EQ(g.sngFrameBottom, 199);
    // A clear works on the whole target and would erase the charts already drawn in the other
    // cells.
    EXPECT_EQ(wide.callsOf(DrawCall::Kind::Clear).size(), 0u);
    // One pixel past the cell's last is allowed, hence 600 and 200. For the height the larger of
    // the two ends is taken, because a line may be drawn upwards or downwards.
    for (const DrawCall& line : wide.lines()) {
        EXPECT_GE(line.x1, 300);
        EXPECT_LE(line.x2, 600);
        EXPECT_LE(std::max(line.y1, line.y2), 200);
    }
}

TEST_F(DrawHistogramTest, AZeroLineOnlyWhereTheScaleHoldsZero) {
    // Mean 12 and SD 1.22 put the lower three-SD line at about 8.3, so even the widened scale has
    // no reason to reach zero.
    useStyledChart(makeChart(-1, {10, 11, 11, 12, 12, 12, 13, 13, 14}));
    DrawHistogram(screen, whole(kHistogram));
    EXPECT_FALSE(has(texts(screen), "Zero"));

    // A second target, because the first still holds the calls recorded for the first chart.
    RecordingTarget other(640, 480);
    other.SetScaleMode(kScalePixels);
    // The same values moved down by 12, so that the mean is exactly zero. Both lines then fall on
    // one x, and their labels would cover each other if they stood at the same height.
    useStyledChart(makeChart(-1, {-2, -1, -1, 0, 0, 0, 1, 1, 2}));
    DrawHistogram(other, whole(kHistogram));
    const std::vector<std::string> all = texts(other);
    ASSERT_TRUE(has(all, "Zero"));
    // Its label stands under the mean's.
    EXPECT_GT(textCall(other, "Zero")->y1, textCall(other, "Mean")->y1);
}

TEST_F(DrawHistogramTest, OnlyALevelLastSegmentOfThisChartPartDrawsAReferenceLine) {
    WorkingChart c = makeChart(-1, kTen);
    // Fills one reference line group with two segments. It writes to the local chart, so the calls
    // must come before useStyledChart puts that chart in place.
    auto group = [&](Integer g, Integer part, Single start, Single end, Long colour) {
        c.intRefLineGroupGType[g] = part;
        c.intNumberSegments1Based[g] = 2;
        c.blnSegmentUsed(g, 1) = true;  // an earlier segment does not count
        c.sngRefLineValueAtStartOfSegment(g, 1) = 1;
        c.sngRefLineValueAtEndOfSegment(g, 1) = 1;
        c.blnSegmentUsed(g, 2) = true;
        c.sngRefLineValueAtStartOfSegment(g, 2) = start;
        c.sngRefLineValueAtEndOfSegment(g, 2) = end;
        c.lngRefLineColour(g, 2) = colour;
        c.strRefLineText[g] = "Ref" + std::to_string(g);
    };
    group(1, 0, 2.5f, 2.5f, RGBColour(0, 160, 0));
    // Start and end differ, so there is no single value at which a vertical line could stand on
    // the histogram's scale.
    group(2, 0, 1.5f, 3.5f, RGBColour(160, 0, 0));  // sloping
    // Level like the first group, so only its chart part, 1 instead of 0, can keep it out.
    group(3, 1, 3.0f, 3.0f, RGBColour(0, 0, 160));  // the lower chart's
    useStyledChart(c);
    DrawHistogram(screen, whole(kHistogram));
    const std::vector<std::string> all = texts(screen);
    EXPECT_TRUE(has(all, "Ref1=2.50"));
    EXPECT_FALSE(has(all, "Ref2=1.50") || has(all, "Ref3=3.00"));
    // Each group has its own colour on its last segment, which lets the lines be checked apart
    // from the labels.
    EXPECT_FALSE(verticalsOf(screen, RGBColour(0, 160, 0), kDrawSolid).empty());
    EXPECT_TRUE(verticalsOf(screen, RGBColour(160, 0, 0), kDrawSolid).empty());
    EXPECT_TRUE(verticalsOf(screen, RGBColour(0, 0, 160), kDrawSolid).empty());
}

TEST_F(DrawHistogramTest, ARunChartShowsItsCapabilityLineButNoToleranceLines) {
    // The same values and tolerances as in toleranceChart, but with chart type 0; the type alone
    // takes the tolerance lines away.
    WorkingChart c = makeChart(0, kTen);
    setTolerances(c, 1, 5.0f, 0.5f);
    useStyledChart(c);
    const HistogramDrawing drawn = DrawHistogram(screen, whole(kHistogram));
    const std::vector<std::string> all = texts(screen);
    EXPECT_FALSE(has(all, "UT=5"));
    EXPECT_FALSE(has(all, "LT=0.5"));
    // The tolerances still appear as figures in this line, and the text is compared with its
    // trailing blanks.
    EXPECT_EQ(drawn.lines.capability, "Low Tol=0.5   Upp Tol=5   (Cp=0.65 Cpk=0.43  [Based on Mean +/- 3SD])   ");
    EXPECT_TRUE(has(all, drawn.lines.capability));
}

TEST_F(DrawHistogramTest, BlackAndWhitePrintingDrawsTheTitleBoxAndEveryTextInBlack) {
    WorkingChart& c = toleranceChart();
    // The title box is switched on so that there are boxes whose colour can be checked.
    c.TitleBox = -1;
    RecordingTarget printer = paper();
    DrawingState& s = drawingState();
    // Nothing says that this is a print but the target, a printer.
    s.blnBlackAndWhite = true;
    DrawHistogram(printer, whole(kHistogram));
    // Without this check the loop below would pass on a page that has no texts at all.
    ASSERT_FALSE(printer.texts().empty());
    for (const DrawCall& text : printer.texts()) EXPECT_EQ(text.colour, kBlack) << text.text;
    int boxes = 0;
    for (const DrawCall& line : printer.lines()) {
        if (line.shape != LineShape::Box) continue;
        ++boxes;
        EXPECT_EQ(line.colour, kBlack);
    }
    EXPECT_EQ(boxes, 4);
    // The screen's drawing state again after it.
    EXPECT_EQ(s.blnPrinting, 0);
    EXPECT_EQ(s.printer, nullptr);
    EXPECT_EQ(printer.callsOf(DrawCall::Kind::Clear).size(), 0u);
}

TEST_F(DrawHistogramTest, APrintJobCancelledAtEitherTestLeavesThePageEmpty) {
    toleranceChart();
    for (int goOnFor : {0, 1}) {
        RecordingTarget printer = paper();
        DrawingState& s = drawingState();
        // Unlike the black and white test, this one sets up a print job that is already running,
        // which is what makes the drawing ask whether to go on.
        s.blnPrinting = 1;
        s.printer = &printer;
        int asked = 0;
        // Answers yes goOnFor times and then no. With 1, the first question gives 0 < 1, yes, and
        // the second 1 < 1, no, so two questions are counted; with 0, the first is already
        // refused.
        s.printJobGoesOn = [&] { return asked++ < goOnFor; };
        DrawHistogram(printer, whole(kHistogram));
        // After a no the drawing must not ask again.
        EXPECT_EQ(asked, goOnFor + 1);
        // In the second pass the first question was answered yes, so this also shows that nothing
        // is drawn between the two questions.
        EXPECT_TRUE(printer.lines().empty()) << "cancelled at test " << goOnFor + 1;
        EXPECT_TRUE(printer.texts().empty());
        EXPECT_TRUE(windows.prompts().empty());
    }
}

TEST_F(DrawHistogramTest, AnEmptyClassDrawsNothingAndACountStartsAtItsBarsCentre) {
    // Nine values in three classes of width 3: five, none and four.
    WorkingChart& c = useStyledChart(makeChart(-1, {0, 0, 0, 0, 1, 9, 9, 9, 9}));
    const HistogramDrawing drawn = DrawHistogram(screen, whole(kHistogram));
    // Values from 0 to 9 in three classes have boundaries at 3 and 6. The zeros and the 1 fall
    // into the first class, the nines into the last, and nothing into the middle one.
    ASSERT_EQ(counts(*drawn.data), (std::vector<Integer>{5, 0, 4}));
    const std::vector<std::string> all = texts(screen);
    EXPECT_TRUE(has(all, "5"));
    std::vector<DrawCall> barTops;
    // Level lines in the bars' colour are the tops; sides are vertical and drop out.
    for (const DrawCall& line : screen.lines())
        if (line.colour == c.LineCol && line.y1 == line.y2) barTops.push_back(line);
    ASSERT_EQ(barTops.size(), 2u);  // two bars, no top for the empty class
    // The colour is needed because a 5 may also stand on the scale; the count is the one in the
    // bars' line colour.
    const std::optional<DrawCall> five = textCall(screen, "5", c.LineCol);
    ASSERT_TRUE(five);
    // The text starts at the middle of the bar, it is not centred on it, so its left end is
    // compared, within one pixel for rounding.
    EXPECT_NEAR(five->x1, (barTops[0].x1 + barTops[0].x2) / 2, 1.0);
    EXPECT_LT(five->y1, barTops[0].y1);
}

// A target whose dashed lines fail, as a device might.
class FailingDashes : public RecordingTarget {
public:
    using RecordingTarget::RecordingTarget;

protected:
    void DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) override {
        // The error is raised before the base class records the line, so a failed stroke leaves no
        // trace in the calls. The mean is drawn dashed, so a histogram is sure to meet it.
        if (DrawStyle() == kDrawDash) raiseError(errnum::kInvalidProcedureCall, "The pen broke");
        RecordingTarget::DeviceLine(x1, y1, x2, y2, colour, shape);
    }
};

TEST_F(DrawHistogramTest, AFailingStepShowsTheErrorBoxWhoseOkGoesOnAndCancelStops) {
    toleranceChart();
    for (const int answer : {kAnswerOk, kAnswerCancel}) {
        FailingDashes target(640, 480);
        target.SetScaleMode(kScalePixels);
        // Boxes from the first pass would otherwise be counted in the second.
        windows.boxes.clear();
        windows.answers = {answer};
        const HistogramDrawing drawn = DrawHistogram(target, whole(kHistogram));
        // One failure gives one box: after OK the drawing goes on to the next step and does not
        // try the failed one again.
        ASSERT_EQ(windows.boxes.size(), 1u);
        EXPECT_EQ(windows.boxes[0].prompt, "Error in Graph:\nThe pen broke\nLocation: DNE drawing zero, ref lines");
        EXPECT_EQ(windows.boxes[0].buttons, kBoxOkCancel + kBoxExclamation);
        const std::vector<std::string> all = texts(target);
        // The statistics and tolerance texts come after the failing step, so they appear only if
        // the user chose to go on.
        EXPECT_EQ(has(all, drawn.lines.statistics), answer == kAnswerOk);
        EXPECT_EQ(has(all, "UT=5"), answer == kAnswerOk);
        // After OK the later steps set the pen back to solid; after Cancel nothing follows, and
        // the pen keeps the dashed style of the failed step.
        EXPECT_EQ(target.DrawStyle(), answer == kAnswerOk ? kDrawSolid : kDrawDash);
    }
}

TEST_F(DrawHistogramTest, InsufficientDataDrawsNothingFurtherAndTheBoldFlagComesBack) {
    useStyledChart(makeChart(-1, {4, kNoValue}));
    // The setting says bold while the drawing state says not. The drawing takes over the setting
    // for its own use and has to restore the state even when it ends early for lack of data.
    SaveSetting(kMainApplication, "Graphs", "DisplayBold", "1");
    drawingState().blnBold = 0;
    const HistogramDrawing drawn = DrawHistogram(screen, whole(kHistogram));
    EXPECT_FALSE(drawn.data.has_value());
    EXPECT_EQ(windows.prompts(), (std::vector<std::string>{"Insufficient data"}));
    EXPECT_TRUE(screen.lines().empty());
    EXPECT_TRUE(screen.texts().empty());
    EXPECT_EQ(drawingState().blnBold, 0);
    EXPECT_EQ(screen.DrawWidth(), 2);  // bold on screen: the pen set so far stays
}

// The statistics lines under the scale were printed at their font's size however wide they
// were: with larger fonts or a narrow picture they ran past the frame. They share a font made
// small enough for the widest, and only when one is too wide.
TEST_F(DrawHistogramTest, TheStatisticsLinesStayInsideTheFrame) {
    struct Case {
        const char* fontScale;
        Long width;
        bool shrunk;
    };
    // At 150 percent the lines start from 12.375 points and are too wide for 1024 pixels; at 100
    // percent they start from 8.25, too wide for 640 but not for 1600.
    const Case cases[] = {{"150", 1024, true}, {"100", 640, true}, {"100", 1600, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << k.fontScale << " width " << k.width);
        // The font scale is read from the settings, so it has to be stored before the picture is
        // drawn.
        SaveSetting("Varigram", "Graphs", "OverallFontScaleFactorPercentage", k.fontScale);
        toleranceChart();
        RecordingTarget picture(k.width, 600);
        picture.SetScaleMode(kScalePixels);
        const HistogramDrawing drawn = DrawHistogram(picture, whole(kHistogramWithCurve));
        const Single statsSize = 8.25f * std::stof(k.fontScale) / 100;
        for (const std::string* line : {&drawn.lines.statistics, &drawn.lines.normality, &drawn.lines.capability}) {
            const std::optional<DrawCall> call = textCall(picture, *line);
            ASSERT_TRUE(call) << *line;
            // The width is measured in the font that is current on the target, so the font
            // recorded with the text has to be selected first.
            picture.SetFont(call->font);
            EXPECT_LE(call->x1 + picture.extentOf(*line).width, chartGeometry().sngFrameRight) << *line;
            // The same answer is expected for all three lines, even one that would have fitted by
            // itself, because they share one font size.
            EXPECT_EQ(call->font.size < statsSize, k.shrunk) << *line;
        }
    }
}

TEST_F(DrawHistogramTest, DrawingLeavesTheScalesAndTheChangedFlagAsTheyWere) {
    WorkingChart& c = toleranceChart();
    // Cleared beforehand, so that a drawing that marks the chart as changed would show.
    c.blnChartChanged = false;
    // A full copy, since c refers to the very chart that is about to be drawn.
    const WorkingChart before = c;
    DrawHistogram(screen, whole(kHistogramWithCurve));
    EXPECT_TRUE(c.sngMaxScaleValue == before.sngMaxScaleValue && c.sngMinScaleValue == before.sngMinScaleValue);
    EXPECT_TRUE(c.pt == before.pt && c.Pr == before.Pr && c.Rstp == before.Rstp && c.Rtim == before.Rtim &&
                c.Rtim1 == before.Rtim1);
    EXPECT_FALSE(c.blnChartChanged);
}

}  // namespace
}  // namespace vg::testing
