// The web builder's settings: a fresh store's defaults, the table of screen sizes, the chart
// kinds of "JpegWhichCharts" with the question about keys of other installations, and the
// file-name routines.
#include "varigram/web/logic/web_settings.h"

#include <gtest/gtest.h>

#include "tests/varigram/web/logic/web_fixture.h"

namespace vg::testing {
namespace {

// Loads the web builder's settings from a store that each test fills first, then checks the loaded
// structure, the questions shown and what is left in the store. The helper load() hands
// LoadWebSettings a structure with stale values, so a field that the loader fails to set shows up
// as a wrong value. Keys and the answers to expected questions must be in place before the call.
// The member kept holds the unknown chart kinds reported by the latest load only. The file-name
// routines at the end need no store and are tested without the fixture.
class WebSettingsTest : public WebTest {
protected:
    WebBuilderSettings load(UnknownKindKeys unknown = UnknownKindKeys::askToRemove) {
        WebBuilderSettings s;
        // The exact opposite of a fresh store's ticks, which are true, false, false, so a tick
        // that is merely left alone cannot pass for a default.
        s.includeKind = {false, true, true};
        s.DimensionsList[3].imageWidth = 99;  // left over from an earlier load
        kept = LoadWebSettings(s, unknown);
        return s;
    }
    std::vector<std::string> kept;
};

TEST_F(WebSettingsTest, AFreshStoreLoadsTheDefaults) {
    const WebBuilderSettings s = load();
    EXPECT_FALSE(s.MadeWhenClose);
    EXPECT_FALSE(s.MadeOnlyIfDataChanged);
    EXPECT_EQ(s.Quality, 100);
    EXPECT_FALSE(s.RemoveSpacesLowercaseFilenames);
    EXPECT_EQ(s.PercentageWidth, 95);
    EXPECT_EQ(s.PercentageHeight, 75);
    EXPECT_EQ(s.Folder, "");
    EXPECT_EQ(s.AbsoluteFolderToGenerateRelativeLinks, "");
    EXPECT_TRUE(s.VGFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln);
    EXPECT_TRUE(s.VGFilesInSameFolderTRUE_SubFolderFALSE);
    EXPECT_EQ(s.LinkToVarigramFileText, "");
    EXPECT_TRUE(s.ShowVarigramFileAbsolutePath);
    EXPECT_TRUE(s.UseScreenResolutionTRUE_UseSetDimensionsFALSE);
    EXPECT_EQ(s.DimensionsDefaultIndex, 0);
    // The count stops at the first entry without an image width. In a fresh store that is entry 0.
    EXPECT_EQ(s.UsedDimensions(), 0);
    EXPECT_EQ(s.DimensionsList[3].imageWidth, 0) << "every entry is cleared";
    EXPECT_EQ(s.includeKind, (std::array<bool, 3>{true, false, false})) << "only the main chart";
    EXPECT_TRUE(kept.empty());
    EXPECT_TRUE(windows.boxes.empty());
    // The close-event option is reset once, and only once.
    EXPECT_EQ(stored("StartUp", "IgnoreCloseEvent"), "No");
    EXPECT_EQ(stored("StartUp", "FirstOverrideOfCloseEvent"), "-1");
    // The first load has stored its mark, -1, in FirstOverrideOfCloseEvent. With the mark present,
    // the next load must respect a "Yes" chosen since then.
    setting("StartUp", "IgnoreCloseEvent", "Yes");
    load();
    EXPECT_EQ(stored("StartUp", "IgnoreCloseEvent"), "Yes");
}

TEST_F(WebSettingsTest, StoredValuesAreUsedAsTheyStand) {
    setting("Jpeg", "MadeWhenClose", "-1");
    setting("Jpeg", "Quality", "33");
    setting("Jpeg", "Folder", "/srv/web");
    setting("Jpeg", "ShowVarigramFileAbsolutePath", "0");
    setting("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE", "0");
    // No size is stored in this test, and the index is still taken over as 1: loading does not
    // compare it with the table.
    setting("Jpeg", "DimensionsDefaultIndex", "1");
    setting("Jpeg", "PercentageWidth", "50");
    const WebBuilderSettings s = load();
    EXPECT_TRUE(s.MadeWhenClose);
    EXPECT_EQ(s.Quality, 33) << "not one of the menu's qualities, but used";
    EXPECT_EQ(s.Folder, "/srv/web");
    EXPECT_FALSE(s.ShowVarigramFileAbsolutePath);
    EXPECT_FALSE(s.UseScreenResolutionTRUE_UseSetDimensionsFALSE);
    EXPECT_EQ(s.DimensionsDefaultIndex, 1);
    EXPECT_EQ(s.PercentageWidth, 50);
}

TEST_F(WebSettingsTest, TheSizeTableEndsAtTheFirstEmptyKeyAndItsUsedEntriesAtAZeroWidth) {
    // The four numbers, separated by tabs, are screen width, screen height, image width and image
    // height, so entry 0 pairs an 800 by 600 screen with a 755 by 413 image.
    setting("Jpeg", "Dimensions0", "800\t600\t755\t413");
    setting("Jpeg", "Dimensions1", "1024\t768\t979\t581");
    setting("Jpeg", "Dimensions2", "1280\t1024\t0\t0");
    setting("Jpeg", "Dimensions4", "1600\t1200\t1555\t1013");  // after the gap: not read
    const WebBuilderSettings s = load();
    EXPECT_EQ(s.DimensionsList[1].screenWidth, 1024);
    EXPECT_EQ(s.DimensionsList[1].screenHeight, 768);
    EXPECT_EQ(s.DimensionsList[1].imageWidth, 979);
    EXPECT_EQ(s.DimensionsList[1].imageHeight, 581);
    EXPECT_EQ(s.DimensionsList[2].screenWidth, 1280);
    // Dimensions3 is missing, so reading ends there and entry 4 keeps its cleared value although
    // its key is in the store.
    EXPECT_EQ(s.DimensionsList[4].imageWidth, 0);
    // Two different ends apply. Entry 2 is loaded, as its screen width of 1280 shows, but its
    // image width is 0, so only entries 0 and 1 count as used.
    EXPECT_EQ(s.UsedDimensions(), 2);
}

TEST_F(WebSettingsTest, ChartKindsAreTickedFromTheirKeysWhateverTheCaseAndBlanks) {
    setting("JpegWhichCharts", "GTM", "0");
    // Blanks around the key and its case do not matter, and both -1 and 1 count as ticked. The
    // places in includeKind are GTM, GTR and GTT, in that order.
    setting("JpegWhichCharts", " gtr ", "-1");
    setting("JpegWhichCharts", "Gtt", "1");
    WebBuilderSettings s = load();
    EXPECT_EQ(s.includeKind, (std::array<bool, 3>{false, true, true}));
    // A second load sets all three ticks from the store again.
    setting("JpegWhichCharts", "GTT", "0");
    s = load();
    EXPECT_EQ(s.includeKind, (std::array<bool, 3>{false, true, false}));
}

TEST_F(WebSettingsTest, AKeyOfAnotherInstallationIsAskedAboutEachLoadUntilRemoved) {
    setting("JpegWhichCharts", "PARETO", "-1");
    setting("JpegWhichCharts", "GTR", "-1");
    windows.answers = {kAnswerNo};
    WebBuilderSettings s = load();
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt,
              "The Varigram add-on or chart PARETO is not installed on this machine. Do you want to remove this entry "
              "from the list?");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation + kBoxYesNo);
    EXPECT_EQ(windows.boxes[0].title, "");
    // GTM has no key here and stays unticked: the main chart is ticked by default only when the
    // section is empty.
    EXPECT_EQ(s.includeKind, (std::array<bool, 3>{false, true, false})) << "the other keys still apply";
    // Answering No leaves the key in the store and reports it to the caller, so the same question
    // returns with the next load.
    EXPECT_EQ(kept, std::vector<std::string>{"PARETO"});

    windows.answers = {kAnswerYes};
    s = load();
    // The boxes add up over the whole test, so 2 means that this load asked exactly once more.
    EXPECT_EQ(windows.boxes.size(), 2u);
    // "(none)" is what stored() gives for a key that is not there, so the entry itself is gone and
    // not just set to an empty value.
    EXPECT_EQ(stored("JpegWhichCharts", "PARETO"), "(none)");
    EXPECT_TRUE(kept.empty());
    load();
    EXPECT_EQ(windows.boxes.size(), 2u) << "removed: no more questions";
}

TEST_F(WebSettingsTest, AnUnattendedLoadNeverAsksAndReportsTheKeyBack) {
    setting("JpegWhichCharts", "PARETO", "-1");
    // With keep, the key is neither asked about nor removed. The returned list is then the
    // caller's way to learn of it.
    const WebBuilderSettings s = load(UnknownKindKeys::keep);
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(kept, std::vector<std::string>{"PARETO"});
    EXPECT_EQ(stored("JpegWhichCharts", "PARETO"), "-1");
    EXPECT_EQ(s.includeKind, (std::array<bool, 3>{false, false, false})) << "the section has keys: no default tick";
}

TEST(WebFileNames, RemoveSpacesLowercase) {
    EXPECT_EQ(RemoveSpacesLowercase("My Chart.vgc"), "mychart.vgc");
    // Blanks go at both ends as well as inside, but the tab stays. Lowering the case also reaches
    // letters beyond ASCII, such as the accented one here.
    EXPECT_EQ(RemoveSpacesLowercase("  A B\tC_D-É.HTM "), "ab\tc_d-é.htm");
    EXPECT_EQ(RemoveSpacesLowercase(""), "");
}

TEST(WebFileNames, OnlyWhatLiesInsideTheWebFolderLosesItsBlanks) {
    WebBuilderSettings s;
    s.RemoveSpacesLowercaseFilenames = true;
    s.Folder = "/srv/Web Pages";
    // The web folder's own part of the path stays as it is, blanks and capitals included, and
    // every name below it is converted, subfolders too. The folder itself, with or without a
    // closing slash, has nothing below it to convert.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/srv/Web Pages/Line 4/Shift A", "/srv/Web Pages/line4/shifta"},
        {"/srv/Web Pages", "/srv/Web Pages"},
        {"/srv/Web Pages/", "/srv/Web Pages/"},
        {"/srv/Web Pages-old/Line 4", "/srv/Web Pages-old/Line 4"},  // another folder that shares the start
        {"/srv/web pages/Line 4", "/srv/web pages/Line 4"},          // names are exact, as the file system's
        {"/elsewhere/Line 4", "/elsewhere/Line 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoveSpacesForWebFolderIfNecessary(s, c.in), c.out) << c.in;
    // A closing slash in the setting makes no difference: the part after the folder is still found
    // and converted.
    s.Folder = "/srv/Web Pages/";
    EXPECT_EQ(RemoveSpacesForWebFolderIfNecessary(s, "/srv/Web Pages/Line 4"), "/srv/Web Pages/line4");
    s.RemoveSpacesLowercaseFilenames = false;
    EXPECT_EQ(RemoveSpacesForWebFolderIfNecessary(s, "/srv/Web Pages/Line 4"), "/srv/Web Pages/Line 4");
    s.RemoveSpacesLowercaseFilenames = true;
    // With no web folder set, no path counts as lying inside it, so the name stays unchanged even
    // though the option is on.
    s.Folder.clear();
    EXPECT_EQ(RemoveSpacesForWebFolderIfNecessary(s, "/srv/Web Pages/Line 4"), "/srv/Web Pages/Line 4");
}

}  // namespace
}  // namespace vg::testing
