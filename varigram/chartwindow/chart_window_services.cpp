// The chart window's own print job, which stands until the print-job runner comes: the desktop's
// print dialog chooses the printer or a PDF file, and the chart is drawn onto it through the
// printer drawing target.
#include "varigram/chartwindow/chart_window_services.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/graphics/printer_target.h"
#include "promptkit/preset_answers.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/drawing/draw_chart.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/histogram/draw_histogram.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/web/hyperlink_dialog.h"

namespace vg {

namespace {

bool hasLowerChart(Integer chartType) {
    return chartType == chart_type::kSingleMeasurements || chartType == chart_type::kSubgroup;
}

bool desktopPrintDialog(QWidget* parent, QPrinter& printer) {
    // Nobody can answer a dialog in an unattended run.
    if (promptkit::unattended()) return false;
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

void ShowHyperlinkDialog(QWidget* parent, HyperlinkEdit& edit) {
    edit.cancelled = true;
    if (promptkit::unattended()) return;
    frmHyperLink dialog(parent);
    dialog.mstrHyperLink = edit.link;
    dialog.mstrHyperLinkName = edit.name;
    dialog.mblnHyperLinkIsAbsolute = edit.absolute;
    dialog.mstrPathForRelativeCalculation = edit.folderForRelative;
    dialog.exec();
    edit.cancelled = dialog.mblnCancel;
    if (edit.cancelled) return;
    edit.link = dialog.mstrHyperLink;
    edit.name = dialog.mstrHyperLinkName;
    edit.absolute = dialog.mblnHyperLinkIsAbsolute;
}

namespace {

// The printer's part of the drawing state while a print job draws, put back afterwards.
class PrintingState {
public:
    explicit PrintingState(DrawingTarget& printer) : part_(workingChart().GType) {
        DrawingState& s = drawingState();
        s.blnPrinting = kTrue;
        s.printer = &printer;
    }
    ~PrintingState() {
        DrawingState& s = drawingState();
        s.blnPrinting = 0;
        s.printer = nullptr;
        workingChart().GType = part_;
    }
    PrintingState(const PrintingState&) = delete;
    PrintingState& operator=(const PrintingState&) = delete;

private:
    Integer part_;
};

}  // namespace

ChartWindowServices& chartWindowServices() {
    static ChartWindowServices services;
    return services;
}

void resetChartWindowServices() { chartWindowServices() = ChartWindowServices{}; }

bool PrintChartJob(QPrinter& printer, const PrintJobValues& values, const PrintJobContent& content) {
    PrinterTarget target(printer);
    if (!target.isActive()) return false;
    {
        PrintingState printing(target);
        WorkingChart& chart = workingChart();
        DrawChartRequest request;
        request.partitionNumber = content.partitionNumber;
        request.drawGraphTexts = true;
        Integer first = content.firstPoint, last = content.lastPoint;
        if (values.blnPrintChartsTogether && hasLowerChart(chart.CType)) {
            request.bothChartParts = true;
            DrawChart(target, first, last, request);
        } else if (values.blnPrintBothCharts && hasLowerChart(chart.CType)) {
            // The data chart on the upper half of the page, the lower chart under it.
            chart.GType = 0;
            request.areaPart = kAreaUpperHalf;
            DrawChart(target, first, last, request);
            first = content.firstPoint;
            last = content.lastPoint;
            chart.GType = 1;
            request.areaPart = kAreaLowerHalf;
            DrawChart(target, first, last, request);
        } else {
            chart.GType = values.intPrintPart;
            DrawChart(target, first, last, request);
        }
    }
    target.finish();
    return true;
}

namespace {

constexpr Integer kAllHistogramOptions = 7;

// The options of the job's text as a number; one beyond the range says so and takes all three.
Integer histogramOptionsOf(const std::string& text) {
    try {
        return CInt(Val(text));
    } catch (const BasicError&) {
        ShowMessageBox("Error evaluating internal parameters, DoPrintBarHistogram", kBoxExclamation);
        return kAllHistogramOptions;
    }
}

}  // namespace

bool PrintHistogramJob(QPrinter& printer, const PrintJobValues& values) {
    const Integer options = histogramOptionsOf(values.strHistogramPrintOptions);
    PrinterTarget target(printer);
    if (!target.isActive()) return false;
    {
        PrintingState printing(target);
        target.SetScaleMode(kScalePixels);
        target.SetFontName("arial");
        HistogramRequest request;
        request.mode.plottedValues = (options & 1) != 0;
        request.mode.histogram = (options & 2) != 0;
        request.mode.normalCurve = (options & 4) != 0;
        DrawHistogram(target, request);
    }
    target.finish();
    return true;
}

void DesktopChartPrintJob::ShowPrintOptions(QWidget*, PrintJobValues&) {
    // There is no print options window yet: the job goes on with the values chosen for it.
    coreState().blnNeedsRedraw = kTrue;
}

void DesktopChartPrintJob::Run(QWidget* parent, const PrintJobValues& values, const PrintJobContent& content) {
    const bool histogram = values.PrintJobType == kPrintJobHistogram;
    if (values.PrintJobType != kPrintJobChart && !histogram) {
        ShowMessageBox("The multiple charts view cannot be printed; please print the charts one at a time.",
                       kBoxInformation);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Varigram"));
    const auto& choose = choosePrinter ? choosePrinter : desktopPrintDialog;
    if (!choose(parent, printer)) return;
    const bool printed = histogram ? PrintHistogramJob(printer, values) : PrintChartJob(printer, values, content);
    if (!printed) ShowMessageBox("The printer could not be started, so the chart was not printed.", kBoxExclamation);
}

}  // namespace vg
