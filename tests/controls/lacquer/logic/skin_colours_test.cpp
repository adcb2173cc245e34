// The skin's switch and colours: one rule for "NeverSkin" in every reader, the colours that it
// turns to the desktop's, and colour values that name system colours.
#include "controls/lacquer/logic/skin_colours.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/settings/user_settings.h"

namespace vg::lacquer {
namespace {

class SkinColours : public ::testing::Test {
protected:
    void SetUp() override {
        installUserSettings(std::make_shared<MemoryUserSettings>());
        SystemColours desktop;
        desktop.colours[syscolour::kButtonFace] = RGB(239, 235, 231);
        desktop.colours[syscolour::kHighlight] = RGB(48, 140, 198);
        InstallSystemColours(desktop);
    }
    void TearDown() override { InstallSystemColours(SystemColours{}); }
    static void neverSkin(std::optional<std::string> text) {
        if (text)
            SaveSetting(kSkinApplication, kSkinDefaultsSection, kNeverSkinKey, *text);
        else
            DeleteSetting(kSkinApplication, kSkinDefaultsSection, kNeverSkinKey);
    }
};

TEST_F(SkinColours, NeverSkinIsOnForEveryNumberButZero) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, false},
        {"0", false},
        {"1", true},
        {"-1", true},
        {"2", true},
        {"0.4", false},
        {"1.6", true},
        {"skin", false},
        {"", false},
        {"-0.5", false},
        // Regression: numbers beyond 16 bits were read as 0 and the windows were skinned.
        {"70000", true},
        {"99999999999", true},
        {"-99999999999", true},
        {"1E+300", true}};
    for (const auto& [text, on] : cases) {
        neverSkin(text);
        EXPECT_EQ(NeverSkin(), on) << (text ? *text : "missing");
    }
}

TEST_F(SkinColours, NeverSkinGivesTheDesktopsButtonFaceForBothColours) {
    // Negative values switch the skin off for the colours too, as they do for the windows.
    for (const char* on : {"1", "-1", "3"}) {
        neverSkin(on);
        EXPECT_EQ(BackColor(), RGB(239, 235, 231)) << on;
        EXPECT_EQ(ButtonBackColor(), RGB(239, 235, 231)) << on;
    }
    neverSkin("0");
    EXPECT_EQ(BackColor(), RGB(243, 243, 247));
    EXPECT_EQ(ButtonBackColor(), RGB(229, 232, 245)) << "the raised button's face";
    EXPECT_EQ(SkinButtonBackColour(), ButtonBackColor());
}

TEST_F(SkinColours, SystemColourValuesTranslateToTheirPresentColour) {
    EXPECT_EQ(TranslateColour(SystemColourValue(syscolour::kButtonFace)), RGB(239, 235, 231));
    EXPECT_EQ(TranslateColour(Long(0x8000000D)), RGB(48, 140, 198));
    EXPECT_EQ(TranslateColour(RGB(243, 243, 247)), RGB(243, 243, 247));
    EXPECT_EQ(TranslateColour(0), 0);
    EXPECT_EQ(TranslateColour(Long(0x8000005F)), 0) << "no such system colour";
    EXPECT_EQ(TranslateColour(Long(0x01FFFFFF)), 0) << "not a colour value";
    EXPECT_EQ(GetSysColor(-1), 0);
    EXPECT_EQ(GetSysColor(syscolour::kCount), 0);
}

}  // namespace
}  // namespace vg::lacquer
