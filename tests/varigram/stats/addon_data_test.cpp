/*
 * Covers the 30 text slots in which a chart keeps the data of add-ons, each holding an owner's
 * name, a tab and the data. The first tests find, fill and free slots; the later ones use the
 * values built on them: the miscellaneous fields, the list of imported points and the cyclic
 * settings. All go through the working chart, so a value set by one routine can be checked in the
 * raw slot text.
 */
#include "varigram/stats/addon_data.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/errors.h"
#include "tests/support/recording_windows.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"

namespace vg {
namespace {

class AddOnDataTest : public ::testing::Test {
protected:
    // The working chart and the chart slots outlive a single test, so both are reset before each
    // one.
    void SetUp() override {
        resetWorkingChart();
        resetChartSlots();
        windows_.answerWith = [this](const testing::RecordedBox& box) {
            messages.push_back(box.prompt);
            return kAnswerNone;
        };
    }
    std::string& slot(Integer i) { return workingChart().strDLLInfoString[i]; }
    void fillAllSlots() {
        for (Integer i = 1; i <= 30; ++i) slot(i) = "Other" + std::to_string(i) + "\tdata";
    }
    std::vector<std::string> messages;

private:
    // Declared after messages and so destroyed before it: the answer function held here writes to
    // that list.
    testing::RecordingWindows windows_;
};

TEST_F(AddOnDataTest, LookupIgnoresCaseAndBlanksTakesTheLowerSlotAndNeverATextWithoutTab) {
    slot(2) = "no tab here";
    // The name matches despite case and blanks, and the data start after the first tab; later tabs
    // and line breaks belong to the data.
    slot(4) = " sleuth \tfirst\tsecond\r\nthird";
    slot(7) = "SLEUTH\tlater";
    AddOnDataSlot found = FindAddOnDataSlot("Sleuth");
    EXPECT_EQ(found.slot, 4);
    EXPECT_EQ(found.data, "first\tsecond\r\nthird");
    EXPECT_EQ(FindAddOnDataSlot("no tab here").slot, 0);
    EXPECT_EQ(FindAddOnDataSlot("Pinpoint").data, "");
    // Slot 2 is taken although nobody owns it: the first free slot is 1, then 3.
    EXPECT_EQ(FindFreeAddOnDataSlot(), 1);
    slot(1) = "x\ty";
    EXPECT_EQ(FindFreeAddOnDataSlot(), 3);
}

TEST_F(AddOnDataTest, StoringTakesAFreeSlotAndEmptyDataFreesIt) {
    slot(1) = "Other\t1";
    // Slot 0 asks for any free slot, here 2 because 1 is taken. Storing empty data in a given slot
    // clears the name as well.
    EXPECT_TRUE(StoreAddOnData("  Pinpoint ", 0, "opts"));
    EXPECT_EQ(slot(2), "Pinpoint\topts");
    EXPECT_TRUE(StoreAddOnData("Pinpoint", 2, ""));
    EXPECT_EQ(slot(2), "");
    EXPECT_EQ(FindFreeAddOnDataSlot(), 2);
}

TEST_F(AddOnDataTest, WithEverySlotTakenNothingIsStoredAndTheUserIsTold) {
    fillAllSlots();
    const std::string before = slot(30);
    EXPECT_FALSE(StoreAddOnData("Pinpoint", 0, "opts"));
    // The title needs a slot of its own too, so this call fails like the one above and gives the
    // second message.
    SetMicrochartTitle("Line 4");
    EXPECT_EQ(GetMicrochartTitle(), "");
    EXPECT_EQ(slot(30), before);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], kAddOnSlotsFullMessage);
}

TEST_F(AddOnDataTest, MiscValuesKeepTheirPlacesAndLoseTabsAndLineBreaks) {
    EXPECT_EQ(GetMicrochartTitle(), "");
    EXPECT_EQ(GetMicrochartSignificance(), 0);
    EXPECT_EQ(GetPointsPerPartition(), 0);
    SetMiscVar3("Line 2");
    EXPECT_EQ(slot(1), "MiscVarsVG\t\t\tLine 2\t");
    // The tab separates fields, so it becomes a blank; carriage return and line feed become one
    // blank each, which gives two before the c.
    SetMicrochartTitle("a\tb\r\nc");
    EXPECT_EQ(GetMicrochartTitle(), "a b  c");
    EXPECT_EQ(GetMiscVar3(), "Line 2");
    SetMicrochartSignificance(2);
    SetExDataSubTitle("sub");
    SetPointsPerPartition(12);
    EXPECT_EQ(slot(1), "MiscVarsVG\ta b  c\t2\tLine 2\tsub\t12\t");
    EXPECT_EQ(GetMicrochartSignificance(), 2);
    EXPECT_EQ(GetPointsPerPartition(), 12);
    // Field 2 is the significance, so this puts a word where its getter expects a number.
    SetMiscVar("Red", 2);
    EXPECT_EQ(GetMicrochartSignificance(), 0);  // not numeric
}

TEST_F(AddOnDataTest, MiscValuesOfAnOpenChartAreReadFromItsSlot) {
    SetMicrochartTitle("stored");
    StoreChartInSlot(0);
    SetMicrochartTitle("working");
    // Slot 0 holds the copy made before the title changed; -1 means the working chart.
    EXPECT_EQ(GetMiscVar(1, 0), "stored");
    EXPECT_EQ(GetMiscVar(1, -1), "working");
    try {
        GetMiscVar(1, 5);
        ADD_FAILURE() << "no error for a slot that does not exist";
    } catch (const BasicError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

TEST_F(AddOnDataTest, ImportedPointsAreMarkedAndTurnedBackAfterTheDataMovedAlong) {
    WorkingChart& c = workingChart();
    c.CType = -1;
    c.TNVal = 120;
    // The arrays must be sized after TNVal is set, since the loop below writes up to index 120.
    ResizeChartArrays(c);
    for (Integer i = 0; i <= 120; ++i) {
        c.XData[i] = 10;
        c.XDataI[i] = -1;
    }
    c.XDataI[111] = 0;
    c.lngExDataShiftedAlongTotal = 40;
    c.blnMinScaleValueAuto[0] = false;
    c.blnChartChanged = false;
    MarkImportedPoint(113, -1);
    MarkImportedPoint(114, -1);
    EXPECT_EQ(GetMiscVar3(), "40;113;114;");
    EXPECT_EQ(c.XDataI[113], 1);
    EXPECT_TRUE(c.blnChartChanged);
    // The data moved along by 3: point 113 is now 110, 114 is 111 (which has no value).
    c.XDataI[110] = 1;
    // The list began with the total at marking time, 40. Now 43 - 40 = 3 is taken off each stored
    // number, so 113 leads to 110 and 114 to 111.
    c.lngExDataShiftedAlongTotal = 43;
    RestoreImportedPoints();
    EXPECT_EQ(c.XDataI[110], -1);
    EXPECT_EQ(c.XDataI[111], 0);
    EXPECT_EQ(GetMiscVar3(), "");
}

TEST_F(AddOnDataTest, ImportedPointsAreLeftAloneOnASubgroupChart) {
    WorkingChart& c = workingChart();
    SetMiscVar3("5;1;");
    c.CType = -3;
    // Neither call may touch the list on this chart type: no point is added, and the stored text
    // is not used up.
    MarkImportedPoint(1, -1);
    RestoreImportedPoints();
    EXPECT_EQ(GetMiscVar3(), "5;1;");
}

TEST_F(AddOnDataTest, CyclicSlotGivesTheCycleLengthAndTheTrendSetting) {
    struct Case {
        const char* data;
        Integer cycle;
        Long trend;
        bool message;
    };
    // The field after "1;" is the switch and the next the cycle length: "1;\t1\t5\t" gives 5, and
    // a switch of 0 gives 0. A leading "2;" brings a message, yet the 5 is still read.
    const Case cases[] = {
        {"", 0, 0, false},
        {"1;\t0\t5\t", 0, 0, false},
        {"1;\t1\t5\t", 5, 0, false},
        {"2;\t1\t5\t", 5, 0, true},
        {"1;\t1\t7\t1\tx;trendinfo;\t", 7, 1, false},
        // Switched off, and nothing after the switch (a line break ends a field too): no
        // cycle length, and no trend field is read.
        {"1;12\r\n0", 0, 0, false},
        {"1;12\t0", 0, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.data);
        messages.clear();
        slot(3) = std::string(kCyclicSlot) + "\t" + k.data;
        CyclicAddOnSettings s = ReadCyclicAddOnSettings(workingChart());
        EXPECT_EQ(s.cycleLength, k.cycle);
        EXPECT_EQ(s.trendSetting, k.trend);
        EXPECT_EQ(!messages.empty(), k.message);
    }
}

TEST_F(AddOnDataTest, ACyclicFieldThatIsNotANumberPassesItsErrorToTheCaller) {
    slot(1) = "CyclicVG\t1;\tyes\t5\t";
    EXPECT_THROW(ReadCyclicAddOnInfo(workingChart()), BasicError);
}

}  // namespace
}  // namespace vg
