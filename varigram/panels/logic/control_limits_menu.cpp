/*
 * Works out how the control limit items look for a chart and carries out the chosen one. Chart
 * options go through chartOption, which changes the working chart inside a ChartCommand and then
 * ends the window command. The defaults for new charts are read from the settings, stepped on and
 * written back without touching the chart. The After functions are pure steps on a pair of flags,
 * so the chart items and the default items differ only in where the pair is read and stored.
 */
#include "varigram/panels/logic/control_limits_menu.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/number_text.h"
#include "varigram/commands/chart_command.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/panels/logic/trend_report.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

const char* const kStartUp = "StartUp";
const char* const kGraphs = "Graphs";

bool isPOrUChart(const WorkingChart& c) { return c.CType == chart_type::kP || c.CType == chart_type::kU; }

// Entry 0 serves p charts and entry 1 everything else, so the text fits only once the chart is
// known to be a p or u chart.
std::string columnDescription(const WorkingChart& c) {
    return c.CType == chart_type::kP ? c.strpuColDescription[0] : c.strpuColDescription[1];
}

// Kept as text because it goes straight into the caption and the input box; 20 applies until a
// percentage has been saved.
std::string tolerancePercentage() { return ReadSetting(kStartUp, "sngWavyTolerancePercentage", "20"); }

WavyLimits defaultWavyLimits() {
    return {ReadFlagSetting(kMainApplication, kGraphs, "WavypuChart", true),
            ReadFlagSetting(kMainApplication, kGraphs, "WavyOnlyWhenNeeded", false)};
}

void saveDefaultWavyLimits(const WavyLimits& w) {
    SaveFlagSetting(kMainApplication, kGraphs, "WavypuChart", w.wavy);
    SaveFlagSetting(kMainApplication, kGraphs, "WavyOnlyWhenNeeded", w.onlyWhenAdvisable);
}

// One chart option: its undo step, the change, the changed flag and the redraw.
template <class Change>
void chartOption(const std::string& description, Integer undoKind, Change change) {
    {
        // The inner block destroys the command before EndChartWindowCommand runs. Without it the
        // window command would end while the chart command is still open.
        ChartCommand command({.description = description, .undoKind = undoKind, .update = WindowUpdate::redrawOnly});
        change(workingChart());
    }
    EndChartWindowCommand();
}

void setWavy(WorkingChart& c, WavyLimits w) {
    c.blnWavypuChart = w.wavy;
    c.blnWavyOnlyWhenNeeded = w.onlyWhenAdvisable;
}

// The fallback of true has to match the one in ControlLimitsMenuOnOpen: with nothing saved the
// item opens checked, and the first click stores false.
void invertDefault(const char* key) {
    SaveFlagSetting(kMainApplication, kStartUp, key, !ReadFlagSetting(kMainApplication, kStartUp, key, true));
}

void changeTolerance() {
    const std::string d = columnDescription(workingChart());
    const std::string prompt =
        "If an individual " + d + " varies by no more than 20% either side of the mean " + d +
        " then general advice is that the 'flat' control limits (calculated using the mean " + d +
        ") can be used instead of the 'wavy' control limit calculated for that individual point.\r\n\r\n"
        "However, if you wish to use a different percentage other than 20 then please enter the number below.";
    const std::string answer = chartWindowDialogs().ShowInput(prompt, "Advised Tolerance", tolerancePercentage());
    // Cancelling and clearing the box both give the empty text, so neither changes the setting.
    if (answer.empty()) return;
    if (!IsNumeric(answer)) {
        ShowMessageBox("Please enter a number", kBoxExclamation);
        return;
    }
    // The round trip through a Single stores the number as CStr writes it, not as it was typed.
    // Only a setting changes, so there is no ChartCommand, and the view is redrawn directly.
    SaveSetting(kMainApplication, kStartUp, "sngWavyTolerancePercentage", CStr(CSng(answer)));
    windows().view.Redraw();
    EndChartWindowCommand();
}

MenuItemState item(const char* caption, bool checked = false, bool enabled = true, bool visible = true) {
    return {caption, checked, enabled, visible};
}

}  // namespace

// From off or from advisable only, the step leads to limits at each point (true, false); from
// there it leads to off. Switching off leaves the second flag false as well.
WavyLimits AfterWavyAll(WavyLimits w) {
    if (!w.wavy) return {true, false};
    if (w.onlyWhenAdvisable) return {true, false};
    return {false, w.onlyWhenAdvisable};
}

// The mirror of AfterWavyAll: off and (true, false) both lead to (true, true), and (true, true)
// leads to (false, false). A click on the unchecked item therefore moves straight between the two
// wavy modes without passing through off.
WavyLimits AfterWavyAdvisable(WavyLimits w) {
    if (!w.wavy) return {true, true};
    if (w.onlyWhenAdvisable) return {false, false};
    return {true, true};
}

WavyLimits AfterDefaultsWavyAll(WavyLimits w) {
    if (!w.wavy) return {true, false};
    if (!w.onlyWhenAdvisable) return {false, false};
    return {true, false};
}

WavyLimits AfterDefaultsWavyAdvisable(WavyLimits w) {
    if (w.wavy && w.onlyWhenAdvisable) return {false, false};
    return {true, true};
}

ControlLimitsMenuState ControlLimitsMenuOnOpen(const WorkingChart& c, bool multipleChartView) {
    ControlLimitsMenuState m;
    // The items below are filled in even when the menu is hidden, so the state is complete for any
    // chart.
    m.menuVisible = !multipleChartView && c.CType != chart_type::kRun && c.CType != chart_type::kCusum;
    const bool dataChart = c.GType == 0;
    const bool trendCharts = c.CType == chart_type::kSingleMeasurements || c.CType == chart_type::kSubgroup;
    const bool pu = isPOrUChart(c);

    m.alignToDecimals = item("Ali&gn UCL,mean,LCL to decimal places", c.blnAlignUclLclToDP);
    m.lclNegative = item("Allow LCL to be &Negative", c.NegLcl != 0, dataChart);
    m.hideLcl0 = item("Hide &LCL if forced to be 0 or user-defined minimum", c.blnIgnoreLCL0, dataChart);
    // The tests run in order, and the second takes every remaining type of 1 or more. Only the
    // single-measurement item depends on this being the data chart; the last branch always
    // disables it.
    if (c.CType == chart_type::kSingleMeasurements)
        m.hideUcl100 = item("Hide &UCL if forced to be 100 or user-defined maximum", c.blnIgnoreUCL100, dataChart);
    else if (c.CType >= 1)
        m.hideUcl100 = item("Hide &UCL if forced to be the sample size or user-defined maximum", c.blnIgnoreUCL100);
    else if (c.CType == chart_type::kP)
        m.hideUcl100 = item("Hide &UCL if forced to be 1 or user-defined maximum", c.blnIgnoreUCL100);
    else
        m.hideUcl100 = item("Hide &UCL if forced to an upper limit", c.blnIgnoreUCL100, false);
    m.trend = item("&Trend Analysis ...", false, true, trendCharts);

    m.defaultsHideLcl0 = item("Hide &LCL if forced 0 or user-defined minimum for new charts",
                              ReadFlagSetting(kMainApplication, kStartUp, "DefaultIgnoreLCL0", true));
    m.defaultsHideUcl100 = item("Hide &UCL if forced to an upper limit for new charts",
                                ReadFlagSetting(kMainApplication, kStartUp, "DefaultIgnoreUCL100", true));

    // These five are visible on p and u charts alone, so their check marks and the saved defaults
    // are looked up only in the block below.
    m.wavyAll = item("Show '&wavy' limits (for each point)", false, true, pu);
    m.wavyAdvisable = item("Show 'wavy' limits only when &advisable", false, true, pu);
    m.wavyToleranceChange = item("Advisable Tolerance from mean sample size=20%, change ...", false, true, pu);
    m.defaultsWavyAll = item("Show '&wavy' limits for new charts", false, true, pu);
    m.defaultsWavyAdvisable = item("Show 'wavy' limits only when &advisable for new charts", false, true, pu);
    if (pu) {
        // The two items need opposite values of the second flag, so at most one is checked; with
        // wavy limits off neither is, whatever the second flag holds.
        m.wavyAll.checked = c.blnWavypuChart && !c.blnWavyOnlyWhenNeeded;
        m.wavyAdvisable.checked = c.blnWavypuChart && c.blnWavyOnlyWhenNeeded;
        const WavyLimits d = defaultWavyLimits();
        m.defaultsWavyAll.checked = d.wavy && !d.onlyWhenAdvisable;
        m.defaultsWavyAdvisable.checked = d.wavy && d.onlyWhenAdvisable;
        // With the description "sample size" and a saved 25 this reads "mean sample size=25%,
        // change ...".
        m.wavyToleranceChange.caption =
            "Ad&visable Tolerance from mean " + columnDescription(c) + "=" + tolerancePercentage() + "%, change ...";
    }
    return m;
}

void RunControlLimitsMenuItem(ControlLimitsMenuItem which) {
    using I = ControlLimitsMenuItem;
    switch (which) {
        case I::LclNegative:
            // Any nonzero NegLcl counts as on: the comparison with 0 then gives false, and toFlag
            // turns that back into the stored form.
            chartOption("LCL Negative (from graph)", kUndoNegativeLcl,
                        [](WorkingChart& c) { c.NegLcl = toFlag(c.NegLcl == 0); });
            return;
        case I::HideLcl0:
            chartOption("Hide LCL if 0 or minimum", kUndoWholeChart,
                        [](WorkingChart& c) { c.blnIgnoreLCL0 = !c.blnIgnoreLCL0; });
            return;
        case I::HideUcl100:
            chartOption("Hide UCL if forced to a maximum", kUndoWholeChart,
                        [](WorkingChart& c) { c.blnIgnoreUCL100 = !c.blnIgnoreUCL100; });
            return;
        case I::AlignToDecimals:
            chartOption("Align LCL,mean,UCL to Decimal places", kUndoWholeChart, [](WorkingChart& c) {
                c.blnAlignUclLclToDP = !c.blnAlignUclLclToDP;
                // Tested after the flip, so the notice about rounding appears only when the option
                // is switched on.
                if (c.blnAlignUclLclToDP) ShowMessageBox(kAlignToDecimalsMessage, kBoxInformation);
            });
            return;
        // The wavy flags are recorded with the whole chart: the negative-LCL step that these
        // items were once filed under keeps only NegLcl, so undo would not bring them back.
        case I::WavyAll:
            chartOption("Show wavy for all (from graph)", kUndoWholeChart, [](WorkingChart& c) {
                setWavy(c, AfterWavyAll({c.blnWavypuChart, c.blnWavyOnlyWhenNeeded}));
            });
            return;
        case I::WavyAdvisable:
            chartOption("Show wavy if advisable (from graph)", kUndoWholeChart, [](WorkingChart& c) {
                setWavy(c, AfterWavyAdvisable({c.blnWavypuChart, c.blnWavyOnlyWhenNeeded}));
            });
            return;
        case I::ProcessUnstable: {
            // Chosen before the flag is flipped, so it names the basis being switched to: with
            // UseRealSDCapab on, the step is called "Capability based on estimated SD".
            const char* description =
                workingChart().UseRealSDCapab ? "Capability based on estimated SD" : "Capability based on SD";
            chartOption(description, kUndoWholeChartWithoutComments,
                        [](WorkingChart& c) { c.UseRealSDCapab = !c.UseRealSDCapab; });
            return;
        }
        // The four default items do not go through chartOption, so they neither redraw the open
        // chart nor add an undo step.
        case I::DefaultsHideLcl0: invertDefault("DefaultIgnoreLCL0"); return;
        case I::DefaultsHideUcl100: invertDefault("DefaultIgnoreUCL100"); return;
        case I::DefaultsWavyAll: saveDefaultWavyLimits(AfterDefaultsWavyAll(defaultWavyLimits())); return;
        case I::DefaultsWavyAdvisable: saveDefaultWavyLimits(AfterDefaultsWavyAdvisable(defaultWavyLimits())); return;
        case I::WavyToleranceChange: changeTolerance(); return;
        case I::Trend: ShowTrendReport(); return;
    }
}

}  // namespace vg
