// Basic's numeric conversions: rounding to whole numbers, Val, IsNumeric, CDbl, CSng.
#pragma once

#include <string_view>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Rounding to whole numbers. An exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4);
// a result outside the type (or NaN) raises error 6 ("Overflow").
Integer CInt(double value);
Long CLng(double value);

// Int rounds down (Int(-2.5) = -3); Fix cuts off the fraction (Fix(-2.5) = -2).
double Int(double value);
double Fix(double value);

// A double as a Single; a finite value beyond the Single's range raises error 6.
Single CSng(double value);

// Val: the number at the start of the text, 0 when there is none. Blanks, tabs and line
// feeds are skipped anywhere; the period is always the decimal point; "E" or "D" starts an
// exponent; "&H" and "&O" read hexadecimal and octal (a value that fits 16 bits is read as
// an Integer, so Val("&HFFFF") is -1). Raises error 6 when the number is beyond a Double.
double Val(std::string_view text);

// IsNumeric with the user's locale: optional blanks around, an optional sign, digits with
// at most one decimal separator of the locale, an optional exponent ("E" or "D", sign,
// digits). Thousands separators are not accepted, so that "1.5" is not read as 15 where
// the separator is a comma. An empty text is not numeric.
bool IsNumeric(std::string_view text);

// The text read as IsNumeric accepts it; error 13 ("Type mismatch") when it is not
// numeric, error 6 when it is beyond the type. Values too small for the type become 0.
double CDbl(std::string_view text);
Single CSng(std::string_view text);

}  // namespace vg

#pragma GCC visibility pop
