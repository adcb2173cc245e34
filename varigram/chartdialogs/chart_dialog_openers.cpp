/*
 * Runs each chart dialog modally inside a scope object for the window that opened it, then does
 * what that window needs afterwards. Dialogs and openers talk largely through shared state: some
 * openers clear blnNeedsRedraw before the dialog and read it afterwards as its answer, while the
 * scaling dialog is asked directly whether it was cancelled. The order of clearing, showing and
 * reading must therefore be kept.
 */
#include "varigram/chartdialogs/chart_dialog_openers.h"

#include <string>

#include "varigram/chartdialogs/chart_type_dialog.h"
#include "varigram/chartdialogs/colours_dialog.h"
#include "varigram/chartdialogs/logic/limits_and_scale_forms.h"
#include "varigram/chartdialogs/logic/titles_and_pareto_forms.h"
#include "varigram/chartdialogs/manual_limits_dialog.h"
#include "varigram/chartdialogs/number_format_dialog.h"
#include "varigram/chartdialogs/pareto_category_dialog.h"
#include "varigram/chartdialogs/scaling_dialog.h"
#include "varigram/chartdialogs/titles_dialog.h"
#include "varigram/commands/number_format_command.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// The outcome is read while the dialog object still exists; exec returns only once it has closed.
bool showScaling(QWidget* parent, Integer part, bool noUndo) {
    frmscaling dialog(part, noUndo, parent);
    dialog.exec();
    return !dialog.cancelled();
}

}  // namespace

void OpenChartTypeDialog(QWidget* parent, const std::function<void()>& pressUpdate) {
    MainWindowDialogScope opener;
    coreState().blnNeedsRedraw = kFalse;
    {
        // The inner block destroys the dialog before the update and the window's set-up run.
        frmcharttype dialog(parent);
        dialog.exec();
    }
    if (coreState().blnNeedsRedraw == kFalse) return;
    coreState().blnNeedsRedraw = kFalse;
    // An empty std::function throws when called, and the header's default argument is an empty
    // one.
    if (pressUpdate) pressUpdate();
    windows().view.Setup(false);
}

bool OpenManualLimitsDialog(QWidget* parent) {
    MainWindowDialogScope opener;
    coreState().blnNeedsRedraw = kFalse;
    frmmanual dialog(parent);
    dialog.exec();
    const bool stored = coreState().blnNeedsRedraw != kFalse;
    // Only Cancel redraws here; after OK the flag stays set for the caller.
    if (!stored) windows().view.Redraw();
    return stored;
}

bool OpenScalingFromMainWindow(QWidget* parent, Integer part) {
    MainWindowDialogScope opener;
    const WorkingChart& c = workingChart();
    if (part == 1 && c.CType == chart_type::kSingleMeasurements && ReadCyclicAddOnInfo(c) != 0) {
        ShowMessageBox("Please change the scaling for the " + ChartPartName(c, 1) + " from the maximised screen (F9).",
                       kBoxInformation);
        // A refusal must leave no redraw pending from earlier work.
        coreState().blnNeedsRedraw = kFalse;
        return false;
    }
    if (!showScaling(parent, part, false)) return false;
    windows().view.Redraw();
    // The redraw has just been done, so the request is withdrawn.
    coreState().blnNeedsRedraw = kFalse;
    return true;
}

bool OpenScalingFromChartWindow(QWidget* parent, Integer part) {
    ChartWindowDialogScope opener;
    const bool confirmed = showScaling(parent, part, false);
    windows().view.Redraw();
    return confirmed;
}

bool OpenScalingFromHarmoniseWindow(QWidget* parent, Integer part) {
    // Saved before the dialog and restored even after a confirmed change: a chart marked unchanged
    // stays so.
    const bool changed = workingChart().blnChartChanged;
    const bool confirmed = showScaling(parent, part, true);
    workingChart().blnChartChanged = changed;
    return confirmed;
}

void OpenTitlesDialog(QWidget* parent) {
    MainWindowDialogScope opener;
    frmtitles dialog(parent);
    dialog.exec();
}

void OpenColoursDialog(QWidget* parent) {
    MainWindowDialogScope opener;
    frmcolour dialog(parent);
    dialog.exec();
}

std::optional<Integer> OpenParetoCategoryDialog(QWidget* parent) {
    MainWindowDialogScope opener;
    coreState().lngErrorCode = 0;
    // Checked first, so that nobody picks a category whose chart would have no slot.
    if (!FindFreeChartSlot(false)) return std::nullopt;  // the limit of charts has been shown
    coreState().blnNeedsRedraw = kFalse;
    {
        frmParetoCategory dialog(parent);
        dialog.exec();
    }
    // Read from the chart, since the dialog is already gone.
    return ChosenParetoCategory(workingChart());
}

bool OpenNumberFormatDialog(QWidget* parent, Integer which, Single sampleValue, bool skipUndo) {
    MainWindowDialogScope opener;
    // Installed at each call so that the dialog belongs to this parent; EditNumberFormat comes
    // after it.
    InstallNumberFormatDialog(parent);
    std::string text;
    return EditNumberFormat(which, sampleValue, skipUndo, text);
}

}  // namespace vg
