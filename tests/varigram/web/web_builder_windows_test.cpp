// The Web Builder menu, the web page dimensions dialog and the batch run's progress window on Qt,
// driven by clicks and typing on the offscreen platform. Under Xvfb the screenshot test saves the
// dialog and the progress window as pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "tests/varigram/web/web_window_test.h"
#include "varigram/web/batch_progress_window.h"
#include "varigram/web/web_builder_menu.h"
#include "varigram/web/web_page_dimensions_dialog.h"

namespace vg::testing {
namespace {

// The cases hold real menus and dialogs and reach their controls by object name, through the find,
// click and element helpers of the base class. A renamed control therefore fails here even where
// the window still works. What the windows save is read back with stored, which gives "(none)" for
// a key that has not been written.
class WebBuilderWindowsTest : public WebWindowTest {
protected:
    // Grid rows are counted from 1, as editCell and the chkInUse elements count them, while the
    // table's items start at row 0: cell(grid, 1, 1) reads item(0, 1). The column is passed on
    // unchanged. The cell must hold an item, because item() returns null for one that has none.
    static QString cell(QTableWidget* grid, int gridRow, int column) { return grid->item(gridRow - 1, column)->text(); }
};

TEST_F(WebBuilderWindowsTest, TheMenuOpensWithTheFreshStoresTicksAndItsItemsStoreTheirKeys) {
    QMenu menu;
    FillWebBuilderMenu(&menu, nullptr);
    // The menu is never popped up, so the signal that Qt sends just before showing a menu is sent
    // by hand, and the ticks are read after it.
    Q_EMIT menu.aboutToShow();
    // Looks the action up at each call, so the same lambda gives the state before and after a
    // trigger.
    const auto ticked = [&](const char* name) { return find<QAction>(&menu, name)->isChecked(); };
    EXPECT_TRUE(ticked("mnuWebNever"));
    EXPECT_FALSE(ticked("mnuWebAlways"));
    EXPECT_TRUE(ticked("mnuWebMaximum"));
    EXPECT_TRUE(ticked("mnuWebIncludePictures_0"));
    EXPECT_FALSE(ticked("mnuWebIncludePictures_1"));
    EXPECT_EQ(find<QAction>(&menu, "mnuWebIncludePictures_1")->text(), QStringLiteral("(Moving) Ranges"));
    EXPECT_TRUE(ticked("mnuWebFolderUsePath"));
    EXPECT_TRUE(ticked("mnuWebHyperLinksAbsolutePathVGFile"));
    EXPECT_EQ(find<QAction>(&menu, "mnuWebAutoRefresh")->text(),
              QStringLiteral("Set web pages to &Refresh automatically (currently unset)..."));
    // The pointers are dropped on purpose: find itself records a failure when no action has the
    // name.
    for (const char* name :
         {"mnuWebDash1", "mnuWebDash3", "mnuWebDash4", "mnuWebDash5", "mnuWebSizePage", "mnuWebFolderOther",
          "mnuWebFolderKeepFoldersBasedonAbsolutePath", "mnuWebFileNamesRemoveSpacesLowercase",
          "mnuWebHyperLinksRelativeLinkToVGFile", "mnuWebMakeNow", "mnuWebInformation"})
        find<QAction>(&menu, name);
    EXPECT_NE(menu.findChild<QMenu*>(QStringLiteral("mnuWebInclude")), nullptr);
    EXPECT_NE(menu.findChild<QMenu*>(QStringLiteral("mnuWebFolder")), nullptr);

    // The signal is not sent again before the ticks are read, so the item's own handler has to
    // move the tick from mnuWebNever to mnuWebChanged.
    find<QAction>(&menu, "mnuWebChanged")->trigger();
    EXPECT_EQ(stored("Jpeg", "MadeWhenClose"), "-1");
    EXPECT_TRUE(ticked("mnuWebChanged"));
    EXPECT_FALSE(ticked("mnuWebNever"));
    find<QAction>(&menu, "mnuWebLow")->trigger();
    EXPECT_EQ(stored("Jpeg", "Quality"), "25");
    EXPECT_FALSE(ticked("mnuWebMaximum"));
    find<QAction>(&menu, "mnuWebIncludePictures_1")->trigger();
    EXPECT_EQ(stored("JpegWhichCharts", "GTR"), "-1");
    EXPECT_TRUE(ticked("mnuWebIncludePictures_1"));
    // What another program stores shows at the next opening.
    setting("Jpeg", "RefreshTime0None", "30");
    Q_EMIT menu.aboutToShow();
    EXPECT_TRUE(ticked("mnuWebAutoRefresh"));
    // No chart has been saved in this case, so there is no file name to derive the image's name
    // from and the item answers with a prompt.
    find<QAction>(&menu, "mnuWebMakeNow")->trigger();
    EXPECT_EQ(windows.prompts().back(),
              "Please save the Varigram first so that a file name can be generated for the jpeg image(s)");
}

TEST_F(WebBuilderWindowsTest, TheDimensionsDialogWritesTheSortedSizesInUseTheEndMarkAndTheDefault) {
    // The screen size is passed in, so the expected numbers do not depend on the machine. The
    // image is 45 narrower and 187 lower than the screen: 1024 - 45 = 979 and 768 - 187 = 581.
    frmWebPageDimensions dialog(nullptr, {1024, 768});
    dialog.show();
    EXPECT_EQ(find<QLabel>(&dialog, "lblCurrentDimensions")->text(),
              QStringLiteral("Current Screen Dimensions 1024x768"));
    EXPECT_TRUE(find<QRadioButton>(&dialog, "optCurrentScreenSize")->isChecked());
    EXPECT_EQ(find<QLabel>(&dialog, "lblCurrentJpegDimensions")->text(),
              QStringLiteral("Making Current Jpeg Image Dimensions 979x581"));
    click(&dialog, "optSetDimensionsForScreens");
    // Columns 1 and 2 hold the screen's width and height, columns 3 and 4 those of the image, in
    // the order in which a size is stored.
    auto* grid = find<QTableWidget>(&dialog, "fgDimensions");
    // The suggestions: the current screen twice (it is one of the fixed sizes), sorted.
    EXPECT_EQ(cell(grid, 1, 1), QStringLiteral("800"));
    EXPECT_EQ(cell(grid, 2, 1), QStringLiteral("1024"));
    EXPECT_EQ(cell(grid, 3, 1), QStringLiteral("1024"));
    EXPECT_EQ(cell(grid, 2, 3), QStringLiteral("979")) << "worked out from the reductions";
    // Typing over a screen width moves on to its height; the image size follows.
    dialog.editCell(1, 1);
    auto* box = find<QLineEdit>(&dialog, "txtInput");
    ASSERT_TRUE(box->isVisible());
    // Selecting the old text makes the typed digits replace the 800 instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("640"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(cell(grid, 1, 1), QStringLiteral("640"));
    // 640 - 45 = 595, worked out again when the new width is accepted.
    EXPECT_EQ(cell(grid, 1, 3), QStringLiteral("595"));
    EXPECT_TRUE(box->isVisible());
    // Escape closes the box over the height without changing it: 600 is still what gets stored
    // below.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    dialog.editCell(1, 3);
    EXPECT_FALSE(box->isVisible()) << "worked-out image sizes cannot be typed over";
    // Rows 1 and 4 are put in use and rows 2 and 3 left out, so saving has to close the gap: row 1
    // becomes Dimensions0 and row 4 becomes Dimensions1.
    click(&dialog, element("chkInUse", 1));
    click(&dialog, element("chkInUse", 4));
    find<QComboBox>(&dialog, "cmbDefault")->setCurrentIndex(4);
    click(&dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("Jpeg", "Dimensions0"), "640\t600\t595\t413");
    // Row 4 is compared with what the grid shows, so the case does not fix which suggestion sorts
    // last.
    EXPECT_EQ(stored("Jpeg", "Dimensions1"), cell(grid, 4, 1).toStdString() + "\t" + cell(grid, 4, 2).toStdString() +
                                                 "\t" + cell(grid, 4, 3).toStdString() + "\t" +
                                                 cell(grid, 4, 4).toStdString());
    // An empty value after the last size in use marks the end of the list. It differs from
    // "(none)", so the key really was written.
    EXPECT_EQ(stored("Jpeg", "Dimensions2"), "");
    // The default is stored as a position among the saved sizes, counted from 0, not as the entry
    // picked: entry 4 is saved as 1, the place of Dimensions1.
    EXPECT_EQ(stored("Jpeg", "DimensionsDefaultIndex"), "1");
    EXPECT_EQ(stored("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE"), "0");
}

TEST_F(WebBuilderWindowsTest, ARefusedTableKeepsTheDialogOpenAndUntickingDetectionUnticksTheMark) {
    frmWebPageDimensions dialog(nullptr, {1024, 768});
    dialog.show();
    click(&dialog, "optSetDimensionsForScreens");
    // No row is in use yet, so OK must refuse, leave the dialog open and not store the choice of
    // the table.
    click(&dialog, "cmdOK");
    EXPECT_EQ(windows.prompts().back(), "Please select at least one dimension to use.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(stored("Jpeg", "UseScreenResolutionTRUE_UseSetDimensionsFALSE"), "(none)");
    // Detection is switched on, the mark ticked, then detection switched off. The mark is ticked
    // in between so that the last click has something to clear.
    click(&dialog, "chkAutoDetectScreenDimension");
    click(&dialog, "chkMOTW");
    click(&dialog, "chkAutoDetectScreenDimension");
    EXPECT_FALSE(find<QCheckBox>(&dialog, "chkMOTW")->isChecked());
    click(&dialog, "cmdCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Detection was clicked twice before Cancel, yet its key must stay unwritten.
    EXPECT_EQ(stored("Jpeg", "AutoDetectScreenDimension"), "(none)");
}

TEST_F(WebBuilderWindowsTest, TheProgressWindowCountsTheFilesAndItsCancelIsPressedOnce) {
    BatchProgressWindow progress;
    progress.Show(3, "Updating (if required), and making the Web Pages (with Microcharts if applicable)");
    // This pointer serves until Close, after which window() gives null; the second batch below
    // asks for the window anew.
    frmWebCount* window = progress.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Opening Varigram Files"));
    // The label stays empty until the first Update names a file number.
    EXPECT_EQ(find<QLabel>(window, "lblProgress")->text(), QString());
    EXPECT_EQ(find<QPushButton>(window, "CancelButton")->text(), QStringLiteral("Cancel"));
    progress.Update(2, 3, "/charts/Line 2.vgc");
    EXPECT_EQ(find<QLabel>(window, "lblProgress")->text(), QStringLiteral("File 2 out of 3"));
    EXPECT_EQ(find<QLabel>(window, "lblCurrent")->text(), QStringLiteral("/charts/Line 2.vgc"));
    EXPECT_EQ(find<QProgressBar>(window, "ProgressBar1")->value(), 2);
    EXPECT_EQ(find<QProgressBar>(window, "ProgressBar1")->maximum(), 3);
    EXPECT_FALSE(progress.Cancelled());
    click(window, "CancelButton");
    EXPECT_TRUE(progress.Cancelled());
    // The second click must not undo the first or bring the old caption back.
    click(window, "CancelButton");
    EXPECT_EQ(find<QPushButton>(window, "CancelButton")->text(), QStringLiteral("Cancel Pressed"));
    progress.Close();
    EXPECT_EQ(progress.window(), nullptr);
    // A batch of one file fills the bar while it is made.
    progress.Show(1, "x");
    progress.Update(1, 1, "a.vgc");
    EXPECT_EQ(find<QProgressBar>(progress.window(), "ProgressBar1")->value(), 1);
    EXPECT_EQ(find<QProgressBar>(progress.window(), "ProgressBar1")->maximum(), 1);
    EXPECT_EQ(find<QLabel>(progress.window(), "lblProgress")->text(), QStringLiteral("File 1 out of 1"));
}

TEST_F(WebBuilderWindowsTest, ScreenshotsOfTheDimensionsDialogAndTheProgressWindow) {
    const QString folder = screenshotFolder();
    // The skip leaves the test body here, so the folder is known to have a name in the lines
    // below.
    if (folder.isEmpty()) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    const auto save = [&folder](QWidget& w, const char* file) { saveScreenshot(folder, w, file); };
    // Neither dialog is shown here because saveScreenshot shows the window and lets pending events
    // run before it grabs the picture.
    frmWebPageDimensions screenMode(nullptr, {1280, 1024});
    save(screenMode, "web_page_dimensions_screen");
    frmWebPageDimensions table(nullptr, {1280, 1024});
    click(&table, "optSetDimensionsForScreens");
    click(&table, element("chkInUse", 1));
    click(&table, element("chkInUse", 2));
    save(table, "web_page_dimensions_table");
    BatchProgressWindow progress;
    progress.Show(12, "Updating (if required), and making the Web Pages (with Microcharts if applicable), and Saving");
    progress.Update(5, 12, "/home/quality/Charts/Line 5 fill weight.vgc");
    // Show has been called and Close has not, so window() may be dereferenced.
    save(*progress.window(), "batch_progress");
}

}  // namespace
}  // namespace vg::testing
