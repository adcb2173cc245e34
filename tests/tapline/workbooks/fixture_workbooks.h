// Test helper: the fixture workbooks, made by LibreOffice from a flat OpenDocument text written
// here, as .xlsx, .xls and .ods. They are made once for each build and kept beside the test
// executable, since each case of a test runs as a process of its own: a lock keeps two cases
// from making them at once, and a new text makes new files.
#pragma once

#include <gtest/gtest.h>
#include <quazip.h>
#include <quazipfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>

#include "tapline/workbooks/office_conversion.h"

namespace vg::tapline::testing {

// The folder of the running test executable.
inline QString executableFolder() {
    return QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

// The three workbooks made from the flat document text, as "<folder>/<stem>.xlsx" and so on;
// the stem names the folder too, so that two fixtures of one test keep apart.
class FixtureWorkbooks {
public:
    FixtureWorkbooks(const QString& stem, const QByteArray& flatDocument) : stem_(stem) {
        const QString name = stem + QLatin1Char('-') + QString::number(qHash(flatDocument), 16);
        folder_ = executableFolder() + QStringLiteral("/workbook_fixtures/") + name;
        QDir().mkpath(QFileInfo(folder_).path());
        QLockFile lock(folder_ + QStringLiteral(".lock"));
        if (!lock.lock()) throw std::runtime_error("the fixture workbooks' lock cannot be taken");
        if (QFileInfo::exists(folder_)) return;
        QTemporaryDir making(folder_ + QStringLiteral("-making-XXXXXX"));
        const QString source = making.filePath(stem + QStringLiteral(".fods"));
        QFile text(source);
        if (!text.open(QIODevice::WriteOnly) || text.write(flatDocument) != flatDocument.size())
            throw std::runtime_error("the fixture's text cannot be written");
        text.close();
        for (const QString& type : {QStringLiteral("xlsx"), QStringLiteral("xls"), QStringLiteral("ods")})
            ConvertWithOffice(source, type, makeFolder(making, type), {});
        QDir().mkpath(folder_ + QStringLiteral("-made"));
        for (const QString& type : {QStringLiteral("xlsx"), QStringLiteral("xls"), QStringLiteral("ods")})
            QFile::rename(making.filePath(type + QLatin1Char('/') + stem + QLatin1Char('.') + type),
                          folder_ + QStringLiteral("-made/") + stem + QLatin1Char('.') + type);
        QDir().rename(folder_ + QStringLiteral("-made"), folder_);
    }

    std::string path(const char* type) const {
        return (folder_ + QLatin1Char('/') + stem_ + QLatin1Char('.') + QLatin1String(type)).toStdString();
    }

private:
    static QString makeFolder(const QTemporaryDir& making, const QString& name) {
        QDir(making.path()).mkpath(name);
        return making.filePath(name);
    }

    QString stem_;
    QString folder_;
};

// Copies a workbook package, with the text from changed to to in one of its parts, as a user's
// program would have saved it; false when the part does not hold the text.
inline bool CopyWithPartChanged(const QString& source, const QString& target, const QString& part,
                                const QByteArray& from, const QByteArray& to) {
    QuaZip in(source), out(target);
    if (!in.open(QuaZip::mdUnzip) || !out.open(QuaZip::mdCreate)) return false;
    bool changed = false;
    for (bool more = in.goToFirstFile(); more; more = in.goToNextFile()) {
        QuaZipFile reading(&in);
        if (!reading.open(QIODevice::ReadOnly)) return false;
        QByteArray bytes = reading.readAll();
        const QString name = reading.getActualFileName();
        reading.close();
        if (name == part && bytes.contains(from)) {
            bytes.replace(from, to);
            changed = true;
        }
        QuaZipFile writing(&out);
        if (!writing.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || writing.write(bytes) != bytes.size())
            return false;
        writing.close();
    }
    out.close();
    return changed;
}

// A flat OpenDocument spreadsheet of the tables given (their XML), with a style "two" that shows
// a number with two decimals.
inline QByteArray FlatSpreadsheet(const QString& tables) {
    return (QStringLiteral(
                R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
                R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
                R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
                R"(xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" office:version="1.2" )"
                R"(office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles><number:number-style style:name="N2"><number:number number:decimal-places="2" )"
                R"(number:min-integer-digits="1"/></number:number-style><style:style style:name="two" )"
                R"(style:family="table-cell" style:data-style-name="N2"/></office:automatic-styles>
<office:body><office:spreadsheet>)") +
            tables + QStringLiteral("</office:spreadsheet></office:body></office:document>\n"))
        .toUtf8();
}

// The XML of one cell: a number when the text reads as one (shown with two decimals when
// twoDecimals), else a text whose lines (split at "\n") are paragraphs; an empty text is an
// empty cell.
inline QString FlatCell(const QString& text, bool twoDecimals = false) {
    if (text.isEmpty()) return QStringLiteral("<table:table-cell/>");
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber)
        return QStringLiteral(
                   R"(<table:table-cell %1office:value-type="float" office:value="%2"><text:p>%2</text:p></table:table-cell>)")
            .arg(twoDecimals ? QStringLiteral(R"(table:style-name="two" )") : QString())
            .arg(number);
    QString paragraphs;
    for (const QString& line : text.split(QLatin1Char('\n')))
        paragraphs += QStringLiteral("<text:p>") + line.toHtmlEscaped() + QStringLiteral("</text:p>");
    return QStringLiteral(R"(<table:table-cell office:value-type="string">)") + paragraphs +
           QStringLiteral("</table:table-cell>");
}

}  // namespace vg::tapline::testing
