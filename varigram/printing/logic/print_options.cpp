/*
 * Carries the chart part choice between the shared print settings and a window, and writes a
 * confirmed choice back. ChartPartOptionsFor reads those settings to preselect a part, and
 * StorePrintOptions later writes the fields it reads, so the next call preselects what was
 * confirmed. Storing also touches the program options, the page grid and the redraw flag.
 */
#include "varigram/printing/logic/print_options.h"

#include <algorithm>

#include "varigram/model/comment_options.h"
#include "varigram/model/core_state.h"
#include "varigram/options/drawing_startup.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

ChartPartOptions ChartPartOptionsFor(const WorkingChart& chart, Integer jobType) {
    ChartPartOptions options;
    if (!HasLowerChart(chart.CType)) return options;
    const bool cyclic = ReadCyclicAddOnInfo(chart) != 0;
    options.upperCaption = GetChartPartNameForCurrent(chart, kTrue, 0, cyclic);
    options.lowerCaption = GetChartPartNameForCurrent(chart, kTrue, 1, cyclic);
    // Other jobs still get both captions, but leave here with enabled false and selected -1.
    if (jobType != kPrintJobChart) return options;
    options.enabled = true;
    PrintSettings& s = printSettings();
    // The repair is written to the shared settings, not just to the result. Without it a stored
    // part of 3 would be returned as selected and read as kPrintChartsTogether.
    if (s.intPrintChartPart != 0 && s.intPrintChartPart != 1) s.intPrintChartPart = 0;
    if (s.blnPrintBothCharts) {
        options.selected = kPrintBothCharts;
    } else if (s.blnPrintChartsTogether) {
        options.selected = kPrintChartsTogether;
    } else {
        options.selected = s.intPrintChartPart;
    }
    return options;
}

bool ChartHasComments(const WorkingChart& chart) {
    // Stays within both the chart's points and the bounds of Comments: with TNVal 20 and an upper
    // bound of 12 the scan ends at 12. An empty range gives false.
    const Long last = std::min<Long>(chart.TNVal, chart.Comments.upper());
    for (Long i = std::max<Long>(0, chart.Comments.lower()); i <= last; ++i)
        if (HasPointComment(chart, i)) return true;
    return false;
}

void StorePrintOptions(const WorkingChart& chart, const PrintOptionsChoice& choice) {
    PrintSettings& s = printSettings();
    ProgramOptions& o = appState().options;
    s.strPrintSelection = choice.selection;
    s.blnTwoPartitionsPerPage = choice.twoPartitionsPerPage;
    o.PrintBold = choice.bold;
    o.PrintSized = choice.sized;
    // The two ticks form one number: horizontal alone gives 1, vertical alone 2, both 3, neither
    // 0.
    SetGridLineFlags(Integer((choice.gridHorizontal ? 1 : 0) + (choice.gridVertical ? 2 : 0)));
    // Cleared first so that at most one of the two flags is set afterwards. A chart without a
    // lower part keeps these defaults, whatever chartPart holds.
    s.blnPrintBothCharts = s.blnPrintChartsTogether = false;
    s.intPrintChartPart = 0;
    if (HasLowerChart(chart.CType)) {
        if (choice.chartPart == kPrintBothCharts) {
            s.blnPrintBothCharts = true;
        } else if (choice.chartPart == kPrintChartsTogether) {
            s.blnPrintChartsTogether = true;
        } else {
            s.intPrintChartPart = choice.chartPart == kPrintUpperChart ? 0 : 1;
        }
    }
    o.PrintCopies = choice.copies;
    ResetPageGrid();
    coreState().blnNeedsRedraw = kTrue;
}

}  // namespace vg
