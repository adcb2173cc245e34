/*
 * Builds the state of the Statistics menu from the working chart and carries out the chosen item.
 * A display item changes either one bit of intShowStats or the descriptive-text state, inside a
 * chart command, and then marks the window idle. The two default items leave the chart alone:
 * after a Yes they store its current values as settings or delete those settings. The toggle
 * functions hold the rules for hand-made and automatic selection, and the menu's ticks are read
 * from the same bits.
 */
#include "varigram/panels/logic/statistics_menu.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr int kYesNoCancelQuestion = kBoxQuestion + 3;

bool namesItsParts(const WorkingChart& c) {
    return c.CType == chart_type::kSingleMeasurements || c.CType == chart_type::kSubgroup;
}

// What one display item does to the chart: a nonzero bit is turned over in intShowStats, while bit
// 0 means that textState is stored instead.
struct DisplayChange {
    const char* description;
    Integer bit;  // 0: a descriptive-text state
    Integer textState;
};

// A new display item needs its own case: the default gives bit 0 and text state 0, which would
// switch the descriptive texts to never.
DisplayChange displayChangeOf(StatisticsMenuItem item) {
    switch (item) {
        case StatisticsMenuItem::UpperAtBottom: return {"Showing Stats", kShowStatsUpperAtBottom, 0};
        case StatisticsMenuItem::UpperOnLines: return {"Showing Stats on Lines", kShowStatsUpperOnLines, 0};
        case StatisticsMenuItem::LowerAtBottom: return {"Showing (Ranges) Stats", kShowStatsLowerAtBottom, 0};
        case StatisticsMenuItem::LowerOnLines: return {"Showing (Ranges) Stats on Lines", kShowStatsLowerOnLines, 0};
        case StatisticsMenuItem::Capability: return {"Show Capability Stats", kShowStatsCapability, 0};
        case StatisticsMenuItem::Automatic: return {"Auto Show Stats", kShowStatsByHand, 0};
        case StatisticsMenuItem::AlwaysDescriptiveText:
            return {"Always Show Descriptive Line Text", 0, kDescriptiveTextAlways};
        case StatisticsMenuItem::OnlyNeededDescriptiveText:
            return {"Show Descriptive line Text Only When Needed ", 0, kDescriptiveTextWhenNeeded};
        case StatisticsMenuItem::NeverDescriptiveText:
            return {"Never Show Descriptive Line Text", 0, kDescriptiveTextNever};
        default: return {"", 0, 0};
    }
}

void runDisplayItem(StatisticsMenuItem item) {
    const DisplayChange change = displayChangeOf(item);
    {
        // The inner block ends the command's lifetime before EndChartWindowCommand marks the
        // window idle, and the chart is changed while the command exists.
        ChartCommand command({.description = change.description, .undoKind = 0, .update = WindowUpdate::redrawOnly});
        WorkingChart& chart = workingChart();
        // Tested before the bit, because Automatic has a nonzero bit as well. ToggleShowStatsBit
        // would turn 37 into 5 and keep the old choices, where automatic selection must drop them
        // and give 0.
        if (item == StatisticsMenuItem::Automatic)
            chart.intShowStats = ToggleAutomaticShowStats(chart.intShowStats);
        else if (change.bit != 0)
            chart.intShowStats = ToggleShowStatsBit(chart.intShowStats, change.bit);
        else
            chart.intShowUclLclTextState = change.textState;
    }
    EndChartWindowCommand();
}

void setDefaults() {
    const int answer = ShowMessageBox(
        "Do you want the current settings for showing the statistics and UCL/LCL/Mean descriptions "
        "set as default for all new charts?",
        kYesNoCancelQuestion);
    // No and Cancel both leave the settings as they are.
    if (answer != kAnswerYes) return;
    const WorkingChart& chart = workingChart();
    // restoreDefaults deletes by these same key names, so a key changed here must change there
    // too.
    SaveSetting(kMainApplication, "Graphs", "ShowUclLclTestState", std::to_string(chart.intShowUclLclTextState));
    SaveSetting(kMainApplication, "Graphs", "ShowStats", std::to_string(chart.intShowStats));
}

void restoreDefaults() {
    const int answer = ShowMessageBox(
        "Do you want to restore the original default settings for showing the statistics and UCL/LCL/Mean "
        "descriptions?",
        kYesNoCancelQuestion);
    if (answer != kAnswerYes) return;
    // Only the stored settings go; the working chart keeps its present display.
    DeleteSetting(kMainApplication, "Graphs", "ShowUclLclTestState");
    DeleteSetting(kMainApplication, "Graphs", "ShowStats");
}

}  // namespace

Integer ToggleShowStatsBit(Integer showStats, Integer bit) {
    // The hand-made bit is set first and the choice is turned over after it. From automatic 0, bit
    // 1 gives 33; choosing it again gives 32, which is hand-made with nothing shown and not a
    // return to automatic.
    return static_cast<Integer>((showStats | kShowStatsByHand) ^ bit);
}

Integer ToggleAutomaticShowStats(Integer showStats) {
    // 37 goes to 0, dropping bits 1 and 4 with the hand-made bit, whereas an automatic 5 becomes
    // 37. Switching twice therefore does not bring hand-made choices back.
    if ((showStats & kShowStatsByHand) != 0) return 0;
    return static_cast<Integer>(showStats | kShowStatsByHand);
}

void EndChartWindowCommand() {
    SetBusyPartly();
    coreState().datLastActivity = CurrentDateTime();
}

StatisticsMenuState StatisticsMenuOnOpen(const WorkingChart& c) {
    StatisticsMenuState m;
    // Only these chart types put the names of their parts in the captions; for the others the
    // lower part's items are given plain captions but hidden further down.
    if (namesItsParts(c)) {
        const bool cyclic = ReadCyclicAddOnInfo(c) != 0;
        const std::string p0 = GetChartPartNameForCurrent(c, kFalse, 0, cyclic);
        const std::string p1 = GetChartPartNameForCurrent(c, kFalse, 1, cyclic);
        m.upperAtBottom.caption = "Show Stats for " + p0 + " at &Bottom";
        m.upperOnLines.caption = "Show Stats for " + p0 + " on &Lines";
        m.lowerAtBottom.caption = "Show Stats for " + p1 + " at Botto&m";
        m.lowerOnLines.caption = "Show Stats for " + p1 + " on Line&s";
    } else {
        m.upperAtBottom.caption = "Show Stats at &Bottom";
        m.upperOnLines.caption = "Show Stats on &Lines";
        m.lowerAtBottom.caption = "Show stats gtype 1 at bottom";
        m.lowerOnLines.caption = "Show stats gtype1 lines";
    }
    // The lower part's items and the capability item belong to the charts that have them.
    m.lowerAtBottom.visible = m.lowerOnLines.visible = m.capability.visible = namesItsParts(c);
    m.capability.caption = "Show &Capability Indices";
    m.automatic.caption = "A&utomatically Select";
    m.alwaysDescriptiveText.caption = "&Always Show Descriptive Text on Lines (e.g. \"UCL\")";
    m.onlyNeededDescriptiveText.caption = "&Only Show Descriptive Text on Lines When Needed";
    m.neverDescriptiveText.caption = "&Never Show Descriptive Text on Lines";
    m.setDefaults.caption = "Set Above as &Defaults ...";
    m.restoreDefaults.caption = "&Restore Defaults ...";

    const Integer bits = c.intShowStats;
    // The tick is the reverse of the bit: Automatic is ticked while the hand-made bit is clear.
    // The other ticks do not depend on it, so an automatic 5 also ticks both items of the upper
    // part.
    m.automatic.checked = (bits & kShowStatsByHand) == 0;
    m.upperAtBottom.checked = (bits & kShowStatsUpperAtBottom) != 0;
    m.lowerAtBottom.checked = (bits & kShowStatsLowerAtBottom) != 0;
    m.upperOnLines.checked = (bits & kShowStatsUpperOnLines) != 0;
    m.lowerOnLines.checked = (bits & kShowStatsLowerOnLines) != 0;
    m.capability.checked = (bits & kShowStatsCapability) != 0;

    const Integer text = c.intShowUclLclTextState;
    m.neverDescriptiveText.checked = text == kDescriptiveTextNever;
    m.onlyNeededDescriptiveText.checked = text == kDescriptiveTextWhenNeeded;
    // Takes every value other than never and when needed, so exactly one of the three text items
    // is ticked even for a state outside 0 to 2.
    m.alwaysDescriptiveText.checked = !m.neverDescriptiveText.checked && !m.onlyNeededDescriptiveText.checked;
    return m;
}

void RunStatisticsMenuItem(StatisticsMenuItem item) {
    switch (item) {
        case StatisticsMenuItem::SetDefaults: setDefaults(); return;
        case StatisticsMenuItem::RestoreDefaults: restoreDefaults(); return;
        default: runDisplayItem(item); return;
    }
}

}  // namespace vg
