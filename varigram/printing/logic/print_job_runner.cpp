/*
 * Looks up a print job by number in a shared table, runs it, and sees that its document is ended
 * or abandoned however the job leaves. RunPrintJob puts the window's cancel test into the drawing
 * state and hands the job a PrintJobRun, whose Document opens the document on first use. A normal
 * return ends the document; Cancel, thrown as PrintJobCancelled, and errors abandon it.
 */
#include "varigram/printing/logic/print_job_runner.h"

#include <map>
#include <utility>

#include "promptkit/logic/msgbox_flags.h"
#include "runtime/errors.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/options/program_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/printing/logic/chart_printing.h"
#include "varigram/printing/logic/data_table_printing.h"
#include "varigram/printing/logic/histogram_printing.h"
#include "varigram/printing/logic/multiple_printing.h"
#include "varigram/printing/logic/print_settings.h"

namespace vg {

namespace {

// A static inside the function is built on the first call, so SetPrintJob works even from start-up
// code in another file.
std::map<Integer, PrintJob>& jobs() {
    static std::map<Integer, PrintJob> table = {
        {kPrintJobChart, PrintChart},
        {kPrintJobDataTable, PrintDataTable},
        {kPrintJobMultiplePages, PrintMultipleCharts},
        {kPrintJobHistogram, PrintHistogram},
    };
    return table;
}

// The drawing asks the window whether the job goes on, for the length of a job.
class CancelTestFromWindow {
public:
    // The lambda holds a reference, so the window must outlive this object. The earlier test is
    // kept and put back at the end; a copy would put it back twice, hence no copying.
    explicit CancelTestFromWindow(const PrintRunnerWindow& window)
        : previous_(std::exchange(drawingState().printJobGoesOn, [&window] { return window.GoesOn(); })) {}
    ~CancelTestFromWindow() { drawingState().printJobGoesOn = std::move(previous_); }
    CancelTestFromWindow(const CancelTestFromWindow&) = delete;
    CancelTestFromWindow& operator=(const CancelTestFromWindow&) = delete;

private:
    std::function<bool()> previous_;
};

void showFailure(const std::string& description) {
    ShowMessageBox(description, kBoxExclamation + promptkit::vbSystemModal);
}

}  // namespace

PrintJobRun::PrintJobRun(PrinterDevice& p, PrintRunnerWindow& w, std::string documentName)
    : printer(p), window(w), documentName_(std::move(documentName)) {}

PrintJobRun::~PrintJobRun() { AbandonDocument(); }

PrintDocument& PrintJobRun::Document() {
    if (!document_) document_ = printer.StartDocument(documentName_);
    return *document_;
}

void PrintJobRun::EndDocument() {
    if (!document_) return;
    // Whatever the end gives, the document is over.
    std::unique_ptr<PrintDocument> ending = std::move(document_);
    ending->End();
}

void PrintJobRun::AbandonDocument() {
    if (!document_) return;
    // The member is emptied before Abort runs, so a second call, such as the destructor's after a
    // handler's, finds nothing to do.
    std::unique_ptr<PrintDocument> abandoned = std::move(document_);
    abandoned->Abort();
}

void PrintJobRun::LetMessagesRunAndCheck(int times) {
    // Messages run before the test because the click on Cancel arrives in one of them.
    for (int i = 0; i < times; ++i) window.LetMessagesRun();
    if (!window.GoesOn()) throw PrintJobCancelled{};
}

void PrintJobRun::TakeOrientation() {
    Integer& orientation = appState().options.OrientCode;
    if (orientation != kPortrait && orientation != kLandscape) return;
    // Written through the reference into the program's options, so a refusal outlasts this job
    // until OrientCode is set again, as LoadPageLayout does.
    if (!printer.SetOrientation(orientation)) orientation = kPrinterOwnOrientation;
}

void SetPrintJob(Integer code, PrintJob job) {
    if (job) {
        jobs()[code] = std::move(job);
    } else {
        jobs().erase(code);
    }
}

PrintJob PrintJobFor(Integer code) {
    // Uses find because operator[] would add an empty entry for an unknown number.
    const auto found = jobs().find(code);
    return found == jobs().end() ? PrintJob{} : found->second;
}

std::string PrintJobText(Integer code) {
    switch (code) {
        case kPrintJobChart: return "Graph:";
        case kPrintJobScatterPlot: return "Scatter Plot:";
        case kPrintJobDataTable: return "Data:";
        case kPrintJobMultiplePages: return "Multiple:";
        case kPrintJobHistogram: return "Frequency Diagram/Histogram:";
        case kPrintJobSeveralCharts: return "Multiple Charts";
        default: return {};
    }
}

std::string PrintingCaption(Integer code) { return "Printing " + PrintJobText(code); }

std::string CopyProgressText(Integer copy, Integer copies) {
    return copies > 1 ? " (Copy: " + std::to_string(copy) + ")" : std::string();
}

std::string PageProgressText(Integer page, Integer copy, Integer copies) {
    return "Page: " + std::to_string(page) + CopyProgressText(copy, copies);
}

void RunPrintJob(Integer code, PrinterDevice& printer, PrintRunnerWindow& window, const std::string& documentName) {
    if (code == kPrintJobSeveralCharts) {
        ShowMessageBox("The printing routine for the new multiple charts is not yet written.", kBoxExclamation);
        return;
    }
    const PrintJob job = PrintJobFor(code);
    if (!job) return;
    // Declared before run and so destroyed after it: the cancel test is still in place while run
    // drops a document left over.
    const CancelTestFromWindow cancelTest(window);
    PrintJobRun run(printer, window, documentName);
    try {
        job(run);
        // Inside the try because ending can fail with error 482, which is then shown like an error
        // of the job itself.
        run.EndDocument();
    } catch (const PrintJobCancelled&) {
        run.AbandonDocument();
    } catch (const BasicError& e) {
        // The document goes before the message, so it does not stay open while the box waits for
        // an answer.
        run.AbandonDocument();
        showFailure(e.description());
    } catch (const std::exception& e) {
        run.AbandonDocument();
        showFailure(e.what());
    }
}

}  // namespace vg
