// The options in the settings: which tests run, the numbers the window shows, what it saves.
#include "sleuth/logic/diagnosis_settings.h"

#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"
#include "tests/sleuth/logic/sleuth_fixture.h"

namespace vg::sleuth {
namespace {

using testing::FreshSettings;

// Google Test builds this fixture anew for each test, so settings is constructed before every test
// body and destroyed after it. The helpers go straight to the store, so a test can plant raw text
// without SaveDiagnosisOptions and inspect what that function wrote.
class DiagnosisSettingsTest : public ::testing::Test {
protected:
    FreshSettings settings;
    static void checkFor(const char* key, const char* text) {
        SaveSetting(kSleuthApplication, kCheckForSection, key, text);
    }
    static void significance(const char* key, const char* text) {
        SaveSetting(kSleuthApplication, kSignificancesSection, key, text);
    }
    // The fallback text keeps an absent key apart from one stored with empty text, a difference
    // that matters: an absent DiagnoseForZigZag is off, an empty one is on.
    static std::string stored(const char* section, const char* key) {
        return GetSetting(kSleuthApplication, section, key, "(none)");
    }
};

TEST_F(DiagnosisSettingsTest, WithNothingStoredTheLimitAndOneSideTestsRun) {
    const DiagnosisOptions o = LoadDiagnosisOptions();
    // checkFor runs parallel to kCheckForKeys, so the order of the keys decides the defaults:
    // indexes 0 to 4 are on and the rest are off.
    for (std::size_t i = 0; i < kCheckForKeys.size(); ++i) EXPECT_EQ(o.checkFor[i], i < 5) << kCheckForKeys[i];
    EXPECT_EQ(o.eitherSideCentre, "8");
    EXPECT_EQ(o.eitherSideCentreMR, "10");
    EXPECT_EQ(o.increasingOrDecreasing, "6");
    EXPECT_EQ(o.within1SD, "15");
    EXPECT_EQ(o.zigZagRepeats, "7");
    EXPECT_TRUE(o.zigZagAboutCentre && o.zigZagFrom1SD && o.zigZagAtLeast1SD);
}

TEST_F(DiagnosisSettingsTest, IsTestSelectedReadsStoredTexts) {
    struct Case {
        const char* key;
        const char* stored;  // nullptr: nothing stored
        bool selected;
    };
    // The first key is in lower case and must still be found. Text that is not a number, even
    // empty text, selects the test; a number selects it unless it rounds to zero, as 0.4 does.
    // 99999 is outside the 16-bit range and still selects.
    const Case cases[] = {
        {"diagnoseforallaboveucl", nullptr, true},
        {"DiagnoseForZigZag", nullptr, false},
        {"DiagnoseForZigZag", "", true},
        {"DiagnoseForZigZag", "yes", true},
        {"DiagnoseForAllAboveUCL", "0", false},
        {"DiagnoseForExtremeSwitch", "-1", true},
        {"DiagnoseForExtremeSwitch", "0.4", false},
        {"DiagnoseForExtremeSwitch", "99999", true},
    };
    for (const Case& c : cases) {
        // The whole section goes before each case, so that a value left by the case before cannot
        // decide one that stores nothing.
        DeleteSetting(kSleuthApplication, kCheckForSection);
        if (c.stored != nullptr) checkFor(c.key, c.stored);
        EXPECT_EQ(IsTestSelected(c.key), c.selected) << c.key << " " << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(DiagnosisSettingsTest, StoredNumbersShowAsWholeNumbers) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    // Halves round to the even neighbour, so 8.5 gives 8 but 9.5 gives 10. Loading is lenient:
    // leading digits are used, text without any gives 0, and larger numbers stop at 32767.
    for (const Case& c : {Case{"7.6", "8"}, Case{"8.5", "8"}, Case{"9.5", "10"}, Case{"12abc", "12"}, Case{"abc", "0"},
                          Case{"1e9", "32767"}}) {
        significance(kAllWithin1SD.key, c.stored);
        EXPECT_EQ(LoadDiagnosisOptions().within1SD, c.shown) << c.stored;
    }
}

TEST_F(DiagnosisSettingsTest, AnyNumberServesAsARunLengthThatLeavesTheRuleSomethingToFind) {
    using enum RunLengthFault;
    struct Case {
        const char* text;
        RunLengthFault fault;
    };
    // The limits apply after rounding: 0.5 becomes 0 and fails while 0.6 becomes 1 and passes, and
    // 32767.6 becomes 32768. This check is stricter than loading, which turns 12abc into 12 where
    // it is refused here.
    const Case cases[] = {{"8", none},       {"1", none},         {"7.6", none},        {" 12 ", none},
                          {"0.6", none},     {"32767", none},     {"32767.4", none},    {"0", belowOne},
                          {"0.5", belowOne}, {"-3", belowOne},    {"32767.6", tooLong}, {"40000", tooLong},
                          {"1e9", tooLong},  {"abc", notANumber}, {"", notANumber},     {"12abc", notANumber}};
    for (const Case& c : cases) EXPECT_EQ(RunLengthFaultOf(c.text), c.fault) << "'" << c.text << "'";
    EXPECT_EQ(RunLengthFaultMessage(notANumber), "Please enter a valid number for the number of significant places");
    EXPECT_NE(RunLengthFaultMessage(belowOne).find("at least 1"), std::string::npos);
    EXPECT_NE(RunLengthFaultMessage(tooLong).find("at most 32767"), std::string::npos);
}

TEST_F(DiagnosisSettingsTest, TheTabOfTheLastUnfitBoxIsMarkedWithWhyItIsUnfit) {
    DiagnosisOptions o = LoadDiagnosisOptions();
    EXPECT_EQ(LastUnfitNumber(o), std::nullopt);
    o.eitherSideCentre = "x";
    EXPECT_EQ(LastUnfitNumber(o), (UnfitNumber{0, RunLengthFaultMessage(RunLengthFault::notANumber)}));
    o.increasingOrDecreasing = "0";
    EXPECT_EQ(LastUnfitNumber(o), (UnfitNumber{1, RunLengthFaultMessage(RunLengthFault::belowOne)}))
        << "the Repeated Patterns box is checked after the first tab's";
    o.increasingOrDecreasing = "6";
    // eitherSideCentre still holds x, so tabs 0 and 3 are both unfit here and the later one is
    // reported.
    o.within1SD = "99999";
    EXPECT_EQ(LastUnfitNumber(o), (UnfitNumber{3, RunLengthFaultMessage(RunLengthFault::tooLong)}));
    o = LoadDiagnosisOptions();
    o.zigZagRepeats = "1";
    o.increasingOrDecreasing = "1";
    EXPECT_EQ(LastUnfitNumber(o), std::nullopt) << "a zigzag may repeat once, and a trend length of 1 is read as 2";
}

TEST_F(DiagnosisSettingsTest, SavingWritesEveryKeyAndDefaultsRemoveBothSections) {
    DiagnosisOptions o = LoadDiagnosisOptions();
    // Index 12 is the zigzag test and index 0 the upper limit test. Both are flipped from their
    // defaults, so the stored -1 and 0 below can only come from these changes.
    o.checkFor[12] = true;
    o.checkFor[0] = false;
    o.within1SD = " 20 ";
    o.zigZagFrom1SD = false;
    SaveDiagnosisOptions(o);
    EXPECT_EQ(GetAllSettings(kSleuthApplication, kCheckForSection).size(), 13u);
    // Five number boxes and three zigzag switches make eight. Options still at their defaults are
    // written too.
    EXPECT_EQ(GetAllSettings(kSleuthApplication, kSignificancesSection).size(), 8u);
    EXPECT_EQ(stored(kCheckForSection, "DiagnoseForZigZag"), "-1");
    EXPECT_EQ(stored(kCheckForSection, "DiagnoseForAllAboveUCL"), "0");
    EXPECT_EQ(stored(kSignificancesSection, "AllWithin1SD"), " 20 ") << "the box's text as it stands";
    EXPECT_EQ(stored(kSignificancesSection, kZigZagFrom1SD), "0");
    // The spaces kept in the store do no harm, because reading the number skips them.
    EXPECT_EQ(ReadRunLength(kAllWithin1SD), 20);

    RestoreDefaultDiagnosisOptions();
    EXPECT_TRUE(GetAllSettings(kSleuthApplication, kCheckForSection).empty());
    EXPECT_TRUE(GetAllSettings(kSleuthApplication, kSignificancesSection).empty());
    RestoreDefaultDiagnosisOptions();  // nothing there: no error
    EXPECT_FALSE(IsTestSelected("DiagnoseForZigZag"));
}

}  // namespace
}  // namespace vg::sleuth
