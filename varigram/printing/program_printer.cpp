#include "varigram/printing/program_printer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinterInfo>
#include <filesystem>
#include <system_error>

#include "platform/graphics/printer_target.h"
#include "platform/shell/temp_files.h"
#include "promptkit/preset_answers.h"
#include "runtime/errors.h"
#include "varigram/printing/logic/print_settings.h"

namespace vg {

namespace {

constexpr int kPrinterError = 482;

[[noreturn]] void printerError(const std::string& what) { raiseError(kPrinterError, what); }

QString askForPdfFile() {
    if (promptkit::unattended()) return {};
    return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Print to PDF File"), QString(),
                                        QStringLiteral("PDF Files (*.pdf)"));
}

// One document on the printer. A PDF file is written beside its place under a name of its own
// and takes its place only when the document ends, so that an abandoned document leaves no
// file and the file that was there before stays whole.
class PrinterDocument : public PrintDocument {
public:
    PrinterDocument(QPrinter& printer, std::string pdfFile)
        : printer_(printer), pdfFile_(std::move(pdfFile)), chosenFile_(printer.outputFileName()) {}
    ~PrinterDocument() override { Abort(); }

    DrawingTarget& Page() override {
        if (!target_) begin();
        return *target_;
    }
    void NewPage() override {
        Page();
        if (!target_->NewPage()) printerError("The printer could not start a new page.");
    }
    void End() override {
        if (!target_) Page();
        target_->finish();
        target_.reset();
        restoreOutput();
        if (spool_.empty()) return;
        std::error_code failed;
        std::filesystem::rename(spool_, pdfFile_, failed);
        if (failed) {
            std::filesystem::remove(spool_, failed);
            spool_.clear();
            printerError("The PDF file " + pdfFile_ + " could not be written.");
        }
        // Readable as any file the user makes, not only by the user as the spool file was.
        using std::filesystem::perms;
        std::filesystem::permissions(
            pdfFile_, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, failed);
        spool_.clear();
    }
    void Abort() override {
        if (!target_) return;
        // A desktop printer withdraws what it can; a PDF file is not made at all.
        printer_.abort();
        target_->finish();
        target_.reset();
        restoreOutput();
        if (spool_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove(spool_, ignored);
        spool_.clear();
    }

private:
    // The printer keeps the file chosen for it, or none when one was asked for this document.
    void restoreOutput() {
        if (pdfFile_.empty()) return;
        printer_.setOutputFileName(chosenFile_);
        printer_.setOutputFormat(QPrinter::PdfFormat);
    }
    void begin() {
        if (!pdfFile_.empty()) {
            const std::string folder = std::filesystem::path(pdfFile_).parent_path().string();
            const std::optional<std::string> spool =
                MakeUniqueTempFileIn({folder.empty() ? std::string(".") : folder},
                                     "." + std::filesystem::path(pdfFile_).filename().string() + ".");
            if (!spool) printerError("The PDF file " + pdfFile_ + " could not be made.");
            spool_ = *spool;
            printer_.setOutputFileName(QString::fromStdString(spool_));
        }
        target_ = std::make_unique<PrinterTarget>(printer_);
        if (!target_->isActive()) {
            target_.reset();
            restoreOutput();
            std::error_code ignored;
            if (!spool_.empty()) std::filesystem::remove(spool_, ignored);
            spool_.clear();
            printerError("Printer error: the printer could not start printing.");
        }
    }

    QPrinter& printer_;
    std::string pdfFile_;
    QString chosenFile_;
    std::string spool_;
    std::unique_ptr<PrinterTarget> target_;
};

Single twipsOf(qreal points) { return Single(points * 20); }

}  // namespace

ProgramPrinter::ProgramPrinter() : printer_(QPrinter::HighResolution) {
    choosePdfFile = askForPdfFile;
    FollowDefaultPrinter();
}

void ProgramPrinter::FollowDefaultPrinter() {
    const QPrinterInfo desktop = QPrinterInfo::defaultPrinter();
    if (desktop.isNull()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        return;
    }
    printer_.setOutputFormat(QPrinter::NativeFormat);
    printer_.setPrinterName(desktop.printerName());
}

void ProgramPrinter::PrintToPdf(const QString& fileName) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(fileName);
}

std::string ProgramPrinter::DeviceName() const {
    if (PrintsToPdf()) return "PDF file";
    return printer_.printerName().toStdString();
}

std::string ProgramPrinter::Port() const {
    if (PrintsToPdf()) return printer_.outputFileName().toStdString();
    return {};
}

Integer ProgramPrinter::Orientation() const {
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? kLandscape : kPortrait;
}

bool ProgramPrinter::SetOrientation(Integer orientation) {
    if (orientation != kPortrait && orientation != kLandscape) return false;
    return printer_.setPageOrientation(orientation == kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PageSize ProgramPrinter::Page() const {
    const QRectF full = printer_.pageLayout().fullRect(QPageLayout::Point);
    return {twipsOf(full.width()), twipsOf(full.height())};
}

PageMargins ProgramPrinter::UnprintableStrips() const {
    const QPageLayout layout = printer_.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    return {twipsOf(paint.top() - full.top()), twipsOf(full.right() - paint.right()),
            twipsOf(full.bottom() - paint.bottom()), twipsOf(paint.left() - full.left())};
}

std::unique_ptr<PrintDocument> ProgramPrinter::StartDocument(const std::string& name) {
    printer_.setDocName(QString::fromStdString(name));
    // The printer makes the copies of a job's own: it prints each page once.
    printer_.setCopyCount(1);
    std::string pdfFile;
    if (PrintsToPdf()) {
        QString file = printer_.outputFileName();
        // A printer without a file of its own asks for one for each document.
        if (file.isEmpty() && choosePdfFile) file = choosePdfFile();
        // No file chosen: nothing is printed, as when the job is cancelled.
        if (file.isEmpty()) throw PrintJobCancelled{};
        pdfFile = QFileInfo(file).absoluteFilePath().toStdString();
    }
    return std::make_unique<PrinterDocument>(printer_, pdfFile);
}

ProgramPrinter& programPrinter() {
    static ProgramPrinter printer;
    return printer;
}

namespace {
PrinterDevice* installedPrinter = nullptr;
}  // namespace

PrinterDevice& printingPrinter() { return installedPrinter != nullptr ? *installedPrinter : programPrinter(); }

void setPrintingPrinter(PrinterDevice* printer) { installedPrinter = printer; }

}  // namespace vg
