// The Statistics and Control Limits menus of the chart window: their state when they open, the
// chart options through the command door, the defaults in the settings and the trend report.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/panels/logic/chart_window_dialogs.h"
#include "varigram/panels/logic/control_limits_menu.h"
#include "varigram/panels/logic/statistics_menu.h"
#include "varigram/panels/logic/trend_report.h"

namespace vg::testing {
namespace {

// Runs menu items against the shared working chart and checks what they leave behind: chart
// fields, undo steps, redraws, message boxes and settings. FakeDialogs stands in for the input box
// and the text report, returning a prepared answer and recording what it was given. MenuTest
// supplies a labelled six-point chart over in-memory settings. The tests run an item and then read
// the same chart by reference, or ask the OnOpen functions for the menu state that follows from
// it.
class FakeDialogs : public ChartWindowDialogs {
public:
    // Installs this object and keeps the pointer it replaced, which the destructor puts back. A
    // test therefore declares the fake before the first menu item that shows a dialog.
    FakeDialogs() : previous_(installChartWindowDialogs(this)) {}
    ~FakeDialogs() override { installChartWindowDialogs(previous_); }
    std::string ShowInput(const std::string& prompt, const std::string& title, const std::string& def) override {
        prompts.push_back(prompt);
        titles.push_back(title);
        defaults.push_back(def);
        return answer;
    }
    void ShowTextReport(const std::string& title, const std::string& text) override {
        reportTitle = title;
        report = text;
    }
    std::string answer;
    std::vector<std::string> prompts, titles, defaults;
    std::string reportTitle, report;

private:
    ChartWindowDialogs* previous_;
};

class MenuTest : public CommandTest {
protected:
    void SetUp() override {
        // The settings go in before the base fixture starts and come out after it has finished, so
        // both of its ends run on the in-memory settings.
        previousSettings_ = installUserSettings(std::make_shared<MemoryUserSettings>());
        CommandTest::SetUp();
        WorkingChart& c = workingChart();
        c = makeChart(-1, {1, 2, 3, 4, 5, 6});
        for (Integer p = 0; p <= c.GVMax; ++p) c.HAxL[p] = "P" + std::to_string(p + 1);
    }
    void TearDown() override {
        CommandTest::TearDown();
        installUserSettings(previousSettings_);
    }
    std::shared_ptr<UserSettings> previousSettings_;
};

TEST_F(MenuTest, ShowStatisticsTogglesStepThroughTheirBits) {
    using I = StatisticsMenuItem;
    // The items own one bit each: 1 UpperAtBottom, 2 LowerAtBottom, 4 UpperOnLines, 8 LowerOnLines
    // and 16 Capability, while 32 marks a choice by hand. Toggling an item also sets 32, so
    // UpperOnLines takes 0 to 36. Automatic clears everything when 32 is set (62 to 0) and sets 32
    // alone when the value is 0.
    const std::vector<std::pair<I, Integer>> steps = {
        {I::UpperAtBottom, 33}, {I::UpperAtBottom, 32}, {I::Capability, 48}, {I::LowerOnLines, 56},
        {I::UpperOnLines, 60},  {I::LowerAtBottom, 62}, {I::Automatic, 0},   {I::Automatic, 32},
        {I::Automatic, 0},      {I::UpperOnLines, 36},
    };
    for (const auto& [item, expected] : steps) {
        RunStatisticsMenuItem(item);
        EXPECT_EQ(workingChart().intShowStats, expected);
    }
    EXPECT_TRUE(workingChart().blnChartChanged);
    EXPECT_EQ(coreState().BusyState, 1);
    EXPECT_EQ(windows.redraws, static_cast<int>(steps.size()));
    const std::vector<std::string> undo = undoDescriptions();
    ASSERT_EQ(undo.size(), steps.size());
    // The undo list runs newest first: the front belongs to the closing UpperOnLines step, the
    // back to the opening UpperAtBottom.
    EXPECT_EQ(undo.front(), "Showing Stats on Lines");
    EXPECT_EQ(undo.back(), "Showing Stats");

    // 32 alone: nothing shown, still a choice by hand.
    workingChart().intShowStats = 32;
    const StatisticsMenuState m = StatisticsMenuOnOpen(workingChart());
    EXPECT_FALSE(m.automatic.checked);
    EXPECT_FALSE(m.upperAtBottom.checked);
}

TEST_F(MenuTest, StatisticsMenuNamesTheChartPartsAndTicksOneTextState) {
    WorkingChart& c = workingChart();
    // Bit 32 is left out, so Automatic is ticked together with the two items whose bits are set.
    c.intShowStats = 1 + 16;
    c.intShowUclLclTextState = 7;
    StatisticsMenuState m = StatisticsMenuOnOpen(c);
    EXPECT_EQ(m.upperAtBottom.caption, "Show Stats for Measurements Chart at &Bottom");
    EXPECT_EQ(m.lowerOnLines.caption, "Show Stats for Moving Range Chart on Line&s");
    EXPECT_TRUE(m.automatic.checked);
    EXPECT_TRUE(m.upperAtBottom.checked);
    EXPECT_TRUE(m.capability.checked);
    EXPECT_TRUE(m.alwaysDescriptiveText.checked);
    EXPECT_FALSE(m.onlyNeededDescriptiveText.checked);

    RunStatisticsMenuItem(StatisticsMenuItem::OnlyNeededDescriptiveText);
    EXPECT_EQ(c.intShowUclLclTextState, 2);
    // The trailing space is part of the expected text.
    EXPECT_EQ(undoDescriptions().front(), "Show Descriptive line Text Only When Needed ");

    c.CType = -4;
    // The menu state is a snapshot, so it has to be built again after the chart type changes.
    m = StatisticsMenuOnOpen(c);
    EXPECT_EQ(m.upperAtBottom.caption, "Show Stats at &Bottom");
    EXPECT_FALSE(m.capability.visible);
}

TEST_F(MenuTest, StatisticsDefaultsAreWrittenAndRemovedOnlyOnYes) {
    WorkingChart& c = workingChart();
    c.intShowStats = 49;
    c.intShowUclLclTextState = 1;
    // The answers are used in order, one for each box: the first run is refused, the second
    // accepted.
    windows.answers = {kAnswerNo, kAnswerYes};
    RunStatisticsMenuItem(StatisticsMenuItem::SetDefaults);
    // The last argument is the fallback, so reading "none" shows that nothing is stored.
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowStats", "none"), "none");
    RunStatisticsMenuItem(StatisticsMenuItem::SetDefaults);
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowStats", "none"), "49");
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowUclLclTestState", "none"), "1");
    EXPECT_EQ(windows.boxes.back().buttons, 35);

    windows.answers = {kAnswerCancel, kAnswerYes};
    RunStatisticsMenuItem(StatisticsMenuItem::RestoreDefaults);
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowStats", "none"), "49");
    RunStatisticsMenuItem(StatisticsMenuItem::RestoreDefaults);
    EXPECT_EQ(GetSetting("Varigram", "Graphs", "ShowStats", "none"), "none");
    // Restoring removes the stored default but leaves the chart's own 49 alone, hence no undo step
    // either.
    EXPECT_EQ(c.intShowStats, 49);
    EXPECT_TRUE(undoDescriptions().empty());
}

TEST_F(MenuTest, ControlLimitItemsFollowThePartAndTheChartType) {
    WorkingChart& c = workingChart();
    c.GType = 1;
    ControlLimitsMenuState m = ControlLimitsMenuOnOpen(c, false);
    EXPECT_FALSE(m.lclNegative.enabled);
    EXPECT_FALSE(m.hideLcl0.enabled);
    EXPECT_FALSE(m.hideUcl100.enabled);
    EXPECT_EQ(m.hideUcl100.caption, "Hide &UCL if forced to be 100 or user-defined maximum");
    EXPECT_TRUE(m.trend.visible);

    c.CType = -4;
    // The caption joins this column description with the stored percentage, here "Sample
    // Size=15%". Both must be in place before the menu state is built.
    c.strpuColDescription[0] = "Sample Size";
    SaveSetting("Varigram", "StartUp", "sngWavyTolerancePercentage", "15");
    m = ControlLimitsMenuOnOpen(c, false);
    EXPECT_TRUE(m.hideUcl100.enabled);
    EXPECT_FALSE(m.trend.visible);
    EXPECT_EQ(m.wavyToleranceChange.caption, "Ad&visable Tolerance from mean Sample Size=15%, change ...");
    c.CType = 0;
    EXPECT_FALSE(ControlLimitsMenuOnOpen(c, false).menuVisible);
}

TEST_F(MenuTest, WavyItemsCycleThroughTheirThreeStates) {
    WorkingChart& c = workingChart();
    c.CType = -4;
    c.blnWavypuChart = false;
    // The pairs are wavy and only-when-advisable, giving three states: off {false, false}, all
    // {true, false} and advisable {true, true}. Choosing the item of the current state turns wavy
    // limits off; choosing the other item switches straight across, as the last step does from
    // advisable to all.
    const std::vector<std::pair<ControlLimitsMenuItem, WavyLimits>> steps = {
        {ControlLimitsMenuItem::WavyAll, {true, false}},        {ControlLimitsMenuItem::WavyAll, {false, false}},
        {ControlLimitsMenuItem::WavyAll, {true, false}},        {ControlLimitsMenuItem::WavyAdvisable, {true, true}},
        {ControlLimitsMenuItem::WavyAdvisable, {false, false}}, {ControlLimitsMenuItem::WavyAdvisable, {true, true}},
        {ControlLimitsMenuItem::WavyAll, {true, false}},
    };
    for (const auto& [item, expected] : steps) {
        RunControlLimitsMenuItem(item);
        EXPECT_EQ(c.blnWavypuChart, expected.wavy);
        EXPECT_EQ(c.blnWavyOnlyWhenNeeded, expected.onlyWhenAdvisable);
    }
    EXPECT_EQ(undoDescriptions().front(), "Show wavy for all (from graph)");
    // Undo brings the wavy state of before the last step back.
    UndoCommand(1);
    // c still refers to the shared chart, so the undo has to restore that same object for these
    // checks to see it.
    EXPECT_TRUE(c.blnWavypuChart);
    EXPECT_TRUE(c.blnWavyOnlyWhenNeeded);
}

TEST_F(MenuTest, LimitOptionsAndTheCapabilityDeviation) {
    WorkingChart& c = workingChart();
    RunControlLimitsMenuItem(ControlLimitsMenuItem::LclNegative);
    EXPECT_EQ(c.NegLcl, kTrue);
    RunControlLimitsMenuItem(ControlLimitsMenuItem::AlignToDecimals);
    EXPECT_TRUE(c.blnAlignUclLclToDP);
    ASSERT_EQ(windows.boxes.size(), 1u);
    EXPECT_EQ(windows.boxes[0].prompt, kAlignToDecimalsMessage);
    RunControlLimitsMenuItem(ControlLimitsMenuItem::AlignToDecimals);
    // The count stays at 1: the second run of the item shows no further message.
    EXPECT_EQ(windows.boxes.size(), 1u);
    RunControlLimitsMenuItem(ControlLimitsMenuItem::ProcessUnstable);
    RunControlLimitsMenuItem(ControlLimitsMenuItem::ProcessUnstable);
    EXPECT_FALSE(c.UseRealSDCapab);
    const std::vector<RecordedStep> steps = undoSteps();
    // Five runs give five steps, newest first. Index 1 is the first ProcessUnstable run, which
    // chose the real SD; index 0 is the second, which went back to the estimated one; index 4 is
    // LclNegative.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].description, "Capability based on estimated SD");
    EXPECT_EQ(steps[1].description, "Capability based on SD");
    EXPECT_EQ(steps[1].kind, 12);
    EXPECT_EQ(steps[4].description, "LCL Negative (from graph)");
    EXPECT_EQ(steps[4].kind, 10);
}

TEST_F(MenuTest, DefaultsChangeOnlyTheSettings) {
    RunControlLimitsMenuItem(ControlLimitsMenuItem::DefaultsHideLcl0);
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "DefaultIgnoreLCL0", ""), "0");
    RunControlLimitsMenuItem(ControlLimitsMenuItem::DefaultsHideLcl0);
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "DefaultIgnoreLCL0", ""), "-1");

    SaveFlagSetting("Varigram", "Graphs", "WavyOnlyWhenNeeded", true);
    RunControlLimitsMenuItem(ControlLimitsMenuItem::DefaultsWavyAll);
    // In these flag reads the fallback is the opposite of the expected value, so a setting that
    // was never written fails the check.
    EXPECT_TRUE(ReadFlagSetting("Varigram", "Graphs", "WavypuChart", false));
    EXPECT_FALSE(ReadFlagSetting("Varigram", "Graphs", "WavyOnlyWhenNeeded", true));
    RunControlLimitsMenuItem(ControlLimitsMenuItem::DefaultsWavyAll);
    EXPECT_FALSE(ReadFlagSetting("Varigram", "Graphs", "WavypuChart", true));
    RunControlLimitsMenuItem(ControlLimitsMenuItem::DefaultsWavyAdvisable);
    EXPECT_TRUE(ReadFlagSetting("Varigram", "Graphs", "WavyOnlyWhenNeeded", false));
    RunControlLimitsMenuItem(ControlLimitsMenuItem::DefaultsWavyAdvisable);
    EXPECT_FALSE(ReadFlagSetting("Varigram", "Graphs", "WavypuChart", true));
    EXPECT_TRUE(undoDescriptions().empty());
    EXPECT_FALSE(workingChart().blnChartChanged);
}

TEST_F(MenuTest, AdvisableToleranceTakesOnlyANumber) {
    FakeDialogs dialogs;
    WorkingChart& c = workingChart();
    c.CType = -5;
    // Type -5 takes its wording from column 1, where type -4 used column 0.
    c.strpuColDescription[1] = "Number of Units";
    dialogs.answer = "15";
    RunControlLimitsMenuItem(ControlLimitsMenuItem::WavyToleranceChange);
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "sngWavyTolerancePercentage", ""), "15");
    EXPECT_EQ(dialogs.titles[0], "Advised Tolerance");
    // With no percentage stored yet, the box proposes 20; once 15 is stored, it proposes that.
    EXPECT_EQ(dialogs.defaults[0], "20");
    EXPECT_EQ(dialogs.prompts[0].substr(0, 56), "If an individual Number of Units varies by no more than ");
    EXPECT_EQ(windows.redraws, 1);
    EXPECT_NE(ControlLimitsMenuOnOpen(c, false).wavyToleranceChange.caption.find("=15%"), std::string::npos);

    dialogs.answer = "lots";
    RunControlLimitsMenuItem(ControlLimitsMenuItem::WavyToleranceChange);
    EXPECT_EQ(windows.prompts().back(), "Please enter a number");
    dialogs.answer = "";
    RunControlLimitsMenuItem(ControlLimitsMenuItem::WavyToleranceChange);
    // Neither the word nor the empty answer replaced the stored 15. Index 2 is the third request,
    // so the refused entries did not keep the box from opening again.
    EXPECT_EQ(GetSetting("Varigram", "StartUp", "sngWavyTolerancePercentage", ""), "15");
    EXPECT_EQ(dialogs.defaults[2], "15");
    EXPECT_TRUE(undoDescriptions().empty());
}

// Cuts the text at each CR LF and moves start two characters on, so "a\r\n\r\n" gives "a" and an
// empty line. Text left after the last CR LF is not returned but fails the check below. That check
// is an EXPECT because an ASSERT cannot be used in a function that returns a value.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

TEST_F(MenuTest, TrendReportGivesAVerdictAndStatisticsPerSplit) {
    FakeDialogs dialogs;
    WorkingChart& c = workingChart();
    c = makeChart(-1, {1, 2, 3, 4, 5, 6, 7, 8, 5, 4, 6, 5, 4, 6, 5});
    for (Integer p = 0; p <= c.GVMax; ++p) c.HAxL[p] = "W" + std::to_string(p + 1);
    // The first split holds the eight rising values 1 to 8, the second the seven values that hover
    // around 5. Start index 8 is place number 9, hence the label W9 in the report.
    setSplits(c, {0, 8});
    c.Title[0] = "Line 4";
    RunControlLimitsMenuItem(ControlLimitsMenuItem::Trend);
    EXPECT_EQ(dialogs.reportTitle, "Trend Report");
    const std::vector<std::string> lines = linesOf(dialogs.report);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "Trend Report for Line 4");
    EXPECT_EQ(lines[1], "(Please read the notes below before interpretting the results.)");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Split at W1 (Place Number 1)\tTrend PROBABLY Significant (1% chance of false detection)");
    EXPECT_EQ(lines[4], "Split at W9 (Place Number 9)\tTrend NOT Significant");
    EXPECT_EQ(lines[6], "Please note that this report only looks for a trend in the numbers entered in each split.");
    EXPECT_EQ(lines[15], "a case could then imply that the process is in control when it is not.");
    EXPECT_EQ(lines[18], "Statistical Information");
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[23].substr(0, 31), "Split at W1 (Place Number 1)\tt=");
    // 3.707 and 4.032 are the two-sided 1% points of t for 6 and 5 degrees of freedom, two fewer
    // than the 8 and 7 points of the splits. A change in split length changes these figures.
    EXPECT_NE(lines[23].find(", 1% critical=3.707, 5% critical=2.45"), std::string::npos) << lines[23];
    EXPECT_NE(lines[24].find(", 1% critical=4.032, 5% critical=2.57"), std::string::npos) << lines[24];
    EXPECT_FALSE(c.blnChartChanged);

    // A file chosen by the user is named; a chart type without the test has no figures.
    c.blnVarigramFileNameSetByUser = true;
    c.strVarigramFileName = "/data/line4.vgc";
    c.CType = -4;
    RunControlLimitsMenuItem(ControlLimitsMenuItem::Trend);
    const std::vector<std::string> other = linesOf(dialogs.report);
    // The file line comes second and pushes the rest down by one: the first verdict moves from
    // index 3 to 4, the first statistics line from 23 to 24.
    EXPECT_EQ(other[1], "File: /data/line4.vgc");
    EXPECT_EQ(other[4], "Split at W1 (Place Number 1)\t(Unable to determine trend significance)");
    EXPECT_EQ(other[24], "Split at W1 (Place Number 1)\tUnavailable");
}

}  // namespace
}  // namespace vg::testing
