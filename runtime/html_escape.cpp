#include "runtime/html_escape.h"

#include <array>
#include <charconv>

#include "runtime/cp1252.h"
#include "runtime/utf8.h"

namespace vg {

namespace {

// The bytes that cannot stand in a page as they are: the five that markup gives a meaning to,
// and every byte of a character beyond ASCII. All others are copied in runs.
constexpr std::array<bool, 256> kBytesToEscape = [] {
    std::array<bool, 256> escape{};
    for (char c : {'&', '<', '>', '"', '\''}) escape[static_cast<unsigned char>(c)] = true;
    for (std::size_t byte = 0x80; byte < escape.size(); ++byte) escape[byte] = true;
    return escape;
}();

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
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!kBytesToEscape[byte]) {
            ++at;
            continue;
        }
        out.append(text.data() + plainFrom, at - plainFrom);
        if (byte < 0x80) {
            appendMarkupReference(out, text[at]);
            ++at;
        } else {
            const Utf8Char ch = decodeUtf8(text, at);
            appendReference(out, ch.valid ? ch.code : Cp1252ToUnicode(byte));
            at += ch.length;
        }
        plainFrom = at;
    }
    out.append(text.data() + plainFrom, text.size() - plainFrom);
}

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendHtmlEscaped(out, text);
    return out;
}

}  // namespace vg
