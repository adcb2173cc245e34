/*
 * Runs the real message and input boxes through Procs and checks what they return and what the
 * user sees. Each call blocks until its box is answered, so a test first registers a handler with
 * onNextBox or queues preset answers, and then makes the call. Afterwards shownBoxes tells which
 * boxes appeared, with their kind, caption and text. That record is shared state, so tests that
 * count its entries clear it first.
 */
#include "promptkit/procs.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <optional>
#include <stdexcept>
#include <vector>

#include "promptkit/frm_dont_show_again.h"
#include "promptkit/logic/msgbox_flags.h"
#include "runtime/errors.h"
#include "shared/windows/design_layout.h"
#include "tests/promptkit/box_test_support.h"

namespace vg::promptkit {
namespace {

using testing::BoxTest;

class ProcsMessageBox : public BoxTest {};
class ProcsInputBox : public BoxTest {};

// The flags used here have no stop icon or system-only bit, so each box is the skinned window and
// the cast to FrmDontShowAgain holds. Buttons count from 1: for vbYesNo, pressing 2 must return
// vbNo.
TEST_F(ProcsMessageBox, ButtonsGiveTheStandardAnswerCodes) {
    const struct {
        int32_t flags;
        int press;
        int16_t answer;
    } cases[] = {
        {vbOKOnly, 1, vbOK},
        {vbOKCancel, 2, vbCancel},
        {vbAbortRetryIgnore, 1, vbAbort},
        {vbAbortRetryIgnore, 2, vbRetry},
        {vbAbortRetryIgnore, 3, vbIgnore},
        {vbYesNoCancel, 1, vbYes},
        {vbYesNoCancel, 3, vbCancel},
        {vbYesNo, 2, vbNo},
        {vbRetryCancel, 1, vbRetry},
        {vbRetryCancel, 2, vbCancel},
    };
    for (const auto& c : cases) {
        onNextBox([&](QWidget& w) {
            auto& window = static_cast<FrmDontShowAgain&>(w);
            QTest::mouseClick(window.button(c.press), Qt::LeftButton);
        });
        EXPECT_EQ(Procs().ShowMsgBox("Message", c.flags, "Title"), c.answer) << "flags " << c.flags;
    }
}

TEST_F(ProcsMessageBox, YesNoWithSecondDefaultTakesTheNKeyAndRefusesTheCloseBox) {
    clearShownBoxes();
    // This handler only looks and presses nothing, so the box is still open when it returns and
    // the default button then gives the answer.
    onNextBox([](QWidget& w) {
        auto& window = static_cast<FrmDontShowAgain&>(w);
        EXPECT_EQ(window.button(1)->text(), QStringLiteral("&Yes"));
        EXPECT_TRUE(window.button(2)->isDefault());
        EXPECT_EQ(w.focusWidget(), window.button(2));
    });
    EXPECT_EQ(Procs().ShowMsgBox("Keep?", vbYesNo | vbDefaultButton2), vbNo);  // the default answers

    // No is also the default here, so this call would return vbNo even without the key.
    onNextBox([](QWidget& w) { QTest::keyClick(focused(w), Qt::Key_N); });
    EXPECT_EQ(Procs().ShowMsgBox("Keep?", vbYesNo | vbDefaultButton2), vbNo);

    clearShownBoxes();
    // The first answer tries to close the question, which has no Cancel and refuses. The second
    // answers the notice that this brings up. The third presses Yes in the question, which is
    // still open.
    queuePresetAnswer(PresetAnswer::closeBox());
    queuePresetAnswer(PresetAnswer::pressDefault());
    queuePresetAnswer(PresetAnswer::pressButton(1));
    EXPECT_EQ(Procs().ShowMsgBox("Keep?", vbYesNo | vbDefaultButton2), vbYes);
    ASSERT_EQ(shownBoxes().size(), 2u);
    // The notice comes before the question in the record, although the question was opened first.
    EXPECT_EQ(shownBoxes()[0].text, "Please select one of the options");
}

// A letter without Alt is sent to the widget that has the focus. Where the letter belongs to no
// button, the box stays open and its default button answers afterwards, so the last column then
// holds the default's code.
TEST_F(ProcsMessageBox, AccessKeysGiveTheAnswerCodesOfTheirButtons) {
    const struct {
        int32_t flags;
        Qt::Key key;
        bool answers;  // false: the key has no button; the box stays open
        int16_t answer;
    } cases[] = {
        {vbYesNo, Qt::Key_Y, true, vbYes},
        {vbYesNo, Qt::Key_N, true, vbNo},
        {vbYesNoCancel, Qt::Key_Y, true, vbYes},
        {vbYesNoCancel, Qt::Key_N, true, vbNo},
        {vbYesNoCancel | vbDefaultButton3, Qt::Key_C, false, vbCancel},  // "Cancel" has no access key
        {vbAbortRetryIgnore, Qt::Key_A, true, vbAbort},
        {vbAbortRetryIgnore, Qt::Key_R, true, vbRetry},
        {vbAbortRetryIgnore, Qt::Key_I, true, vbIgnore},
        {vbRetryCancel, Qt::Key_R, true, vbRetry},
        {vbRetryCancel, Qt::Key_C, false, vbRetry},
        {vbOKCancel | vbDefaultButton2, Qt::Key_O, false, vbCancel},
        {vbOKOnly, Qt::Key_O, false, vbOK},
    };
    for (const auto& c : cases) {
        onNextBox([&](QWidget& w) {
            QTest::keyClick(focused(w), c.key);
            // The return value alone would not do: C in the Yes/No/Cancel case ends in vbCancel
            // either way, because Cancel is the default there. Visibility right after the key
            // shows whether the key itself answered.
            EXPECT_EQ(w.isVisible(), !c.answers) << "flags " << c.flags << " key " << c.key;
        });
        EXPECT_EQ(Procs().ShowMsgBox("Message", c.flags), c.answer) << "flags " << c.flags << " key " << c.key;
    }
}

// Each flags value is tried twice, first with Escape and then with the close box. Sets that
// contain Cancel answer with it, and OK alone answers OK. Yes/No and Abort/Retry/Ignore have no
// such button and must stay open.
TEST_F(ProcsMessageBox, EscapeAndTheCloseBoxAnswerWithCancelOrAreRefused) {
    const struct {
        int32_t flags;
        std::optional<int16_t> answer;  // none: Escape does nothing and the close box is refused
    } cases[] = {
        {vbOKOnly, vbOK},          {vbOKCancel, vbCancel},  {vbAbortRetryIgnore, std::nullopt},
        {vbYesNoCancel, vbCancel}, {vbYesNo, std::nullopt}, {vbRetryCancel, vbCancel},
    };
    for (const auto& c : cases) {
        onNextBox([&](QWidget& w) {
            QTest::keyClick(focused(w), Qt::Key_Escape);
            EXPECT_EQ(w.isVisible(), !c.answer) << "flags " << c.flags;
        });
        // When Escape is ignored, the default button answers later. No default bits are set, so
        // that is the first button: Yes for vbYesNo, Abort for vbAbortRetryIgnore.
        EXPECT_EQ(Procs().ShowMsgBox("Escape", c.flags), c.answer.value_or(planMessageBox(c.flags).answers[0]))
            << "flags " << c.flags;

        clearShownBoxes();
        queuePresetAnswer(PresetAnswer::closeBox());
        // A refused close needs two more answers, one for the notice and one for the box itself.
        // Button 2 is pressed because it is not the default: the result is No or Retry, which
        // differs from what Escape left above.
        if (!c.answer) {
            queuePresetAnswer(PresetAnswer::pressDefault());  // "Please select one of the options"
            queuePresetAnswer(PresetAnswer::pressButton(2));
        }
        const int16_t closed = Procs().ShowMsgBox("Close box", c.flags);
        EXPECT_EQ(closed, c.answer.value_or(planMessageBox(c.flags).answers[1])) << "flags " << c.flags;
        // Two entries mean the box and the notice; one means that the close was accepted straight
        // away.
        EXPECT_EQ(shownBoxes().size(), c.answer ? 1u : 2u) << "flags " << c.flags;
    }
}

TEST_F(ProcsMessageBox, CloseBoxAnswersCancelOrOk) {
    queuePresetAnswer(PresetAnswer::closeBox());
    EXPECT_EQ(Procs().ShowMsgBox("m", vbOKCancel), vbCancel);
    queuePresetAnswer(PresetAnswer::closeBox());
    // The second button is asked for as the default but the set has only one, and closing still
    // gives OK.
    EXPECT_EQ(Procs().ShowMsgBox("m", vbOKOnly | vbDefaultButton2), vbOK);
}

// Pressing the default shows which button the flags selected. The sets with Abort or Retry first
// keep their first button as the default even with vbDefaultButton2, so they answer vbAbort and
// vbRetry.
TEST_F(ProcsMessageBox, DefaultButtonBitsAndAbortAlwaysFirst) {
    const struct {
        int32_t flags;
        int16_t answer;
    } cases[] = {
        {vbYesNo | vbDefaultButton4, vbNo},  // bit 256 is tested first
        {vbYesNoCancel | vbDefaultButton3, vbCancel},
        {vbAbortRetryIgnore | vbDefaultButton2, vbAbort},
        {vbRetryCancel | vbDefaultButton2, vbRetry},
    };
    for (const auto& c : cases) {
        queuePresetAnswer(PresetAnswer::pressDefault());
        EXPECT_EQ(Procs().ShowMsgBox("m", c.flags), c.answer) << "flags " << c.flags;
    }
}

// The system box (a system-modal error, as a print's) took the toolkit's name, "varigram".
TEST_F(ProcsMessageBox, CaptionIsTheTitleOrTheProgramsInternalName) {
    clearShownBoxes();
    Procs().ShowMsgBox("m", vbExclamation, "Own title");
    Procs().ShowMsgBox("m", vbExclamation);
    queuePresetAnswer(PresetAnswer::pressDefault());
    Procs().ShowMsgBox("m", vbExclamation | vbSystemModal);
    // The caption is looked up for each box, so a name set between two calls shows on the next
    // one.
    setProgramInternalName("Webloom");
    Procs().ShowMsgBox("m", vbExclamation);
    ASSERT_EQ(shownBoxes().size(), 4u);
    EXPECT_EQ(shownBoxes()[0].caption, "Own title");
    EXPECT_EQ(shownBoxes()[1].caption, "Varigram");
    EXPECT_EQ(shownBoxes()[2].caption, "Varigram");
    EXPECT_EQ(shownBoxes()[2].kind, BoxKind::SystemMessage);
    EXPECT_EQ(shownBoxes()[3].caption, "Webloom");
    EXPECT_EQ(shownBoxes()[0].kind, BoxKind::Message);
}

// A window manager writes the caption in a bold font beside the box's icon and close box: a box
// narrower than that shows its title cut short.
TEST_F(ProcsMessageBox, ABoxIsAtLeastAsWideAsItsTitle) {
    // Measured in bold, as the caption is drawn, since bold text is usually wider than the same
    // text in the regular weight.
    QFont captionFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    captionFont.setBold(true);
    const QFontMetrics caption(captionFont);
    const struct {
        int32_t flags;
        const char* title;
    } cases[] = {
        {vbOKOnly, ""},  // the program's name
        {vbExclamation, "Varigram"},
        {vbOKOnly, "The connection wizard could not reach the database"},
        {vbCritical, ""},
        {vbCritical, "The connection wizard could not reach the database"},
    };
    for (const auto& c : cases) {
        // An empty title in the table stands for the program's name, so that name is what has to
        // fit.
        const QString title = QString::fromLatin1(*c.title ? c.title : "Varigram");
        // Filled by the handler while the box is open. They are captured by reference, which works
        // because ShowMsgBox returns only after the handler has run.
        int width = 0, titleBar = 0;
        onNextBox([&](QWidget& w) {
            width = w.width();
            titleBar = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
        });
        Procs().ShowMsgBox("Short.", c.flags, c.title);
        // Two title bar heights are added to the text's width, one for the icon and one for the
        // close box, each taken as a square as high as the bar.
        EXPECT_GE(width, caption.horizontalAdvance(title) + 2 * titleBar) << c.flags << " " << title.toStdString();
    }
}

TEST_F(ProcsMessageBox, StopIconAndSystemOnlyFlagsUseTheSystemBox) {
    for (const int32_t flags : {vbCritical, vbCritical | vbOKCancel, vbSystemModal, vbMsgBoxHelpButton,
                                vbMsgBoxSetForeground, vbMsgBoxRight, vbMsgBoxRtlReading | vbYesNo}) {
        clearShownBoxes();
        queuePresetAnswer(PresetAnswer::pressDefault());
        const int16_t answer = Procs().ShowMsgBox("Disk full", flags, "T");
        ASSERT_EQ(shownBoxes().size(), 1u) << "flags " << flags;
        EXPECT_EQ(shownBoxes()[0].kind, BoxKind::SystemMessage);
        EXPECT_EQ(shownBoxes()[0].text, "Disk full");
        // The low three bits hold the button set. Only the last value in the list carries vbYesNo,
        // so it answers Yes by default and the others answer OK.
        EXPECT_EQ(answer, (flags & 7) == vbYesNo ? vbYes : vbOK);
    }
    queuePresetAnswer(PresetAnswer::pressButton(vbCancel));
    EXPECT_EQ(Procs().ShowMsgBox("m", vbCritical | vbOKCancel), vbCancel);
}

// A settings store that can not be read where the skin keeps its settings: the message window
// fails as it asks the skin for the colour behind its picture.
class UnreadableSkinSettings : public MemoryUserSettings {
public:
    std::string get(const std::string& application, const std::string& section, const std::string& key,
                    const std::string& defaultValue) const override {
        // Only the skin's own application name fails. Other settings are still read from memory,
        // so the error arises in the skinned window and not elsewhere.
        if (application == "Lacquer") raiseError(errnum::kPathFileAccessError, "the skin's settings are unreadable");
        return MemoryUserSettings::get(application, section, key, defaultValue);
    }
};

TEST_F(ProcsMessageBox, FailingSkinnedWindowFallsBackToTheSystemBoxAndReportsTheError) {
    installUserSettings(std::make_shared<UnreadableSkinSettings>());
    clearShownBoxes();
    // The system box is given the answer code, here vbNo, and not the position of the button: vbNo
    // is 7, and a Yes/No box has only two buttons.
    queuePresetAnswer(PresetAnswer::pressButton(vbNo));
    const int16_t answer = Procs().ShowMsgBox("Save the chart?", vbQuestion | vbYesNo, "Close");
    // The fixture's settings are put back before the checks, because a failing ASSERT leaves the
    // test at once and would leave the unreadable store installed.
    installUserSettings(settings_);
    EXPECT_EQ(answer, vbNo);
    // The user's question comes first and is answered; the report of the skin's error follows as a
    // second box. Its last line joins the error number and its description as "75: ...".
    ASSERT_EQ(shownBoxes().size(), 2u);
    EXPECT_EQ(shownBoxes()[0].kind, BoxKind::SystemMessage);
    EXPECT_EQ(shownBoxes()[0].text, "Save the chart?");
    EXPECT_EQ(shownBoxes()[0].caption, "Close");
    EXPECT_EQ(shownBoxes()[1].text,
              "I am sorry but there was probably a problem with the Varigram skin routine.\r\n\r\n"
              "Please feel free to report this problem to SELLVO Kelmor, giving the context for the previous "
              "message. The error which produced this problem is:\r\n75: the skin's settings are unreadable");
}

TEST_F(ProcsInputBox, OneLineBoxCentredWithInternalNameAndEnterReturnsTheText) {
    clearShownBoxes();
    onNextBox([](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Varigram"));
        EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());
        EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdFont"))->isVisible());
        auto* text = w.findChild<QPlainTextEdit*>(QStringLiteral("txtInput"));
        EXPECT_EQ(text->toPlainText(), QStringLiteral("old"));
        // The old text is selected first so that typing replaces it; otherwise "old" would remain
        // in the result.
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("new name"));
        // Enter in the text field must press OK and not add a line, or the returned text would
        // contain a line break.
        QTest::keyClick(text, Qt::Key_Enter);
    });
    EXPECT_EQ(Procs().ShowInputBox("Chart name:", "", "old"), "new name");
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(shownBoxes()[0].kind, BoxKind::Input);
}

// The default text "kept?" must not come back when the user gives up. A caller cannot tell this
// from OK on an empty field, since both give an empty string.
TEST_F(ProcsInputBox, CancelEscapeAndCloseReturnEmpty) {
    queuePresetAnswer(PresetAnswer::cancelInput());
    EXPECT_EQ(Procs().ShowInputBox("p", "t", "kept?"), "");
    onNextBox([](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_EQ(Procs().ShowInputBox("p", "t", "kept?"), "");
    queuePresetAnswer(PresetAnswer::closeBox());
    EXPECT_EQ(Procs().ShowInputBox("p", "t", "kept?"), "");
}

TEST_F(ProcsInputBox, HelpFileShowsTheSystemInputBox) {
    clearShownBoxes();
    queuePresetAnswer(PresetAnswer::enterText("typed"));
    // The two -1 values leave the position open. The help file is what selects the system input
    // box.
    EXPECT_EQ(Procs().ShowInputBox("p", "t", "", -1, -1, std::string("help.hlp"), 12), "typed");
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(shownBoxes()[0].kind, BoxKind::SystemInput);
}

TEST_F(ProcsInputBox, PromptIsNeverReadAsMarkup) {
    // The system input box read a prompt such as "a<b>.csv" as markup and showed "a.csv".
    const struct {
        const char* box;
        std::optional<std::string> helpFile;
    } cases[] = {{"skinned", std::nullopt}, {"system", std::string("help.hlp")}};
    for (const auto& c : cases) {
        onNextBox([&](QWidget& w) {
            std::vector<QLabel*> prompts;
            for (QLabel* label : w.findChildren<QLabel*>()) {
                // The prompt is passed with "\r\n" but the label holds "\n", so the comparison
                // uses the converted text.
                if (label->text() == QStringLiteral("Export to a<b>.csv?\nline 2")) {
                    prompts.push_back(label);
                }
            }
            // Exactly one label must carry the whole prompt. Without this check a prompt shown in
            // altered form would go unnoticed, as there would be no label to test.
            ASSERT_EQ(prompts.size(), 1u) << c.box;
            EXPECT_EQ(prompts[0]->textFormat(), Qt::PlainText) << c.box;
        });
        Procs().ShowInputBox("Export to a<b>.csv?\r\nline 2", "t", "", -1, -1, c.helpFile);
    }
}

TEST_F(ProcsInputBox, UnattendedRunsNeverWait) {
    // Nothing queued: the safety net of unattended runs answers each box at once.
    EXPECT_EQ(Procs().ShowInputBox("Name?"), "");
    // Unattended, a message box answers with its default button: the second one here, and OK for
    // the system box below.
    EXPECT_EQ(Procs().ShowMsgBox("Go on?", vbYesNo | vbDefaultButton2), vbNo);
    EXPECT_EQ(Procs().ShowMsgBox("Stop?", vbCritical | vbOKCancel), vbOK);
}

}  // namespace
}  // namespace vg::promptkit
