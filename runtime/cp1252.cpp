/*
 * Converts between Windows-1252 bytes and UTF-8 with one table for the 32 byte values where the
 * code page departs from Latin-1. The whole-text functions copy ASCII straight across and pass
 * other characters through the single-character functions, which index the table in one direction
 * and search it in the other.
 */
#include "runtime/cp1252.h"

#include "runtime/utf8.h"

namespace vg {

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is the same as Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

int UnicodeToCp1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    // U+20AC is found at index 0 and gives 0x80; U+0081 is found at index 1 and gives 0x81. U+0080
    // is not in the table, so it gives -1.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == code) return 0x80 + i;
    return -1;  // includes the C1 controls that the code page gives other characters
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else
            appendUtf8(out, Cp1252ToUnicode(byte));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            out += utf8[at++];
            continue;
        }
        const Utf8Char ch = decodeUtf8(utf8, at);
        // The step is taken for invalid input too, so each failed decode writes one "?" and the
        // loop moves on.
        at += ch.length;
        const int mapped = ch.valid ? UnicodeToCp1252(ch.code) : -1;
        out += mapped < 0 ? '?' : static_cast<char>(mapped);
    }
    return out;
}

}  // namespace vg
