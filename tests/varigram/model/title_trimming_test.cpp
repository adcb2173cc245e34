/*
 * Checks how chart titles are shortened for display, either by counting the characters that the
 * titles share at their start and end or by cutting words to a few letters. The fixture puts one
 * titled chart into each global slot, and the routines read those slots. They then report two
 * counts or write DataNTempAbbreviated into the slots. Slots keep their contents between tests, so
 * the fixture resets them before and after.
 */
#include "varigram/model/title_trimming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "varigram/model/chart_slots.h"
#include "varigram/model/model_services.h"

namespace vg {
namespace {

class TitleTrimmingTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetChartSlots();
        resetModelServices();
    }
    void TearDown() override { resetChartSlots(); }

    // Opens one chart per title, in slot order, each from a file of its own.
    static void openCharts(const std::vector<std::string>& titles) {
        for (std::size_t i = 0; i < titles.size(); ++i) {
            // A slot is added only when the index lies past upper(), so slots that exist after the
            // reset are reused.
            if (ChartSlots().upper() < static_cast<Long>(i)) ChartSlots().addSlot();
            clsVGFile& slot = ChartSlots()(static_cast<Long>(i));
            slot.blnHoldsChart = true;
            slot.TNVal = 24;
            slot.setTitle(0, titles[i]);
            // Paths differ because AbbreviateTitles treats equal titles from different files as a
            // conflict.
            slot.DataN = "/charts/" + std::to_string(i) + ".vgc";
        }
    }
    static std::pair<Integer, Integer> trimmed() {
        // Starting at -1 proves that a 0 was written by the routine.
        Integer left = -1, right = -1;
        TrimCommonTitleParts(left, right);
        return {left, right};
    }
};

TEST_F(TitleTrimmingTest, CommonPartsAreCutAtWordBoundaries) {
    struct Case {
        std::vector<std::string> titles;
        Integer left, right;
    };
    // "Line A pressure" and "Line B pressure" share "Line " (5) and " pressure" (9). A short match
    // alone hides nothing: "Short " has 6 characters and still gives 0.
    const std::vector<Case> cases = {
        {{"Line 4 pressure A1", "Line 4 pressure B2"}, 16, 0},
        {{"Line A pressure", "Line B pressure"}, 5, 9},
        {{"Data A pressure", "Data B_pressure"}, 0, 0},
        {{"Production line 4 pressure", "Production line 5 temp", "Production line 4"}, 16, 0},
        {{"Line 4 pressure", "Line 4 pressure high"}, 0, 0},
        {{"Short A", "Short B"}, 0, 0},
        {{"Only one chart open here"}, 0, 0},
        // The third name ends where the others' common beginning would cut "pressure": the cut
        // moves back to "Line 4 ", which is too short to hide.
        {{"Line 4 pressure A", "Line 4 pressure B", "Line 4 pressure"}, 0, 0},
    };
    for (const Case& c : cases) {
        resetChartSlots();
        openCharts(c.titles);
        EXPECT_EQ(trimmed(), std::make_pair(c.left, c.right)) << c.titles[0];
        Integer left = -1, right = -1;
        TrimCommonTitlePartsForShow(left, right, c.titles);
        EXPECT_EQ(std::make_pair(left, right), std::make_pair(c.left, c.right)) << c.titles[0];
    }
}

TEST_F(TitleTrimmingTest, FreeSlotsTakeNoPart) {
    openCharts({"Line A pressure", "Something else entirely", "Line B pressure"});
    FreeChartSlot(1);
    EXPECT_EQ(trimmed(), std::make_pair(Integer(5), Integer(9)));
}

TEST_F(TitleTrimmingTest, NamesAreComparedByCharacterNotByByte) {
    openCharts({"Température four A", "Température four B"});
    // "Température" has 11 characters but 12 UTF-8 bytes, so "Température four " counts 17 and not
    // 18.
    EXPECT_EQ(trimmed(), std::make_pair(Integer(17), Integer(0)));
}

TEST(AbbreviateWord, ShortensWordsAndKeepsNumbers) {
    // A cut that would end on a vowel runs on to the next consonant: "pressure" at 3 gives "pres",
    // not "pre". A word without consonants stays whole.
    EXPECT_EQ(AbbreviateWord("Line 4 pressure", 3, true), "Lin 4 pres");
    EXPECT_EQ(AbbreviateWord("Line 4 pressure", 3, false), "Lin4pres");
    // A capital after a small letter starts a new word, so this is Line, Temp, 12 and ab.
    EXPECT_EQ(AbbreviateWord("LineTemp12ab", 2, true), "LinTem12ab");
    EXPECT_EQ(AbbreviateWord("ABCdef", 3, true), "ABC");
    EXPECT_EQ(AbbreviateWord("Line4 (north) ", 3, true), "Lin4 (nor) ");
    EXPECT_EQ(AbbreviateWord("aeiou", 2, true), "aeiou");
}

TEST_F(TitleTrimmingTest, AbbreviationsStopAtTheFirstLengthThatTellsChartsApart) {
    openCharts({"Temperature North", "Temperature South", "Pressure"});
    AbbreviateTitles(3);
    EXPECT_EQ(ChartSlots()(0).DataNTempAbbreviated, "Tem Nor");
    EXPECT_EQ(ChartSlots()(1).DataNTempAbbreviated, "Tem Sout");
    EXPECT_EQ(ChartSlots()(2).DataNTempAbbreviated, "Pressure");  // below 10 characters
}

TEST_F(TitleTrimmingTest, AbbreviationsThatNeedMoreLettersKeepMoreOfEveryWord) {
    openCharts({"Temperature Northern", "Temperature Northwest"});
    AbbreviateTitles(3);
    // At 3 to 5 letters both titles give the same text, because both second words begin with
    // "North". At 6, "Northe" ends on a vowel and becomes "Norther", against "Northw".
    EXPECT_EQ(ChartSlots()(0).DataNTempAbbreviated, "Temper Norther");
    EXPECT_EQ(ChartSlots()(1).DataNTempAbbreviated, "Temper Northw");
}

TEST_F(TitleTrimmingTest, ChartsOfDifferentFilesWithOneNameGetNoAbbreviation) {
    openCharts({"Temperature North", "Temperature North"});
    // The old text shows that a conflict clears the field instead of leaving it alone.
    ChartSlots()(0).DataNTempAbbreviated = "stale";
    AbbreviateTitles(3);
    EXPECT_EQ(ChartSlots()(0).DataNTempAbbreviated, "");
    EXPECT_EQ(ChartSlots()(1).DataNTempAbbreviated, "");
    // The same file open twice is no conflict.
    ChartSlots()(1).DataN = ChartSlots()(0).DataN;
    AbbreviateTitles(3);
    EXPECT_EQ(ChartSlots()(1).DataNTempAbbreviated, "Tem Nor");
}

}  // namespace
}  // namespace vg
