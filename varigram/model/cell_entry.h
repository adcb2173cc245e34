// Reading what is entered into a grid cell: the flag it asks for and its number, in the fixed
// form that the grid shows and in the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/basic_types.h"

namespace vg {

// The kinds of entry, which are also the flags they give a value that comes with a number.
inline constexpr Integer kEntryOrdinary = -1;  // a number
inline constexpr Integer kEntryCrossOut = 0;   // "x" (crosses out or brings back), blanks, or empty
inline constexpr Integer kEntryQuestion = 1;   // "?" with a number, or "?" alone (toggles the mark)

// The largest size of a value that may be entered.
inline constexpr double kLargestEntry = 1E35;

struct CellEntry {
    Integer kind = kEntryCrossOut;
    std::optional<double> number;  // nothing: the stored value stays as it is
    bool emptyText = false;        // the text was empty before blanks were trimmed: the cell is emptied
};

// Entries made by code: an empty cell, a cross-out toggle, a question toggle, a value.
CellEntry EmptyCellEntry();
CellEntry CrossOutEntry();
CellEntry QuestionToggleEntry();
CellEntry ValueEntry(double number, bool questioned);

// A cell text in the grid's fixed form (" 12.5", "?12.5", "X", ""): leading blanks are dropped;
// empty or a leading "x" is a cross-out, a leading "?" a question with the number after it, any
// other text a number. The number is the leading number of the text with "." as the separator
// and an optional exponent; a text that does not begin with a number gives no number at all.
CellEntry ReadCellEntry(std::string_view text);

// The leading number of a text in the fixed form, nothing when it does not begin with one.
std::optional<double> ReadFixedNumber(std::string_view text);

// A whole text read as a number the way a user writes it: in the user's locale (its decimal
// separator, no thousands separators), or else in the grid's fixed form, so that a cell's own
// text always reads back. Blanks around are allowed; nothing when the text is no number.
std::optional<double> ReadUserNumber(std::string_view text);

// The value a number is stored as: rounded to single precision and then to the seven digits of
// the cell text (1.23456789 is stored as 1.234568). Raises error 6 beyond a Single.
Single SevenDigitValue(double number);

}  // namespace vg
