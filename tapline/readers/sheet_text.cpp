/*
 * Turns the tab-separated text of a sheet into lines of cells, picks rows and columns out of them
 * as a grid, and takes chosen fields out of such a grid. ParseSheetText comes first; WidestLine
 * and SheetGrid work on its lines, and FieldsResult works on a grid together with the lists of
 * column letters and row numbers kept in the form. Those lists must match the grid when
 * FieldsResult runs, because it finds a field by its position in one list and then replaces the
 * other.
 */
#include "tapline/readers/sheet_text.h"

#include <algorithm>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"

namespace vg::tapline {

namespace {

constexpr std::string_view kOpeningQuote = "\xE2\x80\x9C";  // U+201C
constexpr std::string_view kClosingQuote = "\xE2\x80\x9D";  // U+201D

std::string withPlainQuotes(const std::string& text) {
    return Replace(Replace(text, kOpeningQuote, "\""), kClosingQuote, "\"");
}

// A zero or a text of blanks counts as filled; a text must have no length at all to be empty.
bool isEmptyCell(const Value& v) {
    return v.isEmpty() || v.isNull() || (v.type() == ValueType::vbString && v.toText().empty());
}

// The quoted cell that opens at text[i]: its text with doubled quotes single; i moves past its
// closing quote (to the end of the text when it never closes).
std::string quotedCell(std::string_view text, std::size_t& i) {
    std::string cell;
    ++i;
    while (i < text.size()) {
        const std::size_t quote = text.find('"', i);
        if (quote == std::string_view::npos) {
            cell.append(text.substr(i));
            i = text.size();
            break;
        }
        cell.append(text.substr(i, quote - i));
        i = quote + 1;
        // Two quotes in a row stand for one and the cell goes on; a single one closes it. The text
        // "a""b" gives the cell a"b.
        if (i < text.size() && text[i] == '"') {
            cell += '"';
            ++i;
        } else {
            break;
        }
    }
    return cell;
}

}  // namespace

std::vector<SheetTextLine> ParseSheetText(std::string_view text) {
    std::vector<SheetTextLine> lines;
    SheetTextLine line;
    SheetTextCell cell;
    // True only before a cell's first character, so a quote further in, as in 5" pipe, stays plain
    // text. What follows a closing quote up to the next separator is appended to the same cell.
    bool cellStarts = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (cellStarts && c == '"') {
            cell.quoted = true;
            cell.text = quotedCell(text, i);
            cellStarts = false;
        } else if (c == '\t') {
            line.push_back(std::move(cell));
            cell = {};
            cellStarts = true;
            ++i;
        } else if (c == '\r' || c == '\n') {
            line.push_back(std::move(cell));
            cell = {};
            lines.push_back(std::move(line));
            line = {};
            cellStarts = true;
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else {
            const std::size_t end = std::min(text.find_first_of("\t\r\n", i), text.size());
            cell.text.append(text.substr(i, end - i));
            cellStarts = false;
            i = end;
        }
    }
    // The last line, unless the text ended with its line break.
    if (!(cellStarts && line.empty()) && !text.empty()) {
        // A text that ends in a TAB still owes its last cell: for an "a" and a TAB, line holds one
        // cell, and an empty second one is added here.
        line.push_back(std::move(cell));
        lines.push_back(std::move(line));
    }
    return lines;
}

Long WidestLine(const std::vector<SheetTextLine>& lines) {
    std::size_t widest = 0;
    for (const SheetTextLine& line : lines) widest = std::max(widest, line.size());
    return static_cast<Long>(widest);
}

ValueArray SheetGrid(const std::vector<SheetTextLine>& lines, const std::vector<Long>& rows,
                     const std::vector<Long>& columns, bool plainQuotes) {
    const Long n = static_cast<Long>(rows.size());
    const Long m = static_cast<Long>(columns.size());
    ValueArray grid(ValueType::vbVariant, 1, n, 0, m);
    for (Long i = 1; i <= n; ++i) {
        const Long row = rows[static_cast<std::size_t>(i - 1)];
        if (row < 1 || row > static_cast<Long>(lines.size())) {
            for (Long j = 1; j <= m; ++j) grid.set(i, j, Value(std::string()));
            continue;
        }
        const SheetTextLine& line = lines[static_cast<std::size_t>(row - 1)];
        for (Long j = 1; j <= m; ++j) {
            const Long column = columns[static_cast<std::size_t>(j - 1)];
            if (column < 1 || column > static_cast<Long>(line.size())) continue;
            const SheetTextCell& cell = line[static_cast<std::size_t>(column - 1)];
            grid.set(i, j, Value(plainQuotes && cell.quoted ? withPlainQuotes(cell.text) : cell.text));
        }
    }
    return grid;
}

Value EmptyResult() { return Value(ValueArray()); }

Value FieldsResult(ReaderForm& form, const ValueArray& grid, bool rowsAreFields,
                   const std::vector<std::string>& strFields, Long offset) {
    const Long skip = std::max<Long>(offset, 0);
    const Long fields = static_cast<Long>(strFields.size()) - 1;
    const Long records = rowsAreFields ? grid.upper(2) : grid.upper(1);
    // The last record after the skip, counted from 0: 10 records with offset 3 give 6, that is
    // seven records, read from grid positions 4 to 10. An offset that reaches the number of
    // records makes it negative, and the form's lists are then left as they were.
    const Long last = records - 1 - skip;
    if (last < 0) {
        form.Bug = errnum::kNoCurrentRecord;
        return EmptyResult();
    }
    // The list that indexes the records, cut to the records after the skip.
    const std::vector<std::string>& indexes = rowsAreFields ? form.columnNames() : form.rowNumbers();
    // The skip is held to the list's length, as moving an iterator past the end is undefined.
    // Records beyond a list that is too short get "" as their index.
    const auto first = indexes.begin() + std::min<std::ptrdiff_t>(skip, static_cast<std::ptrdiff_t>(indexes.size()));
    std::vector<std::string> kept(first, first + std::min<std::ptrdiff_t>(last + 1, indexes.end() - first));

    ValueArray result(ValueType::vbVariant, 0, fields, 0, last);
    for (Long r = 0; r <= last; ++r)
        result.set(0, r, Value(static_cast<std::size_t>(r) < kept.size() ? kept[static_cast<std::size_t>(r)] : ""));
    for (Long f = 1; f <= fields; ++f) {
        const std::string& wanted = strFields[static_cast<std::size_t>(f)];
        // The grid column (or line, when rows are fields) of the field: the first one named so.
        Long at = 0;
        if (rowsAreFields) {
            const std::vector<std::string>& rows = form.rowNumbers();
            // Row numbers are compared as numbers, so "07" finds row 7; column letters are
            // compared as text, in any letter case.
            const double number = Val(wanted);
            for (std::size_t k = 0; k < rows.size() && at == 0; ++k)
                if (Val(rows[k]) == number) at = static_cast<Long>(k) + 1;
        } else {
            const std::string name = LCase(wanted);
            const std::vector<std::string>& columns = form.columnNames();
            for (std::size_t k = 0; k < columns.size() && at == 0; ++k)
                if (LCase(columns[k]) == name) at = static_cast<Long>(k) + 1;
        }
        if (at == 0) continue;
        for (Long r = 0; r <= last; ++r)
            result.set(f, r, rowsAreFields ? grid.at(at, r + 1 + skip) : grid.at(r + 1 + skip, at));
    }
    // The list of the records is replaced, not the one the fields were searched in. This comes
    // before the cut of empty records, so the list may be longer than the result, and it stays
    // replaced even when no filled record is found.
    if (rowsAreFields)
        form.setColumnNames(std::move(kept));
    else
        form.setRowNumbers(std::move(kept));

    // Records at the end with no field filled are left out.
    Long lastFilled = last;
    const auto filled = [&](Long r) {
        for (Long f = 1; f <= fields; ++f)
            if (!isEmptyCell(result.at(f, r))) return true;
        return false;
    };
    while (lastFilled >= 0 && !filled(lastFilled)) --lastFilled;
    if (lastFilled < 0) {
        form.Bug = errnum::kNoCurrentRecord;
        return EmptyResult();
    }
    if (lastFilled == last) return Value(std::move(result));
    // Only records at the end go; an empty one between filled ones stays. With last 6 and
    // lastFilled 4 the copy holds records 0 to 4.
    ValueArray cut(ValueType::vbVariant, 0, fields, 0, lastFilled);
    for (Long f = 0; f <= fields; ++f)
        for (Long r = 0; r <= lastFilled; ++r) cut.set(f, r, result.at(f, r));
    return Value(std::move(cut));
}

}  // namespace vg::tapline
