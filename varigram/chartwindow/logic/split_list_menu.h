// The split submenu of a point clicked on the chart: which of its six items are shown, enabled
// and ticked for the point, and what choosing one does to the chart's split table, through the
// split-table editor of the data entry.
#pragma once

#include <array>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The items in menu order: split, manual limits (never offered here), run split, no limits,
// extra values, trend.
inline constexpr int kSplitListItems = 6;
inline constexpr int kSplitListManualLimits = 1;
inline constexpr int kSplitListTrend = 5;

struct SplitListItem {
    bool visible = true;
    bool enabled = false;
    bool checked = false;
};
using SplitListMenu = std::array<SplitListItem, kSplitListItems>;

// Trend limits are offered only on single-measurement and sub-group charts, and only while the
// setting StartUp/AllowTrend holds a number other than 0.
bool TrendSplitsOffered(const WorkingChart& chart);

// The submenu for the point (0-based; a negative point gets the enabled states alone): every
// item disabled while the data are locked; the kinds the point may take enabled; the kind of the
// split that starts at the point ticked, and the trend when that split has one.
SplitListMenu SplitListMenuFor(const WorkingChart& chart, Long point, bool trendOffered);

// The undo step's name of an item: its caption without its first "&", and " (from graph)".
std::string SplitListUndoDescription(const std::string& caption);

// Choosing item index at the point: the kind of the split starting there is switched (a ticked
// kind removes that split), or a new split of the kind is cut from the one holding the point; at
// the first point only the run, no-limits and trend flags switch. A choice that cannot apply
// (a split or extra values at the first point, a 51st split), or a split table that no longer
// leaves every split enough values, leaves the table as it was and asks for a beep.
struct SplitListOutcome {
    bool changed = false;
    bool beep = false;
};
SplitListOutcome ChooseSplitListItem(WorkingChart& chart, Long point, int index);

}  // namespace vg
