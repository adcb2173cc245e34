// The readers take a sheet's cells as the workbook source shows them, never through the
// clipboard: the user's clipboard is not touched by a read.
#include "tapline/readers/sheet_readers.h"

#include "platform/settings/setting_readers.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/long_wait.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "shared/addon_contract/addon_messages.h"
#include "tapline/attachment/text_routines.h"
#include "tapline/readers/sheet_grid.h"
#include "tapline/readers/sheet_text.h"
#include "varigram/version.h"

namespace vg::tapline {

namespace {

// True when no field is asked for: the list is empty or its first name is. The readers then return
// the grid itself instead of a FieldsResult, and only then does the limit on lines apply.
bool namesMode(const std::vector<std::string>& strFields) { return strFields.empty() || strFields[0].empty(); }

std::string sheetNumberText(Long n) { return Trim(CStr(n)); }

// The numbers first to last that no span hides.
std::vector<Long> visibleLines(Long first, Long last, const std::vector<LineSpan>& hidden) {
    // A first number above the last gives an empty list.
    std::vector<Long> lines;
    for (Long n = first; n <= last; ++n)
        if (!InSpans(hidden, n)) lines.push_back(n);
    return lines;
}

// The hidden lines as positions in the range (from 1 at its first), for the cache text.
std::vector<Long> hiddenPositions(Long first, Long last, const std::vector<LineSpan>& hidden) {
    std::vector<Long> positions;
    for (Long n = first; n <= last; ++n)
        if (InSpans(hidden, n)) positions.push_back(n - first + 1);
    return positions;
}

// The reverse of hiddenPositions: with first 3, position 3 becomes the one-line span 5 to 5. The
// positions must have been counted from the same first line.
std::vector<LineSpan> spansOfPositions(Long first, const std::vector<Long>& positions) {
    std::vector<LineSpan> spans;
    for (const Long p : positions) spans.push_back({first + p - 1, first + p - 1});
    return spans;
}

// "A1:F30\t1\t3\t1\t7\t": the copied range, then the count and positions of its hidden columns and
// of its hidden rows.
std::string cacheText(const std::string& address, const std::vector<Long>& columns, const std::vector<Long>& rows) {
    std::string text = address + "\t";
    // Columns go before rows, and each list is led by its count even when that is 0, because the
    // text is taken apart again in exactly this order.
    for (const std::vector<Long>* list : {&columns, &rows}) {
        text += sheetNumberText(static_cast<Long>(list->size())) + "\t";
        for (const Long p : *list) text += sheetNumberText(p) + "\t";
    }
    return text;
}

// Takes one list off the front of info, which is why info comes by reference: a second call finds
// the next list. The count must be taken first, as it tells how many of the following fields
// belong to this list.
std::vector<Long> cachedPositions(std::string& info) {
    std::vector<Long> positions;
    const Long count = CLng(Val(PopTabField(info)));
    for (Long i = 0; i < count; ++i) positions.push_back(CLng(Val(PopTabField(info))));
    return positions;
}

std::vector<std::string> letters(const std::vector<Long>& columns) {
    std::vector<std::string> names;
    for (const Long c : columns) names.push_back(ColumnName(c));
    return names;
}

std::vector<std::string> numbers(const std::vector<Long>& rows) {
    std::vector<std::string> texts;
    for (const Long r : rows) texts.push_back(sheetNumberText(r));
    return texts;
}

std::vector<Long> run(Long first, Long last) {
    std::vector<Long> numbers;
    for (Long n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// The part of a whole-sheet grid (its line 1 row 1, its column 1 column A) that the range covers;
// what lies outside the grid reads as the empty text.
ValueArray rangeOfGrid(const ValueArray& grid, const SheetRange& range) {
    // Lines run from 1 and columns from 0, but the loop fills columns from 1 on and leaves column
    // 0 as it was created.
    ValueArray part(ValueType::vbVariant, 1, range.rows(), 0, range.columns());
    for (Long k = 1; k <= range.rows(); ++k)
        for (Long c = 1; c <= range.columns(); ++c) {
            const Long row = range.startRow - 1 + k;
            const Long column = range.startColumn - 1 + c;
            part.set(k, c, grid.contains(row, column) ? grid.at(row, column) : Value(std::string()));
        }
    return part;
}

// A read the user cancelled is not told again.
void reportFailure(ReaderForm& form, const BasicError& e, const std::string& label) {
    // The status must be set before it is tested, since endOnError is what tells a cancel from a
    // failure. Bug keeps the number in both cases.
    form.endOnError(e.number());
    if (form.status == ReadStatus::Cancelled) return;
    ShowAddOnMessage(label + "\r\n" + sheetNumberText(e.number()) + ", " + e.description(), kAddOnBoxExclamation, "");
}

// The sheet list of the workbook; on a failure, the error's number in bug, the message that
// the caller makes of the error's description, and "".
template <class Message>
std::string readSheetList(Long& bug, const std::string& strFileName, std::string& strCurrentSheet,
                          const Message& message) {
    // Cleared first, so that 0 afterwards means the list was read, even if it is empty.
    bug = 0;
    try {
        const WorkbookSheets sheets = workbookSource().ListSheets(strFileName);
        // Set only once the listing has succeeded; after a failure the caller's text is unchanged.
        strCurrentSheet = sheets.active;
        return SheetListText(sheets);
    } catch (const BasicError& e) {
        bug = e.number();
        // A cancelled listing shows no message, but its number still reaches the caller through
        // bug. The message text is built only when it is shown.
        if (e.number() != errnum::kUserInterrupt) ShowAddOnMessage(message(e.description()), kAddOnBoxExclamation, "");
        return {};
    }
}

// The sheet list read for the wizard's form, a failure told under the label.
std::string readFormSheetList(ReaderForm& form, const std::string& strFileName, std::string& strCurrentSheet,
                              const std::string& label) {
    form.beginRead();
    std::string list = readSheetList(form.Bug, strFileName, strCurrentSheet,
                                     [&label](const std::string& description) { return label + "\r\n" + description; });
    // readSheetList has written only the number, straight into form.Bug. endOnError adds the
    // matching status, which would otherwise stay Read after a failure.
    if (form.Bug != kReadOk) form.endOnError(form.Bug);
    return list;
}

}  // namespace

std::string SheetListText(const WorkbookSheets& sheets) {
    // The last name gets its tab too, so the text holds as many tabs as sheets, and no sheets give
    // "".
    std::string text;
    for (const std::string& name : sheets.names) text += name + "\t";
    return text;
}

// The setting "LookInOpenExcelForWorkbook" (Varigram, Database) chose a workbook already open in
// a running spreadsheet program. Nothing here reads a running program's workbooks: the setting is
// kept for the settings dialog and changes nothing.
Value ReadXLSheet(ReaderForm& form, const std::string& strFileName, const std::string& strSheet, bool blnRowsAreFields,
                  std::vector<std::string>& strFields, const std::string& strFindIndex, Long offset,
                  const std::string& strEndIndex, Integer intNumLinesToRead) {
    // Outside the try block, so a form without a link raises error 91 to the caller instead of
    // being reported as a failed read.
    clsData& d = form.link();
    form.beginRead();
    try {
        // The flag alone is not enough: the first read with it on finds no array, reads the
        // workbook and fills the cache. Later reads take grid and range from the link and do not
        // ask the workbook source.
        const bool cached = d.blnMultiGettingInfoAfterInitial && d.vMultiCurrentSheet.isArray();
        // A working copy: the fields are popped off it, and the text kept in the link stays whole
        // for the next read.
        std::string info = cached ? d.vMultiCurrentSheetInfo.toText() : std::string();
        WorkbookSheet sheet;
        std::vector<SheetTextLine> lines;
        if (!cached) {
            sheet = workbookSource().ReadSheet(strFileName, strSheet);
            lines = ParseSheetText(sheet.text);
        }
        const std::string address = cached ? PopTabField(info) : sheet.usedRange;
        // Matters only for a whole-row address from the sheet. A cached address was written by
        // RangeAddress, which puts letters in both corners.
        const Long lastColumn = cached ? d.vMultiCurrentSheet.array().upper(2) : WidestLine(lines);
        std::optional<SheetRange> range = RangeFromAddress(address, lastColumn);
        if (!range) {
            // Only Bug tells of this end. The status stays Read and no message is shown, unlike an
            // error that reaches the catch block.
            form.Bug = kNothingUsable;
            return EmptyResult();
        }
        // Must come before the visible lines are worked out, because the grid, the cached address
        // and the form's lists are all made from the narrowed range.
        if (!NarrowRange(*range, blnRowsAreFields, strFindIndex, strEndIndex)) {
            form.Bug = errnum::kNoCurrentRecord;
            return EmptyResult();
        }

        ValueArray grid;
        std::vector<LineSpan> hiddenColumns, hiddenRows;
        if (cached) {
            grid = d.vMultiCurrentSheet.array();
            // Two statements in this order, since each cachedPositions call uses up its part of
            // info: columns first, then rows, as cacheText wrote them.
            hiddenColumns = spansOfPositions(range->startColumn, cachedPositions(info));
            hiddenRows = spansOfPositions(range->startRow, cachedPositions(info));
        } else {
            hiddenColumns = sheet.hiddenColumns;
            hiddenRows = sheet.hiddenRows;
        }
        const std::vector<Long> columns = visibleLines(range->startColumn, range->endColumn, hiddenColumns);
        const std::vector<Long> rows = visibleLines(range->startRow, range->endRow, hiddenRows);
        if (!cached) {
            // A copy is cut so that the form still gets every visible row's number: with 30
            // visible rows and a limit of 10, the grid is asked for 10 rows and the list names 30.
            // A limit of 0 or less means no limit.
            std::vector<Long> gridRows = rows;
            if (namesMode(strFields) && intNumLinesToRead > 0 && gridRows.size() > std::size_t(intNumLinesToRead))
                gridRows.resize(static_cast<std::size_t>(intNumLinesToRead));
            grid = SheetGrid(lines, gridRows, columns, false);
            // The address and the hidden positions both describe the narrowed range, so that the
            // positions count from the start of the address stored beside them.
            if (d.blnMultiGettingInfoAfterInitial) {
                d.vMultiCurrentSheet = Value(grid);
                d.vMultiCurrentSheetInfo = Value(cacheText(
                    RangeAddress(*range), hiddenPositions(range->startColumn, range->endColumn, hiddenColumns),
                    hiddenPositions(range->startRow, range->endRow, hiddenRows)));
            }
        }
        // Only the columns and rows that show are named: none past the range stands for a hidden one.
        form.setColumnNames(letters(columns));
        form.setRowNumbers(numbers(rows));
        // The grid is moved out only on this path; the other one still needs it for the fields.
        if (namesMode(strFields)) return Value(std::move(grid));
        return FieldsResult(form, grid, blnRowsAreFields, strFields, offset);
    } catch (const BasicError& e) {
        // Only a BasicError becomes a message and an empty result; another kind of exception
        // passes on to the caller.
        reportFailure(form, e, "ReadXLSheet:");
        return EmptyResult();
    }
}

Value ReadOpenOfficeSheet(ReaderForm& form, const std::string& strFileName, const std::string& strSheet,
                          bool blnRowsAreFields, std::vector<std::string>& strFields, const std::string& strFindIndex,
                          Long offset, const std::string& strEndIndex, Integer intNumLinesToRead) {
    clsData& d = form.link();
    // Names the step under way for the failure message, so each new value has to be set before the
    // step it describes.
    std::string stage = "Start";
    form.beginRead();
    try {
        // The same cache fields as in ReadXLSheet, but filled differently: the grid starts at A1
        // and is not narrowed, and the info holds the address alone, without hidden lines.
        const bool cached = d.blnMultiGettingInfoAfterInitial && d.vMultiCurrentSheet.isArray();
        std::string address;
        std::vector<SheetTextLine> lines;
        if (cached) {
            std::string info = d.vMultiCurrentSheetInfo.toText();
            address = PopTabField(info);
        } else {
            stage = "exporting text";
            const WorkbookSheet sheet = workbookSource().ReadSheet(strFileName, strSheet);
            stage = "analysing sheet";
            lines = ParseSheetText(sheet.text);
            // The widest line sets the columns, so that a short first line loses nothing; an empty
            // sheet is one empty line.
            const Long count = std::max<Long>(static_cast<Long>(lines.size()), 1);
            // 30 lines whose widest has 6 cells give "A1:F30"; an empty sheet gives "A1:A1".
            address = "A1:" + ColumnName(std::max<Long>(WidestLine(lines), 1)) + sheetNumberText(count);
            // Written before the grid exists. If building the grid then fails, this text alone
            // does not count as a cache, because the test above looks for the array.
            if (d.blnMultiGettingInfoAfterInitial) d.vMultiCurrentSheetInfo = Value(address + "\t");
        }
        stage = "usual handling";
        // The last column is not needed here, as both corners of the address carry letters.
        std::optional<SheetRange> range = RangeFromAddress(address, 1);
        if (!range) {
            form.Bug = kNothingUsable;
            return EmptyResult();
        }
        ValueArray grid;
        if (cached) {
            grid = d.vMultiCurrentSheet.array();
        } else {
            Long count = range->rows();
            if (namesMode(strFields) && intNumLinesToRead > 0) count = std::min<Long>(count, intNumLinesToRead);
            // Rows and columns run from 1, so a cell's place in the grid is its place on the
            // sheet. rangeOfGrid relies on this when it picks out the range.
            grid = SheetGrid(lines, run(1, count), run(1, range->columns()), true);
            if (d.blnMultiGettingInfoAfterInitial) d.vMultiCurrentSheet = Value(grid);
        }
        // Done after the grid is built and cached. Narrowing earlier would cut the cached grid to
        // this read's indexes, and a later read with other indexes could not reach the rest.
        if (!NarrowRange(*range, blnRowsAreFields, strFindIndex, strEndIndex)) {
            form.Bug = errnum::kNoCurrentRecord;
            return EmptyResult();
        }
        form.setColumnNames(letters(run(range->startColumn, range->endColumn)));
        form.setRowNumbers(numbers(run(range->startRow, range->endRow)));
        stage = "ending";
        if (namesMode(strFields)) return Value(std::move(grid));
        // FieldsResult gets only the narrowed part, so that its lines and columns match the lists
        // just set on the form.
        return FieldsResult(form, rangeOfGrid(grid, *range), blnRowsAreFields, strFields, offset);
    } catch (const BasicError& e) {
        // The label carries the program's patch number and the step reached, so a failed parse
        // ends its first line with "-analysing sheet".
        reportFailure(form, e, "ReadOpenOfficeSheet: " + sheetNumberText(build::kVersionPatch) + "-" + stage);
        return EmptyResult();
    }
}

std::string ReadXLSheetsInfo(ReaderForm& form, const std::string& strFileName, std::string& strCurrentSheet) {
    // Differs from ReadOpenOfficeSheetsInfo only in the label above a failure; both list the
    // sheets through the same workbook source.
    return readFormSheetList(form, strFileName, strCurrentSheet, "ReadXLSheetsInfo:");
}

std::string ReadOpenOfficeSheetsInfo(ReaderForm& form, const std::string& strFileName, std::string& strCurrentSheet) {
    return readFormSheetList(form, strFileName, strCurrentSheet, "ReadOpenOfficeSheetsInfo:");
}

std::string ReadXLSheetsInfoForSlicing(Long& Bug, const std::string& strFileName, std::string& strCurrentSheet) {
    // Works without a form, so the outcome is in Bug alone and no read status is set. The lambda
    // may hold the file name by reference because it is used only during this call.
    return readSheetList(Bug, strFileName, strCurrentSheet, [&strFileName](const std::string& description) {
        return "I am unable to read the worksheets in the Excel file. However, any named ranges will "
               "still be readable.\r\n\r\nError in Slicing, ReadXLSheetsInfo:\r\n" +
               description + "\r\n\r\nFile: " + strFileName;
    });
}

}  // namespace vg::tapline
