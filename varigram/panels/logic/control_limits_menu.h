// The chart window's Control Limits menu: the per-chart limit options, the defaults that new
// charts take from the settings, the advisable tolerance of wavy limits and the trend report,
// and the context menu's choice of the deviation that capability is based on. The chart window
// owns the items; it asks for their state when the menu opens and runs each item here.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/logic/statistics_menu.h"

namespace vg {

enum class ControlLimitsMenuItem {
    LclNegative,            // mnuCLLCLNeg
    HideLcl0,               // mnuCLHideLCL0
    HideUcl100,             // mnuCLHideUCL100
    Trend,                  // mnuCLTrend
    AlignToDecimals,        // mnuCLAlignToDP
    WavyAll,                // mnuCLWavyAll
    WavyAdvisable,          // mnuClWavyAdvisable
    WavyToleranceChange,    // mnuCLWavyToleranceChange
    DefaultsHideLcl0,       // mnuCLDefaultsHideLCL0
    DefaultsHideUcl100,     // mnuCLDefaultsHideUCL100
    DefaultsWavyAll,        // mnuCLDefaultsWavyAll
    DefaultsWavyAdvisable,  // mnuCLDefaultsWavyAdvisable
    ProcessUnstable,        // mnuProcessUnstable, on the chart's context menu
};

struct ControlLimitsMenuState {
    bool menuVisible = true;
    MenuItemState lclNegative, hideLcl0, hideUcl100, trend, alignToDecimals;
    MenuItemState wavyAll, wavyAdvisable, wavyToleranceChange;
    MenuItemState defaultsHideLcl0, defaultsHideUcl100, defaultsWavyAll, defaultsWavyAdvisable;
};

// The menu as it opens for the chart; the multiple-chart view hides it.
ControlLimitsMenuState ControlLimitsMenuOnOpen(const WorkingChart& chart, bool multipleChartView);

// Carries out the item: a chart option is one chart command under its undo step; the default
// items change only the settings; the tolerance asks for a percentage; the trend report shows.
void RunControlLimitsMenuItem(ControlLimitsMenuItem item);

// The wavy-limit states of p and u charts as the two menu items step through them.
struct WavyLimits {
    bool wavy = false;
    bool onlyWhenAdvisable = false;
};
WavyLimits AfterWavyAll(WavyLimits limits);
WavyLimits AfterWavyAdvisable(WavyLimits limits);
WavyLimits AfterDefaultsWavyAll(WavyLimits limits);
WavyLimits AfterDefaultsWavyAdvisable(WavyLimits limits);

inline constexpr const char* kAlignToDecimalsMessage =
    "Please note that the control limits will be rounded away from the centre "
    "to ensure that they are displayed at least '3 sd' distance from the (true) central line";

}  // namespace vg
