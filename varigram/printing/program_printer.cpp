#include "varigram/printing/program_printer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <filesystem>
#include <system_error>

#include "platform/components/library_on_first_use.h"
#include "platform/graphics/printer_target.h"
#include "platform/shell/temp_files.h"
#include "promptkit/preset_answers.h"
#include "runtime/errors.h"
#include "runtime/seams.h"
#include "varigram/options/program_state.h"
#include "varigram/printing/logic/print_settings.h"
#include "varigram/printing/printer/qt_printer.h"
#include "varigram/printing/printer_queue.h"

namespace vg {

namespace {

constexpr int kPrinterError = 482;

[[noreturn]] void printerError(const std::string& what) { raiseError(kPrinterError, what); }

// The PDF file a document is printed to, chosen in a dialog that starts in the program's current
// folder; the folder of the file chosen becomes the current folder.
QString askForPdfFile() {
    if (promptkit::unattended()) return {};
    ProgramOptions& options = appState().options;
    const QString file = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Print to PDF File"),
                                                      QString::fromStdString(options.CurrentFileDialogFolder),
                                                      QStringLiteral("PDF Files (*.pdf)"));
    if (!file.isEmpty()) FollowChosenFile(options, QFileInfo(file).absoluteFilePath().toStdString());
    return file;
}

// Qt's printer from the printing library, which stays loaded for the process; error 482 saying
// why when the library or its entry is missing or of another version.
std::unique_ptr<QtPrinter> loadQtPrinter() {
    static LibraryOnFirstUse library(kQtPrinterLibraryFile, "The printing library");
    const auto* printing = library.table<QtPrinterLibrary>(kQtPrinterLibraryEntry, kQtPrinterLibraryVersion);
    if (printing == nullptr) printerError("Printer error: " + library.why());
    return printing->newPrinter();
}

void removeFile(std::string& file) {
    if (file.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    file.clear();
}

// One document on the printer. Its pages go into a file of their own until it ends, so that
// an abandoned document leaves nothing behind: beside the PDF file, which the file then
// replaces, so that the file that was there before stays whole; or, for a desktop printer, in
// the temporary folder, handed to the printer's queue as one job when the document ends.
class PrinterDocument : public PrintDocument {
public:
    PrinterDocument(QtPrinter& printer, std::string pdfFile, std::string title)
        : printer_(printer),
          pdfFile_(std::move(pdfFile)),
          title_(std::move(title)),
          chosenFile_(printer.OutputFileName()) {}
    ~PrinterDocument() override { Abort(); }

    DrawingTarget& Page() override {
        if (!target_) begin();
        return *target_;
    }
    void NewPage() override {
        Page();
        if (!target_->NewPage()) printerError("The printer could not start a new page.");
        notePageOrientation();
    }
    void End() override {
        if (!target_) Page();
        target_->finish();
        target_.reset();
        restoreOutput();
        if (toQueue()) {
            handToQueue();
        } else {
            putPdfInPlace();
        }
    }
    void Abort() override {
        if (!target_) return;
        printer_.Abort();
        target_->finish();
        target_.reset();
        restoreOutput();
        removeFile(spool_);
    }

private:
    bool toQueue() const { return pdfFile_.empty(); }
    std::string queueName() const { return printer_.PrinterName().toStdString(); }

    void begin() {
        if (toQueue()) {
            // A printer that went away, or takes no jobs, says so before anything is drawn.
            if (const std::optional<std::string> refusal = QueueRefusal(queueName()))
                printerError("Printer error: the printer \"" + queueName() + "\" cannot print. " + *refusal);
            const std::optional<std::string> spool = MakeUniqueTempFile("vg-print-spool.");
            if (!spool)
                printerError("Printer error: the document for the printer \"" + queueName() +
                             "\" could not be made in the temporary folder.");
            spool_ = *spool;
        } else {
            const std::string folder = std::filesystem::path(pdfFile_).parent_path().string();
            const std::optional<std::string> spool =
                MakeUniqueTempFileIn({folder.empty() ? std::string(".") : folder},
                                     "." + std::filesystem::path(pdfFile_).filename().string() + ".");
            if (!spool) printerError("The PDF file " + pdfFile_ + " could not be made.");
            spool_ = *spool;
        }
        // The name does not end in ".pdf": a desktop printer keeps its own engine and writes
        // the file instead of sending it.
        printer_.SetOutputFileName(QString::fromStdString(spool_));
        target_ = std::make_unique<PrinterTarget>(printer_.Device());
        if (!target_->isActive()) {
            target_.reset();
            restoreOutput();
            removeFile(spool_);
            printerError("Printer error: the printer could not start printing.");
        }
        notePageOrientation();
    }
    void notePageOrientation() {
        if (printer_.Device().pageLayout().orientation() != QPageLayout::Landscape) everyPageLandscape_ = false;
    }
    // The printer keeps the file chosen for it: none for a desktop printer, or when one was
    // asked for this document.
    void restoreOutput() {
        if (toQueue()) {
            printer_.SetOutputFileName(QString());
            return;
        }
        printer_.PrintToPdf(chosenFile_);
    }
    void handToQueue() {
        const std::optional<std::string> refused =
            HandToQueue(queueName(), spool_, title_, printer_.JobOptions(everyPageLandscape_));
        removeFile(spool_);
        if (refused)
            printerError("Printer error: the document could not be handed to the printer \"" + queueName() + "\". " +
                         *refused);
    }
    void putPdfInPlace() {
        std::error_code failed;
        std::filesystem::rename(spool_, pdfFile_, failed);
        if (failed) {
            removeFile(spool_);
            printerError("The PDF file " + pdfFile_ + " could not be written.");
        }
        // Readable as any file the user makes, not only by the user as the spool file was.
        using std::filesystem::perms;
        std::filesystem::permissions(
            pdfFile_, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, failed);
        spool_.clear();
    }

    QtPrinter& printer_;
    std::string pdfFile_;
    std::string title_;
    QString chosenFile_;
    std::string spool_;
    bool everyPageLandscape_ = true;
    std::unique_ptr<PrinterTarget> target_;
};

Single twipsOf(qreal points) { return Single(points * 20); }

}  // namespace

ProgramPrinter::ProgramPrinter() { choosePdfFile = askForPdfFile; }

ProgramPrinter::~ProgramPrinter() = default;

QtPrinter& ProgramPrinter::printer() const {
    if (!printer_) printer_ = loadQtPrinter();
    return *printer_;
}

void ProgramPrinter::FollowDefaultPrinter() { printer().FollowDefaultPrinter(); }

void ProgramPrinter::PrintToPdf(const QString& fileName) { printer().PrintToPdf(fileName); }

bool ProgramPrinter::PrintsToPdf() const { return printer().PrintsToPdf(); }

std::string ProgramPrinter::DeviceName() const {
    if (PrintsToPdf()) return "PDF file";
    return printer().PrinterName().toStdString();
}

std::string ProgramPrinter::Port() const {
    if (PrintsToPdf()) return printer().OutputFileName().toStdString();
    const std::string name = printer().PrinterName().toStdString();
    if (name.empty()) return {};
    const std::string device = QueueDevice(name);
    return device.empty() ? "the CUPS queue " + name : device;
}

void ShowPrinterPort(QLabel& label, const PrinterDevice& printer) {
    const std::string port = printer.Port();
    label.setText(QString::fromStdString("Port is " + port));
    label.setVisible(!port.empty());
}

Integer ProgramPrinter::Orientation() const {
    return printer().Device().pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
}

bool ProgramPrinter::SetOrientation(Integer orientation) {
    if (orientation != kPortrait && orientation != kLandscape) return false;
    return printer().Device().setPageOrientation(orientation == kLandscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
}

PageSize ProgramPrinter::Page() const {
    const QRectF full = printer().Device().pageLayout().fullRect(QPageLayout::Point);
    return {twipsOf(full.width()), twipsOf(full.height())};
}

PageMargins ProgramPrinter::UnprintableStrips() const {
    const QPageLayout layout = printer().Device().pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    return {twipsOf(paint.top() - full.top()), twipsOf(full.right() - paint.right()),
            twipsOf(full.bottom() - paint.bottom()), twipsOf(paint.left() - full.left())};
}

std::unique_ptr<PrintDocument> ProgramPrinter::StartDocument(const std::string& name) {
    // The printer makes the copies of a job's own: it prints each page once.
    printer().NameDocument(QString::fromStdString(name));
    std::string pdfFile;
    if (PrintsToPdf()) {
        QString file = printer().OutputFileName();
        // A printer without a file of its own asks for one for each document.
        if (file.isEmpty() && choosePdfFile) file = choosePdfFile();
        // No file chosen: nothing is printed, as when the job is cancelled.
        if (file.isEmpty()) throw PrintJobCancelled{};
        pdfFile = QFileInfo(file).absoluteFilePath().toStdString();
    }
    return std::make_unique<PrinterDocument>(printer(), pdfFile, name);
}

ProgramPrinter& programPrinter() {
    static ProgramPrinter printer;
    return printer;
}

namespace {
Hook<PrinterDevice*> installedPrinter("setPrintingPrinter");
}  // namespace

PrinterDevice& printingPrinter() { return installedPrinter.filled() ? *installedPrinter.get() : programPrinter(); }

void setPrintingPrinter(PrinterDevice* printer) { installedPrinter.install(printer); }

}  // namespace vg
