// The desktop's self-closing message window: the buttons each answer as the message box does,
// and a window left alone answers with the answer it was given for that.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "promptkit/preset_answers.h"
#include "tests/support/screenshots.h"
#include "varigram/app/desktop_host.h"

namespace vg {
namespace {

TEST(TimedMessage, YesNoAndCancelAnswerAsTheMessageBoxAndTheClockTakesTheTimeoutAnswer) {
    DesktopWindows desktop;
    struct Case {
        promptkit::PresetAnswer press;
        int answer;
    };
    const Case cases[] = {
        {promptkit::PresetAnswer::pressButton(1), kAnswerYes},
        {promptkit::PresetAnswer::pressButton(2), kAnswerNo},
        {promptkit::PresetAnswer::pressButton(3), kAnswerCancel},
        {promptkit::PresetAnswer::letTimeRun(), kAnswerCancel},
    };
    const auto ask = [&desktop] {
        return desktop.ShowTimedMessage("There is more data than can fit into the current chart.", kBoxQuestion + 3,
                                        "Large Data Set", 1, 200, kAnswerCancel);
    };
    // Looked at, then left to its default button.
    promptkit::queuePresetAnswer(promptkit::PresetAnswer::inspectOnly(
        [](QWidget& w) { testing::SaveScreenshot(w, "large_data_set_question"); }));
    EXPECT_EQ(ask(), kAnswerYes);
    for (const Case& k : cases) {
        promptkit::queuePresetAnswer(k.press);
        EXPECT_EQ(ask(), k.answer);
    }
    EXPECT_EQ(promptkit::pendingPresetAnswers(), 0u);
}

}  // namespace
}  // namespace vg
