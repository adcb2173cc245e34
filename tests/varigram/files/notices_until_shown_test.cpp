// The notices of an open wait until the window shows the chart they are about: kept in order with
// their beeps while a scope lives, shown by ShowNow or at the scope's end; questions are asked at
// once, and an open that ends by an error shows none of them.
#include "varigram/files/notices_until_shown.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/recording_windows.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/open_chart.h"

namespace vg::testing {
namespace {

TEST(NoticesUntilShownTest, NoticesWaitForShowNowInOrderAndQuestionsAreAskedAtOnce) {
    RecordingWindows windows;
    windows.answerWith = [](const RecordedBox&) { return kAnswerYes; };
    {
        NoticesUntilShown notices;
        ShowOldVersionNotice();
        {
            NoticesUntilShown inner;  // part of the outer one
            EXPECT_EQ(ShowFileMessage("The chart has a notice.", kBoxInformation), kAnswerOk);
            inner.ShowNow();
        }
        EXPECT_EQ(ShowFileMessage("Go on?", kBoxExclamationYesNo), kAnswerYes);
        EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Go on?"});
        EXPECT_EQ(windows.beeps, 0);
        EXPECT_TRUE(notices.Kept());

        notices.ShowNow();
        EXPECT_FALSE(notices.Kept());
        const std::vector<std::string> shown = {"Go on?", kOldVersionNotice, "The chart has a notice."};
        EXPECT_EQ(windows.prompts(), shown);
        EXPECT_EQ(windows.beeps, 1) << "the old-version notice's beep comes with it";
        ShowFileMessage("A notice after the chart is shown.", kBoxExclamation);
        EXPECT_EQ(windows.boxes.size(), 3u);
    }
    EXPECT_EQ(windows.boxes.size(), 4u) << "the end of the scope shows what is still kept";
    EXPECT_EQ(windows.boxes.back().prompt, "A notice after the chart is shown.");

    // Without a scope a notice is shown at once.
    ShowFileMessage("At once.", kBoxInformation);
    EXPECT_EQ(windows.boxes.back().prompt, "At once.");
}

TEST(NoticesUntilShownTest, AnOpenThatEndsByAnErrorShowsNoneOfItsNotices) {
    RecordingWindows windows;
    EXPECT_THROW(
        {
            NoticesUntilShown notices;
            ShowFileMessage("About a chart that never opened.", kBoxInformation);
            throw std::runtime_error("the open failed");
        },
        std::runtime_error);
    EXPECT_TRUE(windows.boxes.empty());
    ShowFileMessage("Later.", kBoxInformation);
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Later."});
}

}  // namespace
}  // namespace vg::testing
