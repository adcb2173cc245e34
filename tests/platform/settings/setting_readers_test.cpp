// Settings read as numbers and flags after a number test.
#include "platform/settings/setting_readers.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "runtime/locale.h"

namespace vg {
namespace {

class SettingReaders : public ::testing::Test {
protected:
    // A new empty store for each test keeps values from passing between tests and out of the store
    // that was installed before, which TearDown puts back.
    void SetUp() override { previous_ = installUserSettings(std::make_shared<MemoryUserSettings>()); }
    void TearDown() override { installUserSettings(previous_); }
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(SettingReaders, ReadSettingReadsTheMainProgramsApplication) {
    EXPECT_EQ(ReadSetting("StartUp", "RecentFile1", "none"), "none");
    SaveSetting("Varigram", "StartUp", "RecentFile1", "/home/u/a.vgc");
    // ReadSetting is given no application name. The same section and key saved later for another
    // application must not change what it reads.
    SaveSetting("Webloom", "StartUp", "RecentFile1", "other program");
    EXPECT_EQ(ReadSetting("StartUp", "RecentFile1", "none"), "/home/u/a.vgc");
}

TEST_F(SettingReaders, NumbersPassTheNumberTestOrTakeTheDefault) {
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The default 42 is not
    // the value of a stored number here, so a 42 always means that the text was refused or
    // missing.
    struct {
        const char* stored;  // nullptr: the key is missing
        Integer expected;
    } cases[] = {
        {nullptr, 42},
        {"5", 5},
        {" -1 ", -1},
        {"0", 0},
        {"abc", 42},
        {"", 42},
        {"Yes", 42},
        {"2.5", 2},
        {"3.5", 4},
        {"1E3", 1000},
        {"32767", 32767},
        {"-32768", -32768},
        // A number beyond 16 bits takes the default instead of raising an overflow.
        {"32768", 42},
        {"99999", 42},
        {"-1E10", 42},
    };
    for (const auto& c : cases) {
        if (c.stored) {
            SaveSetting("Varigram", "Defaults", "Number", c.stored);
        } else {
            // The cases share one key, so a missing value has to be made by deleting it. In the
            // first case nothing has been saved yet, and the deletion must pass all the same.
            DeleteSetting("Varigram", "Defaults", "Number");
        }
        EXPECT_EQ(ReadNumberSetting("Varigram", "Defaults", "Number", 42), c.expected)
            << "stored " << (c.stored ? c.stored : "(missing)");
    }
}

TEST_F(SettingReaders, NumbersUseTheUsersDecimalSeparator) {
    NumberLocale comma;
    comma.decimalSeparator = ',';
    comma.thousandsSeparator = '.';
    // The locale holds until the end of this test's scope, so it covers both the saving and the
    // reading below.
    ScopedUserLocale scope(comma);
    SaveSetting("Varigram", "Defaults", "Number", "2,5");
    // "2,5" is read as two and a half and rounds to the even 2. A comma skipped as a grouping sign
    // would give 25, and a refused text the default 9.
    EXPECT_EQ(ReadNumberSetting("Varigram", "Defaults", "Number", 9), 2);
    SaveSetting("Varigram", "Defaults", "Single", "1234,5");
    EXPECT_FLOAT_EQ(ReadSingleSetting("Varigram", "Defaults", "Single", 0), 1234.5f);
}

TEST_F(SettingReaders, FlagsAreAnyNonZeroNumber) {
    // For text that is a number, the default is the opposite of the expected flag, so falling back
    // to it would show. For "Yes", "No" and the empty text the default itself is expected. "0.4"
    // counts as false although it is not zero: it is rounded to a whole number first.
    struct {
        const char* stored;
        bool defaultValue;
        bool expected;
    } cases[] = {{"-1", false, true},   {"0", true, false}, {"7", false, true}, {"1", false, true},
                 {"Yes", false, false}, {"No", true, true}, {"", true, true},   {"0.4", true, false}};
    for (const auto& c : cases) {
        SaveSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox", c.stored);
        EXPECT_EQ(ReadFlagSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox", c.defaultValue), c.expected)
            << "stored " << c.stored;
    }
    EXPECT_TRUE(ReadFlagSetting("Varigram", "Defaults", "CalleeErrorShowMsgbox_END", true));  // missing
    SaveFlagSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes", true);
    // True is written as -1, not 1, and reads back as true because it is not zero.
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes"), "-1");
    SaveFlagSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes", false);
    EXPECT_EQ(GetSetting("Varigram", "Defaults", "gblnTest_UnloadMsgBoxes"), "0");
}

TEST_F(SettingReaders, SingleNumbersTakeTheDefaultWhenNotANumberOrTooLarge) {
    SaveSetting("App", "S", "V", "1234.5");
    EXPECT_FLOAT_EQ(ReadSingleSetting("App", "S", "V", 7), 1234.5f);
    SaveSetting("App", "S", "V", "left");
    EXPECT_FLOAT_EQ(ReadSingleSetting("App", "S", "V", 7), 7.0f);
    // 1E40 is a valid number but lies beyond the largest float, about 3.4E38, so the default 7 is
    // returned rather than infinity or an error.
    SaveSetting("App", "S", "V", "1E40");
    EXPECT_FLOAT_EQ(ReadSingleSetting("App", "S", "V", 7), 7.0f);
}

}  // namespace
}  // namespace vg
