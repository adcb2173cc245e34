// The graphs of a comparison gathered from the open charts: rows of a sub-group chart, ticked
// charts and parts, the rows' directives, the centring and the equal distribution, the varied
// symbols and colours, the common range, and the one set of labels and axis title.
#include "varigram/scatter/logic/compare_graphs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/varigram/scatter/logic/measurements_chart.h"
#include "tests/varigram/scatter/logic/scatter_fixture.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/chart_field_defaults.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/scatter/logic/scatter_view.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

// Charts are put into the slots by open(), and MakeCompareGraphTable gathers its graphs from
// there. The member charts serves one table; a test that builds another takes a new CompareCharts,
// so that nothing held from the earlier slots is used again.
class CompareGraphsTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetScatterState(); }
    // Puts the charts into slots 0, 1, ...
    static void open(const std::vector<WorkingChart>& charts) {
        for (std::size_t i = 0; i < charts.size(); ++i) {
            // Counts on slot 0 being the only one so far. A second call in the same test therefore
            // fits only if the first opened a single chart, or after resetChartSlots().
            if (i > 0) ChartSlots().addSlot();
            workingChart() = charts[i];
            StoreChartInSlot(static_cast<Integer>(i));
        }
    }
    // The entries ticked: (slot, part) at list positions 0, 1, ...
    static std::vector<ComparedEntry> ticked(const std::vector<std::pair<Integer, bool>>& entries) {
        std::vector<ComparedEntry> out;
        // The size before the push is the entry's list position, so the first entry gets 0. True
        // picks the range part of a chart, false its first part.
        for (const auto& [slot, range] : entries)
            out.push_back({ChartListItemData(slot, range), static_cast<Integer>(out.size())});
        return out;
    }
    // Switches off the options that change values or symbols, so a test sees the charts' own
    // values unless it ticks one.
    static ScatterOptions plain() {
        ScatterOptions o;
        o.together = o.equalDistribution = o.varySymbols = kUnticked;
        return o;
    }
    // A sub-group chart of values 0, 1, 2, ... in the given number of sub-groups.
    static WorkingChart subgroups(Integer values, Integer groups) {
        std::vector<Single> v;
        for (Integer i = 0; i < values; ++i) v.push_back(static_cast<Single>(i));
        // makeChart takes the index of the last sub-group, hence groups - 1. Since value i is i
        // itself, an expected value also tells which stored position it was read from.
        WorkingChart c = testing::makeChart(chart_type::kSubgroup, v, static_cast<Integer>(groups - 1));
        for (Integer p = 0; p < groups; ++p) c.HAxL[p] = "S" + std::to_string(p + 1);
        c.Title[0] = "Bores";
        return c;
    }
    static WorkingChart labelled(const std::vector<float>& values, const std::vector<std::string>& labels,
                                 const std::string& axisTitle = "") {
        WorkingChart c = test::MeasurementsChart(values);
        // Points beyond the given labels get an empty one: {"a"} on three points gives "a", "",
        // "".
        for (Long p = 0; p <= c.TNVal; ++p) c.HAxL[p] = std::size_t(p) < labels.size() ? labels[std::size_t(p)] : "";
        c.HAxisTitle = axisTitle;
        return c;
    }
    CompareCharts charts;
};

TEST_F(CompareGraphsTest, RowsOfASubgroupChartAreGraphsOfTheirOwnWithTheRowsValues) {
    open({subgroups(100, 20)});
    const CompareGraphTable t = MakeCompareGraphTable(charts, ticked({{0, false}}), true, plain(), -1);
    ASSERT_EQ(t.graphs.size(), 5u);
    // Twenty sub-groups have the indexes 0 to 19. Each row has one point for each sub-group, not
    // one for each value.
    EXPECT_EQ(t.lastPoint, 19);
    for (Integer g = 0; g < 5; ++g) {
        const CompareGraph& row = t.graphs[std::size_t(g)];
        EXPECT_EQ(row.title, "Row " + std::to_string(g + 1));
        EXPECT_EQ(row.listIndex, g);
        ASSERT_EQ(row.points.size(), 20u);
        // Point p of row g is the g-th value of sub-group p.
        EXPECT_EQ(row.points[7].value, 5 * 7 + g);
        // Row points carry the label of their sub-group, and index 7 is the eighth.
        EXPECT_EQ(row.points[7].label, "S8");
    }
    EXPECT_EQ(t.labels.front(), "S1");
    EXPECT_EQ(t.axisTitle, "");

    // Rows mode takes only the one ticked first part of a sub-group chart.
    open({subgroups(100, 20), test::MeasurementsChart({1, 2, 3})});
    struct Case {
        const char* what;
        std::vector<std::pair<Integer, bool>> entries;
    };
    // Each case breaks one condition of rows mode. The answer is a table without graphs, not an
    // error, so a caller has to expect an empty one.
    for (const Case& c : {Case{"two entries", {{0, false}, {1, false}}}, Case{"the range part", {{0, true}}},
                          Case{"a run chart", {{1, false}}}, Case{"nothing", {}}}) {
        CompareCharts fresh;
        EXPECT_TRUE(MakeCompareGraphTable(fresh, ticked(c.entries), true, plain(), -1).graphs.empty()) << c.what;
    }
}

TEST_F(CompareGraphsTest, RowsBeyondTheValuesOfAChartThatDoesNotFillThemHaveNoValue) {
    // 18 values in 5 sub-groups: 4 rows by rounding, the last two rows of the last sub-group
    // (values 18 and 19) do not exist.
    open({subgroups(18, 5)});
    const CompareGraphTable t = MakeCompareGraphTable(charts, ticked({{0, false}}), true, plain(), -1);
    // 18 / 5 is 3.6, which rounds to 4 rows.
    ASSERT_EQ(t.graphs.size(), 4u);
    // Row 1 of sub-group 4 is index 4 * 4 + 1 = 17, the last stored value, so its flag is the
    // plain -1.
    EXPECT_EQ(t.graphs[1].points[4].flag, -1);
    EXPECT_EQ(t.graphs[1].points[4].value, 17);
    // Indexes 18 and 19 lie past the end of the values; the points are still there, with flag 0
    // for missing, so every row keeps the same number of points.
    EXPECT_EQ(t.graphs[2].points[4].flag, 0);
    EXPECT_EQ(t.graphs[3].points[4].flag, 0);
    // Missing points must stay out of the range, or whatever value they hold could stretch the
    // scale.
    EXPECT_EQ(t.maxValue, 17);
}

TEST_F(CompareGraphsTest, ARowsCommentGivesItsTitleAndItsKind) {
    struct Case {
        std::string comment;
        std::string title;
        CompareGraphKind kind;
    };
    const std::string del(1, '\x7f');
    // Keywords match in either case. The title is read from the first field and the kind from the
    // second, each without regard to the other: a plain note before the kind leaves the default
    // title but still gives lags, while "type=lags" alone stands in the title's field and gives
    // neither. An unknown kind counts as plain, and a third field is ignored.
    for (const Case& c : {
             Case{"TITLE=Morning shift" + del + "TYPE=LAGS", "Morning shift", CompareGraphKind::lags},
             Case{"title=Evening", "Evening", CompareGraphKind::plain},
             Case{"title=Line" + del + "type=limits" + del + "more", "Line", CompareGraphKind::limits},
             Case{"title=Odd" + del + "type=other", "Odd", CompareGraphKind::plain},
             Case{"just a note" + del + "type=lags", "Row 3", CompareGraphKind::lags},
             Case{"type=lags", "Row 3", CompareGraphKind::plain},
             Case{"", "Row 3", CompareGraphKind::plain},
         }) {
        // The row number counts from 0, so 2 gives the default title "Row 3".
        EXPECT_EQ(RowGraphTitle(c.comment, 2), c.title) << c.comment;
        EXPECT_EQ(RowGraphKind(c.comment), c.kind) << c.comment;
    }
}

TEST_F(CompareGraphsTest, TickedChartsAndPartsGiveTheirValuesInListOrder) {
    WorkingChart a = test::MeasurementsChart({4, 6, 5, 9}, "A");
    a.Title[1] = "A ranges";
    WorkingChart b = subgroups(8, 4);  // means 0.5, 2.5, ... and ranges 1
    for (Long p = 0; p <= 3; ++p) {
        // Means and ranges alternate in RData, the mean of sub-group p at 2p and its range at 2p +
        // 1, with one flag for each sub-group in RDataI. Sub-group 1 holds 2 and 3: mean 2.5,
        // range 1.
        b.RData[2 * p] = 2 * p + 0.5f;
        b.RData[2 * p + 1] = 1;
        b.RDataI[p] = -1;
    }
    b.Title[1] = "B ranges";
    // The moving range between 4 and 6 is 2. It is stored at index 0 but belongs to the second
    // point, where the check below expects it.
    a.RData[0] = 2;
    a.RDataI[0] = -1;
    open({a, b});
    // Entries at list positions 0 (A's moving ranges) and 3 (B's ranges).
    const std::vector<ComparedEntry> entries{{ChartListItemData(0, true), 1}, {ChartListItemData(1, true), 3}};
    const CompareGraphTable t = MakeCompareGraphTable(charts, entries, false, plain(), -1);
    ASSERT_EQ(t.graphs.size(), 2u);
    EXPECT_EQ(t.graphs[0].title, "A ranges");
    // The list positions 1 and 3 differ from the graphs' places 0 and 1 in the table, which shows
    // that listIndex is taken from the entry and not counted anew.
    EXPECT_EQ(t.graphs[0].listIndex, 1);
    // A moving range's first point has none.
    EXPECT_EQ(t.graphs[0].points[0].flag, 0);
    EXPECT_EQ(t.graphs[0].points[1].value, 2);
    EXPECT_EQ(t.graphs[1].title, "B ranges");
    EXPECT_EQ(t.graphs[1].listIndex, 3);
    EXPECT_EQ(t.graphs[1].points[2].value, 1);
    EXPECT_EQ(t.lastPoint, 3);

    // A shorter last point given ends every graph and the labels there.
    CompareCharts again;
    // The last argument is a point index, not a count: 1 keeps points 0 and 1. The -1 passed
    // elsewhere leaves the end to the charts.
    const CompareGraphTable cut = MakeCompareGraphTable(again, entries, false, plain(), 1);
    EXPECT_EQ(cut.graphs[0].points.size(), 2u);
    EXPECT_EQ(cut.labels.size(), 2u);
}

TEST_F(CompareGraphsTest, LabelsAndAxisTitleAreThoseTheChartsShare) {
    struct Case {
        const char* what;
        std::vector<std::string> labelsA, labelsB;
        std::string titleA, titleB;
        std::vector<std::string> labels;
        std::string axisTitle;
    };
    // An empty label or title agrees with anything, so "b" against "" gives "b". A single clash,
    // "b" against "x", replaces the labels at every point by run numbers, each with a trailing
    // space, and the axis title by a notice. Clashing titles alone leave the labels as they are.
    const std::vector<Case> cases{
        {"the longer chart's labels at its extra points",
         {"a", "b"},
         {"a", "", "c"},
         "Day",
         "Day",
         {"a", "b", "c"},
         "Day"},
        {"labels that differ anywhere",
         {"a", "b"},
         {"a", "x", "c"},
         "Day",
         "Day",
         {"1 ", "2 ", "3 "},
         "Run Number (charts have differing labels)"},
        {"titles that differ", {"a"}, {"a"}, "Date", "Day", {"a", "", ""}, "(not all axes' titles are the same)"},
        {"one title", {"a"}, {"a"}, "Date", "", {"a", "", ""}, "Date"},
    };
    for (const Case& c : cases) {
        // open() would otherwise add one more slot in every case.
        resetChartSlots();
        open({labelled({1, 2}, c.labelsA, c.titleA), labelled({3, 4, 5}, c.labelsB, c.titleB)});
        CompareCharts fresh;
        const CompareGraphTable t = MakeCompareGraphTable(fresh, ticked({{0, false}, {1, false}}), false, plain(), -1);
        EXPECT_EQ(t.labels, c.labels) << c.what;
        EXPECT_EQ(t.axisTitle, c.axisTitle) << c.what;
    }
}

TEST_F(CompareGraphsTest, CentringAndEqualDistributionBringTheGraphsTogether) {
    WorkingChart wide = test::MeasurementsChart({10, 20, 30});
    wide.XDataI[1] = 1;  // a questioned value counts as present
    // Equal values have no spread, so dividing by their deviation would divide by zero.
    WorkingChart flat = test::MeasurementsChart({7, 7, 7});
    open({wide, flat});
    struct Case {
        const char* what;
        Integer together, equal;
        std::vector<Single> wide;
        Single max, min;
    };
    // The first range covers both graphs, from the flat 7 up to 30. Centring takes off the mean
    // 20. The equal distribution then divides by the sample deviation, the root of (100 + 0 + 100)
    // / 2 = 10, which gives -1, 0 and 1; dividing by 3 instead of 2 would not give whole numbers.
    for (const Case& c : {Case{"as they are", kUnticked, kUnticked, {10, 20, 30}, 30, 7},
                          Case{"centred", kTicked, kUnticked, {-10, 0, 10}, 10, -10},
                          Case{"equal distribution alone also centres", kUnticked, kTicked, {-1, 0, 1}, 1, -1}}) {
        ScatterOptions o = plain();
        o.together = c.together;
        o.equalDistribution = c.equal;
        CompareCharts fresh;
        const CompareGraphTable t = MakeCompareGraphTable(fresh, ticked({{0, false}, {1, false}}), false, o, -1);
        std::vector<Single> values;
        for (const ComparePoint& p : t.graphs[0].points) values.push_back(p.value);
        EXPECT_EQ(values, c.wide) << c.what;
        EXPECT_EQ(t.maxValue, c.max) << c.what;
        EXPECT_EQ(t.minValue, c.min) << c.what;
        // A graph without spread is not divided: it stays at 0 once centred.
        if (c.equal == kTicked) {
            // The last point of the flat graph: 7 - 7 = 0.
            EXPECT_EQ(t.graphs[1].points[2].value, 0) << c.what;
        }
    }
}

TEST_F(CompareGraphsTest, ThirteenGraphsRepeatTheFirstSymbolAndFourteenTheFirstColour) {
    // Fourteen graphs are the fewest that show both cycles starting again, as there are 12 symbols
    // and 13 colours.
    std::vector<WorkingChart> charts14;
    for (int i = 0; i < 14; ++i) charts14.push_back(test::MeasurementsChart({1, 2}));
    open(charts14);
    std::vector<std::pair<Integer, bool>> entries;
    for (Integer i = 0; i < 14; ++i) entries.push_back({i, false});
    ScatterOptions o = plain();
    o.varySymbols = kTicked;
    const CompareGraphTable t = MakeCompareGraphTable(charts, ticked(entries), false, o, -1);
    ASSERT_EQ(t.graphs.size(), 14u);
    EXPECT_EQ(t.graphs[0].points[1].symbol, 2);
    EXPECT_EQ(t.graphs[1].points[0].symbol, 4);
    // Graph 12 is the thirteenth, and 12 modulo 12 leads back to the first symbol. Its colour is
    // still a new one, so it does not look the same as graph 0.
    EXPECT_EQ(t.graphs[12].points[0].symbol, 2);
    EXPECT_EQ(CompareColour(0), RGB(0, 0, 0));
    EXPECT_EQ(CompareColour(2), RGB(255, 0, 255));
    EXPECT_EQ(CompareColour(12), RGB(0, 255, 255));
    // The colours start again one graph later than the symbols, so a graph that repeats a colour
    // has a different symbol from the first that used it.
    EXPECT_EQ(CompareColour(13), CompareColour(0));
}

}  // namespace
}  // namespace vg
