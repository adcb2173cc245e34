// Micro chart images on a recording picture: which files, in which order and size, drawn in
// which colour mode, and what a failure does.
#include "varigram/web/logic/micro_chart_images.h"

#include <gtest/gtest.h>

#include "platform/graphics/logic/recording_target.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/web/logic/recording_picture.h"
#include "tests/varigram/web/logic/web_fixture.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// The colour mode lives in the shared drawing state and is put back once the images are made, so
// each entry keeps the mode as it stood during its own call.
struct DrawnMicroChart {
    bool doubleSize;
    bool blackAndWhite;
    double width;
};

class MicroChartImagesTest : public WebTest {
protected:
    // The recording drawer takes the place of the real chart drawing, so most tests here need no
    // chart data. It captures this, so it must not be called once the fixture is gone.
    MicroChartImagesTest() {
        setMicroChartDrawer([this](DrawingTarget& t, bool doubleSize) {
            drawn.push_back({doubleSize, drawingState().blnBlackAndWhite, t.ScaleWidth()});
            // A drawing signals failure by leaving a code other than zero in the core state, not
            // by throwing, so the caller has to look at that code after the drawer returns.
            if (failDrawing) coreState().lngErrorCode = -1;
        });
    }
    std::vector<DrawnMicroChart> drawn;
    // Read at each call, so a test can set it after the constructor has installed the drawer.
    bool failDrawing = false;
    RecordingPicture picture;
};

TEST(MicroChartNames, DefaultsGiveOneDoubleSizedColourImage) {
    const std::vector<MicroChartImage> images = MicroChartImagesFor("/c/Charts/Line1.vgc", MicroChartSettings{});
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].path, "/c/Charts/Line1_Thm_Col_Dbl.jpg");
    // Twice the default single size of 117 by 93 pixels. The double-sized colour image is made
    // with both switches off.
    EXPECT_EQ(images[0].width, 234);
    EXPECT_EQ(images[0].height, 186);
    EXPECT_TRUE(images[0].doubleSize);
    EXPECT_FALSE(images[0].blackAndWhite);
}

TEST(MicroChartNames, SingleSizeAndBlackAndWhiteGiveFourImagesSingleSizedFirst) {
    MicroChartSettings s;
    s.singleSize = s.blackAndWhite = true;
    s.width = 100;
    s.height = 80;
    const std::vector<MicroChartImage> images = MicroChartImagesFor("/c/Line1.vgc", s);
    ASSERT_EQ(images.size(), 4u);
    // The order is part of the contract: size is the outer step and colour mode the inner one,
    // with colour before black and white. Only the double-sized pair has its sides doubled, 100 by
    // 80 becoming 200 by 160.
    const struct {
        const char* path;
        Long width, height;
    } expected[] = {{"/c/Line1_Thm_Col_Sng.jpg", 100, 80},
                    {"/c/Line1_Thm_BlW_Sng.jpg", 100, 80},
                    {"/c/Line1_Thm_Col_Dbl.jpg", 200, 160},
                    {"/c/Line1_Thm_BlW_Dbl.jpg", 200, 160}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(images[i].path, expected[i].path);
        EXPECT_EQ(images[i].width, expected[i].width);
        EXPECT_EQ(images[i].height, expected[i].height);
    }
}

TEST(MicroChartNames, TheBaseCutsOnlyTheFileNamesExtension) {
    EXPECT_EQ(MicroChartBase("/c/Line 1.vgc"), "/c/Line 1");
    // The dot in v1.2 comes before the last slash, so it belongs to a folder and nothing is cut.
    // Cutting at the last dot of the whole path would leave "/c/v1".
    EXPECT_EQ(MicroChartBase("/c/v1.2/Line1"), "/c/v1.2/Line1");
    // With two dots in the file name only the part from the last one goes.
    EXPECT_EQ(MicroChartBase("/c/Line1.old.vgc"), "/c/Line1.old");
    EXPECT_EQ(MicroChartBase("Line1"), "Line1");
}

TEST_F(MicroChartImagesTest, EachImageIsDrawnInItsModeAndWrittenAtQualityOneHundred) {
    chartSavedAs("/c/Line1.vgc");
    setting("ThumbnailCharts", "SingleSize", "1");
    setting("ThumbnailCharts", "BlackAndWhite", "1");
    setting("Jpeg", "Quality", "25");  // the web images' quality does not apply
    // Starting in black and white makes both directions visible: the colour images have to switch
    // it off, and the value found afterwards must be this one and not simply false.
    drawingState().blnBlackAndWhite = true;
    // Starts as true so that the check below proves a successful run clears it.
    bool blnError = true;
    EXPECT_EQ(MakeMicroChartImages(picture, false, blnError), MicroChartOutcome::made);
    EXPECT_FALSE(blnError);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_FALSE(drawn[0].doubleSize);
    EXPECT_FALSE(drawn[0].blackAndWhite);
    // The picture's target is in pixel scale mode, so the drawer sees the image's width in pixels:
    // 117 for the single size and 234 for the doubled one.
    EXPECT_EQ(drawn[0].width, 117);
    EXPECT_TRUE(drawn[1].blackAndWhite);
    EXPECT_TRUE(drawn[2].doubleSize);
    EXPECT_FALSE(drawn[2].blackAndWhite);
    EXPECT_EQ(drawn[2].width, 234);
    EXPECT_TRUE(drawn[3].doubleSize && drawn[3].blackAndWhite);
    // One export for each drawing, in the same order, so index 0 is the single-sized colour image
    // and index 3 the double-sized black and white one.
    ASSERT_EQ(picture.exported.size(), 4u);
    EXPECT_EQ(picture.exported[0].path, "/c/Line1_Thm_Col_Sng.jpg");
    EXPECT_EQ(picture.exported[3].path, "/c/Line1_Thm_BlW_Dbl.jpg");
    for (const ExportedPicture& e : picture.exported) EXPECT_EQ(e.quality, 100);
    EXPECT_EQ(picture.prepared[0].background, drawingState().lngBackgroundColour);
    EXPECT_TRUE(drawingState().blnBlackAndWhite) << "the switch has its former value";
    EXPECT_TRUE(windows.boxes.empty()) << "no messages asked for";
}

TEST_F(MicroChartImagesTest, AChartNeverSavedIsToldSoAndNothingIsMade) {
    bool blnError = false;
    // No chartSavedAs came first, so there is no name to build paths from. The box below appears
    // although messages are turned off here, unlike those for failed images.
    EXPECT_EQ(MakeMicroChartImages(picture, false, blnError), MicroChartOutcome::noFileName);
    EXPECT_TRUE(blnError);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please save the Varigram data first so that a filename "
                                                          "can be used for the Jpeg image(s)."});
    EXPECT_EQ(windows.boxes[0].buttons, kBoxOk);
    // The refusal comes before any picture is prepared.
    EXPECT_TRUE(picture.prepared.empty());
}

TEST_F(MicroChartImagesTest, AFailedImageIsReportedAndTheOthersAreStillMade) {
    chartSavedAs("/c/Line1.vgc");
    setting("ThumbnailCharts", "BlackAndWhite", "1");
    // With the single size off, two images are due and this is the first of them. The recording
    // picture raises error 75 before it records the export, so the one entry left must be the
    // later image.
    picture.failing = {"/c/Line1_Thm_Col_Dbl.jpg"};
    bool blnError = false;
    EXPECT_EQ(MakeMicroChartImages(picture, true, blnError), MicroChartOutcome::notAllMade);
    EXPECT_TRUE(blnError) << "a failure is not reported as success";
    ASSERT_EQ(picture.exported.size(), 1u);
    EXPECT_EQ(picture.exported[0].path, "/c/Line1_Thm_BlW_Dbl.jpg");
    // Two boxes in this order: one for the failed image, with its path and the error's number and
    // text, then one for the whole chart once the remaining image has been tried.
    EXPECT_EQ(windows.prompts(), (std::vector<std::string>{
                                     "Unable to make thumbnail file:\r\n/c/Line1_Thm_Col_Dbl.jpg\r\n\r\n75: "
                                     "Path/File access error",
                                     "Unable to make MicroChart file(s) for:\r\n\r\n/c/Line1.vgc\r\n\r\nPlease check "
                                     "that the folder/drive is not write protected."}));
    EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
}

TEST_F(MicroChartImagesTest, AFailedDrawingIsReportedAndItsImageStillWritten) {
    chartSavedAs("/c/Line1.vgc");
    failDrawing = true;
    bool blnError = false;
    EXPECT_EQ(MakeMicroChartImages(picture, true, blnError), MicroChartOutcome::notAllMade);
    EXPECT_TRUE(blnError);
    // The error code marks the run as failed but does not stop the export, so the picture is
    // written as far as it was drawn.
    EXPECT_EQ(picture.exported.size(), 1u);
    ASSERT_EQ(windows.boxes.size(), 2u);
    EXPECT_EQ(windows.boxes[0].prompt, "Error drawing /c/Line1.vgc");
}

// The real drawing reports a failing step in its own box and goes on after OK: the image is
// still a failed one.
TEST_F(MicroChartImagesTest, ADrawingThatReportsAFailingStepInItsOwnBoxFailsItsImage) {
    // A null drawer brings back the real drawing in place of the fixture's recorder, which is why
    // this test needs a chart with points in it.
    setMicroChartDrawer(nullptr);
    workingChart() = chartToDraw(chart_type::kRun, {5, 6, 7, 5, 6, 8}, "Day ", "Fill weight");
    chartSavedAs("/c/Line1.vgc");
    setting("Graphs", "DisplayBold", "bold");  // a step of the drawing's fonts fails
    // Only the drawing's own box is answered with OK, which lets the drawing go on to its end. The
    // other boxes get no answer.
    windows.answerWith = [](const RecordedBox& box) { return box.title == "Error in Graph" ? kAnswerOk : kAnswerNone; };
    bool blnError = false;
    EXPECT_EQ(MakeMicroChartImages(picture, true, blnError), MicroChartOutcome::notAllMade);
    EXPECT_TRUE(blnError);
    EXPECT_EQ(picture.exported.size(), 1u);
    // The drawing's own boxes are left out, so the check does not depend on how many of them its
    // steps raise. What remains starts with the message about the image.
    std::vector<std::string> told;
    for (const RecordedBox& box : windows.boxes)
        if (box.title != "Error in Graph") told.push_back(box.prompt);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told[0], "Error drawing /c/Line1.vgc");
}

TEST_F(MicroChartImagesTest, FailuresMadeWithoutMessagesStaySilentButSetTheErrorFlag) {
    chartSavedAs("/c/Line1.vgc");
    picture.failing = {"/c/Line1_Thm_Col_Dbl.jpg"};
    bool blnError = false;
    // With messages off, the flag and the outcome are the only signs of failure. The flag alone is
    // checked here.
    MakeMicroChartImages(picture, false, blnError);
    EXPECT_TRUE(blnError);
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(MicroChartImagesTest, SuccessIsToldWhenMessagesAreShown) {
    chartSavedAs("/c/Line1.vgc");
    bool blnError = true;
    MakeMicroChartImages(picture, true, blnError);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, "MicroChart images made okay.");
    EXPECT_EQ(windows.boxes[0].title, "MicroCharts");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxInformation);
}

TEST_F(MicroChartImagesTest, MakeNowAsksForASaveFirstAndKeepsTheMainWindowBusyWhileItWorks) {
    // The chart has no file name yet. This prompt is worded differently from the one
    // MakeMicroChartImages gives, and being the only box it shows that the user is not asked
    // twice.
    MakeMicroChartNow(picture);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please save the Varigram first so that a file name can be "
                                                          "generated for the jpeg image(s)"});
    EXPECT_TRUE(picture.prepared.empty());
    chartSavedAs("/c/Line1.vgc");
    bool busyWhileDrawing = false;
    // Replaces the recorder with a drawer that samples the busy state in the middle of the work,
    // since after the call it is already cleared.
    setMicroChartDrawer([&](DrawingTarget&, bool) { busyWhileDrawing = windows.mainWindowBusy; });
    MakeMicroChartNow(picture);
    EXPECT_TRUE(busyWhileDrawing);
    EXPECT_FALSE(windows.mainWindowBusy);
    // The box from the refused first call is still in the list, so the newest one is looked at.
    EXPECT_EQ(windows.boxes.back().prompt, "MicroChart images made okay.");
}

TEST_F(MicroChartImagesTest, TheStandInDrawerDrawsTheLastPointsInThumbnailModeAndPutsThePartBack) {
    // A reference to the shared working chart: the assignment below changes what gets drawn, and
    // the GType check reads what the drawing left behind.
    WorkingChart& c = workingChart();
    std::vector<Single> values;
    // Forty values running 10, 11, 12, 13, 14 and round again, so the line has some movement to
    // draw.
    for (int i = 0; i < 40; ++i) values.push_back(Single(10 + i % 5));
    c = chartToDraw(chart_type::kSingleMeasurements, values, "Day ", "Fill weight");
    c.GType = 1;
    RecordingTarget target(234, 186);
    // This target does not come from the recording picture's Prepare, which would have set pixel
    // mode itself.
    target.SetScaleMode(kScalePixels);
    DrawMicroChartThroughDrawChart(target, true);
    // The drawing works through shared state, so the chart's GType and both thumbnail flags must
    // be back afterwards, or the next ordinary drawing would inherit them.
    EXPECT_EQ(c.GType, 1);
    EXPECT_FALSE(drawingState().blnThumbnail);
    EXPECT_FALSE(drawingState().blnThumbnailBold);
    EXPECT_FALSE(target.texts().empty());
    EXPECT_FALSE(target.lines().empty());
}

}  // namespace
}  // namespace vg::testing
