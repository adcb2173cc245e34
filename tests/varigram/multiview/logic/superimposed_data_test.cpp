// The superimposed view's data: the line-up of other charts by their labels, the notice when
// labels differ, the points copied by the current chart's positions, closed charts hidden while a
// chart of one value is shown, and the working chart left as it was.
#include "varigram/multiview/logic/superimposed_data.h"

#include <gtest/gtest.h>

#include "tests/varigram/multiview/logic/open_charts.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/multiview/logic/superimpose_charts.h"

namespace vg {
namespace {

using testing::openChartInTab;

std::vector<std::string> labels(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

// The offset is the label's index in the other chart minus its index in the current one. "d" gives
// 3 - 0 = 3, and "c" gives 0 - 2 = -2. In the third case "b" matches first and gives 1 - 1 = 0,
// where "a" would have given -2.
TEST(LineUpByLabelsTest, TheFirstCommonLabelOfTheCurrentChartGivesTheOffset) {
    struct Case {
        const char* what;
        std::vector<std::string> current, other;
        bool found;
        Integer offset;
    };
    const Case cases[] = {
        {"other starts three earlier", labels({"d", "e", "f"}), labels({"a", "b", "c", "d", "e"}), true, 3},
        {"other starts two later", labels({"a", "b", "c", "d"}), labels({"c", "d"}), true, -2},
        {"first match of the current chart wins", labels({"x", "b", "a"}), labels({"a", "b"}), true, 0},
        {"a repeated label takes its first place", labels({"b"}), labels({"a", "b", "b"}), true, 1},
        {"case counts", labels({"Day 1"}), labels({"day 1"}), false, 7},
        {"nothing in common", labels({"a"}), labels({"b"}), false, 7},
    };
    for (const Case& c : cases) {
        // No matching case gives 7, so a 7 afterwards shows that the offset is left untouched when
        // no label is shared.
        Integer offset = 7;
        EXPECT_EQ(LineUpByLabels(c.current, c.other, offset), c.found) << c.what;
        EXPECT_EQ(offset, c.offset) << c.what;
    }
}

// With offset 1, point i of the current chart is compared with point i + 1 of the other.
TEST(LineUpByLabelsTest, LabelsThatDifferLaterInTheShownRangeAreFound) {
    const auto current = labels({"a", "b", "c", "d"});
    EXPECT_FALSE(LabelsDifferInRange(current, labels({"z", "a", "b", "c", "d"}), 1, 0, 3));
    // "X" is at index 3 of the other chart and so faces "c", point 2 of the current one, inside
    // the range 0 to 3.
    EXPECT_TRUE(LabelsDifferInRange(current, labels({"z", "a", "b", "X", "d"}), 1, 0, 3));
    // Outside the shown range, or beyond the other chart, nothing counts.
    EXPECT_FALSE(LabelsDifferInRange(current, labels({"z", "a", "b", "X", "d"}), 1, 0, 1));
    // The other chart has a partner for point 0 alone. Points without a partner are passed over
    // and do not count as differing.
    EXPECT_FALSE(LabelsDifferInRange(current, labels({"z", "a"}), 1, 0, 3));
}

class SuperimposedDataTest : public ::testing::Test {
protected:
    SuperimposedDataTest() { testing::startWithNoCharts(); }

    // A chart of the values whose labels are "Day n" from the first number on.
    static WorkingChart chartFrom(const std::vector<Single>& values, int firstDay, const std::string& title) {
        WorkingChart c = testing::chartToDraw(chart_type::kSingleMeasurements, values, "Day ", title);
        // GVMax is the index of the last value, so the loop includes it. A first day of -2 gives
        // "Day -2", "Day -1", "Day 0" and so on.
        for (Long i = 0; i <= c.GVMax; ++i) c.HAxL[i] = "Day " + std::to_string(firstDay + i);
        return c;
    }
    // The point is a position on the current chart, not on the chart the value came from.
    static double valueAt(Integer point, Integer entry) {
        return SuperimposeCharts().vGeneralArray().at(0, SuperimposedPoints::kValue, point, entry);
    }
    // Zero means that the entry has nothing to draw at this point. Check it before relying on a
    // value.
    static double presenceAt(Integer point, Integer entry) {
        return SuperimposeCharts().vGeneralArray().at(0, SuperimposedPoints::kPresence, point, entry);
    }
};

// The earlier chart runs from "Day -2" to "Day 4", so "Day 1" is at its index 3 and the offset is
// 3. Points 0 to 3 of the current chart then face the values 40, 50, 60 and 70.
TEST_F(SuperimposedDataTest, AChartStartingThreeDaysEarlierIsDrawnFromItsFourthPointWithoutNotice) {
    const Integer earlier = openChartInTab(chartFrom({1, 2, 3, 40, 50, 60, 70}, -2, "Earlier"));
    const Integer current = openChartInTab(chartFrom({10, 11, 12, 13}, 1, "Current"));
    clsSuperimposeCharts& view = SuperimposeCharts();
    view.AddChart(earlier);
    // This change is in the working chart and not in its slot. Drawing has to keep it while it
    // reads the other chart, or the user's unsaved work would be lost.
    workingChart().Title[0] = "Current, not stored yet";
    DrawSuperimposedCharts(0, 3, 0, 0);
    EXPECT_EQ(view.intStartvAdjust(1), 3);
    EXPECT_FALSE(view.blnSomeHorizontalAxisLabelsDoNotMatch());
    EXPECT_EQ(valueAt(0, 1), 40);
    EXPECT_EQ(valueAt(3, 1), 70);
    EXPECT_NE(presenceAt(3, 1), 0);
    // The current chart is the working chart again, its change kept.
    EXPECT_EQ(coreState().intCurrentChartSlot, current);
    EXPECT_EQ(view.intWaiChartsToCompare(0), current);
    EXPECT_EQ(workingChart().Title[0], "Current, not stored yet");
    // The scratch slot is free again.
    EXPECT_EQ(CountUsedChartSlots(), 2);
}

// Two ways to earn the notice. The first chart shares no label and is drawn from its first point
// with offset 0. The second lines up at "Day 1", also with offset 0, but has "Day 99" where the
// current chart has "Day 3".
TEST_F(SuperimposedDataTest, ChartsWithNoCommonOrDifferingLabelsRaiseTheNoticeAndAreStillDrawn) {
    WorkingChart noCommon = chartFrom({5, 6, 7}, 1, "No label in common");
    for (Long i = 0; i <= noCommon.GVMax; ++i) noCommon.HAxL[i] = "Week " + std::to_string(i);
    WorkingChart differing = chartFrom({8, 9, 10, 11}, 1, "A label differs later");
    differing.HAxL[2] = "Day 99";
    for (const WorkingChart& other : {noCommon, differing}) {
        testing::startWithNoCharts();
        const Integer slot = openChartInTab(other);
        // Opened last because the chart opened last is the current one, over which the other is
        // laid.
        openChartInTab(chartFrom({10, 11, 12, 13}, 1, "Current"));
        clsSuperimposeCharts& view = SuperimposeCharts();
        view.AddChart(slot);
        DrawSuperimposedCharts(0, 3, 0, 0);
        EXPECT_TRUE(view.blnSomeHorizontalAxisLabelsDoNotMatch()) << other.Title[0];
        EXPECT_EQ(view.intStartvAdjust(1), 0) << other.Title[0];
        EXPECT_EQ(valueAt(0, 1), other.XData[0]) << other.Title[0];
    }
}

TEST_F(SuperimposedDataTest, AnEmptyChartIsHiddenAndComesBackWithItsColourWhenAddedAgain) {
    const Integer first = openChartInTab(chartFrom({1, 2, 3}, 1, "First"));
    const Integer emptied = openChartInTab(chartFrom({4, 5, 6}, 1, "Emptied"));
    openChartInTab(chartFrom({10, 11, 12}, 1, "Current"));
    clsSuperimposeCharts& view = SuperimposeCharts();
    view.AddChart(first);
    view.AddChart(emptied);
    // Kept for the comparison at the end: a reused entry has this colour, while a new entry would
    // take the next one from the table.
    const Long colour = view.lngLineColours(2);
    CloseChart(emptied);
    // Closing the chart does not need to touch the view's list; it is enough that the entry is
    // hidden by the time drawing is done.
    DrawSuperimposedCharts(0, 2, 0, 0);
    // For a chart in slot 1 this is -2. The slot can still be worked out from it, which lets
    // AddChart find the entry again.
    EXPECT_EQ(view.intWaiChartsToCompare(2), -(emptied + 1));
    EXPECT_EQ(view.intWaiChartsToCompare(1), first);
    EXPECT_EQ(presenceAt(0, 2), 0);
    // Marks the slot as holding a chart again, so that AddChart meets the same slot number as
    // before the closing.
    ChartSlots()(emptied).blnHoldsChart = true;
    view.AddChart(emptied);
    EXPECT_EQ(view.intNumCharts(), 2);
    EXPECT_EQ(view.intWaiChartsToCompare(2), emptied);
    EXPECT_EQ(view.lngLineColours(2), colour);
}

// In the first case the single value is labelled "Day 2", so the offset is 0 - 1 = -1 and the
// value appears at point 1. In the second both charts start at "Day 1", and the one shown point
// takes the first of the two values.
TEST_F(SuperimposedDataTest, AChartOfOneValueIsShownAsAnyOtherAndOnlyAClosedChartIsNot) {
    struct Case {
        const char* what;
        std::vector<Single> other;
        int otherFirstDay;
        std::vector<Single> current;
        Integer point;  // the current chart's point that the other's first value lines up with
    };
    const Case cases[] = {{"one value over three", {42}, 2, {10, 11, 12}, 1},
                          {"two values over one", {42, 43}, 1, {10}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::startWithNoCharts();
        const Integer other = openChartInTab(chartFrom(c.other, c.otherFirstDay, "Other"));
        const Integer current = openChartInTab(chartFrom(c.current, 1, "Current"));
        clsSuperimposeCharts& view = SuperimposeCharts();
        view.AddChart(other);
        // The last shown point is the number of values minus one, so a current chart of one value
        // is drawn over the range 0 to 0.
        DrawSuperimposedCharts(0, Integer(c.current.size() - 1), 0, 0);
        EXPECT_EQ(view.intWaiChartsToCompare(0), current);
        EXPECT_EQ(view.intWaiChartsToCompare(1), other);
        // The reads below index into the array, so the test stops here if it was left empty.
        ASSERT_FALSE(view.vGeneralArray().empty());
        EXPECT_NE(presenceAt(c.point, 1), 0);
        EXPECT_EQ(valueAt(c.point, 1), 42);
        EXPECT_EQ(workingChart().Title[0], "Current");
    }
    // A closed current chart has nothing laid over it, and is not stored back into its slot.
    testing::startWithNoCharts();
    const Integer other = openChartInTab(chartFrom({1, 2, 3}, 1, "Other"));
    const Integer current = openChartInTab(chartFrom({10, 11, 12}, 1, "Current"));
    SuperimposeCharts().AddChart(other);
    CloseChart(current);
    DrawSuperimposedCharts(0, 2, 0, 0);
    // The current chart's entry follows the same rule as the others: closed, it holds the negated
    // slot number plus one.
    EXPECT_EQ(SuperimposeCharts().intWaiChartsToCompare(0), -(current + 1));
    EXPECT_TRUE(SuperimposeCharts().vGeneralArray().empty());
    // Storing the working chart into a closed slot must leave the slot free, or the closed chart
    // would come back.
    StoreChartInSlot(current);
    EXPECT_TRUE(IsChartSlotFree(current));
}

TEST_F(SuperimposedDataTest, AFirstCommentNamingBarsOrLagsSetsTheStyle) {
    struct Case {
        const char* comment;
        Long style;
    };
    const Case cases[] = {{"LINETYPE=bars", kSuperimposedBars},
                          {"LineType=Lags and more", kSuperimposedLags},
                          {"LineType=Bar", kSuperimposedLine}};
    for (const Case& c : cases) {
        testing::startWithNoCharts();
        WorkingChart other = chartFrom({1, 2, 3}, 1, "Other");
        other.Comments[0] = c.comment;
        const Integer slot = openChartInTab(other);
        openChartInTab(chartFrom({10, 11, 12}, 1, "Current"));
        SuperimposeCharts().AddChart(slot);
        // AddChart has already set the style from the comment. Writing the line style over it
        // means that a bar or lag style found afterwards was set by the drawing.
        SuperimposeCharts().setintDrawStyles(1, kSuperimposedLine);
        DrawSuperimposedCharts(0, 2, 0, 0);
        EXPECT_EQ(SuperimposeCharts().intDrawStyles(1), c.style) << c.comment;
    }
}

// The charts' values do not overlap: 50 to 54 and 10 to 12. The common scale has to take its top
// from one chart and its bottom from the other.
TEST_F(SuperimposedDataTest, AdjustScalesToFitWidensTheCommonScaleOverEveryShownChart) {
    const Integer high = openChartInTab(chartFrom({50, 52, 54, 52}, 1, "High"));
    openChartInTab(chartFrom({10, 11, 12, 11}, 1, "Current"));
    clsSuperimposeCharts& view = SuperimposeCharts();
    view.setblnInUse(true);
    view.AddChart(high);
    DrawSuperimposedCharts(0, 3, 0, 0);
    // Limits and not exact values are checked, which leaves room for a scale that ends beyond the
    // data.
    EXPECT_GE(view.sngMaximumValueForScale(0), 54);
    EXPECT_LE(view.sngMinimumValueForScale(0), 10);
    // Off: the scale stays as it was.
    view.setblnScalesFit(false);
    // A maximum of 1 lies below all the values, so fitting the scale again would certainly change
    // it.
    view.setsngMaximumValueForScale(0, 1);
    DrawSuperimposedCharts(0, 3, 0, 0);
    EXPECT_EQ(view.sngMaximumValueForScale(0), 1);
}

}  // namespace
}  // namespace vg
