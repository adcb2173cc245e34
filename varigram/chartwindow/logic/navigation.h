// The rules behind the controls under the chart: the change-chart cycle, the six partition
// buttons, the partition keys and the mean and median options.
#pragma once

#include <array>
#include <optional>

#include "runtime/basic_types.h"

namespace vg {

// ---- Change chart ----------------------------------------------------------------

// The chart parts shown: both together, or one part (0 the data chart, 1 the lower chart).
struct ChartPartsShown {
    bool together = false;
    Integer part = 0;
    bool operator==(const ChartPartsShown&) const = default;
};

// The single view cycles data chart -> lower chart -> both together -> data chart; only
// single-measurement and sub-group charts have a lower chart (nothing: the button beeps).
std::optional<ChartPartsShown> NextChartPartsShown(Integer chartType, ChartPartsShown now);
// The multiple-chart view makes the same cycle for every chart type; its part may be -1
// (each chart's own), which counts as the data chart.
ChartPartsShown NextMultipleChartPartsShown(ChartPartsShown now);

// ---- Partition buttons -------------------------------------------------------------

inline constexpr Integer kPartitionButtons = 6;

// The six partition option buttons: which can be chosen, and the one chosen (-1 none).
struct PartitionButtons {
    std::array<bool, kPartitionButtons> enabled{};
    Integer selected = -1;
    bool operator==(const PartitionButtons&) const = default;
};

// What the screen set-up makes of the buttons for a chart of numParts partitions: with two or
// more the first numParts can be chosen, and the last of them is chosen when none of them is;
// with one none can, and none is chosen.
PartitionButtons PartitionButtonsForChart(Integer numParts, Integer selected);

// What the partition dialog's change makes of them: a number of partitions that changed clears
// a choice beyond the new number and, with two or more, chooses the first; an unchanged number
// keeps the choice.
PartitionButtons PartitionButtonsAfterDialog(Integer numPartsBefore, Integer numPartsAfter, Integer selected);

// The partition a drawing shows (0-based): the chosen button, 0 when none, lowered to the
// chart's last partition.
Integer PartitionShown(Integer selected, Integer numParts);

// The key "1" to "6" chooses that partition when it exists: in the single view up to the
// chart's partitions (none when it has one), in the multiple-chart view up to the buttons.
std::optional<Integer> PartitionForKey(char key, Integer numParts, bool multipleChartView);

// ---- Mean and median ---------------------------------------------------------------

enum class MeanMedianAction {
    idleOnly,  // a drawing sets the option itself: nothing but the idle state
    beep,      // the chart type has neither
    refuseMedianWithStandardDeviations,
    change,  // one undo step, "Mean Chart" or "Median Chart"
};
MeanMedianAction MeanMedianClicked(bool drawing, Integer chartType, bool median, bool subGroupStandardDeviations);

// The message of the refusal, with its unbalanced parenthesis.
inline constexpr const char* kMedianNeedsRangesMessage =
    "Please disable the SD option for subgroups (see the chart type screen.";

}  // namespace vg
