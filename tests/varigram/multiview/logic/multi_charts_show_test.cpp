/*
 * Exercises the settings object of the multi-chart view through its setters and getters, and
 * compares it with the plain structure that the chart drawing reads. A fixture resets charts and
 * settings before each test, so the values at creation are the starting point. The title tests
 * open charts in tabs, switch trimming on and then call SetVariablesForDrawing. That call compares
 * the open charts' titles, stores the shared left and right parts, and switches trimming off again
 * when there is nothing to trim.
 */
#include "varigram/multiview/logic/multi_charts_show.h"

#include <gtest/gtest.h>

#include "tests/support/basic_error_testing.h"
#include "tests/varigram/multiview/logic/open_charts.h"
#include "varigram/drawing/chart_views.h"

namespace vg {
namespace {

using testing::openChartInTab;

class MultiChartsShowTest : public ::testing::Test {
protected:
    // The member below is bound before this body runs, so the reset has to change the settings
    // object in place. If it put a new object in its place, view would refer to the old one.
    MultiChartsShowTest() { testing::startWithNoCharts(); }
    clsMultiChartsShow& view = MultiChartsShow();
};

TEST_F(MultiChartsShowTest, ANewObjectHoldsTheValuesAtCreation) {
    EXPECT_EQ(view.intNumberOfRows(), -1);
    EXPECT_EQ(view.intNumberOfCols(), -1);
    EXPECT_EQ(view.intCurrentTopLeftIndex, 1);
    EXPECT_EQ(view.intThisGtype_MightBeMinus1IfNotSet(), -1);
    EXPECT_FALSE(view.blnChartsTogether);
    EXPECT_EQ(view.sngMinFontSizeForOthers(), 6);
    EXPECT_EQ(view.sngMinFontSizeForTitle(), 9);
    EXPECT_TRUE(view.blnUseMinFontSizeForTitle());
    EXPECT_FALSE(view.blnUseMinFontSizeForOthers());
    EXPECT_TRUE(view.blnMouseHighlight());
    EXPECT_FALSE(view.blnMouseLocationLines());
    EXPECT_FALSE(view.blnInUse());
    EXPECT_FALSE(view.blnTrimTitles());
    EXPECT_FALSE(view.blnHarmoniseScales());
    // Positions run from 0 to 5. Reading outside them also gives false, so the bounds themselves
    // are tested through the setter further down.
    for (Integer i = 0; i <= 5; ++i) EXPECT_FALSE(view.IsChartPositionSelected(i)) << i;
    EXPECT_EQ(view.GetTrimTitle(), "");
}

// What the chart drawing reads of the view is what the settings hold.
TEST_F(MultiChartsShowTest, TheDrawingReadsTheValuesWritten) {
    view.setblnInUse(true);
    view.setintThisGtype_MightBeMinus1IfNotSet(1);
    view.setIsChartPositionSelected(3, true);
    view.setblnHarmoniseScales(true);
    view.setsngMaximumValueForScale(1, 12.5f);
    view.setblnUseMinFontSizeForOthers(true);
    const MultiChartsShowView& drawn = multiChartsShow();
    EXPECT_TRUE(drawn.blnInUse);
    EXPECT_EQ(drawn.intGTypeShown, 1);
    EXPECT_TRUE(drawn.IsChartPositionSelected(3));
    EXPECT_TRUE(drawn.blnHarmoniseScales);
    EXPECT_EQ(drawn.sngMaximumValueForScale[1], 12.5f);
    EXPECT_TRUE(drawn.blnUseMinFontSizeForOthers);
    // This size was not written above, so the drawing has to see the value from creation, 9, and
    // not a zero.
    EXPECT_EQ(drawn.sngMinFontSizeForTitle, 9);
}

// Switching one option on switches the other off. At creation the highlight is on, so the first
// write already has something to switch off.
TEST_F(MultiChartsShowTest, TheMouseOptionsExcludeEachOther) {
    view.setblnMouseLocationLines(true);
    EXPECT_TRUE(view.blnMouseLocationLines());
    EXPECT_FALSE(view.blnMouseHighlight());
    view.setblnMouseHighlight(true);
    EXPECT_TRUE(view.blnMouseHighlight());
    EXPECT_FALSE(view.blnMouseLocationLines());
    // Writing False changes nothing else: both can be off.
    view.setblnMouseHighlight(false);
    EXPECT_FALSE(view.blnMouseHighlight());
    EXPECT_FALSE(view.blnMouseLocationLines());
    // Location lines went on and off again while the highlight was off. The highlight must stay
    // off, as switching one option off does not bring the other back.
    view.setblnMouseLocationLines(true);
    view.setblnMouseLocationLines(false);
    EXPECT_FALSE(view.blnMouseHighlight());
}

// A side of 0 or -1 is stored as given, but it moves the first shown chart back to 1. A side of 3
// leaves that chart at 7.
TEST_F(MultiChartsShowTest, AGridSideBelowOneGoesBackToTheFirstChart) {
    struct Case {
        Integer value;
        Integer firstChartAfter;
    } cases[] = {{0, 1}, {-1, 1}, {3, 7}};
    for (const Case& c : cases) {
        view.intCurrentTopLeftIndex = 7;
        view.setintNumberOfRows(c.value);
        EXPECT_EQ(view.intNumberOfRows(), c.value);
        EXPECT_EQ(view.intCurrentTopLeftIndex, c.firstChartAfter) << "rows " << c.value;
        // Set to 7 again because the rows setter may just have moved it to 1, which would hide
        // whether the columns setter does the same.
        view.intCurrentTopLeftIndex = 7;
        view.setintNumberOfCols(c.value);
        EXPECT_EQ(view.intNumberOfCols(), c.value);
        EXPECT_EQ(view.intCurrentTopLeftIndex, c.firstChartAfter) << "cols " << c.value;
    }
}

// The user's heading lasts as long as the automatic parts stay the same. Writing an equal part
// keeps it, and writing a different one empties it.
TEST_F(MultiChartsShowTest, AChangedTitlePartClearsTheUsersHeading) {
    view.setstrLeftTrimWhenMade("Line 4 ");
    view.strUserTrimSetting = "My lines";
    view.setstrLeftTrimWhenMade("Line 4 ");
    EXPECT_EQ(view.strUserTrimSetting, "My lines");
    EXPECT_EQ(view.GetTrimTitle(), "My lines");
    view.setstrLeftTrimWhenMade("line 4 ");
    EXPECT_EQ(view.strUserTrimSetting, "");
    view.strUserTrimSetting = "My lines";
    view.setstrRightTrimWhenMade(" diameters");
    EXPECT_EQ(view.strUserTrimSetting, "");
}

// The first argument is the user's own heading and wins over both parts. The separator, two spaces
// on each side of a backslash and a slash, appears when both parts have text.
TEST_F(MultiChartsShowTest, TheHeadingJoinsThePartsThatAreThere) {
    EXPECT_EQ(JoinTrimmedTitleParts("", "Line 4", "diameters"), "Line 4  \\/  diameters");
    EXPECT_EQ(JoinTrimmedTitleParts("", "Line 4", ""), "Line 4");
    EXPECT_EQ(JoinTrimmedTitleParts("", "", "diameters"), "diameters");
    EXPECT_EQ(JoinTrimmedTitleParts("", "", ""), "");
    EXPECT_EQ(JoinTrimmedTitleParts("Mine", "Line 4", "diameters"), "Mine");
}

TEST_F(MultiChartsShowTest, TitlesThatShareTheirEndsAreTrimmedByThoseParts) {
    openChartInTab({1, 2, 3, 4}, "Press A station one diameters");
    openChartInTab({1, 2, 3, 4}, "Press A station two diameters");
    view.setblnTrimTitles(true);
    view.SetVariablesForDrawing();
    // Stops the test here if trimming was switched off, because the parts checked below would then
    // mean nothing.
    ASSERT_TRUE(view.blnTrimTitles());
    EXPECT_EQ(view.strLeftTrimWhenMade(), "Press A station ");
    EXPECT_EQ(view.strRightTrimWhenMade(), " diameters");
    // There are three spaces on each side of the separator: two from the separator and one kept
    // from the end or start of the part itself.
    EXPECT_EQ(view.GetTrimTitle(), "Press A station   \\/   diameters");
    // The drawing cuts the same parts off each cell's title.
    EXPECT_EQ(multiChartsShow().intLeftTrim, 16);
    // " diameters" counts 10 characters with its leading space, as "Press A station " counts 16
    // with its trailing one.
    EXPECT_EQ(multiChartsShow().intRightTrim, 10);
}

// Which titles are compared depends on what the cells show. With GType 1 it is Title[1], and with
// the charts together it is the data title, so the same two charts can be trimmed in one case and
// not in the other.
TEST_F(MultiChartsShowTest, TheTitlesOfThePartEachCellShows) {
    WorkingChart a = testing::chartToDraw(chart_type::kSingleMeasurements, {1, 2, 3}, "Day ", "Press A lengths");
    a.Title[1] = "Press A station ranges of one";
    a.GType = 1;
    WorkingChart b = testing::chartToDraw(chart_type::kSingleMeasurements, {1, 2, 3}, "Day ", "Mill B widths");
    b.Title[1] = "Press A station ranges of two";
    b.GType = 1;
    openChartInTab(a);
    openChartInTab(b);
    // Each chart's own part: the range titles share their start.
    view.setblnTrimTitles(true);
    view.SetVariablesForDrawing();
    EXPECT_EQ(view.strLeftTrimWhenMade(), "Press A station ranges of ");
    // Both parts together show the data titles, which share nothing.
    view.blnChartsTogether = true;
    // Setting the flag works nothing out, so the titles have to be compared again. Both data
    // titles end in the letters "ths", yet trimming is expected to go off: a few shared letters
    // inside the last word are not a shared part.
    view.SetVariablesForDrawing();
    EXPECT_FALSE(view.blnTrimTitles());
}

// A lone title would share its whole text with itself, which would leave the cell without a title,
// so the request to trim is withdrawn.
TEST_F(MultiChartsShowTest, OneOpenChartHasNothingToTrim) {
    openChartInTab({1, 2, 3, 4}, "Press A station one diameters");
    view.setblnTrimTitles(true);
    view.SetVariablesForDrawing();
    EXPECT_FALSE(view.blnTrimTitles());
}

// Reading a chart position outside 0 to 5 gives false, while writing one raises error 9. The scale
// limits have entries 0 and 1 and raise the error on reading as well as on writing.
TEST_F(MultiChartsShowTest, IndexesOutsideTheirBoundsRaiseError9) {
    EXPECT_FALSE(view.IsChartPositionSelected(6));
    EXPECT_FALSE(view.IsChartPositionSelected(-1));
    EXPECT_EQ(testing::errorNumberOf([&] { view.setIsChartPositionSelected(6, true); }), 9);
    EXPECT_EQ(testing::errorNumberOf([&] { view.setsngMinimumValueForScale(2, 1); }), 9);
    EXPECT_EQ(testing::errorNumberOf([&] { view.sngMaximumValueForScale(-1); }), 9);
    // The refused write to position 6 must not have marked a valid position.
    for (Integer i = 0; i <= 5; ++i) EXPECT_FALSE(view.IsChartPositionSelected(i));
}

}  // namespace
}  // namespace vg
