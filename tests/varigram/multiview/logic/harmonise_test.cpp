// Harmonising the open charts: text changes over every chart with and without letter case, the
// preview, the file-name change that would give two charts one path, the control-limit bounds
// with the percentage rule, the scales and their reversal, the symbols add-on's slot, the
// summary, and the undo step of the current chart.
#include "varigram/multiview/logic/harmonise.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/varigram/multiview/logic/open_charts.h"
#include "tests/varigram/undo/undo_test_support.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale.h"

namespace vg {
namespace {

using testing::openChartInTab;

// Starts from the full set of empty rows, so that order and row count stay as the code under test
// expects, and fills only the row whose entry has this name. The name must match exactly; an
// unknown one gives rows that change nothing.
std::vector<TextChange> changing(const std::string& entry, const std::string& search, const std::string& replacement) {
    std::vector<TextChange> rows = EmptyTextChanges();
    for (TextChange& row : rows)
        if (row.entry == entry) {
            row.search = search;
            row.replacement = replacement;
        }
    return rows;
}

TEST(HarmoniseTextTest, EveryOccurrenceIsReplacedAsPlainTextWithLetterCaseAsAsked) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        bool caseSensitive;
        const char* result;
    };
    // In "aaaa" the search "aa" matches at 0 and at 2, and each match gives one "a", hence "aa". A
    // replacement is not searched again, or the result would shrink to "a". The rows with
    // brackets, dot and star show that the search is no pattern, and an empty search returns the
    // text as it was.
    const Case cases[] = {
        {"Line 1 output", "line", "Cell", false, "Cell 1 output"},
        {"LINE 2 output", "line", "Cell", false, "Cell 2 output"},
        {"Line 1 output", "line", "Cell", true, "Line 1 output"},
        {"line a, LINE b, Line c", "line", "x", false, "x a, x b, x c"},
        {"aaaa", "aa", "a", true, "aa"},
        {"Week 1 (week)", " (week)", "", false, "Week 1"},
        {"a.b*c", ".b*", "-", true, "a-c"},
        {"no match", "zz", "y", false, "no match"},
        {"empty search", "", "y", false, "empty search"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement, c.caseSensitive), c.result)
            << c.text << " / " << c.search;
}

TEST(HarmoniseTextTest, AnEmptyMicroChartTitleReadsTheMainTitleAsItWasBeforeTheChange) {
    WorkingChart chart;
    chart.Title[0] = "Line 1 output";
    std::vector<TextChange> rows = changing("Main Title", "output", "yield");
    rows[2].search = "Line";
    rows[2].replacement = "Cell";
    ApplyTextChanges(chart, rows, false);
    EXPECT_EQ(chart.Title[0], "Line 1 yield");
    EXPECT_EQ(GetMicrochartTitle(chart), "Cell 1 output");
    // An attachment's file name stays empty on a chart without one.
    ApplyTextChanges(chart, changing("External Data File Name", "a", "b"), false);
    EXPECT_EQ(chart.ExDataFileName, "");
}

TEST(HarmoniseTextTest, ThePreviewListsTheChangedEntriesFirstAndTheOthersWithTheirTexts) {
    WorkingChart chart;
    chart.Title[0] = "Line 1 output";
    chart.HAxisTitle = "Day";
    const std::string report = TextChangesPreview(chart, changing("Main Title", "line", "Cell"), false);
    // The search ignores letter case here, so "line" finds "Line". The expected text fixes the
    // order too: the changed entry with its old and new text, then the heading for the unchanged
    // ones, starting with the next row.
    EXPECT_EQ(report.rfind("THE FOLLOWING WILL BE MODIFIED:\r\nMain Title:\r\n"
                           "(Search for: \"line\"  Replace with: \"Cell\" )\r\n"
                           "Old: \"Line 1 output\"\r\nNew: \"Cell 1 output\"\r\n\r\n\r\n\r\n"
                           "NO CHANGES TO THE FOLLOWING:\r\nMain Title (Ranges Chart):\r\n",
                           0),
              0u)
        << report;
    EXPECT_NE(report.find("Horizontal Axis Title:\r\nDay\r\n"), std::string::npos);
    // The separator row is never listed; with no search text there is only the second part.
    EXPECT_EQ(TextChangesPreview(chart, EmptyTextChanges(), false).rfind("NO CHANGES TO THE FOLLOWING:", 0), 0u);
    // A listed separator would appear as an empty name followed by its colon on a line of its own.
    EXPECT_EQ(report.find("\r\n:\r\n"), std::string::npos);
}

// Works on the logic without the window: choices are filled in directly and passed to the
// functions under test. The base fixture supplies the undo files that UndoActions needs.
class HarmoniseTest : public testing::UndoTest {
protected:
    void SetUp() override {
        UndoTest::SetUp();
        testing::startWithNoCharts();
    }
    // The new chart becomes the current one, and the returned slot identifies it later. The type
    // can be chosen because some rules depend on it.
    static Integer open(const std::vector<Single>& values, const std::string& title, const std::string& file,
                        Integer type = chart_type::kSingleMeasurements) {
        WorkingChart c = testing::chartToDraw(type, values, "Day ", title);
        c.strVarigramFileName = file;
        const Integer slot = openChartInTab(c);
        OpenUndoRedoFiles(0);
        return slot;
    }
    // The chart kept in the slot, the working chart left as it is.
    static WorkingChart inSlot(Integer s) {
        // Loading a slot overwrites the working chart, so a copy is kept and put back along with
        // the current slot number. Reading the current chart from its slot again would not do, as
        // it may hold changes that were not stored yet.
        const WorkingChart kept = workingChart();
        const Integer current = coreState().intCurrentChartSlot;
        LoadChartFromSlot(s);
        // The loaded chart is copied out before the working chart is restored on the next line, or
        // the caller would get the current chart instead.
        WorkingChart chart = workingChart();
        workingChart() = kept;
        coreState().intCurrentChartSlot = current;
        return chart;
    }
};

TEST_F(HarmoniseTest, TitlesOfEveryOpenChartAreChangedAndTheCurrentChartsChangeIsUndone) {
    const Integer first = open({1, 2, 3}, "Line 1 output", "/data/one.vgc");
    const Integer current = open({4, 5, 6}, "LINE 2 output", "/data/two.vgc");
    HarmoniseChoices choices;
    choices.textChanges = changing("Main Title", "line", "Cell");
    HarmoniseOpenCharts(choices);
    EXPECT_EQ(inSlot(first).Title[0], "Cell 1 output");
    EXPECT_EQ(workingChart().Title[0], "Cell 2 output");
    // Harmonising visits the other slots but must end on the chart that was current before.
    EXPECT_EQ(coreState().intCurrentChartSlot, current);
    EXPECT_TRUE(inSlot(first).blnChartChanged);
    EXPECT_TRUE(workingChart().blnChartChanged);
    // The undo step belongs to the current chart. The first chart keeps "Cell 1 output", as the
    // check after the second run shows.
    UndoActions(1);
    EXPECT_EQ(workingChart().Title[0], "LINE 2 output");
    // Letter case asked for: neither title has "line".
    choices.caseSensitive = true;
    HarmoniseOpenCharts(choices);
    EXPECT_EQ(inSlot(first).Title[0], "Cell 1 output");
    EXPECT_EQ(workingChart().Title[0], "LINE 2 output");
}

TEST_F(HarmoniseTest, AChartOfASingleValueIsHarmonisedWhetherItIsCurrentOrNot) {
    for (const bool singleIsCurrent : {false, true}) {
        SCOPED_TRACE(singleIsCurrent ? "the current chart" : "another chart");
        // Both passes run in one test, so the charts of the first pass must be gone before the
        // second opens its own; the count of 2 below relies on it.
        testing::startWithNoCharts();
        const Integer first = open(singleIsCurrent ? std::vector<Single>{1, 2, 3} : std::vector<Single>{7},
                                   "Line 1 output", "/data/one.vgc");
        open(singleIsCurrent ? std::vector<Single>{7} : std::vector<Single>{4, 5, 6}, "Line 2 output", "/data/two.vgc");
        // A chart with one value still counts as open; if it were left out here, harmonising would
        // pass it by.
        EXPECT_EQ(OpenChartSlots().size(), 2u);
        HarmoniseChoices choices;
        choices.textChanges = changing("Main Title", "output", "yield");
        HarmoniseOpenCharts(choices);
        EXPECT_EQ(inSlot(first).Title[0], "Line 1 yield");
        EXPECT_EQ(workingChart().Title[0], "Line 2 yield");
    }
}

TEST_F(HarmoniseTest, AFileNameChangeThatGivesTwoChartsOnePathIsRefusedBeforeAnythingChanges) {
    const Integer first = open({1, 2, 3}, "One", "/data/Line1.vgc");
    open({4, 5, 6}, "Two", "/data/Line2.vgc");
    // A chart without a path is open as well, and it must not disturb the comparison of the other
    // two.
    open({7, 8, 9}, "Unsaved", "");
    HarmoniseChoices choices;
    choices.textChanges = changing("Chart File Name", "line1", "Line2");
    // With letter case "line1" is in no name: nothing would be shared.
    choices.caseSensitive = true;
    EXPECT_FALSE(RefuseHarmonise(choices));
    // Without, "/data/Line2.vgc" would be both charts' name.
    choices.caseSensitive = false;
    const std::optional<std::string> refusal = RefuseHarmonise(choices);
    ASSERT_TRUE(refusal);
    // The refusal names the two charts by their titles, so the user can tell which ones collide.
    EXPECT_NE(refusal->find("\"One\" and \"Two\""), std::string::npos) << *refusal;
    // Asking for a refusal only tries the change out; the stored path is still the old one.
    EXPECT_EQ(inSlot(first).strVarigramFileName, "/data/Line1.vgc");
    // Names that differ only in letter case are two files.
    choices.textChanges = changing("Chart File Name", "Line1", "line2");
    choices.caseSensitive = true;
    EXPECT_FALSE(RefuseHarmonise(choices));
}

TEST_F(HarmoniseTest, ControlLimitBoundsSetPercentOnlyForASingleMeasurementsChartFrom100To0) {
    struct Case {
        const char* what;
        Integer type;
        const char *maximum, *minimum;
        Integer percentBefore, percentAfter;
    };
    // Percent is a flag with -1 for on. Only the first row, a single measurements chart with both
    // bounds 100 and 0, switches it on. The last two rows start at -1 to show that other bounds do
    // not switch it off.
    const Case cases[] = {
        {"single measurements 100 to 0", chart_type::kSingleMeasurements, "100", "0", 0, -1},
        {"a sub-group chart keeps its percent", chart_type::kSubgroup, "100", "0", 0, 0},
        {"other bounds keep percent", chart_type::kSingleMeasurements, "90", "0", -1, -1},
        {"no minimum keeps percent", chart_type::kSingleMeasurements, "100", "", -1, -1},
    };
    for (const Case& c : cases) {
        WorkingChart chart;
        chart.CType = c.type;
        chart.Percent = c.percentBefore;
        ApplyControlLimitMaxMin(chart, c.maximum, c.minimum);
        EXPECT_EQ(chart.Percent, c.percentAfter) << c.what;
    }
    // An empty bound clears its flag and keeps its value.
    WorkingChart chart;
    chart.blnUclMaximumUsed = true;
    chart.sngUclMaximum = 7;
    // A maximum of one space counts as empty: its flag goes off while the 7 stays stored. The
    // minimum "2.5" sets both its flag and its value.
    ApplyControlLimitMaxMin(chart, " ", "2.5");
    EXPECT_FALSE(chart.blnUclMaximumUsed);
    EXPECT_EQ(chart.sngUclMaximum, 7);
    EXPECT_TRUE(chart.blnLclMinimumUsed);
    EXPECT_EQ(chart.sngLclMinimum, 2.5f);
}

TEST_F(HarmoniseTest, BoundsThatAreNotNumbersAndAnEmptyChoiceAreReported) {
    open({1, 2, 3}, "One", "");
    HarmoniseChoices choices;
    // An empty summary is how a choice of nothing is recognised.
    EXPECT_TRUE(HarmoniseSummary(choices).empty());
    choices.limits = true;
    choices.limitMaximum = "ten";
    EXPECT_EQ(RefuseHarmonise(choices), std::string(kInvalidMaximum));
    // The maximum is made valid first, so that the refusal can only come from the minimum; "1,2,3"
    // is not accepted as a number.
    choices.limitMaximum = "10";
    choices.limitMinimum = "1,2,3";
    EXPECT_EQ(RefuseHarmonise(choices), std::string(kInvalidMinimum));
    choices.scales = choices.numberFormat = choices.dashboardSymbols = choices.coloursAndFonts = true;
    choices.textChanges = changing("Horizontal Axis Title", "a", "b");
    // The summary has a fixed order, with the text entries between the symbols and the colours and
    // fonts. It does not judge the bounds: the minimum is still "1,2,3" and the limits are listed
    // all the same.
    EXPECT_EQ(HarmoniseSummary(choices),
              (std::vector<std::string>{"The Scales", "The Max and Min for the Control Limits", "The Number Formatting",
                                        "The Tallyboard Symbols", "Horizontal Axis Title", "The Colours and Fonts"}));
}

TEST_F(HarmoniseTest, ScalesFormatsAndLimitsOfTheCurrentChartGoToEveryChartAndTheLimitsAreRecalculated) {
    const Integer other = open({50, 52, 54, 52, 50, 51}, "High", "");
    open({10, 11, 12, 11, 10, 12}, "Low", "");
    WorkingChart& current = workingChart();
    // With the automatic scale off, the 60 and 0 set below are the chart's own scale, which
    // differs from what the other chart's data around 50 would give.
    current.blnMaxScaleValueAuto[0] = current.blnMinScaleValueAuto[0] = false;
    current.sngMaxScaleValue[0] = 60;
    current.sngMinScaleValue[0] = 0;
    current.GType = 0;
    CalculateScale(current);
    // Read after CalculateScale, which may rewrite the maximum together with its power of ten in
    // pt. They are copies because the other chart is loaded into the working chart before they are
    // compared.
    const Single top = current.sngMaxScaleValue[0], power = current.pt[0];
    current.DecPl[1] = 3;
    // The limit before the change, kept to prove below that it was really recalculated and that
    // more than the bound's flag was set.
    const Single otherUcl = inSlot(other).Ucl(1, 0);
    HarmoniseChoices choices;
    choices.scales = true;
    choices.reversal = ReversalState::ticked;
    choices.numberFormat = true;
    choices.limits = true;
    choices.limitMaximum = "52";
    HarmoniseOpenCharts(choices);
    // From here the working chart is the other one, so the checks see what harmonising stored in
    // its slot.
    LoadChartFromSlot(other);
    EXPECT_EQ(workingChart().sngMaxScaleValue[0], top);
    EXPECT_EQ(workingChart().pt[0], power);
    EXPECT_EQ(workingChart().sngMinScaleValue[0], 0);
    EXPECT_FALSE(workingChart().blnMaxScaleValueAuto[0]);
    EXPECT_TRUE(workingChart().blnScaleReversed);
    EXPECT_EQ(workingChart().DecPl[1], 3);
    EXPECT_TRUE(workingChart().blnUclMaximumUsed);
    // The bound reaches the limits at once.
    EXPECT_LE(workingChart().Ucl(1, 0), 52);
    EXPECT_NE(workingChart().Ucl(1, 0), otherUcl);
    // A grey reversal box leaves every chart's reversal.
    workingChart().blnScaleReversed = false;
    // The cleared flag exists only in the working chart until it is stored; without this the final
    // check, which loads the slot, would read the reversal set by the first run.
    StoreChartInSlot(other);
    choices.reversal = ReversalState::mixed;
    HarmoniseOpenCharts(choices);
    EXPECT_FALSE(inSlot(other).blnScaleReversed);
}

TEST_F(HarmoniseTest, TheSuggestedScalesSpanEveryOpenChartAndChangeNoChart) {
    open({50, 52, 54}, "High", "");
    open({10, 11, 12}, "Low", "");
    workingChart().blnScaleReversed = true;
    const WorkingChart before = workingChart();
    const HarmoniseSuggestions s = SuggestHarmonisedScales();
    // A scale's values are held in units of a power of ten, so both ends are multiplied by 10 to
    // the power pt before they are compared with the data: lowest value 10, highest 54.
    EXPECT_LE(s.scales[0].minimum * std::pow(10.0f, s.scales[0].pt), 10);
    EXPECT_GE(s.scales[0].maximum * std::pow(10.0f, s.scales[0].pt), 54);
    // One of the two charts is reversed, so neither ticked nor clear would describe them both.
    EXPECT_EQ(s.reversal, ReversalState::mixed);
    // Finding the span means looking at every open chart, so the whole working chart is compared
    // to show that it came back unaltered.
    EXPECT_TRUE(workingChart() == before) << testing::chartDifference(workingChart(), before);
}

TEST_F(HarmoniseTest, TheSymbolsSettingsGoIntoTheAddOnsSlotOrTheFirstFreeOneAndAnEmptyTextEmptiesIt) {
    WorkingChart chart;
    // Slot 1 belongs to another add-on. The settings must go to slot 2, the first free one, and
    // leave this text as it is.
    chart.strDLLInfoString[1] = "Other\tdata";
    ApplyDashboardSymbolSettings(chart, "good=up");
    EXPECT_EQ(chart.strDLLInfoString[2], "Pinpoint\tgood=up");
    EXPECT_EQ(DashboardSymbolSettings(chart), "good=up");
    // The name before the tab is recognised despite its spaces and small letters, so the same slot
    // is written again, with the name in its usual form, and no second slot is taken.
    chart.strDLLInfoString[2] = " pinpoint \told";
    ApplyDashboardSymbolSettings(chart, "new");
    EXPECT_EQ(chart.strDLLInfoString[2], "Pinpoint\tnew");
    // Empty settings clear the slot completely, name and tab included, which makes it free again.
    ApplyDashboardSymbolSettings(chart, "");
    EXPECT_EQ(chart.strDLLInfoString[2], "");
    EXPECT_EQ(chart.strDLLInfoString[1], "Other\tdata");
}

}  // namespace
}  // namespace vg
