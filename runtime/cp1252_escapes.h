// Windows-1252 bytes that keep every character of a UTF-8 text, for the files that hold texts:
// byte 0x81 (undefined in the code page) starts a short escape.
#pragma once

#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The escapes, after byte 0x81:
//   "u", hex digits, ";"  a character the code page has no byte for, by its code point in
//                         upper-case hex without leading zeros (1 to 6 digits): "≥" is
//                         0x81 "u2265;", an emoji 0x81 "u1F600;"
//   a second 0x81         the byte 0x81 itself (U+0081)
//   "r", "n", "q"         CR, LF and the double quote, which a line or a quoted field cannot
//                         hold: written only where the caller asks for them
// A text whose characters all fit the code page, without U+0081 nor the characters asked for,
// comes out byte for byte as Utf8ToCp1252 makes it. Invalid UTF-8 still becomes "?".
struct Cp1252Escapes {
    bool lineBreaks = false;  // CR and LF
    bool quotes = false;      // the double quote
};
std::string Utf8ToEscapedCp1252(std::string_view utf8, Cp1252Escapes also = {});

// The bytes back to UTF-8, undoing every escape above. A byte 0x81 that starts none (no hex
// digit, more than six, no ";", a value beyond U+10FFFF or a surrogate) stands for itself, and
// the bytes after it are read as they stand.
std::string EscapedCp1252ToUtf8(std::string_view bytes);
// The same into a string of the caller's, which keeps the room it has: bytes that are all ASCII
// are taken as they stand.
void EscapedCp1252ToUtf8(std::string_view bytes, std::string& utf8);

}  // namespace vg

#pragma GCC visibility pop
