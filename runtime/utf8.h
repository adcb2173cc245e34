// Reading and writing UTF-8 one character at a time, for the text routines of the runtime.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// One character read from UTF-8 text. A byte that does not start a well-formed sequence
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short) is read alone
// with valid = false, so that the reader moves on by one byte.
struct Utf8Char {
    char32_t code;
    std::size_t length;
    bool valid;
};

Utf8Char decodeUtf8(std::string_view text, std::size_t at);
void appendUtf8(std::string& out, char32_t code);

}  // namespace vg

#pragma GCC visibility pop
