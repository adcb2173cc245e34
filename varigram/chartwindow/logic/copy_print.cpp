/*
 * Works out the caption, pixel size and font factor of a scaled copy, and fills the print settings
 * from what the chart window shows. The functions keep no state; ChoosePrintJob alone changes
 * something, the job passed to it.
 */
#include "varigram/chartwindow/logic/copy_print.h"

#include <algorithm>
#include <cmath>

namespace vg {

std::string SizedCopyCaption(Integer percentX, Integer percentY) {
    return "Copy a&t " + std::to_string(percentX) + "x" + std::to_string(percentY) + " %";
}

SizedCopy SizedCopyOf(int width, int height, Integer percentX, Integer percentY, bool adjustFontSize) {
    SizedCopy copy;
    // lround can give 0 for a small picture: 3 pixels at 10 % is 0.3, which rounds to 0 and is
    // raised to 1.
    copy.width = std::max(1, int(std::lround(double(width) * percentX / 100.0)));
    copy.height = std::max(1, int(std::lround(double(height) * percentY / 100.0)));
    // The ratios of the sizes before they are rounded to whole pixels.
    if (adjustFontSize) copy.fontFactor = Single(std::min(percentX, percentY) / 100.0);
    return copy;
}

void ChoosePrintJob(PrintSettings& job, const ChartWindowShows& shows) {
    if (shows.multipleChartView) {
        job.PrintJobType = kPrintJobSeveralCharts;
        return;
    }
    if (shows.histogram) {
        job.PrintJobType = kPrintJobHistogram;
        return;
    }
    job.PrintJobType = kPrintJobChart;
    job.intPrintChartPart = shows.part;
    // If either choice is already set, both stay as they are; the part above is replaced
    // regardless.
    if (!job.blnPrintBothCharts && !job.blnPrintChartsTogether) job.blnPrintChartsTogether = shows.chartsTogether;
}

std::string HistogramPrintOptionsText(bool plottedValues, bool classes, bool normalCurve) {
    // Each option has its own power of two, so sums stay distinct: plotted values with the normal
    // curve give 1 + 4, "5".
    return std::to_string((plottedValues ? 1 : 0) + (classes ? 2 : 0) + (normalCurve ? 4 : 0));
}

}  // namespace vg
