/*
 * Checks the decisions behind moving around in the chart window: which part of a chart is shown
 * next, which of the six partition buttons are usable and chosen, which partition a button or key
 * stands for, and what a click on mean or median does. The functions take plain values and return
 * the new state, so a test can feed an answer back in or compare it whole. Partition indexes count
 * from 0, with -1 for none chosen.
 */
#include "varigram/chartwindow/logic/navigation.h"

#include <gtest/gtest.h>

#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

using Shown = ChartPartsShown;

// Each answer becomes the next input. From {false, 0} the steps are the lower chart, both
// together, then {false, 0} again, so three steps close the cycle.
TEST(ChangeChartCycle, SingleMeasurementAndSubgroupChartsGoDataRangeTogetherAndBack) {
    for (Integer type : {chart_type::kSingleMeasurements, chart_type::kSubgroup}) {
        Shown now{false, 0};
        std::vector<Shown> seen;
        for (int i = 0; i < 3; ++i) {
            const std::optional<Shown> next = NextChartPartsShown(type, now);
            // This has to stop the test, because the lines below dereference the optional.
            ASSERT_TRUE(next) << "type " << type;
            seen.push_back(*next);
            now = *next;
        }
        EXPECT_EQ(seen, (std::vector<Shown>{{false, 1}, {true, 0}, {false, 0}})) << "type " << type;
    }
}

TEST(ChangeChartCycle, ChartsWithoutALowerChartOnlyBeep) {
    for (Integer type : {chart_type::kRun, chart_type::kC, chart_type::kP, chart_type::kU, chart_type::kLinearTrend,
                         chart_type::kCusum, Integer{5}})
        EXPECT_FALSE(NextChartPartsShown(type, {false, 0})) << "type " << type;
}

TEST(ChangeChartCycle, TheMultipleChartViewCyclesEveryChartAndTakesItsOwnPartAsTheData) {
    // Part -1 counts as the data just as 0 does, so both move on to the range.
    EXPECT_EQ(NextMultipleChartPartsShown({false, -1}), (Shown{false, 1}));
    EXPECT_EQ(NextMultipleChartPartsShown({false, 0}), (Shown{false, 1}));
    EXPECT_EQ(NextMultipleChartPartsShown({false, 1}), (Shown{true, 0}));
    // The together flag outranks the part: the next state is the data even though the part is 1.
    EXPECT_EQ(NextMultipleChartPartsShown({true, 1}), (Shown{false, 0}));
}

// Packs the expected state into one value, so flags and choice are compared together. An empty
// list for enabled means six disabled buttons.
PartitionButtons buttons(std::array<bool, 6> enabled, Integer selected) { return {enabled, selected}; }

TEST(PartitionButtonsForChart, TheFirstPartitionsAreUsableAndOneIsChosen) {
    // Three partitions, none chosen: the third becomes chosen.
    EXPECT_EQ(PartitionButtonsForChart(3, -1), buttons({true, true, true, false, false, false}, 2));
    // A choice among them stays; one beyond them goes to the last.
    EXPECT_EQ(PartitionButtonsForChart(3, 0), buttons({true, true, true, false, false, false}, 0));
    EXPECT_EQ(PartitionButtonsForChart(3, 4), buttons({true, true, true, false, false, false}, 2));
    EXPECT_EQ(PartitionButtonsForChart(6, 5), buttons({true, true, true, true, true, true}, 5));
}

TEST(PartitionButtonsForChart, OnePartitionLeavesEveryButtonDisabledAndCleared) {
    // Even the valid index 0 is dropped, as a single partition leaves nothing to choose.
    EXPECT_EQ(PartitionButtonsForChart(1, 0), buttons({}, -1));
    EXPECT_EQ(PartitionButtonsForChart(1, -1), buttons({}, -1));
}

TEST(PartitionButtonsAfterDialog, FewerPartitionsGreyOutTheButtonsPastThemAndChooseTheFirst) {
    EXPECT_EQ(PartitionButtonsAfterDialog(3, 2, 2), buttons({true, true, false, false, false, false}, 0));
    // The arguments are the old number, the new number and the choice. Choice 1 still exists among
    // two partitions, yet a changed number goes back to 0.
    EXPECT_EQ(PartitionButtonsAfterDialog(4, 2, 1), buttons({true, true, false, false, false, false}, 0));
}

TEST(PartitionButtonsAfterDialog, AnUnchangedNumberKeepsTheChoice) {
    EXPECT_EQ(PartitionButtonsAfterDialog(4, 4, 3), buttons({true, true, true, true, false, false}, 3));
}

TEST(PartitionButtonsAfterDialog, OnePartitionDisablesAllSix) {
    EXPECT_EQ(PartitionButtonsAfterDialog(3, 1, 1), buttons({}, -1));
}

TEST(PartitionShown, TheChosenButtonLoweredToTheLastPartition) {
    // With none chosen the first partition is drawn, whereas PartitionButtonsForChart(3, -1)
    // chooses the last.
    EXPECT_EQ(PartitionShown(-1, 3), 0);
    EXPECT_EQ(PartitionShown(1, 3), 1);
    // A chart with 2 partitions while the third button was last chosen draws partition 2.
    EXPECT_EQ(PartitionShown(2, 2), 1);
    EXPECT_EQ(PartitionShown(4, 1), 0);
}

TEST(PartitionForKey, DigitsChooseOnlyPartitionsThatExist) {
    EXPECT_EQ(PartitionForKey('3', 3, false), std::optional<Integer>(2));
    EXPECT_FALSE(PartitionForKey('4', 3, false));
    // Partition 1 exists, but a single partition has no usable buttons, so its key does nothing
    // either.
    EXPECT_FALSE(PartitionForKey('1', 1, false));
    EXPECT_FALSE(PartitionForKey('0', 6, false));
    EXPECT_FALSE(PartitionForKey('7', 6, false));
    EXPECT_FALSE(PartitionForKey('a', 6, false));
    // The multiple-chart view offers all six buttons.
    EXPECT_EQ(PartitionForKey('6', 1, true), std::optional<Integer>(5));
}

// The first and fourth rows differ only in drawing, so that check must come before the refusal.
// The refusal needs a subgroup chart, the median and standard deviations together; the two rows
// after it each change one of these and are allowed.
TEST(MeanMedianClicked, WhatEachClickDoes) {
    struct Case {
        bool drawing;
        Integer type;
        bool median;
        bool standardDeviations;
        MeanMedianAction action;
    } cases[] = {
        {true, chart_type::kSubgroup, true, true, MeanMedianAction::idleOnly},
        {false, chart_type::kP, false, false, MeanMedianAction::beep},
        {false, chart_type::kCusum, true, false, MeanMedianAction::beep},
        {false, chart_type::kSubgroup, true, true, MeanMedianAction::refuseMedianWithStandardDeviations},
        {false, chart_type::kSubgroup, false, true, MeanMedianAction::change},
        {false, chart_type::kSingleMeasurements, true, true, MeanMedianAction::change},
        {false, chart_type::kRun, true, false, MeanMedianAction::change},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeanMedianClicked(c.drawing, c.type, c.median, c.standardDeviations), c.action)
            << "type " << c.type << " median " << c.median;
}

}  // namespace
}  // namespace vg
