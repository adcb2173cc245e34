#include "runtime/strings.h"

#include <algorithm>

#include "runtime/cp1252.h"
#include "runtime/errors.h"
#include "runtime/utf8.h"

namespace vg {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The byte length of the character at byte offset at.
std::size_t charLength(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) < 0x80 ? 1 : decodeUtf8(text, at).length;
}

// The byte offset of the character with 0-based index chars, or the text's size when the
// text has no more characters than that. ASCII text maps one to one.
std::size_t byteOffset(std::string_view text, Long chars, bool ascii) {
    if (chars <= 0) return 0;
    if (ascii) return std::min<std::size_t>(text.size(), static_cast<std::size_t>(chars));
    std::size_t at = 0;
    for (Long i = 0; i < chars && at < text.size(); ++i) at += charLength(text, at);
    return at;
}

Long countChars(std::string_view text, bool ascii) {
    if (ascii) return static_cast<Long>(text.size());
    Long count = 0;
    for (std::size_t at = 0; at < text.size(); at += charLength(text, at)) ++count;
    return count;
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
    if (isAscii(text)) {
        if (static_cast<std::size_t>(start) > text.size()) return 0;
        if (find.empty()) return start;
        const std::size_t found = text.find(find, static_cast<std::size_t>(start - 1));
        return found == std::string_view::npos ? 0 : static_cast<Long>(found) + 1;
    }
    // Compare at the start of every character from start on, so that a match can never
    // begin inside a character.
    std::size_t at = byteOffset(text, start - 1, false);
    if (at >= text.size()) return 0;
    if (find.empty()) return start;
    for (Long position = start; at < text.size(); ++position) {
        if (text.compare(at, find.size(), find) == 0) return position;
        at += charLength(text, at);
    }
    return 0;
}

Long InStr(std::string_view text, std::string_view find) { return InStr(1, text, find); }

Long InStrRev(std::string_view text, std::string_view find, Long start) {
    if (start == 0 || start < -1) raiseError(errnum::kInvalidProcedureCall);
    const bool ascii = isAscii(text);
    const Long length = countChars(text, ascii);
    if (start == -1) start = length;
    if (length == 0 || start > length) return 0;
    if (find.empty()) return start;
    const std::size_t end = byteOffset(text, start, ascii);
    if (ascii) {
        const std::size_t at = text.substr(0, end).rfind(find);
        return at == std::string_view::npos ? 0 : static_cast<Long>(at) + 1;
    }
    Long found = 0;
    std::size_t at = 0;
    for (Long position = 1; at < end; ++position) {
        if (at + find.size() <= end && text.compare(at, find.size(), find) == 0) found = position;
        at += charLength(text, at);
    }
    return found;
}

std::string Mid(std::string_view text, Long start) {
    if (start < 1) raiseError(errnum::kInvalidProcedureCall);
    return std::string(text.substr(byteOffset(text, start - 1, isAscii(text))));
}

std::string Mid(std::string_view text, Long start, Long length) {
    if (start < 1) raiseError(errnum::kInvalidProcedureCall);
    requireNotNegative(length);
    const bool ascii = isAscii(text);
    const std::size_t from = byteOffset(text, start - 1, ascii);
    const std::string_view rest = text.substr(from);
    return std::string(rest.substr(0, byteOffset(rest, length, ascii)));
}

std::string Left(std::string_view text, Long length) {
    requireNotNegative(length);
    return std::string(text.substr(0, byteOffset(text, length, isAscii(text))));
}

std::string Right(std::string_view text, Long length) {
    requireNotNegative(length);
    const bool ascii = isAscii(text);
    const Long total = countChars(text, ascii);
    if (length >= total) return std::string(text);
    return std::string(text.substr(byteOffset(text, total - length, ascii)));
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
    if (isAscii(text)) {
        std::size_t at = 0;
        for (std::size_t found; (found = text.find(find, at)) != std::string_view::npos; at = found + find.size()) {
            out.append(text.substr(at, found - at));
            out.append(with);
        }
        out.append(text.substr(at));
        return out;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, find.size(), find) == 0) {
            out.append(with);
            at += find.size();
        } else {
            const std::size_t length = charLength(text, at);
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

std::string UCase(std::string_view text) {
    return mapCase(text, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }, upper);
}

std::string LCase(std::string_view text) {
    return mapCase(text, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }, lower);
}

Long Len(std::string_view text) { return countChars(text, isAscii(text)); }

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

std::string String(Long count, Long code) { return String(count, Chr(code)); }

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

}  // namespace vg
