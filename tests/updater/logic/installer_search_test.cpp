/*
 * Checks how an installer's version is read from part of its file name, which links of a page get
 * marked as newer installers, and how an address is reduced to its origin. Each test walks a table
 * and prints the case's input or description on failure. The marking test leans on the rules of
 * the other two: a link counts only if its version is higher than the installed one and its origin
 * equals the page's.
 */
#include "updater/logic/installer_search.h"

#include <gtest/gtest.h>

#include <map>

namespace vg {
namespace {

// Markup starts out equal to the text, so a marker added later shows up as a plain suffix.
PageLink link(const std::string& text, const std::string& address) {
    PageLink l;
    l.text = text;
    l.address = address;
    l.markup = text;
    return l;
}

// Digits after the dash are a decimal fraction, not a separate minor number: "4-1" is 4.1 and so
// ranks above "4-01", which is 4.01. A second dash makes the whole part invalid instead of being
// cut off.
TEST(InstallerVersion, TheFirstDashIsTheDecimalPoint) {
    struct Case {
        const char* part;
        std::optional<double> version;
    };
    const Case cases[] = {
        {"4-01", 4.01},  {"4-1", 4.1},       {"41", 41.0},   {"4-01-2", std::nullopt},
        {"10-00", 10.0}, {"", std::nullopt}, {"4.01", 4.01}, {"beta", std::nullopt},
    };
    // The doubles are compared exactly, so a version assembled by arithmetic could fail here
    // through rounding.
    for (const Case& c : cases) EXPECT_EQ(InstallerVersion(c.part), c.version) << c.part;
}

TEST(MarkNewerInstallers, OnlyLinksWithTextToNewerInstallersOfInstalledProductsAreMarked) {
    // Keys are product names, which can differ from file prefixes: vgaddons2-20.exe is held
    // against VGCombinedAddons, and 2.20 beats 2.10. Versions must compare as numbers, since as
    // text "10.00" would sort before "4.00".
    const std::map<std::string, std::string> installed = {{"Varigram", "4.00"}, {"VGCombinedAddons", "2.10"}};
    struct Case {
        const char* what;
        PageLink link;
        bool marked;
    };
    const Case cases[] = {
        {"newer", link("Varigram 4.01", "http://h/software/varigram4-01.exe"), true},
        {"letter case of the address", link("Varigram", "http://h/SOFTWARE/VARIGRAM4-01.EXE"), true},
        {"the installed version", link("Varigram 4.00", "http://h/varigram4-00.exe"), false},
        {"older", link("Varigram 3.50", "http://h/varigram3-50.exe"), false},
        {"no text (a picture)", link("", "http://h/varigram4-01.exe"), false},
        {"no installer", link("Varigram 4.01", "http://h/varigram4-01.zip"), false},
        {"product not installed", link("Tallyboard", "http://h/tbrd9-00.exe"), false},
        {"two-digit major version", link("Varigram 10", "http://h/varigram10-00.exe"), true},
        {"not a version", link("Varigram", "http://h/varigram4-01-2.exe"), false},
        {"another product's prefix", link("Add-ons", "http://h/vgaddons2-20.exe"), true},
        {"a prefix alone", link("Varigram", "http://h/varigram.exe"), false},
        {"the page's port written out", link("Varigram 4.01", "http://H:80/varigram4-01.exe"), true},
        // Regression: links of any host or kind were marked as new installers, and then any
        // port and scheme of the page's host.
        {"the page's host over https", link("Varigram 4.01", "https://h/varigram4-01.exe"), false},
        {"another port of the page's host", link("Varigram 4.01", "http://h:8080/varigram4-01.exe"), false},
        {"another host", link("Varigram 4.01", "http://elsewhere.example/varigram4-01.exe"), false},
        {"a host that only ends like it", link("Varigram 4.01", "http://evil-h/varigram4-01.exe"), false},
        {"the page's host as a user name", link("Varigram 4.01", "http://h@elsewhere.example/varigram4-01.exe"), false},
        {"a script", link("Varigram 4.01", "javascript:location='http://h/varigram4-01.exe'"), false},
        {"a file", link("Varigram 4.01", "file:///tmp/h/varigram4-01.exe"), false},
        {"plain ftp", link("Varigram 4.01", "ftp://h/varigram4-01.exe"), false},
    };
    // A product that isn't installed yields an empty string, and the tbrd9-00.exe case expects no
    // mark for it.
    const auto version = [&](const std::string& name) {
        const auto it = installed.find(name);
        return it == installed.end() ? std::string() : it->second;
    };
    for (const Case& c : cases) {
        // Marking changes the links in place, so each case works on a copy and c.link keeps the
        // markup to compare with.
        std::vector<PageLink> links = {c.link};
        EXPECT_EQ(MarkNewerInstallers(links, "http://h:80", version), c.marked) << c.what;
        EXPECT_EQ(links[0].marked, c.marked) << c.what;
        EXPECT_EQ(links[0].markup, c.link.markup + (c.marked ? kNewMarker : "")) << c.what;
    }
    // Two links to the same newer installer are both marked.
    std::vector<PageLink> twice = {link("Download", "http://h/varigram4-01.exe"),
                                   link("here", "http://h/varigram4-01.exe")};
    // A single link can't show whether marking stops at the first hit; two can.
    EXPECT_TRUE(MarkNewerInstallers(twice, "http://h:80", version));
    EXPECT_TRUE(twice[0].marked && twice[1].marked);
}

TEST(WebAddressOrigin, IsTheSchemeHostAndPortOfAWebAddressOnly) {
    // Origins come out in lower case, without user name or password, and with the port as a plain
    // number: "0080" becomes 80, and a missing or blank port becomes the scheme's default. A port
    // above 65535 or with trailing letters gives an empty origin, as does a missing host.
    const std::pair<const char*, const char*> cases[] = {
        {"http://Downloads.Example/software/downloads.htm", "http://downloads.example:80"},
        {"HTTPS://h:8443/a.exe", "https://h:8443"},
        {"https://h/a.exe", "https://h:443"},
        {"http://h:/a.exe", "http://h:80"},
        {"http://h:0080/a.exe", "http://h:80"},
        {"http://user:pass@h/a.exe", "http://h:80"},
        {"http://127.0.0.1:5000?x", "http://127.0.0.1:5000"},
        {"http://[::1]:8080/a", "http://[::1]:8080"},
        {"http://[::1]/a", "http://[::1]:80"},
        {"http://h:80x/a.exe", ""},
        {"http://h:99999/a.exe", ""},
        {"http:///a.exe", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"/software/a.exe", ""},
        {"", ""},
    };
    for (const auto& [address, origin] : cases) EXPECT_EQ(WebAddressOrigin(address), origin) << address;
}

}  // namespace
}  // namespace vg
