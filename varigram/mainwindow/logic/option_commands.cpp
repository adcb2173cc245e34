/*
 * Changes settings of the working chart for menu commands, and works out menu state and refusal
 * texts. Where a setting can be refused, the test comes first; the ChartCommand is then built and
 * the field changed while it is in scope, so a refused call leaves neither behind. Pareto ends in
 * two ways: CancelPareto drops the categories in place, while MakeParetoCategoryChart works on a
 * copy in a new slot. Where either clears ParetoNumber, it does so before resizing the chart's
 * arrays.
 */
#include "varigram/mainwindow/logic/option_commands.h"

#include "varigram/commands/chart_command.h"
#include "varigram/dataentry/value_store.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/options/program_state.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

// The toggles change what is drawn, not the window's make-up.
ChartChange toggle(const char* description, Integer kind) {
    return {.description = description, .undoKind = kind, .update = WindowUpdate::redrawOnly};
}

// The last test already admits each type numbered 1 or above, so the named types matter where
// their number is lower.
bool paretoCapable(Integer type) {
    using namespace chart_type;
    return type == kRun || type == kSingleMeasurements || type == kC || type == kP || type == kU || type >= 1;
}

// Where the count of point i in category c lies: the Pareto add-on keeps the categories' counts
// after the first 500 values.
Long categoryCountIndex(const WorkingChart& chart, Long point, Integer category) {
    // The counts lie point by point, ParetoNumber of them to a point. With 4 categories, category
    // 3 of point 2 is at 500 + 4 * 2 + 3 - 1 = 510.
    return 500 + Long(chart.ParetoNumber) * point + category - 1;
}

}  // namespace

void ToggleReverseScale() {
    WorkingChart& chart = workingChart();
    // Unlike the three settings below, this one is not refused while the data are locked, and its
    // undo kind covers the whole chart without comments.
    ChartCommand command(toggle("Reverse Scale", kUndoWholeChartWithoutComments));
    chart.blnScaleReversed = !chart.blnScaleReversed;
}

bool ToggleDotPlot() {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked) return false;
    ChartCommand command(toggle("Dot Plot", kUndoDotPlot));
    chart.DPFlag = chart.DPFlag != 0 ? kFalse : kTrue;
    return true;
}

bool ToggleNegativeLcl() {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked) return false;
    ChartCommand command(toggle("LCL Negative", kUndoNegativeLcl));
    chart.NegLcl = chart.NegLcl != 0 ? kFalse : kTrue;
    return true;
}

bool SetDecimalPlaces(Integer places) {
    WorkingChart& chart = workingChart();
    // 0 and 7 are accepted, -1 and 8 refused. A refusal returns before the command is built.
    if (chart.blnDataLocked || places < 0 || places > 7) return false;
    ChartCommand command(toggle("Decimal Places", kUndoDecimalPlaces));
    chart.DecPl[chart.DecPl.lower()] = places;
    return true;
}

OptionsMenuState OptionsMenuFor(const WorkingChart& chart) {
    OptionsMenuState s;
    const bool unlocked = !chart.blnDataLocked;
    s.dotPlotChecked = chart.DPFlag != 0;
    s.lclNegativeChecked = chart.NegLcl != 0;
    s.reverseScaleChecked = chart.blnScaleReversed;
    s.decimalPlacesEnabled = unlocked;
    const Integer places = chart.DecPl[chart.DecPl.lower()];
    // A stored value outside 0 to 7 matches no menu item and gives -1, so that no item shows
    // checked.
    s.decimalPlacesChecked = places >= 0 && places <= 7 ? int(places) : -1;
    s.dotPlotEnabled = unlocked;
    s.lclNegativeEnabled = unlocked;
    s.paretoEnabled = paretoCapable(chart.CType);
    if (chart.ParetoNumber > 0) {
        s.paretoCaption = "No Paret&o ...";
        s.paretoTag = "no";
    }
    return s;
}

bool ParetoStartAsks(const WorkingChart& chart) {
    const bool pChart = chart.CType == chart_type::kP;
    for (Long i = 0; i <= chart.TNVal; ++i) {
        // A P chart is judged by its RDataI flags, other types by XDataI. The flag array may be
        // shorter than TNVal, so a point outside its bounds is passed over and counts as holding
        // no value.
        const BoundedArray<Integer>& flags = pChart ? chart.RDataI : chart.XDataI;
        if (i >= flags.lower() && i <= flags.upper() && flags[i] != 0) return true;
    }
    return false;
}

void CancelPareto() {
    WorkingChart& chart = workingChart();
    ChartCommand command({.description = "Pareto changes", .undoKind = kUndoWholeChart});
    // The count is cleared first because ResizeChartArrays takes only the chart and must find it
    // without categories.
    chart.ParetoNumber = 0;
    ResizeChartArrays(chart);
}

std::string ChartFileNameOfCategory(const std::string& name) {
    std::string file;
    // Each separator, colon or null character becomes one underscore, so the length stays: "A/B"
    // gives "A_B". The names "." and ".." pass this loop unchanged and are replaced afterwards.
    for (const char c : name) file += c == '/' || c == '\\' || c == ':' || c == '\0' ? '_' : c;
    if (file == "." || file == "..") file = std::string(file.size(), '_');
    return file;
}

bool MakeParetoCategoryChart(Integer category) {
    WorkingChart& chart = workingChart();
    if (category < 1 || category > chart.ParetoNumber || category > chart.ParetoNames.upper()) return false;
    // The Pareto chart stays in its slot; its copy goes into a new slot, which becomes current.
    const Integer paretoSlot = coreState().intCurrentChartSlot;
    StoreChartInSlot(paretoSlot);
    const std::optional<Integer> newSlot = AddChartSlot(false);
    if (!newSlot) return false;
    // This is the new slot's own open order. Loading the Pareto chart overwrites the working
    // chart, so the value is taken before the load and put back after it.
    const Integer openOrder = chart.OpenOrder;
    LoadChartFromSlot(paretoSlot);
    chart.OpenOrder = openOrder;
    // The working chart now holds the copy. Were the current slot still the Pareto chart's, the
    // next store under the current slot number would overwrite that chart.
    coreState().intCurrentChartSlot = *newSlot;
    // The undo history belongs to the chart now shown, which is the new one.
    OpenUndoRedoFiles(0);

    ChartCommand command({.description = "Pareto Category to Chart",
                          .recording = UndoRecording::none,
                          .update = WindowUpdate::setupKeepingGrid});
    // A copy of the name, since it is used again after the arrays have been resized.
    const std::string name = chart.ParetoNames[category];
    using namespace chart_type;
    const Integer type = chart.CType;
    if (type == kSubgroup || type == kLinearTrend || type == kCusum) {
        SetNewChartDefaults(chart);
    } else {
        if (type == kP || type == kU || type >= 1) chart.CType = kC;
        // The counts are moved while ParetoNumber still holds, as their positions depend on it.
        // Writing into the same array is harmless to later reads: point i is written at i, and the
        // counts of later points lie beyond 500 + i.
        for (Long i = 0; i <= chart.TNVal; ++i) {
            const Long from = categoryCountIndex(chart, i, category);
            // A position past the end of XData counts as 0, and a count of 0 is then flagged as a
            // point without a value.
            const Single count = from <= chart.XData.upper() ? chart.XData[from] : 0;
            chart.XData[i] = count;
            chart.XDataI[i] = count == 0 ? kFalse : kTrue;
            chart.Comments[i].clear();
        }
        chart.ParetoNumber = 0;
        ResizeChartArrays(chart);
        DerivePoints(chart, 0, chart.TNVal);
        for (Long part = 0; part <= 1; ++part) {
            chart.blnMaxScaleValueAuto[part] = true;
            chart.blnMinScaleValueAuto[part] = true;
            chart.Title[part] = name;
            chart.VAxis[part].clear();
        }
        chart.strVarigramFileName = ChartFileNameOfCategory(name);
        // Save As therefore makes up a name to propose, and takes the new file's own name as the
        // base for relative links, as there is no earlier folder.
        chart.blnVarigramFileNameSetByUser = false;
        chart.blnLimitsUpdated = false;
        chart.intNumberTolerancePairs1Based = 0;
        for (Long line = chart.intNumberSegments1Based.lower(); line <= chart.intNumberSegments1Based.upper(); ++line)
            chart.intNumberSegments1Based[line] = 0;
        chart.blnTargetWithin = false;
        chart.ManualLim = kFalse;
        chart.NumGraphText = 0;
        chart.datChartCreated = LocalNow();
        chart.datChartSaved = 0;
    }
    StoreChartInSlot(*newSlot);
    return true;
}

void MakeOwnScatterPartner(WorkingChart& chart, Integer currentSlot) {
    const bool measured = chart.CType == chart_type::kSingleMeasurements || chart.CType == chart_type::kSubgroup;
    // A negative slot means no partner; slot 0 is a real one and is left alone.
    if (chart.intScatterChartSlot >= 0 || !measured) return;
    chart.intScatterChartSlot = currentSlot;
    chart.intScatterGType = chart.GType;
}

std::string InsufficientDataText(Integer kind) {
    std::string words;
    switch (kind) {
        case 2: words = "print the graph"; break;
        case 4: words = "alter the graph text"; break;
        case 5: words = "draw a scatter plot"; break;
        default: break;
    }
    std::string text = "You have attempted to " + words + ".\nHowever, there is insufficient data to do this." +
                       "\n(Check that there is sufficient data in each split.)";
    if (kind == 4) text += "\n(Text can only be altered on a 'sensible' graph.)";
    return text;
}

std::string CapabilityRefusalText() {
    return "Capbility Studies are only allowed for Single Measurements and Subgroup control charts.\r\n"
           "Also, the control limits must be based on the Mean and not the Median.\r\n\r\n"
           "See the Chart Type screen to change these options.";
}

}  // namespace vg
