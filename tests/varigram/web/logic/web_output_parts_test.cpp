// The parts the web output is made of: size names and font factors, the script page's escaping,
// the making of folders, point tips and where the stand-in puts the points.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/graphics/logic/recording_target.h"
#include "tests/varigram/drawing/chart_to_draw.h"
#include "tests/varigram/web/logic/web_fixture.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/logic/redirect_page.h"
#include "varigram/web/logic/web_image_maps.h"
#include "varigram/web/logic/web_location.h"
#include "varigram/web/logic/web_sizes.h"

namespace vg::testing {
namespace {

namespace fs = std::filesystem;

// For the tests that need settings, a working chart or a folder; those on pure functions use plain
// TEST.
class WebOutputPartsTest : public WebTest {};

TEST(WebSizes, NumbersOfNamesAreDigitsWithDecimalsOnlyWhenThereAreAny) {
    EXPECT_EQ(PlainNumberText(800), "800");
    EXPECT_EQ(PlainNumberText(1366.5f), "1366.5");
    EXPECT_EQ(PlainNumberText(0.5f), "0.5");
    // Only the screen's two numbers go into the name; the image size, 0 here, plays no part.
    EXPECT_EQ(ScreenSizeText({1024, 768, 0, 0}), "1024x768");
}

TEST(WebSizes, FontsFollowTheDefaultSizeAsTheOptionsAsk) {
    WebSizePlan plan;
    plan.screenMode = false;
    plan.sizes = {{800, 600, 400, 300}, {1024, 768, 800, 600}, {1280, 1024, 1600, 1500}};
    plan.defaultIndex = 1;
    // Size 0 against the default, size 1: 400 / 800 and 300 / 600 are both 0.5.
    EXPECT_FLOAT_EQ(WebFontScale(plan, 0), 0.5f);
    EXPECT_FLOAT_EQ(WebFontScale(plan, 1), 1);
    EXPECT_FLOAT_EQ(WebFontScale(plan, 2), 1) << "enlarging is off by default";
    plan.enlargeFont = true;
    // 1600 / 800 = 2 and 1500 / 600 = 2.5; taking the smaller keeps the text from outgrowing the
    // image's width.
    EXPECT_FLOAT_EQ(WebFontScale(plan, 2), 2) << "the smaller of the two ratios";
    plan.reduceFont = false;
    // With reducing off, the 0.5 from above becomes 1.
    EXPECT_FLOAT_EQ(WebFontScale(plan, 0), 1);
    plan.defaultIndex = -1;
    EXPECT_FLOAT_EQ(WebFontScale(plan, 2), 1) << "no default size, no factor";
    // The name depends on the size asked for and not on the default, which is -1 at this point.
    EXPECT_EQ(SizeNameBase("/w/Line1", plan, 1), "/w/Line1_1024x768");
}

TEST_F(WebOutputPartsTest, TheTablesSizesAreRoundedHalvesToEvenAndTheScriptTakesTheDefaultAway) {
    WebBuilderSettings s;
    s.UseScreenResolutionTRUE_UseSetDimensionsFALSE = false;
    // Both halves lie above an even number, so 754.5 becomes 754 and 412.5 becomes 412; ordinary
    // rounding would give 755 and 413.
    s.DimensionsList[0] = {800, 600, 754.5f, 412.5f};
    s.DimensionsList[1] = {1024, 768, 979, 581};
    s.DimensionsDefaultIndex = 1;
    WebSizePlan plan = PlanWebSizes(s, {});
    // The list's unused places are not counted as sizes.
    ASSERT_EQ(plan.sizes.size(), 2u);
    EXPECT_EQ(plan.sizes[0].imageWidth, 754);
    EXPECT_EQ(plan.sizes[0].imageHeight, 412);
    EXPECT_EQ(plan.defaultIndex, 1);
    EXPECT_TRUE(plan.buttonsAllowed);
    EXPECT_FALSE(plan.redirectPage);
    // `s` is not changed or loaded again, so PlanWebSizes must read these two options from the
    // store itself.
    setting("Jpeg", "AutoDetectScreenDimension", "1");
    setting("Jpeg", "HideResizingButtons", "1");
    plan = PlanWebSizes(s, {});
    EXPECT_TRUE(plan.redirectPage);
    // The default is given up when a script page picks the size. As the font test shows, -1 also
    // means that no size has its fonts scaled.
    EXPECT_EQ(plan.defaultIndex, -1);
    EXPECT_FALSE(plan.buttonsAllowed);
}

TEST(RedirectPage, ANameCanNeverEndTheStringOrTheScript) {
    EXPECT_EQ(JavaScriptLinkText("Line1_800x600.htm"), "Line1_800x600.htm");
    // A plain quote would end the script's string and let the rest of the name run as code.
    EXPECT_EQ(JavaScriptLinkText("a\";alert(1);//.htm"), "a\\u0022;alert(1);//.htm");
    // A browser ends a script at "</script>" even inside a string, so the angle brackets are
    // escaped as well as the quotes.
    EXPECT_EQ(JavaScriptLinkText("x</script><script>y.htm"), "x\\u003C/script\\u003E\\u003Cscript\\u003Ey.htm");
    EXPECT_EQ(JavaScriptLinkText("back\\slash 'q'.htm"), "back\\u005Cslash \\u0027q\\u0027.htm");
    // The literal is split because "f" and "e" are hex digits and would be read as part of \xA4.
    // In a link "#" and "?" start the fragment and the query, so they are percent-encoded.
    EXPECT_EQ(JavaScriptLinkText("Sch\xC3\xA4"
                                 "fer #1 ?.htm"),
              "Sch\\u00E4fer %231 %3F.htm");
    EXPECT_EQ(JavaScriptLinkText("\xF0\x9F\x93\x88.htm"), "\\uD83D\\uDCC8.htm");
}

TEST_F(WebOutputPartsTest, MissingFoldersAreMadeOutermostFirst) {
    // Three missing levels, a blank in a name and a trailing slash, all in one path.
    const std::string deep = inFolder("a/b b/c/");
    EXPECT_TRUE(CheckFoldersExistAndCreateIfNeeded(deep));
    EXPECT_TRUE(fs::is_directory(inFolder("a/b b/c")));
    EXPECT_TRUE(CheckFoldersExistAndCreateIfNeeded(deep)) << "an existing folder is left as it is";
    EXPECT_TRUE(windows.boxes.empty());
}

TEST_F(WebOutputPartsTest, MadeFoldersHaveTheRightsTheUsersMaskGives) {
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        // The mask belongs to the whole process, so it is put back right after the call and before
        // any ASSERT can leave the test.
        const mode_t before = ::umask(mask);
        // The mask's number is part of the name so that each round makes new folders; existing
        // ones would keep the rights of the round before.
        const std::string made = inFolder("rights" + std::to_string(mask) + "/inner");
        const bool ok = CheckFoldersExistAndCreateIfNeeded(made);
        ::umask(before);
        ASSERT_TRUE(ok);
        // Both levels are checked, since an outer folder made on the way must get the same rights
        // as the inner one.
        for (const std::string& folder : {inFolder("rights" + std::to_string(mask)), made}) {
            struct stat st {};
            ASSERT_EQ(::stat(folder.c_str(), &st), 0);
            // Mask 022 gives 0755 and mask 077 gives 0700.
            EXPECT_EQ(st.st_mode & 0777, 0777 & ~mask) << folder;
        }
    }
}

TEST_F(WebOutputPartsTest, AFolderThatCannotBeMadeIsReported) {
    // An ordinary file where a folder is needed cannot be passed through, so the making fails
    // whatever rights the user has.
    writeFile(inFolder("file"), "x");
    EXPECT_FALSE(CheckFoldersExistAndCreateIfNeeded(inFolder("file/sub")));
    ASSERT_EQ(windows.boxes.size(), 1u);
    // A file stands where the first missing folder would go.
    EXPECT_EQ(windows.boxes[0].prompt.rfind("Error creating path:\r\n\r\n" + inFolder("file") + "\r\n\r\n58: ", 0), 0u)
        << windows.boxes[0].prompt;
    EXPECT_NE(windows.boxes[0].prompt.find("(Check that the drive and containing folder exists"), std::string::npos);
    windows.boxes.clear();
    // A relative path gets a different message, with no error number and no hint about the drive.
    EXPECT_FALSE(CheckFoldersExistAndCreateIfNeeded("nowhere/at/all"));
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, "Unable to create folder:\r\nnowhere/at/all");
}

TEST_F(WebOutputPartsTest, APointsTipGivesItsLabelValueAndLimits) {
    WorkingChart& c = workingChart();
    // Labels are the prefix and a number counted from 1, so point 2 is "Day 3" with the value 4.
    c = chartToDraw(chart_type::kSingleMeasurements, {5, 7, 4, 8, 6}, "Day ", "Line");
    c.XDataI[2] = 1;  // questioned
    // Hidden for point 0 only: its tip says "n/a" for the upper limit while point 2 still shows a
    // number.
    c.PointStatsblnUclVisible(0, 0) = false;
    const std::string tip = WebPointInfoText(2, 0);
    EXPECT_EQ(tip.rfind("Label=Day 3  Plotted Value=?4  UCL=", 0), 0u) << tip;
    EXPECT_NE(tip.find("  Centre="), std::string::npos);
    EXPECT_NE(tip.find("  LCL="), std::string::npos);
    EXPECT_NE(WebPointInfoText(0, 0).find("  UCL=n/a  Centre="), std::string::npos);
    // 0 marks the point as having no value, where 1 above put a "?" before it.
    c.XDataI[3] = 0;
    EXPECT_EQ(WebPointInfoText(3, 0).find("Plotted Value"), std::string::npos) << "no value, no value text";
    // The five points are 0 to 4; a place outside them gives an empty tip and must not read past
    // the data.
    EXPECT_EQ(WebPointInfoText(5, 0), "");
    EXPECT_EQ(WebPointInfoText(-1, 0), "");
    // Double quotes in a comment come out as single ones.
    c.Comments[1] = "Valve \"B\" changed";
    EXPECT_NE(PointTipText(1, 0, true).find("\r\nComment:\r\nValve 'B' changed"), std::string::npos);
    EXPECT_EQ(PointTipText(1, 0, false), WebPointInfoText(1, 0));
}

// A map's tips keep the limits' texts from point to point: each point still tells its own
// limits, as a tip made alone does, where they differ between points and where one is hidden.
TEST_F(WebOutputPartsTest, TipsThatShareTheirLimitTextsTellEachPointsOwnLimits) {
    WorkingChart& c = workingChart();
    c = chartToDraw(chart_type::kSingleMeasurements, {5, 7, 4, 8, 6}, "Day ", "Line");
    // Points 0, 1 and 4 have equal limits with different ones between, so the kept texts must
    // change and change back. -0.0 compares equal to 0 though its sign differs, which a plain
    // comparison with the kept value would miss.
    const Single limits[][3] = {{9.5f, 6, 2.5f}, {9.5f, 6, 2.5f}, {12.25f, 7, 1}, {-0.0f, 0, -3}, {9.5f, 6, 2.5f}};
    for (Integer i = 0; i < 5; ++i) {
        c.PointStatsUcl(i, 0) = limits[i][0];
        c.PointStatsCentre(i, 0) = limits[i][1];
        c.PointStatsLcl(i, 0) = limits[i][2];
    }
    // Point 1 has the same numbers as point 0, so a kept text looked up by number alone would
    // wrongly show its hidden lower limit.
    c.PointStatsblnLclVisible(1, 0) = false;
    LimitTexts shared;
    for (Integer i = 0; i < 5; ++i) EXPECT_EQ(PointTipText(i, 0, true, &shared), PointTipText(i, 0, true)) << i;
    // The loop left `shared` at point 4's limits; asking for point 2 again must not return those.
    EXPECT_NE(PointTipText(2, 0, true, &shared).find("UCL=12.25  Centre=7  LCL=1"), std::string::npos);
    EXPECT_NE(PointTipText(1, 0, true, &shared).find("LCL=n/a"), std::string::npos);
}

TEST_F(WebOutputPartsTest, HotSpotsAreTheSymbolBoxesOfTheLastDrawingInThePartsAskedFor) {
    WorkingChart& c = workingChart();
    c = chartToDraw(chart_type::kSingleMeasurements, {5, 7, 4, 8, 6}, "Day ", "Line");
    // The hot spots come from the table that drawing fills, so emptying it stands for a chart not
    // yet drawn.
    chartGeometry().varSymbolPositions.clear();
    EXPECT_FALSE(HotSpotsOfLastDrawing(0, 1, 640, 480).exists) << "nothing drawn yet";
    RecordingTarget target(640, 480);
    target.SetScaleMode(kScalePixels);
    Integer first = 0, last = -1;
    DrawChart(target, first, last, DrawChartRequest{});
    const SymbolPositions& table = chartGeometry().varSymbolPositions;
    // Parts 0 to 0 are asked for. Part 1 still has a place for each point, but each one is empty.
    const PointHotSpots spots = HotSpotsOfLastDrawing(0, 0, 640, 480);
    ASSERT_TRUE(spots.exists);
    ASSERT_EQ(spots.parts[0].size(), 5u);
    for (Integer i = 0; i < 5; ++i) {
        ASSERT_TRUE(spots.parts[0][std::size_t(i)].has_value()) << i;
        ASSERT_TRUE(table.at(0, i).has_value()) << i;
        EXPECT_EQ(spots.parts[0][std::size_t(i)]->x, table.at(0, i)->x);
        EXPECT_EQ(spots.parts[0][std::size_t(i)]->y, table.at(0, i)->y);
        EXPECT_EQ(spots.parts[0][std::size_t(i)]->width, table.at(0, i)->width);
        EXPECT_EQ(spots.parts[0][std::size_t(i)]->height, table.at(0, i)->height);
        EXPECT_FALSE(spots.parts[1][std::size_t(i)].has_value()) << "only the part asked for";
    }
    // y grows downwards, so the larger value has the smaller y.
    EXPECT_LT(spots.parts[0][3]->y, spots.parts[0][2]->y) << "8 stands above 4";
    EXPECT_LT(spots.parts[0][1]->x, spots.parts[0][2]->x);
}

// An image's map is built line after line into one text: it must be the map made of each
// point's own line, in both parts, with markup, quotes, characters beyond ASCII and comments,
// points without a box or with an empty one left out, and the lines added before them first.
TEST_F(WebOutputPartsTest, AMapsPointLinesAreThoseOfEachPointMadeAlone) {
    WorkingChart& c = workingChart();
    c = chartToDraw(chart_type::kSingleMeasurements, {5, 7, 4, 8, 6, 9, 3}, "Lot <A&B> \"D\xC3\xBCsseldorf\" ", "Line");
    // Split in two because the "C" would otherwise be read as a hex digit of \xB0.
    c.Comments[1] =
        "Valve \"B\" changed, 5 \xC2\xB0"
        "C warmer";
    c.Comments[4] = "";
    PointHotSpots spots;
    spots.exists = true;
    for (auto& part : spots.parts) part.assign(7, std::nullopt);
    for (std::size_t i = 0; i < 7; ++i) {
        spots.parts[0][i] = PointHotSpot{10.0 + 20 * double(i), 50.5, 6, 6};
        // Point 0 gets no box in the second part, so the two parts leave out different points.
        if (i > 0) spots.parts[1][i] = PointHotSpot{10.0 + 20 * double(i), 150, 5, 4};
    }
    spots.parts[0][3] = std::nullopt;
    // This box exists but has no width, a different case from the missing ones; it must give no
    // line either.
    spots.parts[1][5]->width = 0;
    for (const bool addComment : {true, false}) {
        std::vector<std::string> expected{"<area first />"};
        LimitTexts limits;
        for (Integer g = 0; g <= 1; ++g)
            for (std::size_t pt = 0; pt < 7; ++pt) {
                const std::optional<PointHotSpot>& spot = spots.parts[g][pt];
                // The rule is spelled out here independently of addPoints(), which has to reach
                // the same choice.
                if (spot && spot->width > 0 && spot->height > 0)
                    expected.push_back(PointAreaLine(*spot, PointTipText(Integer(pt), g, addComment, &limits)));
            }
        // One line added first, then 7 - 1 points of part 0 and 7 - 2 of part 1. Without this
        // count, two maps that both lacked points would pass as equal.
        ASSERT_EQ(expected.size(), 1u + 6 + 5);
        AreaLines lines;
        lines.add("<area first />");
        lines.addPoints(spots, addComment);
        // Text already there must stay, as the map is appended to it.
        std::string map = "before";
        AppendImageMap(map, "imagemap2", lines);
        EXPECT_EQ(map, "before" + ImageMapText("imagemap2", expected)) << addComment;
    }
}

// The corners are whole pixels, halves to the even number.
TEST(WebAreaLines, CornersRoundHalvesToEven) {
    // Half of 5 is 2.5, so x runs from 8 to 13 exactly, while y gives 17.5 and 22.5, which go to
    // the even 18 and 22.
    EXPECT_EQ(PointAreaLine(PointHotSpot{10.5, 20, 5, 5}, "a<b"),
              "<area shape ='rect' coords ='8,18,13,22' alt=\"a&lt;b\" />");
}

// A point at the picture's edge has corners outside it, and one far along a wide picture has
// corners of many digits: each is written in full, sign and all.
TEST(WebAreaLines, CornersOutsideThePictureAndOfManyDigitsAreWrittenInFull) {
    // 1 - 3 = -2 and 1 + 3 = 4; 2 - 3.25 = -1.25 and 2 + 3.25 = 5.25 round to -1 and 5.
    EXPECT_EQ(PointAreaLine(PointHotSpot{1, 2, 6, 6.5}, ""), "<area shape ='rect' coords ='-2,-1,4,5' alt=\"\" />");
    EXPECT_EQ(PointAreaLine(PointHotSpot{1234567.5, -2000001, 3, 2}, "x"),
              "<area shape ='rect' coords ='1234566,-2000002,1234569,-2000000' alt=\"x\" />");
}

// A box reaching past an edge of a 100 x 50 picture is cut at it; one wholly off it is no box.
TEST(WebHotSpots, ABoxIsCutAtThePicturesEdgesAndOneOffThePictureIsNone) {
    struct Case {
        PointHotSpot spot;
        std::optional<PointHotSpot> onPicture;
    };
    // A spot is given by its centre, so cutting one side moves the centre too. A box at x 1 with
    // width 6 runs from -2 to 4; cut at 0 it is 4 wide with its centre at 2. At x 103 it runs from
    // 100 to 106 and shares only the edge, so nothing is left.
    const Case cases[] = {
        {{50, 25, 6, 6}, PointHotSpot{50, 25, 6, 6}},  // inside
        {{1, 25, 6, 6}, PointHotSpot{2, 25, 4, 6}},    // across the left edge
        {{99, 49, 6, 6}, PointHotSpot{98, 48, 4, 4}},  // across the right and bottom edges
        {{-89, 25, 6, 6}, std::nullopt},               // left of the picture
        {{103, 25, 6, 6}, std::nullopt},               // touches the right edge only
        {{50, -20, 6, 6}, std::nullopt},               // above it
    };
    for (const Case& c : cases) {
        const std::optional<PointHotSpot> cut = HotSpotOnPicture(c.spot, 100, 50);
        ASSERT_EQ(cut.has_value(), c.onPicture.has_value()) << c.spot.x << "," << c.spot.y;
        // Both agree that there is no box, so there are no numbers to compare.
        if (!cut) continue;
        EXPECT_EQ(cut->x, c.onPicture->x);
        EXPECT_EQ(cut->y, c.onPicture->y);
        EXPECT_EQ(cut->width, c.onPicture->width);
        EXPECT_EQ(cut->height, c.onPicture->height);
    }
}

}  // namespace
}  // namespace vg::testing
