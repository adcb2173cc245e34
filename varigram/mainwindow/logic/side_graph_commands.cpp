/*
 * Works out scales and limits for the parts of a chart, then asks the side graph to draw its scale
 * again. Update needs every segment to pass CheckSplits and otherwise falls back to Auto Scales.
 * It also sets blnLimitsUpdated, the flag that later lets RefreshShownLimits repeat the work. The
 * loops over parts borrow the chart's own GType as the current part, so each loop must be followed
 * by putting the shown part back.
 */
#include "varigram/mainwindow/logic/side_graph_commands.h"

#include "platform/settings/setting_readers.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/commands/chart_command.h"
#include "varigram/mainwindow/logic/option_commands.h"
#include "varigram/mainwindow/logic/side_graph.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"
#include "varigram/stats/scale.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

// Single measurements and sub-group charts have a range part below the data part.
Integer lastPartOf(const WorkingChart& c) {
    // The result is the last part's index, not a count: 1 makes the loops run for parts 0 and 1, 0
    // for part 0 alone.
    return c.CType == chart_type::kSubgroup || c.CType == chart_type::kSingleMeasurements ? 1 : 0;
}

}  // namespace

void AutoScalesCommand() {
    // Recorded and marked changed whatever the splits hold, so that the new scale can be undone
    // and is saved.
    ChartCommand command(
        {.description = "Auto Scales", .undoKind = kUndoWholeChartWithoutComments, .update = WindowUpdate::redrawOnly});
    WorkingChart& c = workingChart();
    const Integer shown = c.GType;
    for (Integer g = 0; g <= lastPartOf(c); ++g) {
        c.GType = g;
        c.sngMaxScaleValue[g] = c.Maxx[g];
        c.sngMinScaleValue[g] = c.Minx[g];
        // With all values at 5, both ends would be 5 and the scale would have no height.
        if (c.Maxx[g] == c.Minx[g]) {
            c.sngMaxScaleValue[g] = c.AMaxx[g];
            c.sngMinScaleValue[g] = c.AMinx[g];
        }
        for (Integer q = 0; q <= 1; ++q) c.blnMaxScaleValueAuto[q] = c.blnMinScaleValueAuto[q] = true;
        CalculateScale(c);
    }
    AskForSideGraphScale(c);
    c.GType = shown;
}

namespace {

// The limits of every part worked out, each scale kept and only widened.
void workOutLimits(WorkingChart& c, ResumeNext& steps) {
    const Integer shown = c.GType;
    for (Integer g = 0; g <= lastPartOf(c); ++g) {
        steps.step([&] {
            c.GType = g;
            ScaleEndModes upper(0, 1);
            ScaleEndModes lower(0, 1);
            for (Integer q = 0; q <= 1; ++q) upper[q] = lower[q] = 1;
            RecalculateChart(c, kRecalcLimits, upper, lower);
        });
    }
    c.GType = shown;
}

}  // namespace

bool UpdateLimitsCommand() {
    BusyScope busy;
    WorkingChart& c = workingChart();
    if (!CheckSplits(c)) {
        AutoScalesCommand();
        return false;
    }
    c.blnLimitsUpdated = true;
    ResumeNext steps;
    workOutLimits(c, steps);
    steps.step([&] {
        const std::string name = Trim(ReadSetting("StartUp", "DiagnosisForSymbolsDLL", ""));
        // This return leaves only the lambda; the scale is still asked for below.
        if (name.empty() || c.blnDataLocked) return;
        // workOutLimits has put GType back, so the name ends in the part shown: "symbols0" or
        // "symbols1".
        CallAddOn(name, true, "symbols" + std::to_string(c.GType));
    });
    AskForSideGraphScale(c);
    return true;
}

bool RefreshShownLimits(WorkingChart& chart) {
    if (!chart.blnLimitsUpdated || !CheckSplits(chart)) return false;
    BusyScope busy;
    ResumeNext steps;
    workOutLimits(chart, steps);
    AskForSideGraphScale(chart);
    return true;
}

void ShowOtherChartPart(WorkingChart& chart) {
    // Swaps 0 and 1, so the caller must have a two-part chart.
    chart.GType = Integer(1 - chart.GType);
    AskForSideGraphScale(chart);
}

void CheckEnoughData(Integer kind) {
    windows().progress.ProcessEvents();
    ShowMessageBox(InsufficientDataText(kind), kBoxExclamation);
}

}  // namespace vg
