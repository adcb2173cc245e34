// The print options without their window: which chart part options a chart offers and which is
// selected, what OK stores, and the page's picture and its place in the window.
#include "varigram/printing/logic/print_options.h"

#include <gtest/gtest.h>

#include "platform/graphics/logic/recording_target.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/options/drawing_startup.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/page_preview.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

class PrintOptionsTest : public ::testing::Test {
protected:
    // These settings and states are shared by the whole process, so each test starts from reset
    // ones. The two charts below are members and are therefore made before this body runs.
    PrintOptionsTest() {
        resetPrintSettings();
        resetDrawingState();
        resetCoreState();
    }
    ~PrintOptionsTest() override {
        resetPrintSettings();
        resetDrawingState();
        appState().options = ProgramOptions{};
    }
    WorkingChart individuals = makeChart(chart_type::kSingleMeasurements, {1, 2, 3, 4});
    WorkingChart run = makeChart(chart_type::kRun, {1, 2, 3, 4});
};

TEST_F(PrintOptionsTest, OnlyTheChartsOwnJobOnAChartWithALowerPartOffersTheParts) {
    EXPECT_FALSE(ChartPartOptionsFor(run, kPrintJobChart).enabled);
    EXPECT_EQ(ChartPartOptionsFor(run, kPrintJobChart).selected, -1);
    // The same chart offers its parts to the chart's own job further down, so here it is the job
    // that rules them out. As with the run chart, -1 means that no part is selected.
    const ChartPartOptions histogram = ChartPartOptionsFor(individuals, kPrintJobHistogram);
    EXPECT_FALSE(histogram.enabled);
    EXPECT_EQ(histogram.selected, -1);
    const ChartPartOptions chart = ChartPartOptionsFor(individuals, kPrintJobChart);
    EXPECT_TRUE(chart.enabled);
    // Just this fragment is looked for, which leaves the rest of the wording free to change; the
    // lower caption need only differ from the upper.
    EXPECT_NE(chart.upperCaption.find("&C"), std::string::npos) << chart.upperCaption;
    EXPECT_NE(chart.lowerCaption, chart.upperCaption);
}

TEST_F(PrintOptionsTest, TheSelectedPartFollowsTheSettings) {
    struct Case {
        bool both, together;
        Integer part;
        int selected;
    } cases[] = {{false, false, 1, kPrintLowerChart},
                 {false, false, 7, kPrintUpperChart},
                 {false, true, 1, kPrintChartsTogether},
                 {true, true, 0, kPrintBothCharts}};
    // The cases fix which setting wins. Both charts beats together when the two are set, and
    // together beats a part number of 1. With neither set, 1 selects the lower chart, and another
    // number such as 7 falls back to the upper.
    for (const Case& c : cases) {
        printSettings().blnPrintBothCharts = c.both;
        printSettings().blnPrintChartsTogether = c.together;
        printSettings().intPrintChartPart = c.part;
        EXPECT_EQ(ChartPartOptionsFor(individuals, kPrintJobChart).selected, c.selected) << c.part;
    }
}

TEST_F(PrintOptionsTest, OkStoresTheChoiceAndConfirmsThePrint) {
    // Set to 3 by 3 beforehand so that the return to 1 by 1 after OK can be seen.
    drawingState().intMultiRows = drawingState().intMultiCols = 3;
    PrintOptionsChoice choice;
    choice.selection = "31";
    choice.twoPartitionsPerPage = true;
    choice.bold = true;
    choice.sized = false;
    choice.gridHorizontal = choice.gridVertical = true;
    choice.chartPart = kPrintBothCharts;
    choice.copies = 3;
    StorePrintOptions(individuals, choice);
    // A reference to the shared settings, so it also shows what the later StorePrintOptions calls
    // change.
    const PrintSettings& s = printSettings();
    EXPECT_EQ(s.strPrintSelection, "31");
    EXPECT_TRUE(s.blnTwoPartitionsPerPage);
    EXPECT_TRUE(s.blnPrintBothCharts);
    EXPECT_FALSE(s.blnPrintChartsTogether);
    EXPECT_TRUE(appState().options.PrintBold);
    EXPECT_FALSE(appState().options.PrintSized);
    EXPECT_EQ(GridLineFlags(), 3);
    EXPECT_EQ(appState().options.PrintCopies, 3);
    EXPECT_EQ(drawingState().intMultiRows, 1);
    EXPECT_EQ(drawingState().intMultiCols, 1);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    // A run chart has one part: whatever was set, it prints that.
    choice.chartPart = -1;
    // The call before left blnPrintBothCharts set, so this one must clear it and not merely leave
    // the flags alone. The -1 is the selection ChartPartOptionsFor gives for a run chart.
    StorePrintOptions(run, choice);
    EXPECT_FALSE(s.blnPrintBothCharts || s.blnPrintChartsTogether);
    EXPECT_EQ(s.intPrintChartPart, 0);
    choice.chartPart = kPrintLowerChart;
    StorePrintOptions(individuals, choice);
    // The lower chart is stored as 1, the same number that selects it again when the options are
    // next offered.
    EXPECT_EQ(s.intPrintChartPart, 1);
}

TEST(PlacePagePreview, TheLongerSideSpansTheSquareAndThePageIsCentredAcrossTheOther) {
    const PreviewPlace wide = PlacePagePreview(2700, {15840, 12240});
    EXPECT_FLOAT_EQ(wide.width, 2520);
    // The page keeps its proportions: 2520 * 12240 / 15840 = 1947.3.
    EXPECT_NEAR(wide.height, 1947.3, 0.1);
    EXPECT_FLOAT_EQ(wide.left, 90);
    // Half of what the height leaves free, (2700 - 1947.3) / 2 = 376.4, and 75 more downwards. The
    // tall page has the same 75 in its top, 90 + 75 = 165, but not in its left.
    EXPECT_NEAR(wide.top, 451.4, 0.1);
    const PreviewPlace tall = PlacePagePreview(2700, {12240, 15840});
    EXPECT_FLOAT_EQ(tall.height, 2520);
    EXPECT_NEAR(tall.left, 376.4, 0.1);
    EXPECT_FLOAT_EQ(tall.top, 165);
}

TEST(DrawPagePreview, ThePrintableAreaTheGraphAndTheLineBetweenTwoDrawings) {
    // A picture of 158 by 122 pixels for a landscape letter page: 100 twips to a pixel across.
    RecordingTarget picture(158.4, 122.4);
    picture.SetForeColor(RGBColour(0, 0, 0));
    PagePreview preview;
    preview.page = {15840, 12240};
    // The four sides start at the top and have the bottom third, as the expected boxes show: 400
    // gives y1 = 4, and 300 gives x1 = 3.
    preview.unprintable = {400, 300, 400, 300};
    preview.margins = {1500, 1000, 2500, 1000};
    preview.twoDrawings = true;
    DrawPagePreview(picture, preview);
    const std::vector<DrawCall> lines = picture.lines();
    // The clearing call is not among the lines, so three remain, in drawing order: the printable
    // area, the graph's area and the line between the two drawings.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].shape, LineShape::Box);
    EXPECT_EQ(lines[0].colour, RGBColour(128, 128, 128));
    EXPECT_NEAR(lines[0].x1, 3, 0.01);
    EXPECT_NEAR(lines[0].y1, 4, 0.01);
    EXPECT_NEAR(lines[0].x2, 155.4, 0.01);
    EXPECT_NEAR(lines[0].y2, 118.4, 0.01);
    EXPECT_EQ(lines[1].colour, RGBColour(0, 0, 0));
    EXPECT_NEAR(lines[1].y1, 15, 0.01);
    // Measured up from the lower edge: 122.4 - 25 = 97.4. Unequal top and bottom margins make a
    // swap of the two show up.
    EXPECT_NEAR(lines[1].y2, 97.4, 0.01);
    // The middle of the graph area: 1500 + (12240 - 4000) / 2 twips down.
    EXPECT_EQ(lines[2].shape, LineShape::Line);
    // That is 1500 + 4120 = 5620 twips, or 56.2 pixels. The middle of the whole page would be
    // 61.2, so the line follows the margins.
    EXPECT_NEAR(lines[2].y1, 56.2, 0.01);
    EXPECT_NEAR(lines[2].x1, 10, 0.01);
    EXPECT_NEAR(lines[2].x2, 148.4, 0.01);
    // Cleared first, so that a new page does not show the old one.
    EXPECT_EQ(picture.calls.front().kind, DrawCall::Kind::Clear);
}

}  // namespace
}  // namespace vg::testing
