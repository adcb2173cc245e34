// The dimensions dialog's logic: the table it opens with, its sorting, the worked-out image sizes,
// and what OK checks and writes.
#include "varigram/web/logic/web_dimensions_form.h"

#include <gtest/gtest.h>

#include "tests/varigram/web/logic/web_fixture.h"

namespace vg::testing {
namespace {

class WebDimensionsFormTest : public WebTest {
protected:
    // A row without a size gives just "x", which the tests use to recognise an empty row.
    static std::string screenSize(const DimensionsRow& row) {
        return row.cell(kScreenWidthColumn) + "x" + row.cell(kScreenHeightColumn);
    }
    static void fill(DimensionsRow& row, const char* sw, const char* sh, const char* jw, const char* jh, bool use) {
        // The order is that of the column constants: screen width, screen height, jpeg width, jpeg
        // height.
        row.cells = {sw, sh, jw, jh};
        row.inUse = use;
    }
    // The screen handed to the form in place of a real one, so the worked-out sizes are the same
    // on every machine.
    ScreenPixels screen{1366, 768};
};

TEST_F(WebDimensionsFormTest, WithNothingStoredTheSuggestionsFillTheTableUntickedBySize) {
    EXPECT_TRUE(LoadWebDimensionsForm(screen).currentScreenSize);
    // With the key absent the form opens in current screen mode; a stored "0" selects the table.
    setting("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE", "0");
    const WebDimensionsForm table = LoadWebDimensionsForm(screen);
    EXPECT_FALSE(table.currentScreenSize);
    // Sorted by their worked-out image areas (the screen less 45 and 187 pixels), the current
    // screen among them; the default (stored index 0: row 1, the current screen's row before the
    // sort) went with its row.
    EXPECT_EQ(table.cmbDefault, 4);
    std::vector<std::string> sizes;
    for (int r = 1; r <= 6; ++r) {
        sizes.push_back(screenSize(table.row(r)));
        EXPECT_FALSE(table.row(r).inUse);
    }
    // The order follows the image area, not the width: 1366x768 gives 1321 x 581 = 767501 and
    // 1280x1024 gives 1235 x 837 = 1033695, so the wider screen comes first. That puts the current
    // screen in row 4, where the default points.
    EXPECT_EQ(sizes,
              (std::vector<std::string>{"800x600", "1024x768", "1280x768", "1366x768", "1280x1024", "1400x1050"}));
    // 1024 - 45 = 979 and 768 - 187 = 581.
    EXPECT_EQ(table.row(2).cell(kJpegWidthColumn), "979");
    EXPECT_EQ(table.row(2).cell(kJpegHeightColumn), "581");
    // Six suggestions are made; the row after them is blank.
    EXPECT_EQ(screenSize(table.row(7)), "x");
}

TEST_F(WebDimensionsFormTest, StoredSizesComeTickedAndAreNotSuggestedAgain) {
    // An entry is four numbers parted by tabs: screen width and height, then image width and
    // height.
    setting("Jpeg", "Dimensions0", "800\t600\t700\t500");
    setting("Jpeg", "Dimensions1", "1024\t768\t900\t600");
    setting("Jpeg", "Dimensions2", "1280\t1024\t0\t0");  // ends the list
    setting("Jpeg", "Dimensions3", "1600\t1200\t1500\t1100");
    // Stored places count from 0 and the form's rows from 1, so this is row 2.
    setting("Jpeg", "DimensionsDefaultIndex", "1");
    // With automatic sizes off, the stored image sizes have to survive. The 700 checked below
    // differs from the 755 that 800 - 45 would give, so a recalculation would show.
    setting("Jpeg", "frmDimensions_AutoCalcReduction", "0");
    setting("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE", "0");
    const WebDimensionsForm f = LoadWebDimensionsForm(screen);
    EXPECT_FALSE(f.currentScreenSize);
    EXPECT_EQ(screenSize(f.row(1)), "800x600");
    EXPECT_TRUE(f.row(1).inUse);
    EXPECT_EQ(f.row(1).cell(kJpegWidthColumn), "700");
    EXPECT_EQ(screenSize(f.row(2)), "1024x768");
    EXPECT_TRUE(f.row(2).inUse);
    EXPECT_EQ(f.cmbDefault, 2);
    // Counted over all rows: 800x600 is also one of the suggestions, so a second copy would appear
    // if stored sizes were not left out of them.
    int suggested800 = 0, shown1600 = 0;
    for (const DimensionsRow& row : f.rows) {
        suggested800 += screenSize(row) == "800x600";
        shown1600 += screenSize(row) == "1600x1200";
    }
    EXPECT_EQ(suggested800, 1);
    EXPECT_EQ(shown1600, 0) << "entries after the end of the list are not shown";
}

TEST_F(WebDimensionsFormTest, SortingPutsRowsWithoutSizesLastAndMovesTheDefaultAndTicksWithTheirRows) {
    WebDimensionsForm f;
    // The empty row starts at the top, so it has to move past all the others.
    fill(f.row(1), "", "", "", "", false);
    fill(f.row(2), "1280", "1024", "1200", "900", true);
    // Having no image size, it is compared by its screen area, 800 x 600 = 480000. The others
    // count by image, 900 x 600 = 540000 and 1200 x 900 = 1080000, so this row comes first.
    fill(f.row(3), "800", "600", "", "", false);  // sorted by its screen
    fill(f.row(4), "1024", "768", "900", "600", true);
    // The default names a row by its place, so a sort that moved rows without adjusting it would
    // make another size the default. Here 1280x1024 goes from row 2 to row 3.
    f.cmbDefault = 2;
    OrderGridRowsBySize(f);
    EXPECT_EQ(screenSize(f.row(1)), "800x600");
    EXPECT_EQ(screenSize(f.row(2)), "1024x768");
    EXPECT_TRUE(f.row(2).inUse);
    EXPECT_EQ(screenSize(f.row(3)), "1280x1024");
    EXPECT_EQ(f.cmbDefault, 3) << "the default went with its row";
    EXPECT_EQ(screenSize(f.row(4)), "x");
}

TEST_F(WebDimensionsFormTest, OkInTableModeWritesTheRowsInUseSortedWithTheEndMarkAndTheDefaultsPlace) {
    WebDimensionsForm f;
    f.currentScreenSize = false;
    // The image cells are then taken as typed and not worked out again from the reductions.
    f.chkAutoCalcPicDimns = false;
    fill(f.row(1), "1024", "768", "979", "581", true);
    // Not in use, so this row must be missing from the store without leaving a gap between the
    // other two.
    fill(f.row(2), "1280", "1024", "1235", "837", false);
    fill(f.row(3), "800", "600", "755", "413", true);
    // Row 1 is 1024x768. Sorting puts 800x600 before it, so its stored place, counted from 0, is
    // 1.
    f.cmbDefault = 1;
    // Written beforehand so that its absence after OK shows that the key was deleted, not merely
    // never set.
    setting("Jpeg", "PercentageWidth", "50");
    EXPECT_EQ(WebDimensionsOk(f), DialogOk::confirmed);
    EXPECT_EQ(stored("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE"), "0");
    EXPECT_EQ(stored("Jpeg", "Dimensions0"), "800\t600\t755\t413");
    EXPECT_EQ(stored("Jpeg", "Dimensions1"), "1024\t768\t979\t581");
    // An empty entry after the last size ends the list for whoever reads it.
    EXPECT_EQ(stored("Jpeg", "Dimensions2"), "");
    EXPECT_EQ(stored("Jpeg", "DimensionsDefaultIndex"), "1");
    EXPECT_EQ(stored("Jpeg", "frmDimensions_HorizDefault"), "45");
    // This tick is stored as "1", whereas the screen mode key uses "-1" for true.
    EXPECT_EQ(stored("Jpeg", "ReduceFont"), "1");
    EXPECT_EQ(stored("Jpeg", "frmDimensions_AutoCalcReduction"), "0");
    EXPECT_EQ(stored("Jpeg", "PercentageWidth"), "(none)");
    // What the web output reads back.
    WebBuilderSettings s;
    LoadWebSettings(s, UnknownKindKeys::keep);
    EXPECT_EQ(s.UsedDimensions(), 2);
    EXPECT_EQ(s.DimensionsList[1].imageWidth, 979);
    // 0 means no default in the form, and it is stored as -1 because places in the store count
    // from 0.
    f.cmbDefault = 0;
    WebDimensionsOk(f);
    EXPECT_EQ(stored("Jpeg", "DimensionsDefaultIndex"), "-1");
}

TEST_F(WebDimensionsFormTest, ARefusedOkWritesNothing) {
    struct Case {
        const char* why;
        std::function<void(WebDimensionsForm&)> breakIt;
        const char* message;
    };
    // Each case spoils one thing in a form that would otherwise be accepted, so the message can
    // come from that fault alone. In "default unticked", row 2 exists but is not in use.
    const Case cases[] = {
        {"reduction", [](WebDimensionsForm& f) { f.txtHorizReduction = "wide"; },
         "Please enter valid numbers for the horizontal and vertical reduction amounts."},
        {"negative", [](WebDimensionsForm& f) { f.txtVertReduction = "-3"; },
         "Please enter non-negative numbers for the horizontal and vertical reduction amounts."},
        {"none ticked", [](WebDimensionsForm& f) { f.row(1).inUse = false; },
         "Please select at least one dimension to use."},
        {"default unticked", [](WebDimensionsForm& f) { f.cmbDefault = 2; },
         "The default dimension is not selected to use. Please select a different dimension as default, or tick "
         "its 'In Use' box."},
        {"not a number", [](WebDimensionsForm& f) { f.row(1).cell(kJpegWidthColumn) = "big"; },
         "Please ensure that non-negative numbers are used."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        WebDimensionsForm f;
        f.currentScreenSize = false;
        f.chkAutoCalcPicDimns = false;
        // A marker: had OK written any of the options before checking the table, this tick would
        // be found in the store.
        f.chkEnlargeFont = true;
        fill(f.row(1), "800", "600", "755", "413", true);
        f.cmbDefault = 1;
        c.breakIt(f);
        // Emptied for each case because exactly one message is expected from each.
        windows.boxes.clear();
        EXPECT_EQ(WebDimensionsOk(f), DialogOk::stayOpen);
        ASSERT_EQ(windows.boxes.size(), 1u);
        EXPECT_EQ(windows.boxes[0].prompt, c.message);
        EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
        EXPECT_EQ(stored("Jpeg", "EnlargeFont"), "(none)") << "nothing is written before the table is checked";
    }
}

TEST_F(WebDimensionsFormTest, OkInCurrentScreenModeKeepsTheTable) {
    setting("Jpeg", "Dimensions0", "800\t600\t755\t413");
    WebDimensionsForm f = LoadWebDimensionsForm(screen);
    f.txtHorizReduction = "50";
    // 1366 - 50 = 1316 and 768 - 187 = 581.
    EXPECT_EQ(CurrentJpegDimensionsText(f, screen), "Making Current Jpeg Image Dimensions 1316x581");
    f.txtVertReduction = "x";
    // A reduction that is no number leaves its side of the size blank and raises no message here;
    // the check comes with OK.
    EXPECT_EQ(CurrentJpegDimensionsText(f, screen), "Making Current Jpeg Image Dimensions 1316x");
    f.txtVertReduction = "";
    EXPECT_EQ(WebDimensionsOk(f), DialogOk::stayOpen) << "an empty reduction is no number";
    // Nought is allowed, as only negative numbers and text are refused.
    f.txtVertReduction = "0";
    EXPECT_EQ(WebDimensionsOk(f), DialogOk::confirmed);
    EXPECT_EQ(stored("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE"), "-1");
    // In current screen mode OK leaves the stored sizes alone, so they are still there when the
    // user goes back to the table.
    EXPECT_EQ(stored("Jpeg", "Dimensions0"), "800\t600\t755\t413");
    EXPECT_EQ(stored("Jpeg", "frmDimensions_HorizDefault"), "50");
    EXPECT_EQ(stored("Jpeg", "frmDimensions_VertDefault"), "0");
}

TEST_F(WebDimensionsFormTest, AutomaticSizesFollowTheReductionsAndLockTheirColumns) {
    WebDimensionsForm f;
    f.currentScreenSize = false;
    // The image cells start as "1" so that it shows whether each was overwritten.
    fill(f.row(1), "1024", "768", "1", "1", false);
    fill(f.row(2), "wide", "768", "1", "1", false);
    f.txtHorizReduction = "24";
    // An empty reduction counts as nought while sizes are worked out, so 768 stays 768, although
    // OK would refuse it.
    f.txtVertReduction = "";
    CalculateJpegDimensions(f);
    EXPECT_EQ(f.row(1).cell(kJpegWidthColumn), "1000");
    EXPECT_EQ(f.row(1).cell(kJpegHeightColumn), "768");
    // A screen width that is no number clears the image width instead of leaving the old "1".
    EXPECT_EQ(f.row(2).cell(kJpegWidthColumn), "");
    // While sizes are automatic, editing stops at the screen columns; turning that off opens the
    // image columns too.
    EXPECT_EQ(LastEditableColumn(f), kScreenHeightColumn);
    f.chkAutoCalcPicDimns = false;
    EXPECT_EQ(LastEditableColumn(f), kJpegHeightColumn);
    f.chkAutoDetectScreenDimension = false;
    f.chkMOTW = true;
    // Unticking the detection also unticks chkMOTW, so the second cannot stay on without the
    // first.
    AutoDetectScreenDimensionClicked(f);
    EXPECT_FALSE(f.chkMOTW);
}

}  // namespace
}  // namespace vg::testing
