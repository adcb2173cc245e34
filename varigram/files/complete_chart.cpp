// Completing a chart after reading. Step 1 walks the blocks in number order and gives each
// absent one the values that the chart field table gives its fields; the conversions of old
// tolerances, trends and reference lines hang off the blocks that replaced them. Steps 2 and 3 (labels) are in
// complete_labels.cpp.
#include "varigram/files/complete_chart.h"

#include <string>

#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "varigram/files/file_commands.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_field_defaults.h"
#include "varigram/model/chart_file_blocks.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/point_values.h"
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
constexpr Long kPurple = RGB(128, 0, 128);
constexpr Long kLightGrey = RGB(192, 192, 192);

bool isPOrU(Integer t) { return t == -4 || t == -5; }

// ---- Settings ---------------------------------------------------------------------

std::string setting(const char* section, const char* key, const char* fallback) {
    return GetSetting(kApplication, section, key, fallback);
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

// Without the reference-and-tolerance block: on an old single-measurements chart the
// capability limits were also drawn as reference lines; those copies go, since the limits
// become a tolerance pair.
void cleanUpToleranceLines(LegacyChartValues& legacy, Integer CType) {
    if (legacy.blnLegacyCapability == 0 || CType != kSingleMeasurements) return;
    for (Long k = 1; k <= 4; ++k) {
        if (legacy.blnLegacyRefShown[k] == 0 || legacy.intLegacyRefGType[k] != 0) continue;
        const Single v = legacy.sngLegacyRefValue[k];
        if (v == legacy.sngLegacyCapUpper || v == legacy.sngLegacyCapLower) legacy.blnLegacyRefShown[k] = 0;
    }
}

// Without the trends of the splits: a linear-trend chart, or a sub-group chart with a
// sub-group trend, becomes a chart whose every split is a trend.
void convertTrend(WorkingChart& c) {
    if (!(c.CType == kLinearTrend || (c.CType == kSubgroup && c.blnSubGpLinearTrend))) return;
    for (Long j = 1; j <= c.SplitP; ++j) c.blnTrend[j] = true;
    noticeOnce("ToldAboutNewTrend", kTrendNotice);
    SaveSetting(kApplication, "StartUp", "AllowTrend", "-1");
    if (c.CType == kLinearTrend) c.CType = kSingleMeasurements;
}

// Without the tolerance block: the old capability pair becomes tolerance pair 1, or there is none.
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

// Without the reference-line block: each shown old-form reference line becomes a line of one
// segment.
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

// What a file without the block needs besides the table's values of the block's fields: what
// derives from other fields, and the old forms that the later blocks replaced.
void completeAbsentBlock(int k, WorkingChart& c, const ChartReadContext& ctx, LegacyChartValues& legacy,
                         Integer& realSDCapab) {
    switch (k) {
        case block::kSecondColumn:
            if (!isPOrU(c.CType)) return;
            for (Long i = 0; i <= c.TNVal; ++i) {
                c.RDataI[i] = c.XDataI[i];
                c.PGVI[i] = c.XDataI[i];
            }
            return;
        case block::kColsFonts: SetDefaultColoursAndFonts(c); return;
        case block::kMovRange:
            if (c.CType != kSingleMeasurements) return;
            c.sngMinScaleValue[1] = 0;
            c.sngMaxScaleValue[1] = 10;
            c.Title[1].clear();
            c.VAxis[1].clear();
            return;
        case block::kPareto: ResizeChartArrays(c); return;
        case block::kRealSdCapab: realSDCapab = 0; return;
        case block::kRefTolCol: cleanUpToleranceLines(legacy, c.CType); return;
        case block::kNewXv:
            // A split table without splits has no last split to take the whole-chart value.
            if (c.SplitP < 1) return;
            for (Long i = 0; i <= c.SplitP; ++i) c.NewXV[i] = 0;
            c.NewXV[c.SplitP - 1] = c.XV;
            return;
        case block::kNewGridColDefault:
            if (c.GridCol == kLightGrey) c.GridCol = 0;
            return;
        case block::kTrendForSplits: convertTrend(c); return;
        case block::kAlignUclLclToDp:
            if (c.DecPl[1] != 0) return;
            c.blnAlignUclLclToDP = true;
            noticeOnce("ToldAboutRoundingWhenDecPl0", kRoundingNotice);
            return;
        case block::kScalesAuto:
            for (Long g = 0; g <= 1; ++g) {
                c.blnMaxScaleValueAuto[g] = ctx.blnAllScalesAuto != 0;
                c.blnMinScaleValueAuto[g] = ctx.blnAllScalesAuto != 0;
            }
            return;
        case block::kNewCapability: convertTolerances(c, legacy, realSDCapab); return;
        case block::kNewRefLines: convertReferenceLines(c, legacy); return;
        case block::kGraphTextFonts: GiveGraphTextsTheGeneralFont(c, 1, c.NumGraphText); return;
        default: return;
    }
}

// Each absent block in number order: the table's values of its fields, then what else it needs.
void defaultsOfAbsentBlocks(WorkingChart& c, const ChartReadContext& ctx, LegacyChartValues& legacy) {
    Integer realSDCapab = ctx.blnLegacyRealSDCapab;
    for (int k = 0; k <= block::kLast; ++k) {
        if (ctx.blockMissing(k)) {
            // The notice on p and u charts comes before the settings are read.
            if (k == block::kWavyPuChart && isPOrU(c.CType)) noticeOnce("ToldAboutWavypuChart", kWavyNotice);
            fields::ApplyAbsentBlockDefaults(c, k);
            fields::ApplyAbsentLegacyDefaults(legacy, c, k);
            completeAbsentBlock(k, c, ctx, legacy, realSDCapab);
        }
        // The sub-group trend lives on only as trends of the splits.
        if (k == block::kTrendForSplits) c.blnSubGpLinearTrend = false;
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
    DeriveEveryPointValue(c);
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
    if (context.blockMissing(block::kHaxl)) DeriveLabelDefinition(chart);
    countDeriveAndRecalculate(chart);
}

}  // namespace vg
