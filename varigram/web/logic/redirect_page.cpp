// The script page's lines. The page names come from chart file names, which can hold anything a
// file name can: they reach the script only as escaped string text.
#include "varigram/web/logic/redirect_page.h"

#include <cstdio>

#include "runtime/strings.h"
#include "runtime/utf8.h"
#include "varigram/web/logic/html_text.h"

namespace vg {

namespace {

// Builds the text of a small HTML page whose script compares the reader's screen with each planned
// size and goes to the matching page. A page name is percent-encoded as a link and then escaped
// character by character for the script, while the plain link in the body goes through
// HtmlFileLink. Sizes and names are paired by position.
void appendUnitEscape(std::string& out, unsigned unit) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\u%04X", unit);
    out += buffer;
}

// A code point as one or two UTF-16 escapes.
void appendCodeEscape(std::string& out, char32_t code) {
    if (code < 0x10000) {
        appendUnitEscape(out, static_cast<unsigned>(code));
        return;
    }
    // One escape holds 16 bits, so a larger code is split into a surrogate pair. 0x1F600 leaves
    // 0xF600; its upper bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
    const char32_t v = code - 0x10000;
    appendUnitEscape(out, static_cast<unsigned>(0xD800 + (v >> 10)));
    appendUnitEscape(out, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
}

}  // namespace

std::string JavaScriptLinkText(std::string_view name) {
    const std::string link = PercentEncodedPath(name);
    const std::string_view text = link;
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char ch = decodeUtf8(text, at);
        at += ch.length;
        // Bytes that are not valid UTF-8 become the replacement character, so the script receives
        // an escape in their place.
        const char32_t code = ch.valid ? ch.code : char32_t{0xFFFD};
        if (code == '\\' || code == '"' || code == '\'' || code == '<' || code == '>' || code == '&' || code < 0x20 ||
            code >= 0x7F) {
            appendCodeEscape(out, code);
        } else {
            out += static_cast<char>(code);
        }
    }
    return out;
}

std::string RedirectPageText(const WebSizePlan& plan, const std::vector<std::string>& pageNames, bool markOfTheWeb) {
    std::string text;
    auto line = [&text](const std::string& l) { text += l + kCrLf; };
    line("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>");
    if (markOfTheWeb) line("<!-- saved from url=(0014)about:internet -->");
    line("<html>");
    line("<head>");
    line("<script language='Javascript' type='text/javascript'>");
    // Stops at the shorter list, so a size without a page name gets no test.
    for (std::size_t i = 0; i < plan.sizes.size() && i < pageNames.size(); ++i) {
        const WebImageSize& size = plan.sizes[i];
        // The tests form one else-if chain: if two sizes name the same screen, the earlier one
        // wins.
        line(std::string(i > 0 ? "else " : "") + "if ((screen.width == " + PlainNumberText(size.screenWidth) +
             ") && (screen.height == " + PlainNumberText(size.screenHeight) + "))");
        line("  window.location.href= \"" + JavaScriptLinkText(pageNames[i]) + "\";");
    }
    const std::string first = pageNames.empty() ? std::string() : pageNames.front();
    line("else window.location.href= \"" + JavaScriptLinkText(first) + "\";");
    line("</script>");
    line("</head>");
    line("<body>");
    line("<p>If this page does not automatically display please <a href=\"" + HtmlFileLink(first) +
         "\">click here</a></p>");
    line("</body>");
    line("</html>");
    return text;
}

}  // namespace vg
