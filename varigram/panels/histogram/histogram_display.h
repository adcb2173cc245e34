// The chart window's histogram display: whether it shows the distribution of the chart in place
// of the control chart, of which values, with classes or without and with the normal curve; the
// menu "&Histograms" that sets it, with the captions its first three items take when it opens;
// and the two items of the dot-plot band's context menu that change the chart's dot-plot options.
// The window holds the mode for as long as it is loaded (it is not stored with the chart, and a
// switch to another chart keeps it).
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/histogram/draw_histogram.h"
#include "varigram/panels/logic/statistics_menu.h"

namespace vg {

struct HistogramDisplayMode {
    bool blnHistogramShown = false;          // the histogram in place of the control chart
    bool blnHistogramPlottedValues = false;  // of the values the chart plots, not the individual data
    bool blnHistogramClasses = false;        // a histogram with classes, not a frequency diagram
    bool blnHistogramNormalCurve = false;

    // The window's load and a click on the chart picture go back to the control chart; the
    // other three choices stay until the next histogram command.
    void ShowControlChart() { blnHistogramShown = false; }
};

enum class HistogramMenuItem {
    FrequencyDiagram,        // mnuBCBarChart
    Histogram,               // mnuBCHistogram
    HistogramNormal,         // mnuBCHistogramNormal
    FrequencyDiagramOfData,  // mnuBCBarData (sub-group charts only)
    HistogramOfData,         // mnuBCHistogramData
    HistogramOfDataNormal,   // mnuBCHistogramDataNormal
};

// The item's control name and its caption as designed.
const char* HistogramMenuItemName(HistogramMenuItem item);
const char* HistogramMenuItemDesignCaption(HistogramMenuItem item);

// The item's choice: the histogram is shown, of those values, with or without classes and
// curve. The window then redraws; nothing is recorded and the chart is not changed.
void ChooseHistogramMenuItem(HistogramDisplayMode& mode, HistogramMenuItem item);

// What the first three items show when the menu opens for the chart: " of Control Chart" after
// the captions of sub-group and single-measurement charts; on the lower chart the normal curve
// does not apply. The "of Data" items keep their design captions.
struct HistogramMenuState {
    MenuItemState frequencyDiagram, histogram, histogramNormal;
};
HistogramMenuState HistogramMenuOnOpen(const WorkingChart& chart);

// What the redraw, the sized copy and the print job ask of the histogram drawing.
// severalCells: the window shows more than one chart cell.
HistogramRequest HistogramRequestFor(const HistogramDisplayMode& mode, bool severalCells);

// "&Dot Plot": the dot plot band on or off, as one chart command ("Dot Plot (from graph)").
void ToggleDotPlotFromGraph();
// "&Last Split": the dot plot of the last split only or of the whole chart, and the band on,
// as one chart command ("Dot Plot for Last (from graph)" or "Dot Plot for Whole (from graph)").
// Any stored value but 0 counts as the last split; switching it on stores 1.
void ToggleDotPlotLastSplitFromGraph();

}  // namespace vg
