/*
 * Reads and writes the naming options of the tab strip, then works out from the chart slots what
 * the tabs and the Chart menu show. SortCharts first prepares the names for the options, next
 * rebuilds the shared table behind chartOfTab(), and last walks that table to make captions, tool
 * tips and tags. The table outlives the call, so a tab position can be turned into a slot until
 * the next SortCharts. The options are passed in by reference and may come back changed.
 */
#include "varigram/windowframe/logic/chart_tabs.h"

#include <algorithm>
#include <cstdlib>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/small_routines.h"
#include "varigram/model/title_trimming.h"
#include "varigram/options/program_options.h"

namespace vg {

namespace {

constexpr const char* kTabSection = "Defaults";

// The assignment comes last in the guarded step, so a failed conversion leaves the caller's
// starting value in place.
void readWhole(const char* key, const char* fallback, Integer& into) {
    ResumeNext guard;
    guard.step([&] { into = SettingWholeNumber(GetSetting(kMainApplication, kTabSection, key, fallback)); });
}

}  // namespace

TabStripOptions ReadTabStripOptions() {
    TabStripOptions o;
    Integer displayType = 0, abbreviate = 0, trim = 0, number = 3;
    readWhole("NamesDisplayType", "0", displayType);
    readWhole("NumberOfLinesForList", "5", o.NumberOfLinesForList);
    readWhole("cmbTabsAbbrNumber", "3", number);
    readWhole("chkTabsAbbreviate", "0", abbreviate);
    readWhole("chkTabsTrim", "0", trim);
    readWhole("tabsChartNames", "0", o.ChartNames);
    // A stored 2 becomes 0 here, so the next WriteTabStripOptions writes 0 as well.
    o.DisplayType = displayType == 2 ? Integer{0} : displayType;
    // The sign is dropped before the range is applied: -5 gives 5, 0 gives 3 and 12 gives 7.
    o.AbbreviateNumber = static_cast<Integer>(std::clamp(std::abs(int{number}), 3, 7));
    o.Abbreviate = abbreviate != 0;
    o.ToTrim = trim != 0;
    return o;
}

bool WriteTabStripOptions(const TabStripOptions& o) {
    bool allWritten = true;
    // Each key has its own guard, so one failed write does not keep the later ones from being
    // tried.
    auto write = [&](const char* key, Long value) {
        ResumeNext guard;
        if (!guard.step([&] { SaveSetting(kMainApplication, kTabSection, key, CStr(value)); })) allWritten = false;
    };
    write("cmbTabsAbbrNumber", o.AbbreviateNumber);
    write("chkTabsAbbreviate", o.Abbreviate ? 1 : 0);
    write("chkTabsTrim", o.ToTrim ? 1 : 0);
    write("NamesDisplayType", o.DisplayType);
    write("NumberOfLinesForList", o.NumberOfLinesForList);
    write("tabsChartNames", o.ChartNames);
    return allWritten;
}

// Callers share one table through the reference: it stays valid, but its entries change with each
// SortCharts.
std::vector<Integer>& chartOfTab() {
    static std::vector<Integer> table;
    return table;
}

std::string ChartTabToolTip(const std::string& chartFile, const std::string& documentsFolder) {
    std::string folder = documentsFolder;
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    // Paths are compared as the file system does, letter case included.
    if (folder.empty() || chartFile.compare(0, folder.size(), folder) != 0) return chartFile;
    // With the folder "/home/a/Docs" the last separator is at 7, so "/home/a/Docs/x" becomes
    // "../Docs/x".
    const std::size_t own = folder.find_last_of("/\\");
    return ".." + chartFile.substr(own == std::string::npos ? 0 : own);
}

ChartTabList SortCharts(TabStripOptions& options, bool showOpenOrder, const std::string& documentsFolder) {
    ChartSlotArray& slots = ChartSlots();
    // Abbreviations of an earlier call are dropped first; otherwise they would still be shown
    // after the option is switched off.
    for (Long s = 0; s <= slots.upper(); ++s)
        if (slots(s).blnHoldsChart) slots(s).DataNTempAbbreviated.clear();
    if (options.ToTrim && options.Abbreviate) options.ToTrim = options.Abbreviate = false;

    // Both counts stay 0 unless trimming is on, and the cuts further down then remove nothing.
    Integer left = 0, right = 0;
    if (options.ToTrim) TrimCommonTitleParts(left, right);
    if (options.Abbreviate) AbbreviateTitles(options.AbbreviateNumber);

    ChartTabList list;
    list.showTrimInformation = left != 0 || right != 0;

    // Each chart goes before the first one it sorts strictly before: equal ones keep slot order.
    std::vector<Integer>& order = chartOfTab();
    order.clear();
    // Holds the sort key of each entry in order, so the two must be inserted into at the same
    // place.
    std::vector<std::string> keys;
    for (Long s = 0; s <= slots.upper(); ++s) {
        if (!slots(s).blnHoldsChart) continue;
        const std::string key = showOpenOrder ? std::string() : LCase(GetChartDisplayName(Integer(s), false));
        // The names "B", "a", "b" in slots 0, 1, 2 give the order 1, 0, 2: "b" does not sort
        // before its equal and goes behind it.
        std::size_t at = 0;
        while (at < order.size()) {
            const bool before = showOpenOrder ? slots(s).OpenOrder < slots(order[at]).OpenOrder : key < keys[at];
            if (before) break;
            ++at;
        }
        order.insert(order.begin() + long(at), Integer(s));
        keys.insert(keys.begin() + long(at), key);
    }

    for (std::size_t i = 0; i < order.size(); ++i) {
        const clsVGFile& slot = slots(order[i]);
        const std::string displayName = GetChartDisplayName(order[i], false);
        // The menu caption takes this name whole; the tab's caption takes it after the cuts.
        std::string name = slot.DataNTempAbbreviated.empty() ? displayName : slot.DataNTempAbbreviated;
        // The number is the item's access key; an "&" of the name is shown as it is.
        if (i < 9) list.chartMenuCaptions.push_back("&" + std::to_string(i + 1) + " " + Replace(name, "&", "&&"));
        // The counts are limited to the length of this name, since substr and erase throw on a
        // start beyond the end.
        const std::size_t l = std::min<std::size_t>(std::size_t(left), name.size());
        const std::size_t r = std::min<std::size_t>(std::size_t(right), name.size());
        // The first tab's name serves as the sample of what is cut off, so it is read before the
        // cuts.
        if (i == 0 && list.showTrimInformation) {
            list.leftText = name.substr(0, l);
            list.rightText = name.substr(name.size() - r);
        }
        name.erase(name.size() - r);
        // The right end is already gone, so the left count is limited again: "ab" with 2 left and
        // 1 right becomes "a", then empty.
        name.erase(0, std::min(l, name.size()));
        ChartTab tab;
        tab.slot = order[i];
        tab.caption = name;
        tab.toolTip = ChartTabToolTip(slot.DataN, documentsFolder);
        tab.tag = slot.Title(0).empty() ? "{" + displayName + "}" : slot.Title(0);
        list.tabs.push_back(std::move(tab));
        if (order[i] == coreState().intCurrentChartSlot) list.currentPosition = Integer(i + 1);
    }
    list.moreShown = order.size() > 9;
    return list;
}

}  // namespace vg
