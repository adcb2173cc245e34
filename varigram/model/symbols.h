// Names and text codes of the plotting symbols.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/basic_types.h"

namespace vg {

// Codes 1 to 12 are drawn shapes, 13 shows as "?", 32 to 255 are single characters
// (Windows-1252 codes); 0 and 14 to 31 count as 1, a negative code as its absolute value.
// With blnTilde a shape's name gets "~" in front ("~Filled Box"), the character "~" is "~~".
std::string SymbolName(Integer intCode, bool blnTilde);

// The symbol sequence Symb is a text of bytes, never UTF-8: special symbol k (1 to 12) is the
// byte 130 + k, any other byte the Windows-1252 character of that code. A new sequence holds
// special symbol 1 alone.
inline constexpr int kSpecialSymbolByteOffset = 130;
std::string DefaultSymbolSequence();
// The code of the sequence's byte at the (0-based) position.
inline int SymbolSequenceCode(const std::string& symb, std::size_t at) { return static_cast<unsigned char>(symb[at]); }

// Reads a symbol text back to its code: "~" and a shape's name or number (1 to 12), "~~" or
// "~" alone 126, "?" 1, any other text the code of its first character; empty text 1.
// A numeric code keeps its fraction ("~7.5" gives 7.5).
Double SymbolFromCode(std::string_view strText);

}  // namespace vg
