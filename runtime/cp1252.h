// Windows-1252, the byte form of the system's text files, to and from UTF-8 in memory.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// U+0081 ... U+009D, so that every byte value survives a round trip.
#pragma once

#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

std::string Cp1252ToUtf8(std::string_view bytes);

// A character that Windows-1252 cannot hold, and each byte of invalid UTF-8, becomes "?".
// Files that must keep every character use the escapes of runtime/cp1252_escapes.h instead.
std::string Utf8ToCp1252(std::string_view utf8);

// One byte: the character it stands for, and back (-1 when Windows-1252 has no byte for it).
char32_t Cp1252ToUnicode(unsigned char byte);
int UnicodeToCp1252(char32_t code);

}  // namespace vg

#pragma GCC visibility pop
