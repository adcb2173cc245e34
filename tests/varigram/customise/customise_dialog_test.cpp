// The Customise dialog on the offscreen platform: the page it opens on, what its controls show,
// how they act on one another, and what OK and Cancel store. Under Xvfb the screenshot test saves
// each page as a picture.
#include "varigram/customise/customise_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "controls/pressbox/picture_toggles.h"
#include "lookout/desktop_lookout_windows.h"
#include "lookout/logic/file_not_found_rules.h"
#include "platform/registry/registry.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/dialog_keys.h"
#include "tests/support/recording_windows.h"
#include "varigram/model/core_state.h"
#include "varigram/options/program_state.h"

namespace vg {
namespace {

// Gives each test its own settings in memory and its own folder in place of the machine's registry
// hive, so nothing reaches the user's real settings. The dialog works on options and files
// directly: a test reads the result of OK from them after the click.
class CustomiseDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        // The folder carries the test's name, so tests running side by side do not share a hive.
        machine_ =
            std::filesystem::temp_directory_path() /
            ("vg_customise_dialog_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was broken off may have left links behind, and these would turn up in the
        // AutoLink list.
        std::filesystem::remove_all(machine_);
        std::filesystem::create_directories(machine_);
        setHiveFolder(HKEY_LOCAL_MACHINE, machine_.string());
        options.SubGroupGridRows = 5;
        options.PrintBoldWidth = 4;
        options.ViewToolbar = true;
        // Margins counts from 1 while the text boxes count from 0: txtmarg(0) shows Margins[1] and
        // txtmarg(3) shows Margins[4]. The values are twips, 1440 to the inch, so 1417 is about
        // 2.5 cm.
        for (Integer i = 1; i <= 4; ++i) options.Margins[i] = 1417;
        options.VGFileDirectory = "/home/Ann/Charts";
        // The core state is shared by the whole process, so a flag raised by an earlier test has
        // to be cleared here.
        coreState().blnNeedsRedraw = kFalse;
    }
    void TearDown() override {
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
        std::filesystem::remove_all(machine_);
    }
    // Writes one value into the test's own hive. Call it before the dialog is built, as the tests
    // here do, so that the list finds the links. A failed ASSERT leaves only this helper, not the
    // calling test.
    static void machineLink(const std::string& name, const std::string& value) {
        RegKey key = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AttachLinks", key),
                  regcode::kSuccess);
        ASSERT_EQ(regSetStringValue(key, name, value), regcode::kSuccess);
        regCloseKey(key);
    }
    // A widget that is missing or of another type is reported by name and comes back as null.
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
    template <typename W>
    static W* find(QWidget& dialog, const char* name) {
        W* w = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void type(QWidget& dialog, const char* name, const char* text) {
        QLineEdit* edit = find<QLineEdit>(dialog, name);
        // With everything selected, the first key replaces the old text. Real key presses are sent
        // because setText would not count as editing by the user, which the tests of typing depend
        // on.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    static void click(QWidget& dialog, const char* name) {
        QAbstractButton* b = find<QAbstractButton>(dialog, name);
        // The click lands near the left edge, where a check box or option button has its
        // indicator. The centre of a wide one can lie beyond its label, where a click does
        // nothing.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    static QString text(QWidget& dialog, const char* name) { return find<QLineEdit>(dialog, name)->text(); }

    std::filesystem::path machine_;
    testing::RecordingWindows windows;
    ProgramOptions options;
    ChartFileSettings files;
};

TEST_F(CustomiseDialogTest, OpensOnGeneralOrOnThePageAskedFor) {
    frmcust dialog(options, files, {});
    auto* tabs = find<QTabWidget>(dialog, "tabOptions");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Customise"));
    EXPECT_EQ(tabs->currentIndex(), kPageGeneral);
    // Qt takes a single & as the mark of a shortcut key, so the doubled one is what shows as "View
    // & Misc".
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("View && Misc"));
    dialog.showPage(kPageDataAccess);
    EXPECT_EQ(tabs->currentIndex(), kPageDataAccess);
    EXPECT_EQ(text(dialog, "txtDefaultDir"), QStringLiteral("/home/Ann/Charts")) << "shown as stored";
}

// Both entries lie outside their ranges and are moved to the nearest end: 25 rows become 20, and a
// width of 1 becomes 2.
TEST_F(CustomiseDialogTest, OkStoresTheClampedGridRowsAndBoldWidth) {
    frmcust dialog(options, files, {});
    dialog.show();
    type(dialog, "txtrows", "25");
    type(dialog, "txtlinewidth", "1");
    click(dialog, "cmdOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(options.SubGroupGridRows, 20);
    EXPECT_EQ(options.PrintBoldWidth, 2);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
}

TEST_F(CustomiseDialogTest, TheOrientationControlShowsAndStoresTheOrientation) {
    // Starts from 2 so that the click on the picture has something to change. OK then has to put
    // the 1 both into the options and, as text, into the StartUp settings.
    options.OrientCode = 2;
    frmcust dialog(options, files, {});
    dialog.show();
    auto* orientation = find<pressbox::DisplayOrientation>(dialog, "DisplayOrientation1");
    EXPECT_EQ(orientation->Orientation(), 2);
    auto* picture = find<QWidget>(dialog, "imgorientation");
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    click(dialog, "cmdOK");
    EXPECT_EQ(options.OrientCode, 1) << "the click picked portrait";
    EXPECT_EQ(GetSetting(kMainApplication, "StartUp", "OrientCode"), "1");
}

TEST_F(CustomiseDialogTest, AMarginShowsInEachUnit) {
    frmcust dialog(options, files, {});
    dialog.show();
    auto* cmbmeas = find<QComboBox>(dialog, "cmbmeas");
    EXPECT_EQ(text(dialog, "txtmarg(0)"), QStringLiteral("2.5"));
    cmbmeas->setCurrentIndex(1);
    // Qt emits activated only when the user picks an entry, not when code sets the index, so the
    // test emits it to make the boxes change their unit.
    Q_EMIT cmbmeas->activated(1);
    EXPECT_EQ(text(dialog, "txtmarg(0)"), QStringLiteral("1"));
    cmbmeas->setCurrentIndex(2);
    Q_EMIT cmbmeas->activated(2);
    // The same 1417 twips in points: 1417 / 20 = 70.85, shown as 71. In inches 1417 / 1440 = 0.98
    // shows as 1.
    EXPECT_EQ(text(dialog, "txtmarg(3)"), QStringLiteral("71"));
}

TEST_F(CustomiseDialogTest, TheAutoLinkListShowsNoneAndTheNamedLinks) {
    machineLink("Default", "d");
    machineLink("Sales", "s");
    // AutoLink is not a link itself but names the one to select, here in another case than
    // "Sales". Neither it nor Default gets a list entry, which leaves two.
    machineLink("AutoLink", "sales");
    frmcust dialog(options, files, {});
    auto* list = find<QComboBox>(dialog, "cmbAutoLink");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("(none)"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("Sales"));
    EXPECT_EQ(list->currentIndex(), 1);
}

TEST_F(CustomiseDialogTest, CancelAfterChangesStoresNothing) {
    frmcust dialog(options, files, {});
    dialog.show();
    type(dialog, "txtrows", "9");
    type(dialog, "txtCloseEvent", "/usr/bin/true");
    click(dialog, "chktoolbar");
    // Defaults is pressed after the other changes, so Cancel has to discard what that button set
    // as well as what was typed.
    click(dialog, "cmddef");
    click(dialog, "cmdCan");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(options.SubGroupGridRows, 5);
    EXPECT_TRUE(options.ViewToolbar);
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "CloseEvent", "<none>"), "<none>");
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse);
}

TEST_F(CustomiseDialogTest, TypingTicksItsBoxAndTheExtensionTakesNoFullStop) {
    frmcust dialog(options, files, {});
    dialog.show();
    auto* chkAutoSave = find<QCheckBox>(dialog, "chkAutoSave");
    ASSERT_FALSE(chkAutoSave->isChecked());
    type(dialog, "txtAutoSave", "15");
    EXPECT_TRUE(chkAutoSave->isChecked());
    type(dialog, "txtUpdateDelay", "3");
    EXPECT_TRUE(find<QCheckBox>(dialog, "chkUpdateDelay")->isChecked());
    auto* extension = find<QComboBox>(dialog, "cmbExtension");
    extension->lineEdit()->clear();
    // The full stop is dropped as it is typed and the text stops at four characters: v, v, vg,
    // vgc, vgcx, and the final y is refused.
    QTest::keyClicks(extension->lineEdit(), QStringLiteral("v.gcxy"));
    EXPECT_EQ(extension->currentText(), QStringLiteral("vgcx"));
}

TEST_F(CustomiseDialogTest, TheOpenerRedrawsOnlyAfterOk) {
    bool relaid = false;
    // ShowCustomiseDialog does not return until the dialog is closed, so the press on OK has to be
    // queued first. The timer fires inside the dialog's own event loop and looks for the dialog
    // among the top-level windows.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmcust*>(w); d && d->isVisible()) {
                EXPECT_EQ(d->findChild<QTabWidget*>(QStringLiteral("tabOptions"))->currentIndex(), kPageDataAccess);
                d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            }
    });
    ShowCustomiseDialog(nullptr, kPageDataAccess, [&] { relaid = true; });
    EXPECT_TRUE(relaid);
    EXPECT_EQ(windows.setups, std::vector<bool>{true});
    // Pressing OK on a dialog built directly leaves this flag at kTrue, as an earlier test shows.
    // Through the opener it ends at kFalse, with the callback run.
    EXPECT_EQ(coreState().blnNeedsRedraw, kFalse);
}

// The Data Access page's buttons open the explanations and the rules for missing data files.
TEST_F(CustomiseDialogTest, TheDataAccessButtonsOpenWhatTheyName) {
    frmcust dialog(options, files, {});
    dialog.showPage(kPageDataAccess);
    dialog.show();
    struct Case {
        const char* button;
        std::string opening;
    };
    for (const Case& c : {Case{"cmdUpdateDelayInfo", "Constantly checking or updating from the external data"},
                          Case{"cmdLastKnownInfo", "The external data filename is stored relative to the current"}}) {
        // Emptied on each pass, so that the count of one and boxes[0] belong to the button just
        // clicked.
        windows.boxes.clear();
        click(dialog, c.button);
        ASSERT_EQ(windows.boxes.size(), 1u) << c.button;
        EXPECT_EQ(windows.boxes[0].prompt.rfind(c.opening, 0), 0u) << windows.boxes[0].prompt;
        EXPECT_EQ(windows.boxes[0].buttons, kBoxInformation);
        EXPECT_EQ(windows.boxes[0].title, "");
    }

    lookout::InstallDesktopLookoutWindows();
    promptkit::resetPresetAnswers();
    // The answer must be queued before Command1 is clicked, because the rules dialog opens within
    // that click. The callback works on the open dialog, and its two clicks account for the "0"
    // and "-1" read back below.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([](QWidget& rules) {
        EXPECT_EQ(rules.objectName(), QStringLiteral("frmFileNotFoundOptions"));
        EXPECT_EQ(rules.windowTitle(), QStringLiteral("Varigram - Missing File"));
        click(rules, "optUseRules");
        click(rules, "chkAutoSameName");
    }));
    click(dialog, "Command1");
    // Nothing left in the queue proves that the rules dialog really opened. Otherwise the
    // expectations inside the callback would never have run, and nobody would notice.
    EXPECT_EQ(promptkit::pendingPresetAnswers(), 0u);
    EXPECT_EQ(GetSetting("Varigram", lookout::kRulesSection, "AlwaysAsk"), "0");
    EXPECT_EQ(GetSetting("Varigram", lookout::kRulesSection, "AutoSameName"), "-1");
    ASSERT_EQ(promptkit::shownBoxes().size(), 1u);
    EXPECT_EQ(promptkit::shownBoxes()[0].text.rfind("NOTE: to change these options in general, in Varigram click", 0),
              0u);
    // The installed windows and the queued answers belong to the process, so both are cleared for
    // the tests that follow.
    lookout::installLookoutWindows(nullptr);
    promptkit::resetPresetAnswers();
}

TEST_F(CustomiseDialogTest, ScreenshotsOfEveryPage) {
    const char* folder = std::getenv("VG_SCREENSHOT_DIR");
    if (!folder) GTEST_SKIP() << "VG_SCREENSHOT_DIR names the folder for the pictures";
    QDir().mkpath(QString::fromLocal8Bit(folder));
    machineLink("Sales", "s");
    frmcust dialog(options, files, {});
    dialog.show();
    // The position of a name is its page number, so the order has to follow the order of the tabs.
    const char* names[] = {"customise_print", "customise_view", "customise_general", "customise_data"};
    for (int page = 0; page < 4; ++page) {
        dialog.showPage(page);
        // Lets Qt finish the layout and painting of the new page before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(
            QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromLatin1(names[page]))));
    }
    // The rules for missing data files, as the Data Access page opens them.
    lookout::InstallDesktopLookoutWindows();
    promptkit::resetPresetAnswers();
    promptkit::setUnattended(true);
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly([folder](QWidget& rules) {
        QApplication::processEvents();
        EXPECT_TRUE(rules.grab().save(
            QStringLiteral("%1/customise_file_not_found_options.png").arg(QString::fromLocal8Bit(folder))));
        // The dialog is closed with Cancel, since this test only wants its picture and no change
        // of the rules.
        click(rules, "cmdCancel");
    }));
    click(dialog, "Command1");
    lookout::installLookoutWindows(nullptr);
    promptkit::resetPresetAnswers();
}

// Enter presses OK from every control of every page, the orientation control's included, and Esc
// presses Cancel.
TEST_F(CustomiseDialogTest, EnterPressesOkAndEscCancelsOnEveryPage) {
    for (int page : {kPagePrintOptions, kPageViewAndMisc, kPageGeneral, kPageDataAccess}) {
        SCOPED_TRACE(page);
        testing::ExpectKeysOfEveryDialog({{"frmcust",
                                           [this, page] {
                                               auto dialog =
                                                   std::make_unique<frmcust>(options, files, CustomiseServices{});
                                               // The page is chosen while the dialog is being made,
                                               // so any dialog this function returns already stands
                                               // on the page under test.
                                               dialog->showPage(page);
                                               return dialog;
                                           },
                                           {"cmdOK", "cmdCan"}}});
    }
}

}  // namespace
}  // namespace vg
