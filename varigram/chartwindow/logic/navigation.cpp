/*
 * Works out the next state of the controls under the chart from plain values, without touching a
 * chart or a window. Partition numbers are 0-based and -1 stands for no choice; the caller passes
 * the current state in and applies the one returned.
 */
#include "varigram/chartwindow/logic/navigation.h"

#include <algorithm>

#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

bool hasLowerChart(Integer chartType) {
    return chartType == chart_type::kSingleMeasurements || chartType == chart_type::kSubgroup;
}

}  // namespace

std::optional<ChartPartsShown> NextChartPartsShown(Integer chartType, ChartPartsShown now) {
    if (!hasLowerChart(chartType)) return std::nullopt;
    if (now.together) return ChartPartsShown{false, 0};
    if (now.part == 0) return ChartPartsShown{false, 1};
    return ChartPartsShown{true, 0};
}

ChartPartsShown NextMultipleChartPartsShown(ChartPartsShown now) {
    if (now.together) return {false, 0};
    // Testing below 1 rather than for 0 lets -1 go on to the lower chart just as 0 does.
    if (now.part < 1) return {false, 1};
    return {true, 0};
}

PartitionButtons PartitionButtonsForChart(Integer numParts, Integer selected) {
    PartitionButtons buttons;
    buttons.selected = selected;
    bool enabled = true;
    for (Integer i = 0; i < kPartitionButtons; ++i) {
        // The flag never goes back to true, so the buttons from numParts onwards are all disabled.
        // With one partition even the first is disabled.
        if (i == numParts || numParts == 1) enabled = false;
        if (!enabled && buttons.selected == i) buttons.selected = -1;
        buttons.enabled[std::size_t(i)] = enabled;
    }
    const bool oneOfTheChartsChosen = buttons.selected >= 0 && buttons.selected < numParts;
    // With 3 partitions and button 4 selected, the loop clears the choice to -1 and this line sets
    // it to 2, the last partition. With 8 partitions and no choice it gives 5, the last button
    // there is.
    if (numParts > 1 && !oneOfTheChartsChosen) buttons.selected = std::min<Integer>(numParts, kPartitionButtons) - 1;
    return buttons;
}

PartitionButtons PartitionButtonsAfterDialog(Integer numPartsBefore, Integer numPartsAfter, Integer selected) {
    PartitionButtons buttons;
    buttons.selected = selected;
    const bool changed = numPartsAfter != numPartsBefore;
    bool available = true;
    for (Integer i = 0; i < kPartitionButtons; ++i) {
        if (i == numPartsAfter || numPartsAfter == 1) available = false;
        // This clearing decides the result when one partition is left: the choice ends at -1.
        // Going from 4 partitions to 2 with button 3 selected, it is cleared here and then set to
        // 0 below.
        if (changed && !available && buttons.selected == i) buttons.selected = -1;
        buttons.enabled[std::size_t(i)] = available;
    }
    if (numPartsAfter > 1 && changed) buttons.selected = 0;
    return buttons;
}

Integer PartitionShown(Integer selected, Integer numParts) {
    Integer p = selected < 0 ? 0 : selected;
    if (p > numParts - 1) p = numParts - 1;
    // A chart with 0 partitions would give -1 after the lowering, so the result is held at 0.
    return p < 0 ? 0 : p;
}

std::optional<Integer> PartitionForKey(char key, Integer numParts, bool multipleChartView) {
    if (key < '1' || key > '6') return std::nullopt;
    const Integer k = Integer(key - '0');
    // The chart's own number of partitions is not consulted in this view: "5" gives 4 even when
    // numParts is 3, whereas the single view then gives nothing.
    if (multipleChartView) return k <= kPartitionButtons ? std::optional<Integer>(k - 1) : std::nullopt;
    if (numParts == 1 || k > numParts) return std::nullopt;
    return k - 1;
}

MeanMedianAction MeanMedianClicked(bool drawing, Integer chartType, bool median, bool subGroupStandardDeviations) {
    // Has to come first: an option set by a drawing must lead to neither a beep nor a new change.
    if (drawing) return MeanMedianAction::idleOnly;
    if (chartType != chart_type::kRun && chartType != chart_type::kSingleMeasurements &&
        chartType != chart_type::kSubgroup)
        return MeanMedianAction::beep;
    if (median && chartType == chart_type::kSubgroup && subGroupStandardDeviations)
        return MeanMedianAction::refuseMedianWithStandardDeviations;
    return MeanMedianAction::change;
}

}  // namespace vg
