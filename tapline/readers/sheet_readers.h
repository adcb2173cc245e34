// The data wizard's readers of workbook sheets, on the reader state of its form: a sheet read as
// the Excel reader does (its used range, hidden rows and columns left out) or as the Calc reader
// does (the whole sheet from A1), and the list of a workbook's sheets. Both read through the
// installed workbook source (workbook_source.h).
#pragma once

#include <string>
#include <vector>

#include "platform/components/value.h"
#include "platform/components/value_array.h"
#include "runtime/basic_types.h"
#include "tapline/readers/reader_form.h"
#include "tapline/readers/workbook_source.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// Reads the sheet's used range, narrowed by the indexes, without its hidden rows and columns.
// Names mode (element 0 of strFields empty): the grid of the range, at most intNumLinesToRead
// lines when that is above 0, and the form's lists of its column letters and row numbers.
// Fields mode: the chosen fields with their index (sheet_text.h FieldsResult). Bug -1 for a used
// range of one cell, 3021 for a range that is empty; a failure shows "ReadXLSheet:" with the
// error's number and description, leaves the number in Bug and gives the empty array. A later
// chart of a multiple-chart run takes the first chart's grid and hidden lines from the link.
Value ReadXLSheet(ReaderForm& form, const std::string& strFileName, const std::string& strSheet, bool blnRowsAreFields,
                  std::vector<std::string>& strFields, const std::string& strFindIndex, Long offset,
                  const std::string& strEndIndex, Integer intNumLinesToRead);

// Reads the whole sheet from A1 to its last line and widest line, every row and column; the
// indexes narrow the lists and the fields, never the grid of names mode. A cell the text quoted
// loses the typographic double quotes in it to plain ones. A failure shows "ReadOpenOfficeSheet: "
// with the library's revision and the stage at which it failed.
Value ReadOpenOfficeSheet(ReaderForm& form, const std::string& strFileName, const std::string& strSheet,
                          bool blnRowsAreFields, std::vector<std::string>& strFields, const std::string& strFindIndex,
                          Long offset, const std::string& strEndIndex, Integer intNumLinesToRead);

// The names of the workbook's sheets, each followed by a TAB, and the active sheet's name in
// strCurrentSheet. A failure shows "ReadXLSheetsInfo:" (or "ReadOpenOfficeSheetsInfo:") with the
// description, leaves the error's number in Bug and gives "".
std::string ReadXLSheetsInfo(ReaderForm& form, const std::string& strFileName, std::string& strCurrentSheet);
std::string ReadOpenOfficeSheetsInfo(ReaderForm& form, const std::string& strFileName, std::string& strCurrentSheet);

// The same list for the slicing window, whose failure message says that the workbook's named
// ranges can still be read, and names the file; the error's number goes to Bug.
std::string ReadXLSheetsInfoForSlicing(Long& Bug, const std::string& strFileName, std::string& strCurrentSheet);

// The sheet list: every name followed by a TAB.
std::string SheetListText(const WorkbookSheets& sheets);

}  // namespace vg::tapline

#pragma GCC visibility pop
