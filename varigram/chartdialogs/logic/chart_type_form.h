// The chart type dialog without its window: the chart types it offers, which options apply to
// each, and its OK, which converts the working chart to the chosen type as one chart command.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/dialogs/logic/dialog_frame.h"

namespace vg {

// One option button of the chart types: its index (7 is not used) and the code a click on it
// puts into the chosen type (the np chart's 1 becomes the sample size at OK).
struct ChartTypeOption {
    int index;
    Integer code;
    const char* caption;
};
const std::vector<ChartTypeOption>& ChartTypeOptions();

// The option button that shows a chart's type when the dialog opens: np for 1 and more, single
// measurements for a linear trend chart (after its notice), the run chart for an unknown code.
int ChartTypeOptionFor(Integer ctype);
inline constexpr const char* kLinearTrendNotice = "Linear Trend not used now";

// Which controls apply to a chosen type code.
struct ChartTypeGroups {
    bool meanOrMedian = false;  // group 0: run and single-measurement charts
    bool subgroup = false;      // group 1: the sub-group frame
    bool sampleSize = false;    // group 2: np charts
    bool target = false;        // group 3: cusum charts
    bool percent = false;       // the percentages box: single measurements only
};
ChartTypeGroups ChartTypeGroupsFor(Integer code);

// The setting that offers trend limits: ticked for any non-zero number.
bool AllowTrendSetting();

// What the dialog's controls hold when OK is pressed.
struct ChartTypeEntries {
    Integer newCType = 0;     // the type chosen (1 for np)
    bool newMedFlag = false;  // medians chosen in the run and single-measurement options
    bool newPercent = false;  // percentages ticked
    bool subgroupMedian = false;
    bool subgroupSd = false;
    bool allowTrend = false;
    std::string groups;      // number of sub-groups
    std::string size;        // sub-group size
    std::string sampleSize;  // np sample size
    std::string target;      // cusum target
    std::string maximum;     // upper control limits at most this (empty: none)
    std::string minimum;     // lower control limits at least this (empty: none)
};

// OK: saves the trend setting, checks the entries (each refusal shows its message), asks before a
// conversion that would empty or cut off values (No keeps the dialog open), then records the undo
// step "Chart Type" and converts the chart. Cancelled while the data are locked.
DialogOk ChartTypeOk(const ChartTypeEntries& entries);

// The message of a refused sub-group shape; bound is the highest number of sub-groups.
std::string SubgroupEntryMessage(Long bound);

}  // namespace vg
