// Escaping for web pages. Titles, labels, comments and file names can come from outside data,
// so none of them may open a tag, end an attribute or start a script.
#include "varigram/web/logic/html_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vg {

namespace {

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The scheme a browser would read: the letters, digits, "+", "-" and "." before the first ":"
// once blanks and control characters are skipped; empty when the link has none (a path).
std::string schemeOf(std::string_view link) {
    std::string kept;
    for (const char ch : link) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= ' ' || c == 0x7F) continue;
        kept += ch;
    }
    const std::size_t colon = kept.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    const std::string_view head = std::string_view(kept).substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(head.front()))) return {};
    for (const char ch : head) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return lowerAscii(head);
}

// One letter before the colon is a drive ("C:/Docs/a.pdf"), not a scheme.
bool isPath(std::string_view link) { return schemeOf(link).size() <= 1; }

}  // namespace

std::string PercentEncodedPath(std::string_view path) {
    std::string encoded;
    encoded.reserve(path.size());
    for (const char c : path) {
        switch (c) {
            case '%': encoded += "%25"; break;
            case '#': encoded += "%23"; break;
            case '?': encoded += "%3F"; break;
            default: encoded += c;
        }
    }
    return encoded;
}

std::string HtmlFileLink(std::string_view path) { return HtmlEscape(PercentEncodedPath(path)); }

std::string HtmlLink(std::string_view link) { return isPath(link) ? HtmlFileLink(link) : HtmlEscape(link); }

bool IsLinkAllowedOnPage(std::string_view link) {
    if (isPath(link)) return true;
    const std::string scheme = schemeOf(link);
    static constexpr std::array<std::string_view, 4> kAllowed = {"http", "https", "mailto", "file"};
    return std::find(kAllowed.begin(), kAllowed.end(), scheme) != kAllowed.end();
}

bool IsWebAddress(std::string_view link) {
    const std::string scheme = schemeOf(link);
    return scheme == "http" || scheme == "https";
}

}  // namespace vg
