// Where the workbook readers get a workbook's sheets: their names, and one sheet's cells as they
// are shown, its used range and its hidden rows and columns. The program installs the source
// that reads workbooks (LibreOffice in headless mode); tests may install their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

struct WorkbookSheets {
    std::vector<std::string> names;  // in the workbook's order
    std::string active;              // the sheet that is active when the workbook opens
};

// Rows or columns first to last (numbered from 1).
struct LineSpan {
    Long first = 0;
    Long last = 0;
};

struct WorkbookSheet {
    // The cells as shown, one line per row from row 1, TAB between cells from column A on, a
    // cell in double quotes where it holds a TAB, a line break or a double quote.
    std::string text;
    // The smallest rectangle that holds every cell with a value ("B3:F120"); one cell's reference
    // alone for a single cell ("C2"); empty for a sheet without values.
    std::string usedRange;
    std::vector<LineSpan> hiddenColumns;
    std::vector<LineSpan> hiddenRows;
};

bool InSpans(const std::vector<LineSpan>& spans, Long number);

// Every failure raises an error with its number and a description that says what failed: 53 a
// file that is not there, 9 a sheet the workbook lacks, 429 no program to read workbooks with,
// 440 a workbook that could not be read, or a reading that did not end in time.
class WorkbookSource {
public:
    virtual ~WorkbookSource() = default;
    virtual WorkbookSheets ListSheets(const std::string& file) = 0;
    // The sheet of that name, in any letter case.
    virtual WorkbookSheet ReadSheet(const std::string& file, const std::string& sheet) = 0;
};

// Installs the source (nothing: none) and gives the one it replaces; the one in force, error 429
// when none is installed.
std::shared_ptr<WorkbookSource> InstallWorkbookSource(std::shared_ptr<WorkbookSource> source);
WorkbookSource& workbookSource();

}  // namespace vg::tapline

#pragma GCC visibility pop
