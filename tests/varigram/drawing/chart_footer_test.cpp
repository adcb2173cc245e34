// The footer of a drawn chart on the recording target: the horizontal axis title in each pass,
// the dot plot with its caption, the bottom comment, the statistics text and the panels handed
// to their subsystems, the aligned-limits note, the file statistics line of a printed chart,
// the comment markers, a thumbnail's title strip, and a print job cancelled during the labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/strings.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/recorded_drawing.h"
#include "tests/varigram/stats/limits_fixture.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/thumbnail_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// Three colours that differ from each other and from black, so that the tests can pick the dot
// plot, the labels and the title out of the recorded calls by colour.
constexpr Long kDots = RGBColour(0, 120, 60);
constexpr Long kLabels = RGBColour(60, 0, 120);
constexpr Long kTitle = RGBColour(10, 10, 140);

// Fixture that draws a chart on a target which records its calls, so tests compare texts, lines
// and pictures with the shared geometry left by the drawing. The drawing services are shared too
// and are reset on both sides of each test, since tests hook lambdas into them that refer to their
// own locals.
class ChartFooterTest : public DrawingTest {
protected:
    RecordingTarget picture{800, 600};

    ChartFooterTest() { resetChartDrawingServices(); }
    ~ChartFooterTest() override { resetChartDrawingServices(); }

    void SetUp() override {
        DrawingTest::SetUp();
        picture.SetScaleMode(kScalePixels);
        std::vector<Single> values;
        // The values cycle through 10, 12, 14, 11 and 13: spread over several classes of the dot
        // plot and the same on each run.
        for (int i = 0; i < 20; ++i) values.push_back(static_cast<Single>(10 + (i * 7) % 5));
        useChart(chartToDraw(chart_type::kSingleMeasurements, values, "", "Line"));
    }
    void useChart(WorkingChart c) {
        // The move replaces the whole chart, so the colours have to be set after it.
        chart() = std::move(c);
        chart().DPCol = kDots;
        chart().HAxLCol = kLabels;
        chart().TitleCol = kTitle;
    }
    void draw(RecordingTarget& target, bool bothParts = false) {
        // Earlier calls are dropped first, so the counts in a test refer to one drawing, even when
        // it draws several times on the same target.
        target.calls.clear();
        target.pictures.clear();
        DrawChartRequest request;
        request.bothChartParts = bothParts;
        request.drawGraphTexts = true;
        Integer first = 0, last = -1;
        DrawChart(target, first, last, request);
    }
    static std::vector<DrawCall> textsSaying(const RecordingTarget& target, const std::string& text) {
        std::vector<DrawCall> out;
        for (const DrawCall& t : target.texts()) {
            // The whole text must match, not a part of it. Copies are returned, so a result
            // outlives the next draw(), which clears the recorded calls.
            if (t.text == text) out.push_back(t);
        }
        return out;
    }
    // How many times the frame's four sides were drawn.
    static int framesDrawn(const RecordingTarget& target) {
        const ChartGeometry& g = chartGeometry();
        int sides = 0;
        for (const DrawCall& l : linesOf(target, kBlack)) {
            // The top side stands for the whole frame, as each frame has one; a match adds 1. The
            // edges are rounded with CInt to compare with the recorded coordinates. The geometry
            // is that of the latest drawing, so call this before another target is drawn.
            sides += l.x1 == CInt(g.sngFrameLeft) && l.y1 == CInt(g.sngFrameTop) && l.x2 == CInt(g.sngFrameRight) &&
                     l.y2 == CInt(g.sngFrameTop);
        }
        return sides;
    }
};

TEST_F(ChartFooterTest, TheAxisTitleStandsUnderTheDataInEachPassAndTheDotPlotCaptionOnTheLowerPartOnly) {
    chart().DPFlag = 1;
    // Both parts are drawn, which takes two passes; the axis title is expected from each of them
    // at the same height.
    draw(picture, true);
    const WorkingChart& c = chart();
    const ChartGeometry& g = chartGeometry();
    const std::vector<DrawCall> titles = textsSaying(picture, "Sample");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].y1, titles[1].y1);
    // Below the data come a gap, the row of comment markers and the row of labels, then the title.
    // With a half character height of 6 the gap is Int(4 x 6 / 3) = 8 pixels.
    EXPECT_EQ(titles[0].y1,
              CInt(g.sngChartBottom + Int(4.0 * g.intHalfCharHeight / 3) + g.intCommentRowHeight) + g.intLabelHeight);
    // The caption is two texts on two lines, and finding each once, below the upper part's bottom,
    // shows that the upper part has none.
    EXPECT_EQ(textsSaying(picture, "Whole").size(), 1u);
    EXPECT_EQ(textsSaying(picture, "Graph").size(), 1u);
    EXPECT_GT(textsSaying(picture, "Whole")[0].y1, g.sngPartBottom[0]);

    // A cross of two strokes for each point in a class of each part, the first of a class
    // half a character right of the dot plot's edge.
    const std::vector<DrawCall> dots = linesOf(picture, kDots);
    const Integer lowerPoints = static_cast<Integer>(c.GVMax);  // point 0 has no moving range
    // Twenty values give GVMax = 19: 20 points above and 19 moving ranges below make 39 crosses of
    // two strokes, 78 lines.
    EXPECT_EQ(dots.size(), 2u * static_cast<std::size_t>(c.GVMax + 1 + lowerPoints));
    // The leftmost start of a stroke marks where the first dot of a class is drawn.
    const double firstX = std::min_element(dots.begin(), dots.end(), [](const DrawCall& a, const DrawCall& b) {
                              return a.x1 < b.x1;
                          })->x1;
    EXPECT_EQ(firstX, CInt(c.Gdpl + g.intHalfCharWidth + drawingState().sngGraphLeft));

    draw(picture, false);
    EXPECT_EQ(textsSaying(picture, "Whole").size(), 1u);  // one part: that part carries it
}

TEST_F(ChartFooterTest, TheBottomCommentTheAlignedNoteTheStatisticsAndTheManagementPanelGoWhereTheyWereKept) {
    WorkingChart& c = chart();
    // The prefix makes entry 0 a bottom comment, and each Chr(127) ends a line, so two separate
    // texts are expected.
    c.Comments[0] = "showcommentonbottom:" + Chr(127) + "First line" + Chr(127) + "Second" + Chr(127);
    c.blnAlignUclLclToDP = true;
    c.intShowStats = 32 + 1;  // the upper part's statistics under the chart
    struct Panel {
        Integer first = 0, last = 0;
        Single top = 0, width = 0;
    };
    // The hook stores its arguments instead of drawing, which shows how the footer calls the panel
    // without depending on the panel's own output.
    std::vector<Panel> panels;
    chartDrawingServices().drawStatsPanel = [&](DrawingTarget&, Integer first, Integer last, Single top, Single width) {
        panels.push_back({first, last, top, width});
    };
    std::vector<bool> managementMeasured;
    Single managementX = 0, managementY = 0;
    chartDrawingServices().managementInfoShown = [] { return true; };
    chartDrawingServices().drawManagementInfo = [&](DrawingTarget& t, Single, Single, bool measureOnly) {
        // The hook is called twice, first to measure and then to draw, and the list keeps that
        // order. The position is overwritten each time, so after the drawing it is the one of the
        // real call. It is taken from the target's current point, where the footer leaves it, not
        // from the arguments.
        managementMeasured.push_back(measureOnly);
        managementX = t.CurrentX();
        managementY = t.CurrentY();
        return Single{30};
    };
    draw(picture);
    const ChartGeometry& g = chartGeometry();
    const ChartTextMeasures& text = chartTextMeasures();

    const std::vector<DrawCall> first = textsSaying(picture, "First line");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].x1, text.intVAxisTitleHeight + g.intHalfCharWidth + drawingState().sngGraphLeft);
    // The bottom comment starts at the height kept in the geometry below the axis title, and its
    // second line follows further down.
    EXPECT_EQ(first[0].y1, g.sngBelowHAxisTitle);
    ASSERT_EQ(textsSaying(picture, "Second").size(), 1u);
    EXPECT_GT(textsSaying(picture, "Second")[0].y1, first[0].y1);

    const std::vector<DrawCall> note = textsSaying(picture, "Central Line and Control Limits Aligned");
    ASSERT_EQ(note.size(), 1u);
    EXPECT_EQ(note[0].colour, 0xFF);
    EXPECT_TRUE(note[0].font.bold);

    ASSERT_EQ(panels.size(), 1u);
    // Just the upper part's statistics are switched on, so the range of parts is 1 to 1.
    EXPECT_EQ(panels[0].first, 1);
    EXPECT_EQ(panels[0].last, 1);
    // The panel leaves half a character free at both sides of the frame.
    EXPECT_FLOAT_EQ(panels[0].width, g.sngFrameRight - g.sngFrameLeft - 2 * g.intHalfCharWidth);
    EXPECT_GT(panels[0].top, g.sngChartBottom);
    EXPECT_GT(panels[0].top, note[0].y1);  // the note stands above the statistics
    ASSERT_EQ(managementMeasured, (std::vector<bool>{true, false}));
    EXPECT_EQ(managementX, 2 * g.intHalfCharWidth + drawingState().sngGraphLeft);
    EXPECT_EQ(managementY, g.sngFooterTop);
}

TEST_F(ChartFooterTest, APrintedChartEndsWithItsFileStatisticsLineRightAlignedAndTheScreenHasNone) {
    WorkingChart& c = chart();
    c.strVarigramFileName = "/c/Charts/Line1.vgc";
    c.datChartCreated = DateSerial(2024, 3, 5) + TimeSerial(14, 5, 9);
    c.datChartSaved = 0;
    state().blnPrintFileStats = true;
    // The five spaces at the end belong to the text and must be kept, as textsSaying compares it
    // whole. 14:05:09 appears as 2:05:09 PM in the built-in form.
    const std::string expected = "File name: /c/Charts/Line1.vgc   Created: Tuesday, March 05, 2024 2:05:09 PM     ";
    draw(picture);
    // The option is on, but nothing is being printed: the line needs both.
    EXPECT_TRUE(textsSaying(picture, expected).empty());

    // A page of A4's size at 600 dots per inch, which the line fits across.
    RecordingTarget page(4960, 7016, 2.4f, true);
    page.SetScaleMode(kScalePixels);
    state().blnPrinting = -1;
    draw(page);
    const std::vector<DrawCall> line = textsSaying(page, expected);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].colour, kBlack);
    EXPECT_FLOAT_EQ(line[0].font.size, 6);
    EXPECT_FALSE(line[0].font.bold);
    // The text is measured in the current font, so the recorded one is selected first; the fonts
    // used during the drawing would give another width.
    page.SetFont(line[0].font);
    // Start plus width is the right end, trailing spaces included. One pixel is allowed for
    // rounding.
    EXPECT_NEAR(line[0].x1 + page.extentOf(expected).width,
                chart().GraphWdth - chartGeometry().intHalfCharWidth + drawingState().sngGraphLeft, 1);

    // The regional settings' long forms when the program gives them.
    chartDrawingServices().longDateAndTime = [](Date) { return std::string("5. März 2024 14:05:09"); };
    draw(page);
    EXPECT_EQ(textsSaying(page, "File name: /c/Charts/Line1.vgc   Created: 5. März 2024 14:05:09     ").size(), 1u);
}

TEST_F(ChartFooterTest, ASubgroupIsMarkedWhenAnyOfItsValuesCarriesAComment) {
    // Fifty values in groups of five make ten sub-groups with the indexes 0 to 9, so NSam is 9.
    // Value 12 belongs to sub-group 12 / 5 = 2.
    std::vector<Single> values;
    for (int i = 0; i < 50; ++i) values.push_back(static_cast<Single>(10 + (i * 3) % 4));
    WorkingChart groups = subgroupChart(values, 5);
    recalculate(groups);
    useChart(readyToDraw(groups, "G", "Groups"));
    ASSERT_EQ(chart().NSam, 9);
    chart().Comments[12] = "Operator changed";  // a value of sub-group 2
    draw(picture);
    const ChartGeometry& g = chartGeometry();
    // Asserted before the first picture is read; it also shows that the other nine sub-groups have
    // no marker.
    ASSERT_EQ(picture.callsOf(DrawCall::Kind::Picture).size(), 1u);
    const DrawCall marker = picture.callsOf(DrawCall::Kind::Picture)[0];
    const Picture& painted = picture.pictures[0];
    // The marker is centred on the sub-group: a picture 9 wide starts Int(4.5) = 4 pixels to the
    // left of it.
    EXPECT_EQ(marker.x1, deviceXOf(2) - Int(painted.width / 2.0));
    const Integer rowTop =
        static_cast<Integer>(CInt(Int(4.0 * g.intHalfCharHeight / 3) + g.sngChartBottom) + g.intLabelHeight);
    // The marker hangs two pixels below the labels' row, and the next check makes sure that it
    // ends within the row reserved for it, clear of the axis title.
    EXPECT_EQ(marker.y1, rowTop + 2);
    EXPECT_LE(painted.height + 2, g.intCommentRowHeight);

    // Printed in black and white: a page with a folded corner drawn in black lines.
    state().blnPrinting = -1;
    state().blnBlackAndWhite = true;
    draw(printer);
    int pageLines = 0;
    // Taken after drawing on the printer, because the position depends on the target last drawn.
    const double x = deviceXOf(2);
    for (const DrawCall& l : linesOf(printer, kBlack)) {
        // Counts black lines that start between the chart's bottom and the axis title and close to
        // sub-group 2, which keeps out the frame and the axis. The label colour must be absent, as
        // black and white printing replaces it.
        pageLines += l.y1 > chartGeometry().sngChartBottom && std::abs(l.x1 - x) < 2 * g.intCommentRowHeight &&
                     l.y1 < chartGeometry().sngHAxisTitleTop;
    }
    EXPECT_GE(pageLines, 7);
    EXPECT_TRUE(linesOf(printer, kLabels).empty());
}

TEST_F(ChartFooterTest, AThumbnailHasNoFooterButItsTitleStripAtTheBottomLeft) {
    WorkingChart& c = chart();
    // The dot plot, the note and the comment would each show in the footer of a full chart, so
    // their absence below is the thumbnail's doing.
    c.DPFlag = 1;
    c.blnAlignUclLclToDP = true;
    c.Comments[3] = "Note";
    bool statistics = false;
    chartDrawingServices().drawStatsPanel = [&](DrawingTarget&, Integer, Integer, Single, Single) {
        statistics = true;
    };
    RecordingTarget thumbnail(234, 186);
    thumbnail.SetScaleMode(kScalePixels);
    DrawThumbnailChart(thumbnail, false);
    EXPECT_TRUE(textsSaying(thumbnail, "Sample").empty());
    EXPECT_TRUE(linesOf(thumbnail, kDots).empty());
    EXPECT_TRUE(textsSaying(thumbnail, "Central Line and Control Limits Aligned").empty());
    EXPECT_TRUE(thumbnail.callsOf(DrawCall::Kind::Picture).empty());
    EXPECT_FALSE(statistics);
    const std::vector<DrawCall> titles = textsSaying(thumbnail, "Line");
    ASSERT_FALSE(titles.empty());
    // The title may be drawn more than once; the strip is the last of them.
    const DrawCall& strip = titles.back();
    EXPECT_EQ(strip.x1, 1);
    EXPECT_GT(strip.y1, chartGeometry().sngChartBottom);
    EXPECT_EQ(strip.colour, kTitle);
    EXPECT_LE(strip.font.size, 6);
}

TEST_F(ChartFooterTest, APrintJobCancelledDuringTheLabelsLeavesOutTheFileStatisticsAndTheSecondFrame) {
    WorkingChart& c = chart();
    c.intShowUclLclTextState = 1;
    c.strVarigramFileName = "/c/Line1.vgc";
    c.NumGraphText = 1;
    // This text serves as the signal for the cancelling further down: it is printed before the
    // labels, and its appearance among the calls can be tested.
    c.GraphText[1] = "Stop here";
    c.GTextX[1] = 3;
    c.GTextY[1] = 12;
    c.ToLineX[1] = -1;
    c.GraphTextIndividual_FName[1] = "arial";
    c.GraphTextIndividual_FSize[1] = 8.25f;
    state().blnPrintFileStats = true;
    state().blnPrinting = -1;
    RecordingTarget page(4960, 7016, 2.4f, true);
    page.SetScaleMode(kScalePixels);
    auto fileStatsPrinted = [&] {
        for (const DrawCall& t : page.texts()) {
            // rfind with position 0 tests the beginning alone, as the rest of the line varies with
            // the file name and date.
            if (t.text.rfind("File name:", 0) == 0) return true;
        }
        return false;
    };
    // A full run comes first, to show that the line, the label and both frames are there when
    // nothing is cancelled.
    draw(page);
    EXPECT_TRUE(fileStatsPrinted());
    ASSERT_EQ(textsSaying(page, "Stop here").size(), 1u);
    EXPECT_EQ(framesDrawn(page), 2);
    EXPECT_FALSE(textsSaying(page, "UCL").empty());

    // The job is cancelled once the graph texts are printed: the labels see it first.
    state().printJobGoesOn = [&] { return textsSaying(page, "Stop here").empty(); };
    // draw() empties the recorded calls before it starts, so the job counts as going on again
    // until the graph text is recorded anew.
    draw(page);
    EXPECT_EQ(textsSaying(page, "Stop here").size(), 1u);
    EXPECT_TRUE(textsSaying(page, "UCL").empty());
    // The frame drawn ahead of the graph texts remains; the one that follows the labels is left
    // out.
    EXPECT_EQ(framesDrawn(page), 1);
    EXPECT_FALSE(fileStatsPrinted());
}

}  // namespace
}  // namespace vg::testing
