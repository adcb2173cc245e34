// What the chart window asks of the main window: its caption, its chart tabs, the switch to
// another chart, its set-up and tab sorting, its split menu's captions and its deferred commands.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "varigram/dataentry/clipboard_table.h"

namespace vg {

namespace tabrail {
class TabStripRenameOpt;
}  // namespace tabrail

class ChartWindowHost {
public:
    virtual ~ChartWindowHost() = default;
    // The main window's caption, which the chart window takes at every drawing.
    virtual QString Caption() const = 0;
    // The main window's chart tabs, one per open chart, with its naming options.
    virtual tabrail::TabStripRenameOpt& MainTabStrip() = 0;
    // Makes the chart of the tab (from 1) current; the chart window's tabs are held meanwhile.
    virtual void ChangeChart(int tabPosition) = 0;
    // The main window's set-up for the current chart.
    virtual void Setup(bool keepGridPosition) = 0;
    // Sorts and names the main window's tabs after a change of its naming options.
    virtual void SortCharts() = 0;
    // Posts a deferred command to the main window ("OnReShowEventFromfrmgraph").
    virtual void DoNow(const std::string& word) = 0;
    // The captions of the main window's split menu, one per split kind in its order.
    virtual std::vector<QString> SplitMenuCaptions() const = 0;
    // Leaves work for the main window's return from the chart window: "setup" (its set-up, after
    // a change of what its menus, labels and grid show) or "drilldown".
    virtual void LeaveWorkForReturn(const std::string& word) = 0;
    // The selection of the main window's data grid, which the labels dialog takes.
    virtual GridSelection DataGridSelection() const { return {}; }
};

}  // namespace vg
