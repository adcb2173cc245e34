/*
 * Checks how the chart's font settings reach a drawing target. The fixture fills the chart's font
 * fields, a test changes settings or drawing state, calls an Apply or Start function and reads the
 * font back from the target or the measures from the shared geometry. Sizes pass through the
 * overall percentage, the multi-chart factor and the minimum size, so the order in which a test
 * sets these matters. The expected pixel numbers rest on the test target's plain metrics: a
 * character is half its size wide, at 4/3 pixel a point.
 */
#include "varigram/drawing/chart_fonts.h"

#include <gtest/gtest.h>

#include "tests/varigram/drawing/drawing_fixture.h"

namespace vg::testing {
namespace {

class ChartFonts : public DrawingTest {
protected:
    ChartFonts() {
        WorkingChart& c = chart();
        c.TitleFName = "arial";
        c.TitleFSize = 12;
        c.TitleCol = 0x123456;
        c.VAxisFName = "times new roman";
        c.VAxisFSize = 10;
        c.VAxisFItalic = kTrue;
        c.HAxLFName = "arial";
        // Four points lies below the minimum sizes used in the tests, so that raising can be seen.
        c.HAxlFSize = 4;
        c.LAxisFName = "arial";
        c.LAxisFSize = 4;
        c.StatsFName = "courier new";
        c.StatsFSize = 11;
        c.StatsFBold = kTrue;
    }
};

TEST_F(ChartFonts, ElementFontIsScaledByTheOverallSetting) {
    setting("Graphs", "OverallFontScaleFactorPercentage", "150");
    ApplyTitleFont(screen);
    // 12 points x 150 % = 18.
    EXPECT_FLOAT_EQ(screen.FontSize(), 18);
    EXPECT_EQ(screen.FontName(), "arial");
    EXPECT_EQ(screen.ForeColor(), 0x123456);

    state().sngMultiFontFactor = 0.5f;
    ApplyVerticalAxisTitleFont(screen);
    // The two factors multiply: 10 x 1.5 x 0.5 = 7.5.
    EXPECT_FLOAT_EQ(screen.FontSize(), 7.5);
    EXPECT_TRUE(screen.FontItalic());
    EXPECT_FALSE(screen.FontBold());
}

TEST_F(ChartFonts, WebPicturesAndTheSeveralChartsViewRaiseSmallFonts) {
    ApplyScaleFont(screen);
    EXPECT_FLOAT_EQ(screen.FontSize(), 4);  // on screen as it is
    state().blnMakingWebPictures = true;
    ApplyScaleFont(screen);
    EXPECT_FLOAT_EQ(screen.FontSize(), 7);  // Jpeg / MinFontSize defaults to 7
    // The setting is looked up on each call, so the new minimum works at once.
    setting("Jpeg", "MinFontSize", "5");
    ApplyScaleFont(screen);
    EXPECT_FLOAT_EQ(screen.FontSize(), 5);

    state().blnMakingWebPictures = false;
    state().sngMultiFontFactor = 0.5f;
    MultiChartsShowView& view = multiChartsShow();
    view.blnInUse = true;
    view.blnUseMinFontSizeForOthers = true;
    view.sngMinFontSizeForOthers = 6;
    ApplyTitleFont(screen);  // 12 x 0.5 = 6: not below
    EXPECT_FLOAT_EQ(screen.FontSize(), 6);
    ApplyStatsFont(screen);  // 11 x 0.5 = 5.5: raised
    EXPECT_FLOAT_EQ(screen.FontSize(), 6);
    ApplyDefaultFont(screen);
    EXPECT_FLOAT_EQ(screen.FontSize(), 6);
}

TEST_F(ChartFonts, BoldDrawingMakesEveryElementBold) {
    ApplyStatsFont(screen);
    EXPECT_TRUE(screen.FontBold());
    ApplyTitleFont(screen);
    EXPECT_FALSE(screen.FontBold());
    // The title has no bold of its own, so the bold seen below can come just from this flag.
    state().blnBold = kTrue;
    ApplyTitleFont(screen);
    EXPECT_TRUE(screen.FontBold());
    ApplyDefaultFont(screen);
    EXPECT_TRUE(screen.FontBold());
    EXPECT_FALSE(screen.FontItalic());
    EXPECT_EQ(screen.ForeColor(), kBlack);
}

TEST_F(ChartFonts, ThumbnailsUseFixedSizes) {
    state().blnThumbnail = true;
    // The chart's own sizes, 12 for the title and 4 for the scale, play no part in the results.
    // The bold checks inside hold for both runs: the heavier thumbnail changes sizes, not which
    // elements are bold.
    const auto sizes = [&] {
        std::vector<Single> out;
        ApplyDefaultFont(screen);
        out.push_back(screen.FontSize());
        EXPECT_TRUE(screen.FontBold());
        ApplyTitleFont(screen);
        out.push_back(screen.FontSize());
        ApplyAxisLabelFont(screen);
        out.push_back(screen.FontSize());
        EXPECT_FALSE(screen.FontBold());
        ApplyScaleFont(screen);
        out.push_back(screen.FontSize());
        return out;
    };
    EXPECT_EQ(sizes(), (std::vector<Single>{3, 8, 6.5f, 6.5f}));
    state().blnThumbnailBold = true;
    EXPECT_EQ(sizes(), (std::vector<Single>{8.25f, 16, 12, 13}));
}

TEST_F(ChartFonts, GraphTextItemFontsAndTheirRange) {
    WorkingChart& c = chart();
    c.GraphTextIndividual_FName[3] = "arial";
    c.GraphTextIndividual_FSize[3] = 9;
    c.GraphTextIndividual_FUnder[3] = true;
    c.GraphTextIndividual_Col[3] = 0xFF;
    ApplyGraphTextItemFont(screen, 3);
    EXPECT_FLOAT_EQ(screen.FontSize(), 9);
    EXPECT_TRUE(screen.FontUnderline());
    EXPECT_EQ(screen.ForeColor(), 0xFF);

    state().blnBold = kTrue;
    // Index 51 is outside the range of items, so no item's font is applied; the size of 9 is left
    // over from item 3, and bold alone is written.
    ApplyGraphTextItemFont(screen, 51);
    EXPECT_TRUE(screen.FontBold());
    EXPECT_FLOAT_EQ(screen.FontSize(), 9);  // nothing else changes
}

TEST_F(ChartFonts, RefusedPropertyIsSkippedAndTheRestIsWritten) {
    chart().TitleFSize = 0;  // a size the target refuses
    // A known size set beforehand shows that the refused 0 left the font alone. The colour,
    // written after it, proves that the refusal did not end the whole step.
    screen.SetFontSize(10);
    ApplyTitleFont(screen);
    EXPECT_FLOAT_EQ(screen.FontSize(), 10);
    EXPECT_EQ(screen.ForeColor(), 0x123456);
}

TEST_F(ChartFonts, FitFontSizeShrinksInHalfPointsAndStopsAtItsFloor) {
    // 8 characters, each half the size wide in points (4/3 pixel a point).
    const std::string text = "12345678";
    FitFontSizeToWidth(screen, text, 46, 10);  // 48 pixels at 9 points, 45.3 at 8.5
    EXPECT_FLOAT_EQ(screen.FontSize(), 8.5);
    // No size fits 0.1 pixels: at half a point the text is still 8 x 0.25 x 4/3 = 2.7 wide. The
    // floor is what ends the shrinking.
    FitFontSizeToWidth(screen, text, 0.1f, 10);
    EXPECT_FLOAT_EQ(screen.FontSize(), 0.5);
    // A negative start takes the current size.
    screen.SetFontSize(6);
    FitFontSizeToWidth(screen, text, 1000, -1);
    EXPECT_FLOAT_EQ(screen.FontSize(), 6);
}

TEST_F(ChartFonts, DefaultFontStepSetsTheHalfCharacterUnits) {
    setting("Graphs", "DisplayBold", "1");
    StartDefaultFont(screen);
    // 8.25 points: "?" is 5.5 pixels wide and 11 high.
    const ChartGeometry& g = chartGeometry();
    // Half of 5.5 is 2.75, rounded to 3; half of 11 is 5.5, rounded to 6.
    EXPECT_EQ(g.intHalfCharWidth, 3);
    EXPECT_EQ(g.intHalfCharHeight, 6);
    EXPECT_FLOAT_EQ(g.sngHalfCharSize, 6);
    EXPECT_EQ(state().blnBold, 1);
    EXPECT_TRUE(screen.FontBold());

    state().blnPrinting = 1;
    state().blnBold = 0;
    StartDefaultFont(printer);
    // A true value of another form is normalised to kTrue. DisplayBold is still on, yet it does
    // not touch the bold flag while printing.
    EXPECT_EQ(state().blnPrinting, kTrue);
    EXPECT_EQ(state().blnBold, 0);  // the print option stays
}

TEST_F(ChartFonts, ChartPartFontStepMeasuresTheTitlesUnlessHidden) {
    WorkingChart& c = chart();
    c.VAxis[0] = "Weight";
    c.HAxisTitle = "Day";
    c.HAxisFName = "arial";
    c.HAxisFSize = 12;
    c.GTextFName = "arial";
    c.GTextFSize = 6;
    StartChartPartFonts(screen);
    // A reference to the shared measures, so the later checks see the numbers of the latest font
    // step.
    const ChartTextMeasures& m = chartTextMeasures();
    // 6 x 5 points x 4/3 = 40; "Day" at 12 points gives 3 x 6 x 4/3 = 24.
    EXPECT_EQ(m.intVAxisTitleWidth, 40);  // 6 characters at 10 points
    EXPECT_EQ(m.intHAxisTitleWidth, 24);
    EXPECT_EQ(m.intHAxisTitleHeight, 16);
    EXPECT_EQ(m.intStatsLineHeight, 15);  // 11 points (the value is rounded)
    EXPECT_EQ(m.intGTextCharWidth, 4);
    EXPECT_FALSE(screen.RotatedFontSelected());
    EXPECT_FALSE(state().blnRotatedFontSelected);

    multiChartsShow().blnInUse = true;
    multiChartsShow().chartPositionSelected[1] = true;
    StartChartPartFonts(screen);
    // A selected position in the several charts view drops the vertical title alone; a thumbnail
    // drops the horizontal one as well.
    EXPECT_EQ(m.intVAxisTitleWidth, 0);
    EXPECT_EQ(m.intHAxisTitleWidth, 24);
    state().blnThumbnail = true;
    StartChartPartFonts(screen);
    EXPECT_EQ(m.intHAxisTitleWidth, 0);
}

}  // namespace
}  // namespace vg::testing
