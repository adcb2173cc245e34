// The web page file: its lines byte for byte for the default settings, each optional line, the
// links made relative to the page, escaping of what the chart brings, and a page that cannot be
// written.
#include "varigram/web/logic/web_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/support/ended_process.h"
#include "tests/varigram/web/logic/web_fixture.h"

namespace vg::testing {
namespace {

// Checks the web page twice over: as text built in memory from the working chart, and as a file
// that MakeHTML writes into the test's folder. Each test first names the chart with chartSavedAs,
// then changes settings or chart fields, and only then builds the page, because the text reflects
// their values at that moment. The helper page() returns the whole text, and body() cuts out the
// part that depends most on the chart. The map below is handed in ready made and must appear
// unchanged, so it also serves as the mark where body() stops cutting.
const std::string kMap =
    "\r\n<map id ='imagemap1' name='imagemap1'>\r\n  <area shape ='rect' coords ='10,20,16,26' alt=\"Label=1\" />\r\n"
    "</map>\r\n\r\n";

class WebPageTest : public WebTest {
protected:
    // The page of the working chart with one image, as MakeHTML writes it.
    std::string page(const std::string& pagePath, const std::string& images = "/charts/Line1.jpg\timagemap1\r\n") {
        // Each image is one line of the list: its path, a tab, the name of its map, then CR LF.
        // The chart itself comes from workingChart(), so a test changes the page by changing that
        // chart before the call.
        return WebPageText(WebPageContentFor(workingChart(), images, pagePath, kMap));
    }
    // The lines of the page between " <body>" and the map.
    std::string body(const std::string& pagePath, const std::string& images = "/charts/Line1.jpg\timagemap1\r\n") {
        const std::string text = page(pagePath, images);
        // The 9 is the length of the searched text: one blank, six characters of the tag, CR and
        // LF. The cut therefore starts at the first line after the body tag.
        const std::size_t from = text.find(" <body>\r\n") + 9;
        return text.substr(from, text.find(kMap) - from);
    }
};

TEST_F(WebPageTest, TheDefaultSettingsGiveThePagesLinesByteForByte) {
    WorkingChart& c = chartSavedAs(inFolder("Line1.vgc"));
    // Starts as true, so the false expected below proves that MakeHTML sets the flag itself on
    // success.
    bool blnError = true;
    MakeHTML(inFolder("Line1.jpg") + "\timagemap1\r\n", inFolder("Line1.htm"), kMap, blnError);
    EXPECT_FALSE(blnError);
    // By default the chart's absolute path is shown, and it lands twice: as the link's target and
    // as its text. The test's folder differs from run to run, so the path is taken from the chart
    // and not written out.
    const std::string chart = c.strVarigramFileName;
    EXPECT_EQ(readFile(inFolder("Line1.htm")),
              "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\r\n"
              "<html>\r\n"
              " <head>\r\n"
              "   <title></title>\r\n"
              "   <meta name='GENERATOR' content='Microsoft Visual Studio .NET 7.1'>\r\n"
              " </head>\r\n"
              " <body>\r\n"
              "   <IMG alt='' src=\"Line1.jpg\"  usemap ='#imagemap1' >\r\n"
              "\r\n"
              "  <p><br><br><br><br><br><small>This web page was created from <a href=\"" +
                  chart + "\">" + chart + "</a></small></p>\r\n" + kMap +
                  "</body>\r\n"
                  "</html>\r\n");
    EXPECT_TRUE(windows.boxes.empty());
    // Whatever is not the page counts here, the chart file too. A count of zero therefore also
    // relies on chartSavedAs naming the chart without leaving a file in the folder.
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(inFolder()))
        leftovers += entry.path().filename() != "Line1.htm";
    EXPECT_EQ(leftovers, 0u) << "the temporary file was renamed into place";
}

// What a killed run left beside the page goes; a dashboard that has the old page open reads the
// old page whole: the new one is another file put in its place, with the old one's permissions.
TEST_F(WebPageTest, ANewPageTakesTheOldOnesPlaceWholeAndKilledRunsLeaveNothing) {
    chartSavedAs(inFolder("Line1.vgc"));
    // The name is the page's name, then ".vgsave-", a process id and a random-looking tail. The id
    // belongs to a process that has ended, which is what marks the file as abandoned and not as
    // another run's work in progress.
    const std::string leftover = inFolder("Line1.htm.vgsave-" + std::to_string(EndedProcessId()) + "-a1B2c3");
    // The unnamed stream closes at the end of this statement, so the half-written page is on disk
    // before MakeHTML runs.
    std::ofstream(leftover) << "<html><bo";
    bool blnError = true;
    MakeHTML(inFolder("Line1.jpg") + "\timagemap1\r\n", inFolder("Line1.htm"), kMap, blnError);
    ASSERT_FALSE(blnError);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    // Mode 0640 is neither the 0644 that a new file usually gets nor the 0600 of a file made by
    // mkstemp, so finding it again later shows that it was carried over from the old page.
    ASSERT_EQ(::chmod(inFolder("Line1.htm").c_str(), 0640), 0);
    const std::string before = readFile(inFolder("Line1.htm"));
    // Opened before the second page is written but read only afterwards. An open file keeps
    // pointing at the old contents when another file is renamed over its name; a page rewritten in
    // place would show the new text here.
    std::ifstream reader(inFolder("Line1.htm"), std::ios::binary);

    // Makes the second page differ from the first. Without a difference, a reader seeing the old
    // text would prove nothing.
    setting("Jpeg", "RefreshTime0None", "30");
    MakeHTML(inFolder("Line1.jpg") + "\timagemap1\r\n", inFolder("Line1.htm"), kMap, blnError);
    ASSERT_FALSE(blnError);
    EXPECT_NE(readFile(inFolder("Line1.htm")).find("refresh"), std::string::npos);
    const std::string readerSaw((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(readerSaw, before);
    struct stat page {};
    ASSERT_EQ(::stat(inFolder("Line1.htm").c_str(), &page), 0);
    // The mask drops the file type bits that stat returns along with the permissions.
    EXPECT_EQ(page.st_mode & 0777, 0640u);
}

TEST_F(WebPageTest, RefreshLineOnlyForAPositiveTime) {
    chartSavedAs("/charts/Line1.vgc");
    const std::string refresh = "   <meta http-equiv=\"refresh\" content=\"30\">\r\n";
    setting("Jpeg", "RefreshTime0None", "30");
    // The text on both sides of the line is part of the search, which fixes its place: straight
    // after the generator line and last in the head.
    EXPECT_NE(page("/charts/Line1.htm").find("7.1'>\r\n" + refresh + " </head>"), std::string::npos);
    // Zero, a negative number, a number beyond the 16-bit range and a word each leave the line out
    // without stopping the page.
    for (const char* none : {"0", "-5", "70000", "soon"}) {
        setting("Jpeg", "RefreshTime0None", none);
        EXPECT_EQ(page("/charts/Line1.htm").find("refresh"), std::string::npos) << none;
    }
}

TEST_F(WebPageTest, MarkOfTheWebIsTheSecondLine) {
    chartSavedAs("/charts/Line1.vgc");
    setting("Jpeg", "MOTW", "-1");
    // The 0014 is the length of the address that follows: "about:" has 6 characters and "internet"
    // 8. Comparing from position 0 makes sure that nothing comes before the document type and that
    // the mark stands ahead of the html tag.
    const std::string start =
        "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\r\n"
        "<!-- saved from url=(0014)about:internet -->\r\n<html>\r\n";
    EXPECT_EQ(page("/charts/Line1.htm").compare(0, start.size(), start), 0);
}

TEST_F(WebPageTest, TheLinkToTheChartFileIsRelativeToThePageAndLinksOnlyClickHere) {
    chartSavedAs("/work/Charts/A.vgc");
    setting("Jpeg", "ShowVarigramFileAbsolutePath", "0");
    setting("Jpeg", "LinkToVarigramFileText", "To add comments Click Here.");
    // From /work/Web the chart is one folder up and then down into Charts. The image is listed in
    // /charts, yet its src is the bare file name, so an image is expected to lie beside its page.
    // Of the sentence only "Click Here" becomes the link; the words before it and the full stop
    // stay plain text.
    EXPECT_EQ(body("/work/Web/A.htm"),
              "   <IMG alt='' src=\"Line1.jpg\"  usemap ='#imagemap1' >\r\n"
              "\r\n"
              "  <p>To add comments <a href=\"../Charts/A.vgc\">Click Here</a>.</p>\r\n");
    // A text without "Click Here" becomes the link as a whole. Page and chart now share a folder,
    // so the link is the bare file name.
    setting("Jpeg", "LinkToVarigramFileText", "Open the chart");
    EXPECT_NE(body("/work/Charts/A.htm").find("  <p><a href=\"A.vgc\">Open the chart</a></p>\r\n"), std::string::npos);
}

TEST_F(WebPageTest, TheChartsHyperlinkFollowsTheFirstImageRelativeToThePage) {
    WorkingChart& c = chartSavedAs("/work/Charts/A.vgc");
    // With the absolute path off and no link text set, the paragraph about the chart file
    // disappears along with the blank line before it, so the body ends with the last image.
    setting("Jpeg", "ShowVarigramFileAbsolutePath", "0");
    c.strUserHyperlink = "docs\\Line A.pdf";  // kept relative to the chart file's folder
    c.blnUserHyperlinkRelative = true;
    c.strUserHyperlinkCaption = "Work instruction";
    const std::string two = "/work/Web/A.jpg\timagemap1\r\n/work/Web/A_GTR.jpg\timagemap2\r\n";
    // The stored link is resolved from the chart's folder, giving /work/Charts/docs/Line A.pdf,
    // and then expressed from the page's folder, /work/Web. Backslashes become slashes and the
    // blank stays. The link stands once, between the two images.
    EXPECT_EQ(body("/work/Web/A.htm", two),
              "   <IMG alt='' src=\"A.jpg\"  usemap ='#imagemap1' >\r\n"
              "<p><a href=\"../Charts/docs/Line A.pdf\" target ='_blank'>Work instruction</a></p>\r\n"
              "   <IMG alt='' src=\"A_GTR.jpg\"  usemap ='#imagemap2' >\r\n");
    // A link with no text shows the link as the chart keeps it, and the chart keeps its empty text.
    c.strUserHyperlinkCaption.clear();
    EXPECT_NE(
        body("/work/Web/A.htm").find("<a href=\"../Charts/docs/Line A.pdf\" target ='_blank'>docs\\Line A.pdf</a>"),
        std::string::npos);
    EXPECT_EQ(c.strUserHyperlinkCaption, "");
    // A web address passes unchanged, relative or not.
    c.strUserHyperlink = "http://intranet/spc?line=4&shift=a";
    // The relative flag is still set from above, so the address is recognised by its form. Only
    // the ampersand is written as an entity, which a browser turns back into the same address.
    EXPECT_NE(body("/work/Web/A.htm").find("<a href=\"http://intranet/spc?line=4&amp;shift=a\""), std::string::npos);
    c.blnUserHyperlinkRelative = false;
    c.strUserHyperlink = "/srv/docs/a.pdf";
    EXPECT_NE(body("/work/Web/A.htm").find("<a href=\"/srv/docs/a.pdf\""), std::string::npos);
}

// Regression: a file named with "#" or "?" was linked up to that character only.
TEST_F(WebPageTest, TheChartsHyperlinkToAFileWithHashOrQuestionMarkLeadsToThatFile) {
    WorkingChart& c = chartSavedAs("/work/Charts/A.vgc");
    setting("Jpeg", "ShowVarigramFileAbsolutePath", "0");
    c.strUserHyperlinkCaption = "Work instruction";
    // In a file path "#" becomes %23 and "?" becomes %3F, because a browser would read them as the
    // start of a fragment or a query. In the web address they have that very meaning and must
    // stay.
    const struct {
        const char* stored;
        bool relative;
        const char* href;
    } cases[] = {
        {"docs\\Line #4?.pdf", true, "../Charts/docs/Line %234%3F.pdf"},
        {"/srv/docs/Line #4?.pdf", false, "/srv/docs/Line %234%3F.pdf"},
        {"http://intranet/spc?line=4#top", false, "http://intranet/spc?line=4#top"},
    };
    for (const auto& link : cases) {
        c.strUserHyperlink = link.stored;
        c.blnUserHyperlinkRelative = link.relative;
        // The closing quote and the target belong to the search, so a link that is cut short or
        // carries something extra does not match.
        EXPECT_NE(body("/work/Web/A.htm").find(std::string("<p><a href=\"") + link.href + "\" target ='_blank'>"),
                  std::string::npos)
            << body("/work/Web/A.htm");
    }
}

TEST_F(WebPageTest, AHyperlinkThatWouldRunAScriptIsLeftOut) {
    WorkingChart& c = chartSavedAs("/work/Charts/A.vgc");
    c.strUserHyperlink = "javascript:alert(document.cookie)";
    c.strUserHyperlinkCaption = "Click";
    // Both settings of the flag are tried, since a relative link is joined to the chart's folder
    // and takes another way to the page than an absolute one.
    for (const bool relative : {true, false}) {
        c.blnUserHyperlinkRelative = relative;
        // The link to the chart file is still on the page, but its paragraph starts with line
        // breaks, so this search meets only the chart's own hyperlink.
        EXPECT_EQ(page("/work/Web/A.htm").find("<p><a"), std::string::npos);
    }
}

TEST_F(WebPageTest, WhatTheChartBringsIsEscapedWhereItLands) {
    WorkingChart& c = chartSavedAs("/charts/<b>\"Line\" & 'B'.vgc");
    c.strUserHyperlink = "http://x/\"><script>";
    c.strUserHyperlinkCaption = "<img src=x onerror=alert(1)>";
    c.blnUserHyperlinkRelative = false;
    const std::string text = page("/charts/A.htm", "/charts/Line #4 'x'.jpg\tmap'1\r\n");
    EXPECT_EQ(text.find("<script>"), std::string::npos);
    // The search is case-sensitive: the page writes its own images as "IMG" in capitals, so a
    // lower-case tag could come only from the caption.
    EXPECT_EQ(text.find("<img"), std::string::npos);
    EXPECT_EQ(text.find("<b>"), std::string::npos);
    // Two rules meet in src: "#" is percent-encoded as part of a file name, and the apostrophe
    // becomes an entity. The map name needs the entity as well, because usemap is enclosed in
    // single quotes and a raw one would end it early.
    EXPECT_NE(text.find("src=\"Line %234 &#39;x&#39;.jpg\"  usemap ='#map&#39;1' >"), std::string::npos);
    EXPECT_NE(text.find("<a href=\"http://x/&quot;&gt;&lt;script&gt;\" target ='_blank'>&lt;img src=x "
                        "onerror=alert(1)&gt;</a>"),
              std::string::npos);
    EXPECT_NE(text.find("created from <a href=\"/charts/&lt;b&gt;&quot;Line&quot; &amp; &#39;B&#39;.vgc\">"
                        "/charts/&lt;b&gt;&quot;Line&quot; &amp; &#39;B&#39;.vgc</a>"),
              std::string::npos);
    // Plain char may be signed, in which case a byte of 0x80 or more would be negative and pass
    // the comparison; the cast prevents that.
    for (const char ch : text) EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << "the page is ASCII";
}

TEST_F(WebPageTest, AnEmptyImageListHasNoImageAndNoHyperlinkAndAnEmptyMapNameStaysEmpty) {
    WorkingChart& c = chartSavedAs("/charts/Line1.vgc");
    c.strUserHyperlink = "http://intranet";
    setting("Jpeg", "ShowVarigramFileAbsolutePath", "0");
    // The chart has a hyperlink, but it is written after the first image, so without an image
    // there is no place for it.
    EXPECT_EQ(body("/charts/Line1.htm", ""), "");
    EXPECT_EQ(body("/charts/Line1.htm", "/charts/Line1.jpg\t\r\n"),
              "   <IMG alt='' src=\"Line1.jpg\"  usemap ='#' >\r\n"
              "<p><a href=\"http://intranet\" target ='_blank'>http://intranet</a></p>\r\n");
}

TEST_F(WebPageTest, TheRemoveSpacesOptionNamesThePageInLowerCase) {
    chartSavedAs(inFolder("My Chart.vgc"));
    setting("Jpeg", "RemoveSpacesLowercaseFilenames", "-1");
    // Only the file name loses its blanks and capitals. The folder comes back as it was given,
    // since it has to match a folder on disk.
    EXPECT_EQ(WebPageFilePath(inFolder("My Chart.htm")), inFolder("mychart.htm"));
    EXPECT_EQ(WebPageFilePath("My Chart.htm"), "mychart.htm") << "a name without a folder";
    bool blnError = true;
    MakeHTML("", inFolder("My Chart.htm"), "", blnError);
    EXPECT_FALSE(blnError);
    // MakeHTML is given the original name and applies the renaming itself, so a caller passes the
    // path unconverted.
    EXPECT_TRUE(std::filesystem::exists(inFolder("mychart.htm")));
    EXPECT_FALSE(std::filesystem::exists(inFolder("My Chart.htm")));
}

TEST_F(WebPageTest, APageThatCannotBeWrittenIsReportedAndTheOldPageStaysWhole) {
    chartSavedAs(inFolder("Line1.vgc"));
    bool blnError = false;
    // The folder "missing" does not exist and is not created for the page; the failure comes back
    // both through the flag and as a message box.
    MakeHTML("", inFolder("missing/Line1.htm"), "", blnError);
    EXPECT_TRUE(blnError);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].title, "Error Making Web Page Files");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxOk + kBoxExclamation);
    EXPECT_EQ(windows.boxes[0].prompt,
              "An error occured making html file:\r\n" + inFolder("missing/Line1.htm") + "\r\n\r\n76: Path not found");

    // A page that may not be replaced keeps what it held.
    writeFile(inFolder("Line1.htm"), "old page");
    // Renaming over a file asks for write permission on the folder, not on the file, so a
    // read-only page is kept only if its own permissions are respected before the replacement.
    ASSERT_EQ(::chmod(inFolder("Line1.htm").c_str(), 0444), 0);
    MakeHTML("", inFolder("Line1.htm"), "", blnError);
    EXPECT_TRUE(blnError);
    EXPECT_EQ(readFile(inFolder("Line1.htm")), "old page");
    bool again = true;
    ASSERT_EQ(::chmod(inFolder("Line1.htm").c_str(), 0644), 0);
    MakeHTML("", inFolder("Line1.htm"), "", again);
    EXPECT_FALSE(again) << "the next page written clears the error";
}

}  // namespace
}  // namespace vg::testing
