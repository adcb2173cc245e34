/*
 * Checks how a chart is made new, how its colours and fonts are restored, and when its splits hold
 * enough usable points. The first fixture works on the shared working chart with settings in
 * memory and service hooks that record their calls, so both the resulting fields and the order of
 * the steps can be tested. The second fixture uses a chart of its own and changes one condition at
 * a time to see CheckSplits turn between true and false.
 */
#include "varigram/model/new_chart_defaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/settings/user_settings.h"
#include "runtime/strings.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

class NewChartDefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSettings = installUserSettings(std::make_shared<MemoryUserSettings>());
        resetWorkingChart();
        resetCoreState();
        resetModelServices();
        // Both recorders capture this fixture, so TearDown must reset the services; otherwise the
        // shared hooks would point to a destroyed object.
        modelServices().openUndoRedoFiles = [this](Integer which) {
            calls.push_back("undo files " + std::to_string(which));
        };
        modelServices().loadExternalDataDefaults = [this](WorkingChart&) { calls.push_back("external data"); };
    }
    void TearDown() override {
        installUserSettings(previousSettings);
        resetModelServices();
        resetWorkingChart();
        resetCoreState();
    }

    std::shared_ptr<UserSettings> previousSettings;
    std::vector<std::string> calls;
};

TEST_F(NewChartDefaultsTest, MakesAnEmptySingleMeasurementsChartOfTwentyFivePoints) {
    WorkingChart& c = workingChart();
    c.CType = -3;  // leftovers of the chart before
    c.TNVal = 99;
    c.NSam = 19;
    c.blnChartChanged = true;
    c.blnLimitsUpdated = true;  // Update was pressed on the chart before
    c.DatIn = -1;
    // An error code left by earlier work must be cleared when the chart is made new.
    coreState().lngErrorCode = 53;
    SetNewChartDefaults();

    // TNVal is the highest point index and not a count: 24 stands for the 25 points 0 to 24.
    EXPECT_EQ(c.TNVal, 24);
    EXPECT_EQ(c.CType, -1);
    EXPECT_EQ(c.GVMax, 24);
    EXPECT_EQ(c.NSam, 0);
    for (Long p = 0; p <= 24; ++p) {
        EXPECT_EQ(c.HAxL[p], std::to_string(p + 1));
        EXPECT_EQ(c.XDataI[p], 0);
        EXPECT_EQ(c.Symbol[p], -1);
        EXPECT_EQ(c.PointColour[p], -1);
    }
    EXPECT_EQ(c.HAxlD[1], "1");
    EXPECT_EQ(c.HAxlD[2], "1");
    for (Long i = 3; i <= 10; ++i) EXPECT_EQ(c.HAxlD[i], "");
    EXPECT_EQ((std::vector<Integer>{c.DecPl[1], c.DecPl[2], c.DecPl[3], c.DecPl[4]}),
              (std::vector<Integer>{1, -1, 1, 1}));
    EXPECT_EQ(c.SplitP, 1);
    EXPECT_EQ(c.Split[0], 0);
    // A split's end is the index after its last point, so 0 and 25 enclose points 0 to 24.
    EXPECT_EQ(c.Split[1], 25);
    EXPECT_EQ(c.Symb, "\x83");
    // The count is passed to the constructor because a plain literal of null characters would end
    // at the first one.
    EXPECT_EQ(c.Omissions, std::string(100, '\0'));
    EXPECT_EQ(c.intBackChartSlot, -1);
    EXPECT_EQ(c.intScatterChartSlot, -1);
    EXPECT_TRUE(c.ZeroLine);
    EXPECT_EQ(c.NumPartitions, 1);
    EXPECT_TRUE(c.blnMaxScaleValueAuto[0] && c.blnMinScaleValueAuto[1]);
    EXPECT_FALSE(c.blnChartChanged);
    EXPECT_FALSE(c.blnLimitsUpdated);
    EXPECT_EQ(c.DatIn, 0);
    EXPECT_EQ(coreState().lngErrorCode, 0);
    // The value changes with the day of the run, so a lower bound is all that can be checked.
    EXPECT_GT(c.datChartCreated, 40000);  // today, as a day number
    EXPECT_EQ(c.PointStatsUcl.upper2(), 1);
    // The order counts as well: the external-data defaults are loaded before the undo files are
    // opened.
    EXPECT_EQ(calls, (std::vector<std::string>{"external data", "undo files 0"}));
    EXPECT_FALSE(CheckSplits());  // no values yet
}

TEST_F(NewChartDefaultsTest, WithNoSettingsStoredTheUsersDefaultsAreTheBuiltInOnes) {
    SetNewChartDefaults();
    const WorkingChart& c = workingChart();
    EXPECT_TRUE(c.blnIgnoreLCL0);
    EXPECT_TRUE(c.blnIgnoreUCL100);
    EXPECT_TRUE(c.blnWavypuChart);
    EXPECT_FALSE(c.blnWavyOnlyWhenNeeded);
    EXPECT_EQ(c.intShowStats, 0);
    EXPECT_EQ(c.intShowUclLclTextState, 2);
}

TEST_F(NewChartDefaultsTest, StoredDefaultsAreReadAsNumbersAndBooleans) {
    struct Case {
        const char* text;
        bool flag;
    };
    // Both words and numbers are accepted, and any of the nonzero numbers tried here means true.
    // Each pass overwrites the same entry before making the chart new again.
    for (const Case& c : std::vector<Case>{{"True", true}, {"5", true}, {"0", false}, {"false", false}, {"-1", true}}) {
        SaveSetting("Varigram", "StartUp", "DefaultIgnoreLCL0", c.text);
        SetNewChartDefaults();
        EXPECT_EQ(workingChart().blnIgnoreLCL0, c.flag) << c.text;
    }
    SaveSetting("Varigram", "Graphs", "WavypuChart", "0");
    SaveSetting("Varigram", "Graphs", "ShowStats", "3");
    // The entry is spelled with Test while the field has Text; the name here must match the one
    // that is read, or the default 2 would come back.
    SaveSetting("Varigram", "Graphs", "ShowUclLclTestState", "1");
    SetNewChartDefaults();
    EXPECT_FALSE(workingChart().blnWavypuChart);
    EXPECT_EQ(workingChart().intShowStats, 3);
    EXPECT_EQ(workingChart().intShowUclLclTextState, 1);
}

// Regression: a stored value that converted neither way stopped the new chart half set up
// (the undo history was never emptied).
TEST_F(NewChartDefaultsTest, AStoredValueThatDoesNotConvertGivesTheDefault) {
    SaveSetting("Varigram", "StartUp", "DefaultIgnoreUCL100", "maybe");
    SaveSetting("Varigram", "Graphs", "WavyOnlyWhenNeeded", "");
    SaveSetting("Varigram", "Graphs", "ShowStats", "lots");
    // 70000 is a number but exceeds 32767, the limit of a 16-bit Integer, so the default 2 is
    // used.
    SaveSetting("Varigram", "Graphs", "ShowUclLclTestState", "70000");
    SetNewChartDefaults();
    const WorkingChart& c = workingChart();
    EXPECT_TRUE(c.blnIgnoreUCL100);
    EXPECT_FALSE(c.blnWavyOnlyWhenNeeded);
    EXPECT_EQ(c.intShowStats, 0);
    EXPECT_EQ(c.intShowUclLclTextState, 2);
    // Opening the undo files is the last recorded step, so finding it here shows that the bad
    // values did not stop the setup early.
    EXPECT_EQ(calls.back(), "undo files 0");
}

// Regression: the external-data defaults went to the working chart whatever chart was being
// set up, so reading a file into a chart of its own wiped the link of the chart on show.
TEST_F(NewChartDefaultsTest, TheExternalDataDefaultsGoToTheChartBeingSetUp) {
    // This replaces the fixture's recorder and clears the link of whichever chart it is handed. If
    // that were the working chart, "shown.xls" would be lost and "other.xls" would stay.
    modelServices().loadExternalDataDefaults = [](WorkingChart& chart) { chart.ExDataFileName.clear(); };
    workingChart().ExDataFileName = "shown.xls";
    WorkingChart other;
    other.ExDataFileName = "other.xls";
    SetNewChartDefaults(other);
    EXPECT_EQ(other.ExDataFileName, "");
    EXPECT_EQ(workingChart().ExDataFileName, "shown.xls");
}

// Regression: the new chart kept the cusum target of the chart worked on before, so a chart
// made or read after a cusum chart and then turned into one summed about a foreign target.
TEST_F(NewChartDefaultsTest, ANewChartHasNoCusumTargetOfTheChartBefore) {
    workingChart().CType = -7;
    workingChart().CusumTarget = 12.5f;
    SetNewChartDefaults();
    EXPECT_EQ(workingChart().CusumTarget, 0.0f);
}

TEST_F(NewChartDefaultsTest, RestoringColoursAndFontsLeavesTheOtherReferenceColours) {
    WorkingChart& c = workingChart();
    // Two entries are set so that the test can tell them apart: (1, 1) goes back to its default,
    // while (2, 3) must keep its 7.
    c.lngRefLineColour(1, 1) = 5;
    c.lngRefLineColour(2, 3) = 7;
    c.TitleFName = "Courier";
    c.TitleFItalic = -1;
    c.TitleBox = 0;
    c.UclCol = 1;
    SetDefaultColoursAndFonts();
    EXPECT_EQ(c.lngRefLineColour(1, 1), RGB(128, 0, 0));
    EXPECT_EQ(c.lngRefLineColour(2, 3), 7);
    EXPECT_EQ(c.TitleFName, "arial");
    EXPECT_EQ(c.TitleFSize, 18);
    EXPECT_EQ(c.TitleFBold, -1);
    EXPECT_EQ(c.TitleFItalic, 0);
    EXPECT_EQ(c.ReferenceFBold, 0);
    EXPECT_EQ(c.GTextFSize, 11);
    EXPECT_EQ(c.TitleBox, -1);
    EXPECT_EQ(c.UclCol, RGB(0, 128, 0));
    EXPECT_EQ(c.TitleCol, 0xFF0000);  // blue in the high byte
    EXPECT_EQ(c.TolCol, RGB(128, 0, 128));
}

// ---- CheckSplits ----------------------------------------------------------------------

class CheckSplitsTest : public ::testing::Test {
protected:
    // Starts from a chart that passes: ten usable points in two splits, 0 to 4 and 5 to 9. Usable
    // means -1 in the flag array; 0 and 1 do not count.
    void SetUp() override {
        chart.CType = -1;
        chart.XDataI.redim(0, 9);
        chart.PGVI.redim(0, 9);
        chart.RDataI.redim(0, 9);
        chart.SplitP = 2;
        chart.Split[0] = 0;
        chart.Split[1] = 5;
        chart.Split[2] = 10;
        for (Long p = 0; p <= 9; ++p) chart.XDataI[p] = -1;
    }
    WorkingChart chart;
};

TEST_F(CheckSplitsTest, EveryExaminedSplitNeedsTwoUsablePoints) {
    EXPECT_TRUE(CheckSplits(chart));
    // Point 9 is left as the one usable point of the second split, which is one short of the two
    // needed.
    for (Long p = 5; p <= 8; ++p) chart.XDataI[p] = 1;  // questioned values do not count
    EXPECT_FALSE(CheckSplits(chart));
    chart.NewXV[1] = -1;  // extra values: not examined
    EXPECT_TRUE(CheckSplits(chart));
    // The first exemption is taken back so that SplitNone alone has to excuse the split.
    chart.NewXV[1] = 0;
    chart.SplitNone[1] = -1;
    EXPECT_TRUE(CheckSplits(chart));
}

TEST_F(CheckSplitsTest, ManualLimitsPassOverTheFirstSplitOnly) {
    for (Long p = 0; p <= 9; ++p) chart.XDataI[p] = 0;
    // Manual limits excuse split 0, but split 1 still has no usable point and fails. Points 6 and
    // 9 then satisfy it, which shows that the two need not be neighbours.
    chart.ManualLim = -1;
    EXPECT_FALSE(CheckSplits(chart));
    chart.XDataI[6] = -1;
    chart.XDataI[9] = -1;
    EXPECT_TRUE(CheckSplits(chart));
}

TEST_F(CheckSplitsTest, AnEmptyRangeOrNoSplitsAtAll) {
    // The first split now runs from 0 to 0 and holds no point, so it fails although the second one
    // has all ten.
    chart.Split[1] = 0;
    EXPECT_FALSE(CheckSplits(chart));
    chart.SplitP = 0;
    chart.Split[1] = 99;  // never read
    EXPECT_TRUE(CheckSplits(chart));
}

TEST_F(CheckSplitsTest, TheUsableFlagDependsOnTheChartType) {
    // For these two types PGVI decides: XDataI is -1 throughout, yet the check fails until PGVI is
    // filled. PGVI is cleared at the end of the pass so that the next type starts from a failing
    // state.
    for (Integer type : {Integer(-4), Integer(-5)}) {
        chart.CType = type;
        EXPECT_FALSE(CheckSplits(chart)) << "XDataI counts for type " << type;
        for (Long p = 0; p <= 9; ++p) chart.PGVI[p] = -1;
        EXPECT_TRUE(CheckSplits(chart));
        for (Long p = 0; p <= 9; ++p) chart.PGVI[p] = 0;
    }
    chart.CType = -3;
    EXPECT_FALSE(CheckSplits(chart));
    // Even points become usable and odd ones questioned. That leaves 0, 2 and 4 in the first split
    // and 6 and 8 in the second, just enough for both.
    for (Long p = 0; p <= 9; ++p) chart.RDataI[p] = p % 2 ? 1 : -1;
    EXPECT_TRUE(CheckSplits(chart));
}

}  // namespace
}  // namespace vg
