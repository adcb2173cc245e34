#include "promptkit/system_boxes.h"

#include <QMessageBox>
#include <QTest>
#include <functional>
#include <map>
#include <optional>

#include "promptkit/logic/msgbox_flags.h"
#include "tests/promptkit/box_test_support.h"

namespace vg::promptkit {
namespace {

using testing::BoxTest;

class SystemBoxes : public BoxTest {};

QAbstractButton* buttonAnswering(QWidget& w, int16_t answer) {
    static const std::map<int16_t, QMessageBox::StandardButton> standard = {
        {vbOK, QMessageBox::Ok},       {vbCancel, QMessageBox::Cancel}, {vbAbort, QMessageBox::Abort},
        {vbRetry, QMessageBox::Retry}, {vbIgnore, QMessageBox::Ignore}, {vbYes, QMessageBox::Yes},
        {vbNo, QMessageBox::No},
    };
    return static_cast<QMessageBox&>(w).button(standard.at(answer));
}

// Buttons pressed by a key answer after a short animation.
bool closesWithin(QWidget& w, int milliseconds) {
    for (int waited = 0; waited < milliseconds && w.isVisible(); waited += 10) {
        QTest::qWait(10);
    }
    return !w.isVisible();
}

TEST_F(SystemBoxes, EscapeAndTheCloseBoxAnswerWithCancelOrAreRefused) {
    // Qt made No the answer of Escape and of the close box in a Yes/No box, and Abort in
    // an Abort/Retry/Ignore box, where the user has to pick one of the buttons.
    const struct {
        int32_t flags;
        std::optional<int16_t> answer;  // none: Escape does nothing and the close box is refused
        int16_t other;                  // the button pressed when the box stays open
    } cases[] = {
        {vbOKOnly, vbOK, vbOK},          {vbOKCancel, vbCancel, vbOK},  {vbAbortRetryIgnore, std::nullopt, vbRetry},
        {vbYesNoCancel, vbCancel, vbNo}, {vbYesNo, std::nullopt, vbNo}, {vbRetryCancel, vbCancel, vbRetry},
    };
    const struct {
        const char* name;
        std::function<void(QWidget&)> press;
    } ways[] = {
        {"Escape", [](QWidget& w) { QTest::keyClick(focused(w), Qt::Key_Escape); }},
        {"close box", [](QWidget& w) { w.close(); }},
    };
    for (const auto& c : cases) {
        for (const auto& way : ways) {
            onNextBox([&](QWidget& w) {
                way.press(w);
                EXPECT_EQ(w.isVisible(), !c.answer) << "flags " << c.flags << ", " << way.name;
                if (w.isVisible()) {
                    buttonAnswering(w, c.other)->click();
                }
            });
            EXPECT_EQ(systemMessageBox("m", c.flags), c.answer.value_or(c.other))
                << "flags " << c.flags << ", " << way.name;
        }

        // The preset answer of the close box is refused in the same way.
        queuePresetAnswer(PresetAnswer::closeBox());
        if (!c.answer) {
            queuePresetAnswer(PresetAnswer::pressButton(c.other));
        }
        EXPECT_EQ(systemMessageBox("m", c.flags), c.answer.value_or(c.other)) << "flags " << c.flags << ", preset";
    }
}

TEST_F(SystemBoxes, AccessKeysGiveTheAnswerCodesOfTheirButtons) {
    // The Yes/No box refuses Escape, but its letters answer, with Alt and without.
    const struct {
        int32_t flags;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<int16_t> answer;  // none: the key has no button and the box stays open
    } cases[] = {
        {vbYesNo, Qt::Key_Y, Qt::NoModifier, vbYes},
        {vbYesNo | vbDefaultButton1, Qt::Key_N, Qt::NoModifier, vbNo},
        {vbYesNo | vbDefaultButton2, Qt::Key_Y, Qt::AltModifier, vbYes},
        {vbYesNo, Qt::Key_N, Qt::AltModifier, vbNo},
        {vbYesNoCancel, Qt::Key_N, Qt::NoModifier, vbNo},
        {vbYesNoCancel, Qt::Key_C, Qt::NoModifier, std::nullopt},  // "Cancel" has no access key
        {vbOKCancel, Qt::Key_O, Qt::NoModifier, std::nullopt},
        {vbOKCancel, Qt::Key_O, Qt::AltModifier, std::nullopt},
    };
    for (const auto& c : cases) {
        onNextBox([&](QWidget& w) {
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(focused(w), c.key, c.modifiers);
            EXPECT_EQ(closesWithin(w, c.answer ? 2000 : 200), c.answer.has_value())
                << "flags " << c.flags << " key " << c.key;
        });
        const int16_t answer = systemMessageBox("m", c.flags);
        if (c.answer) {
            EXPECT_EQ(answer, *c.answer) << "flags " << c.flags << " key " << c.key;
        }
    }
}

}  // namespace
}  // namespace vg::promptkit
