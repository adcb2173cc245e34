// The parts are read as streams, so that a sheet of many thousand rows is never held whole.
// Elements are told by their local names, which are unique within each kind of part.
#include "tapline/workbooks/workbook_package.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <functional>
#include <map>

#include "runtime/errors.h"
#include "tapline/readers/sheet_grid.h"

namespace vg::tapline {

// Defined here and only named in the header, so code that includes the header needs nothing of
// QuaZip. The archive object lives as long as the WorkbookPackage, and sheets() and layout() share
// it.
struct WorkbookPackage::Zip {
    explicit Zip(const QString& path) : zip(path) {}
    QuaZip zip;
};

namespace {

using Attributes = QXmlStreamAttributes;

// XML Schema booleans may be written either way. A missing attribute arrives as an empty view and
// so counts as false.
bool isTrue(QStringView value) { return value == u"1" || value == u"true"; }

// Gives the fallback both when the attribute is absent and when its text is no whole number, so
// callers pass the value that absence means, such as row + 1 for a row without its number.
Long numberAttribute(const Attributes& a, QStringView name, Long otherwise) {
    for (const QXmlStreamAttribute& attribute : a)
        if (attribute.name() == name) {
            bool ok = false;
            const Long n = attribute.value().toLong(&ok);
            return ok ? n : otherwise;
        }
    return otherwise;
}

// Compares local names, so the prefix a file uses does not matter. An absent attribute and an
// empty one look the same to the caller.
QStringView attribute(const Attributes& a, QStringView name) {
    for (const QXmlStreamAttribute& attribute : a)
        if (attribute.name() == name) return attribute.value();
    return {};
}

// The smallest rectangle around the cells with a value.
struct Extent {
    Long top = 0, left = 0, bottom = 0, right = 0;
    // Tells an empty extent from a real one: the zeros above are no cell, and taking them into
    // std::min would pull the top and left edges to 0.
    bool any = false;

    // Bounds are inclusive and count from 1. Adding row 3, column 2 and then row 5, column 1 gives
    // rows 3 to 5 and columns 1 to 2, which address() writes as "A3:B5".
    void add(Long firstRow, Long lastRow, Long firstColumn, Long lastColumn) {
        if (!any) {
            top = firstRow, bottom = lastRow, left = firstColumn, right = lastColumn;
            any = true;
            return;
        }
        top = std::min(top, firstRow), bottom = std::max(bottom, lastRow);
        left = std::min(left, firstColumn), right = std::max(right, lastColumn);
    }
    std::string address() const {
        // A sheet without values has the empty string as its used range, and a single cell is
        // written without a colon, as "B3".
        if (!any) return {};
        const std::string topLeft = ColumnName(left) + std::to_string(top);
        if (top == bottom && left == right) return topLeft;
        return topLeft + ":" + ColumnName(right) + std::to_string(bottom);
    }
};

// A part of the package named relative to the folder of another part ("xl/" and
// "worksheets/sheet1.xml"), or from the package's root when it begins with "/".
QString resolved(const QString& folder, const QString& target) {
    // Entry names in a zip have no leading slash, so "/xl/worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml". Below, cleanPath folds steps upward: "xl/" with "../a.xml" gives
    // "a.xml".
    if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
    return QDir::cleanPath(folder + target);
}

QString folderOf(const QString& part) {
    // The slash stays on the result, so a name can be appended directly: "xl/workbook.xml" gives
    // "xl/", and a part at the root gives an empty string.
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// Relationship ids and their targets, from a relationships part.
std::map<QString, QString> relationships(QXmlStreamReader& xml, const QString& folder, const QString& typeEnding,
                                         QString* ofType) {
    std::map<QString, QString> targets;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            const Attributes a = xml.attributes();
            const QString target = resolved(folder, attribute(a, u"Target").toString());
            targets[attribute(a, u"Id").toString()] = target;
            // A relationship's type is a long URI whose beginning differs between the strict and
            // transitional forms of the format, so its ending is compared. If several match, the
            // last one wins. Callers that want just the map pass a null ofType, and typeEnding is
            // then unused.
            if (ofType != nullptr && attribute(a, u"Type").endsWith(typeEnding)) *ofType = target;
        }
    return targets;
}

// Reads one part of the package with the reader given; false when the part is not there or its
// XML is damaged.
bool readPart(QuaZip& zip, const QString& name, const std::function<void(QXmlStreamReader&)>& read) {
    // The archive has one current entry, which this call moves and the QuaZipFile below opens.
    // Reads therefore follow one another, and a read callback must not select another part of the
    // same archive.
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive)) return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    read(xml);
    // Covers the XML as far as the callback read it. A callback that stops early, as
    // spreadsheetTables does at the end of the wanted table, leaves damage further on unnoticed.
    const bool ok = !xml.hasError();
    file.close();
    return ok;
}

// Does not return, so callers may go on as if the part had been read. The message gives the file's
// name without its folder.
[[noreturn]] void damaged(const QString& path, const QString& part) {
    raiseError(errnum::kAutomationError,
               QStringLiteral("The workbook \"%1\" cannot be read: its part %2 is missing or damaged")
                   .arg(QFileInfo(path).fileName(), part)
                   .toStdString());
}

// ---- Office Open XML ------------------------------------------------------------------------

QString mainPartOf(QuaZip& zip) {
    QString main;
    // The result is ignored on purpose of the fallback: without a readable relationships part, or
    // an entry of this type in it, the usual place of the main part is assumed. The constructor
    // checks that such an entry exists.
    readPart(zip, QStringLiteral("_rels/.rels"),
             [&](QXmlStreamReader& xml) { relationships(xml, QString(), QStringLiteral("/officeDocument"), &main); });
    return main.isEmpty() ? QStringLiteral("xl/workbook.xml") : main;
}

struct SheetEntry {
    QString name;
    // The id of a relationship, not a part name; layout() looks it up in the relationships of the
    // main part.
    QString relationship;
};

std::vector<SheetEntry> workbookSheets(QXmlStreamReader& xml, Long& activeTab) {
    std::vector<SheetEntry> sheets;
    // A workbook can hold one view for each of its windows; the first one decides the active
    // sheet.
    bool viewSeen = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const Attributes a = xml.attributes();
        if (xml.name() == u"workbookView" && !viewSeen) {
            activeTab = numberAttribute(a, u"activeTab", 0);
            viewSeen = true;
        } else if (xml.name() == u"sheet") {
            SheetEntry entry{attribute(a, u"name").toString(), {}};
            // The relationship id is the attribute id in a namespace, usually written r:id. Asking
            // for a namespace rather than the prefix keeps files with another prefix readable.
            for (const QXmlStreamAttribute& at : a)
                if (at.name() == u"id" && !at.namespaceUri().isEmpty()) entry.relationship = at.value().toString();
            sheets.push_back(entry);
        }
    }
    return sheets;
}

// The sheets that the main part lists, and the index of the active one; error 440 when the part
// cannot be read.
std::vector<SheetEntry> listedSheets(QuaZip& zip, const QString& path, const QString& main, Long& activeTab) {
    // activeTab is written only when the part has a workbookView, so callers set it to 0
    // beforehand.
    std::vector<SheetEntry> entries;
    if (!readPart(zip, main, [&](QXmlStreamReader& xml) { entries = workbookSheets(xml, activeTab); }))
        damaged(path, main);
    return entries;
}

WorkbookSheet worksheetLayout(QXmlStreamReader& xml) {
    WorkbookSheet layout;
    Extent extent;
    // The position last seen, needed because row and cell references are optional. After a row
    // with r="5", a row without r is 6, and its cells without r are columns 1, 2 and so on.
    Long row = 0, column = 0;
    bool inCell = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"c") inCell = false;
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        if (name == u"col") {
            const Attributes a = xml.attributes();
            // One col element covers the columns from min to max, so min="3" max="5" adds the
            // single range 3 to 5.
            if (isTrue(attribute(a, u"hidden")))
                layout.hiddenColumns.push_back({numberAttribute(a, u"min", 1), numberAttribute(a, u"max", 1)});
        } else if (name == u"row") {
            const Attributes a = xml.attributes();
            row = numberAttribute(a, u"r", row + 1);
            column = 0;
            if (isTrue(attribute(a, u"hidden"))) layout.hiddenRows.push_back({row, row});
        } else if (name == u"c") {
            const QStringView reference = attribute(xml.attributes(), u"r");
            // Only the column is taken from a reference such as "C7", giving 3; the row comes from
            // the enclosing row element.
            column = reference.isEmpty() ? column + 1 : SplitCellReference(reference.toString().toStdString()).column;
            inCell = true;
        } else if (inCell && (name == u"v" || name == u"is" || name == u"f")) {
            extent.add(row, row, column, column);
        }
    }
    layout.usedRange = extent.address();
    return layout;
}

// ---- OpenDocument ---------------------------------------------------------------------------

bool isHidden(const Attributes& a) {
    const QStringView visibility = attribute(a, u"visibility");
    return visibility == u"collapse" || visibility == u"filter";
}

// Reads content.xml up to the table at the index (or through every table when the index is -1),
// giving each table's name; for the table at the index, its layout.
std::vector<QString> spreadsheetTables(QXmlStreamReader& xml, int wanted, WorkbookSheet* layout) {
    std::vector<QString> names;
    Extent extent;
    // depth counts the open elements. tableDepth and cellDepth hold the depth outside the wanted
    // table and the current cell, so an end tag closes one of them when depth, already lowered,
    // equals it. -1 means none is open and cannot match.
    int depth = 0, tableDepth = -1, cellDepth = -1;
    Long columns = 0, rowFirst = 0, rowLast = 0, cellFirst = 0, cellLast = 0;
    bool cellHasValue = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == cellDepth) {
                // A repeated cell in a repeated row enters as one rectangle: rows 5 to 7 and
                // columns 2 to 3 give B5:C7 from a single element.
                if (cellHasValue) extent.add(rowFirst, rowLast, cellFirst, cellLast);
                cellDepth = -1;
            }
            if (depth == tableDepth) {
                layout->usedRange = extent.address();
                return names;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        const Attributes a = xml.attributes();
        ++depth;
        if (name == u"table" && tableDepth < 0) {
            names.push_back(attribute(a, u"name").toString());
            // With wanted -1 this cannot hold, since names already has an entry. tableDepth then
            // stays -1 and the null layout is not touched.
            if (static_cast<int>(names.size()) - 1 == wanted && layout != nullptr) {
                tableDepth = depth - 1;
            } else {
                // Skipping takes the table's end tag along, so the loop does not see it and depth
                // is lowered by hand.
                xml.skipCurrentElement();
                --depth;
            }
        } else if (tableDepth < 0) {
            continue;
        } else if (name == u"table-column") {
            // One element can stand for a run of equal columns: after 2 columns, a hidden element
            // repeated 3 times adds the range 3 to 5 and leaves the count at 5.
            const Long repeated = numberAttribute(a, u"number-columns-repeated", 1);
            if (isHidden(a)) layout->hiddenColumns.push_back({columns + 1, columns + repeated});
            columns += repeated;
        } else if (name == u"table-row") {
            const Long repeated = numberAttribute(a, u"number-rows-repeated", 1);
            rowFirst = rowLast + 1;
            rowLast += repeated;
            // Cells carry no reference in OpenDocument, so their columns are counted afresh in
            // each row. Covered cells, which lie under a merged one, are counted below too, or the
            // cells after them would shift left.
            cellLast = 0;
            if (isHidden(a)) layout->hiddenRows.push_back({rowFirst, rowLast});
        } else if (name == u"table-cell" || name == u"covered-table-cell") {
            cellFirst = cellLast + 1;
            cellLast += numberAttribute(a, u"number-columns-repeated", 1);
            cellDepth = depth - 1;
            cellHasValue = !attribute(a, u"value-type").isEmpty();
        } else if (name == u"p" && cellDepth >= 0 && depth == cellDepth + 2) {
            cellHasValue = true;
        }
    }
    return names;
}

QString activeTableOf(QuaZip& zip) {
    QString active;
    readPart(zip, QStringLiteral("settings.xml"), [&](QXmlStreamReader& xml) {
        // Stops at the first entry with text. If settings.xml is absent or names no table, the
        // result is empty and sheets() takes the first one.
        while (!xml.atEnd() && active.isEmpty())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"config-item" &&
                attribute(xml.attributes(), u"name") == u"ActiveTable")
                active = xml.readElementText();
    });
    return active;
}

}  // namespace

WorkbookPackage::WorkbookPackage(const QString& path) : path_(path), zip_(std::make_unique<Zip>(path)) {
    // A file that is no zip raises nothing here; kind_ stays None for the caller to see.
    if (!zip_->zip.open(QuaZip::mdUnzip)) return;
    QuaZip& zip = zip_->zip;
    const QString main = mainPartOf(zip);
    // The ending matters: an .xlsb package is built alike, but its main part is binary and could
    // not be read as XML.
    if (main.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) && zip.setCurrentFile(main, QuaZip::csInsensitive)) {
        kind_ = Kind::OfficeOpenXml;
        return;
    }
    if (zip.setCurrentFile(QStringLiteral("content.xml"), QuaZip::csInsensitive)) {
        QByteArray type;
        if (zip.setCurrentFile(QStringLiteral("mimetype"))) {
            QuaZipFile file(&zip);
            if (file.open(QIODevice::ReadOnly)) type = file.readAll();
        }
        // Text documents and presentations hold a content.xml as well, so the declared type must
        // speak of a spreadsheet. A package that declares no type is accepted.
        if (type.isEmpty() || type.contains("spreadsheet")) kind_ = Kind::OpenDocument;
    }
}

WorkbookPackage::~WorkbookPackage() = default;

WorkbookSheets WorkbookPackage::sheets() {
    QuaZip& zip = zip_->zip;
    WorkbookSheets result;
    if (kind_ == Kind::OfficeOpenXml) {
        const QString main = mainPartOf(zip);
        Long activeTab = 0;
        const std::vector<SheetEntry> entries = listedSheets(zip, path_, main, activeTab);
        for (const SheetEntry& e : entries) result.names.push_back(e.name.toStdString());
        // An index outside the list is ignored, and the first sheet becomes the active one below.
        if (activeTab >= 0 && activeTab < static_cast<Long>(entries.size()))
            result.active = result.names[static_cast<std::size_t>(activeTab)];
    } else if (kind_ == Kind::OpenDocument) {
        std::vector<QString> names;
        if (!readPart(zip, QStringLiteral("content.xml"),
                      [&](QXmlStreamReader& xml) { names = spreadsheetTables(xml, -1, nullptr); }))
            damaged(path_, QStringLiteral("content.xml"));
        for (const QString& n : names) result.names.push_back(n.toStdString());
        result.active = activeTableOf(zip).toStdString();
    }
    if (result.active.empty() && !result.names.empty()) result.active = result.names.front();
    return result;
}

WorkbookSheet WorkbookPackage::layout(int sheetIndex) {
    QuaZip& zip = zip_->zip;
    WorkbookSheet layout;
    if (kind_ == Kind::OfficeOpenXml) {
        const QString main = mainPartOf(zip);
        Long activeTab = 0;
        const std::vector<SheetEntry> entries = listedSheets(zip, path_, main, activeTab);
        if (sheetIndex < 0 || sheetIndex >= static_cast<int>(entries.size())) damaged(path_, main);
        // For the main part "xl/workbook.xml" this gives "xl/_rels/workbook.xml.rels", where the
        // targets of the sheets' ids are listed.
        const QString rels =
            folderOf(main) + QStringLiteral("_rels/") + QFileInfo(main).fileName() + QStringLiteral(".rels");
        std::map<QString, QString> targets;
        readPart(zip, rels, [&](QXmlStreamReader& xml) { targets = relationships(xml, folderOf(main), {}, nullptr); });
        const auto target = targets.find(entries[static_cast<std::size_t>(sheetIndex)].relationship);
        // The end test must come first, as there is no part name to read without a target. The
        // error then names the relationships part, otherwise the sheet's own part.
        if (target == targets.end() ||
            !readPart(zip, target->second, [&](QXmlStreamReader& xml) { layout = worksheetLayout(xml); }))
            damaged(path_, target == targets.end() ? rels : target->second);
    } else if (kind_ == Kind::OpenDocument) {
        if (!readPart(zip, QStringLiteral("content.xml"),
                      [&](QXmlStreamReader& xml) { spreadsheetTables(xml, sheetIndex, &layout); }))
            damaged(path_, QStringLiteral("content.xml"));
    }
    return layout;
}

}  // namespace vg::tapline
