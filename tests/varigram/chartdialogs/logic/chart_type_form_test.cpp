// The chart type dialog's OK: entry checks with their messages, the one undo step, and the
// conversion of the chart to the chosen type.
#include "varigram/chartdialogs/logic/chart_type_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

namespace ct = chart_type;

// Fixture for the tests of ChartTypeOk. A test puts a chart in place with useChart, fills a
// ChartTypeEntries as the dialog's fields would, queues answers in windows.answers and then looks
// at the chart, the recorded boxes and the undo steps. The reference from useChart is read again
// after OK, since the conversion changes the working chart in place.
class ChartTypeFormTest : public testing::DataEntryTest {
protected:
    void SetUp() override {
        DataEntryTest::SetUp();
        // A new in-memory store per test keeps a saved AllowTrend from reaching the next one. The
        // locked-data test needs this, as it expects the key to be absent.
        installUserSettings(std::make_shared<MemoryUserSettings>());
    }
    // The values run 0.5, 1.5 up to 6.5 and then repeat, so neighbours differ and a sub-group mean
    // shows which values went into it.
    static std::vector<Single> values(int n) {
        std::vector<Single> v;
        for (int i = 0; i < n; ++i) v.push_back(Single(i % 7) + 0.5f);
        return v;
    }
    // Number and size stay text, as typed, so that a case can pass "x" or an empty field to the
    // checks.
    static ChartTypeEntries subgroups(const char* groups, const char* size) {
        ChartTypeEntries e;
        e.newCType = ct::kSubgroup;
        e.groups = groups;
        e.size = size;
        return e;
    }
    static ChartTypeEntries ofType(Integer type) {
        ChartTypeEntries e;
        e.newCType = type;
        return e;
    }
};

TEST_F(ChartTypeFormTest, ARunChartOf50ValuesBecomesTenSubgroupsOfFiveUnderOneStep) {
    WorkingChart& c = useChart(ct::kRun, values(50));
    // Three splits and odd decimal places are set first, because the resets checked below would
    // prove nothing on a chart that already had the defaults.
    testing::setSplits(c, {0, 20, 35});
    c.DecPl[1] = 4;
    c.DecPl[3] = 11;
    c.Comments[3] = "note";

    ASSERT_EQ(ChartTypeOk(subgroups("10", "5")), DialogOk::confirmed);

    EXPECT_EQ(c.CType, ct::kSubgroup);
    // NSam, TNVal and GVMax hold last indexes, not counts: ten sub-groups give 9, and 10 x 5
    // values give 49.
    EXPECT_EQ(c.NSam, 9);
    EXPECT_EQ(c.TNVal, 49);
    EXPECT_EQ(c.GVMax, 9);
    for (Long i = 0; i <= 9; ++i) {
        EXPECT_EQ(c.HAxL[i], std::to_string(i + 1));
        EXPECT_EQ(c.Symbol[i], -1);
        EXPECT_EQ(c.RDataI[i], kTrue) << "the fifty values stay in use, grouped in fives";
    }
    // The sum is 12.5, so the mean is 2.5. A wrong grouping, such as every tenth value, would give
    // another figure.
    EXPECT_FLOAT_EQ(c.RData[0], (0.5f + 1.5f + 2.5f + 3.5f + 4.5f) / 5) << "the first sub-group's mean";
    EXPECT_EQ(c.HAxlD[1], "1");
    EXPECT_EQ(c.HAxlD[2], "1");
    EXPECT_EQ(c.HAxlD[3], "");
    // The one split left ends at 10, the number of sub-groups, which is one past the last index 9.
    EXPECT_EQ(c.SplitP, 1);
    EXPECT_EQ(c.Split[1], 10);
    EXPECT_EQ(c.ManualLim, 0);
    EXPECT_EQ(c.DecPl[1], 1);
    EXPECT_EQ(c.DecPl[2], -1);
    EXPECT_EQ(c.DecPl[3], 1);
    EXPECT_EQ(c.DecPl[4], 1);
    EXPECT_EQ(c.Comments[3], "");
    EXPECT_EQ(c.Symb, std::string(1, char(131)));
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Chart Type"});
    EXPECT_EQ(windows.setups, std::vector<bool>{false});
}

TEST_F(ChartTypeFormTest, ARefusedSubgroupShapeShowsItsBoundAndChangesNothing) {
    struct Case {
        const char* groups;
        const char* size;
        const char* bound;
    };
    // The expected bounds follow 32000 divided by the size: 20 gives 1600 and 5 gives 6400. A size
    // outside 2 to 20, or an empty one, is replaced by 2 for the message, hence 16000 for "21",
    // "1" and "".
    const Case cases[] = {{"1601", "20", "1600"}, {"10", "21", "16000"}, {"10", "1", "16000"},
                          {"1", "5", "6400"},     {"x", "5", "6400"},    {"3", "", "16000"}};
    for (const Case& k : cases) {
        WorkingChart& c = useChart(ct::kRun, values(50));
        const WorkingChart before = c;
        // Boxes pile up over the loop, so they are cleared to let the count of one below speak for
        // this case alone.
        windows.boxes.clear();
        EXPECT_EQ(ChartTypeOk(subgroups(k.groups, k.size)), DialogOk::stayOpen);
        ASSERT_EQ(windows.boxes.size(), 1u);
        EXPECT_EQ(windows.boxes[0].prompt,
                  std::string("Please re-enter your information again, using the following as a guide.\r") +
                      "The number of sub-groups must be between 2 and " + k.bound + ".\r" +
                      "The sub-group size must be between 2 and 20.");
        EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
        EXPECT_TRUE(c == before) << k.groups << " x " << k.size;
    }
    EXPECT_TRUE(undoDescriptions().empty());
    // A refusal leaves the chart alone but not the settings: the "0" comes from the unticked
    // allowTrend of the refused entries, and "?" would mean that nothing was saved.
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "AllowTrend", "?"), "0") << "the setting is saved before the checks";
}

TEST_F(ChartTypeFormTest, OnlyANewSubgroupSizeResetsTheSplits) {
    WorkingChart& c = useChart(ct::kRun, values(50));
    ASSERT_EQ(ChartTypeOk(subgroups("10", "5")), DialogOk::confirmed);
    testing::setSplits(c, {0, 4});
    // Going from 50 to 60 places loses nothing, so no answer is queued here. The size is still 5,
    // and the split at 4 survives.
    ASSERT_EQ(ChartTypeOk(subgroups("12", "5")), DialogOk::confirmed);
    EXPECT_EQ(c.NSam, 11);
    EXPECT_EQ(c.TNVal, 59);
    EXPECT_EQ(c.SplitP, 2) << "same size: the splits stay";
    EXPECT_EQ(c.XDataI[59], 0) << "values added past the old end have no value";
    // Twelve sub-groups of four hold indexes 0 to 47, so the values at 48 and 49 are cut off. The
    // answer has to be queued before the OK that asks for it.
    windows.answers = {kAnswerYes};  // two of the values do not fit twelve sub-groups of four
    ASSERT_EQ(ChartTypeOk(subgroups("12", "4")), DialogOk::confirmed);
    EXPECT_EQ(c.SplitP, 1);
    EXPECT_EQ(c.Split[1], 12);
}

// For an np chart the type number is the sample size itself: the dialog passes 1 as the chosen
// type, and the entered size becomes CType. That is why a chart of type 5 is the starting point
// and 5 must remain after a refusal.
TEST_F(ChartTypeFormTest, TheSampleSizeOfAnNpChartIsAWholeNumberFrom1To32767) {
    for (const char* bad : {"0", "abc", "40000", "-2", "0.4"}) {
        useChart(5, values(10));
        windows.boxes.clear();
        ChartTypeEntries e = ofType(1);
        e.sampleSize = bad;
        EXPECT_EQ(ChartTypeOk(e), DialogOk::stayOpen) << bad;
        ASSERT_EQ(windows.prompts().size(), 1u);
        EXPECT_EQ(windows.prompts()[0],
                  "Please re-enter your information again, using the following as a guide.\r"
                  "The sample size must be a number greater than 0.\r");
        EXPECT_EQ(workingChart().CType, 5);
    }
    WorkingChart& c = useChart(5, values(10));
    c.DecPl[1] = 4;
    ChartTypeEntries e = ofType(1);
    // A fraction is accepted and stored as a whole number, here 2, while "0.4" above is refused
    // because no whole number from 1 up comes of it.
    e.sampleSize = "2.5";
    ASSERT_EQ(ChartTypeOk(e), DialogOk::confirmed);
    EXPECT_EQ(c.CType, 2);
    EXPECT_EQ(c.DecPl[1], 1) << "a new sample size is a new type";
}

TEST_F(ChartTypeFormTest, ACusumTargetMustBeANumberOfAtMost1E38) {
    WorkingChart& c = useChart(ct::kRun, {1, 2, 3});
    ChartTypeEntries e = ofType(ct::kCusum);
    // 1E39 reads as a number but is beyond the range of a Single, which ends near 3.4E38, so it
    // gets the same message as text would.
    e.target = "1E39";
    EXPECT_EQ(ChartTypeOk(e), DialogOk::stayOpen);
    EXPECT_EQ(windows.prompts().at(0),
              "Please re-enter your information again, using the following as a guide.\r"
              "The target value is not a valid number.\r");
    e.target = "-3.5";
    ASSERT_EQ(ChartTypeOk(e), DialogOk::confirmed);
    EXPECT_EQ(c.CType, ct::kCusum);
    EXPECT_EQ(c.CusumTarget, -3.5f);
    EXPECT_EQ(c.XDataI[2], kTrue) << "the measurements stay in use";
    // The plotted value is the running sum of the distances from the target: 4.5 + 5.5 + 6.5 =
    // 16.5 at the third point.
    EXPECT_FLOAT_EQ(c.GV[2], (1 + 3.5f) + (2 + 3.5f) + (3 + 3.5f));
}

TEST_F(ChartTypeFormTest, ASubgroupChartTurnedIntoARunChartKeeps25ValuesNumberedAfresh) {
    WorkingChart& c = useChart(ct::kRun, values(125));
    ASSERT_EQ(ChartTypeOk(subgroups("25", "5")), DialogOk::confirmed);
    // This comment and colour belong to sub-groups. After the change index 4 is a single value, so
    // both must be gone.
    c.Comments[4] = "kept?";
    c.PointColour[2] = 255;
    windows.answers = {kAnswerYes};  // 100 values are cut off
    ASSERT_EQ(ChartTypeOk(ofType(ct::kRun)), DialogOk::confirmed);
    EXPECT_EQ(c.CType, ct::kRun);
    EXPECT_EQ(c.TNVal, 24);
    EXPECT_EQ(c.GVMax, 24);
    EXPECT_EQ(c.HAxL[24], "25");
    EXPECT_EQ(c.PointColour[2], -1);
    EXPECT_EQ(c.Comments[4], "");
    // The array itself shrinks to the 25 values kept, not just the index TNVal that marks the last
    // one.
    EXPECT_EQ(c.XData.upper(), 24);
    EXPECT_EQ(undoDescriptions(), (std::vector<std::string>{"Chart Type", "Chart Type"}));
}

TEST_F(ChartTypeFormTest, CountChartsStartWithSizesOfOneAndOneSplit) {
    // The zeros matter: the 0 at index 0 must turn into a size of 1, while the 2 at index 1 keeps
    // its number and is only marked empty through XDataI.
    WorkingChart& c = useChart(ct::kRun, {0, 2, 0});
    testing::setSplits(c, {0, 1});
    windows.answers = {kAnswerYes};  // the values are emptied
    ASSERT_EQ(ChartTypeOk(ofType(ct::kP)), DialogOk::confirmed);
    EXPECT_EQ(c.XData[0], 1);
    EXPECT_EQ(c.XData[1], 2);
    EXPECT_EQ(c.XDataI[1], 0);
    EXPECT_EQ(c.PGVI[1], 0);
    EXPECT_EQ(c.DecPl[1], 3);
    EXPECT_EQ(c.SplitP, 1);
    testing::setSplits(c, {0, 1});
    c.DecPl[1] = 5;
    // No answer is queued, since choosing the type the chart already has empties nothing. The
    // second split and the 5 decimals would be lost if the conversion ran again.
    ASSERT_EQ(ChartTypeOk(ofType(ct::kP)), DialogOk::confirmed);
    EXPECT_EQ(c.SplitP, 2) << "a p chart chosen again is left as it is";
    EXPECT_EQ(c.DecPl[1], 5);

    useChart(ct::kRun, {0, 2});
    windows.answers = {kAnswerYes};
    ASSERT_EQ(ChartTypeOk(ofType(ct::kU)), DialogOk::confirmed);
    EXPECT_EQ(workingChart().RData[0], 1);
    EXPECT_EQ(workingChart().RData[1], 1);
}

// One row of the conversion table: the chart to start from, the type chosen and the question
// expected.
struct LosingCase {
    const char* name;
    Integer from;
    int values;          // the chart's values, the first every 3rd one empty
    // Less one because it goes straight into NSam: 7 stands for eight sub-groups, which with 40
    // values makes a size of 5.
    Integer nsam;        // sub-groups of a sub-group chart, less one
    Integer to;          // the type chosen
    const char* groups;  // and, for sub-groups, their number and size
    const char* size;
    const char* question;  // the question's first paragraph; empty when none is asked
};

class ChartTypeLosingValues : public ChartTypeFormTest, public ::testing::WithParamInterface<LosingCase> {
protected:
    // Makes the row's chart the working chart and returns a reference to it. Emptying a value
    // means clearing its XDataI; the number stays in XData, so the question has to count flags,
    // not numbers.
    WorkingChart& start(const LosingCase& k) {
        std::vector<Single> v = values(k.values);
        WorkingChart& c = k.from == ct::kP ? usePuChart(ct::kP, v, v) : useChart(k.from, v, k.nsam);
        for (Long i = 0; i <= c.TNVal; i += 3) c.XDataI[i] = 0;
        return c;
    }
    ChartTypeEntries entries(const LosingCase& k) const {
        return k.to == ct::kSubgroup ? subgroups(k.groups, k.size) : ofType(k.to);
    }
};

// A change to a p chart emptied every value without a word: each conversion that empties or cuts
// off values asks first, and No leaves the chart and the dialog as they were.
TEST_P(ChartTypeLosingValues, AskBeforeTheChartLosesValues) {
    const LosingCase& k = GetParam();
    // This is a copy, taken after the values were emptied, and it is what the chart must still
    // equal once No is answered.
    const WorkingChart before = start(k);
    windows.answers = {kAnswerNo};
    const DialogOk declined = ChartTypeOk(entries(k));
    // The queued No also guards these rows: if a question were asked after all, it would be
    // declined and the dialog would stay open.
    if (std::string(k.question).empty()) {
        EXPECT_EQ(declined, DialogOk::confirmed);
        EXPECT_TRUE(windows.boxes.empty());
        return;
    }
    EXPECT_EQ(declined, DialogOk::stayOpen);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt,
              std::string(k.question) + "\r\n\r\nDo you wish to change the chart type anyway?");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxQuestionYesNo + 256) << "No is the default";
    EXPECT_TRUE(workingChart() == before);
    EXPECT_TRUE(undoDescriptions().empty());

    // The same entries are sent again on the same chart, which works only if No left the chart and
    // its undo list untouched.
    windows.answers = {kAnswerYes};
    EXPECT_EQ(ChartTypeOk(entries(k)), DialogOk::confirmed);
    EXPECT_EQ(workingChart().CType, k.to);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Chart Type"});
}

// The counts leave out empty values. RunToP has six, with 0 and 3 empty, so 4. SubgroupsToRun
// keeps indexes 0 to 24 and cuts 25 to 39, where 27, 30, 33, 36 and 39 are empty, so 10.
// FewerSubgroups holds 35 and loses 35, 37 and 38. PToU counts sizes and defectives, six less the
// emptied first one. The rows with an empty question lose no filled value.
INSTANTIATE_TEST_SUITE_P(
    Conversions, ChartTypeLosingValues,
    ::testing::Values(
        LosingCase{"RunToP", ct::kRun, 6, 0, ct::kP, "", "",
                   "A p chart's sample sizes and defectives are entered afresh, so the chart's 4 values will be "
                   "emptied."},
        LosingCase{"SingleToU", ct::kSingleMeasurements, 4, 0, ct::kU, "", "",
                   "A u chart's defects and intervals are entered afresh, so the chart's 2 values will be emptied."},
        LosingCase{"PToU", ct::kP, 3, 0, ct::kU, "", "",
                   "A u chart's defects and intervals are entered afresh, so the chart's 5 values will be emptied."},
        LosingCase{"SubgroupsToRun", ct::kSubgroup, 40, 7, ct::kRun, "", "",
                   "10 values of the chart do not fit the new chart type and will be removed."},
        LosingCase{"FewerSubgroups", ct::kSubgroup, 40, 7, ct::kSubgroup, "7", "5",
                   "3 values of the chart do not fit the new chart type and will be removed."},
        LosingCase{"PToRunLosesTheDefectives", ct::kP, 3, 0, ct::kRun, "", "",
                   "3 values of the chart do not fit the new chart type and will be removed."},
        LosingCase{"EmptyChartToP", ct::kRun, 1, 0, ct::kP, "", "", ""},
        LosingCase{"RunToSingle", ct::kRun, 30, 0, ct::kSingleMeasurements, "", "", ""},
        LosingCase{"TwentyFiveSubgroupValuesToRun", ct::kSubgroup, 25, 4, ct::kRun, "", "", ""},
        LosingCase{"MoreSubgroups", ct::kSubgroup, 40, 7, ct::kSubgroup, "9", "5", ""}),
    [](const ::testing::TestParamInfo<LosingCase>& row) { return std::string(row.param.name); });

TEST_F(ChartTypeFormTest, TheLimitBoundsAreStoredOrClearedAndRefusedWhenNoNumber) {
    WorkingChart& c = useChart(ct::kRun, {1, 2, 3});
    ChartTypeEntries e = ofType(ct::kSingleMeasurements);
    e.newMedFlag = true;
    e.newPercent = true;
    e.maximum = "9.5";
    e.minimum = "abc";
    EXPECT_EQ(ChartTypeOk(e), DialogOk::stayOpen);
    EXPECT_EQ(windows.prompts().at(0), "Please enter a valid number for the minimum value");
    e.minimum = "-1";
    // The refused OK recorded no step, so the two confirmed ones in this test make the count of 2
    // at its end.
    ASSERT_EQ(ChartTypeOk(e), DialogOk::confirmed);
    EXPECT_TRUE(c.blnUclMaximumUsed);
    EXPECT_EQ(c.sngUclMaximum, 9.5f);
    EXPECT_EQ(c.sngLclMinimum, -1.0f);
    EXPECT_EQ(c.MedFlag, kTrue);
    EXPECT_EQ(c.Percent, kTrue);
    // Emptying the field only switches the bound off through blnUclMaximumUsed. Code that reads
    // sngUclMaximum has to look at that flag first, as the old 9.5 is still there.
    e.maximum.clear();
    ASSERT_EQ(ChartTypeOk(e), DialogOk::confirmed);
    EXPECT_FALSE(c.blnUclMaximumUsed);
    EXPECT_EQ(c.sngUclMaximum, 9.5f) << "an empty maximum leaves the value as it was";
    EXPECT_EQ(undoDescriptions().size(), 2u) << "OK without a change still records its step";
}

TEST_F(ChartTypeFormTest, OkWhileTheDataAreLockedIsCancel) {
    WorkingChart& c = useChart(ct::kRun, values(50));
    c.blnDataLocked = true;
    const WorkingChart before = c;
    ChartTypeEntries e = subgroups("10", "5");
    // With allowTrend ticked a save would leave a value in the settings. The key is still unset at
    // the end, so the lock is tested before the setting is saved, unlike the entry checks, which
    // come after it.
    e.allowTrend = true;
    EXPECT_EQ(ChartTypeOk(e), DialogOk::cancelled);
    EXPECT_TRUE(c == before);
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "AllowTrend", "unset"), "unset");
}

TEST_F(ChartTypeFormTest, TheDialogOpensOnTheOptionOfTheChartsType) {
    // Type 5 is an np chart with samples of 5 and leads to the np option, 4. The -9 shows the
    // fallback to option 0.
    EXPECT_EQ(ChartTypeOptionFor(5), 4);
    EXPECT_EQ(ChartTypeOptionFor(ct::kLinearTrend), 1);
    EXPECT_EQ(ChartTypeOptionFor(ct::kCusum), 8);
    EXPECT_EQ(ChartTypeOptionFor(-9), 0);
    EXPECT_TRUE(ChartTypeGroupsFor(3).sampleSize);
    EXPECT_TRUE(ChartTypeGroupsFor(ct::kSingleMeasurements).percent);
    EXPECT_FALSE(ChartTypeGroupsFor(ct::kSubgroup).meanOrMedian);
    // The setting is text, and "-1" counts as true.
    SaveSetting("Varigram", "StartUp", "AllowTrend", "-1");
    EXPECT_TRUE(AllowTrendSetting());
}

}  // namespace
}  // namespace vg
