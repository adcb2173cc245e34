// HTML5 parsing is the Gumbo parser's: it gives the same tree as a browser for broken markup,
// undoes character references and keeps each element's place in the text.
#include "updater/logic/page_links.h"

#include <gumbo.h>

#include <memory>

#include "runtime/strings.h"

namespace vg {

namespace {

// These are the five characters HTML counts as blanks. A no-break space is not among them, so
// runTogether keeps it as text.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The text below a node, as one reads it: script and style contents left out.
void appendText(const GumboNode* node, std::string& out) {
    // Whitespace nodes count as text, or the words of neighbouring elements would run into each
    // other. Comments fall through to the next test and add nothing.
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
        out += node->v.text.text;
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT) return;
    const GumboElement& element = node->v.element;
    if (element.tag == GUMBO_TAG_SCRIPT || element.tag == GUMBO_TAG_STYLE) return;
    // A line break has no text of its own: without the blank, "4.01<br>setup" would read
    // "4.01setup". Surplus blanks go in runTogether.
    if (element.tag == GUMBO_TAG_BR) out += ' ';
    for (unsigned int i = 0; i < element.children.length; ++i)
        appendText(static_cast<const GumboNode*>(element.children.data[i]), out);
}

// A blank is only remembered, and written when a visible character follows it. So leading and
// trailing blanks vanish and inner runs become one: "  New \n setup " gives "New setup".
std::string runTogether(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (isBlank(c)) {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The text between the end of the start tag and the start of the end tag.
std::string markupOf(const GumboElement& element, const std::string& html) {
    // The parser leaves these pieces empty for a tag that the page does not write, such as an end
    // tag it had to supply. Such a link has no markup.
    if (element.original_tag.length == 0 || element.original_end_tag.length == 0) return {};
    // The tag's data points into the parsed text itself, so the subtraction gives an offset only
    // while html is the very string that was parsed, not a copy.
    const std::size_t from =
        static_cast<std::size_t>(element.original_tag.data - html.data()) + element.original_tag.length;
    const std::size_t to = element.end_pos.offset;
    return to >= from && to <= html.size() ? html.substr(from, to - from) : std::string();
}

// Goes depth first, a node before its children, which gives the links in page order. It also goes
// below a link, since broken markup can put further elements there.
void collect(const GumboNode* node, const std::string& html, PageLinks& found) {
    if (node->type != GUMBO_NODE_ELEMENT) return;
    const GumboElement& element = node->v.element;
    if (element.tag == GUMBO_TAG_A) {
        PageLink link;
        if (const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href")) link.href = href->value;
        std::string text;
        appendText(node, text);
        link.text = runTogether(text);
        link.markup = markupOf(element, html);
        found.links.push_back(std::move(link));
    } else if (element.tag == GUMBO_TAG_BASE && found.baseHref.empty()) {
        // The first base element with an address that is not empty wins; later ones no longer get
        // here.
        if (const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href")) found.baseHref = href->value;
    }
    for (unsigned int i = 0; i < element.children.length; ++i)
        collect(static_cast<const GumboNode*>(element.children.data[i]), html, found);
}

}  // namespace

PageLinks ParsePageLinks(const std::string& html) {
    PageLinks found;
    // The tree points into html and is freed with the options it was made with. The strings in
    // found are copies and outlive both.
    std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
        gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()),
        [](GumboOutput* o) { gumbo_destroy_output(&kGumboDefaultOptions, o); });
    if (output) collect(output->root, html, found);
    return found;
}

// Origins are compared as text, so equal origins must come out in one spelling: with https,
// "Host:0443", "host:" and "host" all end as "host:443".
std::string WebAddressOrigin(const std::string& address) {
    const std::string lower = LCase(address);
    std::string scheme;
    std::string port;
    if (lower.rfind("http://", 0) == 0) {
        scheme = "http";
        port = "80";
    } else if (lower.rfind("https://", 0) == 0) {
        scheme = "https";
        port = "443";
    } else {
        return {};
    }
    const std::size_t start = scheme.size() + 3;
    // Without a path the search gives npos, and the huge length takes all the rest. The backslash
    // ends the host too, because browsers read it as a slash in web addresses.
    std::string authority = lower.substr(start, lower.find_first_of("/?#\\", start) - start);
    // The last "@" ends the user part; the first could still belong to it, and the wrong host
    // would be taken.
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // An IPv6 address stands in brackets, with its own colons.
    const std::size_t hostEnd =
        !authority.empty() && authority.front() == '[' ? authority.find(']') + 1 : authority.find(':');
    // hostEnd is npos without a port, which takes the whole authority, and 0 when the closing
    // bracket is absent, because npos + 1 wraps round. The next test refuses that 0.
    const std::string host = authority.substr(0, hostEnd);
    if (host.empty() || hostEnd == 0) return {};
    if (hostEnd < authority.size()) {
        if (authority[hostEnd] != ':') return {};
        const std::string written = authority.substr(hostEnd + 1);
        if (written.find_first_not_of("0123456789") != std::string::npos) return {};
        if (!written.empty()) {
            unsigned long number = 0;
            for (char digit : written) {
                number = number * 10 + static_cast<unsigned long>(digit - '0');
                // Testing after each digit keeps the number from overflowing, however many digits
                // are written: it is at most 65535 before the next digit is taken in.
                if (number > 65535) return {};
            }
            port = std::to_string(number);
        }
    }
    return scheme + "://" + host + ":" + port;
}

}  // namespace vg
