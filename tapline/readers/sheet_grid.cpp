/*
 * Translates between the text forms of sheet positions and numbers, and works out which rectangle
 * a read covers. An address is cut at its colon, each corner is split into letters and a row
 * number, and the resulting range can then be narrowed and written back as an address. Columns and
 * rows count from 1 throughout. Malformed column letters raise an error, while an address without
 * a colon gives an empty optional.
 */
#include "tapline/readers/sheet_grid.h"

#include <limits>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"

namespace vg::tapline {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string numberText(Long n) { return Trim(CStr(n)); }

// The row number at the start of a text, to the nearest whole number.
Long rowNumberOf(const std::string& text) { return CLng(Val(text)); }

}  // namespace

std::string ColumnName(Long intColumnNumber) {
    if (intColumnNumber < 1) raiseError(errnum::kInvalidProcedureCall, "A column is numbered from 1");
    // Letters count from 1 to 26 in every place, with no zero: 26 is Z, 27 AA, 702 ZZ, 703 AAA.
    std::string letters;
    // Taking 1 off before both the remainder and the division is what does without a zero digit.
    // For 28, 27 % 26 = 1 gives B and 27 / 26 = 1 leaves 1, which gives A in front: AB.
    for (Long n = intColumnNumber; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters;
}

Long ColumnNumber(const std::string& strColumnName) {
    if (strColumnName.empty()) raiseError(errnum::kInvalidProcedureCall, "A column needs its letters");
    long long n = 0;
    for (const char c : strColumnName) {
        if (!isLetter(c))
            raiseError(errnum::kInvalidProcedureCall, "\"" + strColumnName + "\" is not the letters of a column");
        n = n * 26 + ((c >= 'a' ? c - 'a' : c - 'A') + 1);
        // Tested after each letter, so the 64-bit sum stops growing just past the 32-bit limit and
        // a very long text cannot overflow it.
        if (n > std::numeric_limits<Long>::max()) raiseError(errnum::kOverflow);
    }
    return static_cast<Long>(n);
}

CellReference SplitCellReference(const std::string& reference) {
    std::size_t k = 0;
    while (k < reference.size() && isLetter(reference[k])) ++k;
    // A reference that starts with anything but a letter leaves an empty column text, which
    // ColumnNumber refuses with error 5.
    return {ColumnNumber(reference.substr(0, k)), rowNumberOf(reference.substr(k))};
}

std::optional<SheetRange> RangeFromAddress(const std::string& address, Long lastColumn) {
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string topLeft = address.substr(0, colon);
    std::string bottomRight = address.substr(colon + 1);
    // A whole-row address names rows only: they run from the first column to the last in use.
    if (!topLeft.empty() && isDigit(topLeft[0])) topLeft = "A" + topLeft;
    if (!bottomRight.empty() && isDigit(bottomRight[0]))
        bottomRight = ColumnName(std::max<Long>(lastColumn, 1)) + bottomRight;
    // The corners are taken as written and not put in order; NarrowRange is what tells an empty
    // range.
    const CellReference start = SplitCellReference(topLeft);
    const CellReference end = SplitCellReference(bottomRight);
    return SheetRange{start.column, start.row, end.column, end.row};
}

std::string RangeAddress(const SheetRange& range) {
    return ColumnName(range.startColumn) + numberText(range.startRow) + ":" + ColumnName(range.endColumn) +
           numberText(range.endRow);
}

bool NarrowRange(SheetRange& range, bool rowsAreFields, const std::string& strFindIndex,
                 const std::string& strEndIndex) {
    // With rows 1 to 30, a first index "5" and a last index "40" give rows 5 to 30. A first index
    // "31" gives 31 to 30, so the result is false, and the range keeps the changed numbers.
    if (!strFindIndex.empty()) {
        if (rowsAreFields)
            range.startColumn = ColumnNumber(strFindIndex);
        else
            range.startRow = rowNumberOf(strFindIndex);
    }
    if (!strEndIndex.empty()) {
        if (rowsAreFields) {
            range.endColumn = std::min(range.endColumn, ColumnNumber(strEndIndex));
        } else {
            range.endRow = std::min(range.endRow, rowNumberOf(strEndIndex));
        }
    }
    return range.endColumn >= range.startColumn && range.endRow >= range.startRow;
}

void GetSheetColsAndRowsNames(ReaderForm& form, const std::string& strTopLeft, const std::string& strBottomRight) {
    const CellReference start = SplitCellReference(strTopLeft);
    const CellReference end = SplitCellReference(strBottomRight);
    // Checked before the lists are built, so on this error the form keeps its former lists.
    if (end.column < start.column || end.row < start.row) raiseError(errnum::kSubscriptOutOfRange);
    std::vector<std::string> columns, rows;
    for (Long c = start.column; c <= end.column; ++c) columns.push_back(ColumnName(c));
    for (Long r = start.row; r <= end.row; ++r) rows.push_back(numberText(r));
    form.setColumnNames(std::move(columns));
    form.setRowNumbers(std::move(rows));
}

std::string StripNumber(const Value& varNumber) {
    if (varNumber.isNull()) return {};
    static constexpr std::string_view kNumberCharacters = "0123456789,.Ee-+()";
    std::string out;
    for (const char c : Trim(varNumber.toText())) {
        // Other characters are skipped, but a blank ends the scan: "$1,250 kg" gives "1,250".
        // Trimming first keeps a leading blank from ending it at once.
        if (c == ' ') break;
        if (kNumberCharacters.find(c) != std::string_view::npos) out += c;
    }
    return out;
}

std::string FileNameOnlyFromPathAndFileName(const std::string& strPathAndFileName) {
    const std::size_t cut = strPathAndFileName.find_last_of("\\/");
    return cut == std::string::npos ? strPathAndFileName : strPathAndFileName.substr(cut + 1);
}

}  // namespace vg::tapline
