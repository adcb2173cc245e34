// The symbols add-on of the package as the program runs it: loaded from the program's component
// folder, called silently for a chart part's symbols and codes, and interactively through its
// options window, whose choices come back into the chart's slot and the settings.
#include <gtest/gtest.h>
#include <libgen.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "promptkit/preset_answers.h"
#include "tests/support/build_paths.h"
#include "tests/support/screenshots.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/recalculate.h"

namespace vg::testing {
namespace {

using promptkit::PresetAnswer;

constexpr Long kRed = 255, kGreen = 65280;

class PinpointAddOnTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        previous_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        std::string program = test::ProgramPath();
        SetComponentFolder(ComponentFolderOfProgram(std::string(::dirname(program.data())) + "/"));
        SetComponentListing([] { return std::vector<std::string>{"Pinpoint"}; });
        resetChartSlots();
        promptkit::resetPresetAnswers();
    }
    void TearDown() override {
        promptkit::resetPresetAnswers();
        resetChartSlots();
        SetComponentListing({});
        SetComponentFolder("");
        installUserSettings(previous_);
        CommandTest::TearDown();
    }

    // A single-measurements chart of the values with its limits worked out, open in slot 0.
    static WorkingChart& useChart(const std::vector<Single>& values) {
        WorkingChart& c = workingChart();
        c = makeChart(chart_type::kSingleMeasurements, values);
        RecalculateWithAutoScales(c, kRecalcLimits);
        StoreChartInSlot(0);
        coreState().BusyState = 1;
        return c;
    }
    static std::vector<Long> symbols() {
        std::vector<Long> out;
        for (Long i = 0; i <= workingChart().GVMax; ++i) out.push_back(workingChart().Symbol[i]);
        return out;
    }
    static std::vector<Long> colours() {
        std::vector<Long> out;
        for (Long i = 0; i <= workingChart().GVMax; ++i) out.push_back(workingChart().PointColour[i]);
        return out;
    }

private:
    std::shared_ptr<UserSettings> previous_;
};

// The chart of the diagnosis report: eight points below the centre line, one above the upper
// limit, and a last point below the centre line again.
const std::vector<Single> kDiagnosed = {10, 12, 11, 13, 12, 11, 10, 12, 30, 11};

TEST_F(PinpointAddOnTest, ASilentRunSetsEachPointsSymbolAndColourAsOneUndoStep) {
    useChart(kDiagnosed);
    CallAddOn("Pinpoint", true, "symbols0");
    EXPECT_TRUE(windows.boxes.empty()) << windows.boxes.front().prompt;
    // Below the centre line eight times in a row (empty down-triangles in the colour of bad
    // results, up being good), on or above the upper limit (a filled up-triangle in the colour
    // of good results), and a single point below the centre line: not significant.
    EXPECT_EQ(symbols(), (std::vector<Long>{11, 11, 11, 11, 11, 11, 11, 11, 10, 1}));
    EXPECT_EQ(colours(), (std::vector<Long>{kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kGreen, 0}));
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Calling The Tallyboard Symbols"});
    EXPECT_EQ(FindAddOnDataSlot(workingChart(), "Pinpoint").slot, 0) << "an empty slot text takes no slot";

    // The moving ranges' codes: seven small ranges in a row (short of eight), two above the limit.
    CallAddOn("Pinpoint", false, "symbols1;returnindicators;");
    EXPECT_EQ(symbols(), (std::vector<Long>{11, -5, -5, -5, -5, -5, -5, -5, 2, 2}));
    EXPECT_EQ(colours(), (std::vector<Long>{kRed, kRed, kRed, kRed, kRed, kRed, kRed, kRed, kGreen, 0}));
}

TEST_F(PinpointAddOnTest, UpBadChosenInTheWindowGoesIntoTheSlotAndTurnsTheSignificance) {
    WorkingChart& c = useChart({10, 12, 11, 13, 12, 11, 10, 12, 11, 30});
    EXPECT_EQ(GetSignificanceFromDiagnostic(), kSignificanceGood);
    promptkit::queuePresetAnswer(PresetAnswer::inspectOnly([](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("The Tallyboard Options"));
        EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("optRightGoodLeftBad"))->isChecked());
        EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("optNone"))->isChecked());
        EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("optSetOnlyDefault"))->isChecked());
        SaveScreenshot(w, "pinpoint-good-or-bad");
        w.findChild<QRadioButton*>(QStringLiteral("optLeftGoodRightBad"))->click();
        auto* tabs = w.findChild<QTabBar*>(QStringLiteral("tabOptions"));
        const char* const names[] = {"", "pinpoint-targets", "pinpoint-symbol-options", "pinpoint-colours"};
        for (int n = 1; n < 4; ++n) {
            tabs->setCurrentIndex(n);
            EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("fraOptions_%1").arg(n))->isVisible());
            EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("fraOptions_0"))->isVisible());
            SaveScreenshot(w, names[n]);
        }
        w.findChild<QRadioButton*>(QStringLiteral("optUseTB"))->click();
        w.findChild<QRadioButton*>(QStringLiteral("optSetAllSymbs"))->click();
    }));
    CallAddOn("Pinpoint", true);
    EXPECT_EQ(promptkit::pendingPresetAnswers(), 0u);
    EXPECT_EQ(FindAddOnDataSlot(c, "Pinpoint").data, "1;targetrefs;\t-1\t\t\t\t");
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Calling The Tallyboard Symbols"});
    EXPECT_EQ(GetSignificanceFromDiagnostic(), kSignificanceBad);
    EXPECT_EQ(ReadSetting("StartUp", "DiagnosisForSymbolsDLL", ""), "Pinpoint");
    EXPECT_EQ(GetSetting("Pinpoint", "Defaults", "WhichSymbolsToSet", ""), "-1");
    EXPECT_EQ(GetSetting("tallyboard", "DefaultColours", "UpForBothBad", ""), "128")
        << "the colour shown, never written";
    EXPECT_TRUE(CheckSymbolsSetByAddOn(true));
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_NE(windows.boxes[0].prompt.find("'The Tallyboard Symbols' (Pinpoint)"), std::string::npos);

    // Cancel leaves the slot as it was and records nothing.
    promptkit::queuePresetAnswer(PresetAnswer::pressButton(2));
    CallAddOn("Pinpoint", true);
    EXPECT_EQ(FindAddOnDataSlot(c, "Pinpoint").data, "1;targetrefs;\t-1\t\t\t\t");
    EXPECT_EQ(undoDescriptions().size(), 1u);
}

}  // namespace
}  // namespace vg::testing
