// The significance of a chart's last point that colours its micro chart, read through the
// direction that the symbols add-on keeps in the chart's slot, and the notice that symbols may be
// set again by the add-on that sets them while charts are drawn.
#include "varigram/addons/call/symbols_significance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/addons/call/addon_test_objects.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg::testing {
namespace {

// Settings are held in memory, so what a test saves under StartUp or DontShowAgain is gone when
// the next one starts. Tests put a chart into the shared working chart, ask for its significance
// or for the notice, and then look at windows.boxes to see which message boxes were raised.
class SymbolsSignificanceTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
    }
    void TearDown() override {
        // An empty maker replaces the class that one of the tests registers, because the
        // registration would otherwise outlive that test.
        RegisterComponentClass("Marker.clsInfo", {});
        installUserSettings(previous_);
        CommandTest::TearDown();
    }

    // A run chart of the values whose every point has the same shown limits.
    static void useChart(const std::vector<Single>& values, Single lcl = 0, Single ucl = 20, bool lclShown = true,
                         bool uclShown = true) {
        // The whole chart is assigned, so slots stored for an earlier table row do not leak into
        // the next one.
        WorkingChart& c = workingChart();
        c = makeChart(chart_type::kRun, values);
        // The limits are written by hand and not worked out from the values, so the expected
        // results rest on the numbers given here alone.
        for (Long i = 0; i <= c.GVMax; ++i) {
            c.PointStatsUcl(i, 0) = ucl;
            c.PointStatsLcl(i, 0) = lcl;
            c.PointStatsblnUclVisible(i, 0) = uclShown;
            c.PointStatsblnLclVisible(i, 0) = lclShown;
        }
    }

private:
    std::shared_ptr<UserSettings> previous_;
};

// Results read as 1 bad, 2 good, 3 not significant. The direction is the field after the first tab
// of the slot text: -1 makes up bad, 0 makes both sides bad, and 1 makes up good.
TEST_F(SymbolsSignificanceTest, TheLastPointIsJudgedByItsLimitsAndTheDirectionInTheSymbolsSlot) {
    struct Case {
        const char* name;
        std::vector<Single> values;
        const char* slot;  // nullptr: the chart has no slot of the add-on
        Long significance;
        bool reversed = false;
    };
    // A point without a value is passed over: {25, none} is judged by the 25, which is above 20
    // and gives 2. With no value at all the result is 3.
    const Single none = kNoValue;
    // A value on a limit already counts, so 20 against an upper limit of 20 gives 2. A reversed
    // scale swaps good and bad: 25 gives 1, and with up bad as well the two turns cancel and it
    // gives 2 again. With both sides bad the result outside the limits is 1, while 10 between them
    // stays 3.
    const std::vector<Case> cases = {
        {"no values", {none, none}, nullptr, 3},
        {"between the limits", {5, 30, 10}, nullptr, 3},
        {"on the upper limit", {5, 20}, nullptr, 2},
        {"on the upper limit, up bad", {5, 20}, "1;targetrefs;\t-1\t\t\t\t", 1},
        {"below the lower limit, both bad", {5, -1}, "1;targetrefs;\t0\t\t\t\t", 1},
        {"below the lower limit, up good", {5, -1}, "1;targetrefs;\t1\t\t\t\t", 1},
        {"below the lower limit, empty slot text", {5, -1}, "", 1},
        {"below the lower limit, up bad", {5, -1}, "1;targetrefs;\t-1\t\t\t\t", 2},
        {"above the upper limit, both bad", {5, 21}, "\t0", 1},
        {"the last point with a value", {25, none}, nullptr, 2},
        {"reversed scale", {5, 25}, nullptr, 1, true},
        {"reversed scale, up bad", {5, 25}, "1;\t-1", 2, true},
        {"a direction that is not a number", {5, 25}, "\tdown", 2},
        {"another direction", {5, 25}, "\t4", 2},
        {"between the limits, both bad", {5, 10}, "\t0", 3},
    };
    for (const Case& k : cases) {
        useChart(k.values);
        workingChart().blnScaleReversed = k.reversed;
        // A null slot stores nothing, while an empty text is passed on to be stored; both end up
        // with up as good.
        if (k.slot) StoreAddOnData(workingChart(), "Pinpoint", 0, k.slot);
        EXPECT_EQ(GetSignificanceFromDiagnostic(), k.significance) << k.name;
    }
    // Directions such as "down" or 4 fall back to up good without a message.
    EXPECT_TRUE(windows.boxes.empty());
}

// A value counts only against a limit that is shown: 25 above a hidden upper limit of 20 gives 3.
// Equal limits cancel the judgement only while both are shown, so 30 against 10 and 10 gives 3,
// but 2 once the lower one is hidden.
TEST_F(SymbolsSignificanceTest, LimitsThatAreNotShownOrEqualGiveNoSignificance) {
    struct Case {
        Single value, lcl, ucl;
        bool lclShown, uclShown;
        Long significance;
    };
    const std::vector<Case> cases = {
        {25, 0, 20, true, false, 3}, {-5, 0, 20, false, true, 3},  {10, 10, 10, true, true, 3},
        {30, 10, 10, true, true, 3}, {30, 10, 10, false, true, 2}, {-5, 10, 10, true, false, 1},
    };
    for (const Case& k : cases) {
        useChart({1, k.value}, k.lcl, k.ucl, k.lclShown, k.uclShown);
        EXPECT_EQ(GetSignificanceFromDiagnostic(), k.significance) << k.value;
    }
}

// The slots are written directly as name, tab, text. Slot 3 belongs to another add-on and its
// direction 1 would give 2, so the result 1 proves that slot 5 was read.
TEST_F(SymbolsSignificanceTest, TheSymbolsSlotIsFoundByTheAddOnsNameInAnyCaseAndBlanks) {
    useChart({5, 25});
    workingChart().strDLLInfoString[3] = "Other\t1;targetrefs;\t1\t\t\t\t";
    workingChart().strDLLInfoString[5] = " pinPOINT \t1;targetrefs;\t-1\t\t\t\t";
    EXPECT_EQ(GetSignificanceFromDiagnostic(), 1);
}

// The text starts with 2 where the readable ones start with 1, so its -1 is not used: 25 gives 2,
// not 1.
TEST_F(SymbolsSignificanceTest, ASlotOfAnotherFormatIsReportedAndUpCountsAsGood) {
    useChart({5, 25});
    StoreAddOnData(workingChart(), "Pinpoint", 0, "2;x\t-1");
    EXPECT_EQ(GetSignificanceFromDiagnostic(), 2);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, UnreadableSignificanceSlotMessage("2;x\t-1"));
    EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
}

TEST_F(SymbolsSignificanceTest, TheNoticeNamesTheAddOnOnceAndNeverAgain) {
    EXPECT_FALSE(CheckSymbolsSetByAddOn(true));
    SaveSetting(kMainApplication, "StartUp", "DiagnosisForSymbolsDLL", "  ");
    EXPECT_FALSE(CheckSymbolsSetByAddOn(true));
    EXPECT_TRUE(windows.boxes.empty());

    RegisterComponentClass("Marker.clsInfo", [] {
        auto info = std::make_unique<ScriptedInfo>();
        info->answer("Description", Value("Point Marks"));
        return info;
    });
    // The blanks around the name are dropped before the class name is formed, and the prompt below
    // shows it without them.
    SaveSetting(kMainApplication, "StartUp", "DiagnosisForSymbolsDLL", " Marker ");
    // Asking without a warning must not use up the one notice; the next call still has to show it.
    EXPECT_TRUE(CheckSymbolsSetByAddOn(false));
    EXPECT_TRUE(windows.boxes.empty()) << "not asked to warn";
    EXPECT_TRUE(CheckSymbolsSetByAddOn(true));
    EXPECT_TRUE(CheckSymbolsSetByAddOn(true));
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt,
              "It might not be possible to change some or all of the symbols as they are set automatically by the "
              "add-on:\r\n\r\n'Point Marks' (Marker). \r\n\r\nTo turn off this feature click on the 'Add-On' menu "
              "from the main data entry screen and select this add-on. In the new window for this add-on change the "
              "options for setting the symbols as required.");
    EXPECT_EQ(windows.boxes[0].buttons, kBoxInformation);
    // This stored flag is what records that the notice has been shown.
    EXPECT_EQ(GetSetting(kMainApplication, "DontShowAgain", "SymbolsSetAutomaticallyOLD", ""), "-1");
}

// Failing to make the information object costs only the description, which stays empty between the
// quotes; the answer is still true.
TEST_F(SymbolsSignificanceTest, AnAddOnThatCannotBeMadeIsNamedWithoutItsDescription) {
    SaveSetting(kMainApplication, "StartUp", "DiagnosisForSymbolsDLL", "Missing");
    EXPECT_TRUE(CheckSymbolsSetByAddOn(true));
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_NE(windows.boxes[0].prompt.find("\r\n\r\n'' (Missing). "), std::string::npos) << windows.boxes[0].prompt;
}

}  // namespace
}  // namespace vg::testing
