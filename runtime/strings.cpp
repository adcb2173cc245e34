#include "runtime/strings.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "runtime/cp1252.h"
#include "runtime/errors.h"
#include "runtime/utf8.h"

namespace vg {

namespace {

// The byte length of the character at byte offset at.
std::size_t charLength(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) < 0x80 ? 1 : decodeUtf8(text, at).length;
}

// True when the eight bytes from at on are all ASCII.
bool asciiBlock(std::string_view text, std::size_t at) {
    std::uint64_t block;
    std::memcpy(&block, text.data() + at, sizeof block);
    return (block & 0x8080808080808080ULL) == 0;
}

// Walks forward over whole characters from byte offset at, at most chars of them and never
// past limit; returns the offset reached and adds the characters passed to count. Runs of
// ASCII go eight bytes at a time, so that positions in plain text cost little.
std::size_t walk(std::string_view text, std::size_t at, std::size_t limit, Long chars, Long& count) {
    Long left = chars;
    while (left > 0 && at < limit) {
        if (left >= 8 && at + 8 <= limit && asciiBlock(text, at)) {
            at += 8;
            left -= 8;
        } else {
            at += charLength(text, at);
            --left;
        }
    }
    count += chars - left;
    return at;
}

constexpr Long kAllChars = std::numeric_limits<Long>::max();

// The byte offset of the character with 0-based index chars, or the text's size when the
// text has no more characters than that.
std::size_t byteOffset(std::string_view text, Long chars) {
    Long ignored = 0;
    return chars <= 0 ? 0 : walk(text, 0, text.size(), chars, ignored);
}

Long countChars(std::string_view text) {
    Long count = 0;
    walk(text, 0, text.size(), kAllChars, count);
    return count;
}

// Searches find from byte offset at (a character start) on, where position is the 1-based
// character number of at. Byte matches that begin or end inside a character are passed over.
// Returns the byte offset of the match (npos when none) and leaves position at its number.
std::size_t findWhole(std::string_view text, std::string_view find, std::size_t at, Long& position) {
    for (;;) {
        const std::size_t candidate = text.find(find, at);
        if (candidate == std::string_view::npos) return candidate;
        at = walk(text, at, candidate, kAllChars, position);
        if (at != candidate) continue;  // the match began inside the character just passed
        Long ignored = 0;
        const std::size_t end = candidate + find.size();
        if (walk(text, candidate, end, kAllChars, ignored) == end) return candidate;
        // The match ends inside a character: go on after the first character of it.
        at = walk(text, at, text.size(), 1, position);
    }
}

void requireNotNegative(Long value) {
    if (value < 0) raiseError(errnum::kInvalidProcedureCall);
}

// Windows-1252 letters beyond ASCII, as pairs of capital and small letter.
constexpr char32_t kExtraCasePairs[][2] = {{0x160, 0x161}, {0x152, 0x153}, {0x17D, 0x17E}, {0x178, 0xFF}};

char32_t upper(char32_t c) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    for (const auto& pair : kExtraCasePairs)
        if (c == pair[1]) return pair[0];
    return c;
}

char32_t lower(char32_t c) {
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    for (const auto& pair : kExtraCasePairs)
        if (c == pair[0]) return pair[1];
    return c;
}

template <class AsciiMap, class WideMap>
std::string mapCase(std::string_view text, AsciiMap ascii, WideMap wide) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            out += ascii(text[at++]);
            continue;
        }
        const Utf8Char ch = decodeUtf8(text, at);
        if (ch.valid)
            appendUtf8(out, wide(ch.code));
        else
            out += text[at];  // invalid bytes pass through unchanged
        at += ch.length;
    }
    return out;
}

}  // namespace

Long InStr(Long start, std::string_view text, std::string_view find) {
    if (start < 1) raiseError(errnum::kInvalidProcedureCall);
    const std::size_t at = byteOffset(text, start - 1);
    if (at >= text.size()) return 0;
    if (find.empty()) return start;
    Long position = start;
    return findWhole(text, find, at, position) == std::string_view::npos ? 0 : position;
}

Long InStr(std::string_view text, std::string_view find) { return InStr(1, text, find); }

Long InStrRev(std::string_view text, std::string_view find, Long start) {
    if (start == 0 || start < -1) raiseError(errnum::kInvalidProcedureCall);
    const Long length = countChars(text);
    if (start == -1) start = length;
    if (length == 0 || start > length) return 0;
    if (find.empty()) return start;
    // The match must end within the first start characters.
    const std::string_view head = text.substr(0, byteOffset(text, start));
    Long found = 0, position = 1;
    std::size_t at = 0;
    while ((at = findWhole(head, find, at, position)) != std::string_view::npos) {
        found = position;
        at = walk(head, at, head.size(), 1, position);
    }
    return found;
}

std::string Mid(std::string_view text, Long start) {
    if (start < 1) raiseError(errnum::kInvalidProcedureCall);
    return std::string(text.substr(byteOffset(text, start - 1)));
}

std::string Mid(std::string_view text, Long start, Long length) {
    if (start < 1) raiseError(errnum::kInvalidProcedureCall);
    requireNotNegative(length);
    const std::string_view rest = text.substr(byteOffset(text, start - 1));
    return std::string(rest.substr(0, byteOffset(rest, length)));
}

std::string Left(std::string_view text, Long length) {
    requireNotNegative(length);
    return std::string(text.substr(0, byteOffset(text, length)));
}

std::string Right(std::string_view text, Long length) {
    requireNotNegative(length);
    const Long total = countChars(text);
    if (length >= total) return std::string(text);
    return std::string(text.substr(byteOffset(text, total - length)));
}

std::string LTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string Replace(std::string_view text, std::string_view find, std::string_view with) {
    if (find.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    Long ignored = 0;
    for (std::size_t found; (found = findWhole(text, find, at, ignored)) != std::string_view::npos;) {
        out.append(text.substr(at, found - at));
        out.append(with);
        at = found + find.size();
    }
    out.append(text.substr(at));
    return out;
}

std::string UCase(std::string_view text) {
    return mapCase(
        text, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }, upper);
}

std::string LCase(std::string_view text) {
    return mapCase(
        text, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }, lower);
}

Long Len(std::string_view text) { return countChars(text); }

std::string Space(Long count) {
    requireNotNegative(count);
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string String(Long count, std::string_view character) {
    requireNotNegative(count);
    if (character.empty()) raiseError(errnum::kInvalidProcedureCall);
    const std::string_view first = character.substr(0, charLength(character, 0));
    std::string out;
    out.reserve(first.size() * static_cast<std::size_t>(count));
    for (Long i = 0; i < count; ++i) out.append(first);
    return out;
}

// A code above 255 is taken modulo 256, as Basic's String does; a negative code is an error.
std::string String(Long count, Long code) {
    if (code < 0) raiseError(errnum::kInvalidProcedureCall);
    return String(count, Chr(code % 256));
}

std::string Chr(Long code) {
    if (code < 0 || code > 255) raiseError(errnum::kInvalidProcedureCall);
    std::string out;
    appendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(code)));
    return out;
}

Integer Asc(std::string_view text) {
    if (text.empty()) raiseError(errnum::kInvalidProcedureCall);
    const Utf8Char ch = decodeUtf8(text, 0);
    const int code = ch.valid ? UnicodeToCp1252(ch.code) : -1;
    return static_cast<Integer>(code < 0 ? '?' : code);
}

std::string CutListItem(std::string& list) {
    const std::size_t tab = list.find('\t');
    const std::size_t cr = list.find('\r');
    if (tab == std::string::npos && cr == std::string::npos) {
        std::string item;
        item.swap(list);
        return item;
    }
    if (cr == std::string::npos || (tab != std::string::npos && tab < cr)) {
        std::string item = list.substr(0, tab);
        list.erase(0, tab + 1);
        return item;
    }
    std::string item = list.substr(0, cr);
    std::size_t rest = cr + 1;
    if (rest < list.size() && list[rest] == '\n') ++rest;
    list.erase(0, rest);
    return item;
}

}  // namespace vg
