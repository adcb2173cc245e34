#include "runtime/cp1252_escapes.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "runtime/cp1252.h"
#include "runtime/utf8.h"

namespace vg {

namespace {

constexpr char kEscape = '\x81';
constexpr char kCodePoint = 'u';
constexpr char kCodePointEnd = ';';
constexpr std::size_t kMaxHexDigits = 6;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// For each ASCII byte, the letter that stands for it after the escape byte, or 0 when the byte
// is written as it stands. One table for each choice of escapes, so that a run of plain bytes
// costs one look-up a byte.
using AsciiLetters = std::array<char, 128>;

constexpr AsciiLetters lettersFor(bool lineBreaks, bool quotes) {
    AsciiLetters letters{};
    if (lineBreaks) {
        letters['\r'] = 'r';
        letters['\n'] = 'n';
    }
    if (quotes) letters['"'] = 'q';
    return letters;
}

constexpr AsciiLetters kLetters[4] = {lettersFor(false, false), lettersFor(false, true), lettersFor(true, false),
                                      lettersFor(true, true)};

const AsciiLetters& lettersFor(Cp1252Escapes also) {
    return kLetters[(also.lineBreaks ? 2 : 0) + (also.quotes ? 1 : 0)];
}

// The plain byte that an escape letter stands for, or 0 when the letter is none of them.
char plainByteOf(char letter) {
    switch (letter) {
        case 'r': return '\r';
        case 'n': return '\n';
        case 'q': return '"';
        case kEscape: return kEscape;
        default: return 0;
    }
}

void appendCodePoint(std::string& out, char32_t code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char hex[kMaxHexDigits];
    std::size_t n = 0;
    do {
        hex[n++] = kDigits[code & 0xF];
        code >>= 4;
    } while (code != 0);
    out += kEscape;
    out += kCodePoint;
    while (n > 0) out += hex[--n];
    out += kCodePointEnd;
}

// One character at or above U+0080 in the file's bytes.
void appendNonAscii(std::string& out, const Utf8Char& ch) {
    if (!ch.valid) {
        out += '?';
        return;
    }
    const int byte = UnicodeToCp1252(ch.code);
    if (byte < 0)
        appendCodePoint(out, ch.code);
    else if (static_cast<char>(byte) == kEscape)
        out.append({kEscape, kEscape});
    else
        out += static_cast<char>(byte);
}

int upperHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The escape that starts with the byte 0x81 at `at`: appends what it stands for and returns its
// length, or returns 0 (appending nothing) when the bytes there are not a well-formed escape.
std::size_t readEscape(std::string_view bytes, std::size_t at, std::string& out) {
    if (at + 1 >= bytes.size()) return 0;
    const char letter = bytes[at + 1];
    if (const char plain = plainByteOf(letter); plain != 0) {
        if (plain == kEscape)
            appendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(kEscape)));
        else
            out += plain;
        return 2;
    }
    if (letter != kCodePoint) return 0;
    const std::size_t first = at + 2;
    std::size_t end = first;
    char32_t code = 0;
    for (; end < bytes.size() && end - first <= kMaxHexDigits; ++end) {
        const int digit = upperHexValue(bytes[end]);
        if (digit < 0) break;
        code = code * 16 + static_cast<char32_t>(digit);
    }
    const std::size_t digits = end - first;
    if (digits == 0 || digits > kMaxHexDigits || end >= bytes.size() || bytes[end] != kCodePointEnd) return 0;
    if (code > kLastCodePoint || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    appendUtf8(out, code);
    return end + 1 - at;
}

// How many bytes at the start are ASCII (below 0x80), eight at a time: most texts are ASCII
// throughout.
std::size_t asciiPrefixLength(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if ((word & kHighBits) != 0) break;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
    return at;
}

}  // namespace

std::string Utf8ToEscapedCp1252(std::string_view utf8, Cp1252Escapes also) {
    const AsciiLetters& letters = lettersFor(also);
    std::string out;
    out.reserve(utf8.size());
    // Runs of bytes that stand as they are go out in one piece.
    std::size_t runStart = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80 && letters[byte] == 0) {
            ++at;
            continue;
        }
        out.append(utf8.data() + runStart, at - runStart);
        if (byte < 0x80) {
            out.append({kEscape, letters[byte]});
            ++at;
        } else {
            const Utf8Char ch = decodeUtf8(utf8, at);
            appendNonAscii(out, ch);
            at += ch.length;
        }
        runStart = at;
    }
    out.append(utf8.data() + runStart, at - runStart);
    return out;
}

void EscapedCp1252ToUtf8(std::string_view bytes, std::string& out) {
    const std::size_t plain = asciiPrefixLength(bytes);
    if (plain == bytes.size()) {
        out.assign(bytes);
        return;
    }
    out.clear();
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t runStart = 0;
    std::size_t at = plain;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            ++at;
            continue;
        }
        out.append(bytes.data() + runStart, at - runStart);
        const std::size_t escape = bytes[at] == kEscape ? readEscape(bytes, at, out) : 0;
        if (escape > 0) {
            at += escape;
        } else {
            appendUtf8(out, Cp1252ToUnicode(byte));
            ++at;
        }
        runStart = at;
    }
    out.append(bytes.data() + runStart, at - runStart);
}

std::string EscapedCp1252ToUtf8(std::string_view bytes) {
    std::string out;
    EscapedCp1252ToUtf8(bytes, out);
    return out;
}

}  // namespace vg
