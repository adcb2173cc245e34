// The web-quality question at the main window's load: asked at most once, and only below 100 %.
#include "varigram/mainwindow/logic/web_quality_question.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"

namespace vg {
namespace {

// Swaps the installed settings store for an empty one in memory, so no test reads or changes the
// user's real settings or sees what another test saved. The previous store is kept and put back
// afterwards.
class WebQualityQuestion : public ::testing::Test {
protected:
    void SetUp() override { previous_ = installUserSettings(std::make_shared<MemoryUserSettings>()); }
    void TearDown() override { installUserSettings(previous_); }
    // The default "(none)" makes a key that was never written distinguishable from any value the
    // tests store.
    static std::string setting(const char* section, const char* key) {
        return GetSetting("Varigram", section, key, "(none)");
    }
    testing::RecordingWindows windows;
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(WebQualityQuestion, FullQualityIsNotAskedAboutButMarkedAsAsked) {
    // No quality has been saved, which counts as full quality. The question is marked as asked all
    // the same, and no quality is written.
    AskForFullWebQualityOnce();
    EXPECT_TRUE(windows.boxes.empty());
    EXPECT_EQ(setting("DontShowAgain", "JpegQuality100"), "-1");
    EXPECT_EQ(setting("Jpeg", "Quality"), "(none)");
}

TEST_F(WebQualityQuestion, YesSetsFullQualityAndNoKeepsItAndBothEndTheQuestion) {
    SaveSetting("Varigram", "Jpeg", "Quality", "75");
    // The answer is queued before the call, because the recorded box takes it at the moment the
    // question is asked.
    windows.answers = {kAnswerYes};
    AskForFullWebQualityOnce();
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].title, "Web Page Quality");
    EXPECT_EQ(windows.boxes[0].buttons, 3 + kBoxExclamation) << "Yes, No and Cancel";
    EXPECT_EQ(windows.boxes[0].prompt,
              "The quality of the web page images is set at less than 100%. For improved and crisper images it is "
              "recommended to set the quality to 100%. This will, however, increase the size of the Jpeg files."
              "\r\n\r\nDo you want to set the web page quality to 100%?");
    EXPECT_EQ(setting("Jpeg", "Quality"), "100");

    SaveSetting("Varigram", "Jpeg", "Quality", "50");
    // The first question has set this mark, so it must be cleared or the No answer below would
    // never be asked for.
    SaveSetting("Varigram", "DontShowAgain", "JpegQuality100", "0");
    windows.answers = {kAnswerNo};
    AskForFullWebQualityOnce();
    EXPECT_EQ(setting("Jpeg", "Quality"), "50");
    EXPECT_EQ(setting("DontShowAgain", "JpegQuality100"), "-1");
    AskForFullWebQualityOnce();
    // The quality is still 50 at the third call, so only the stored mark keeps the question away
    // and the count stays at two.
    EXPECT_EQ(windows.boxes.size(), 2u) << "not asked at the next start";
}

}  // namespace
}  // namespace vg
