// The print options window without the window: its chart part options for the chart, and what
// its OK stores in the print settings.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The four options of the chart part: the upper chart, the lower chart, both as two drawings
// ("Bot&h Charts"), both in one drawing ("Charts &Together").
inline constexpr int kPrintUpperChart = 0;
inline constexpr int kPrintLowerChart = 1;
inline constexpr int kPrintBothCharts = 2;
inline constexpr int kPrintChartsTogether = 3;

struct ChartPartOptions {
    // Only the chart's own job on a chart with a lower part offers them.
    bool enabled = false;
    // The names of the chart's two parts, "&" before their first "C" ("Mean &Chart").
    std::string upperCaption, lowerCaption;
    int selected = -1;  // none
};
// From the print settings as they stand (both charts, then together, then the part).
ChartPartOptions ChartPartOptionsFor(const WorkingChart& chart, Integer jobType);

// Whether any point of the chart has a comment (which the comments box needs).
bool ChartHasComments(const WorkingChart& chart);

// What the window's OK stores.
struct PrintOptionsChoice {
    std::string selection;
    bool twoPartitionsPerPage = false;
    bool bold = false;
    bool sized = false;
    bool gridHorizontal = false;
    bool gridVertical = false;
    int chartPart = -1;  // the option selected, -1 for none
    Integer copies = 1;
};
// The selection, two partitions a page, bold, sized, the grid lines, the chart part (for a
// chart with a lower part), the copies; the page grid goes back to one cell and blnNeedsRedraw
// says that the print was confirmed.
void StorePrintOptions(const WorkingChart& chart, const PrintOptionsChoice& choice);

}  // namespace vg
