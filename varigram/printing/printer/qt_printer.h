// The printing library: the program's printer on Qt's print support (the printer with its
// settings, the desktop's default printer and Qt's print dialog). Only a start that prints, or
// asks about the printer, needs it; the program loads it then (varigram/printing/program_printer.h),
// as it loads its components, so that every other start, a batch run above all, goes without
// Qt's print support. What is drawn on the pages, and where their file goes, is the program's.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace vg {

class QtPrinter {
public:
    virtual ~QtPrinter() = default;

    // What the pages are painted on: the printer itself, with its page layout and resolution.
    virtual QPagedPaintDevice& Device() = 0;

    // Follows the desktop's default printer; a PDF file when the desktop has none.
    virtual void FollowDefaultPrinter() = 0;
    // Prints into the PDF file (an empty name: none chosen yet).
    virtual void PrintToPdf(const QString& fileName) = 0;
    virtual bool PrintsToPdf() const = 0;
    // The desktop printer's name ("queue" or "queue/instance").
    virtual QString PrinterName() const = 0;
    virtual QString OutputFileName() const = 0;
    // The file the pages go into; a desktop printer keeps its own engine for a name that does
    // not end in ".pdf", and writes the file instead of sending it.
    virtual void SetOutputFileName(const QString& fileName) = 0;

    // Names the next document; the printer prints each of its pages once.
    virtual void NameDocument(const QString& name) = 0;
    // Ends the document that is being painted without finishing it.
    virtual void Abort() = 0;
    // The options of a desktop printer's job, as the printer's settings and its dialog give them:
    // the paper, the sides, landscape when every page is (pages of both orientations each keep
    // their own), and what the print dialog chose. No copies: a job prints its copies itself.
    virtual std::vector<std::pair<std::string, std::string>> JobOptions(bool everyPageLandscape) = 0;

    // Qt's print dialog over the printer, named dialogName; whether the user accepted it.
    virtual bool ShowPrintDialog(QWidget* parent, const QString& dialogName) = 0;
};

// The version of this interface; a library of another version is refused.
inline constexpr int kQtPrinterLibraryVersion = 1;

// The library's file, in the folder of the tree's libraries, and its one entry.
inline constexpr const char* kQtPrinterLibraryFile = "libvarigram_printing_printer_qt.so";
inline constexpr const char* kQtPrinterLibraryEntry = "vg_qt_printer_library";

struct QtPrinterLibrary {
    int version = 0;
    // A printer in high resolution that follows the desktop's default printer.
    std::unique_ptr<QtPrinter> (*newPrinter)() = nullptr;
};

}  // namespace vg

// The library exports its entry alone.
#pragma GCC visibility push(default)
extern "C" const vg::QtPrinterLibrary* vg_qt_printer_library();
#pragma GCC visibility pop
