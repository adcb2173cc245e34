#include "varigram/printing/printer/qt_printer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

namespace vg {

namespace {

// The key under which Qt's print dialog leaves the CUPS options it chose on the printer's engine.
const auto kCupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The dialog's choice of "Print to File (PDF)" with the file, in the widgets Qt's print dialog is
// made of (its list of printers ends with that entry); nothing when the dialog has no such choice.
void showPrintToFile(QPrintDialog& dialog, const QString& file) {
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (printers == nullptr || fileName == nullptr) return;
    const int toFile = printers->findText(QPrintDialog::tr("Print to File (PDF)"));
    if (toFile < 0) return;
    printers->setCurrentIndex(toFile);
    if (!file.isEmpty()) fileName->setText(file);
}

class PrintSupportPrinter : public QtPrinter {
public:
    PrintSupportPrinter() : printer_(QPrinter::HighResolution) { FollowDefaultPrinter(); }

    QPagedPaintDevice& Device() override { return printer_; }

    void FollowDefaultPrinter() override {
        const QPrinterInfo desktop = QPrinterInfo::defaultPrinter();
        if (desktop.isNull()) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            return;
        }
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(desktop.printerName());
    }

    void PrintToPdf(const QString& fileName) override {
        // The name first: an empty one turns the printer back to the desktop's.
        printer_.setOutputFileName(fileName);
        printer_.setOutputFormat(QPrinter::PdfFormat);
    }
    bool PrintsToPdf() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
    QString PrinterName() const override { return printer_.printerName(); }
    QString OutputFileName() const override { return printer_.outputFileName(); }
    void SetOutputFileName(const QString& fileName) override { printer_.setOutputFileName(fileName); }

    void NameDocument(const QString& name) override {
        printer_.setDocName(name);
        // The program makes the copies of a job itself.
        printer_.setCopyCount(1);
    }
    void Abort() override { printer_.abort(); }

    std::vector<std::pair<std::string, std::string>> JobOptions(bool everyPageLandscape) override {
        std::vector<std::pair<std::string, std::string>> options{
            {"media", printer_.pageLayout().pageSize().key().toStdString()}};
        const bool portrait = printer_.pageLayout().orientation() == QPageLayout::Portrait;
        switch (printer_.duplex()) {
            case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
            case QPrinter::DuplexAuto:
                options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
                break;
            case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
            case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
        }
        if (everyPageLandscape) options.emplace_back("landscape", "");
        const QStringList chosen = printer_.printEngine()->property(kCupsOptionsProperty).toStringList();
        for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
            options.emplace_back(chosen[i].toStdString(), chosen[i + 1].toStdString());
        return options;
    }

    bool ShowPrintDialog(QWidget* parent, const QString& dialogName) override {
        // Qt's dialog takes the desktop's printer back as it fills its list of printers: a printer
        // that prints to a PDF file is shown as that file once the dialog is up, so that the
        // dialog shows the printer the program prints with and its Print keeps it.
        const bool toPdf = PrintsToPdf();
        const QString pdfFile = printer_.outputFileName();
        QPrintDialog dialog(&printer_, parent);
        dialog.setObjectName(dialogName);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (toPdf) {
            QMetaObject::invokeMethod(
                &dialog, [&dialog, pdfFile] { showPrintToFile(dialog, pdfFile); }, Qt::QueuedConnection);
        }
        return dialog.exec() == QDialog::Accepted;
    }

private:
    QPrinter printer_;
};

std::unique_ptr<QtPrinter> newPrinter() { return std::make_unique<PrintSupportPrinter>(); }

}  // namespace

}  // namespace vg

const vg::QtPrinterLibrary* vg_qt_printer_library() {
    static const vg::QtPrinterLibrary library{vg::kQtPrinterLibraryVersion, vg::newPrinter};
    return &library;
}
