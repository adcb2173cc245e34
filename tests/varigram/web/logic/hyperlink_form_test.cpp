// The hyperlink dialog without its window: links stored relative to the chart file's folder,
// what the dialog shows when it opens, and its OK.
#include "varigram/web/logic/hyperlink_form.h"

#include <gtest/gtest.h>

#include "tests/varigram/web/logic/web_fixture.h"

namespace vg::testing {
namespace {

// Adds nothing of its own: setting(), stored() and windows come from WebTest. The HyperlinkLink
// test does without them, because GenerateHyperLinkToUse gets the folder as an argument and these
// rows need no setting.
class HyperlinkFormTest : public WebTest {};

// The way up is counted from the first folder that differs: /srv shares only the root with
// /home/q/Charts/, so three steps up come before srv. Backslashes appear where a path was made
// relative; an address, a link that is relative already, and a path typed with relative off come
// back as typed.
TEST(HyperlinkLink, FileLinksAreStoredRelativeToTheChartsFolderInTheChartFilesForm) {
    const std::string folder = "/home/q/Charts/";
    const struct {
        const char* typed;
        bool relative;
        const char* stored;
    } cases[] = {
        {"/home/q/Charts/Standard.pdf", true, "Standard.pdf"},
        {"/home/q/Charts/Docs/Standard.pdf", true, "Docs\\Standard.pdf"},
        {"/home/q/Charts/Docs/Line 4/Standard.pdf", true, "Docs\\Line 4\\Standard.pdf"},
        {"/home/q/Standard.pdf", true, "..\\Standard.pdf"},
        {"/srv/Standard.pdf", true, "..\\..\\..\\srv\\Standard.pdf"},
        {"/home/q/Charts/Docs/Standard.pdf", false, "/home/q/Charts/Docs/Standard.pdf"},
        {"http://intranet/spc/line4", true, "http://intranet/spc/line4"},
        {"Docs\\Standard.pdf", true, "Docs\\Standard.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(GenerateHyperLinkToUse(folder, c.relative, c.typed), c.stored) << c.typed;
    // Without a folder there is nothing to count from, so the full path comes back with its
    // slashes although relative is asked for.
    EXPECT_EQ(GenerateHyperLinkToUse("", true, "/home/q/Charts/Docs/Standard.pdf"), "/home/q/Charts/Docs/Standard.pdf")
        << "a chart never saved has no folder: it is made relative when saved";
}

TEST_F(HyperlinkFormTest, AChartsLinkIsShownWithItsRelativeChoice) {
    HyperlinkFields fields{.mstrHyperLink = "Docs\\Standard.pdf",
                           .mstrHyperLinkName = "Drawing standard",
                           .mblnCancel = false,
                           .mblnHyperLinkIsAbsolute = false,
                           .mstrPathForRelativeCalculation = "/home/q/Charts/"};
    const HyperlinkForm form = LoadHyperlinkForm(fields);
    // Loading sets the cancel flag, which was false above, and HyperlinkOk clears it. A dialog
    // closed in some other way therefore counts as cancelled without further code.
    EXPECT_TRUE(fields.mblnCancel);
    EXPECT_TRUE(form.chkRelative);
    EXPECT_EQ(form.txtHyperlink, "Docs/Standard.pdf") << "in the form a user reads here";
    EXPECT_EQ(form.txtNameHyperlink, "Drawing standard");
    EXPECT_EQ(form.txtUseThisHyperLink, "Docs/Standard.pdf");
    EXPECT_EQ(HyperlinkFolderTip(fields), "Current Path: /home/q/Charts/");
}

// Regression: the dialog showed a relative link in the chart files' form, "docs\a&b.pdf".
TEST_F(HyperlinkFormTest, LinksAreShownWithSlashesAndStoredInTheChartFilesForm) {
    const std::string folder = "/home/q/Charts/";
    const struct {
        const char* chartLink;  // the chart's link as stored
        bool relative;
        const char* typed;  // the text in txtHyperlink after the user's typing
        const char* shown;  // txtUseThisHyperLink
        const char* stored;
    } cases[] = {
        // The chart's own link, left as it was shown.
        {"docs\\a&b.pdf", true, "docs/a&b.pdf", "docs/a&b.pdf", "docs\\a&b.pdf"},
        {"..\\Docs\\Line 4\\a.pdf", true, "../Docs/Line 4/a.pdf", "../Docs/Line 4/a.pdf", "..\\Docs\\Line 4\\a.pdf"},
        {"docs\\a&b.pdf", false, "docs/a&b.pdf", "docs/a&b.pdf", "docs\\a&b.pdf"},
        // A file chosen or typed anew.
        {"docs\\a&b.pdf", true, "/home/q/Charts/docs/c.pdf", "docs/c.pdf", "docs\\c.pdf"},
        {"", true, "/home/q/Docs/Line 4/a.pdf", "../Docs/Line 4/a.pdf", "..\\Docs\\Line 4\\a.pdf"},
        {"", true, "docs/typed.pdf", "docs/typed.pdf", "docs/typed.pdf"},
        // Addresses and absolute paths stand as they are.
        {"", true, "http://intranet/spc?line=4", "http://intranet/spc?line=4", "http://intranet/spc?line=4"},
        {"", false, "/srv/docs/a.pdf", "/srv/docs/a.pdf", "/srv/docs/a.pdf"},
        {"C:\\Docs\\a.pdf", false, "C:\\Docs\\a.pdf", "C:\\Docs\\a.pdf", "C:\\Docs\\a.pdf"},
    };
    // Each row plays one visit to the dialog: load the chart's link, type, look at the preview,
    // press OK. The text typed is compared with what the dialog showed for the chart's own link,
    // so "docs/a&b.pdf" goes back as "docs\a&b.pdf" when that was the link, while
    // "docs/typed.pdf", typed where no link was, keeps its slash.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        HyperlinkFields fields{.mstrHyperLink = c.chartLink,
                               .mblnHyperLinkIsAbsolute = !c.relative,
                               .mstrPathForRelativeCalculation = folder};
        HyperlinkForm form = LoadHyperlinkForm(fields);
        // Rows with an empty chart link start a new link and have no shown form to compare.
        if (*c.chartLink != '\0') EXPECT_EQ(form.txtHyperlink, ShownHyperlink(c.chartLink));
        form.chkRelative = c.relative;
        form.txtHyperlink = c.typed;
        // HyperlinkToStore needs the chart's old link, which it takes from fields, so the preview
        // is checked before HyperlinkOk puts the new link in its place. ShownHyperlink turns the
        // slashes of a relative link only: "C:\Docs\a.pdf" passes through as it is.
        EXPECT_EQ(ShownHyperlink(HyperlinkToStore(fields, form.chkRelative, form.txtHyperlink)), c.shown);
        ASSERT_EQ(HyperlinkOk(form, fields), DialogOk::confirmed);
        EXPECT_EQ(fields.mstrHyperLink, c.stored);
    }
}

// With no link in the fields, the tick comes from the stored DefaultRelative, and a key that was
// never written counts as ticked. That is why the first load is checked before the setting is
// made.
TEST_F(HyperlinkFormTest, ANewLinkStartsEmptyWithRelativeAsLastChosen) {
    HyperlinkFields fields;
    fields.mstrPathForRelativeCalculation = "/home/q/Charts/";
    EXPECT_TRUE(LoadHyperlinkForm(fields).chkRelative) << "ticked by default";
    setting("HyperlinkForm", "DefaultRelative", "0");
    const HyperlinkForm form = LoadHyperlinkForm(fields);
    EXPECT_FALSE(form.chkRelative);
    EXPECT_EQ(form.txtHyperlink, "");
    EXPECT_EQ(form.txtNameHyperlink, "");
}

TEST_F(HyperlinkFormTest, OkStoresTheLinkAsShownAndRemembersTheRelativeChoice) {
    HyperlinkFields fields;
    fields.mstrPathForRelativeCalculation = "/home/q/Charts/";
    HyperlinkForm form = LoadHyperlinkForm(fields);
    form.txtHyperlink = "/home/q/Charts/Docs/Standard.pdf";
    // No window is there to refresh the preview after typing, so the test does it. HyperlinkOk
    // itself works from txtHyperlink: the table of links above leaves this field alone and still
    // gets the new link stored.
    form.txtUseThisHyperLink = GenerateHyperLinkToUse(fields.mstrPathForRelativeCalculation, true, form.txtHyperlink);
    form.txtNameHyperlink = "Standard";
    ASSERT_EQ(HyperlinkOk(form, fields), DialogOk::confirmed);
    EXPECT_FALSE(fields.mblnCancel);
    EXPECT_EQ(fields.mstrHyperLink, "Docs\\Standard.pdf");
    EXPECT_EQ(fields.mstrHyperLinkName, "Standard");
    EXPECT_FALSE(fields.mblnHyperLinkIsAbsolute);
    // The choice is saved by OK, as "1" or "0", and is what LoadHyperlinkForm reads for the next
    // new link.
    EXPECT_EQ(stored("HyperlinkForm", "DefaultRelative"), "1");
}

// Unticking does not turn the text into a full path. It still equals the chart's link as shown,
// "Docs/Standard.pdf", so the stored form with its backslash returns unchanged. The absolute flag
// thus records the user's choice and says nothing about how the path looks.
TEST_F(HyperlinkFormTest, UntickingRelativeKeepsTheRelativeTextAsAnAbsoluteLink) {
    HyperlinkFields fields;
    fields.mstrHyperLink = "Docs\\Standard.pdf";
    fields.mstrPathForRelativeCalculation = "/home/q/Charts/";
    HyperlinkForm form = LoadHyperlinkForm(fields);
    form.chkRelative = false;
    form.txtUseThisHyperLink = GenerateHyperLinkToUse(fields.mstrPathForRelativeCalculation, false, form.txtHyperlink);
    ASSERT_EQ(HyperlinkOk(form, fields), DialogOk::confirmed);
    EXPECT_EQ(fields.mstrHyperLink, "Docs\\Standard.pdf");
    EXPECT_TRUE(fields.mblnHyperLinkIsAbsolute);
    EXPECT_EQ(stored("HyperlinkForm", "DefaultRelative"), "0");
}

// The check for an empty link comes before anything is written: the cancel flag keeps the value
// that loading gave it, and the setting is still absent, which stored() reports as "(none)". A
// caller that looks at the flag alone therefore sees no new link.
TEST_F(HyperlinkFormTest, AnEmptyLinkIsRefusedAndNothingStored) {
    HyperlinkFields fields;
    const HyperlinkForm form = LoadHyperlinkForm(fields);
    EXPECT_EQ(HyperlinkOk(form, fields), DialogOk::stayOpen);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please enter a hyperlink."});
    EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
    EXPECT_TRUE(fields.mblnCancel);
    EXPECT_EQ(stored("HyperlinkForm", "DefaultRelative"), "(none)");
}

// RememberHyperlinkSearch is given the file that was chosen and keeps its folder, with the slash
// at the end, so the next search can use the value as it is.
TEST_F(HyperlinkFormTest, TheFileSearchStartsWhereTheLastOneEnded) {
    EXPECT_EQ(HyperlinkSearchFolder(), "");
    RememberHyperlinkSearch("/home/q/Docs/Standard.pdf");
    EXPECT_EQ(HyperlinkSearchFolder(), "/home/q/Docs/");
    // The key is checked letter by letter: under another spelling, a folder that a user has stored
    // already would no longer be found.
    EXPECT_EQ(stored("HyperlinkForm", "DefualtPath"), "/home/q/Docs/");
}

}  // namespace
}  // namespace vg::testing
