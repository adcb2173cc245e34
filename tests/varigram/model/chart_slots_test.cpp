// The chart slots: the copy between the working chart and a slot, finding and adding slots,
// closing charts and the limit of open charts.
#include "varigram/model/chart_slots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/support/recording_windows.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_copy.h"
#include "varigram/model/core_state.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

// Every scalar that a slot keeps gets a value of its own, so that a field the copy table
// forgets, or copies into the wrong field, shows up.
void fillScalars(WorkingChart& w) {
    w.MedFlag = 7;
    w.SubGpSd = 8;
    w.Percent = 9;
    w.blnSubGpLinearTrend = true;
    w.CusumTarget = 9.25f;
    w.SplitP = 12;
    w.XV = 13;
    w.ManualLim = 14;
    w.NegLcl = 15;
    w.blnIgnoreLCL0 = true;
    w.blnIgnoreUCL100 = true;
    w.blnWavypuChart = true;
    w.blnWavyOnlyWhenNeeded = true;
    w.blnAlignUclLclToDP = true;
    w.blnUclMaximumUsed = true;
    w.sngUclMaximum = 20.25f;
    w.blnLclMinimumUsed = true;
    w.sngLclMinimum = 22.25f;
    w.intShowUclLclTextState = 25;
    w.intShowStats = 26;
    w.blnScaleReversed = true;
    w.HAxisTitle = "HAxisTitle text";
    w.TitleBox = 29;
    w.HAxLT = 30;
    w.HAxLNew = 31;
    w.HAxlV = 32;
    w.AlignLabels = 33;
    w.AddDataToLabels = 34;
    w.AutoTextDirection = 35;
    w.Symb = "Symb text";
    w.SymbTran = 40;
    w.TitleCol = 39007;
    w.VAxisCol = 40007;
    w.HAxisCol = 41007;
    w.LAxisCol = 42007;
    w.HAxLCol = 43007;
    w.AxesCol = 44007;
    w.LineCol = 45007;
    w.UclCol = 46007;
    w.LclCol = 47007;
    w.MxCol = 48007;
    w.SymbCol = 49007;
    w.DPCol = 50007;
    w.GridCol = 51007;
    w.TolCol = 52007;
    w.StatsCol = 53007;
    w.StatsUseCol = 56;
    w.GTextCol = 55007;
    w.TitleFName = "TitleFName text";
    w.TitleFSize = 57.25f;
    w.TitleFBold = 60;
    w.TitleFItalic = 61;
    w.TitleFUnder = 62;
    w.TitleFStrike = 63;
    w.VAxisFName = "VAxisFName text";
    w.VAxisFSize = 63.25f;
    w.VAxisFBold = 66;
    w.VAxisFItalic = 67;
    w.VAxisFUnder = 68;
    w.VAxisFStrike = 69;
    w.LAxisFName = "LAxisFName text";
    w.LAxisFSize = 69.25f;
    w.LAxisFBold = 72;
    w.LAxisFItalic = 73;
    w.LAxisFUnder = 74;
    w.LAxisFStrike = 75;
    w.HAxisFName = "HAxisFName text";
    w.HAxisFSize = 75.25f;
    w.HAxisFBold = 78;
    w.HAxisFItalic = 79;
    w.HAxisFUnder = 80;
    w.HAxisFStrike = 81;
    w.HAxLFName = "HAxLFName text";
    w.HAxlFSize = 81.25f;
    w.HAxlFBold = 84;
    w.HAxlFItalic = 85;
    w.HAxlFUnder = 86;
    w.HAxlFStrike = 87;
    w.StatsFName = "StatsFName text";
    w.StatsFSize = 87.25f;
    w.StatsFBold = 90;
    w.StatsFItalic = 91;
    w.StatsFUnder = 92;
    w.StatsFStrike = 93;
    w.GTextFName = "GTextFName text";
    w.GTextFSize = 93.25f;
    w.GTextFBold = 96;
    w.GTextFItalic = 97;
    w.GTextFUnder = 98;
    w.GTextFStrike = 99;
    w.ReferenceFName = "ReferenceFName text";
    w.ReferenceFSize = 99.25f;
    w.ReferenceFBold = 102;
    w.ReferenceFItalic = 103;
    w.ReferenceFUnder = 104;
    w.ReferenceFStrike = 105;
    w.ZeroLine = true;
    w.TolUppTextOnGraph = 111;
    w.TolLowTextOnGraph = 112;
    w.TolShowLines = 113;
    w.UseRealSDCapab = true;
    w.blnZFactor = true;
    w.blnTargetWithin = true;
    w.HideX = 118;
    w.NumPartitions = 119;
    w.blnAddPartitionNumberToTitle = true;
    w.intPartitionOption = 121;
    w.ExDataFileType = 122;
    w.ExDataFileName = "ExDataFileName text";
    w.ExDataTable = "ExDataTable text";
    w.ExDataIndexField = "ExDataIndexField text";
    w.ExDataLabelField = "ExDataLabelField text";
    w.ExDataSymbolField = "ExDataSymbolField text";
    w.ExDataLastIndex = "ExDataLastIndex text";
    w.ExDataLastHAxLPosition = 129;
    w.ExDataSQL = "ExDataSQL text";
    w.ExDataUserSQL = 131;
    w.ExDataUpdateOnStartup = 132;
    w.ExDataLabelFilter = "ExDataLabelFilter text";
    w.ExDataSortByFieldNumber = 134;
    w.ExDataZeroIsX = 135;
    w.ExDataIsPercentage = 136;
    w.ExDataRowsAreFields = 137;
    w.ExDataOtherBeforeFileName = "ExDataOtherBeforeFileName text";
    w.ExDataOtherAfterFileName = "ExDataOtherAfterFileName text";
    w.ExDataFirstRecordInSheetIsNames = 140;
    w.ExDataFieldNamesIndexInSheet = "ExDataFieldNamesIndexInSheet text";
    w.ExDataEndIndex = "ExDataEndIndex text";
    w.ExDataStartIndex = "ExDataStartIndex text";
    w.ExDataStartHaxlPosition = 144;
    w.ExDataBlnUseAdvancedDLLHandling = true;
    w.ExDataStrCreateObjectName = "ExDataStrCreateObjectName text";
    w.ExDataStrAdvancedDetails1 = "ExDataStrAdvancedDetails1 text";
    w.ExDataStrAdvancedDetails2 = "ExDataStrAdvancedDetails2 text";
    w.ExDatablnUpdateFROM1stInExternalData = true;
    w.ExDatablnUpdateINTO1stInVG = true;
    w.ExDatalngUpdateOptions = 149007;
    w.ExDataFileNameLastKnownAbsolute = "ExDataFileNameLastKnownAbsolute text";
    w.blnExDataLastKnownPath_DontAskAgain = true;
    w.lngExDataShiftedAlongTotal = 152007;
    w.NextHAxLToDiagnose = 155;
    w.strDefaultPictureFromAddOn = "strDefaultPictureFromAddOn text";
    w.strDrillDownSQL = "strDrillDownSQL text";
    w.strDrillDownReplacement = "strDrillDownReplacement text";
    w.lngDrillDownReplaceType = 157007;
    w.intBackChartSlot = 160;
    w.strUserHyperlink = "strUserHyperlink text";
    w.strUserHyperlinkCaption = "strUserHyperlinkCaption text";
    w.strVarigramFileName = "strVarigramFileName text";
    w.blnVarigramFileNameSetByUser = true;
    w.datChartCreated = 40164.5;
    w.datChartSaved = 40165.5;
    w.strImportDescription = "strImportDescription text";
    w.lngShiftedAlongTotal = 167007;
    w.blnChartChanged = true;
    w.blnDataLocked = true;
    w.blnLimitsUpdated = true;
    w.GType = 173;
    w.sngGridRowHeight = 172.25f;
    w.sngGridColWidth = 173.25f;
    w.sngGridLeftOffset = 174.25f;
    w.blnGridBlockSelected = true;
    w.intSideGraphFirstPoint = 178;
    w.intSideGraphPointsShown = 179;
    w.intSideGraphLastPoint = 180;
    w.intSideGraphLeft = 181;
    w.intSideGraphTop = 182;
    w.intSideGraphBottom = 183;
    w.intSideGraphWidth = 184;
    w.intSideGraphRight = 185;
    w.intSideGraphPointSpacing = 186;
    w.intSideGraphMarkedPoint = 187;
    w.blnSideGraphMarkPoint = true;
    w.intSideGraphScalePoint = 189;
    w.intScatterChartSlot = 190;
    w.intScatterGType = 191;
    w.DPFlag = 192;
    w.DotPlotLastSplitOptions = 193;
    w.AxisE = 194;
    w.GraphLAxis = 195;
    w.ELen = 196;
    w.Gdpl = 197;
    w.GraphTop = 198;
    w.GraphBot = 199;
    w.GraphWdth = 200;
    w.PlaceF = 201;
    w.NVal = 202;
    w.DatIn = 203;
    w.OpenOrder = 204;
    w.intParetoSpare = 3;
    w.blnLogNosUsed = true;
    w.blnUserHyperlinkRelative = true;
    w.LogNosTitle = "Batch";
    w.Omissions = std::string(100, '\0');
    w.Omissions[0] = '\x01';
    w.Omissions[1] = '\x05';
}

// A cusum Pareto chart of 10 rows, so that every conditional row of the copy table is used.
WorkingChart everyFieldFilled() {
    WorkingChart w;
    w.CType = -7;
    w.TNVal = 9;
    w.ParetoNumber = 3;
    w.GVMax = 9;
    fillScalars(w);
    ResizeChartArrays(w);  // after the scalars: a chart that uses log numbers keeps one for each value
    for (Long i = 0; i <= 9; ++i) {
        w.XData[i] = i + 0.5f;
        w.XDataI[i] = i % 2 ? kTrue : 1;
        w.Comments[i] = "c" + std::to_string(i);
        w.RData[i] = i * 2.0f;
        w.RDataI[i] = kTrue;
        w.Symbol[i] = static_cast<Integer>(i + 1);
        w.PointColour[i] = 255 * i;
        w.HAxL[i] = "L" + std::to_string(i);
        w.GV[i] = i * 3.0f;
        w.PGVI[i] = kTrue;
        w.GR[i] = i * 4.0f;
        for (Long p = 0; p <= 1; ++p) {
            w.PointStatsUcl(i, p) = i + 10.0f * p;
            w.PointStatsLcl(i, p) = i - 10.0f * p;
            w.PointStatsCentre(i, p) = i + 0.5f;
            w.PointStatsblnUclVisible(i, p) = true;
            w.PointStatsblnLclVisible(i, p) = p == 1;
            w.PointStatsblnCentreVisible(i, p) = i % 2 == 0;
        }
        w.XDataI[500 + i] = static_cast<Integer>(20 + i);  // the rows' sample sizes
    }
    for (Long k = 500; k < 500 + 10 * 3; ++k) w.XData[k] = static_cast<Single>(k);
    for (Long i = 1; i <= 18; ++i) {
        w.ParetoNames[i] = "cat" + std::to_string(i);
        w.ParetoAbbr[i] = "c" + std::to_string(i);
    }
    for (Long i = 0; i <= 50; ++i) {
        w.Split[i] = static_cast<Integer>(i);
        w.SplitRun[i] = i % 3 == 0 ? kTrue : 0;
        w.SplitNone[i] = i % 5 == 0 ? kTrue : 0;
        w.NewXV[i] = i % 7 == 0 ? kTrue : 0;
        w.LTGrad[i] = i * 0.5f;
        w.hBar[i] = i * 0.25f;
    }
    for (Long i = 1; i <= 50; ++i) {
        w.mx[i] = i * 1.5f;
        w.Mr[i] = i * 2.5f;
        w.blnTrend[i] = i % 2 == 0;
        w.blnUCLForced100[i] = i % 3 == 0;
        w.blnLCLForcedZero[i] = i % 4 == 0;
        w.Ucl(i, 0) = i + 1.0f;
        w.Ucl(i, 1) = i + 2.0f;
        w.Lcl(i, 0) = i - 1.0f;
        w.Lcl(i, 1) = i - 2.0f;
    }
    for (Long j = 0; j <= 1; ++j) {
        w.sngMaxScaleValue[j] = 100.0f + j;
        w.sngMinScaleValue[j] = -5.0f - j;
        w.blnMaxScaleValueAuto[j] = j == 0;
        w.blnMinScaleValueAuto[j] = j == 1;
        w.Maxx[j] = 90.0f + j;
        w.Minx[j] = 1.0f + j;
        w.AMaxx[j] = 80.0f + j;
        w.AMinx[j] = 2.0f + j;
        w.Rstp[j] = 0.5f + j;
        w.Rtim[j] = 10.0f + j;
        w.Rtim1[j] = 2.0f + j;
        w.Pr[j] = 1.0f + j;
        w.pt[j] = -1.0f - j;
        w.Title[j] = "Title " + std::to_string(j);
        w.VAxis[j] = "Axis " + std::to_string(j);
        w.ManualUcl[j] = 12.0f + j;
        w.ManualMx[j] = 10.0f + j;
        w.ManualLcl[j] = 8.0f + j;
        w.strpuColDescription[j] = "Column " + std::to_string(j);
    }
    for (Long i = 1; i <= 10; ++i) w.HAxlD[i] = "d" + std::to_string(i);
    for (Long i = 1; i <= 4; ++i) w.DecPl[i] = static_cast<Integer>(i + 1);
    for (Long i = 1; i <= 30; ++i) w.strDLLInfoString[i] = "AddOn" + std::to_string(i) + "\tdata";
    for (Long i = 0; i <= 19; ++i) {
        w.ExDataChartFields[i] = "f" + std::to_string(i);
        w.ExDataQuestionFields[i] = "q" + std::to_string(i);
        w.ExDataCommentsFields[i] = "m" + std::to_string(i);
        w.ExDataLogFields[i] = "g" + std::to_string(i);
    }
    w.NumGraphText = 3;
    for (Long i = 1; i <= 3; ++i) {
        w.GraphText[i] = "text " + std::to_string(i);
        w.GTextX[i] = i + 0.1f;
        w.GTextY[i] = i + 0.2f;
        w.ToLineX[i] = -1;
        w.ToLineY[i] = i + 0.3f;
        w.GTextGType[i] = static_cast<Integer>(i % 2);
        w.GraphTextIndividual_FName[i] = "arial";
        w.GraphTextIndividual_FSize[i] = 11;
        w.GraphTextIndividual_FBold[i] = true;
        w.GraphTextIndividual_FItalic[i] = i == 2;
        w.GraphTextIndividual_FUnder[i] = i == 3;
        w.GraphTextIndividual_FStrike[i] = i == 1;
        w.GraphTextIndividual_Col[i] = 128 * i;
    }
    w.intNumberTolerancePairs1Based = 2;
    for (Long k = 1; k <= 2; ++k) {
        w.blnUppTolSet[k] = true;
        w.blnLowTolSet[k] = k == 2;
        w.sngUppTol[k] = 9.0f + k;
        w.sngLowTol[k] = 1.0f + k;
        w.lngUppTolColour[k] = 255;
        w.lngLowTolColour[k] = 65280;
        w.intTolUntilHaxL[k] = k == 1 ? 4 : -1;
    }
    for (Long g = 1; g <= 4; ++g) {
        w.intNumberSegments1Based[g] = static_cast<Integer>(g - 1);
        w.intRefLineGroupGType[g] = static_cast<Integer>(g % 2);
        w.strRefLineText[g] = "ref " + std::to_string(g);
        for (Long s = 1; s < g; ++s) {
            w.blnSegmentUsed(g, s) = true;
            w.sngRefLineValueAtStartOfSegment(g, s) = g * 10.0f + s;
            w.sngRefLineValueAtEndOfSegment(g, s) = g * 20.0f + s;
            w.lngRefLineColour(g, s) = 128;
            w.intRefLineSegmentUntilHaxL(g, s) = static_cast<Integer>(s * 2);
        }
    }
    return w;
}

class ChartSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetWorkingChart();
        resetCoreState();
        resetChartSlots();
        windows_.answerWith = [this](const testing::RecordedBox& box) {
            messages_.push_back(box.prompt);
            buttons_.push_back(box.buttons);
            return kAnswerNone;
        };
    }

    // Puts a chart of n values with the given title into the working chart.
    static void makeChart(Integer n, const std::string& title) {
        WorkingChart& w = workingChart();
        w = WorkingChart{};
        w.TNVal = static_cast<Integer>(n - 1);
        w.GVMax = w.TNVal;
        ResizeChartArrays(w);
        w.Title[0] = title;
        for (Long i = 0; i < n; ++i) {
            w.XData[i] = static_cast<Single>(i + 1);
            w.XDataI[i] = kTrue;
        }
    }

    std::vector<std::string> messages_;
    std::vector<int> buttons_;
    testing::RecordingWindows windows_;
};

TEST_F(ChartSlotsTest, StoreLoadStoreChangesNoCopiedField) {
    const WorkingChart original = everyFieldFilled();
    workingChart() = original;
    StoreChartInSlot(0);
    const clsVGFile stored = ChartSlots()(0);

    resetWorkingChart();
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart(), original);

    StoreChartInSlot(0);
    EXPECT_EQ(ChartSlots()(0), stored);
}

// Every Boolean of the chart on its own: a copy that takes one flag from another one, or
// that inverts one, shows up where all flags alike would hide it.
TEST_F(ChartSlotsTest, EachBooleanComesBackOnItsOwn) {
    using Flag = bool WorkingChart::*;
    const std::vector<std::pair<const char*, Flag>> flags = {
        {"blnSubGpLinearTrend", &WorkingChart::blnSubGpLinearTrend},
        {"blnIgnoreLCL0", &WorkingChart::blnIgnoreLCL0},
        {"blnIgnoreUCL100", &WorkingChart::blnIgnoreUCL100},
        {"blnWavypuChart", &WorkingChart::blnWavypuChart},
        {"blnWavyOnlyWhenNeeded", &WorkingChart::blnWavyOnlyWhenNeeded},
        {"blnAlignUclLclToDP", &WorkingChart::blnAlignUclLclToDP},
        {"blnUclMaximumUsed", &WorkingChart::blnUclMaximumUsed},
        {"blnLclMinimumUsed", &WorkingChart::blnLclMinimumUsed},
        {"blnScaleReversed", &WorkingChart::blnScaleReversed},
        {"blnLogNosUsed", &WorkingChart::blnLogNosUsed},
        {"ZeroLine", &WorkingChart::ZeroLine},
        {"UseRealSDCapab", &WorkingChart::UseRealSDCapab},
        {"blnZFactor", &WorkingChart::blnZFactor},
        {"blnTargetWithin", &WorkingChart::blnTargetWithin},
        {"blnAddPartitionNumberToTitle", &WorkingChart::blnAddPartitionNumberToTitle},
        {"ExDataBlnUseAdvancedDLLHandling", &WorkingChart::ExDataBlnUseAdvancedDLLHandling},
        {"ExDatablnUpdateFROM1stInExternalData", &WorkingChart::ExDatablnUpdateFROM1stInExternalData},
        {"ExDatablnUpdateINTO1stInVG", &WorkingChart::ExDatablnUpdateINTO1stInVG},
        {"blnExDataLastKnownPath_DontAskAgain", &WorkingChart::blnExDataLastKnownPath_DontAskAgain},
        {"blnUserHyperlinkRelative", &WorkingChart::blnUserHyperlinkRelative},
        {"blnVarigramFileNameSetByUser", &WorkingChart::blnVarigramFileNameSetByUser},
        {"blnChartChanged", &WorkingChart::blnChartChanged},
        {"blnDataLocked", &WorkingChart::blnDataLocked},
        {"blnLimitsUpdated", &WorkingChart::blnLimitsUpdated},
        {"blnGridBlockSelected", &WorkingChart::blnGridBlockSelected},
        {"blnSideGraphMarkPoint", &WorkingChart::blnSideGraphMarkPoint},
    };
    WorkingChart none = everyFieldFilled();
    for (const auto& [name, flag] : flags) none.*flag = false;
    none.LogNos = WorkingChart{}.LogNos;  // log numbers not in use stay with the working chart
    for (const auto& [name, flag] : flags) {
        WorkingChart one = none;
        one.*flag = true;
        ResizeChartArrays(one);
        workingChart() = one;
        StoreChartInSlot(0);
        resetWorkingChart();
        LoadChartFromSlot(0);
        EXPECT_EQ(workingChart(), one) << name;
    }
}

TEST_F(ChartSlotsTest, SlotCarriesTheFieldsUnderItsOwnNames) {
    workingChart() = everyFieldFilled();
    StoreChartInSlot(0);
    const clsVGFile& s = ChartSlots()(0);
    const WorkingChart& w = workingChart();
    EXPECT_EQ(s.DataN, w.strVarigramFileName);
    EXPECT_EQ(s.HAxis, w.HAxisTitle);
    EXPECT_EQ(s.DataNSetByUser, kTrue);
    EXPECT_FALSE(s.blnHyperLinkIsAbsolute);  // the working chart's link is relative
    EXPECT_EQ(s.GraphTextStr(2), "text 2");
    EXPECT_EQ(s.Ulim(1), 101.0f);
    EXPECT_EQ(s.Llim(0), -5.0f);
    EXPECT_TRUE(s.blnULimAuto(0));
    EXPECT_TRUE(s.blnLLimAuto(1));
    EXPECT_TRUE(s.SplitRun(3));
    EXPECT_EQ(s.ExtraVF, w.XV);
    EXPECT_EQ(s.MLeft, w.intSideGraphFirstPoint);
    EXPECT_EQ(s.ModifiedDate, w.datChartSaved);
    EXPECT_EQ(s.LogNosTitle, "Batch" + std::string(15, ' '));
    EXPECT_EQ(s.CusumTarget, w.CusumTarget);
    EXPECT_TRUE(s.blnHoldsChart);
}

// The slot keeps the split flags as Booleans; the chart holds them as 16-bit flags.
TEST_F(ChartSlotsTest, SplitFlagsComeBackFromTheSlotAsMinusOne) {
    // Regression: a Boolean copied into an Integer flag came back as 1 instead of -1.
    makeChart(5, "A");
    WorkingChart& w = workingChart();
    const Integer stored[] = {kTrue, 1, 3, kFalse};
    for (Long i = 0; i < 4; ++i) {
        w.SplitRun[i] = stored[i];
        w.SplitNone[i] = stored[i];
        w.NewXV[i] = stored[i];
    }
    StoreChartInSlot(0);
    EXPECT_TRUE(ChartSlots()(0).SplitRun(2));
    EXPECT_FALSE(ChartSlots()(0).SplitNone(3));

    resetWorkingChart();
    LoadChartFromSlot(0);
    for (Long i = 0; i < 4; ++i) {
        const Integer expected = stored[i] != 0 ? kTrue : kFalse;
        EXPECT_EQ(workingChart().SplitRun[i], expected) << "SplitRun(" << i << ")";
        EXPECT_EQ(workingChart().SplitNone[i], expected) << "SplitNone(" << i << ")";
        EXPECT_EQ(workingChart().NewXV[i], expected) << "NewXV(" << i << ")";
    }
}

TEST_F(ChartSlotsTest, LoadTrimsTitlesAndKeepsOmissionsAtHundredCharacters) {
    clsVGFile& s = ChartSlots()(0);
    s.TNVal = 3;
    s.LogNosTitle = " Batch   ";
    s.Omissions = "\x01\x02";
    s.setHAxlD(1, "  Mon ");
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().LogNosTitle, "Batch");
    EXPECT_EQ(workingChart().HAxlD[1], "Mon");
    ASSERT_EQ(workingChart().Omissions.size(), 100u);
    EXPECT_EQ(workingChart().Omissions.substr(0, 3), std::string("\x01\x02 "));

    s.Omissions = std::string(120, 'x');
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().Omissions, std::string(100, 'x'));
}

TEST_F(ChartSlotsTest, CopiesOnlyTheGraphTextsInUse) {
    clsVGFile& s = ChartSlots()(0);
    s.setGraphTextStr(4, "old text 4");
    makeChart(5, "A");
    workingChart().NumGraphText = 3;
    workingChart().GraphText[4] = "not in use";
    StoreChartInSlot(0);
    EXPECT_EQ(s.GraphTextStr(4), "old text 4");

    workingChart().GraphText[4] = "working text 4";
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().GraphText[4], "working text 4");
}

TEST_F(ChartSlotsTest, PlottedValuesTravelOnlyForPUAndCusumCharts) {
    makeChart(4, "run chart");
    workingChart().GV[1] = 9;
    StoreChartInSlot(0);
    workingChart().GV[1] = 5;  // what the previous chart left in the working arrays
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().GV[1], 5.0f);

    workingChart().CType = -4;
    workingChart().GV[1] = 0.25f;
    workingChart().PGVI[1] = kTrue;
    StoreChartInSlot(0);
    workingChart().GV[1] = 5;
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().GV[1], 0.25f);
}

TEST_F(ChartSlotsTest, LogNumbersTravelWithSubGroupChartsWhileInUse) {
    WorkingChart& w = workingChart();
    w.CType = -3;
    w.TNVal = 9;
    w.NSam = 1;
    ResizeChartArrays(w);
    w.LogNos[9] = "L9";
    w.blnLogNosUsed = true;
    StoreChartInSlot(0);
    w.LogNos[9] = "";
    LoadChartFromSlot(0);
    EXPECT_EQ(w.LogNos[9], "L9");

    w.blnLogNosUsed = false;  // not in use: the working log numbers stay as they are
    StoreChartInSlot(0);
    w.LogNos[9] = "working";
    LoadChartFromSlot(0);
    EXPECT_EQ(w.LogNos[9], "working");
}

// Regression: a slot kept log numbers 0 to 2 only on charts other than sub-group charts, so a
// run chart read from a file with its log numbers lost all but three at the first switch.
TEST_F(ChartSlotsTest, LogNumbersTravelWithAnyChartThatUsesThem) {
    WorkingChart& w = workingChart();
    w.CType = 1;
    w.TNVal = 9;
    w.blnLogNosUsed = true;
    ResizeChartArrays(w);
    for (Long i = 0; i <= 9; ++i) w.LogNos[i] = "L" + std::to_string(i);
    StoreChartInSlot(0);
    resetWorkingChart();
    LoadChartFromSlot(0);
    ASSERT_EQ(workingChart().LogNos.upper(), 9);
    for (Long i = 0; i <= 9; ++i) EXPECT_EQ(workingChart().LogNos[i], "L" + std::to_string(i)) << i;
}

// Regression: a cusum target was a working value only, so switching charts carried one
// chart's target into the next and gave it wrong cumulative sums.
TEST_F(ChartSlotsTest, CusumTargetTravelsWithItsChart) {
    makeChart(5, "A");
    workingChart().CType = -7;
    workingChart().CusumTarget = 10;
    StoreChartInSlot(0);
    ChartSlots().addSlot();
    makeChart(5, "B");
    workingChart().CType = -7;
    workingChart().CusumTarget = 3;
    StoreChartInSlot(1);

    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().CusumTarget, 10.0f);
    LoadChartFromSlot(1);
    EXPECT_EQ(workingChart().CusumTarget, 3.0f);
}

// Regression: the Pareto rows' sample sizes (XDataI from 500) were not copied, so switching
// charts lost them.
TEST_F(ChartSlotsTest, ParetoSampleSizesTravelWithTheCounts) {
    workingChart() = everyFieldFilled();
    StoreChartInSlot(0);
    resetWorkingChart();
    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().XDataI[509], 29);
    EXPECT_EQ(workingChart().XData[529], 529.0f);
}

// Regression: a chart of a single value (TNVal 0) counted as a free slot and vanished at
// the next store or open.
TEST_F(ChartSlotsTest, SingleValueChartIsKeptInItsSlot) {
    makeChart(1, "one value");
    workingChart().XData[0] = 42;
    StoreChartInSlot(0);
    EXPECT_FALSE(IsChartSlotFree(0));
    EXPECT_EQ(CountUsedChartSlots(), 1);

    makeChart(6, "next");
    const std::optional<Integer> slot = AddChartSlot(false);
    ASSERT_TRUE(slot.has_value());
    EXPECT_EQ(*slot, 1);
    StoreChartInSlot(*slot);

    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().Title[0], "one value");
    EXPECT_EQ(workingChart().XData[0], 42.0f);
}

TEST_F(ChartSlotsTest, ClosedChartFreesItsSlotForTheNextChart) {
    makeChart(5, "A");
    StoreChartInSlot(0);
    ChartSlots().addSlot();
    makeChart(5, "B");
    workingChart().blnChartChanged = true;
    StoreChartInSlot(1);
    LoadChartFromSlot(1);

    CloseChart(1);
    EXPECT_TRUE(IsChartSlotFree(1));
    EXPECT_EQ(workingChart().TNVal, 0);
    StoreChartInSlot(1);  // storing the closed chart keeps the slot free
    EXPECT_TRUE(IsChartSlotFree(1));
    EXPECT_EQ(CountUsedChartSlots(), 1);
    EXPECT_EQ(FindFreeChartSlot(false), std::optional<Integer>(1));

    LoadChartFromSlot(0);
    EXPECT_EQ(workingChart().Title[0], "A");
}

// Regression: after a close, the first store into the freed slot was always skipped, so the
// chart that Open & Close read into that slot was never stored and the slot, still free, was
// handed to the next chart.
TEST_F(ChartSlotsTest, AChartOpenedIntoTheSlotOfAClosedChartIsStored) {
    const std::shared_ptr<UserSettings> previous = installUserSettings(std::make_shared<MemoryUserSettings>());
    for (const Integer values : {Integer(6), Integer(1)}) {  // a chart of a single value as well
        resetChartSlots();
        makeChart(5, "A");
        workingChart().blnChartChanged = true;
        StoreChartInSlot(0);
        ChartSlots().addSlot();
        makeChart(5, "B");
        StoreChartInSlot(1);
        LoadChartFromSlot(1);

        CloseChart(1);
        SetNewChartDefaults();  // the file that takes the closed chart's place is read
        makeChart(values, "C");
        StoreChartInSlot(1);
        EXPECT_FALSE(IsChartSlotFree(1)) << values;
        EXPECT_EQ(FindFreeChartSlot(false), std::optional<Integer>(-1)) << values;
        LoadChartFromSlot(0);
        LoadChartFromSlot(1);
        EXPECT_EQ(workingChart().Title[0], "C") << values;
    }
    installUserSettings(previous);
}

TEST_F(ChartSlotsTest, UntouchedOnlyChartGivesUpSlotZero) {
    makeChart(25, "new chart");
    StoreChartInSlot(0);
    EXPECT_EQ(FindFreeChartSlot(true), std::optional<Integer>(0));
    EXPECT_EQ(FindFreeChartSlot(false), std::optional<Integer>(-1));
    EXPECT_EQ(AddChartSlot(true), std::optional<Integer>(0));
    EXPECT_EQ(ChartSlots().size(), 1);

    workingChart().blnChartChanged = true;  // a changed chart is kept: a new slot is added
    StoreChartInSlot(0);
    EXPECT_EQ(FindFreeChartSlot(true), std::optional<Integer>(-1));
    EXPECT_EQ(AddChartSlot(true), std::optional<Integer>(1));
    EXPECT_EQ(ChartSlots().size(), 2);
    EXPECT_EQ(coreState().lngErrorCode, 0);

    workingChart().blnChartChanged = false;  // one named by the user is kept too
    workingChart().blnVarigramFileNameSetByUser = true;
    StoreChartInSlot(0);
    EXPECT_EQ(FindFreeChartSlot(true), std::optional<Integer>(1));
}

// Regression: no chart was given its place in the order of opening, so every OpenOrder stayed
// 0 and tabs sorted by opening order came out in slot order, which reused slots upset.
TEST_F(ChartSlotsTest, EachChartGivenASlotTakesTheNextOpenOrder) {
    makeChart(5, "A");
    workingChart().blnChartChanged = true;
    StoreChartInSlot(0);
    const auto open = [](const std::string& title) {
        makeChart(5, title);
        const std::optional<Integer> slot = AddChartSlot(true);
        EXPECT_TRUE(slot.has_value());
        coreState().intCurrentChartSlot = *slot;
        StoreChartInSlot(*slot);
        return *slot;
    };
    EXPECT_EQ(open("B"), 1);
    EXPECT_EQ(open("C"), 2);
    EXPECT_EQ(ChartSlots()(1).OpenOrder, 1);
    EXPECT_EQ(ChartSlots()(2).OpenOrder, 2);

    CloseChart(1);
    EXPECT_EQ(open("D"), 1);  // the free slot is reused, and its chart comes last in the order
    EXPECT_EQ(ChartSlots()(1).OpenOrder, 3);
    LoadChartFromSlot(2);
    EXPECT_EQ(workingChart().OpenOrder, 2);
}

TEST_F(ChartSlotsTest, LimitOfOpenChartsShowsItsMessageAndChangesNothing) {
    ChartSlotArray& slots = ChartSlots();
    while (slots.upper() < kHighestChartSlot) slots.addSlot();
    for (Long i = 0; i <= slots.upper(); ++i) slots(i).blnHoldsChart = true;
    EXPECT_EQ(CountUsedChartSlots(), static_cast<Integer>(kMaximumOpenCharts));

    EXPECT_FALSE(FindFreeChartSlot(true).has_value());
    EXPECT_EQ(coreState().lngErrorCode, -1);
    EXPECT_FALSE(AddChartSlot(true).has_value());
    EXPECT_EQ(slots.size(), kMaximumOpenCharts);
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[0], "Only a maximum of 32001 charts are allowed in memory at any one time.");
    EXPECT_EQ(buttons_[0], kBoxExclamation);

    FreeChartSlot(32000);  // one free slot is handed out again
    EXPECT_EQ(AddChartSlot(false), std::optional<Integer>(32000));
    EXPECT_EQ(coreState().lngErrorCode, 0);
}

TEST_F(ChartSlotsTest, BadSlotIndexCopiesNothing) {
    makeChart(5, "A");
    StoreChartInSlot(7);
    EXPECT_EQ(CountUsedChartSlots(), 0);
    EXPECT_THROW((void)ChartSlots()(7), BasicError);
}

}  // namespace
}  // namespace vg
