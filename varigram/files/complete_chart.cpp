// Completing a chart after reading. Step 1 walks the blocks in number order and gives each
// absent one its values; the conversions of old tolerances, trends and reference lines hang
// off the blocks that replaced them. Steps 2 and 3 (labels) are in complete_labels.cpp.
#include "varigram/files/complete_chart.h"

#include <string>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/point_values.h"
#include "varigram/model/symbols.h"
#include "varigram/stats/number_of_data.h"
#include "varigram/stats/recalculate.h"

namespace vg {

const char* const kTrendNotice =
    "Linear Trend/Subgroup Trend replaced by the ability to set each split "
    "as a trend. See the new Chart Type screen for general use.";
const char* const kRoundingNotice =
    "As the average and control limits are rounded to whole numbers, "
    "Varigram can now show the control limits at the rounded values, when these are rounded "
    "AWAY FROM THE AVERAGE. This will be done automatically for you.\r\n"
    "If this is not required then from the Maximised screen in Varigram, click on the Control Limits menu "
    "and deselect the Align option.";
const char* const kWavyNotice =
    "For p and u charts the control limits are now calculated for every point. "
    "To chage the defaults from the Maximised screen in Varigram click on the Control Limits menu and select "
    "defaults.";

namespace {

constexpr const char* kApplication = "Varigram";
constexpr Integer kSingleMeasurements = -1;
constexpr Integer kSubgroup = -3;
constexpr Integer kLinearTrend = -6;
constexpr Long kPurple = 8388736;      // red 128, green 0, blue 128
constexpr Long kLightGrey = 12632256;  // red, green and blue 192

bool isPOrU(Integer t) { return t == -4 || t == -5; }

// ---- Settings ---------------------------------------------------------------------

std::string setting(const char* section, const char* key, const char* fallback) {
    return GetSetting(kApplication, section, key, fallback);
}

// A whole number: the text as a number, rounded half to even; error 13 when it is not
// one, error 6 beyond 16 bits.
Integer wholeNumberSetting(const char* section, const char* key, const char* fallback) {
    return CInt(CDbl(setting(section, key, fallback)));
}

// A Boolean: "True" or "False", or a number that is true when not 0; error 13 otherwise.
bool booleanSetting(const char* section, const char* key, const char* fallback) {
    const std::string text = Trim(setting(section, key, fallback));
    const std::string lower = LCase(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return CDbl(text) != 0;
}

// A "ToldAbout" key: the number at the start of the text, 0 when there is none. Never fails.
bool alreadyTold(const char* key) {
    try {
        return Val(setting("StartUp", key, "0")) != 0;
    } catch (const BasicError&) {
        return true;  // a number beyond a Double is not 0
    }
}

// Shows a notice the first time only, then remembers that it was shown.
void noticeOnce(const char* key, const char* text) {
    if (alreadyTold(key)) return;
    ShowFileMessage(text, kBoxInformation);
    SaveSetting(kApplication, "StartUp", key, "-1");
}

// ---- Conversions ------------------------------------------------------------------

// Block 30 absent: on an old single-measurements chart the capability limits were also
// drawn as reference lines; those copies go, since the limits become a tolerance pair.
void cleanUpToleranceLines(LegacyChartValues& legacy, Integer CType) {
    if (legacy.blnLegacyCapability == 0 || CType != kSingleMeasurements) return;
    for (Long k = 1; k <= 4; ++k) {
        if (legacy.blnLegacyRefShown[k] == 0 || legacy.intLegacyRefGType[k] != 0) continue;
        const Single v = legacy.sngLegacyRefValue[k];
        if (v == legacy.sngLegacyCapUpper || v == legacy.sngLegacyCapLower) legacy.blnLegacyRefShown[k] = 0;
    }
}

// Block 49 absent: a linear-trend chart, or a sub-group chart with a sub-group trend,
// becomes a chart whose every split is a trend.
void convertTrend(WorkingChart& c) {
    if (!(c.CType == kLinearTrend || (c.CType == kSubgroup && c.blnSubGpLinearTrend))) return;
    for (Long j = 1; j <= c.SplitP; ++j) c.blnTrend[j] = true;
    noticeOnce("ToldAboutNewTrend", kTrendNotice);
    SaveSetting(kApplication, "StartUp", "AllowTrend", "-1");
    if (c.CType == kLinearTrend) c.CType = kSingleMeasurements;
}

// Block 55 absent: the old capability pair becomes tolerance pair 1, or there is none.
void convertTolerances(WorkingChart& c, const LegacyChartValues& legacy, Integer blnLegacyRealSDCapab) {
    if (legacy.blnLegacyCapability != 0) {
        c.blnTargetWithin = false;
        c.intNumberTolerancePairs1Based = 1;
        if (legacy.sngLegacyCapLower == legacy.sngLegacyCapUpper) {
            c.blnUppTolSet[1] = false;
        } else {
            c.blnUppTolSet[1] = true;
            c.sngUppTol[1] = legacy.sngLegacyCapUpper;
        }
        c.blnLowTolSet[1] = true;
        c.sngLowTol[1] = legacy.sngLegacyCapLower;
        c.lngUppTolColour[1] = kPurple;
        c.lngLowTolColour[1] = kPurple;
        c.intTolUntilHaxL[1] = -1;
        c.UseRealSDCapab = blnLegacyRealSDCapab != 0;
    } else {
        c.intNumberTolerancePairs1Based = 0;
        c.UseRealSDCapab = false;
        c.blnZFactor = false;
        c.blnTargetWithin = false;
    }
}

// Block 56 absent: each shown old-form reference line becomes a line of one segment.
void convertReferenceLines(WorkingChart& c, const LegacyChartValues& legacy) {
    for (Long k = 1; k <= 4; ++k) {
        if (legacy.blnLegacyRefShown[k] == 0) continue;
        c.intNumberSegments1Based[k] = 1;
        c.blnSegmentUsed(k, 1) = true;
        c.sngRefLineValueAtStartOfSegment(k, 1) = legacy.sngLegacyRefValue[k];
        c.sngRefLineValueAtEndOfSegment(k, 1) = legacy.sngLegacyRefValue[k];
        c.lngRefLineColour(k, 1) = legacy.lngLegacyRefColour[k];
        c.intRefLineSegmentUntilHaxL(k, 1) = -1;
        c.intRefLineGroupGType[k] = legacy.intLegacyRefGType[k];
        c.strRefLineText[k] = legacy.strLegacyRefText[k];
    }
    c.ZeroLine = true;
}

// ---- Step 1 -----------------------------------------------------------------------

void defaultsOfAbsentBlocks(WorkingChart& c, const ChartReadContext& ctx, LegacyChartValues& legacy) {
    Integer realSDCapab = ctx.blnLegacyRealSDCapab;
    auto absent = [&ctx](int block) { return ctx.blockMissing(block); };

    if (absent(0)) c.XV = 0;
    if (absent(1)) {
        for (Long k = 1; k <= 4; ++k) c.DecPl[k] = 1;
        c.DecPl[2] = -1;
        if (isPOrU(c.CType)) c.DecPl[1] = 3;
    }
    if (absent(2)) c.NegLcl = 0;
    if (absent(3) && isPOrU(c.CType)) {
        for (Long i = 0; i <= c.TNVal; ++i) {
            c.RDataI[i] = c.XDataI[i];
            c.PGVI[i] = c.XDataI[i];
        }
    }
    if (absent(4)) c.Percent = 0;
    if (absent(5)) {
        c.Symb = DefaultSymbolSequence();
        for (Long i = 0; i <= c.GVMax; ++i) c.Symbol[i] = -1;
    }
    if (absent(7)) c.SymbTran = -1;
    if (absent(8))
        for (Long i = 1; i <= c.SplitP; ++i) c.LTGrad[i] = 0;
    if (absent(10)) c.DPFlag = 0;
    if (absent(11)) SetDefaultColoursAndFonts(c);
    if (absent(13)) {
        for (Long k = 1; k <= 2; ++k) {
            legacy.sngLegacyRefValue[k] = 0;
            legacy.blnLegacyRefShown[k] = 0;
            legacy.intLegacyRefGType[k] = 0;
        }
        c.ZeroLine = true;
    }
    if (absent(14)) {
        for (Long i = 1; i <= c.SplitP; ++i) c.SplitNone[i - 1] = 0;
        c.ManualLim = 0;
    }
    if (absent(15) && c.CType == kSingleMeasurements) {
        c.sngMinScaleValue[1] = 0;
        c.sngMaxScaleValue[1] = 10;
        c.Title[1].clear();
        c.VAxis[1].clear();
    }
    if (absent(16)) legacy.blnLegacyCapability = 0;
    if (absent(17)) c.SubGpSd = 0;
    if (absent(18)) {
        c.NumPartitions = 1;
        c.blnAddPartitionNumberToTitle = true;
        c.intPartitionOption = -1;
    }
    if (absent(19)) c.NumGraphText = 0;
    if (absent(20)) c.blnDataLocked = false;
    if (absent(21)) {
        c.ParetoNumber = 0;
        ResizeChartArrays(c);
    }
    if (absent(22)) c.Omissions = std::string(2, '\0') + std::string(98, ' ');
    if (absent(23)) {
        c.datChartCreated = 0;
        c.datChartSaved = 0;
    }
    if (absent(24)) {
        for (Long k = 3; k <= 4; ++k) {
            legacy.sngLegacyRefValue[k] = 0;
            legacy.blnLegacyRefShown[k] = 0;
            legacy.intLegacyRefGType[k] = 0;
        }
    }
    if (absent(25)) c.strImportDescription = c.Title[0];
    if (absent(26)) {
        c.LogNosTitle.clear();
        c.blnLogNosUsed = false;
    }
    if (absent(28)) realSDCapab = 0;
    if (absent(29))
        for (Long i = 0; i <= c.GVMax; ++i) c.PointColour[i] = -1;
    if (absent(30)) {
        c.ReferenceFName = "arial";
        c.ReferenceFSize = 8.25f;
        c.ReferenceFBold = 0;
        c.ReferenceFItalic = 0;
        c.ReferenceFUnder = 0;
        c.ReferenceFStrike = 0;
        for (Long k = 2; k <= 4; ++k) legacy.lngLegacyRefColour[k] = legacy.lngLegacyRefColour[1];
        c.TolCol = kPurple;
        c.TolUppTextOnGraph = -1;
        c.TolLowTextOnGraph = -1;
        c.TolShowLines = -1;
        for (Long k = 1; k <= 4; ++k) legacy.strLegacyRefText[k].clear();
        cleanUpToleranceLines(legacy, c.CType);
    }
    if (absent(31)) c.blnSubGpLinearTrend = false;
    if (absent(33) && c.SplitP >= 1) {
        // A split table without splits has no last split to take the whole-chart value.
        for (Long i = 0; i <= c.SplitP; ++i) c.NewXV[i] = 0;
        c.NewXV[c.SplitP - 1] = c.XV;
    }
    if (absent(34)) c.ExDataFileType = 0;
    if (absent(35)) {
        c.AddDataToLabels = 0;
        c.AlignLabels = -1;
    }
    if (absent(36)) c.AutoTextDirection = -1;
    if (absent(37)) c.NextHAxLToDiagnose = 0;
    if (absent(38)) c.DotPlotLastSplitOptions = 0;
    if (absent(39)) c.blnZFactor = false;
    if (absent(40)) c.ExDataFieldNamesIndexInSheet.clear();
    if (absent(41)) c.blnTargetWithin = false;
    if (absent(42)) c.intShowUclLclTextState = wholeNumberSetting("Graphs", "ShowUclLclTestState", "2");
    if (absent(43)) c.ExDataBlnUseAdvancedDLLHandling = false;
    if (absent(44) && c.GridCol == kLightGrey) c.GridCol = 0;
    if (absent(45)) c.blnScaleReversed = false;
    if (absent(46))
        for (Long i = 1; i <= 30; ++i) c.strDLLInfoString[i].clear();
    if (absent(47)) {
        c.strpuColDescription[0].clear();
        c.strpuColDescription[1].clear();
    }
    if (absent(48)) {
        c.blnIgnoreLCL0 = booleanSetting("StartUp", "DefaultIgnoreLCL0", "-1");
        c.blnIgnoreUCL100 = booleanSetting("StartUp", "DefaultIgnoreUCL100", "-1");
    }
    if (absent(49)) {
        for (Long j = 1; j <= c.SplitP; ++j) c.blnTrend[j] = false;
        convertTrend(c);
    }
    // The sub-group trend lives on only as trends of the splits.
    c.blnSubGpLinearTrend = false;
    if (absent(50)) c.intShowStats = wholeNumberSetting("Graphs", "ShowStats", "0");
    if (absent(51)) {
        c.blnAlignUclLclToDP = false;
        if (c.DecPl[1] == 0) {
            c.blnAlignUclLclToDP = true;
            noticeOnce("ToldAboutRoundingWhenDecPl0", kRoundingNotice);
        }
    }
    if (absent(52)) {
        const bool all = ctx.blnAllScalesAuto != 0;
        for (Long g = 0; g <= 1; ++g) {
            c.blnMaxScaleValueAuto[g] = all;
            c.blnMinScaleValueAuto[g] = all;
        }
    }
    if (absent(53)) {
        if (isPOrU(c.CType)) noticeOnce("ToldAboutWavypuChart", kWavyNotice);
        c.blnWavypuChart = booleanSetting("Graphs", "WavypuChart", "-1");
        c.blnWavyOnlyWhenNeeded = booleanSetting("Graphs", "WavyOnlyWhenNeeded", "0");
    }
    if (absent(55)) convertTolerances(c, legacy, realSDCapab);
    if (absent(56)) convertReferenceLines(c, legacy);
    if (absent(57)) c.strDefaultPictureFromAddOn.clear();
    if (absent(58)) {
        c.blnUclMaximumUsed = false;
        c.blnLclMinimumUsed = false;
    }
    if (absent(60)) {
        for (Long i = 1; i <= c.NumGraphText; ++i) {
            c.GraphTextIndividual_FName[i] = c.GTextFName;
            c.GraphTextIndividual_FSize[i] = c.GTextFSize;
            c.GraphTextIndividual_FBold[i] = c.GTextFBold != 0;
            c.GraphTextIndividual_FItalic[i] = c.GTextFItalic != 0;
            c.GraphTextIndividual_FUnder[i] = c.GTextFUnder != 0;
            c.GraphTextIndividual_FStrike[i] = c.GTextFStrike != 0;
            c.GraphTextIndividual_Col[i] = c.GTextCol;
        }
    }
    if (absent(61)) {
        const bool ranged = !c.ExDataEndIndex.empty();
        c.ExDatablnUpdateFROM1stInExternalData = ranged;
        c.ExDatablnUpdateINTO1stInVG = ranged;
        c.ExDatalngUpdateOptions = 0;
    }
    if (absent(62)) {
        c.strUserHyperlink.clear();
        c.strUserHyperlinkCaption.clear();
        c.blnUserHyperlinkRelative = true;  // not absolute: relative to the chart file's folder
    }
    if (absent(63)) c.ExDataFileNameLastKnownAbsolute.clear();
    if (absent(64)) {
        c.lngShiftedAlongTotal = 0;
        c.lngExDataShiftedAlongTotal = 0;
    }
    if (absent(65)) {
        c.strDrillDownSQL.clear();
        c.strDrillDownReplacement.clear();
        c.lngDrillDownReplaceType = 0;
    }
}

// ---- Step 4 -----------------------------------------------------------------------

void countDeriveAndRecalculate(WorkingChart& c) {
    // Splits past the last point would have the limit calculation read past the data.
    FitSplitsToData(c);
    Integer n = 0;
    for (Long i = 0; i <= c.TNVal; ++i)
        if (c.XDataI[i] == -1) ++n;
    c.NVal = n;
    c.DatIn = 0;
    if (c.CType == -7) {
        // A cusum point derives the running sums of every point from it on, so one pass
        // from the first point gives what a pass per point gives.
        DerivePointValues(c, 0);
    } else {
        for (Long i = 0; i <= c.GVMax; ++i) DerivePointValues(c, static_cast<Integer>(i));
    }
    if (c.NVal <= 1) return;

    c.DatIn = -1;
    // The chart is recalculated for itself, not for the side graph's small picture.
    c.blnFreshScaleIfFewPoints = false;
    const bool sound = CheckSplits(c);
    const Integer mode = sound ? -1 : 0;
    for (Long g = 0; g <= 1; ++g) {
        c.intULimMode[g] = mode;
        c.intLLimMode[g] = mode;
    }
    RecalculateChart(c, sound ? kRecalcLimits : kRecalcFreshScale, c.intULimMode, c.intLLimMode);
    c.GType = 0;
}

bool olderThan107(SaveVersion v) { return v == SaveVersion::v103 || v == SaveVersion::v105 || v == SaveVersion::v106t; }

}  // namespace

void CompleteChartAfterReading(WorkingChart& chart, const ChartReadContext& context) {
    LegacyChartValues legacy = context.legacy;
    defaultsOfAbsentBlocks(chart, context, legacy);
    if (olderThan107(context.version) && chart.HAxLT != 0) chart.HAxLT = LabelTypeOfOldFile(chart);
    if (context.blockMissing(6)) DeriveLabelDefinition(chart);
    countDeriveAndRecalculate(chart);
}

}  // namespace vg
