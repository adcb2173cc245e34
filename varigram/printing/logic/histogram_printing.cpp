#include "varigram/printing/logic/histogram_printing.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/panels/histogram/draw_histogram.h"
#include "varigram/ports/window_ports.h"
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
    ResetPageGrid();
    run.window.ShowPage(PageProgressText(1, 1, 1));
    run.window.ShowDetail({});
    run.window.Refresh();
    DrawingTarget& page = run.Document().Page();
    page.SetScaleMode(kScalePixels);
    page.SetFontName("arial");
    HistogramRequest request;
    request.mode.plottedValues = (options & 1) != 0;
    request.mode.histogram = (options & 2) != 0;
    request.mode.normalCurve = (options & 4) != 0;
    DrawHistogram(page, request);
    run.LetMessagesRunAndCheck();
}

}  // namespace vg
