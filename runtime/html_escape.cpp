#include "runtime/html_escape.h"

#include <array>
#include <charconv>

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

// Where the run of bytes that stand as they are ends, from at on.
std::size_t endOfPlainRun(std::string_view text, std::size_t at) {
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
