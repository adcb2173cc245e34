// What the workbook readers share: column letters and cell references, the rectangle of a sheet
// that a read works on and how the start and end indexes narrow it, and the small public
// members of the wizard's form that go with them.
#pragma once

#include <optional>
#include <string>

#include "platform/components/value.h"
#include "runtime/basic_types.h"
#include "tapline/readers/reader_form.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The letters of a column numbered from 1: A to Z, then AA to ZZ, AAA and on without end.
// Error 5 below 1.
std::string ColumnName(Long intColumnNumber);
// The number of column letters of any length, in either case. Error 5 for an empty text or one
// that holds anything but letters; error 6 beyond a 32-bit number.
Long ColumnNumber(const std::string& strColumnName);

// A cell reference split into its column (the leading letters) and its row (the number after
// them, to the nearest whole number): "AB120" is column 28, row 120. Error 5 without letters.
struct CellReference {
    Long column = 0;
    Long row = 0;
};
CellReference SplitCellReference(const std::string& reference);

// The rectangle of a sheet that a read works on, numbered from 1.
struct SheetRange {
    Long startColumn = 1, startRow = 1, endColumn = 1, endRow = 1;

    Long columns() const { return endColumn - startColumn + 1; }
    Long rows() const { return endRow - startRow + 1; }
};

// The range of an address such as "A1:F120"; nothing for an address without ":" (one cell). A
// whole-row address ("3:10") runs from column A to lastColumn, the sheet's last column in use.
std::optional<SheetRange> RangeFromAddress(const std::string& address, Long lastColumn);
// "B3:F120".
std::string RangeAddress(const SheetRange& range);

// Narrows the range by the indexes of the first and the last record (either may be empty): the
// first one replaces the start (a column's letters when rows are fields, else a row number) and
// may move it outside the range; the last one can only shorten it. False when the range is then
// empty.
bool NarrowRange(SheetRange& range, bool rowsAreFields, const std::string& strFindIndex,
                 const std::string& strEndIndex);

// Fills the form's lists from two cell references: the letters of every column and the number of
// every row between them. Error 9 when the bottom right lies left of or above the top left.
void GetSheetColsAndRowsNames(ReaderForm& form, const std::string& strTopLeft, const std::string& strBottomRight);

// The number characters of the value ("0123456789,.Ee-+()") up to its first blank after
// trimming; "" for Null.
std::string StripNumber(const Value& varNumber);

// The text after the last "\" or "/"; the whole text when it holds neither. A ":" is part of a
// file name here, not the end of a drive's name.
std::string FileNameOnlyFromPathAndFileName(const std::string& strPathAndFileName);

}  // namespace vg::tapline

#pragma GCC visibility pop
