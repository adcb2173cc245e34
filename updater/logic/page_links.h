// The links of a web page, as a browser's document gives them: every "a" element in page
// order, with its text, its address as written (empty for an anchor without one) and its markup.
#pragma once

#include <string>
#include <vector>

namespace vg {

struct PageLink {
    std::string text;     // the text a reader sees: the element's text, blanks run together, trimmed
    std::string href;     // the address as the page writes it (character references undone)
    std::string markup;   // the markup between the element's start and end tags, as the page has it
    std::string address;  // the address made absolute against the page (filled by the reader)
    bool marked = false;  // marked as a newer installer
};

struct PageLinks {
    std::vector<PageLink> links;
    std::string baseHref;  // the page's own base address ("base" element), as written; often empty
};

// The links of an HTML text in UTF-8, parsed as browsers parse HTML (a page that is not
// well formed gives the links a browser would see).
PageLinks ParsePageLinks(const std::string& html);

// The host of a web address ("http://" or "https://" in any letter case) in lower case, without
// the user part and the port; empty for an address of any other kind.
std::string WebAddressHost(const std::string& address);

}  // namespace vg
