// The commands around the main window's side graph: Auto Scales, Update (the limits worked out
// and shown), showing the other chart part, and the notice with which commands refuse a chart
// whose split segments hold too little data.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Auto Scales: every part of the chart gets automatic scales fitted to its data (to the
// alternative extremes when all its values are equal), as one undo step "Auto Scales" that marks
// the chart changed; the side graph redraws its scale.
void AutoScalesCommand();

// Update: with every segment able to have limits, the limits of every part are worked out and
// shown from now on, and the symbols add-on (the setting StartUp/DiagnosisForSymbolsDLL), unless
// the data are locked, sets the symbols of the part shown. Otherwise Auto Scales runs instead.
// True when the limits were worked out. The caller redraws the side graph.
bool UpdateLimitsCommand();

// The limits are worked-out values that an undo or redo does not bring back with the chart: a
// chart whose limits are shown, and whose segments can all have them, gets them worked out again
// (as Update does, without the symbols add-on). True when they were; the caller redraws the side
// graph.
bool RefreshShownLimits(WorkingChart& chart);

// The other part of a two-part chart is shown; its scale is drawn afresh.
void ShowOtherChartPart(WorkingChart& chart);

// The commands that refuse a chart with too little data in a segment: 2 printing the graph, 4
// altering the graph text, 5 drawing a scatter plot.
inline constexpr Integer kNotEnoughDataToPrint = 2;
inline constexpr Integer kNotEnoughDataForGraphText = 4;
inline constexpr Integer kNotEnoughDataForScatterPlot = 5;
// Shows the notice of InsufficientDataText with an OK button and the exclamation icon, after the
// waiting window messages.
void CheckEnoughData(Integer kind);

}  // namespace vg
