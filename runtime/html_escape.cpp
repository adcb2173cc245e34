#include "runtime/html_escape.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "runtime/cp1252.h"
#include "runtime/utf8.h"

namespace vg {

namespace {

// The bytes that cannot stand in a page as they are: the five that markup gives a meaning to,
// and every byte of a character beyond ASCII.
constexpr std::array<bool, 256> kBytesToEscape = [] {
    std::array<bool, 256> escape{};
    for (char c : {'&', '<', '>', '"', '\''}) escape[static_cast<unsigned char>(c)] = true;
    for (std::size_t byte = 0x80; byte < escape.size(); ++byte) escape[byte] = true;
    return escape;
}();

// Whether any of the eight bytes of the word is one to escape, tested on all eight at once: a
// byte of 0x80 or more has its high bit set, and the markup characters come in three tests, as
// & (0x26) and ' (0x27) differ only in the lowest bit and < (0x3C) and > (0x3E) in the next.
bool anyToEscape(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighBits = kOnes * 0x80;
    // Whether a byte of x is zero: only a zero byte borrows into its own high bit.
    const auto anyZero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighBits; };
    return ((word & kHighBits) | anyZero((word | kOnes) ^ (kOnes * 0x27)) |
            anyZero((word | (kOnes * 0x02)) ^ (kOnes * 0x3E)) | anyZero(word ^ (kOnes * 0x22))) != 0;
}

// Where the run of bytes that stand as they are ends, from at on: eight bytes at a time, then
// byte by byte within the word that holds the end.
std::size_t endOfPlainRun(std::string_view text, std::size_t at) {
    for (std::uint64_t word; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        if (anyToEscape(word)) break;
    }
    while (at < text.size() && !kBytesToEscape[static_cast<unsigned char>(text[at])]) ++at;
    return at;
}

void appendReference(std::string& out, char32_t code) {
    char digits[12];
    out += "&#";
    out.append(digits, std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long>(code)).ptr);
    out += ';';
}

void appendMarkupReference(std::string& out, char c) {
    switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += "&#39;"; break;  // the apostrophe
    }
}

}  // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text) {
    for (std::size_t at = 0;;) {
        const std::size_t end = endOfPlainRun(text, at);
        out.append(text.data() + at, end - at);
        if (end == text.size()) return;
        const auto byte = static_cast<unsigned char>(text[end]);
        if (byte < 0x80) {
            appendMarkupReference(out, text[end]);
            at = end + 1;
        } else {
            const Utf8Char ch = decodeUtf8(text, end);
            appendReference(out, ch.valid ? ch.code : Cp1252ToUnicode(byte));
            at = end + ch.length;
        }
    }
}

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendHtmlEscaped(out, text);
    return out;
}

}  // namespace vg
