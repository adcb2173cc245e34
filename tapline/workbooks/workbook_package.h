// A workbook's zip package read for its layout: the sheets and the active one, and for one sheet
// the used range and the hidden rows and columns. Office Open XML (.xlsx, .xlsm) and
// OpenDocument (.ods) packages are read; the cells' values are not.
#pragma once

#include <QString>
#include <memory>

#include "tapline/readers/workbook_source.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class WorkbookPackage {
public:
    enum class Kind { None, OfficeOpenXml, OpenDocument };

    // Opens the package; kind() None when the file is no workbook package of either kind.
    explicit WorkbookPackage(const QString& path);
    ~WorkbookPackage();
    WorkbookPackage(const WorkbookPackage&) = delete;
    WorkbookPackage& operator=(const WorkbookPackage&) = delete;

    Kind kind() const { return kind_; }
    // The sheets in the workbook's order and the active one (the first when none is marked).
    // Error 440 when a part of the package cannot be read.
    WorkbookSheets sheets();
    // The used range and the hidden rows and columns of the sheet at the index (from 0); the
    // text is left empty.
    WorkbookSheet layout(int sheetIndex);

private:
    struct Zip;
    QString path_;
    std::unique_ptr<Zip> zip_;
    Kind kind_ = Kind::None;
};

}  // namespace vg::tapline

#pragma GCC visibility pop
