/*
 * Checks small helpers: version text, yes/no reading, the room left for new points, chart display
 * names and label colours. The routines for points and names take no chart; they read the shared
 * chart slots, working chart and model services, which the SlotsTest fixture resets around each
 * test. A test fills in just the services its case needs.
 */
#include "varigram/model/small_routines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

TEST(GetVersionText, WritesEachPartWithFourDigits) {
    EXPECT_EQ(VersionText(4, 0, 121), "0004.0000.0121");
    EXPECT_EQ(VersionText(10, 12, 3), "0010.0012.0003");
    // Only the last four digits of a part are kept, so the text has a fixed length: three times
    // four digits and two dots make 14.
    EXPECT_EQ(VersionText(123456, 0, 7), "3456.0000.0007");
    EXPECT_EQ(GetVersionText().size(), 14u);
}

TEST(YesNo, TextsAndTheirReading) {
    EXPECT_EQ(YesNoText(true), "Yes");
    EXPECT_EQ(YesNoText(false), "No");
    struct Case {
        const char* text;
        bool fallbackFalse;  // result with the default false
        bool fallbackTrue;   // result with the default true
    };
    // Each text is read with both defaults; where the two results differ, the text was not
    // understood and the default came back. "yep" and "12" count as yes, while "-1" and "true" are
    // not recognised.
    const std::vector<Case> cases = {
        {" Yes", true, true}, {"NO", false, false}, {"yep", true, true}, {"1", true, true},     {"12", true, true},
        {"0", false, false},  {"-1", false, true},  {"", false, true},   {"true", false, true}, {"   ", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseYesNo(c.text, false), c.fallbackFalse) << "'" << c.text << "'";
        EXPECT_EQ(ParseYesNo(c.text, true), c.fallbackTrue) << "'" << c.text << "'";
    }
}

class SlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetChartSlots();
        resetWorkingChart();
        resetModelServices();
    }
    void TearDown() override {
        resetChartSlots();
        resetWorkingChart();
        resetModelServices();
    }
    // A slot holding an open chart with that title and file.
    static clsVGFile& openSlot(Long index, const std::string& title, const std::string& file, bool chosen) {
        while (ChartSlots().upper() < index) ChartSlots().addSlot();
        // This is a reference into the shared slots, so opening the same index again overwrites
        // the earlier chart's fields.
        clsVGFile& slot = ChartSlots()(index);
        slot.blnHoldsChart = true;
        slot.TNVal = 24;
        slot.setTitle(0, title);
        slot.DataN = file;
        slot.DataNSetByUser = chosen ? -1 : 0;
        return slot;
    }
};

TEST_F(SlotsTest, CheckPointRangeSaysHowManyPointsStillFit) {
    workingChart().GVMax = 100;
    modelServices().maximumNumberOfPoints = [] { return Integer(500); };
    struct Case {
        Integer start, count, answer;
    };
    // -1 means that all the points fit; otherwise the answer is the number that still do. Starting
    // at 490 with a maximum of 500 leaves 10. Starting at 501 must give 0, because the bare
    // difference 500 - 501 would be -1 and read as a fit.
    for (const Case& c : std::vector<Case>{{50, 20, -1},
                                           {490, 20, 10},
                                           {501, 5, 0},
                                           {120, 10, -1},
                                           {499, 1, -1},
                                           {500, 1, 0},
                                           {500, 2, 0},
                                           {0, 1, -1}})
        EXPECT_EQ(CheckPointRange(c.start, c.count), c.answer) << c.start << " + " << c.count;
    // With a negative GVMax nothing fits, although the maximum is still 500.
    workingChart().GVMax = -5;
    EXPECT_EQ(CheckPointRange(0, 1), 0);
}

TEST_F(SlotsTest, CheckPointRangeWithoutTheStatisticsSaysWhatIsMissing) {
    workingChart().GVMax = 10;
    EXPECT_EQ(CheckPointRange(5, 3), -1);  // fits: the largest number is not needed
    // 5 + 30 goes past GVMax, so the maximum is needed, and its service was not set after the
    // reset.
    EXPECT_THROW(CheckPointRange(5, 30), BasicError);
}

TEST_F(SlotsTest, DisplayNameIsTheTitleWithTheSubTitle) {
    openSlot(0, "Diameter", "/data/d.vgc", true);
    EXPECT_EQ(GetChartDisplayName(0, false), "Diameter");
    modelServices().getMiscVar = [](Integer n, Integer slot) {
        return n == 4 && slot == 0 ? std::string("North") : std::string();
    };
    EXPECT_EQ(GetChartDisplayName(0, false), "Diameter : North");
    EXPECT_EQ(GetChartDisplayName(0, true), "d.vgc");
}

TEST_F(SlotsTest, DisplayNameOfAnUntitledChartIsItsFileNameWithoutFolder) {
    struct Case {
        const char* file;
        bool chosen;
        const char* name;
    };
    // A title of blanks counts as none, and the file name in brackets replaces it. The colon in
    // a:b.vgc belongs to the name and does not cut it.
    const std::vector<Case> cases = {
        {"C:\\Data\\Line 4.vgc", true, "(Line 4.vgc)"},
        {"/home/u/charts/Line 4.vgc", true, "(Line 4.vgc)"},
        {"/home/u/a:b.vgc", true, "(a:b.vgc)"},
        {"Chart 3", false, "(Chart 3)"},
    };
    for (const Case& c : cases) {
        openSlot(0, "  ", c.file, c.chosen);
        EXPECT_EQ(GetChartDisplayName(0, false), c.name) << c.file;
    }
}

TEST_F(SlotsTest, TabsShowingFileNamesNameEveryChartByFile) {
    openSlot(0, "Diameter", "/data/d.vgc", true);
    modelServices().tabsShowFileNames = [] { return true; };
    // The setting wins over the title even though the second argument is false, and the name comes
    // without brackets.
    EXPECT_EQ(GetChartDisplayName(0, false), "d.vgc");
}

TEST(ChooseLabelTextColour, GreysWhereTheSchemeHasNoShadowOfItsOwn) {
    const Long face = 0xC0C0C0, shadow = 0x808080;
    EXPECT_EQ(ChooseLabelTextColour(true, face, shadow), LabelTextColour::WindowText);
    EXPECT_EQ(ChooseLabelTextColour(false, face, shadow), LabelTextColour::ButtonShadow);
    // With shadow equal to face, text in the shadow colour would vanish, so a fixed grey is
    // chosen: LightGrey when both are kLabelGrey, Grey when both are 0xC0C0C0.
    EXPECT_EQ(ChooseLabelTextColour(false, kLabelGrey, kLabelGrey), LabelTextColour::LightGrey);
    EXPECT_EQ(ChooseLabelTextColour(false, face, face), LabelTextColour::Grey);
}

}  // namespace
}  // namespace vg
