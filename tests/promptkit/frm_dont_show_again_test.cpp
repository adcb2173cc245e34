/*
 * Shows the message window and checks its buttons, keys, timer, remembered answers and layout. A
 * ShowMessageBox call returns only when the window has been answered, so a test queues its step or
 * preset answer first and makes the call afterwards. The queued step runs while the window is open
 * and can look at its widgets. The result is the number of the answering button, counted from 1.
 * Answers are remembered in a settings store in memory, and shownBoxes() lists the boxes shown
 * since clearShownBoxes().
 */
#include "promptkit/frm_dont_show_again.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "promptkit/box_answering.h"
#include "promptkit/logic/msgbox_flags.h"
#include "shared/windows/design_layout.h"
#include "tests/promptkit/box_test_support.h"
#include "tests/support/dialog_keys.h"

namespace vg::promptkit {
namespace {

using testing::BoxTest;

// Gives these tests a suite name of their own. The fixture supplies an empty settings store and
// answer queue for each test, and fails a test that leaves a queued answer unused.
class MessageWindow : public BoxTest {};

// Buttons are numbered from 1, so element 0 of the result is the text of button 1. The texts keep
// the "&" that marks an access key.
std::vector<std::string> visibleButtonTexts(const FrmDontShowAgain& window) {
    std::vector<std::string> texts;
    for (int i = 1; i <= window.buttonCount(); ++i) {
        texts.push_back(window.button(i)->text().toStdString());
    }
    return texts;
}

TEST_F(MessageWindow, EveryButtonSetShowsItsButtonsAndAnswersWithTheButtonClicked) {
    const struct {
        int32_t set;
        std::vector<std::string> texts;
        // The number of the button that Esc and the close box stand for. 0 means that the set has
        // none, as with Yes and No; a lone OK button is its own cancel button.
        int16_t cancel;
    } sets[] = {
        {kWindowOK, {"OK"}, 1},
        {kWindowOKCancel, {"OK", "Cancel"}, 2},
        {kWindowYesNo, {"&Yes", "&No"}, 0},
        {kWindowYesNoCancel, {"&Yes", "&No", "Cancel"}, 3},
    };
    for (const auto& s : sets) {
        for (int click = 1; click <= static_cast<int>(s.texts.size()); ++click) {
            FrmDontShowAgain window;
            // The step may capture the local variables by reference, because it runs inside the
            // ShowMessageBoxUsingDefaults call below, while they are still alive.
            onNextBox([&](QWidget&) {
                EXPECT_EQ(visibleButtonTexts(window), s.texts);
                EXPECT_EQ(window.intCancelButtonForOthers, s.cancel);
                QTest::mouseClick(window.button(click), Qt::LeftButton);
            });
            // The default is button 1, which would also answer a box left open. The rounds that
            // click button 2 or 3 are therefore the ones that tell a click from that fallback.
            EXPECT_EQ(window.ShowMessageBoxUsingDefaults("Question?", kImageQuestion, s.set, "Title", "", 1), click)
                << "set " << s.set;
            EXPECT_FALSE(window.isVisible());
        }
    }
}

TEST_F(MessageWindow, OwnTextsAndAnEmptyArrayGivesOneErrorButton) {
    FrmDontShowAgain own;
    own.intButtonsToUse = kWindowOwnTexts;
    // Element 0 is skipped so that the index of a text equals the number of its button: "&Save" is
    // 1, "&Discard" is 2 and "Keep" is 3.
    own.vArrayTextForOthers_0Ignored = {"ignored", "&Save", "&Discard", "Keep"};
    own.intDefaultButton = 2;
    own.intCancelButtonForOthers = 3;
    onNextBox([&](QWidget& w) {
        EXPECT_EQ(visibleButtonTexts(own), (std::vector<std::string>{"&Save", "&Discard", "Keep"}));
        EXPECT_TRUE(own.button(2)->isDefault());
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    // Default and cancel button differ here, so the 3 shows that Esc went to the cancel button and
    // not to the default, 2.
    EXPECT_EQ(own.ShowMessageBoxForGeneral(), 3);

    FrmDontShowAgain empty;
    empty.intButtonsToUse = kWindowOwnTexts;
    // With element 0 skipped, no text is left for a button. The window still gets one, so that it
    // can be answered at all.
    empty.vArrayTextForOthers_0Ignored = {"only element 0"};
    onNextBox([&](QWidget&) { EXPECT_EQ(visibleButtonTexts(empty), (std::vector<std::string>{"Error!"})); });
    empty.ShowMessageBoxForGeneral();
}

TEST_F(MessageWindow, AccessKeysAnswerWithoutAltAndTheDefaultButtonHasTheFocus) {
    FrmDontShowAgain window;
    onNextBox([&](QWidget& w) {
        EXPECT_EQ(w.focusWidget(), window.button(2));
        EXPECT_TRUE(window.button(2)->isDefault());
        QTest::keyClick(focused(w), Qt::Key_N);
    });
    EXPECT_EQ(window.ShowMessageBoxUsingDefaults("Save?", kImageQuestion, kWindowYesNo, "", "", 2), 2);

    FrmDontShowAgain yes;
    // The default is button 3, so an answer of 1 comes from the Y key and not from the fallback.
    // Shift makes no difference to an access key.
    onNextBox([&](QWidget& w) { QTest::keyClick(focused(w), Qt::Key_Y, Qt::ShiftModifier); });
    EXPECT_EQ(yes.ShowMessageBoxUsingDefaults("Save?", 0, kWindowYesNoCancel, "", "", 3), 1);

    // "OK" and "Cancel" carry no access key: O does nothing, the box stays open.
    FrmDontShowAgain okCancel;
    onNextBox([&](QWidget& w) {
        QTest::keyClick(focused(w), Qt::Key_O);
        EXPECT_TRUE(okCancel.isVisible());
        QTest::keyClick(focused(w), Qt::Key_Return);  // Enter: the default (focused) button
    });
    EXPECT_EQ(okCancel.ShowMessageBoxUsingDefaults("Go on?", 0, kWindowOKCancel, "", "", 2), 2);
}

TEST_F(MessageWindow, CloseBoxAnswersWithTheCancelButtonOrIsRefused) {
    FrmDontShowAgain okCancel;
    queuePresetAnswer(PresetAnswer::closeBox());
    // The default is button 1; the 2 shows that closing the window counts as Cancel.
    EXPECT_EQ(okCancel.ShowMessageBoxUsingDefaults("m", 0, kWindowOKCancel, "", "", 1), 2);

    FrmDontShowAgain yesNo;
    // The three answers are used up in this order. The close is refused, as the set has no cancel
    // button; the notice that says so takes the second answer; the window, still open, takes the
    // third. Button 1 is not the default, so the result shows that the third answer arrived.
    queuePresetAnswer(PresetAnswer::closeBox());
    queuePresetAnswer(PresetAnswer::pressDefault());  // the notice that refuses the close
    queuePresetAnswer(PresetAnswer::pressButton(1));
    clearShownBoxes();
    EXPECT_EQ(yesNo.ShowMessageBoxUsingDefaults("m", 0, kWindowYesNo, "", "", 2), 1);
    ASSERT_EQ(shownBoxes().size(), 2u);
    // The notice comes first in the list although the message window was opened before it, because
    // it was answered first.
    EXPECT_EQ(shownBoxes()[0].kind, BoxKind::SystemMessage);
    EXPECT_EQ(shownBoxes()[0].text, "Please select one of the options");
    EXPECT_EQ(shownBoxes()[0].caption, " ");

    // A close from code leaves the answer as it was: the default button.
    FrmDontShowAgain fromCode;
    onNextBox([](QWidget& w) { w.close(); });
    EXPECT_EQ(fromCode.ShowMessageBoxUsingDefaults("m", 0, kWindowYesNo, "", "", 2), 2);
}

TEST_F(MessageWindow, TickedAnswerIsRememberedAndTheNextCallShowsNothing) {
    {
        // The block destroys this window before the next one is made, so the second call can know
        // the answer only from the settings.
        FrmDontShowAgain window;
        onNextBox([&](QWidget& w) {
            auto* tick = w.findChild<QCheckBox*>(QStringLiteral("chkDontShowAgain"));
            ASSERT_NE(tick, nullptr);
            EXPECT_TRUE(tick->isVisible());
            EXPECT_EQ(tick->text(), QStringLiteral("&Don't Show This Screen Again"));
            // The click lands 6 pixels from the left edge, on the box itself. A QCheckBox ignores
            // clicks beyond its box and text, and the middle of a wide one may lie there.
            QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
            QTest::mouseClick(window.button(2), Qt::LeftButton);
        });
        EXPECT_EQ(window.ShowMessageBoxUsingDefaults("Once is enough", 2, kWindowYesNoCancel, "Notice", "NoticeKey", 1),
                  2);
        EXPECT_TRUE(window.blnDontShowAgainChosen);
    }
    // The button number is stored as text, under the key that was passed to the call and the
    // program name set by the fixture.
    EXPECT_EQ(GetSetting("Varigram", "DontShowAgain", "NoticeKey"), "2");

    clearShownBoxes();
    FrmDontShowAgain again;
    // No answer is queued and the default is 1, so the 2 comes from the settings. The empty list
    // below confirms that no window appeared.
    EXPECT_EQ(again.ShowMessageBoxUsingDefaults("Once is enough", 2, kWindowYesNoCancel, "Notice", "NoticeKey", 1), 2);
    EXPECT_TRUE(shownBoxes().empty());

    // Without the tick nothing is stored.
    FrmDontShowAgain unticked;
    queuePresetAnswer(PresetAnswer::pressButton(1));
    unticked.ShowMessageBoxUsingDefaults("m", 0, kWindowOKCancel, "", "OtherKey", 1);
    // The last argument is what GetSetting returns when nothing is stored, so "none" tells a
    // missing entry from an empty one.
    EXPECT_EQ(GetSetting("Varigram", "DontShowAgain", "OtherKey", "none"), "none");
}

TEST_F(MessageWindow, RememberedAnswerGoesUnderTheCallersApplication) {
    // The second constructor argument takes the place of the program name that the fixture set,
    // "Varigram", when the answer is stored.
    FrmDontShowAgain window(nullptr, "Tapline");
    // The second argument ticks the check box before the button is pressed; without the tick
    // nothing would be stored.
    queuePresetAnswer(PresetAnswer::pressButton(1, true));
    window.ShowMessageBoxUsingDefaults("m", 0, kWindowOKCancel, "", "K", 1);
    EXPECT_EQ(GetSetting("Tapline", "DontShowAgain", "K"), "1");
    EXPECT_EQ(GetSetting("Varigram", "DontShowAgain", "K", "none"), "none");
}

TEST_F(MessageWindow, DamagedRememberedAnswerShowsTheWindowAgain) {
    // A remembered value that is no number used to fail the caller with a type error.
    SaveSetting("Varigram", "DontShowAgain", "Broken", "two");
    FrmDontShowAgain window;
    // The queued answer differs from the default, 1, so a result of 2 shows that the window really
    // opened. Had it stayed away, the fixture would also report the answer as unused.
    queuePresetAnswer(PresetAnswer::pressButton(2));
    EXPECT_EQ(window.ShowMessageBoxUsingDefaults("m", 0, kWindowOKCancel, "", "Broken", 1), 2);
}

TEST_F(MessageWindow, TimedAnswerClosesWithTheDefaultOrCancelButton) {
    // The override replaces the time set on each window below, so the 65535 ms turn the timer on
    // without making the test wait that long.
    setTimeoutOverride(20);
    const struct {
        bool useDefault;
        int32_t set;
        int16_t defaultButton;
        int expected;
    } cases[] = {
        {true, kWindowOKCancel, 1, 1},
        {false, kWindowOKCancel, 1, 2},
        {false, kWindowOK, 1, 1},
        {false, kWindowYesNoCancel, 1, 3},
        // No cancel button: the box still closes, with the default button, instead of
        // stopping an unattended run with a second box.
        {false, kWindowYesNo, 2, 2},
    };
    for (const auto& c : cases) {
        clearShownBoxes();
        FrmDontShowAgain window;
        window.lngTimerInMilliseconds_Max65535 = 65535;
        window.blnTimerUsesDefaultTRUE_CancelFALSE = c.useDefault;
        // Leaves the window to its own timer. Without this, unattended mode would answer at once
        // and timedOut would stay false, as the next test shows.
        queuePresetAnswer(PresetAnswer::letTimeRun());
        EXPECT_EQ(
            window.ShowMessageBoxUsingDefaults("Could not read the file.", 1, c.set, "Error", "", c.defaultButton),
            c.expected);
        ASSERT_EQ(shownBoxes().size(), 1u);
        EXPECT_TRUE(shownBoxes()[0].timedOut);
    }
}

TEST_F(MessageWindow, UnattendedTimedBoxAnswersAtOnceWithItsTimedAnswer) {
    // The override is twice the bound of 2500 ms checked below, so a window that waited for its
    // timer would fail the test.
    setTimeoutOverride(5000);
    const struct {
        bool useDefault;
        int32_t set;
        int16_t defaultButton;
        int expected;
    } cases[] = {
        {false, kWindowOKCancel, 1, 2},
        {true, kWindowOKCancel, 2, 2},
        {false, kWindowYesNoCancel, 2, 3},
        {true, kWindowYesNoCancel, 2, 2},
        // No cancel button: the timer answers with the default, and so does the run.
        {false, kWindowYesNo, 1, 1},
    };
    for (const auto& c : cases) {
        clearShownBoxes();
        FrmDontShowAgain window;
        window.lngTimerInMilliseconds_Max65535 = 60000;
        window.blnTimerUsesDefaultTRUE_CancelFALSE = c.useDefault;
        QElapsedTimer clock;
        clock.start();
        // Nothing is queued, so unattended mode answers. It must pick what the timer would have
        // picked: for OK and Cancel with the flag false that is button 2, although the default is
        // 1.
        EXPECT_EQ(
            window.ShowMessageBoxUsingDefaults("Could not read the file.", 1, c.set, "Error", "", c.defaultButton),
            c.expected)
            << "set " << c.set;
        EXPECT_LT(clock.elapsed(), 2500) << "set " << c.set;
        ASSERT_EQ(shownBoxes().size(), 1u);
        // The answer equals the timed one, but the timer never ran out, and the record keeps the
        // two apart.
        EXPECT_FALSE(shownBoxes()[0].timedOut) << "set " << c.set;
    }
}

TEST_F(MessageWindow, TimedBoxShowsTheCallersTextUnchanged) {
    // A box that closes itself used to add a "(This message box will hide itself ...)" line
    // of its own to texts whose callers give none, such as the graph's error report.
    setTimeoutOverride(20);
    // One text says nothing about closing by itself and the other already does. Both must come
    // through without an added line.
    for (const std::string& text : {std::string("Error in Graph:\nOverflow\nLocation: axes"),
                                    std::string("Unable to load file in command line:\r\nx.vgc\r\n\r\n"
                                                "(This message box will hide itself after 1 minute.)")}) {
        clearShownBoxes();
        FrmDontShowAgain window;
        window.lngTimerInMilliseconds_Max65535 = 65535;
        queuePresetAnswer(PresetAnswer::letTimeRun());
        // The flag that chooses between default and cancel is left at its initial value, which
        // means cancel, so the timer answers with button 2.
        EXPECT_EQ(window.ShowMessageBoxUsingDefaults(text, 1, kWindowOKCancel, "Error in Graph", "", 1), 2);
        ASSERT_EQ(shownBoxes().size(), 1u);
        // The record holds the text in its display form, so the expected text is converted in the
        // same way before the two are compared.
        EXPECT_EQ(QString::fromStdString(shownBoxes()[0].text), toDisplayText(text));
    }
}

TEST_F(MessageWindow, EnterAnswersWithTheFocusedButton) {
    // Enter on a button that had been reached with Tab used to answer with the default
    // button instead: Tab to "&No", Enter, and the answer was Yes.
    FrmDontShowAgain window;
    onNextBox([&](QWidget& w) {
        // The focus starts on the default button, so a single Tab leads to button 2. Without this
        // check, a changed starting point would make the rest of the step test another button.
        ASSERT_EQ(w.focusWidget(), window.button(1));
        QTest::keyClick(window.button(1), Qt::Key_Tab);
        ASSERT_EQ(w.focusWidget(), window.button(2));
        QTest::keyClick(window.button(2), Qt::Key_Return);
    });
    EXPECT_EQ(window.ShowMessageBoxUsingDefaults("Save?", kImageQuestion, kWindowYesNoCancel, "", "", 1), 2);

    // Enter on the tick answers with the default button.
    FrmDontShowAgain ticked;
    onNextBox([&](QWidget& w) {
        auto* tick = w.findChild<QCheckBox*>(QStringLiteral("chkDontShowAgain"));
        tick->setFocus();
        QTest::keyClick(tick, Qt::Key_Enter);
    });
    // The key name makes the tick appear, and the step needs it there to give it the focus.
    EXPECT_EQ(ticked.ShowMessageBoxUsingDefaults("Go on?", 0, kWindowOKCancel, "", "EnterKey", 2), 2);
}

TEST_F(MessageWindow, TimedTextIsNotRepeatedAndClickingTheTickStopsTheTimer) {
    setTimeoutOverride(50);
    FrmDontShowAgain window;
    window.lngTimerInMilliseconds_Max65535 = 65535;
    onNextBox([&](QWidget& w) {
        auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer1"));
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblMessage"))->text().count(QStringLiteral("hide itself")), 1);
        auto* tick = w.findChild<QCheckBox*>(QStringLiteral("chkDontShowAgain"));
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
        EXPECT_FALSE(timer->isActive());
        // Waits twice the 50 ms of the timer, so a timer that was still running would have closed
        // the window by now. The step then leaves the window open, and the default button answers
        // it.
        QTest::qWait(100);
        EXPECT_TRUE(w.isVisible());
    });
    window.ShowMessageBoxUsingDefaults("Done.\r\n\r\n(This message box will hide itself after 1 minute.)", 2, kWindowOK,
                                       "", "TickKey", 1);
}

TEST_F(MessageWindow, LayoutFollowsPictureMessageAndTick) {
    FrmDontShowAgain plain;
    onNextBox([&](QWidget& w) {
        auto* label = w.findChild<QLabel*>(QStringLiteral("lblMessage"));
        EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("picToAppear"))->isVisible());
        EXPECT_EQ(label->x(), 8);  // moved onto the picture's place, 120 twips
        EXPECT_FALSE(label->wordWrap());
        const QRect button = plain.button(1)->geometry();
        EXPECT_EQ(button.size(), QSize(97, 25));
        // A lone button takes the middle of the window and not a place in a row, so its centre
        // must fall on half the width.
        EXPECT_EQ(button.center().x(), w.width() / 2);  // a single button is centred
        EXPECT_GE(button.top(), label->geometry().bottom() + 16);
        // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row
        // below it, and 8 is the margin. No key name is passed, so there is no tick below the
        // button to make room for.
        EXPECT_EQ(w.height(), button.bottom() + 1 + 8);
    });
    plain.ShowMessageBoxUsingDefaults("Short.", kImageNone, kWindowOK, "", "", 1);

    FrmDontShowAgain pictured;
    // 600 letters without a space are far wider than the label may become, so the label takes its
    // full width and has to wrap.
    const std::string longText(600, 'x');
    onNextBox([&](QWidget& w) {
        auto* picture = w.findChild<QLabel*>(QStringLiteral("picToAppear"));
        auto* label = w.findChild<QLabel*>(QStringLiteral("lblMessage"));
        auto* tick = w.findChild<QCheckBox*>(QStringLiteral("chkDontShowAgain"));
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->size(), QSize(32, 32));
        EXPECT_EQ(label->x(), 64);
        EXPECT_TRUE(label->wordWrap());
        // At 15 twips to a pixel, 5775 twips make 385 pixels.
        EXPECT_EQ(label->width(), 385);  // 5775 twips
        // The width is the sum of the label's left edge, its width and the right margin: 64 + 385
        // + 8 = 457.
        EXPECT_EQ(w.width(), 64 + 385 + 8);
        for (int i = 1; i < pictured.buttonCount(); ++i) {
            // right() is the last column inside a button, so a strictly smaller value means that
            // neighbours share no pixel and stand in the order of their numbers.
            EXPECT_LT(pictured.button(i)->geometry().right(), pictured.button(i + 1)->geometry().left());
        }
        EXPECT_LE(pictured.button(3)->geometry().right() + 8, w.width());
        EXPECT_TRUE(tick->isVisible());
        // With a tick, the margin of 8 pixels appears twice: between the buttons and the tick, and
        // between the tick and the lower edge of the window.
        EXPECT_EQ(tick->y(), pictured.button(1)->geometry().bottom() + 1 + 8);
        EXPECT_EQ(w.height(), tick->geometry().bottom() + 1 + 8);
    });
    pictured.ShowMessageBoxUsingDefaults(longText, kImageExclamation, kWindowYesNoCancel, "", "LayoutKey", 1);
}

TEST_F(MessageWindow, ButtonRowIsCentred) {
    // The slots of the row started at the window's left edge, so the row sat 120 twips or
    // more to the left of the middle.
    const struct {
        int32_t set;
        std::string text;
    } cases[] = {
        {kWindowOKCancel, "Short."},
        {kWindowYesNo, "Short."},
        {kWindowYesNoCancel, std::string(300, 'x')},
        {kWindowYesNoCancel, "Short."},
    };
    for (const auto& c : cases) {
        FrmDontShowAgain window;
        onNextBox([&](QWidget& w) {
            const int leftMargin = window.button(1)->geometry().left();
            // The last column of the window is width - 1. In a window 457 wide, a button that ends
            // at column 448 leaves 457 - 1 - 448 = 8 pixels, which compares directly with left()
            // on the other side.
            const int rightMargin = w.width() - 1 - window.button(window.buttonCount())->geometry().right();
            // An odd number of spare pixels cannot be halved evenly, so the margins may differ by
            // one.
            EXPECT_NEAR(leftMargin, rightMargin, 1) << "set " << c.set;
            EXPECT_GE(leftMargin, 8);
        });
        window.ShowMessageBoxUsingDefaults(c.text, kImageQuestion, c.set, "", "", 1);
    }
}

TEST_F(MessageWindow, WordWiderThanTheMessageWraps) {
    // One word wider than the label (a long path or file name) ran past the label's edge
    // and was cut off.
    const std::string word = "Line3_fill_weights_export_from_the_laboratory_database_with_a_long_name_2024.csv";
    FrmDontShowAgain window;
    onNextBox([&](QWidget& w) {
        auto* label = w.findChild<QLabel*>(QStringLiteral("lblMessage"));
        const QFontMetrics metrics(label->font());
        // Guards the premise of the test: in a font narrow enough for the word to fit, nothing
        // would have to wrap and the checks below would prove nothing.
        ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(word)), label->width());
        EXPECT_TRUE(label->wordWrap());
        // Measures the text as the label holds it, at the label's width and with ample height.
        // Word wrap breaks only where the text allows it, so a word without such a place would
        // give a rectangle wider than the label.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::AlignLeft | Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->width());  // nothing runs past the edge
        EXPECT_GE(label->height(), needed.height());
        EXPECT_LE(label->geometry().right(), w.width());
        EXPECT_LT(label->geometry().bottom(), window.button(1)->geometry().top());
    });
    window.ShowMessageBoxUsingDefaults("Name: " + word, kImageNone, kWindowOK, "", "", 1);
    ASSERT_FALSE(shownBoxes().empty());
    // The record must match the caller's text, whatever the label needs in order to break the
    // word.
    EXPECT_EQ(shownBoxes().back().text, "Name: " + word);  // shown as given
}

TEST_F(MessageWindow, MessageTextIsNeverReadAsMarkup) {
    FrmDontShowAgain window;
    onNextBox([](QWidget& w) {
        auto* label = w.findChild<QLabel*>(QStringLiteral("lblMessage"));
        // A QLabel left at its default guesses the format from the content and would show this
        // text in bold, without its tags. The check of the text below also covers the line break,
        // which loses its carriage return.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), QStringLiteral("<b>not bold</b>\nline 2"));
    });
    window.ShowMessageBoxUsingDefaults("<b>not bold</b>\r\nline 2", 0, kWindowOK, "", "", 1);
}

// Enter presses the default answer from every control, the tick's included, and Esc presses the
// cancel button where the box has one.
TEST_F(MessageWindow, EnterPressesTheDefaultAndEscTheCancelButton) {
    // Either key closes the window, so each one gets a window of its own.
    for (const bool enter : {true, false}) {
        FrmDontShowAgain window;
        onNextBox([&](QWidget& w) {
            // The cast is not checked at run time. It relies on the next box shown being this
            // window, which is a QDialog.
            auto& shown = static_cast<QDialog&>(w);
            const vg::testing::DialogKeyRules rules{vg::testing::ControlName(window.button(1)),
                                                    vg::testing::ControlName(window.button(3))};
            // These checks need the window open, so they come before the key press that answers
            // it.
            vg::testing::ExpectDialogKeys("FrmDontShowAgain", shown, rules);
            if (enter)
                EXPECT_TRUE(vg::testing::EnterPressesTheDefaultButton(shown, rules));
            else
                EXPECT_TRUE(vg::testing::EscapePressesCancel(shown, rules));
        });
        // Default and cancel button are at opposite ends of the row, 1 and 3, so the two keys
        // cannot be mistaken for each other.
        EXPECT_EQ(window.ShowMessageBoxUsingDefaults("Save?", kImageQuestion, kWindowYesNoCancel, "", "Keys", 1),
                  enter ? 1 : 3);
    }
}

}  // namespace
}  // namespace vg::promptkit
