/*
 * Drives the missing-file question, the rules dialog and the whole file check as Qt windows and
 * tests what they show, answer and store. The calls that open the windows return only after an
 * answer, so a test queues its steps first, in the order the windows will open, and then makes the
 * call. A queued step runs inside that call, works on widgets found by object name and has to end
 * its window; afterwards the returned answer is compared. Rules travel between the windows and the
 * tests through the settings kept under "Varigram".
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>

#include "lookout/desktop_lookout_windows.h"
#include "lookout/frm_file_not_found_options.h"
#include "lookout/frm_msg_box.h"
#include "lookout/logic/file_not_found_rules.h"
#include "shared/windows/design_layout.h"
#include "tests/platform/shell/shell_test_folder.h"
#include "tests/promptkit/box_test_support.h"
#include "tests/support/dialog_keys.h"

namespace vg::lookout {
namespace {

using promptkit::PresetAnswer;
using promptkit::queuePresetAnswer;

// In order: the application name the rules are stored under, the note in the rules dialog, and the
// caption prefix. With an empty prefix the title is plain "Missing File".
const CheckTexts kTexts{"Varigram", "NOTE: to change these options in general, use Customise", "Varigram"};

// Looks the button up by Qt object name, at any depth. An unknown name gives null and the callers
// use the result unchecked, so the names here have to match those set in the windows.
QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Captions come in the order of the list below, not by position on screen. Buttons that are not
// offered exist but are hidden; isVisible also needs the window itself to be showing, so call this
// from a queued step.
std::vector<std::string> visibleButtons(QWidget& window) {
    std::vector<std::string> texts;
    for (const char* name : {"cmdUseFoundFile", "cmdSearchForFile", "cmdDoNotSearch", "cmdCancel", "cmdOptions"}) {
        if (button(window, name)->isVisible()) texts.push_back(button(window, name)->text().toStdString());
    }
    return texts;
}

class LookoutWindowsTest : public promptkit::testing::BoxTest {
protected:
    // Queues a step on the next window; it is left to close itself.
    static void onNext(std::function<void(QWidget&)> step) {
        PresetAnswer answer = PresetAnswer::inspectOnly(std::move(step));
        // Replaces the action that inspectOnly sets, so that the answer under test comes from the
        // step's own click, key or close.
        answer.action = PresetAnswer::Action::LetTimeRun;
        queuePresetAnswer(std::move(answer));
    }
};

// The found file decides whether "Use Found File" is offered and is the default; the application
// name decides whether "Options" is offered.
TEST_F(LookoutWindowsTest, TheQuestionShowsTheButtonsOfWhatWasFound) {
    struct Case {
        std::string found;
        CheckTexts texts;
        std::vector<std::string> buttons;
        const char* defaultButton;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {"/e/a.csv",
         kTexts,
         {"&Use Found File", "&Search for File", "Do &Not Search", "Cancel", "&Options ..."},
         "cmdUseFoundFile",
         "Varigram - Missing File"},
        {"",
         kTexts,
         {"&Search for File", "Do &Not Search", "Cancel", "&Options ..."},
         "cmdSearchForFile",
         "Varigram - Missing File"},
        // Without a settings application there is nowhere to keep rules.
        {"", CheckTexts{}, {"&Search for File", "Do &Not Search", "Cancel"}, "cmdSearchForFile", "Missing File"},
    };
    for (const Case& c : cases) {
        FrmMsgBox window(c.texts);
        // Capturing by reference is sound because ShowMsgBox runs the step before it returns,
        // while c is still alive.
        onNext([&](QWidget& w) {
            EXPECT_EQ(visibleButtons(w), c.buttons) << c.found;
            EXPECT_TRUE(button(w, c.defaultButton)->isDefault()) << c.found;
            // Default and focus are checked apart, since Qt keeps them apart: a focused button can
            // differ from the dialog's default one.
            EXPECT_EQ(w.focusWidget(), button(w, c.defaultButton)) << c.found;
            EXPECT_EQ(w.windowTitle().toStdString(), c.caption);
            const QString message = w.findChild<QLabel*>(QStringLiteral("lblMessage"))->text();
            EXPECT_TRUE(message.startsWith(QStringLiteral("Unable to find the file:\n\n/d/a.csv\n\n")));
            // The sentence about another file has to appear exactly when one was found, so both
            // sides are compared as booleans.
            EXPECT_EQ(message.contains(QStringLiteral("However, there is a file")), !c.found.empty());
            // Ends the window; this key is also what makes the expected answer kAnswerCancel.
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        EXPECT_EQ(window.ShowMsgBox("/d/a.csv", c.found), kAnswerCancel);
    }
}

TEST_F(LookoutWindowsTest, ButtonsKeysAndTheCloseBoxAnswer) {
    struct Case {
        std::function<void(QWidget&)> press;
        int answer;
    };
    const std::vector<Case> cases = {
        {[](QWidget& w) { QTest::mouseClick(button(w, "cmdUseFoundFile"), Qt::LeftButton); }, kAnswerUseFoundFile},
        {[](QWidget& w) { QTest::mouseClick(button(w, "cmdSearchForFile"), Qt::LeftButton); }, kAnswerSearch},
        {[](QWidget& w) { QTest::mouseClick(button(w, "cmdDoNotSearch"), Qt::LeftButton); }, kAnswerDoNotSearch},
        {[](QWidget& w) { QTest::mouseClick(button(w, "cmdCancel"), Qt::LeftButton); }, kAnswerCancel},
        // The window sees the keys before its focused button, whatever the modifiers.
        {[](QWidget& w) { QTest::keyClick(w.focusWidget(), Qt::Key_U); }, kAnswerUseFoundFile},
        {[](QWidget& w) { QTest::keyClick(w.focusWidget(), Qt::Key_S, Qt::ShiftModifier); }, kAnswerSearch},
        {[](QWidget& w) { QTest::keyClick(w.focusWidget(), Qt::Key_N, Qt::ControlModifier); }, kAnswerDoNotSearch},
        {[](QWidget& w) { w.close(); }, kAnswerCancel},
    };
    // A std::function cannot be printed, so the index is what names a failing case. Each press
    // gets a new window because the press before it closed the last one.
    for (size_t i = 0; i < cases.size(); ++i) {
        FrmMsgBox window(kTexts);
        onNext(cases[i].press);
        EXPECT_EQ(window.ShowMsgBox("/d/a.csv", "/e/a.csv"), cases[i].answer) << "case " << i;
    }
    // Without a found file the U key has no button to press.
    FrmMsgBox window(kTexts);
    // The window must survive the U key, so the step needs a second key to end it. Getting
    // kAnswerDoNotSearch shows that N, not U, gave the answer.
    onNext([](QWidget& w) {
        QTest::keyClick(&w, Qt::Key_U);
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(&w, Qt::Key_N);
    });
    EXPECT_EQ(window.ShowMsgBox("/d/a.csv", ""), kAnswerDoNotSearch);
}

// Checks the layout after the message has taken its final height, since the buttons are placed
// relative to it.
TEST_F(LookoutWindowsTest, TheButtonsStandBelowTheMessage) {
    FrmMsgBox window(kTexts);
    onNext([](QWidget& w) {
        const QRect message = w.findChild<QLabel*>(QStringLiteral("lblMessage"))->geometry();
        EXPECT_EQ(message.topLeft(), QPoint(twipsToPixels(960), twipsToPixels(240)));
        EXPECT_EQ(message.width(), twipsToPixels(6015));
        const QRect search = button(w, "cmdSearchForFile")->geometry();
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the + 1. A
        // label with top 16 and height 40 has bottom 55, and the gap starts at row 56.
        EXPECT_EQ(search.top(), message.bottom() + 1 + twipsToPixels(240));
        EXPECT_EQ(search.size(), QSize(twipsToPixels(1095), twipsToPixels(1095)));
        for (const char* small : {"cmdCancel", "cmdOptions"}) {
            // The small buttons line up with the large ones at the bottom edge, so their tops lie
            // lower.
            EXPECT_EQ(button(w, small)->geometry().bottom(), search.bottom()) << small;
            EXPECT_EQ(button(w, small)->height(), twipsToPixels(495)) << small;
        }
        EXPECT_EQ(w.height(), search.bottom() + 1 + twipsToPixels(120));
        EXPECT_FALSE(search.intersects(button(w, "cmdCancel")->geometry()));
        w.close();
    });
    // The long path is there to make the message wrap. The answer is ignored because only the
    // geometry matters here.
    window.ShowMsgBox("/home/user/data/a very long folder name for wrapping/readings of line three.csv", "");
}

TEST_F(LookoutWindowsTest, TheRulesDialogShowsAndStoresTheRules) {
    // The values are, in order, AlwaysAsk, AutoSameName and NoSameNameIgnore. This set means: use
    // the rules, take a file of the same name, do not ignore a missing one.
    SaveFileNotFoundRules("Varigram", {false, true, false});
    FrmFileNotFoundOptions dialog(kTexts);
    onNext([](QWidget& w) {
        auto* always = w.findChild<QRadioButton*>(QStringLiteral("optAlwaysAsk"));
        auto* rules = w.findChild<QRadioButton*>(QStringLiteral("optUseRules"));
        auto* same = w.findChild<QCheckBox*>(QStringLiteral("chkAutoSameName"));
        auto* ignore = w.findChild<QCheckBox*>(QStringLiteral("chkNoSameNameIgnore"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Varigram - Missing File"));
        EXPECT_TRUE(rules->isChecked());
        EXPECT_TRUE(same->isChecked() && same->isEnabled());
        EXPECT_FALSE(ignore->isChecked());
        EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("lblNote"))->isVisible());
        // The ticks work only under the rules.
        QTest::mouseClick(always, Qt::LeftButton);
        // Both ticks are off limits under "always ask". The rules button has to be clicked again
        // before the ticks below, because Qt gives no mouse clicks to a disabled widget.
        EXPECT_FALSE(same->isEnabled() || ignore->isEnabled());
        QTest::mouseClick(rules, Qt::LeftButton);
        // Clicks toggle: ignore goes from off to on and same from on to off, so both stored values
        // differ from the starting ones.
        QTest::mouseClick(ignore, Qt::LeftButton);
        QTest::mouseClick(same, Qt::LeftButton);
        QTest::mouseClick(button(w, "cmdOK"), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.ShowOptions());
    // Booleans are stored as text, "-1" for true and "0" for false.
    EXPECT_EQ(GetSetting("Varigram", kRulesSection, "AlwaysAsk"), "0");
    EXPECT_EQ(GetSetting("Varigram", kRulesSection, "AutoSameName"), "0");
    EXPECT_EQ(GetSetting("Varigram", kRulesSection, "NoSameNameIgnore"), "-1");

    // Cancel stores nothing; without a note there is no note label.
    FrmFileNotFoundOptions plain(CheckTexts{"Varigram", "", ""});
    onNext([](QWidget& w) {
        EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("lblNote"))->isVisible());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Missing File"));
        QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("optAlwaysAsk")), Qt::LeftButton);
        QTest::mouseClick(button(w, "cmdCancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(plain.ShowOptions());
    // "Always ask" was chosen before Cancel, so the "0" left by the first dialog shows that the
    // choice was dropped.
    EXPECT_EQ(GetSetting("Varigram", kRulesSection, "AlwaysAsk"), "0");
}

TEST_F(LookoutWindowsTest, RulesConfirmedFromTheQuestionMayAnswerIt) {
    struct Case {
        std::string found;
        int answer;
    };
    // The rules set below take a found file and ignore a missing one.
    for (const Case& c : std::vector<Case>{{"/e/a.csv", kAnswerUseFoundFile}, {"", kAnswerDoNotSearch}}) {
        // The OK in the case before stored new rules, so each case starts again from "always ask".
        SaveFileNotFoundRules("Varigram", {true, false, false});
        FrmMsgBox window(kTexts);
        // The O key opens the rules dialog from within the question, so that dialog takes the
        // second queued step.
        onNext([](QWidget& w) { QTest::keyClick(&w, Qt::Key_O); });
        onNext([](QWidget& w) {
            QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("optUseRules")), Qt::LeftButton);
            // setChecked sets a state instead of toggling it, so the result does not depend on
            // what the dialog loaded.
            w.findChild<QCheckBox*>(QStringLiteral("chkAutoSameName"))->setChecked(true);
            w.findChild<QCheckBox*>(QStringLiteral("chkNoSameNameIgnore"))->setChecked(true);
            QTest::mouseClick(button(w, "cmdOK"), Qt::LeftButton);
        });
        // No step is queued for the question after OK: it has to close by itself with the answer
        // the new rules give.
        EXPECT_EQ(window.ShowMsgBox("/d/a.csv", c.found), c.answer) << c.found;
    }
    // Rules that still leave the question to the user keep the window open.
    SaveFileNotFoundRules("Varigram", {true, false, false});
    FrmMsgBox window(kTexts);
    queuePresetAnswer(PresetAnswer::pressButton(5));  // "&Options ..."
    queuePresetAnswer(PresetAnswer::pressButton(1));  // OK, rules unchanged
    // Third in the queue because the question comes back after the rules dialog. It is closed by
    // hand, which gives kAnswerCancel.
    onNext([](QWidget& w) {
        EXPECT_TRUE(w.isVisible());
        w.close();
    });  // back in the question
    EXPECT_EQ(window.ShowMsgBox("/d/a.csv", "/e/a.csv"), kAnswerCancel);
}

// The whole check on the desktop windows: the question, then the file dialog.
TEST_F(LookoutWindowsTest, TheSearchUsesTheFileDialog) {
    testing::TestFolder folder;
    // The file has to exist, as the dialog accepts existing files only.
    std::ofstream(folder / "found.csv") << "1\n";
    Check check(desktopLookoutWindows());
    check.strAppEXENameForRegistry = kTexts.strAppEXENameForRegistry;
    check.strNameForCaption = kTexts.strNameForCaption;

    // The search button keeps number 2 although there is no found file to offer here.
    queuePresetAnswer(PresetAnswer::pressButton(2));  // "&Search for File"
    PresetAnswer choose = PresetAnswer::enterText("found.csv");
    // The bare name typed above is resolved in the dialog's directory, which is why that directory
    // must be the missing file's folder. The first filter comes from the extension of missing.csv.
    choose.inspect = [&](QWidget& w) {
        auto& dialog = static_cast<QFileDialog&>(w);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find File"));
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{QStringLiteral("Like File (*.csv)"), QStringLiteral("All Files (*)")}));
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Like File (*.csv)"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), folder.path());
    };
    queuePresetAnswer(choose);
    FileCheckResult result = check.CheckFileExists(true, folder / "missing.csv", "");
    EXPECT_TRUE(result.blnUseNewFileName);
    EXPECT_EQ(result.strNewFileName, folder / "found.csv");
    EXPECT_FALSE(result.blnCancelSelected || result.blnError);

    // Search is chosen again but the file dialog is cancelled, which cancels the whole check and
    // is not an error.
    queuePresetAnswer(PresetAnswer::pressButton(2));
    queuePresetAnswer(PresetAnswer::cancelInput());
    result = check.CheckFileExists(true, folder / "missing.csv", "");
    EXPECT_TRUE(result.blnCancelSelected);
    EXPECT_FALSE(result.blnUseNewFileName || result.blnError);

    // Unattended, nobody searches: the question goes on without the file.
    result = check.CheckFileExists(true, folder / "missing.csv", "", true);
    // Nothing was queued for this call, yet it ends like the cancelled search.
    EXPECT_TRUE(result.blnCancelSelected);
    EXPECT_FALSE(result.blnUseNewFileName || result.blnError);
}

// In the question the window takes its access letters first; Enter presses the default answer and
// Esc presses Cancel. The rules take Enter for OK and Esc for Cancel.
TEST_F(LookoutWindowsTest, EnterPressesTheDefaultAndEscCancelsInBothWindows) {
    // Each key closes the window, so each gets a window of its own.
    for (const bool enter : {true, false}) {
        FrmMsgBox window(kTexts);
        onNext([&](QWidget& w) {
            auto& shown = static_cast<QDialog&>(w);
            const vg::testing::DialogKeyRules rules{"cmdUseFoundFile", "cmdCancel"};
            vg::testing::ExpectDialogKeys("FrmMsgBox", shown, rules);
            if (enter)
                EXPECT_TRUE(vg::testing::EnterPressesTheDefaultButton(shown, rules));
            else
                EXPECT_TRUE(vg::testing::EscapePressesCancel(shown, rules));
        });
        // A found file is passed so that Enter has "Use Found File" as its default.
        EXPECT_EQ(window.ShowMsgBox("/d/a.csv", "/e/a.csv"), enter ? kAnswerUseFoundFile : kAnswerCancel);
    }
    for (const bool enter : {true, false}) {
        // Written again for each round, because OK stores what the dialog shows.
        SaveFileNotFoundRules("Varigram", {false, true, false});
        FrmFileNotFoundOptions dialog(kTexts);
        onNext([&](QWidget& w) {
            auto& shown = static_cast<QDialog&>(w);
            const vg::testing::DialogKeyRules rules{"cmdOK", "cmdCancel"};
            vg::testing::ExpectDialogKeys("FrmFileNotFoundOptions", shown, rules);
            if (enter)
                EXPECT_TRUE(vg::testing::EnterPressesTheDefaultButton(shown, rules));
            else
                EXPECT_TRUE(vg::testing::EscapePressesCancel(shown, rules));
        });
        // ShowOptions returns true for OK and false for Cancel, so the result equals enter itself.
        EXPECT_EQ(dialog.ShowOptions(), enter);
    }
}

}  // namespace
}  // namespace vg::lookout
