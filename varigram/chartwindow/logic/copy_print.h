// Copy and print from the chart window: the sized copy's caption, size and font factor, and the
// print job the Print command sets for the print-job runner.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/printing/logic/print_settings.h"

namespace vg {

// ---- Copies ---------------------------------------------------------------------------

// "Copy a&t 80x80 %".
std::string SizedCopyCaption(Integer percentX, Integer percentY);

struct SizedCopy {
    int width = 0;
    int height = 0;
    // The factor on every font of the copy's drawing: 0 lets the drawing choose.
    Single fontFactor = 0;
};
// The copy of a picture of width x height pixels at the percentages; with fonts scaled, by the
// smaller of the two ratios. A side never comes out below one pixel.
SizedCopy SizedCopyOf(int width, int height, Integer percentX, Integer percentY, bool adjustFontSize);

// ---- Printing -------------------------------------------------------------------------

// What the chart window shows, as the Print command reads it.
struct ChartWindowShows {
    bool multipleChartView = false;
    bool histogram = false;
    Integer part = 0;  // GType
    bool chartsTogether = false;
};
// The job for what the window shows. A choice of both charts or of charts together that the
// user made in the print options stays; otherwise the print follows the window's own display.
void ChoosePrintJob(PrintSettings& job, const ChartWindowShows& shows);

// The histogram's options as the text of a number: 1 for the plotted values, 2 for classes and
// 4 for the normal curve ("7" for all three).
std::string HistogramPrintOptionsText(bool plottedValues, bool classes, bool normalCurve);

}  // namespace vg
