/*
 * Turns a choice in the histogram menu into display flags, and those flags into the request for
 * the drawing code. The six items share one constant table, which supplies names, captions and
 * flags alike. Choosing an item changes only the mode passed in, whereas the two dot-plot toggles
 * write to the working chart inside a ChartCommand and then call EndChartWindowCommand.
 */
#include "varigram/panels/histogram/histogram_display.h"

#include "varigram/commands/chart_command.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

struct ItemChoice {
    const char* name;
    const char* caption;
    bool plottedValues, classes, normalCurve;
};

const ItemChoice& choiceOf(HistogramMenuItem item) {
    // Rows are found by the enumerator's numeric value, so their order must match
    // HistogramMenuItem: HistogramOfData has value 4 and takes the fifth row. A new enumerator
    // needs its row at the same position.
    static const ItemChoice kChoices[] = {
        {"mnuBCBarChart", "Draw &Frequency Diagram", true, false, false},
        {"mnuBCHistogram", "Draw &Histogram", true, true, false},
        {"mnuBCHistogramNormal", "Draw Histogram with &Normal Curve", true, true, true},
        {"mnuBCBarData", "Draw &Frequency Diagram of Data", false, false, false},
        {"mnuBCHistogramData", "Draw &Histogram of Data", false, true, false},
        {"mnuBCHistogramDataNormal", "Draw Histogram of Data with &Normal Curve", false, true, true},
    };
    return kChoices[static_cast<int>(item)];
}

}  // namespace

const char* HistogramMenuItemName(HistogramMenuItem item) { return choiceOf(item).name; }
const char* HistogramMenuItemDesignCaption(HistogramMenuItem item) { return choiceOf(item).caption; }

void ChooseHistogramMenuItem(HistogramDisplayMode& mode, HistogramMenuItem item) {
    const ItemChoice& choice = choiceOf(item);
    mode.blnHistogramShown = true;
    mode.blnHistogramPlottedValues = choice.plottedValues;
    mode.blnHistogramClasses = choice.classes;
    mode.blnHistogramNormalCurve = choice.normalCurve;
}

HistogramMenuState HistogramMenuOnOpen(const WorkingChart& c) {
    HistogramMenuState m;
    const bool controlChart = c.CType == chart_type::kSubgroup || c.CType == chart_type::kSingleMeasurements;
    const std::string suffix = controlChart ? " of Control Chart" : "";
    m.frequencyDiagram.caption = "Draw &Frequency Diagram" + suffix;
    m.histogram.caption = "Draw &Histogram" + suffix;
    if (c.GType != 1) {
        // The suffix belongs in the middle here, giving "Draw Histogram of Control Chart with
        // &Normal Curve", so it cannot simply be appended as for the two captions above.
        m.histogramNormal.caption = "Draw Histogram" + suffix + " with &Normal Curve";
        m.histogramNormal.enabled = true;
    } else {
        m.histogramNormal.caption = "Normal Distribution not applicable for Range Chart";
        m.histogramNormal.enabled = false;
    }
    return m;
}

HistogramRequest HistogramRequestFor(const HistogramDisplayMode& mode, bool severalCells) {
    HistogramRequest r;
    r.mode.plottedValues = mode.blnHistogramPlottedValues;
    r.mode.histogram = mode.blnHistogramClasses;
    r.mode.normalCurve = mode.blnHistogramNormalCurve;
    r.intPlace = severalCells ? Integer{-1} : Integer{0};
    return r;
}

void ToggleDotPlotFromGraph() {
    {
        // The flag changes while the command is alive; the closing brace destroys the command
        // before EndChartWindowCommand runs.
        ChartCommand command(
            {.description = "Dot Plot (from graph)", .undoKind = kUndoDotPlot, .update = WindowUpdate::redrawOnly});
        WorkingChart& c = workingChart();
        c.DPFlag = c.DPFlag == 0 ? kTrue : kFalse;
    }
    EndChartWindowCommand();
}

void ToggleDotPlotLastSplitFromGraph() {
    WorkingChart& c = workingChart();
    // Read before the option changes, because both the description and the new value depend on the
    // old state: a stored 3 gives "Dot Plot for Whole (from graph)" and becomes 0.
    const bool lastSplit = c.DotPlotLastSplitOptions != 0;
    {
        ChartCommand command(
            {.description = std::string(lastSplit ? "Dot Plot for Whole" : "Dot Plot for Last") + " (from graph)",
             .undoKind = kUndoWholeChartWithoutComments,
             .update = WindowUpdate::redrawOnly});
        c.DotPlotLastSplitOptions = lastSplit ? Integer{0} : Integer{1};
        c.DPFlag = kTrue;
    }
    EndChartWindowCommand();
}

}  // namespace vg
