// Escaping of what a chart puts into a page, and the links a page may carry.
#include "varigram/web/logic/html_text.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

// The number in a reference is the Unicode code point, not the bytes: the four bytes F0 9F 93 88
// are one character, U+1F4C8, hence 128200. A byte that does not form UTF-8 is read as
// Windows-1252 instead, so \xe9 gives 233 and \x80 gives the euro sign's 8364 rather than 128.
// Both kinds of quote are replaced, so the text can stand in an attribute written with either.
TEST(HtmlText, MarkupCharactersAndEverythingBeyondAsciiBecomeReferences) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Line 4.jpg", "Line 4.jpg"},
        {"a&b", "a&amp;b"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"x\" onerror=\"y", "x&quot; onerror=&quot;y"},
        {"it's", "it&#39;s"},
        {"Düsseldorf €", "D&#252;sseldorf &#8364;"},
        {"\xf0\x9f\x93\x88", "&#128200;"},  // a character beyond the basic plane
        {"caf\xe9", "caf&#233;"},           // a Windows-1252 byte that is no UTF-8
        {"\x80", "&#8364;"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlEscape(c.in), c.out) << c.in;
}

// The percent sign has to be encoded along with the other two, or a file really named "a%23.jpg"
// would be fetched as "a#.jpg". The ampersand is left to the HTML escaping (&amp;, not %26), and
// slashes, dots and blanks stay, so a relative path still works as one.
TEST(HtmlText, FileLinksEncodeWhatWouldStartAQueryOrFragment) {
    EXPECT_EQ(HtmlFileLink("Line #4?.jpg"), "Line %234%3F.jpg");
    EXPECT_EQ(HtmlFileLink("100%.jpg"), "100%25.jpg");
    EXPECT_EQ(HtmlFileLink("../Charts/A&B.vgc"), "../Charts/A&amp;B.vgc");
}

TEST(HtmlText, LinksToFilesEncodeHashAndQuestionMarkWhileAddressesKeepTheirQueryAndFragment) {
    const struct {
        const char* link;
        const char* written;
    } cases[] = {
        {"docs/Work #4?.pdf", "docs/Work %234%3F.pdf"},
        {"../docs/100% A&B.pdf", "../docs/100%25 A&amp;B.pdf"},
        {"/srv/docs/Line #4.pdf", "/srv/docs/Line %234.pdf"},
        {"C:/Docs/a#b.pdf", "C:/Docs/a%23b.pdf"},
        {"http://intranet/spc?line=4&shift=a#top", "http://intranet/spc?line=4&amp;shift=a#top"},
        {"mailto:quality@example.com?subject=Line #4", "mailto:quality@example.com?subject=Line #4"},
        {"file:///srv/docs/a.pdf#page=2", "file:///srv/docs/a.pdf#page=2"},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlLink(c.link), c.written) << c.link;
}

// The scheme is recognised whatever its case, and a leading blank or a tab inside it does not hide
// it, since browsers drop these before they read the scheme. A link without a scheme, the empty
// one included, passes as a file. IsWebAddress is narrower: mailto and file links are allowed on a
// page but are no web addresses.
TEST(HtmlText, OnlyWebMailAndFileLinksMayStandOnAPage) {
    const struct {
        const char* link;
        bool allowed;
        bool web;
    } cases[] = {
        {"http://intranet/spc", true, true},
        {"HTTPS://intranet/spc", true, true},
        {"mailto:quality@example.com", true, false},
        {"file:///srv/docs/a.pdf", true, false},
        {"../docs/a.pdf", true, false},
        {"docs/a b.pdf", true, false},
        {"/srv/docs/a.pdf", true, false},
        {"C:/Docs/a.pdf", true, false},
        {"javascript:alert(1)", false, false},
        {" JavaScript:alert(1)", false, false},
        {"java\tscript:alert(1)", false, false},
        {"data:text/html,<b>x</b>", false, false},
        {"vbscript:msgbox", false, false},
        {"", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsLinkAllowedOnPage(c.link), c.allowed) << c.link;
        EXPECT_EQ(IsWebAddress(c.link), c.web) << c.link;
    }
}

}  // namespace
}  // namespace vg
