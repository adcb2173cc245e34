/*
 * Tests the list of charts laid over the current one. Entry 0 is kept apart from the added charts,
 * which take entries from 1 on, and parallel arrays hold each entry's chart slot, colour, symbol
 * and draw style. AddChart fills a new entry from the colour and symbol tables and the chart's
 * first comment, or shows a hidden entry again. The fixture opens charts in known slots first,
 * because entries refer to charts by slot number.
 */
#include "varigram/multiview/logic/superimpose_charts.h"

#include <gtest/gtest.h>

#include "tests/support/basic_error_testing.h"
#include "tests/varigram/multiview/logic/open_charts.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/symbols.h"

namespace vg {
namespace {

using testing::openChartInTab;

class SuperimposeChartsTest : public ::testing::Test {
protected:
    SuperimposeChartsTest() { testing::startWithNoCharts(); }
    // Open charts in slots 0 to n - 1, the first comment of each as given (empty by default);
    // the last one is current.
    void openCharts(int n, const std::vector<std::string>& firstComments = {}) {
        for (int i = 0; i < n; ++i) {
            WorkingChart c = testing::chartToDraw(chart_type::kRun, {1, 2, 3}, "Day ", "Chart " + std::to_string(i));
            // A list shorter than n leaves the remaining charts with the comments they were made
            // with.
            if (std::size_t(i) < firstComments.size()) c.Comments[0] = firstComments[std::size_t(i)];
            openChartInTab(c);
        }
    }
    clsSuperimposeCharts& view = SuperimposeCharts();
};

TEST_F(SuperimposeChartsTest, ANewObjectHoldsTheValuesAtCreation) {
    EXPECT_EQ(view.intNumCharts(), 0);
    // Entry 0 exists before a chart is added. It holds -1 here and takes the current chart's slot
    // when the view's data is drawn.
    EXPECT_EQ(view.intWaiChartsToCompare(0), -1);
    EXPECT_TRUE(view.blnShowControlLimits());
    EXPECT_TRUE(view.blnShowRefLines());
    EXPECT_TRUE(view.blnScalesFit());
    EXPECT_FALSE(view.blnSymbolsHide());
    EXPECT_FALSE(view.blnSymbolsUseExisting());
    EXPECT_FALSE(view.blnInUse());
    EXPECT_EQ(view.GetTrimTitle(), "");
    // The drawing sees the same.
    EXPECT_EQ(superimposeCharts().intWaiChartsToCompare[0], -1);
    EXPECT_TRUE(superimposeCharts().blnScalesFit);
}

// A count of 3 gives indexes 0 to 3. Growing keeps these and fills the new ones with zeros, and
// shrinking to 2 keeps index 2 and drops index 3.
TEST_F(SuperimposeChartsTest, ResizingTheEntriesKeepsWhatFits) {
    view.setintNumCharts(3);
    for (Integer i = 0; i <= 3; ++i) view.setlngLineColours(i, 100 + i);
    view.setintNumCharts(5);
    for (Integer i = 0; i <= 3; ++i) EXPECT_EQ(view.lngLineColours(i), 100 + i);
    for (Integer i = 4; i <= 5; ++i) {
        EXPECT_EQ(view.lngLineColours(i), 0);
        // Zero is also the number of the first slot, so an entry made by growing the arrays has to
        // be given its chart before it is read as one.
        EXPECT_EQ(view.intWaiChartsToCompare(i), 0);
        EXPECT_EQ(view.intDrawStyles(i), 0);
        EXPECT_EQ(view.intSymbolForAll(i), 0);
        EXPECT_EQ(view.intStartvAdjust(i), 0);
    }
    view.setintNumCharts(2);
    EXPECT_EQ(view.lngLineColours(2), 102);
    EXPECT_EQ(testing::errorNumberOf([&] { view.lngLineColours(3); }), 9);
}

TEST_F(SuperimposeChartsTest, IndexesOutsideTheirArraysRaiseError9) {
    EXPECT_EQ(testing::errorNumberOf([&] { view.sngMinimumValueForScale(2); }), 9);
    EXPECT_EQ(testing::errorNumberOf([&] { view.setsngMaximumValueForScale(2, 1); }), 9);
    // With no charts added, index 1 is already out of bounds. The setter raises the error and does
    // not enlarge the arrays.
    EXPECT_EQ(testing::errorNumberOf([&] { view.setintSymbolForAll(1, 3); }), 9);
    EXPECT_EQ(view.intNumCharts(), 0);
}

// Colours repeat every eight entries, symbols every twelve; the current chart's own symbol
// (shape 1 of a new chart's sequence) is skipped for the next entry of the table.
TEST_F(SuperimposeChartsTest, NewEntriesTakeTheNextColourAndSymbol) {
    // With 26 charts the eight colours pass three full rounds and the twelve symbols two, so both
    // repeats are reached. The current chart, in slot 25, is added like the others.
    openCharts(26);
    for (Integer c = 0; c < 26; ++c) view.AddChart(c);
    ASSERT_EQ(view.intNumCharts(), 26);
    const Long colours[] = {RGB(0, 0, 128),   RGB(255, 0, 255),   RGB(128, 0, 128), RGB(0, 0, 255),
                            RGB(0, 128, 128), RGB(128, 128, 128), RGB(0, 255, 255), RGB(192, 192, 192)};
    // The table has shape 1 in sixth place. As this is the current chart's own shape, entry 6
    // takes the 3 that follows, and entry 7 still takes its own 3.
    const Integer symbols[] = {2, 4, 8, 10, 12, 3, 3, 7, 9, 11, 5, 6};
    for (Integer s = 1; s <= 26; ++s) {
        EXPECT_EQ(view.intWaiChartsToCompare(s), s - 1);
        EXPECT_EQ(view.lngLineColours(s), colours[(s - 1) % 8]) << "entry " << s;
        EXPECT_EQ(view.intSymbolForAll(s), symbols[(s - 1) % 12]) << "entry " << s;
    }
}

// A shape is stored in the sequence as character 130 plus its number. Only the entry that would
// repeat the current chart's shape moves on to the next symbol, and the entries after it do not
// shift.
TEST_F(SuperimposeChartsTest, TheCurrentChartsOwnSymbolIsTheOneSkipped) {
    struct Case {
        std::string sequence;
        Integer skippedAt;  // the entry (1 to 12) whose symbol is replaced by the next one
    } cases[] = {
        {std::string(1, char(130 + 4)), 2},  // shape 4
        {std::string(1, char(130 + 12)), 5},
        {"", 6},      // an empty sequence counts as shape 1
        {"\x05", 6},  // a control character too
        {"A", 0},     // a letter is no shape of the table: nothing is skipped
    };
    const Integer table[] = {2, 4, 8, 10, 12, 1, 3, 7, 9, 11, 5, 6};
    for (const Case& c : cases) {
        testing::startWithNoCharts();
        openCharts(12);
        // Changed in the working chart before the first AddChart, because an entry's symbol is
        // chosen at the moment it is added.
        workingChart().Symb = c.sequence;
        for (Integer slot = 0; slot < 12; ++slot) view.AddChart(slot);
        for (Integer s = 1; s <= 12; ++s) {
            // For shape 4, skippedAt is 2: entry 2 takes table[2], which is 8, and entry 3 takes
            // the same 8 as its regular symbol.
            const Integer expected = s == c.skippedAt ? table[s % 12] : table[s - 1];
            // The cast to unsigned char keeps codes above 127 positive in the message where char
            // is signed.
            EXPECT_EQ(view.intSymbolForAll(s), expected)
                << "sequence code " << int(c.sequence.empty() ? 0 : (unsigned char)c.sequence[0]) << " entry " << s;
        }
    }
}

TEST_F(SuperimposeChartsTest, TheFirstCommentGivesTheDrawStyle) {
    openCharts(6, {"LineType=Bars", "linetype=BARS and more", "LineType=Lags; weekly", "LineType=Bar", "LineType=Lag",
                   "Line"});
    for (Integer c = 0; c < 6; ++c) view.AddChart(c);
    // -1 draws bars, -2 lags and 0 a line. Case does not count and text may follow, but "Bar" and
    // "Lag" without the final s do not match.
    const Long styles[] = {-1, -1, -2, 0, 0, 0};
    for (Integer s = 1; s <= 6; ++s) EXPECT_EQ(view.intDrawStyles(s), styles[s - 1]) << "entry " << s;
}

TEST_F(SuperimposeChartsTest, AChartShownOrHiddenKeepsItsEntry) {
    openCharts(3);
    view.AddChart(2);
    view.AddChart(0);
    // Values that AddChart would not give by itself, so an entry that was rebuilt instead of kept
    // would show.
    view.setlngLineColours(2, 4242);
    view.setintDrawStyles(2, -2);
    // Shown already: nothing changes.
    view.AddChart(0);
    EXPECT_EQ(view.intNumCharts(), 2);
    // Hidden: shown again in its own entry, as it was.
    view.setintWaiChartsToCompare(2, -(0 + 1));
    // A hidden entry holds -(slot + 1), here -1 for slot 0. The added 1 is needed because slot 0
    // merely negated would look the same as when shown.
    view.AddChart(0);
    EXPECT_EQ(view.intNumCharts(), 2);
    EXPECT_EQ(view.intWaiChartsToCompare(2), 0);
    EXPECT_EQ(view.lngLineColours(2), 4242);
    EXPECT_EQ(view.intDrawStyles(2), -2);
    // Another chart: a new entry.
    view.AddChart(1);
    EXPECT_EQ(view.intNumCharts(), 3);
    EXPECT_EQ(view.intWaiChartsToCompare(3), 1);
}

TEST_F(SuperimposeChartsTest, AChartSlotThatIsNotThereChangesNothing) {
    openCharts(2);
    view.AddChart(1);
    EXPECT_EQ(testing::errorNumberOf([&] { view.AddChart(7); }), 9);
    EXPECT_EQ(testing::errorNumberOf([&] { view.AddChart(-3); }), 9);
    // The failed calls must raise their error before the count grows, or an entry without a chart
    // would be left behind.
    EXPECT_EQ(view.intNumCharts(), 1);
    EXPECT_EQ(view.intWaiChartsToCompare(1), 1);
}

}  // namespace
}  // namespace vg
