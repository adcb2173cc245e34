// The micro chart options, the chart hyperlink dialog, the folder choice and the MicroCharts
// menu on Qt, driven by clicks and typing on the offscreen platform. Under Xvfb the screenshot
// test saves each dialog as a picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "tests/varigram/web/web_window_test.h"
#include "varigram/web/choose_folder.h"
#include "varigram/web/hyperlink_dialog.h"
#include "varigram/web/micro_charts_dialog.h"
#include "varigram/web/micro_charts_menu.h"

namespace vg::testing {
namespace {

// Adds shorthands for reading and filling a dialog's line edits, plus a wait for the folder tree,
// to what the base class offers the tests.
class WebWindowsTest : public WebWindowTest {
protected:
    static std::string text(QWidget* window, const char* box) {
        return find<QLineEdit>(window, box)->text().toStdString();
    }
    // Selecting everything first makes the keys replace the old content; without it they would go
    // in at the cursor. Key clicks, unlike setText, also raise textEdited, so the dialog sees what
    // a user's typing would cause.
    static void type(QWidget* window, const char* box, const std::string& typed) {
        QLineEdit* edit = find<QLineEdit>(window, box);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromStdString(typed));
    }
    // Shows the folder choice and waits until the file system has listed every folder from "/"
    // down to the one shown, and the tree has taken the listings in; false when that took too long.
    static bool showListed(frmChooseFolder& dialog, const std::string& shown) {
        // The cast gives null when the tree has another kind of model, and the caller then gets
        // false instead of a crash.
        auto* model = qobject_cast<QFileSystemModel*>(find<QTreeView>(&dialog, "dirFolders")->model());
        if (model == nullptr) return false;
        QStringList waiting;
        // Climbs by parent: "/a/b" puts "/a/b", "/a" and "/" on the list. The path must be
        // absolute, since a relative one would end at "." and never reach the root that stops the
        // loop.
        for (QString folder = QString::fromStdString(shown);; folder = QFileInfo(folder).path()) {
            waiting << folder;
            if (folder == QDir::rootPath()) break;
        }
        // The list lives only as long as this call: later listings must not reach it.
        const QMetaObject::Connection noted =
            QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                             [&waiting](const QString& path) { waiting.removeAll(path); });
        dialog.resize(460, 420);
        dialog.show();
        // Runs the event loop until each folder has been reported and struck off the list, for 10
        // seconds at most.
        const bool listed = QTest::qWaitFor([&] { return waiting.isEmpty(); }, 10000);
        QObject::disconnect(noted);
        // The listing signal can come before the tree has sorted and laid out the new rows, so
        // events run a little longer before the caller looks at it.
        QTest::qWait(200);
        return listed;
    }
};

// The sizes agree with 96 pixels to the inch: a width of 117 gives 117 / 96 = 1.21875, shown as
// 1.22, and times 2.54 gives 3.0956, shown as 3.1. The height of 93 gives 0.97 and 2.46 in the
// same way.
TEST_F(WebWindowsTest, TheMicroChartDialogShowsCentimetresAndConvertsAtEachUnitClick) {
    frmMicroCharts dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("MicroCharts"));
    EXPECT_TRUE(find<QRadioButton>(&dialog, element("optSize", 0))->isChecked());
    EXPECT_EQ(text(&dialog, "txtWidth"), "3.1");
    EXPECT_EQ(text(&dialog, "txtHeight"), "2.46");
    EXPECT_TRUE(find<QRadioButton>(&dialog, element("optLabels", 2))->isChecked());
    EXPECT_TRUE(find<QCheckBox>(&dialog, "chkShowFullTitle")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(&dialog, "chkBlackAndWhite")->isChecked());

    click(&dialog, element("optSize", 2));
    EXPECT_EQ(text(&dialog, "txtWidth"), "117");
    EXPECT_EQ(text(&dialog, "txtHeight"), "93");
    click(&dialog, element("optSize", 1));
    EXPECT_EQ(text(&dialog, "txtWidth"), "1.22");
    EXPECT_EQ(text(&dialog, "txtHeight"), "0.97");
    click(&dialog, element("optSize", 0));
    EXPECT_EQ(text(&dialog, "txtWidth"), "3.1");

    // The picture is a plain label, so it gets a real mouse event and the dialog has to turn that
    // into a choice of the radio button.
    QTest::mouseClick(find<QLabel>(&dialog, element("imgLabels", 0)), Qt::LeftButton);
    EXPECT_TRUE(find<QRadioButton>(&dialog, element("optLabels", 0))->isChecked()) << "the picture selects its style";
    click(&dialog, "chkBlackAndWhite");
    click(&dialog, "OKButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Stored in pixels although the dialog shows centimetres at OK. Rounding to 3.1 does no harm:
    // 3.1 / 2.54 * 96 = 117.2, which is again 117.
    EXPECT_EQ(stored("ThumbnailCharts", "Width"), "117");
    EXPECT_EQ(stored("ThumbnailCharts", "Height"), "93");
    EXPECT_EQ(stored("ThumbnailCharts", "BlackAndWhite"), "1");
    // The stored value is the index of the chosen radio button, here 0 after the click on the
    // first picture.
    EXPECT_EQ(stored("ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS"), "0");
}

TEST_F(WebWindowsTest, TheMicroChartDialogStaysOpenWhenOkRefuses) {
    // The label buttons have the indexes 0 to 2, so 7 matches none of them and the dialog opens
    // with no style chosen. That is the state in which OK must refuse.
    setting("ThumbnailCharts", "Labels-0Split-1RHSOnly-2BothRHSAndLHS", "7");
    frmMicroCharts dialog;
    dialog.show();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(find<QRadioButton>(&dialog, element("optLabels", i))->isChecked());
    click(&dialog, "OKButton");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please select how the labels are to be shown."});
    click(&dialog, "CancelButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The refused OK must not have stored the sizes before it found the labels missing, and Cancel
    // must not store them either.
    EXPECT_EQ(stored("ThumbnailCharts", "Width"), "(none)");
}

TEST_F(WebWindowsTest, AHyperlinkInASubFolderIsStoredRelativeToTheChartsFolder) {
    std::filesystem::create_directories(inFolder("Docs"));
    frmHyperLink dialog;
    dialog.mstrPathForRelativeCalculation = inFolder() + "/";
    dialog.show();
    // The flag is true from the start and turns false only through an accepted OK, so a caller
    // that reads it after any other way of closing sees a cancel.
    EXPECT_TRUE(dialog.mblnCancel);
    EXPECT_TRUE(find<QCheckBox>(&dialog, "chkRelative")->isChecked());
    EXPECT_EQ(find<QLineEdit>(&dialog, "txtUseThisHyperLink")->toolTip().toStdString(),
              "Current Path: " + inFolder() + "/");
    // The link lies below the charts folder, so that folder's path with its closing slash is cut
    // off and "Docs/Data sheet.pdf" remains. Only the folder Docs exists; the file is never made.
    type(&dialog, "txtHyperlink", inFolder("Docs/Data sheet.pdf"));
    EXPECT_EQ(text(&dialog, "txtUseThisHyperLink"), "Docs/Data sheet.pdf");
    click(&dialog, "chkRelative");
    EXPECT_EQ(text(&dialog, "txtUseThisHyperLink"), inFolder("Docs/Data sheet.pdf"));
    // Ticks the box again, because OK takes the link in the form chosen at that moment and the
    // checks below expect the relative one.
    click(&dialog, "chkRelative");
    type(&dialog, "txtNameHyperlink", "Drawing standard");
    click(&dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.mblnCancel);
    // The box shows slashes, but the member handed to the caller holds backslashes.
    EXPECT_EQ(dialog.mstrHyperLink, "Docs\\Data sheet.pdf");
    EXPECT_EQ(dialog.mstrHyperLinkName, "Drawing standard");
    EXPECT_FALSE(dialog.mblnHyperLinkIsAbsolute);
    EXPECT_EQ(stored("HyperlinkForm", "DefaultRelative"), "1");
}

TEST_F(WebWindowsTest, TheHyperlinkDialogShowsAStoredRelativeLinkWithSlashesAndKeepsItsStoredForm) {
    frmHyperLink dialog;
    // Holds a single backslash and an ampersand. OK without any edit must give back exactly this
    // text, so the change to slashes for display has to be undone and the ampersand must not be
    // taken as a shortcut mark.
    dialog.mstrHyperLink = "docs\\a&b.pdf";
    dialog.mblnHyperLinkIsAbsolute = false;
    dialog.mstrPathForRelativeCalculation = inFolder() + "/";
    dialog.show();
    EXPECT_EQ(text(&dialog, "txtHyperlink"), "docs/a&b.pdf");
    EXPECT_EQ(text(&dialog, "txtUseThisHyperLink"), "docs/a&b.pdf");
    click(&dialog, "cmdOK");
    EXPECT_FALSE(dialog.mblnCancel);
    EXPECT_EQ(dialog.mstrHyperLink, "docs\\a&b.pdf");
    EXPECT_FALSE(dialog.mblnHyperLinkIsAbsolute);
}

TEST_F(WebWindowsTest, TheHyperlinkDialogShowsTheChartsLinkAndFindsAFile) {
    frmHyperLink dialog;
    dialog.mstrHyperLink = "http://intranet/spc";
    dialog.mstrHyperLinkName = "Line 4";
    dialog.mblnHyperLinkIsAbsolute = true;
    dialog.mstrPathForRelativeCalculation = inFolder() + "/";
    // This start value tells a chooser that was never called from one that was called with an
    // empty folder.
    std::string searchedIn = "(not searched)";
    // Takes the place of the file picker, so no window opens that the test could not answer. It
    // captures searchedIn by reference, so both must live while the dialog can still search.
    dialog.setFileChooser([&](QWidget*, const std::string& folder) -> std::optional<std::string> {
        searchedIn = folder;
        return inFolder("Standard.pdf");
    });
    dialog.show();
    EXPECT_FALSE(find<QCheckBox>(&dialog, "chkRelative")->isChecked());
    EXPECT_EQ(text(&dialog, "txtHyperlink"), "http://intranet/spc");
    EXPECT_EQ(text(&dialog, "txtNameHyperlink"), "Line 4");
    EXPECT_EQ(text(&dialog, "txtUseThisHyperLink"), "http://intranet/spc");
    click(&dialog, "cmdSearch");
    // No folder has been remembered at the first search, so the chooser gets an empty one. The
    // folder of the file found is then stored with a closing slash.
    EXPECT_EQ(searchedIn, "");
    EXPECT_EQ(text(&dialog, "txtHyperlink"), inFolder("Standard.pdf"));
    EXPECT_EQ(stored("HyperlinkForm", "DefualtPath"), inFolder() + "/");
    // A cancelled search changes nothing.
    dialog.setFileChooser([](QWidget*, const std::string&) { return std::optional<std::string>(); });
    click(&dialog, "cmdSearch");
    EXPECT_EQ(text(&dialog, "txtHyperlink"), inFolder("Standard.pdf"));
    click(&dialog, "cmdCancel");
    EXPECT_TRUE(dialog.mblnCancel);
    // The members change only at OK: the link box already holds the file found, yet the caller
    // still has the link it passed in.
    EXPECT_EQ(dialog.mstrHyperLink, "http://intranet/spc");
}

TEST_F(WebWindowsTest, TheHyperlinkDialogRefusesAnEmptyLink) {
    frmHyperLink dialog;
    dialog.show();
    click(&dialog, "cmdOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please enter a hyperlink."});
    // A refused OK leaves the flag as it was, so closing the dialog afterwards still counts as a
    // cancel.
    EXPECT_TRUE(dialog.mblnCancel);
}

TEST_F(WebWindowsTest, TheFolderChoiceStartsAtItsFolderAndAcceptsOnlyOneThatExists) {
    std::filesystem::create_directories(inFolder("Web"));
    frmChooseFolder dialog("Web Folder", "Please choose the folder for the web pages:", inFolder());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Web Folder"));
    EXPECT_EQ(find<QLabel>(&dialog, "lblPrompt")->text(),
              QStringLiteral("Please choose the folder for the web pages:"));
    EXPECT_EQ(text(&dialog, "txtFolder"), inFolder());
    // This folder is never made, so OK has to keep the dialog open and show one box. Typing alone
    // raises no complaint.
    type(&dialog, "txtFolder", inFolder("Missing"));
    click(&dialog, "cmdOK");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(windows.boxes.size(), 1u);
    type(&dialog, "txtFolder", inFolder("Web"));
    click(&dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenFolder(), inFolder("Web"));
}

// Regression: the tree showed the start folder at first, then folded up to "/" once the file
// system's listing of the folders above it came in.
TEST_F(WebWindowsTest, TheFolderTreeStaysOpenAtTheStartFolderOnceItsFoldersAreListed) {
    std::filesystem::create_directories(inFolder("Plant 2/Line 4/Web"));
    // The start is what the dialog is given, shown is the folder it must open at. A missing start
    // falls back to the home folder, not to the nearest parent that exists, which here would be
    // "Plant 2".
    struct Case {
        std::string start;
        std::string shown;
    } cases[] = {{inFolder("Plant 2/Line 4/Web"), inFolder("Plant 2/Line 4/Web")},
                 {inFolder("Plant 2/Missing"), QDir::homePath().toStdString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        frmChooseFolder dialog("Web Folder", "Please choose the folder for the web pages:", c.start);
        // Stops here when the listings took too long, since the checks below would then look at a
        // half-filled tree.
        ASSERT_TRUE(showListed(dialog, c.shown));
        auto* tree = find<QTreeView>(&dialog, "dirFolders");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        const QModelIndex start = model->index(QString::fromStdString(c.shown));
        EXPECT_EQ(tree->currentIndex(), start);
        // A row can be seen only when each folder above it is open, so the loop climbs until the
        // parent is no longer valid. The start folder itself need not be expanded.
        for (QModelIndex above = start.parent(); above.isValid(); above = above.parent())
            EXPECT_TRUE(tree->isExpanded(above)) << model->filePath(above).toStdString();
        EXPECT_TRUE(tree->viewport()->rect().intersects(tree->visualRect(start))) << "scrolled into sight";
        EXPECT_EQ(text(&dialog, "txtFolder"), c.shown);
        // Once the user moves, the tree is theirs: a later sort does not take it back.
        QTest::keyClick(tree, Qt::Key_Up);
        const QModelIndex chosen = tree->currentIndex();
        // If the key had not moved the row, the checks after the layout change could not tell a
        // kept choice from a jump back to the start.
        ASSERT_NE(chosen, start);
        // Raised by hand to act as the later sort, with no need to wait for the file system to
        // cause one.
        Q_EMIT model->layoutChanged();
        EXPECT_EQ(tree->currentIndex(), chosen);
        EXPECT_EQ(text(&dialog, "txtFolder"), model->filePath(chosen).toStdString());
    }
}

TEST_F(WebWindowsTest, TheMicroChartsMenuHoldsItsItemsInOrderAndTicksFromTheSetting) {
    QWidget window;
    QMenu menu;
    FillMicroChartsMenu(&menu, &window);
    std::vector<std::string> names;
    for (QAction* item : menu.actions()) names.push_back(item->objectName().toStdString());
    EXPECT_EQ(names,
              (std::vector<std::string>{"mnuMicroChartsMakeWithWebPages", "mnuMicroChartsDash1",
                                        "mnuMicroChartsOptions", "mnuMicroChartsDash2", "mnuMicroChartsMakeNow"}));
    // The positions 0 here and 4 below rely on the order checked just above; the separators count
    // as items too.
    QAction* withWebPages = menu.actions()[0];
    EXPECT_EQ(withWebPages->text(), QStringLiteral("Make MicroCharts with &Web pages"));
    setting("ThumbnailCharts", "MakeWithWebPages", "-1");
    // The tick is read from the setting when the menu is about to show. Raising the signal by hand
    // gives that moment without opening the menu, and "-1" counts as on.
    Q_EMIT menu.aboutToShow();
    EXPECT_TRUE(withWebPages->isChecked());
    // Triggering turns the tick off and stores "0" at once; the next signal then reads that value
    // back.
    withWebPages->trigger();
    EXPECT_EQ(stored("ThumbnailCharts", "MakeWithWebPages"), "0");
    Q_EMIT menu.aboutToShow();
    EXPECT_FALSE(withWebPages->isChecked());
    menu.actions()[4]->trigger();
    // Compares the whole list of prompts, so it also shows that the steps before raised none.
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please save the Varigram first so that a file name can be "
                                                          "generated for the jpeg image(s)"});
}

TEST_F(WebWindowsTest, ScreenshotsOfEveryDialog) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    const auto save = [&folder](QWidget& w, const char* file) { saveScreenshot(folder, w, file); };
    frmMicroCharts micro;
    save(micro, "micro_charts");
    frmHyperLink link;
    link.mstrPathForRelativeCalculation = "/home/quality/Charts/";
    link.mstrHyperLink = "Docs\\Line 4 work instruction.pdf";
    link.mstrHyperLinkName = "Work instruction";
    save(link, "hyperlink");
    std::filesystem::create_directories(inFolder("Plant 2/Line 4/Web"));
    frmChooseFolder choose("Web Folder", "Please choose the folder for the web pages:", inFolder("Plant 2/Line 4/Web"));
    // The result is not checked: a slow listing gives a less complete picture but does not fail
    // the test.
    showListed(choose, inFolder("Plant 2/Line 4/Web"));  // as the user sees it once its folders are listed
    save(choose, "choose_folder");
}

}  // namespace
}  // namespace vg::testing
