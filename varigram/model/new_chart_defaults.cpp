// New-chart defaults and the split check.
#include "varigram/model/new_chart_defaults.h"

#include <ctime>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/dates.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/symbols.h"

namespace vg {

namespace {

struct FontDefault {
    Single size;
    Integer bold;
};

void setFont(std::string& name, Single& size, Integer& bold, Integer& italic, Integer& under, Integer& strike,
             FontDefault font) {
    name = "arial";
    size = font.size;
    bold = font.bold;
    italic = 0;
    under = 0;
    strike = 0;
}

// The local date and time as a day number.
Date Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

bool booleanSetting(const char* section, const char* key, bool fallback) {
    return SettingAsBoolean(GetSetting(kMainApplication, section, key, ""), fallback);
}

// Whether point p counts towards a split's two points, by chart type.
bool usablePoint(const WorkingChart& chart, Long p) {
    switch (chart.CType) {
        case -5:
        case -4: return chart.PGVI[p] == -1;
        case -3: return chart.RDataI[p] == 1 || chart.RDataI[p] == -1;
        default: return chart.XDataI[p] == -1;
    }
}

}  // namespace

bool SettingAsBoolean(const std::string& text, bool fallback) {
    const std::string word = LCase(Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    if (!IsNumeric(text)) return fallback;
    try {
        return CDbl(text) != 0;
    } catch (const BasicError&) {
        return fallback;
    }
}

void SetDefaultColoursAndFonts(WorkingChart& c) {
    const Long blue = RGB(0, 0, 255), black = RGB(0, 0, 0), green = RGB(0, 128, 0);
    c.TitleCol = blue;
    c.VAxisCol = blue;
    c.HAxisCol = blue;
    c.LAxisCol = black;
    c.HAxLCol = black;
    c.AxesCol = black;
    c.LineCol = black;
    c.UclCol = green;
    c.LclCol = green;
    c.MxCol = RGB(0, 0, 128);
    c.SymbCol = black;
    c.DPCol = black;
    c.GridCol = black;
    c.lngRefLineColour(1, 1) = RGB(128, 0, 0);
    c.TolCol = RGB(128, 0, 128);
    c.StatsCol = black;
    c.StatsUseCol = 0;
    c.GTextCol = black;

    setFont(c.TitleFName, c.TitleFSize, c.TitleFBold, c.TitleFItalic, c.TitleFUnder, c.TitleFStrike, {18, -1});
    setFont(c.VAxisFName, c.VAxisFSize, c.VAxisFBold, c.VAxisFItalic, c.VAxisFUnder, c.VAxisFStrike, {12, -1});
    setFont(c.HAxisFName, c.HAxisFSize, c.HAxisFBold, c.HAxisFItalic, c.HAxisFUnder, c.HAxisFStrike, {12, -1});
    setFont(c.LAxisFName, c.LAxisFSize, c.LAxisFBold, c.LAxisFItalic, c.LAxisFUnder, c.LAxisFStrike, {12, -1});
    setFont(c.HAxLFName, c.HAxlFSize, c.HAxlFBold, c.HAxlFItalic, c.HAxlFUnder, c.HAxlFStrike, {10, -1});
    setFont(c.ReferenceFName, c.ReferenceFSize, c.ReferenceFBold, c.ReferenceFItalic, c.ReferenceFUnder,
            c.ReferenceFStrike, {10, 0});
    setFont(c.StatsFName, c.StatsFSize, c.StatsFBold, c.StatsFItalic, c.StatsFUnder, c.StatsFStrike, {12, -1});
    setFont(c.GTextFName, c.GTextFSize, c.GTextFBold, c.GTextFItalic, c.GTextFUnder, c.GTextFStrike, {11, -1});
    c.TitleBox = -1;
}

void SetDefaultColoursAndFonts() { SetDefaultColoursAndFonts(workingChart()); }

void SetNewChartDefaults(WorkingChart& c) {
    // 1, 2, 3: colours and fonts; the sizes; every per-point array sized from them.
    SetDefaultColoursAndFonts(c);
    c.TNVal = 24;
    c.CType = -1;
    c.ParetoNumber = 0;
    for (auto* stats : {&c.PointStatsUcl, &c.PointStatsLcl, &c.PointStatsCentre}) stats->redim(0, 0, 0, 1);
    for (auto* visible : {&c.PointStatsblnUclVisible, &c.PointStatsblnLclVisible, &c.PointStatsblnCentreVisible})
        visible->redim(0, 0, 0, 1);
    ResizeChartArrays(c);

    // 4: every other variable.
    c.NSam = 0;
    c.GVMax = 24;
    c.MedFlag = 0;
    c.Percent = 0;
    c.SubGpSd = 0;
    c.DPFlag = 0;
    c.blnSubGpLinearTrend = false;
    // The cusum target belongs to its chart: a new chart, and a chart file without a cusum
    // block, must not start from the target of the chart that was worked on before.
    c.CusumTarget = 0;
    c.DatIn = 0;  // the chart has not been recalculated with values of its own
    for (Long i = 0; i <= 1; ++i) {
        c.Title[i].clear();
        c.VAxis[i].clear();
        c.strpuColDescription[i].clear();
    }
    c.HAxisTitle.clear();
    c.HAxLT = 0;
    c.HAxLNew = 0;
    c.HAxlV = 0;
    c.HAxlD[1] = "1";
    c.HAxlD[2] = "1";
    for (Long i = 3; i <= 10; ++i) c.HAxlD[i].clear();
    c.DecPl[1] = 1;
    c.DecPl[2] = -1;
    c.DecPl[3] = 1;
    c.DecPl[4] = 1;
    for (Long p = 0; p <= c.TNVal; ++p) {
        c.XData[p] = 0;
        c.XDataI[p] = 0;
        c.HAxL[p] = std::to_string(p + 1);
        c.Symbol[p] = -1;
        c.PointColour[p] = -1;
        c.Comments[p].clear();
    }
    c.Symb = DefaultSymbolSequence();
    c.SymbTran = -1;
    c.Omissions = std::string(100, '\0');
    c.LogNosTitle.clear();
    c.blnLogNosUsed = false;
    c.AddDataToLabels = 0;
    c.AlignLabels = -1;
    c.AutoTextDirection = -1;
    c.SplitP = 1;
    c.Split[0] = 0;
    c.Split[1] = c.TNVal + 1;
    c.SplitRun[0] = 0;
    c.SplitNone[0] = 0;
    c.NewXV[0] = 0;
    c.XV = 0;
    c.ManualLim = 0;
    c.LTGrad[1] = 0;
    c.hBar[1] = 0;
    c.blnTrend[1] = false;
    c.NegLcl = 0;
    c.blnAlignUclLclToDP = false;
    c.blnUclMaximumUsed = false;
    c.blnLclMinimumUsed = false;
    for (Long g = 0; g <= 1; ++g) {
        c.Maxx[g] = 0;
        c.Minx[g] = 0;
        c.blnMaxScaleValueAuto[g] = true;
        c.blnMinScaleValueAuto[g] = true;
    }
    c.blnScaleReversed = false;
    for (Long g = 1; g <= 4; ++g) {
        c.intNumberSegments1Based[g] = 0;
        c.intRefLineGroupGType[g] = 0;
        c.strRefLineText[g].clear();
    }
    c.ZeroLine = true;
    c.intRefTolOption1() = -1;
    c.intRefTolOption2() = -1;
    c.intRefTolOption3() = -1;
    c.intNumberTolerancePairs1Based = 0;
    c.blnTargetWithin = false;
    c.UseRealSDCapab = false;
    c.blnZFactor = false;
    c.NumPartitions = 1;
    c.blnAddPartitionNumberToTitle = true;
    c.intPartitionOption = -1;
    c.NumGraphText = 0;
    for (Long i = 1; i <= 30; ++i) c.strDLLInfoString[i].clear();
    c.strDefaultPictureFromAddOn.clear();
    c.NextHAxLToDiagnose = 0;
    c.DotPlotLastSplitOptions = 0;
    c.datChartCreated = Now();
    c.datChartSaved = 0;
    c.strImportDescription.clear();
    c.strUserHyperlink.clear();
    c.strUserHyperlinkCaption.clear();
    c.blnUserHyperlinkRelative = false;
    c.lngShiftedAlongTotal = 0;
    c.strDrillDownSQL.clear();
    c.strDrillDownReplacement.clear();
    c.lngDrillDownReplaceType = 0;
    c.intBackChartSlot = -1;
    c.intScatterChartSlot = -1;
    c.GType = 0;
    c.blnDataLocked = false;
    c.blnChartChanged = false;
    // Every new or re-read chart passes here: the limits of the chart before are not its own.
    c.blnLimitsUpdated = false;
    coreState().lngErrorCode = 0;
    // The working chart is a new chart now, no longer one that was just closed: the next
    // store puts it into the slot even when that is the slot the closed chart left free.
    coreState().intClosedChartSlot = -1;

    // 5: no external-data link, so that no new chart keeps the link of the chart before.
    CallLoadExternalDataDefaults(c);

    // 6: the user's defaults for new charts. A stored text that converts neither way gives
    // the default instead of stopping here, which would leave the chart without steps 6 and 7.
    c.intShowUclLclTextState = ReadNumberSetting(kMainApplication, "Graphs", "ShowUclLclTestState", 2);
    c.intShowStats = ReadNumberSetting(kMainApplication, "Graphs", "ShowStats", 0);
    c.blnIgnoreLCL0 = booleanSetting("StartUp", "DefaultIgnoreLCL0", true);
    c.blnIgnoreUCL100 = booleanSetting("StartUp", "DefaultIgnoreUCL100", true);
    c.blnWavypuChart = booleanSetting("Graphs", "WavypuChart", true);
    c.blnWavyOnlyWhenNeeded = booleanSetting("Graphs", "WavyOnlyWhenNeeded", false);

    // 7: empty undo and redo histories.
    CallOpenUndoRedoFiles(0);
}

void SetNewChartDefaults() { SetNewChartDefaults(workingChart()); }

bool CheckSplits(const WorkingChart& chart) {
    const Long splits = chart.SplitP;
    if (splits < 1) return true;
    for (Long k = 1; k <= splits; ++k) {
        const bool examined = k == 1 ? chart.SplitNone[0] == 0 && chart.ManualLim == 0
                                     : chart.NewXV[k - 1] == 0 && chart.SplitNone[k - 1] == 0;
        if (!examined) continue;
        const Long first = chart.Split[k - 1];
        const Long last = chart.Split[k] - 1;
        if (first > last) return false;
        int usable = 0;
        for (Long p = first; p <= last && usable < 2; ++p)
            if (usablePoint(chart, p)) ++usable;
        if (usable < 2) return false;
    }
    return true;
}

bool CheckSplits() { return CheckSplits(workingChart()); }

}  // namespace vg
