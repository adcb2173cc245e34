// The program's printer: the desktop's default printer (through CUPS), or, when the desktop has
// none or the user chose it in the printer set-up, a PDF file. Its documents are drawn through
// the printer drawing target. Qt's printer behind it is the printing library's
// (varigram/printing/printer/), loaded when the printer is first asked about.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "varigram/printing/logic/print_job_runner.h"

class QLabel;

namespace vg {

class QtPrinter;

class ProgramPrinter : public PrinterDevice {
public:
    ProgramPrinter();
    ~ProgramPrinter() override;

    // Qt's printer, which follows the desktop's default printer when it is first asked for; the
    // printing library is loaded then. Error 482 saying why when it cannot be.
    QtPrinter& printer() const;
    // Makes the printer follow the desktop's default printer, a PDF file when it has none.
    void FollowDefaultPrinter();
    // Prints into the PDF file (an empty name asks for one when a document starts).
    void PrintToPdf(const QString& fileName);
    bool PrintsToPdf() const;

    // Asks for the PDF file a document writes when none is set: the file, or empty when the
    // user chose none. The default is the desktop's save dialog; nothing in an unattended run.
    std::function<QString()> choosePdfFile;

    std::string DeviceName() const override;
    std::string Port() const override;
    Integer Orientation() const override;
    bool SetOrientation(Integer orientation) override;
    PageSize Page() const override;
    PageMargins UnprintableStrips() const override;
    std::unique_ptr<PrintDocument> StartDocument(const std::string& name) override;
    bool WritesFile() const override { return PrintsToPdf(); }

private:
    mutable std::unique_ptr<QtPrinter> printer_;
};

// The line "Port is" with what the printer is reached by; no line when that is not known.
void ShowPrinterPort(QLabel& label, const PrinterDevice& printer);

// The one printer of the program; printingPrinter() is the one the print windows use, which
// tests may replace (none: the program's).
ProgramPrinter& programPrinter();
PrinterDevice& printingPrinter();
void setPrintingPrinter(PrinterDevice* printer);

}  // namespace vg
