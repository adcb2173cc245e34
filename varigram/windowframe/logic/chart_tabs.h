// The chart tabs and the Chart menu: the naming options of the tab strip with their settings,
// the order of the open charts (the tab order table), and each tab's caption, tool tip and tag.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// The tab strip's options, kept in section "Defaults" of the program's settings.
struct TabStripOptions {
    bool ToTrim = false;
    bool Abbreviate = false;
    Integer AbbreviateNumber = 3;  // letters kept when abbreviating, 3 to 7
    Integer ChartNames = 0;        // 0 file names, 1 chart titles
    Integer DisplayType = 0;       // 0 tabs, 1 list (2, the drop-down, is shown as tabs)
    Integer NumberOfLinesForList = 5;
};

// "NamesDisplayType", "NumberOfLinesForList", "cmbTabsAbbrNumber", "chkTabsAbbreviate",
// "chkTabsTrim" and "tabsChartNames"; a value that is not a whole number leaves the option at
// its default. The strip keeps a letter count of 3 to 7 and stores a drop-down as tabs.
TabStripOptions ReadTabStripOptions();
// The same keys as plain numbers; false when a write failed (every key is still tried).
bool WriteTabStripOptions(const TabStripOptions& options);

// The tab order table: entry p - 1 holds the chart slot at tab position p.
std::vector<Integer>& chartOfTab();

struct ChartTab {
    Integer slot = 0;
    std::string caption;
    std::string toolTip;
    std::string tag;  // the chart's main title, or "{" and its name and "}" without one
};

struct ChartTabList {
    std::vector<ChartTab> tabs;                  // in tab order
    std::vector<std::string> chartMenuCaptions;  // "&1 Line 1" ... for the first nine, a name's "&" doubled
    bool moreShown = false;                      // "&More ..." for more than nine charts
    Integer currentPosition = 0;                 // the current chart's position from 1, 0 none
    std::string leftText, rightText;             // the trimmed-off text
    bool showTrimInformation = false;
};

// sortcharts: orders the open charts (by name without regard to case, or by the order of
// opening), names them with the options and fills the tab order table. Trimming and
// abbreviating exclude each other: asked for both, both are switched off.
ChartTabList SortCharts(TabStripOptions& options, bool showOpenOrder, const std::string& documentsFolder);

// A tab's tool tip: the chart file's path, shortened to ".." and the part from the documents
// folder's own name on when the file lies in that folder.
std::string ChartTabToolTip(const std::string& chartFile, const std::string& documentsFolder);

}  // namespace vg
