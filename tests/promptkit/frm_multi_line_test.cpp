/*
 * Drives the real input window as a user would, with key presses and mouse clicks, and checks the
 * text, the cancel flag, the check box value and the font that come back. The call that shows the
 * box does not return until the box is answered, so a test first registers a handler with
 * onNextBox, or queues a preset answer, and only then makes the call. The handler runs while the
 * box is open and finds its widgets by object name. Values it measures there are kept in locals of
 * the test and compared after the call.
 */
#include "promptkit/frm_multi_line.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <functional>

#include "tests/promptkit/box_test_support.h"
#include "tests/support/dialog_keys.h"

namespace vg::promptkit {
namespace {

using testing::BoxTest;

// Tests that need a check box, a tool tip or the one-line form call MultiLineInputBox directly,
// because ask() fixes these to empty and false.
class InputWindow : public BoxTest {
protected:
    // A multi-line input with no check box.
    std::string ask(FrmMultiLine& window, const std::string& defaultText, const std::string& marker, bool& cancelled,
                    bool insertBreaks = false) {
        // The call takes the check box value by reference, so it needs a variable even when the
        // empty caption leaves the box without one. The value is dropped afterwards.
        int16_t check = 0;
        return window.MultiLineInputBox("Describe the change:", cancelled, "Comment", defaultText, -1, -1, marker,
                                        insertBreaks, "", check, "", false);
    }
};

// On the box itself: a check box is wider than its caption.
void clickTick(QCheckBox* check) { QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2)); }

// The lookup goes by object name through all descendants and gives null when nothing matches.
// Callers dereference the result at once, so renaming the widget crashes these tests instead of
// failing them.
QPlainTextEdit* textBox(QWidget& w) { return w.findChild<QPlainTextEdit*>(QStringLiteral("txtInput")); }

TEST_F(InputWindow, MultiLineTextComesBackWithCrLf) {
    FrmMultiLine window;
    // The handler has to be registered before ask(), which blocks until the click on OK at the end
    // of the handler.
    onNextBox([](QWidget& w) {
        auto* ok = w.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        EXPECT_FALSE(ok->isDefault());  // Enter makes a new line
        QPlainTextEdit* text = textBox(w);
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("first"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, QStringLiteral("second"));
        // Return went into the text and pressed nothing, so the box must still be open here.
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // The flag starts as the opposite of the expected result. A call that forgot to write it would
    // fail the check below.
    bool cancelled = true;
    EXPECT_EQ(ask(window, "", "", cancelled), "first\r\nsecond");
    EXPECT_FALSE(cancelled);
}

TEST_F(InputWindow, MarkerBecomesLineBreaksWhileEditingAndBackAfterOK) {
    FrmMultiLine window;
    onNextBox([](QWidget& w) {
        // The marker is already replaced when the box opens: "a|b" is shown as two lines, which
        // toPlainText() joins with a bare LF.
        EXPECT_EQ(textBox(w)->toPlainText(), QStringLiteral("a\nb"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    bool cancelled = true;
    EXPECT_EQ(ask(window, "a|b", "|", cancelled), "a|b");
}

TEST_F(InputWindow, CancelEscapeAndCloseBoxReturnEmptyAndLeaveTheCheckBoxAlone) {
    // Each lambda has a type of its own; std::function lets the three ways of leaving the box
    // share one array and one loop.
    const std::function<void(QWidget&)> ways[] = {
        [](QWidget& w) { QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdCan")), Qt::LeftButton); },
        [](QWidget& w) { QTest::keyClick(textBox(w), Qt::Key_Escape); },
        [](QWidget& w) { w.close(); },
    };
    for (const auto& way : ways) {
        FrmMultiLine window;
        onNextBox([&](QWidget& w) {
            // The tick is changed before the box is left. The caller's value starts at 1 and must
            // still be 1 afterwards, which shows that the click was discarded and not merely
            // absent.
            clickTick(w.findChild<QCheckBox*>(QStringLiteral("chkGeneral")));
            way(w);
        });
        bool cancelled = false;
        int16_t check = 1;
        EXPECT_EQ(
            window.MultiLineInputBox("p", cancelled, "c", "typed", -1, -1, "", false, "Remember", check, "", false),
            "");
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(check, 1);
    }
}

TEST_F(InputWindow, CheckBoxSitsBetweenTextAndButtonsAndReturnsTheLastClick) {
    FrmMultiLine window;
    onNextBox([](QWidget& w) {
        auto* check = w.findChild<QCheckBox*>(QStringLiteral("chkGeneral"));
        auto* text = textBox(w);
        auto* ok = w.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        EXPECT_TRUE(check->isVisible());
        EXPECT_EQ(check->checkState(), Qt::Checked);
        EXPECT_EQ(check->toolTip(), QStringLiteral("Applies to every chart"));
        // QRect::bottom() is the last row inside the rectangle, so the 1 steps to the first row
        // below it and the 8 is the gap. A text box at y 40 with height 100 has bottom 139, which
        // puts the check box at 148.
        EXPECT_EQ(check->y(), text->geometry().bottom() + 1 + 8);
        EXPECT_EQ(ok->y(), check->geometry().bottom() + 1 + 8);
        EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdFont"))->isVisible());
        // The box opened checked because the caller passed 1. This one click unchecks it, and OK
        // hands back 0.
        clickTick(check);
        EXPECT_EQ(check->checkState(), Qt::Unchecked);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    bool cancelled = true;
    int16_t value = 1;
    window.MultiLineInputBox("p", cancelled, "c", "x", -1, -1, "", false, "For all charts", value,
                             "Applies to every chart", false);
    EXPECT_EQ(value, 0);
}

TEST_F(InputWindow, SmallWindowKeepsATextBoxOf500Twips) {
    FrmMultiLine window;
    onNextBox([](QWidget& w) {
        // This is too small for the prompt, the text and the buttons together, so the text box has
        // to stop shrinking at its lower limit. At 15 twips to the pixel, 500 twips are 33.3, cut
        // to 33.
        w.resize(120, 60);
        EXPECT_EQ(textBox(w)->height(), 33);  // 500 twips
    });
    bool cancelled = true;
    ask(window, "", "", cancelled);
}

TEST_F(InputWindow, OneLineInputAnswersEnterWithOK) {
    FrmMultiLine window;
    onNextBox([](QWidget& w) {
        auto* ok = w.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(textBox(w)->height(), 25);  // 375 twips
        QTest::keyClicks(textBox(w), QStringLiteral("Line A"));
        // The key goes to the text box and not to the button, yet it must press OK. The result
        // "Line A" also shows that no line break was typed first.
        QTest::keyClick(textBox(w), Qt::Key_Return);
    });
    bool cancelled = true;
    int16_t check = 0;
    EXPECT_EQ(window.MultiLineInputBox("Name:", cancelled, "c", "", -1, -1, "", false, "", check, "", true), "Line A");
    EXPECT_FALSE(cancelled);
}

TEST_F(InputWindow, OneLineBoxWithALongTextShowsNoScrollBarOverIt) {
    // A text wider than the one-line box brought up a horizontal scroll bar that covered
    // the only line of the box.
    FrmMultiLine window;
    onNextBox([](QWidget& w) {
        QPlainTextEdit* text = textBox(w);
        // Precondition of the two checks below: a text that fitted would bring up no scroll bar
        // anyway. A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_GT(text->fontMetrics().horizontalAdvance(text->toPlainText()), text->width());
        EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(text->verticalScrollBar()->isVisible());
    });
    bool cancelled = true;
    int16_t check = 0;
    // No button is pressed in the handler, so the test relies on the box being answered with OK
    // afterwards. The 20 leading blanks must come back too: the text is not trimmed.
    EXPECT_EQ(window.MultiLineInputBox("Name:", cancelled, "c", std::string(20, ' ') + std::string(200, 'x'), -1, -1,
                                       "", false, "", check, "", true),
              std::string(20, ' ') + std::string(200, 'x'));
}

TEST_F(InputWindow, EnterOnAFocusedButtonPressesThatButton) {
    // In a one-line box Enter on the focused "Cancel" used to answer OK and hand back the
    // text as if the user had confirmed it.
    const struct {
        // The four rows cross both forms of the box with both buttons. The expected flag depends
        // on the button alone, not on the form.
        bool singleLine;
        const char* button;
        bool cancelled;
    } cases[] = {{true, "cmdCan", true}, {true, "cmdOK", false}, {false, "cmdCan", true}, {false, "cmdOK", false}};
    for (const auto& c : cases) {
        FrmMultiLine window;
        onNextBox([&](QWidget& w) {
            auto* button = w.findChild<QPushButton*>(QString::fromLatin1(c.button));
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        });
        // Seeded with the opposite of the expected value, so each row proves that the call writes
        // the flag.
        bool cancelled = !c.cancelled;
        int16_t check = 0;
        const std::string text =
            window.MultiLineInputBox("Name:", cancelled, "c", "typed", -1, -1, "", false, "", check, "", c.singleLine);
        EXPECT_EQ(cancelled, c.cancelled) << c.button << (c.singleLine ? " one-line" : " multi-line");
        EXPECT_EQ(text, c.cancelled ? "" : "typed");
    }
}

// Buttons pressed by an access key answer after a short animation.
bool waitFor(const std::function<bool()>& done, int milliseconds) {
    // The condition is tested before each pause, so a condition that already holds costs no time.
    // qWait() keeps processing events, without which the button's animation would not advance.
    // With 300 milliseconds there are at most 30 rounds, then one last test decides the result.
    for (int waited = 0; waited < milliseconds && !done(); waited += 10) {
        QTest::qWait(10);
    }
    return done();
}

TEST_F(InputWindow, AltWithTheAccessKeyOfAVisibleButtonPressesIt) {
    enum class Outcome { PressesOK, OpensTheFontDialog, Nothing };
    const struct {
        bool singleLine;
        bool fontButton;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Outcome outcome;
    } cases[] = {
        {false, false, Qt::Key_O, Qt::AltModifier, Outcome::PressesOK},  // "&OK", typing in the text box
        {false, true, Qt::Key_F, Qt::AltModifier, Outcome::OpensTheFontDialog},
        {false, false, Qt::Key_F, Qt::AltModifier, Outcome::Nothing},  // "&Font ..." is hidden
        {true, false, Qt::Key_O, Qt::AltModifier, Outcome::Nothing},   // the one-line box's "OK"
        {false, false, Qt::Key_O, Qt::NoModifier, Outcome::Nothing},   // an O typed into the text
        {false, false, Qt::Key_C, Qt::AltModifier, Outcome::Nothing},  // "Cancel" has no access key
    };
    for (const auto& c : cases) {
        FrmMultiLine window;
        window.mblnShowFontButton = c.fontButton;
        window.TextFontName = "DejaVu Sans";
        window.TextFontSize = 10;
        bool fontDialogShown = false;
        onNextBox([&](QWidget& w) {
            w.activateWindow();
            // Qt matches access keys only in the active window, so a key sent before activation
            // could be lost and look like a key without effect.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            textBox(w)->setFocus();
            // An open modal font dialog can hold up the code that follows the key press. The timer
            // still fires inside the dialog's event loop, notes that the dialog appeared and
            // rejects it, so that the handler can go on.
            QTimer fontDialogCloser;
            QObject::connect(&fontDialogCloser, &QTimer::timeout, [&fontDialogShown] {
                if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
                    fontDialogShown = true;
                    dialog->reject();
                }
            });
            fontDialogCloser.start(10);
            QTest::keyClick(textBox(w), c.key, c.modifiers);
            // When nothing should happen, the condition stays false and the full 300 milliseconds
            // pass, so that a late reaction is still noticed. The other outcomes end the wait as
            // soon as they occur, and 3000 is only their upper limit.
            waitFor([&] { return !w.isVisible() || fontDialogShown; }, c.outcome == Outcome::Nothing ? 300 : 3000);
            fontDialogCloser.stop();
            EXPECT_EQ(w.isVisible(), c.outcome != Outcome::PressesOK) << "key " << c.key;
            EXPECT_EQ(fontDialogShown, c.outcome == Outcome::OpensTheFontDialog) << "key " << c.key;
            // Whenever OK was not pressed the box is still open and is cancelled here. That is why
            // the font dialog rows and the rows without effect expect an empty text and a set flag
            // below.
            if (w.isVisible()) {
                QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdCan")), Qt::LeftButton);
            }
        });
        bool cancelled = c.outcome == Outcome::PressesOK;
        int16_t check = 0;
        const std::string text =
            window.MultiLineInputBox("Name:", cancelled, "c", "typed", -1, -1, "", false, "", check, "", c.singleLine);
        EXPECT_EQ(cancelled, c.outcome != Outcome::PressesOK) << "key " << c.key;
        EXPECT_EQ(text, c.outcome == Outcome::PressesOK ? "typed" : "") << "key " << c.key;
    }
}

TEST_F(InputWindow, OkOnAnEmptyTextGivesEmptyButNotCancelled) {
    FrmMultiLine window;
    queuePresetAnswer(PresetAnswer::enterText(""));
    bool cancelled = true;
    // Cancel returns an empty text as well, so only the flag tells the two answers apart.
    EXPECT_EQ(ask(window, "", "", cancelled), "");
    EXPECT_FALSE(cancelled);
}

TEST_F(InputWindow, InsertedLineBreaksFitTheTextBoxWidth) {
    FrmMultiLine window;
    const std::string words = "the quick brown fox jumps over the lazy dog and keeps on running round the field";
    queuePresetAnswer(PresetAnswer::enterText(words + " " + words));
    bool cancelled = true;
    const std::string wrapped = ask(window, "", "|", cancelled, true);
    ASSERT_FALSE(cancelled);
    // The end of the text gets a separator too, so a single one would mean that nothing was
    // wrapped. More than one proves a break inside the text.
    EXPECT_GT(std::count(wrapped.begin(), wrapped.end(), '|'), 1);
    EXPECT_EQ(wrapped.back(), '|');
    std::string joined = wrapped;
    joined.erase(std::remove(joined.begin(), joined.end(), '|'), joined.end());
    // Taking the separators out must restore the input exactly, including the blanks at which
    // lines were cut.
    EXPECT_EQ(joined, words + " " + words);
}

TEST_F(InputWindow, InsertedLinesFitWhereTheTextBoxWraps) {
    // Breaks were inserted for the whole box less 4 pixels, wider than the text inside its
    // frame and margins: lines came back longer than the box had shown them.
    FrmMultiLine window;
    // Area and font can only be read while the box is open, so the handler stores them here for
    // the measuring after the call.
    int textArea = 0;
    QFont font;
    onNextBox([&](QWidget& w) {
        QPlainTextEdit* text = textBox(w);
        // The viewport leaves out the frame, and the document margin takes space on the left and
        // the right. Rounding the margin up keeps the limit on the strict side: a viewport of 300
        // with a margin of 4 leaves 292.
        textArea = text->viewport()->width() - 2 * static_cast<int>(std::ceil(text->document()->documentMargin()));
        font = text->font();
        // A run of one letter offers no place to break, so the lines are cut by width alone. The
        // narrow letter makes the cut land close to the limit.
        text->setPlainText(QString(400, QLatin1Char('l')));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    bool cancelled = true;
    const std::string wrapped = ask(window, "", "|", cancelled, true);
    ASSERT_FALSE(cancelled);
    const QFontMetricsF metrics(font);
    // The result ends with a separator, which would otherwise yield an empty last part.
    const QStringList lines = QString::fromStdString(wrapped).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1);
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), textArea) << line.size() << " characters";
    }
    // The first line is used because the last one may hold just a short rest.
    EXPECT_GT(metrics.horizontalAdvance(lines.front() + QLatin1Char('l')), textArea);  // and as full as fits
}

TEST_F(InputWindow, LongPromptWordWrapsInsteadOfBeingCut) {
    FrmMultiLine window;
    const QString path =
        QStringLiteral("/home/user/Documents/Line3_fill_weights_export_from_the_laboratory_database_2024.csv");
    onNextBox([&](QWidget& w) {
        auto* label = w.findChild<QLabel*>(QStringLiteral("lblDescription"));
        const QFontMetrics metrics(label->font());
        // The rectangle has the label's real width and far more height than needed, so the result
        // is the size the wrapped text takes up. A piece that could not be broken would make it
        // wider than the label and fail the first check.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::AlignLeft | Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), label->width());  // nothing runs past the edge
        EXPECT_GE(label->height(), needed.height());
        EXPECT_LE(label->geometry().right(), w.width());
        EXPECT_LT(label->geometry().bottom(), textBox(w)->geometry().top());
    });
    bool cancelled = true;
    int16_t check = 0;
    window.MultiLineInputBox(path.toStdString(), cancelled, "c", "", -1, -1, "", false, "", check, "", true);
}

TEST_F(InputWindow, InsertLineBreaksEndsWhenNotOneCharacterFits) {
    FrmMultiLine window;
    window.TextFontSize = 72;
    // Called directly, without showing the box. A width of 1 cannot hold a "W" at size 72, so each
    // letter must still be taken as a line of its own, or the loop would make no progress.
    EXPECT_EQ(window.InsertLineBreaks("WWW", "|", 1), "W|W|W|");
}

TEST_F(InputWindow, FontButtonAppliesTheCallersFontAndOkWritesItBack) {
    FrmMultiLine window;
    window.mblnShowFontButton = true;
    window.TextFontName = "DejaVu Sans";
    window.TextFontSize = 12;
    window.TextFontBold = true;
    // The lowest byte is red, so this must show up as QColor(255, 0, 0); blue would be 0xFF0000.
    window.TextFontColour = 0x0000FF;  // red in 0x00BBGGRR
    onNextBox([](QWidget& w) {
        EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("cmdFont"))->isVisible());
        const QFont font = textBox(w)->font();
        EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(textBox(w)->palette().color(QPalette::Text), QColor(255, 0, 0));
        // Changes the font on the text box itself, without the font dialog. The size 10 and the
        // missing bold expected below can therefore only come from reading the text box when the
        // input ends.
        textBox(w)->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    });
    bool cancelled = true;
    ask(window, "x", "", cancelled);
    EXPECT_FLOAT_EQ(window.TextFontSize, 10);
    EXPECT_FALSE(window.TextFontBold);
    EXPECT_EQ(window.TextFontColour, 0x0000FF);
}

// One line: OK is the default and Enter presses it. Several lines: Enter makes a new line and OK
// is no default; Esc presses Cancel in both.
TEST_F(InputWindow, EnterAndEscOfTheOneLineAndTheSeveralLinesBoxes) {
    for (const bool oneLine : {true, false}) {
        SCOPED_TRACE(oneLine);
        FrmMultiLine window;
        onNextBox([&](QWidget& w) {
            // The key helpers take a QDialog. The cast is unchecked and relies on the input window
            // being one.
            auto& shown = static_cast<QDialog&>(w);
            // The first name is the expected default button, empty for the form with several
            // lines, where no button may be the default. The second is the button Esc must press.
            const vg::testing::DialogKeyRules rules{oneLine ? "cmdOK" : "", "cmdCan"};
            vg::testing::ExpectDialogKeys("FrmMultiLine", shown, rules);
            EXPECT_TRUE(vg::testing::EscapePressesCancel(shown, rules));
        });
        bool cancelled = false;
        int16_t check = 0;
        window.MultiLineInputBox("Name:", cancelled, "c", "typed", -1, -1, "", false, "", check, "", oneLine);
        // The Esc press in the handler is what ends the box, so the flag must be set in both
        // forms.
        EXPECT_TRUE(cancelled);
    }
}

}  // namespace
}  // namespace vg::promptkit
