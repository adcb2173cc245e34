// The web output of a chart on a recording picture: which images and pages are made for each
// size, chart kind and partition, their names, the maps with the resizing buttons and point
// tips, the script page, the locations, and what a failure does.
#include "varigram/web/logic/make_web.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/web/logic/recording_picture.h"
#include "tests/varigram/web/logic/web_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/logic/web_image_maps.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

// Ten values, which also fixes the number of points: the first appears in the tips as "Plotted
// Value=50.2" for "Day 1", the second as 49.8.
const std::vector<Single> kWeights = {50.2f, 49.8f, 50.5f, 50.1f, 49.6f, 50.3f, 50.9f, 50.0f, 49.7f, 50.4f};

// Runs MakeWeb against a picture that records instead of drawing to a file. A test sets up the
// working chart and the settings, calls make(), and then reads the recorded exports, the pages in
// the test's folder and the boxes shown. The chart, the settings and the recordings last through
// the whole test, so a second make() adds to what the first one left.
class MakeWebTest : public WebTest {
protected:
    MakeWebTest() {
        services.picture = &picture;
        // The size that screen mode starts from; the tests that use a table of sizes do not depend
        // on it.
        services.screen = {1024, 768};
        services.openPage = [this](const std::string& page) {
            opened.push_back(page);
            return true;
        };
    }

    // Replaces the whole working chart first and names its file afterwards, as a fresh chart has
    // no file name and MakeWeb refuses it without one. The reference returned is to the working
    // chart itself, so a change made through it is seen by the next make().
    WorkingChart& useChart(const std::string& name = "Line1.vgc", Integer type = chart_type::kSingleMeasurements) {
        workingChart() = chartToDraw(type, kWeights, "Day ", "Fill weight");
        return chartSavedAs(inFolder(name));
    }
    // The table of sizes 800 x 600 and 1024 x 768 (and more), the given one the default.
    void useTable(const std::vector<std::string>& entries, int defaultIndex) {
        // "0" here selects the table. An entry holds four numbers parted by tabs, the screen's
        // width and height and then the image's: "800\t600\t755\t413" is a 755 x 413 image for an
        // 800 x 600 screen.
        setting("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE", "0");
        for (std::size_t i = 0; i < entries.size(); ++i) setting("Jpeg", "Dimensions" + std::to_string(i), entries[i]);
        // Counted from 0. The default size gets the plain name, such as Line1.htm, and the others
        // carry their screen size in the name.
        setting("Jpeg", "DimensionsDefaultIndex", std::to_string(defaultIndex));
    }
    // Writes all three kinds, not just the wanted one, so that a kind switched on by an earlier
    // call in the same test goes off again.
    static void includeOnly(const char* code) {
        for (const char* c : {"GTM", "GTR", "GTT"}) setting("JpegWhichCharts", c, std::string(c) == code ? "-1" : "0");
    }
    // With both arguments left out, the run is attended but was not started to show a result:
    // questions may come up, yet there is no box at the end.
    MakeWebOutcome make(bool userAsked = false, bool unattended = false) {
        MakeWebRequest request;
        request.blnShowMsgBoxAtEnd = userAsked;
        request.blnAutomaticCreatingFromFormLoad = unattended;
        request.strTempBaseForDashboard = dashboardFolder;
        return MakeWeb(request, blnError, services);
    }
    bool contains(const std::string& file, const std::string& text) const {
        return readFile(inFolder(file)).find(text) != std::string::npos;
    }

    RecordingPicture picture;
    WebOutputServices services;
    std::vector<std::string> opened;
    // Handed over with every make(); empty means that no dashboard gives a folder.
    std::string dashboardFolder;
    // Starts as true, so that a later false proves MakeWeb has set it.
    bool blnError = true;
};

TEST_F(MakeWebTest, TableModeMakesAPagePerSizeWithButtonsLinkingTheSizes) {
    useChart();
    useTable({"800\t600\t755\t413", "1024\t768\t979\t581"}, 1);
    const MakeWebOutcome made = make();
    EXPECT_FALSE(blnError);
    // Images come in the order of the table, not with the default first. The second entry is the
    // default here and so has the plain name.
    EXPECT_EQ(picture.exportedPaths(),
              (std::vector<std::string>{inFolder("Line1_800x600.jpg"), inFolder("Line1.jpg")}));
    EXPECT_EQ(picture.exported[0].width, 755);
    EXPECT_EQ(picture.exported[0].height, 413);
    EXPECT_EQ(picture.exported[1].width, 979);
    EXPECT_EQ(picture.exported[0].quality, 100);
    EXPECT_EQ(made.pageShown, inFolder("Line1.htm"));

    // The markup is compared to the character, double blank and line ends included, so a change in
    // the writer's spacing shows up here.
    EXPECT_TRUE(contains("Line1_800x600.htm", "   <IMG alt='' src=\"Line1_800x600.jpg\"  usemap ='#imagemap1' >\r\n"));
    EXPECT_TRUE(contains("Line1_800x600.htm",
                         "\r\n<map id ='imagemap1' name='imagemap1'>\r\n  <area shape ='rect' "
                         "coords ='0,0,21,20' alt=\"Enlarge to 1024x768\" href=\"Line1.htm\" "
                         "target ='_self' />\r\n"));
    // The smallest size has nothing to reduce to, and below, the largest has nothing to enlarge
    // to.
    EXPECT_FALSE(contains("Line1_800x600.htm", "Reduce to"));
    EXPECT_TRUE(contains("Line1.htm", "   <IMG alt='' src=\"Line1.jpg\"  usemap ='#imagemap1' >\r\n"));
    EXPECT_TRUE(contains("Line1.htm",
                         "  <area shape ='rect' coords ='0,0,21,21' alt=\"Reduce to 800x600\" "
                         "href=\"Line1_800x600.htm\" target ='_self' />\r\n"));
    EXPECT_FALSE(contains("Line1.htm", "Enlarge to"));
    // The buttons are painted in the top left: the enlarge button on the small image, the
    // reduce button on the large one.
    ASSERT_EQ(picture.targets.size(), 2u);
    ASSERT_EQ(picture.targets[0]->pictures.size(), 1u);
    EXPECT_EQ(picture.targets[0]->pictures[0].width, EnlargeButtonPicture().width);
    EXPECT_EQ(picture.targets[0]->pictures[0].pixels, EnlargeButtonPicture().pixels);
    ASSERT_EQ(picture.targets[1]->pictures.size(), 1u);
    EXPECT_EQ(picture.targets[1]->pictures[0].pixels, ReduceButtonPicture().pixels);
    // The points carry their tips.
    EXPECT_TRUE(contains("Line1.htm", "alt=\"Label=Day 1  Plotted Value=50.2  UCL="));
}

// The enlarge area covers y from 0 to 20 and the reduce area is 21 high. On its own that one
// starts at 0 and ends at 21; below the enlarge button it starts at 20 and ends at 41, so row 20
// belongs to both.
TEST_F(MakeWebTest, TheMiddleOfThreeSizesHasItsReduceButtonOverlappingTheEnlargeButtonsLastRow) {
    useChart();
    // The first size is the default here, so the middle page reduces to the plain Line1.htm and
    // enlarges to a page named by its size.
    useTable({"800\t600\t700\t400", "1024\t768\t900\t500", "1280\t1024\t1200\t800"}, 0);
    make();
    EXPECT_FALSE(blnError);
    EXPECT_EQ(picture.exportedPaths(), (std::vector<std::string>{inFolder("Line1.jpg"), inFolder("Line1_1024x768.jpg"),
                                                                 inFolder("Line1_1280x1024.jpg")}));
    const std::string middle = readFile(inFolder("Line1_1024x768.htm"));
    EXPECT_NE(middle.find("coords ='0,0,21,20' alt=\"Enlarge to 1280x1024\" href=\"Line1_1280x1024.htm\""),
              std::string::npos);
    EXPECT_NE(middle.find("coords ='0,20,21,41' alt=\"Reduce to 800x600\" href=\"Line1.htm\""), std::string::npos);
    ASSERT_EQ(picture.targets[1]->callsOf(DrawCall::Kind::Picture).size(), 2u);
    // The button is painted where its area starts; if one moved without the other, clicks would
    // miss the picture of the button.
    EXPECT_EQ(picture.targets[1]->callsOf(DrawCall::Kind::Picture)[1].y1, 20);
}

// The script page takes the plain name, so the default size has to give it up and becomes
// Line1_1024x768.htm. Links between the sizes follow the changed names.
TEST_F(MakeWebTest, WithScreenDetectionAScriptPageComesFirstAndEveryPageCarriesItsSize) {
    useChart();
    useTable({"800\t600\t755\t413", "1024\t768\t979\t581"}, 1);
    setting("Jpeg", "AutoDetectScreenDimension", "1");
    const MakeWebOutcome made = make();
    EXPECT_FALSE(blnError);
    // front() on an empty vector is undefined, so the size is asserted first.
    ASSERT_GE(made.filesWritten.size(), 1u);
    EXPECT_EQ(made.filesWritten.front(), inFolder("Line1.htm"));
    EXPECT_EQ(made.pageShown, inFolder("Line1.htm"));
    EXPECT_TRUE(fs::exists(inFolder("Line1_800x600.htm")));
    EXPECT_TRUE(fs::exists(inFolder("Line1_1024x768.htm")));
    // A screen of neither size is sent to 800x600, the first in the table, although the default is
    // the second. The link in the body serves a browser that does not run the script.
    EXPECT_EQ(readFile(inFolder("Line1.htm")),
              "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\r\n"
              "<html>\r\n<head>\r\n<script language='Javascript' type='text/javascript'>\r\n"
              "if ((screen.width == 800) && (screen.height == 600))\r\n"
              "  window.location.href= \"Line1_800x600.htm\";\r\n"
              "else if ((screen.width == 1024) && (screen.height == 768))\r\n"
              "  window.location.href= \"Line1_1024x768.htm\";\r\n"
              "else window.location.href= \"Line1_800x600.htm\";\r\n"
              "</script>\r\n</head>\r\n<body>\r\n"
              "<p>If this page does not automatically display please <a href=\"Line1_800x600.htm\">click "
              "here</a></p>\r\n</body>\r\n</html>\r\n\r\n");
    // The enlarge button of the small page links to the large page by its size.
    EXPECT_TRUE(contains("Line1_800x600.htm", "href=\"Line1_1024x768.htm\""));
}

// No table is chosen, so the fixture's 1024 x 768 screen counts: 1024 less 45 is 979, and 768 less
// 187 is 581. There is one size only, hence no buttons and no size in the name.
TEST_F(MakeWebTest, ScreenModeMakesOnePageOfTheScreenLessTheReductions) {
    useChart();
    const MakeWebOutcome made = make();
    EXPECT_FALSE(blnError);
    EXPECT_EQ(picture.exportedPaths(), std::vector<std::string>{inFolder("Line1.jpg")});
    EXPECT_EQ(picture.exported[0].width, 979);
    EXPECT_EQ(picture.exported[0].height, 581);
    EXPECT_TRUE(picture.targets[0]->pictures.empty()) << "no resizing buttons";
    EXPECT_EQ(made.pageShown, inFolder("Line1.htm"));
    EXPECT_FALSE(contains("Line1.htm", "Enlarge"));
    // The image is listed before the page that shows it, which is the order they are written in.
    EXPECT_EQ(made.filesWritten, (std::vector<std::string>{inFolder("Line1.jpg"), inFolder("Line1.htm")}));
}

// The 640 x 480 screen is first raised to 800 x 600. Half of 800 gives 400; with no percentage set
// for the height, 450 is 75 percent of 600.
TEST_F(MakeWebTest, AnOlderPercentageKeyGivesAPercentageOfAScreenOfAtLeast800By600) {
    useChart();
    services.screen = {640, 480};
    setting("Jpeg", "PercentageWidth", "50");
    make();
    ASSERT_EQ(picture.exported.size(), 1u);
    EXPECT_EQ(picture.exported[0].width, 400);
    EXPECT_EQ(picture.exported[0].height, 450);
}

// The first partition has no number in its name, the others have _p2 and _p3 before the kind.
TEST_F(MakeWebTest, ThreePartitionsOfTheRangeChartGiveThreeImagesLastPartitionFirst) {
    WorkingChart& c = useChart();
    c.NumPartitions = 3;
    includeOnly("GTR");
    make();
    EXPECT_FALSE(blnError);
    EXPECT_EQ(picture.exportedPaths(),
              (std::vector<std::string>{inFolder("Line1_p3_GTR.jpg"), inFolder("Line1_p2_GTR.jpg"),
                                        inFolder("Line1_GTR.jpg")}));
    const std::string page = readFile(inFolder("Line1.htm"));
    const std::size_t p3 = page.find("src=\"Line1_p3_GTR.jpg\""), p2 = page.find("src=\"Line1_p2_GTR.jpg\""),
                      p1 = page.find("src=\"Line1_GTR.jpg\"");
    // This one check covers all three images: find() gives npos, the largest value, for a missing
    // text, so p3 < p2 < p1 can hold only if the other two were found as well.
    ASSERT_NE(p1, std::string::npos);
    EXPECT_LT(p3, p2);
    EXPECT_LT(p2, p1);
    EXPECT_EQ(workingChart().GType, 0) << "the part shown is the same afterwards";
}

// The kind's suffix is made lower case too, so GTR ends up as _gtr. Image, page and the links
// between them must all use the same changed name, or the page would point at files that do not
// exist on a system that tells upper from lower case.
TEST_F(MakeWebTest, RemoveSpacesGivesLowerCaseNamesWithoutBlanksEverywhere) {
    useChart("My Chart.vgc");
    includeOnly("GTR");
    setting("Jpeg", "RemoveSpacesLowercaseFilenames", "-1");
    const MakeWebOutcome made = make();
    EXPECT_FALSE(blnError);
    EXPECT_EQ(picture.exportedPaths(), std::vector<std::string>{inFolder("mychart_gtr.jpg")});
    EXPECT_EQ(made.pageShown, inFolder("mychart.htm"));
    EXPECT_TRUE(contains("mychart.htm", "src=\"mychart_gtr.jpg\""));
    EXPECT_FALSE(fs::exists(inFolder("My Chart.htm")));

    // Regression: in table mode the buttons linked to "name.htmname.htm".
    useChart("Chart with Spaces.vgc");
    includeOnly("GTM");
    useTable({"800\t600\t755\t413", "1024\t768\t979\t581"}, 1);
    // The picture still holds the export of the first run, so the second run's images are counted
    // from here.
    const std::size_t before = picture.exportedPaths().size();
    make();
    EXPECT_FALSE(blnError);
    const std::vector<std::string> exported = picture.exportedPaths();
    EXPECT_EQ(std::vector<std::string>(exported.begin() + std::ptrdiff_t(before), exported.end()),
              (std::vector<std::string>{inFolder("chartwithspaces_800x600.jpg"), inFolder("chartwithspaces.jpg")}));
    EXPECT_TRUE(contains("chartwithspaces_800x600.htm",
                         "alt=\"Enlarge to 1024x768\" href=\"chartwithspaces.htm\" target ='_self' />"));
    EXPECT_TRUE(contains("chartwithspaces.htm",
                         "alt=\"Reduce to 800x600\" href=\"chartwithspaces_800x600.htm\" target ='_self' />"));
}

// GTT gives one image for both parts, not one for each, and its name carries the kind.
TEST_F(MakeWebTest, BothKindsTogetherDrawBothPartsInOneImage) {
    useChart();
    includeOnly("GTT");
    make();
    EXPECT_EQ(picture.exportedPaths(), std::vector<std::string>{inFolder("Line1_GTT.jpg")});
    // A run chart has no range part: its range image is its main chart.
    useChart("Run.vgc", chart_type::kRun);
    // The picture still lists the first chart's export, which is why only the last one is looked
    // at below. The image keeps the name of the kind that was asked for, even though the main
    // chart is drawn in its place.
    includeOnly("GTR");
    make();
    EXPECT_FALSE(blnError);
    EXPECT_EQ(picture.exportedPaths().back(), inFolder("Run_GTR.jpg"));
}

// The chart is set without useChart(), which would give it a file name. The refusal comes before
// any drawing, as the empty list of prepared pictures shows, and its box appears even though the
// run is unattended.
TEST_F(MakeWebTest, AChartNeverSavedIsToldSoAndNothingIsWritten) {
    workingChart() = chartToDraw(chart_type::kRun, kWeights, "Day ", "Fill weight");
    const MakeWebOutcome made = make(false, true);
    EXPECT_TRUE(blnError);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please save the Varigram data first so that a filename "
                                                          "can be used for the Jpeg image(s)."});
    EXPECT_TRUE(picture.prepared.empty());
    EXPECT_TRUE(made.filesWritten.empty());
    EXPECT_TRUE(made.failures.empty()) << "the box has said it";
}

// Regression: the page was written all the same, pointing at the image that was not there.
TEST_F(MakeWebTest, AFailedImageLeavesItsPageAsItWasAndTheRunFails) {
    useChart();
    // An older page is put there first, so the test can tell a page left alone from one written
    // anew or deleted.
    writeFile(inFolder("Line1.htm"), "the page of the last run");
    picture.failing = {inFolder("Line1.jpg")};
    const MakeWebOutcome made = make(true);
    EXPECT_TRUE(blnError) << "a batch run must not report it as made";
    EXPECT_EQ(readFile(inFolder("Line1.htm")), "the page of the last run");
    // Neither the image nor its page is listed, so whoever uses this list does not pass on a file
    // that was not made.
    EXPECT_EQ(made.filesWritten, std::vector<std::string>{});
    ASSERT_FALSE(made.failures.empty());
    EXPECT_EQ(made.failures[0],
              "Unable to make jpeg file:\r\n" + inFolder("Line1.jpg") + "\r\n\r\n75: Path/File access error");
    // The box for the image comes when it fails, the one for the page at the end of the run.
    EXPECT_EQ(windows.prompts().front(), made.failures[0]);
    EXPECT_EQ(windows.prompts().back(), "Unable to make HTML file:\r\n\r\n" + inFolder("Line1.htm") +
                                            "\r\n\r\nPlease check that the folder/drive is not write protected.");
}

// Regression: a web run on a full disk wrote a page that pointed at its three images that
// failed. A run that leaves its writes to the caller has each page written only once the images
// it shows are, and never when one of them failed.
TEST_F(MakeWebTest, ABatchRunsPageIsWrittenOnlyOnceItsImagesAre) {
    useChart();
    includeOnly("GTM");
    useTable({"800\t600\t755\t413", "1024\t768\t979\t581"}, 1);
    writeFile(inFolder("Line1_800x600.htm"), "the page of the last run");
    // This failure shows only when the write is waited for, which is after MakeWeb has returned.
    // The result is therefore read from finish() and not from blnError.
    picture.failingLater = {inFolder("Line1_800x600.jpg")};
    WebFileWrites writes;
    // With a queue given here, MakeWeb hands its writes over instead of completing them itself.
    services.fileWrites = &writes;
    make(false, true);
    const std::vector<WebFileWriteFailure> failures = writes.finish();
    EXPECT_EQ(readFile(inFolder("Line1_800x600.htm")), "the page of the last run");
    EXPECT_TRUE(contains("Line1.htm", "src=\"Line1.jpg\""));
    // The failed image and the page held back because of it are reported separately, in that
    // order. The larger size is not affected: its page was written, as checked above.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, inFolder("Line1_800x600.jpg"));
    EXPECT_EQ(failures[1].text, PageWithoutImagesText(inFolder("Line1_800x600.htm")));
}

// The drawing reports a failing step in its own box and goes on after OK, or ends when nobody
// answers: either way the image is not whole, and the run must not end as made.
TEST_F(MakeWebTest, ADrawingThatReportsAFailingStepFailsItsImage) {
    // The first case is an attended run where the drawing's box is answered with OK, the second an
    // unattended run where nobody answers.
    struct Case {
        bool userAsked;
        int drawingAnswer;
    };
    for (const Case& run : {Case{true, kAnswerOk}, Case{false, kAnswerNone}}) {
        useChart();
        // Boxes add up over the runs, so they are cleared to keep this pass from seeing those of
        // the last.
        windows.boxes.clear();
        setting("Graphs", "DisplayBold", "bold");  // a step of the drawing's fonts fails
        // Answers the drawing's own box as the case says and leaves the others unanswered. The
        // function refers to this pass's variables, so it is taken out again before the pass ends.
        windows.answerWith = [&](const RecordedBox& box) {
            return box.title == "Error in Graph" ? run.drawingAnswer : kAnswerNone;
        };
        const MakeWebOutcome made = make(run.userAsked, !run.userAsked);
        EXPECT_TRUE(blnError) << run.userAsked;
        // The failure names the chart file, not the image: the image was written, but the drawing
        // in it is not whole.
        EXPECT_EQ(made.failures, std::vector<std::string>{"Error drawing " + inFolder("Line1.vgc")}) << run.userAsked;
        EXPECT_EQ(picture.exportedPaths().back(), inFolder("Line1.jpg")) << "the image is still written";
        EXPECT_TRUE(contains("Line1.htm", "src=\"Line1.jpg\""));
        // Leaves out the drawing's own box, so that what remains is what MakeWeb itself had to
        // say.
        std::vector<std::string> told;
        for (const RecordedBox& box : windows.boxes)
            if (box.title != "Error in Graph") told.push_back(box.prompt);
        if (run.userAsked) {
            EXPECT_EQ(told, (std::vector<std::string>{"Error drawing " + inFolder("Line1.vgc"),
                                                      "Unable to make HTML file:\r\n\r\n" + inFolder("Line1.htm") +
                                                          "\r\n\r\nPlease check that the folder/drive is not "
                                                          "write protected."}));
        } else {
            EXPECT_TRUE(told.empty()) << "an unattended run shows only the drawing's own box";
        }
        // With the setting readable again, a clean run must succeed. If the failure seen by the
        // last drawing were carried over, one bad chart would make the later charts of a batch
        // fail too.
        setting("Graphs", "DisplayBold", "0");
        windows.answerWith = nullptr;
        make(false, true);
        EXPECT_FALSE(blnError) << "the next drawing counts afresh";
    }
}

TEST_F(MakeWebTest, TheEndOffersToShowThePageAndOpensItOnRequest) {
    useChart();
    // This answer picks the button that shows the page, as the recorded call of openPage confirms
    // below.
    windows.answers = {2};
    make(true);
    EXPECT_FALSE(blnError);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].title, "Web Page Made");
    EXPECT_EQ(windows.boxes[0].prompt, "HTML file made:\r\n\r\n" + inFolder("Line1.htm") +
                                           "\r\n\r\nClick on the 'Show Web Page' button to show this page.");
    EXPECT_EQ(opened, std::vector<std::string>{inFolder("Line1.htm")});
    // Without the user asking, nothing is shown.
    windows.boxes.clear();
    make(false);
    EXPECT_TRUE(windows.boxes.empty());
}

// Point 1 is the second one, as points count from 0, so its value is 49.8. A double quote in the
// label or the comment first becomes a single one and is then escaped: a"<b> ends up as
// a&#39;&lt;b&gt;.
TEST_F(MakeWebTest, EachDrawnSymbolGetsAnEscapedTipWithTheComment) {
    WorkingChart& c = useChart();
    c.HAxL[1] = "a\"<b>";
    c.Comments[1] = "Line stopped \"hot\"";
    make();
    const std::optional<SymbolBox>& box = chartGeometry().varSymbolPositions.at(0, 1);
    // An entry without a box means that no symbol was drawn, so this is asserted before it is
    // read.
    ASSERT_TRUE(box.has_value());
    // The box holds the middle of the symbol and its size, while the map wants the corners: half
    // the size is taken off and added on each side, in whole numbers as in the page.
    const std::string corners =
        std::to_string(box->x - box->width / 2) + "," + std::to_string(box->y - box->height / 2) + "," +
        std::to_string(box->x + box->width / 2) + "," + std::to_string(box->y + box->height / 2);
    const std::string page = readFile(inFolder("Line1.htm"));
    EXPECT_NE(
        page.find("  <area shape ='rect' coords ='" + corners + "' alt=\"Label=a&#39;&lt;b&gt;  Plotted Value=49.8"),
        std::string::npos)
        << page;
    EXPECT_NE(page.find("\r\nComment:\r\nLine stopped &#39;hot&#39;\" />\r\n"), std::string::npos) << page;
    std::size_t areas = 0;
    // The search goes on one character past the last hit, or it would find the same area for ever.
    // Screen mode has no buttons, so the areas are those of the points alone.
    for (std::size_t at = page.find("<area "); at != std::string::npos; at = page.find("<area ", at + 1)) ++areas;
    EXPECT_EQ(areas, kWeights.size()) << "one tip for each point";
    setting("Jpeg", "AddCommentToToolTip", "0");
    make();
    EXPECT_EQ(readFile(inFolder("Line1.htm")).find("Comment:"), std::string::npos);
}

// Regression: labels so long that the plot had no room left put the points' areas far to the
// left and right of the picture (x from -1111 to 1907 on a picture 755 pixels wide).
TEST_F(MakeWebTest, EveryAreaLiesOnThePictureForAPointThatItShows) {
    WorkingChart& c = useChart();
    for (Long i = 0; i <= c.TNVal; ++i) c.HAxL[i] = std::string(300, char('a' + i % 26));
    // With a single size there is no button, and each area found below belongs to a point.
    useTable({"800\t600\t755\t413"}, 0);
    make();
    const std::string page = readFile(inFolder("Line1.htm"));
    std::size_t areas = 0;
    for (std::size_t at = page.find("coords ='"); at != std::string::npos; at = page.find("coords ='", at + 1)) {
        long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // All four numbers must be read, or the zeros they start with would pass the check of the
        // bounds.
        ASSERT_EQ(std::sscanf(page.c_str() + at, "coords ='%ld,%ld,%ld,%ld'", &x1, &y1, &x2, &y2), 4);
        EXPECT_TRUE(0 <= x1 && x1 <= x2 && x2 <= 755 && 0 <= y1 && y1 <= y2 && y2 <= 413)
            << x1 << "," << y1 << "," << x2 << "," << y2;
        ++areas;
    }
    // Each area is for a point whose symbol the picture shows.
    std::size_t shown = 0;
    // The geometry is that of the last drawing, and this run made one image only, so it fits the
    // page just read.
    const SymbolPositions& drawn = chartGeometry().varSymbolPositions;
    // A symbol counts as shown if some part of it lies on the picture. One centred at x = -3 and
    // 10 wide reaches from -8 to 2: it counts, and its area must start at 0 to pass the bounds
    // above. A symbol whose right edge is exactly 0 does not count.
    for (Integer i = 0; i <= drawn.lastPoint(); ++i)
        if (const std::optional<SymbolBox>& box = drawn.at(0, i))
            if (box->x + box->width / 2 > 0 && box->x - box->width / 2 < 755 && box->y + box->height / 2 > 0 &&
                box->y - box->height / 2 < 413)
                ++shown;
    EXPECT_EQ(areas, shown);
}

// A drawing that ends before its symbols leaves no table: its image gets no map, and the map of
// an earlier drawing is not put over it.
TEST_F(MakeWebTest, AnImageWhoseDrawingEndedBeforeItsSymbolsGetsNoMap) {
    useChart();
    make();
    // Makes sure that an earlier map exists; without one the check below could not show that it is
    // left out.
    ASSERT_TRUE(contains("Line1.htm", "<area "));
    setting("Graphs", "DisplayBold", "bold");  // the drawing's fonts fail, and Cancel ends it
    windows.answers = {kAnswerCancel};
    make();
    // The page is still written with its image, but usemap names no map.
    EXPECT_TRUE(contains("Line1.htm", "usemap ='#' >"));
    EXPECT_FALSE(contains("Line1.htm", "<map"));
}

// Being outside the folder is no failure: blnError is false and the chart is passed over with a
// note. The same chart gives a box instead when the user asked for the page.
TEST_F(MakeWebTest, AChartOutsideTheFolderOfTheKeptStructureGetsNoPage) {
    useChart();
    setting("Jpeg", "Folder", inFolder("web"));
    setting("Jpeg", "AbsoluteFolderToGenerateRelativeLinks", inFolder("charts"));
    const MakeWebOutcome made = make(false);
    EXPECT_FALSE(blnError);
    EXPECT_TRUE(picture.prepared.empty());
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(made.notes.size(), 1u);
    make(true);
    ASSERT_EQ(windows.boxes.size(), 1u);
    // rfind() with position 0 can match only at the start, so this tests for a prefix without
    // searching the rest.
    EXPECT_EQ(windows.boxes[0].prompt.rfind("Only files in \r\n\r\n" + inFolder("charts"), 0), 0u);
    // A folder whose name only begins like the folder is outside it.
    fs::create_directory(inFolder("charts-old"));
    chartSavedAs(inFolder("charts-old/Line1.vgc"));
    make(false);
    EXPECT_TRUE(picture.prepared.empty());
}

// The chart's path below the charts folder is repeated below the web folder: "Line A/Fill 1"
// becomes linea/fill1. Removing blanks and capitals applies to the repeated folders as well as to
// the file name.
TEST_F(MakeWebTest, TheKeptStructureMakesTheChartsFoldersBelowTheWebFolder) {
    fs::create_directories(inFolder("charts/Line A"));
    useChart("charts/Line A/Fill 1.vgc");
    setting("Jpeg", "Folder", inFolder("web"));
    setting("Jpeg", "AbsoluteFolderToGenerateRelativeLinks", inFolder("charts"));
    setting("Jpeg", "RemoveSpacesLowercaseFilenames", "-1");
    // Only the web folder itself exists beforehand, so linea has to be made by the run. The umask
    // is set before it, since it takes effect when a folder is created.
    fs::create_directory(inFolder("web"));
    ::umask(022);
    make();
    EXPECT_FALSE(blnError);
    EXPECT_EQ(picture.exportedPaths(), std::vector<std::string>{inFolder("web/linea/fill1.jpg")});
    EXPECT_TRUE(fs::exists(inFolder("web/linea/fill1.htm")));
    struct stat st {};
    ASSERT_EQ(::stat(inFolder("web/linea").c_str(), &st), 0);
    // Full rights 0777 less the umask 022 give 0755. The mask 07777 also takes in the set-id and
    // sticky bits, so one of those would fail the check too.
    EXPECT_EQ(st.st_mode & 07777, 0755u) << "made with the user's own rights";
}

TEST_F(MakeWebTest, TheDashboardsFolderIsUsedWhenItsSettingsAskAndAQuestionComesFirstWhenAttended) {
    useChart();
    // With this at "0", the folder handed over by the dashboard decides where the files go, in
    // place of the chart's own settings.
    setting("Jpeg", "VGFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln", "0");
    fs::create_directory(inFolder("dash"));
    dashboardFolder = inFolder("dash");
    windows.answers = {kAnswerCancel};
    make(false, false);
    // Declining ends the run as not made, before a picture is prepared.
    EXPECT_TRUE(blnError) << "declined";
    EXPECT_EQ(windows.boxes.at(0).title, "Varigram Web Page Location");
    EXPECT_TRUE(picture.prepared.empty());
    windows.boxes.clear();
    make(false, true);
    EXPECT_FALSE(blnError);
    EXPECT_TRUE(windows.boxes.empty()) << "an unattended run asks nothing";
    EXPECT_EQ(picture.exportedPaths(), std::vector<std::string>{inFolder("dash/Line1.jpg")});
    // Without the dashboard's folder the own settings apply, after a note.
    dashboardFolder.clear();
    make(false, true);
    // This note is shown as a box although the run is unattended, and the files then go next to
    // the chart.
    EXPECT_EQ(windows.boxes.at(0).title, "Missing Varigram Web Page Location");
    EXPECT_EQ(picture.exportedPaths().back(), inFolder("Line1.jpg"));
}

// The unknown kind does not stop the run or count as an error. It is reported in the notes, and
// its stored setting stays as it was.
TEST_F(MakeWebTest, AnUnattendedRunAsksNothingAboutUnknownChartKindsAndReportsThem) {
    useChart();
    setting("JpegWhichCharts", "GTM", "-1");
    setting("JpegWhichCharts", "XYZ", "-1");
    const MakeWebOutcome made = make(false, true);
    EXPECT_FALSE(blnError);
    EXPECT_TRUE(windows.boxes.empty());
    ASSERT_EQ(made.notes.size(), 1u);
    EXPECT_NE(made.notes[0].find("XYZ"), std::string::npos);
    EXPECT_EQ(stored("JpegWhichCharts", "XYZ"), "-1");
}

TEST_F(MakeWebTest, OnlyMicroChartsMakesThemAndSwitchesThemOnWithTheWebPagesOnce) {
    useChart();
    // The request is filled in by hand because make() does not offer the choice of making
    // MicroCharts alone.
    MakeWebRequest request;
    request.blnOnlyMakeMicrocharts = true;
    windows.answers = {kAnswerOk};
    MakeWeb(request, blnError, services);
    EXPECT_FALSE(blnError);
    EXPECT_EQ(picture.exportedPaths(), std::vector<std::string>{inFolder("Line1_Thm_Col_Dbl.jpg")});
    EXPECT_EQ(stored("ThumbnailCharts", "MakeWithWebPages"), "-1");
    EXPECT_EQ(stored("ThumbnailCharts", "ToldForcedMakeWithWebPages"), "-1");
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].title, "Setting for MicroCharts");
    // The setting is on by now and the user has been told, so the second run makes its image
    // without a box.
    MakeWeb(request, blnError, services);
    EXPECT_EQ(windows.boxes.size(), 1u) << "told once per user";
    // With the web pages they come first.
    make();
    // The first two exports are those of the two runs with MicroCharts alone, so this run's begin
    // at index 2. No request for MicroCharts was made here: the setting switched on above brings
    // them in.
    EXPECT_EQ(picture.exportedPaths().at(2), inFolder("Line1_Thm_Col_Dbl.jpg"));
    EXPECT_EQ(picture.exportedPaths().at(3), inFolder("Line1.jpg"));
}

// Regression: an unattended run recorded the user as told although the message went only to
// the error stream.
TEST_F(MakeWebTest, OnlyAMessageSomeoneSawCountsAsTellingThemMicroChartsAreMadeWithThePages) {
    useChart();
    MakeWebRequest request;
    request.blnOnlyMakeMicrocharts = true;
    request.blnAutomaticCreatingFromFormLoad = true;
    // The first pass switches the setting on. The second shows that the note depends on whether
    // the user was told, and not on whether the setting had to be changed.
    for (int run = 0; run < 2; ++run) {
        const MakeWebOutcome made = MakeWeb(request, blnError, services);
        EXPECT_FALSE(blnError);
        EXPECT_TRUE(windows.boxes.empty()) << "an unattended run shows no box";
        ASSERT_EQ(made.notes.size(), 1u) << "each unattended run reports it";
        EXPECT_EQ(made.notes[0].rfind("In order to show the MicroCharts, Varigram has set the MicroCharts", 0), 0u);
    }
    EXPECT_EQ(stored("ThumbnailCharts", "MakeWithWebPages"), "-1");
    EXPECT_EQ(stored("ThumbnailCharts", "ToldForcedMakeWithWebPages"), "(none)");
    // Attended, a box that could not be shown tells nobody either; one that was answered does.
    request.blnAutomaticCreatingFromFormLoad = false;
    // No answer is set up, so the box counts as not shown to anyone and the user is still not
    // recorded as told.
    MakeWeb(request, blnError, services);
    EXPECT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(stored("ThumbnailCharts", "ToldForcedMakeWithWebPages"), "(none)");
    // The answer is what makes the difference: the same request now records the user as told.
    windows.answers = {kAnswerOk};
    MakeWeb(request, blnError, services);
    EXPECT_EQ(windows.boxes.size(), 2u);
    EXPECT_EQ(stored("ThumbnailCharts", "ToldForcedMakeWithWebPages"), "-1");
}

// The table is chosen but no entry is stored, so there is no size to draw. That counts as a
// failure, found before a picture is prepared, and the one box gives the reason.
TEST_F(MakeWebTest, ATableWithoutASizeInUseMakesNothingAndSaysSo) {
    useChart();
    setting("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE", "0");
    make(true);
    EXPECT_TRUE(blnError);
    EXPECT_TRUE(picture.prepared.empty());
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_NE(windows.boxes[0].prompt.find("no image size is in use"), std::string::npos);
}

}  // namespace
}  // namespace vg::testing
