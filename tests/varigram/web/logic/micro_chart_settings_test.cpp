// The micro chart settings and their dialog without its window: the unit conversion at 15
// twips a pixel, what the dialog shows, a unit click, and OK with its refusals.
#include "varigram/web/logic/micro_chart_settings.h"

#include <gtest/gtest.h>

#include "runtime/locale.h"
#include "tests/varigram/web/logic/web_fixture.h"

namespace vg::testing {
namespace {

// At 15 twips a pixel and 1440 twips an inch, this is a screen of 96 pixels an inch both ways.
constexpr ScreenTwips kScreen{15, 15};

class MicroChartSettingsTest : public WebTest {};

TEST_F(MicroChartSettingsTest, AFreshStoreShowsThreePointOneByTwoPointFourSixCentimetres) {
    MicroChartsForm f = LoadMicroChartsForm(kScreen);
    EXPECT_EQ(f.optSize, kUnitCentimetres);
    // The default width of 117 pixels is 1755 twips. At 567 twips a centimetre that is 3.095,
    // shown as 3.1. The height of 93 pixels is 1395 twips, or 2.46.
    EXPECT_EQ(f.txtWidth, "3.1");
    EXPECT_EQ(f.txtHeight, "2.46");
    EXPECT_FALSE(f.chkSingleSizeAlso);
    EXPECT_FALSE(f.chkBlackAndWhite);
    EXPECT_FALSE(f.chkHideMeanIfRefLinesBW);
    EXPECT_EQ(f.optLabels, kLabelsFirstAndLast);
    EXPECT_TRUE(f.chkShowFullTitle);
    EXPECT_TRUE(f.chkShowPointColours);

    // Each unit click converts the text now in the boxes, rounding included: 3.1 cm gives 117.18
    // and so 117 pixels, then 1.22 inches, then 3.098 and so 3.1 cm again. Going round all three
    // units must not make the size drift.
    ChooseMicroChartsUnit(f, kUnitPixels, kScreen);
    EXPECT_EQ(f.txtWidth, "117");
    EXPECT_EQ(f.txtHeight, "93");
    EXPECT_EQ(stored("ThumbnailCharts", "OnScreenMeasurements-0cm1in2pix"), "2") << "stored at once";
    ChooseMicroChartsUnit(f, kUnitInches, kScreen);
    EXPECT_EQ(f.txtWidth, "1.22");
    EXPECT_EQ(f.txtHeight, "0.97");
    ChooseMicroChartsUnit(f, kUnitCentimetres, kScreen);
    EXPECT_EQ(f.txtWidth, "3.1");
    EXPECT_EQ(f.txtHeight, "2.46");
}

TEST_F(MicroChartSettingsTest, OkWithoutChangesKeepsTheStoredSizeAndWritesTheSwitchesAsOneOrNought) {
    // The form holds rounded centimetres, not the stored pixels, so OK has to convert back: 3.1 cm
    // and 2.46 cm come to 117.18 and 92.99 pixels, stored as 117 and 93.
    ASSERT_EQ(MicroChartsOk(LoadMicroChartsForm(kScreen), kScreen), DialogOk::confirmed);
    EXPECT_EQ(stored("ThumbnailCharts", "Width"), "117") << "3.1 cm is 117.18 pixels";
    EXPECT_EQ(stored("ThumbnailCharts", "Height"), "93");
    EXPECT_EQ(stored("ThumbnailCharts", "ShowFullTitle"), "1") << "1 for a ticked box, not -1";
    EXPECT_EQ(stored("ThumbnailCharts", "ShowPointColours"), "1");
    EXPECT_EQ(stored("ThumbnailCharts", "SingleSize"), "0");
    EXPECT_EQ(stored("ThumbnailCharts", "BlackAndWhite"), "0");
    EXPECT_EQ(stored("ThumbnailCharts", "HideMeanIfRefLinesBW"), "0");
    EXPECT_EQ(stored("ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS"), "2");
    EXPECT_EQ(ChangeSize(3.1f, kUnitCentimetres, kUnitPixels, true, 2, kScreen), 117);
}

TEST_F(MicroChartSettingsTest, PixelsAreRoundedHalvesUpwards) {
    // Pixels as the unit make the typed text the pixel value itself, so only the rounding is under
    // test.
    setting("ThumbnailCharts", "OnScreenMeasurements-0cm1in2pix", "2");
    MicroChartsForm f = LoadMicroChartsForm(kScreen);
    const struct {
        const char* typed;
        // 116.5 tells the rounding rule apart from rounding halves to the even number, which would
        // give 116. 1 and 2000 are the two ends of the accepted range.
        const char* stored;
    } cases[] = {{"116.5", "117"}, {"116.49", "116"}, {"1", "1"}, {"2000", "2000"}};
    for (const auto& c : cases) {
        f.txtWidth = c.typed;
        ASSERT_EQ(MicroChartsOk(f, kScreen), DialogOk::confirmed) << c.typed;
        EXPECT_EQ(stored("ThumbnailCharts", "Width"), c.stored) << c.typed;
    }
}

TEST_F(MicroChartSettingsTest, ChangeSizeUsesTheScreensTwipsAcrossAndDown) {
    // Different twips across and down show which one is used: 96 pixels an inch across and 120
    // down. The boolean argument is true for a width and false for a height.
    const ScreenTwips tall{15, 12};
    EXPECT_EQ(ChangeSize(100, kUnitPixels, kUnitPixels, true, 2, tall), 100);
    EXPECT_EQ(ChangeSize(100, kUnitPixels, kUnitInches, false, 2, tall), 0.83f);  // 1200 twips
    // 1440 twips over 12 a pixel down gives 120. The same inch across is 1440 over 15, or 96.
    EXPECT_EQ(ChangeSize(1, kUnitInches, kUnitPixels, false, 2, tall), 120);
    EXPECT_EQ(ChangeSize(1, kUnitInches, kUnitPixels, true, 2, tall), 96);
    // 2.54 cm is 1440.18 twips, slightly more than an inch, and the rounding to two places brings
    // it to exactly 1.
    EXPECT_EQ(ChangeSize(2.54f, kUnitCentimetres, kUnitInches, true, 2, tall), 1);
    EXPECT_EQ(ChangeSize(7.5f, 3, kUnitPixels, true, 2, tall), 7.5f) << "no such unit: unchanged";
    EXPECT_EQ(ChangeSize(7.5f, kUnitPixels, -1, true, 2, tall), 7.5f);
}

TEST_F(MicroChartSettingsTest, AUnitChosenBeforeCancelStaysWhileTheSizesStay) {
    MicroChartsForm f = LoadMicroChartsForm(kScreen);
    ChooseMicroChartsUnit(f, kUnitInches, kScreen);  // then Cancel: nothing else is written
    EXPECT_EQ(stored("ThumbnailCharts", "Width"), "(none)");
    // The width was not written, so the default of 117 pixels is read again and shown in the unit
    // that was: 1755 of 1440 twips, 1.22 inches.
    const MicroChartsForm again = LoadMicroChartsForm(kScreen);
    EXPECT_EQ(again.optSize, kUnitInches);
    EXPECT_EQ(again.txtWidth, "1.22");
}

TEST_F(MicroChartSettingsTest, AnEntryThatIsNoNumberBecomesNoughtInTheNewUnit) {
    MicroChartsForm f = LoadMicroChartsForm(kScreen);
    f.txtWidth = "wide";
    // A valid number that fits a Single as centimetres, but 37.8 times as much in pixels, about
    // 3.8E39, does not. It ends as nought like the text that is no number.
    f.txtHeight = "1E38";
    ChooseMicroChartsUnit(f, kUnitPixels, kScreen);
    EXPECT_EQ(f.txtWidth, "0");
    EXPECT_EQ(f.txtHeight, "0") << "beyond a Single in the new unit";
}

TEST_F(MicroChartSettingsTest, OkRefusesWhatItCannotStoreAndWritesNothing) {
    const struct {
        const char* width;
        const char* height;
        Integer labels;
        const char* message;
    } cases[] = {
        {"", "2.46", 2, "Please enter a value for the width."},
        {"3.1", "tall", 2, "Please enter a value for the height."},
        {"3.1", "2.46", -1, "Please select how the labels are to be shown."},
        {"0", "2.46", 2, "The width must be between 1 and 2000 pixels."},
        {"3.1", "-2", 2, "The height must be between 1 and 2000 pixels."},
        {"100", "2.46", 2, "The width must be between 1 and 2000 pixels."},  // 3780 pixels
    };
    for (const auto& c : cases) {
        MicroChartsForm f = LoadMicroChartsForm(kScreen);
        f.txtWidth = c.width;
        f.txtHeight = c.height;
        f.optLabels = c.labels;
        // Cleared for each case, so that the count of one below belongs to this refusal alone.
        windows.boxes.clear();
        EXPECT_EQ(MicroChartsOk(f, kScreen), DialogOk::stayOpen) << c.message;
        ASSERT_EQ(windows.boxes.size(), 1u) << c.message;
        EXPECT_EQ(windows.boxes[0].prompt, c.message);
        EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
    }
    // Several rows have a good width and fail on a later field, so this also shows that nothing is
    // written until every field has passed.
    EXPECT_EQ(stored("ThumbnailCharts", "Width"), "(none)");
    EXPECT_EQ(stored("ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS"), "(none)");
}

TEST_F(MicroChartSettingsTest, AStoredLabelsValueOutsideTheThreeSelectsNone) {
    setting("ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS", "5");
    const MicroChartsForm f = LoadMicroChartsForm(kScreen);
    // An unknown value is not replaced by a default: no option is selected, and OK refuses until
    // the user picks one.
    EXPECT_EQ(f.optLabels, -1);
    EXPECT_EQ(MicroChartsOk(f, kScreen), DialogOk::stayOpen);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please select how the labels are to be shown."});
}

TEST_F(MicroChartSettingsTest, AStoredUnitThatIsNoneOfTheThreeShowsPixels) {
    setting("ThumbnailCharts", "OnScreenMeasurements-0cm1in2pix", "7");
    setting("ThumbnailCharts", "Width", "200");
    const MicroChartsForm f = LoadMicroChartsForm(kScreen);
    // An unknown unit falls back to pixels, while a missing one gives centimetres as in a fresh
    // store. The stored 200 then shows unconverted.
    EXPECT_EQ(f.optSize, kUnitPixels);
    EXPECT_EQ(f.txtWidth, "200");
}

TEST_F(MicroChartSettingsTest, StoredSwitchesReadAsAnyNumberButNought) {
    // Both -1 and 1 count as on. ShowPointColours and the height are left unset on purpose, so the
    // checks below also cover their defaults of on and 93.
    setting("ThumbnailCharts", "SingleSize", "-1");
    setting("ThumbnailCharts", "BlackAndWhite", "1");
    setting("ThumbnailCharts", "ShowFullTitle", "0");
    setting("ThumbnailCharts", "Width", "150");
    const MicroChartSettings s = ReadMicroChartSettings();
    EXPECT_TRUE(s.singleSize);
    EXPECT_TRUE(s.blackAndWhite);
    EXPECT_FALSE(s.showFullTitle);
    EXPECT_TRUE(s.showPointColours);
    EXPECT_EQ(s.width, 150);
    EXPECT_EQ(s.height, 93);
}

TEST_F(MicroChartSettingsTest, SizesShowAndReadInTheUsersDecimalFormat) {
    ScopedUserLocale comma({.decimalSeparator = ',', .thousandsSeparator = '.'});
    MicroChartsForm f = LoadMicroChartsForm(kScreen);
    EXPECT_EQ(f.txtWidth, "3,1");
    EXPECT_EQ(f.txtHeight, "2,46");
    // OK must read the text in the same format that wrote it. Taking the comma for a thousands
    // separator would make 3,1 into 31 cm, or 1172 pixels, which is within the range and would be
    // stored without complaint.
    ASSERT_EQ(MicroChartsOk(f, kScreen), DialogOk::confirmed);
    EXPECT_EQ(stored("ThumbnailCharts", "Width"), "117");
}

TEST_F(MicroChartSettingsTest, TheMenuItemFlipsMakingWithTheWebPages) {
    EXPECT_FALSE(MakeWithWebPagesTicked());
    FlipMakeWithWebPages();
    // This switch is stored as -1 when on, unlike those the dialog writes as 1.
    EXPECT_EQ(stored("ThumbnailCharts", "MakeWithWebPages"), "-1");
    EXPECT_TRUE(MakeWithWebPagesTicked());
    // A stored 1 counts as ticked too, so flipping it has to give 0. Inverting its bits would give
    // -2, which still reads as on.
    setting("ThumbnailCharts", "MakeWithWebPages", "1");
    FlipMakeWithWebPages();
    EXPECT_EQ(stored("ThumbnailCharts", "MakeWithWebPages"), "0");
}

}  // namespace
}  // namespace vg::testing
