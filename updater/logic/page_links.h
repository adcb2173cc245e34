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

// The origin of a web address ("http://" or "https://" in any letter case): its scheme, host and
// port, in lower case and without the user part, the scheme's own port (80, 443) where it names
// none, as "http://host:80". Empty for an address of any other kind or with a port that is no
// number.
std::string WebAddressOrigin(const std::string& address);

}  // namespace vg
