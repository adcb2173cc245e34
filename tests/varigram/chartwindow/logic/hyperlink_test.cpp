/*
 * Checks the link a chart can carry: how its button looks, how the stored text becomes an address,
 * which targets open at once and which need a question, and how an edit is read from the chart and
 * written back. The chart functions take a WorkingChart, so those tests build one and set only the
 * fields they need. Classification depends on the file system as well as on the text, so its tests
 * use a fixture that writes real files into a folder of its own.
 */
#include "varigram/chartwindow/logic/hyperlink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace vg {
namespace {

namespace fs = std::filesystem;

TEST(HyperlinkButtonFor, AChartWithoutADisplayTextShowsAndKeepsTheLinkItself) {
    WorkingChart c;
    c.strUserHyperlink = "http://intranet/line4";
    const HyperlinkButton b = HyperlinkButtonFor(c, -1);
    EXPECT_TRUE(b.exists);
    EXPECT_TRUE(b.shown);
    EXPECT_EQ(b.caption, "http://intranet/line4");
    EXPECT_EQ(b.toolTip, "http://intranet/line4");
    // The call changes its argument: the empty display text is filled with the link on the chart
    // itself.
    EXPECT_EQ(c.strUserHyperlinkCaption, "http://intranet/line4");
}

TEST(HyperlinkButtonFor, TheSettingHidesItAndAChartWithoutALinkHasNone) {
    WorkingChart c;
    c.strUserHyperlink = "http://intranet/line4";
    c.strUserHyperlinkCaption = "Line 4 page";
    // Here 0 hides the button, while 1 shows it just as -1 does.
    EXPECT_FALSE(HyperlinkButtonFor(c, 0).shown);
    EXPECT_TRUE(HyperlinkButtonFor(c, 1).shown);
    EXPECT_EQ(HyperlinkButtonFor(c, 1).caption, "Line 4 page");
    WorkingChart none;
    EXPECT_FALSE(HyperlinkButtonFor(none, -1).exists);
    // Without a link nothing is written back to the chart.
    EXPECT_EQ(none.strUserHyperlinkCaption, "");
}

TEST(HyperlinkAddress, ARelativeLinkThatClimbsAFolderIsResolvedAgainstTheFolderAbove) {
    WorkingChart c;
    c.strVarigramFileName = "/home/u/plant/charts/line4.vgc";
    c.strUserHyperlink = "..\\reports\\line4.pdf";
    c.blnUserHyperlinkRelative = true;
    // The link's backslashes become slashes and ".." removes "charts", the folder of the chart
    // file, which leaves /home/u/plant plus reports/line4.pdf.
    EXPECT_EQ(HyperlinkAddress(c), "/home/u/plant/reports/line4.pdf");
    c.blnUserHyperlinkRelative = false;
    // A link that is not relative comes back untouched, backslashes included.
    EXPECT_EQ(HyperlinkAddress(c), "..\\reports\\line4.pdf");
    c.strUserHyperlink.clear();
    EXPECT_EQ(HyperlinkAddress(c), "");
}

class ClassifyHyperlinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = fs::temp_directory_path() / ("vg-hyperlink-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        write("report.pdf", false);
        write("start.sh", true);
        // This file has no execute bit, so file permissions alone cannot mark it as a launcher.
        write("launcher.desktop", false);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string write(const std::string& name, bool executable) {
        const fs::path p = folder / name;
        // The stream is a temporary, so the file is closed at the end of this statement, before
        // its mode is set.
        std::ofstream(p) << "x";
        ::chmod(p.c_str(), executable ? 0755 : 0644);
        return p.string();
    }
    std::string at(const std::string& name) const { return (folder / name).string(); }
    fs::path folder;
};

TEST_F(ClassifyHyperlinkTest, WebAddressesAndExistingDocumentsOpenAtOnce) {
    EXPECT_EQ(ClassifyHyperlink("https://intranet/line4").kind, HyperlinkKind::webAddress);
    EXPECT_EQ(ClassifyHyperlink("HTTP://intranet").kind, HyperlinkKind::webAddress);
    EXPECT_EQ(ClassifyHyperlink("mailto:quality@plant").kind, HyperlinkKind::webAddress);
    EXPECT_EQ(ClassifyHyperlink("www.plant.example").target, "http://www.plant.example");
    EXPECT_EQ(ClassifyHyperlink(at("report.pdf")).kind, HyperlinkKind::document);
    EXPECT_EQ(ClassifyHyperlink("file://" + at("report.pdf")).target, at("report.pdf"));
    EXPECT_EQ(ClassifyHyperlink(folder.string()).kind, HyperlinkKind::document);
}

TEST_F(ClassifyHyperlinkTest, ProgramsLaunchersMissingFilesAndOtherSchemesAreAskedAbout) {
    EXPECT_EQ(ClassifyHyperlink(at("start.sh")).kind, HyperlinkKind::askFirst);
    EXPECT_EQ(ClassifyHyperlink("file://" + at("start.sh")).kind, HyperlinkKind::askFirst);
    EXPECT_EQ(ClassifyHyperlink(at("launcher.desktop")).kind, HyperlinkKind::askFirst);
    // This file is never written; report.pdf has the same extension and opens at once, so
    // existence decides.
    EXPECT_EQ(ClassifyHyperlink(at("missing.pdf")).kind, HyperlinkKind::askFirst);
    EXPECT_EQ(ClassifyHyperlink("smb://server/share").kind, HyperlinkKind::askFirst);
    EXPECT_EQ(ClassifyHyperlink("..\\reports\\line4.pdf").kind, HyperlinkKind::askFirst);
    const std::string question = HyperlinkQuestion(at("start.sh"));
    EXPECT_NE(question.find(at("start.sh")), std::string::npos);
}

TEST(HyperlinkViewCommand, EditShowAgainOrAsk) {
    WorkingChart c;
    EXPECT_EQ(HyperlinkViewCommand(c, -1), HyperlinkViewStep::edit);
    c.strUserHyperlink = "http://intranet";
    EXPECT_EQ(HyperlinkViewCommand(c, 0), HyperlinkViewStep::showButtonAgain);
    // "1" shows the button, but the command counts it as hidden.
    EXPECT_EQ(HyperlinkViewCommand(c, 1), HyperlinkViewStep::showButtonAgain);
    EXPECT_EQ(HyperlinkViewCommand(c, -1), HyperlinkViewStep::ask);
}

TEST(HyperlinkEdit, RoundTripThroughTheChart) {
    WorkingChart c;
    c.strVarigramFileName = "/home/u/charts/line4.vgc";
    c.strUserHyperlink = "a";
    c.blnUserHyperlinkRelative = true;
    HyperlinkEdit edit = HyperlinkEditOf(c);
    // absolute is the opposite of blnUserHyperlinkRelative, so the value is turned round on the
    // way out and again on the way back.
    EXPECT_FALSE(edit.absolute);
    EXPECT_EQ(edit.folderForRelative, "/home/u/charts/");
    edit.link = "http://b";
    edit.name = "B";
    edit.absolute = true;
    ApplyHyperlinkEdit(c, edit);
    EXPECT_EQ(c.strUserHyperlink, "http://b");
    EXPECT_EQ(c.strUserHyperlinkCaption, "B");
    EXPECT_FALSE(c.blnUserHyperlinkRelative);
}

}  // namespace
}  // namespace vg
