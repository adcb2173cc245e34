// The print-job runner: every print of the program runs as one job, chosen by its number, on the
// program's printer, inside the small window that names the chart and the job, shows the page
// being printed and offers Cancel. The window is Qt's (frmcanprint); the jobs and what they ask
// of the printer and the window are here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/printing/logic/page_margins.h"

namespace vg {

// One document on the printer: its pages come out when it ends, none of them when it is
// abandoned. A document left neither ended nor abandoned is abandoned when it goes.
class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    // The page now printed; the first call starts the document (error 482 "Printer error" when
    // the printer cannot print).
    virtual DrawingTarget& Page() = 0;
    // Ends the page and starts the next one.
    virtual void NewPage() = 0;
    // Ends the document: every page comes out (error 482 when that fails).
    virtual void End() = 0;
    // Abandons the document: none of its pages comes out.
    virtual void Abort() = 0;
};

// The program's printer between jobs: what the print options show of it, its orientation, its
// page, and the documents the jobs print on it.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    virtual std::string DeviceName() const = 0;
    // The printer's port (its device), or the file a PDF printer writes.
    virtual std::string Port() const = 0;
    // 1 portrait, 2 landscape.
    virtual Integer Orientation() const = 0;
    // False when the printer refuses the orientation.
    virtual bool SetOrientation(Integer orientation) = 0;
    // The whole page, in twips.
    virtual PageSize Page() const = 0;
    // The strips at the page's edges that the printer cannot reach, in twips: 0 top, 1 right,
    // 2 bottom, 3 left.
    virtual PageMargins UnprintableStrips() const = 0;
    virtual std::unique_ptr<PrintDocument> StartDocument(const std::string& name) = 0;
    // The documents go into one file (a PDF), which each new document would replace.
    virtual bool WritesFile() const { return false; }
};

// The runner's window as a job sees it.
class PrintRunnerWindow {
public:
    virtual ~PrintRunnerWindow() = default;
    virtual void ShowPage(const std::string& text) = 0;    // lblPage
    virtual void ShowDetail(const std::string& text) = 0;  // lblbit
    // Repaints the window now.
    virtual void Refresh() = 0;
    // Lets the window messages that are waiting run once (Cancel is clicked in one of them).
    virtual void LetMessagesRun() = 0;
    // The window's tag is "ok": Cancel has not been pressed.
    virtual bool GoesOn() const = 0;
};

// Thrown by a job that meets Cancel: the runner abandons the document.
struct PrintJobCancelled {};

// What a job prints with: the printer, its document (started on first use) and the window.
class PrintJobRun {
public:
    PrintJobRun(PrinterDevice& printer, PrintRunnerWindow& window, std::string documentName);
    ~PrintJobRun();

    PrinterDevice& printer;
    PrintRunnerWindow& window;

    PrintDocument& Document();
    bool DocumentStarted() const { return document_ != nullptr; }
    // The document ends (its pages come out) or is abandoned (none does); nothing without one.
    void EndDocument();
    void AbandonDocument();

    // Lets the window messages run the number of times, then ends the job when Cancel was
    // pressed (PrintJobCancelled).
    void LetMessagesRunAndCheck(int times = 5);

    // Gives the printer the orientation of the print settings (OrientCode) when it names one;
    // one the printer refuses is forgotten, and the printer prints in its own. A page takes the
    // orientation it has when it starts: call this before the document's first page or before
    // the NewPage that starts the page.
    void TakeOrientation();

private:
    std::string documentName_;
    std::unique_ptr<PrintDocument> document_;
};

using PrintJob = std::function<void(PrintJobRun&)>;

// The jobs by number (kPrintJobChart, ...). The runner knows the chart's, the data table's, the
// multiple pages' and the histogram's; the other parts of the program set theirs. An empty job takes one away.
void SetPrintJob(Integer code, PrintJob job);
PrintJob PrintJobFor(Integer code);

// The job's text in the window ("Graph:", "Scatter Plot:", ...; empty for an unknown code), and
// the window's caption and lblprinting: "Printing " and that text.
std::string PrintJobText(Integer code);
std::string PrintingCaption(Integer code);

// " (Copy: 2)" while more than one copy is printed, else empty.
std::string CopyProgressText(Integer copy, Integer copies);
// "Page: 3" with the copy's text.
std::string PageProgressText(Integer page, Integer copy, Integer copies);

// Runs the job of the code on the printer for the window, the drawing's cancel test answering
// from the window meanwhile. The job's document ends when the job does; Cancel abandons it, and
// so does an error, after its message (exclamation, system-modal): a failed job never leaves a
// document open for the next to print. Job 5 says that it cannot print; an unknown job does
// nothing.
void RunPrintJob(Integer code, PrinterDevice& printer, PrintRunnerWindow& window, const std::string& documentName);

}  // namespace vg
