/*
 * Turns the job's selection text into three drawing switches and gives PrintPlotCopies a callback
 * that draws the histogram with them on each copy's page.
 */
#include "varigram/printing/logic/histogram_printing.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/panels/histogram/draw_histogram.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/logic/multiple_printing.h"
#include "varigram/printing/logic/print_settings.h"

namespace vg {

namespace {

constexpr Integer kAllHistogramOptions = 7;

Integer histogramOptionsOf(const std::string& text) {
    try {
        return CInt(Val(text));
    } catch (const BasicError&) {
        ShowMessageBox("Error evaluating internal parameters, DoPrintBarHistogram", kBoxExclamation);
        return kAllHistogramOptions;
    }
}

}  // namespace

void PrintHistogram(PrintJobRun& run) {
    const Integer options = histogramOptionsOf(printSettings().strPrintSelection);
    HistogramRequest request;
    // The options are bits that add up: 5 is 1 + 4, so the points and the normal curve are drawn
    // without the histogram.
    request.mode.plottedValues = (options & 1) != 0;
    request.mode.histogram = (options & 2) != 0;
    request.mode.normalCurve = (options & 4) != 0;
    PrintPlotCopies(run, [&](DrawingTarget& page) { DrawHistogram(page, request); });
}

}  // namespace vg
