// A sheet's cells as text (one line per row, TAB between cells, a cell in double quotes where it
// holds a TAB, a line break or a double quote), and the two results that the workbook readers
// make of it: the grid of a range, and the chosen fields with an index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "runtime/basic_types.h"
#include "tapline/readers/reader_form.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

struct SheetTextCell {
    std::string text;
    bool quoted = false;  // the cell stood in double quotes
};
using SheetTextLine = std::vector<SheetTextCell>;

// The lines of a sheet text. LF, CR LF or CR ends a line; a line break at the very end ends the
// last line and starts none. A cell that begins with a double quote runs to its closing quote:
// TABs and line breaks inside it belong to it and a doubled double quote in it stands for one.
// An empty line holds one empty cell; an empty text has no lines.
std::vector<SheetTextLine> ParseSheetText(std::string_view text);
// The number of cells of the widest line; 0 when there is none.
Long WidestLine(const std::vector<SheetTextLine>& lines);

// The grid of the sheet's rows and columns given (numbered from 1), in their order: element
// (i, j), i from 1, j from 1, holds the cell of rows[i - 1] and columns[j - 1]; column 0 stays
// empty. A cell is its text; Empty where the row's line is shorter; the empty text for a row past
// the end of the text. With plainQuotes the typographic double quotes inside a quoted cell become
// plain ones.
ValueArray SheetGrid(const std::vector<SheetTextLine>& lines, const std::vector<Long>& rows,
                     const std::vector<Long>& columns, bool plainQuotes);

// The chosen fields of the records of a range: its grid (records are the grid's lines, or its
// columns when rows are fields) and the form's lists of the range's column letters and row
// numbers, one element per grid column and line. strFields names the fields from element 1 on
// (column letters, or row numbers when rows are fields). The result is (0 to fields, 0 to the
// last record): element (0, r) the record's index from its list, element (f, r) the cell of field
// f, empty for a field the range lacks. The first offset records are skipped, and the index list
// is cut to the records after them; records at the end whose fields are all empty are left out of
// the result (not of the list). Bug 3021 and the empty array when no record is left.
Value FieldsResult(ReaderForm& form, const ValueArray& grid, bool rowsAreFields,
                   const std::vector<std::string>& strFields, Long offset);

// The empty array that a read gives when it has nothing (Basic's Array()).
Value EmptyResult();

}  // namespace vg::tapline

#pragma GCC visibility pop
