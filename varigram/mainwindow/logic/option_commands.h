// The Options, Chart Type, Chart and Help menus' commands that need no window: the chart settings
// toggled directly, the Options menu's state when it opens, cancelling Pareto, the chart made of
// one Pareto category, the scatter plot's partner, the refusal notices and the help documents.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/windowframe/logic/help_documents.h"

namespace vg {

struct WorkingChart;

// Options > Reverse Scale Axis, Dot Plot, LCL Negative and Decimal Places: each changes one
// setting under its own undo step and marks the chart changed. Dot Plot, LCL Negative and the
// decimal places are refused (false) while the data are locked, as their items are disabled then.
void ToggleReverseScale();
bool ToggleDotPlot();
bool ToggleNegativeLcl();
bool SetDecimalPlaces(Integer places);

// The Options menu's items when it opens.
struct OptionsMenuState {
    bool reverseScaleChecked = false;
    bool dotPlotChecked = false, dotPlotEnabled = true;
    bool lclNegativeChecked = false, lclNegativeEnabled = true;
    bool decimalPlacesEnabled = true;
    int decimalPlacesChecked = -1;  // the item 0 to 7 that shows checked, -1 none
    bool paretoEnabled = false;
    std::string paretoCaption = "Paret&o ...";
    std::string paretoTag;  // "no" while Pareto is on
};
OptionsMenuState OptionsMenuFor(const WorkingChart& chart);

// Pareto: the questions, whether starting it asks first (the chart holds a value that would be
// lost), and cancelling it under the undo step "Pareto changes" (recorded only when the user
// agreed, so a declined question leaves the undo and redo history alone).
inline constexpr const char* kParetoStartQuestion = "To start the Pareto analysis, your data will be lost. Continue?";
inline constexpr const char* kParetoCancelQuestion = "Cancelling Pareto will cause your data to be lost. Continue?";
bool ParetoStartAsks(const WorkingChart& chart);
void CancelPareto();

// Pareto Category to Chart: the working chart, a Pareto chart, is kept in its slot and a copy
// becomes a new chart in a new slot, made current, holding the counts of the category (1 to
// ParetoNumber) as its values. Its undo history starts afresh. False when no slot could be added
// or the category is not one of the chart's.
bool MakeParetoCategoryChart(Integer category);
// A category's name as the new chart's file name: one plain file-name component, so that a name
// from the chart's data cannot point the chart's saving at another folder.
std::string ChartFileNameOfCategory(const std::string& name);

// Scatter Plot: a single-measurements or sub-group chart without a partner becomes its own
// partner, with the chart part the side graph shows.
void MakeOwnScatterPartner(WorkingChart& chart, Integer currentSlot);

// The notice with which a command refuses a chart whose splits hold too little data (kind 2 print,
// 4 graph text, 5 scatter plot), and the capability study's refusal.
std::string InsufficientDataText(Integer kind);
std::string CapabilityRefusalText();

}  // namespace vg
