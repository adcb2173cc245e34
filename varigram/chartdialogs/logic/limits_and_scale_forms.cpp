/*
 * Turns what is typed for manual limits and scale bounds into values of the working chart, and
 * supplies the texts shown beforehand. Both OK functions work in the same order: locked data
 * cancel, the text is read into locals, and only when every needed number is valid is a
 * ChartCommand opened and the chart written. A refused entry therefore leaves the chart as it was
 * and the dialog open. Part numbers index the chart's per-part arrays, and ChartHasRangePart
 * decides for captions and limits alike whether part 1 counts.
 */
#include "varigram/chartdialogs/logic/limits_and_scale_forms.h"

#include <optional>
#include <utility>

#include "varigram/commands/chart_command.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale.h"
#include "varigram/stats/scale_text.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

// Puts the chart part shown back when the scale calculation ends, also by an error.
class ChartPartScope {
public:
    // std::exchange stores the new part and hands back the old one in a single step, so the
    // destructor has the value to restore.
    ChartPartScope(WorkingChart& chart, Integer part) : chart_(chart), before_(std::exchange(chart.GType, part)) {}
    ~ChartPartScope() { chart_.GType = before_; }
    // A copy would write the old part back a second time, so copying is ruled out.
    ChartPartScope(const ChartPartScope&) = delete;
    ChartPartScope& operator=(const ChartPartScope&) = delete;

private:
    WorkingChart& chart_;
    Integer before_;
};

}  // namespace

bool ChartHasRangePart(const WorkingChart& chart) {
    return chart.CType == chart_type::kSingleMeasurements || chart.CType == chart_type::kSubgroup;
}

std::string ChartPartName(const WorkingChart& chart, Integer part) {
    return GetChartPartNameForCurrent(chart, kFalse, part, ReadCyclicAddOnInfo(chart) != 0);
}

// The right caption is filled even without a range part, so callers must go by rightApplies and
// not by an empty text.
ManualLimitsCaptions ManualLimitsCaptionsFor(const WorkingChart& chart) {
    if (!ChartHasRangePart(chart)) return {"Limits for your Chart:", "Limits for Moving Range Chart:", false};
    return {"Limits for " + ChartPartName(chart, 0), "Limits for " + ChartPartName(chart, 1), true};
}

DialogOk ManualLimitsOk(const std::array<std::string, 6>& boxes) {
    WorkingChart& c = workingChart();
    if (c.blnDataLocked) return DialogOk::cancelled;
    // Without a range part, boxes 3 to 5 are neither read nor stored, so their contents cannot
    // refuse the OK.
    const std::size_t checked = ChartHasRangePart(c) ? 6 : 3;
    std::array<Single, 6> values{};
    for (std::size_t i = 0; i < checked; ++i) {
        const std::optional<Single> v = ReadEntrySingle(boxes[i], 1E38);
        if (!v) {
            ShowMessageBox("Please re-enter the limits again.", kBoxExclamation);
            return DialogOk::stayOpen;
        }
        values[i] = *v;
    }
    ChartCommand command(ManualLimitsChange());
    // Part p takes values 3p to 3p + 2. With 3 checked only part 0 is written; with 6, part 1
    // follows with values 3, 4 and 5.
    for (std::size_t part = 0; part * 3 < checked; ++part) {
        const Long p = static_cast<Long>(part);
        c.ManualUcl[p] = values[3 * part];
        c.ManualMx[p] = values[3 * part + 1];
        c.ManualLcl[p] = values[3 * part + 2];
    }
    c.ManualLim = kTrue;
    // The opener learns from this flag that the limits were stored, also when the change is part
    // of its own command, whose end raises the flags only later.
    coreState().blnNeedsRedraw = kTrue;
    return DialogOk::confirmed;
}

ScalingView ScalingViewFor(const WorkingChart& chart, Integer part) {
    ScalingView view;
    view.upper = FormatScaleNumber(chart.sngMaxScaleValue[part], chart.pt[part]);
    view.lower = FormatScaleNumber(chart.sngMinScaleValue[part], chart.pt[part]);
    view.upperAuto = chart.blnMaxScaleValueAuto[part];
    view.lowerAuto = chart.blnMinScaleValueAuto[part];
    view.info = ChartHasRangePart(chart) ? "Please select scale limits for the " + ChartPartName(chart, part) + "."
                                         : "Please select scale limits for your Chart.";
    return view;
}

DialogOk ScalingOk(const ScalingEntries& e) {
    WorkingChart& c = workingChart();
    if (c.blnDataLocked) return DialogOk::cancelled;
    const std::optional<Single> lower = ReadEntrySingle(e.lower);
    if (!lower) {
        ShowMessageBox("Please enter a number for the minimum scale limit.", kBoxExclamation);
        return DialogOk::stayOpen;
    }
    const std::optional<Single> upper = ReadEntrySingle(e.upper);
    if (!upper) {
        ShowMessageBox("Please enter a number for the maximum scale limit.", kBoxExclamation);
        return DialogOk::stayOpen;
    }

    ChartCommand command({.description = "Scaling",
                          .undoKind = kUndoWholeChartWithoutComments,
                          .recording = e.noUndo ? UndoRecording::none : UndoRecording::step,
                          .update = WindowUpdate::redrawOnly});
    const Integer p = e.part;
    // Equal Maxx and Minx span no height, so automatic bounds then come from AMaxx and AMinx.
    const bool flat = c.Maxx[p] == c.Minx[p];
    c.blnMaxScaleValueAuto[p] = e.upperAuto;
    c.blnMinScaleValueAuto[p] = e.lowerAuto;
    c.sngMaxScaleValue[p] = e.upperAuto ? (flat ? c.AMaxx[p] : c.Maxx[p]) : *upper;
    c.sngMinScaleValue[p] = e.lowerAuto ? (flat ? c.AMinx[p] : c.Minx[p]) : *lower;
    // Compares the bounds as stored, after automatic ones are filled in. Typed bounds of 12 and 10
    // become 10 and 12; equal bounds pass without a notice.
    if (c.sngMinScaleValue[p] > c.sngMaxScaleValue[p]) {
        ShowMessageBox("The minimum scale limit is greater than the maximum scale limit. They will be swapped over.",
                       kBoxInformation);
        std::swap(c.sngMinScaleValue[p], c.sngMaxScaleValue[p]);
    }
    // CalculateScale is given only the chart, so the part reaches it through GType. Being declared
    // after the command, this scope ends first, and GType is restored before the command finishes.
    ChartPartScope shown(c, p);
    CalculateScale(c);
    return DialogOk::confirmed;
}

}  // namespace vg
