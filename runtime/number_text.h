// Numbers as text in the forms Basic writes them: at most 15 significant digits for a
// Double and 7 for a Single, no trailing zeros, and the exponent form ("1.5E+07", "1E-05")
// when the power of ten of the first digit is below -4 or reaches the number of digits.
#pragma once

#include <string>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The form of the system's text files (chart files, undo files): the period as separator
// and no zero before it: ".5", "-.5", "-2.25", "1.5E+07", "1E-05" (Str without its blank).
std::string FileNumberText(double value);
std::string FileNumberText(float value);
std::string FileNumberText(Long value);

// Str: the file form with a leading blank for numbers that are not negative: " .5", "-2".
std::string Str(double value);
std::string Str(float value);
std::string Str(Long value);

// CStr, the general conversion: the user's decimal separator and a zero before it:
// "0.5", "-2.25", "1.234568E+07" (for the Single 12345678).
std::string CStr(double value);
std::string CStr(float value);
std::string CStr(Long value);

// CStr of a Single with as many significant digits as it takes to read back into the same
// Single: the seven of CStr where they do, else eight or nine ("0.33333334" for 1/3).
std::string CStrExact(float value);

}  // namespace vg

#pragma GCC visibility pop
