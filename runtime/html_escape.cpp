#include "runtime/html_escape.h"

#include "runtime/cp1252.h"
#include "runtime/utf8.h"

namespace vg {

namespace {

void appendReference(std::string& out, char32_t code) {
    out += "&#";
    out += std::to_string(static_cast<unsigned long>(code));
    out += ';';
}

}  // namespace

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char ch = decodeUtf8(text, at);
        at += ch.length;
        if (!ch.valid) {
            appendReference(out, Cp1252ToUnicode(static_cast<unsigned char>(text[at - ch.length])));
            continue;
        }
        switch (ch.code) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default:
                if (ch.code < 0x80) {
                    out += static_cast<char>(ch.code);
                } else {
                    appendReference(out, ch.code);
                }
        }
    }
    return out;
}

}  // namespace vg
