#include "tapline/workbooks/libreoffice_workbooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "runtime/errors.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/workbooks/workbook_package.h"

namespace vg::tapline {

namespace {

// One sheet (its number follows) as UTF-8 text: TAB between cells, double quotes around a cell
// that needs them, every cell as shown, values rather than formulas.
const QString kSheetText =
    QStringLiteral("txt:Text - txt - csv (StarCalc):9,34,UTF8,1,,0,false,true,true,false,false,");

[[noreturn]] void fail(int number, const QString& description) { raiseError(number, description.toStdString()); }

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

QString existingFile(const std::string& file) {
    const QString path = QString::fromStdString(file);
    if (!QFileInfo(path).isFile()) fail(errnum::kFileNotFound, QStringLiteral("File not found: %1").arg(path));
    return path;
}

// A folder of the read's own for what LibreOffice writes.
QString subfolder(const QTemporaryDir& run, const QString& name) {
    if (!run.isValid() || !QDir(run.path()).mkpath(name))
        fail(errnum::kPathFileAccessError,
             QStringLiteral("No temporary folder could be made for reading a workbook: %1").arg(run.errorString()));
    return run.filePath(name);
}

// The import filter that LibreOffice is to read a workbook that is no package of its XML with:
// a compound document (.xls from 97 on) is read as a workbook or not at all; an older workbook's
// first record or another zip package (.xlsb) is left for LibreOffice to tell. Error 440 for any
// other file, which LibreOffice would read as text and make a sheet of.
QString importFilterOf(const QString& path) {
    QFile file(path);
    const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
    if (start == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return QStringLiteral("MS Excel 97");
    const bool olderWorkbook =
        start.size() >= 2 && start[0] == '\x09' && QByteArray("\x00\x02\x04\x08", 4).contains(start[1]);
    if (olderWorkbook || start.startsWith("PK\x03\x04")) return {};
    fail(errnum::kAutomationError,
         QStringLiteral("LibreOffice could not read \"%1\": it is not a workbook").arg(fileNameOf(path)));
}

// The package whose XML tells the workbook's layout: the file itself, or what LibreOffice makes
// of it as .xlsx in the read's folder. reading is what LibreOffice is to read the file with.
std::unique_ptr<WorkbookPackage> packageOf(const QString& file, const QTemporaryDir& run, OfficeRunOptions& reading) {
    auto package = std::make_unique<WorkbookPackage>(file);
    if (package->kind() != WorkbookPackage::Kind::None) return package;
    reading.importFilter = importFilterOf(file);
    const QStringList written =
        ConvertWithOffice(file, QStringLiteral("xlsx"), subfolder(run, QStringLiteral("xlsx")), reading);
    package = std::make_unique<WorkbookPackage>(written.first());
    if (package->kind() == WorkbookPackage::Kind::None)
        fail(errnum::kAutomationError,
             QStringLiteral("LibreOffice could not read \"%1\" as a workbook").arg(fileNameOf(file)));
    return package;
}

int sheetIndexOf(const WorkbookSheets& sheets, const std::string& sheet, const QString& file) {
    const QString wanted = QString::fromStdString(sheet);
    for (std::size_t i = 0; i < sheets.names.size(); ++i)
        if (QString::fromStdString(sheets.names[i]).compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    fail(errnum::kSubscriptOutOfRange,
         QStringLiteral("The workbook \"%1\" has no sheet named \"%2\"").arg(fileNameOf(file), wanted));
}

}  // namespace

LibreOfficeWorkbooks::LibreOfficeWorkbooks(OfficeRunOptions options) : options_(std::move(options)) {}

WorkbookSheets LibreOfficeWorkbooks::ListSheets(const std::string& file) {
    const QString path = existingFile(file);
    const QTemporaryDir run;
    OfficeRunOptions reading = options_;
    return packageOf(path, run, reading)->sheets();
}

WorkbookSheet LibreOfficeWorkbooks::ReadSheet(const std::string& file, const std::string& sheet) {
    const QString path = existingFile(file);
    const QTemporaryDir run;
    OfficeRunOptions reading = options_;
    const std::unique_ptr<WorkbookPackage> package = packageOf(path, run, reading);
    const int index = sheetIndexOf(package->sheets(), sheet, path);
    WorkbookSheet read = package->layout(index);
    const QStringList written = ConvertWithOffice(path, kSheetText + QString::number(index + 1),
                                                  subfolder(run, QStringLiteral("text")), reading);
    QFile text(written.first());
    if (!text.open(QIODevice::ReadOnly))
        fail(errnum::kPathFileAccessError, QStringLiteral("The text LibreOffice made of \"%1\" cannot be read: %2")
                                               .arg(fileNameOf(path), text.errorString()));
    const QByteArray bytes = text.readAll();
    read.text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return read;
}

void InstallLibreOfficeWorkbooks() {
    OfficeRunOptions options;
    options.whileWaiting = [] {
        if (attachmentServices().processEvents) attachmentServices().processEvents();
    };
    InstallWorkbookSource(std::make_shared<LibreOfficeWorkbooks>(std::move(options)));
}

}  // namespace vg::tapline
