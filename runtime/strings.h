// Basic's string routines over UTF-8 text. Positions and lengths count characters (code
// points), 1-based as in Basic, so that an "é" is never split; a byte of invalid UTF-8
// counts as one character of its own. Comparisons are binary (case-sensitive).
// Invalid arguments (a start below 1, a negative length) raise error 5.
#pragma once

#include <string>
#include <string_view>

#include "runtime/basic_types.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The line break of the program's texts: its messages, its reports and the files it writes.
inline constexpr const char* kCrLf = "\r\n";

// The position of find in text from character start on; 0 when it is not there, when text
// is empty or when start is beyond the end; start itself when find is empty.
Long InStr(Long start, std::string_view text, std::string_view find);
Long InStr(std::string_view text, std::string_view find);

// The position of the last find that ends at or before character start (-1: the end).
Long InStrRev(std::string_view text, std::string_view find, Long start = -1);

std::string Mid(std::string_view text, Long start);
std::string Mid(std::string_view text, Long start, Long length);
std::string Left(std::string_view text, Long length);
std::string Right(std::string_view text, Long length);

// Blanks (spaces) only; tabs and line ends stay.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Every find, from left to right and not overlapping, replaced by with; an empty find
// leaves the text as it is.
std::string Replace(std::string_view text, std::string_view find, std::string_view with);

// ASCII letters and the letters of Windows-1252 (à to þ, š, œ, ž, ÿ and their capitals).
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

Long Len(std::string_view text);
std::string Space(Long count);
std::string String(Long count, std::string_view character);  // repeats its first character
std::string String(Long count, Long code);                   // a Windows-1252 code (modulo 256)

// Windows-1252 codes: Chr(131) is "ƒ" and Asc("ƒ") is 131. Chr raises error 5 outside
// 0 to 255, Asc for an empty text; a character outside the code page gives 63 ("?").
std::string Chr(Long code);
Integer Asc(std::string_view text);

// Cuts the first item off a list whose items end at a TAB or a line end: the text up to the
// first TAB or CR, whichever comes first, taken off with that separator (and with an LF right
// after the CR); without either, the whole text, which leaves the list empty. An LF elsewhere
// is part of an item.
std::string CutListItem(std::string& list);

}  // namespace vg

#pragma GCC visibility pop
