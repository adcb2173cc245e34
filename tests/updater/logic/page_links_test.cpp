/*
 * Feeds small HTML pages to the link parser and checks the base address and the links it returns,
 * including markup that is unquoted, unclosed or commented out.
 */
#include "updater/logic/page_links.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(ParsePageLinks, EveryLinkInPageOrderWithItsTextAddressAndMarkup) {
    const PageLinks page = ParsePageLinks(
        "<html><head><base href='http://mirror.example/files/'><title>x</title></head><body>\n"
        "<p><A HREF=\"varigram4-01.exe\">Varigram&nbsp;4.01 <b>now</b>\n  out</A></p>\n"
        "<a href='/img'><img src='x.png'></a>\n"
        "<a name=top>Top</a>\n"
        "<a href=tbrd2-00.exe?x=1&amp;y=2>Tally<script>var s='no';</script>board</a>\n"
        "<table><tr><td><a href=\"vgaddons1-50.exe\">Add-ons<td>after\n"
        "</body></html>");
    // The base is only reported, not applied: the first link's href below stays relative.
    EXPECT_EQ(page.baseHref, "http://mirror.example/files/");
    // Stops the test on a wrong count, because the lines below index up to links[4].
    ASSERT_EQ(page.links.size(), 5u);
    EXPECT_EQ(page.links[0].href, "varigram4-01.exe");
    // The entity becomes a real no-break space, while the line break and indent shrink to one
    // space. Markup keeps the source unchanged.
    EXPECT_EQ(page.links[0].text, "Varigram\u00a04.01 now out");
    EXPECT_EQ(page.links[0].markup, "Varigram&nbsp;4.01 <b>now</b>\n  out");
    EXPECT_EQ(page.links[1].text, "") << "a picture link has no text";
    EXPECT_EQ(page.links[1].markup, "<img src='x.png'>");
    EXPECT_EQ(page.links[2].href, "") << "an anchor without an address";
    EXPECT_EQ(page.links[2].text, "Top");
    EXPECT_EQ(page.links[3].href, "tbrd2-00.exe?x=1&y=2");
    // Script content is not text, so "Tally" and "board" join up.
    EXPECT_EQ(page.links[3].text, "Tallyboard");
    // A link that is never closed ends where a browser ends it.
    EXPECT_EQ(page.links[4].href, "vgaddons1-50.exe");
    // The next table cell ends the link, which keeps "after" out of its text.
    EXPECT_EQ(page.links[4].text, "Add-ons");
}

TEST(ParsePageLinks, APageWithoutLinksOrNoPageAtAllGivesNone) {
    EXPECT_TRUE(ParsePageLinks("").links.empty());
    EXPECT_TRUE(ParsePageLinks("<p>Nothing here</p><!-- <a href='x.exe'>commented</a> -->").links.empty());
}

}  // namespace
}  // namespace vg
