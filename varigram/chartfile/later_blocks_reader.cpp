// Reading the later keyword blocks 43 to 65 and the keyword " datapointchangedci232 ".
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/chartfile/chart_file_steps.h"

namespace vg::chartfile_detail {

namespace {

bool flagOf(Integer v) { return v != 0; }

// Block 46: the used add-on data slots, packed into slots 1 to n; lines beyond slot 30
// are read and dropped so that the file stays in step.
void readAddOnSlots(ChartReader& r) {
    WorkingChart& c = r.c;
    for (Long i = 1; i <= 30; ++i) c.strDLLInfoString[i].clear();
    const Integer n = r.in.intField();
    for (Integer i = 1; i <= n; ++i) {
        std::string slot = r.in.rawText();
        if (i <= 30) c.strDLLInfoString[i] = std::move(slot);
    }
    if (n > 30) r.notice({"Unable to read in all strDLLInfoString", 48, ""});
}

void readTolerances(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    const Integer n = checkedCount(in.intField(), 10, "the number of tolerance pairs");
    c.intNumberTolerancePairs1Based = n;
    for (Integer i = 1; i <= n; ++i) {
        c.blnUppTolSet[i] = flagOf(in.intField());
        c.blnLowTolSet[i] = flagOf(in.intField());
        c.sngUppTol[i] = in.singleField();
        c.sngLowTol[i] = in.singleField();
        (void)in.textField();  // "UT=" with the user's number form: shown only
        (void)in.textField();  // "LT=" likewise
        c.lngUppTolColour[i] = in.longField();
        c.lngLowTolColour[i] = in.longField();
        c.intTolUntilHaxL[i] = in.intField();
    }
    c.UseRealSDCapab = flagOf(in.intField());
    c.blnZFactor = flagOf(in.intField());
    c.blnTargetWithin = flagOf(in.intField());
}

void readReferenceLines(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    for (Integer g = 1; g <= 4; ++g) {
        c.intNumberSegments1Based[g] = checkedCount(in.intField(), 10, "the number of reference-line segments");
        c.intRefLineGroupGType[g] = in.intField();
        c.strRefLineText[g] = in.textField();
        // The count stands twice; the second copy bounds the segments.
        const Integer segments = checkedCount(in.intField(), 10, "the number of reference-line segments");
        c.intNumberSegments1Based[g] = segments;
        for (Integer s = 1; s <= segments; ++s) {
            c.blnSegmentUsed(g, s) = flagOf(in.intField());
            c.sngRefLineValueAtStartOfSegment(g, s) = in.singleField();
            c.sngRefLineValueAtEndOfSegment(g, s) = in.singleField();
            c.lngRefLineColour(g, s) = in.longField();
            c.intRefLineSegmentUntilHaxL(g, s) = in.intField();
        }
    }
    c.ZeroLine = flagOf(in.intField());
}

void readGraphTextFonts(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    for (Integer i = 1; i <= c.NumGraphText; ++i) {
        c.GraphTextIndividual_FName[i] = in.textField();
        c.GraphTextIndividual_FSize[i] = in.singleField();
        c.GraphTextIndividual_FBold[i] = flagOf(in.intField());
        c.GraphTextIndividual_FItalic[i] = flagOf(in.intField());
        c.GraphTextIndividual_FUnder[i] = flagOf(in.intField());
        c.GraphTextIndividual_FStrike[i] = flagOf(in.intField());
        c.GraphTextIndividual_Col[i] = in.longField();
        in.skipLine();
    }
}

}  // namespace

void ReadLaterBlocks(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;

    if (r.begin(43)) {
        c.ExDataBlnUseAdvancedDLLHandling = flagOf(in.intField());
        c.ExDataStrCreateObjectName = in.rawText();
        // A sliced link names the data wizard with "_Slicing" appended; the chart keeps
        // the wizard's own name.
        const std::string wizard = GetSetting(kApplication, "StartUp", "TaplineDLL", "Tapline");
        if (LCase(c.ExDataStrCreateObjectName) == LCase(wizard + "_Slicing")) c.ExDataStrCreateObjectName = wizard;
        c.ExDataStrAdvancedDetails1 = in.rawText();
        c.ExDataStrAdvancedDetails2 = in.rawText();
    }
    (void)r.begin(44);
    if (r.begin(45)) c.blnScaleReversed = true;
    if (r.begin(46)) readAddOnSlots(r);
    if (r.begin(47)) {
        c.strpuColDescription[0] = in.textField();
        c.strpuColDescription[1] = in.textField();
    }
    if (r.begin(48)) {
        c.blnIgnoreLCL0 = flagOf(in.intField());
        c.blnIgnoreUCL100 = flagOf(in.intField());
    }
    if (r.begin(49)) {
        for (Integer j = 1; j <= c.SplitP; ++j) c.blnTrend[j] = flagOf(in.intField());
        SaveSetting(kApplication, "StartUp", "AllowTrend", "-1");
    }
    if (r.begin(50)) c.intShowStats = in.intField();
    if (r.begin(51)) c.blnAlignUclLclToDP = flagOf(in.intField());
    if (r.begin(52)) {
        c.blnMaxScaleValueAuto[0] = flagOf(in.intField());
        c.blnMaxScaleValueAuto[1] = flagOf(in.intField());
        c.blnMinScaleValueAuto[0] = flagOf(in.intField());
        c.blnMinScaleValueAuto[1] = flagOf(in.intField());
    }
    if (r.begin(53)) {
        c.blnWavypuChart = flagOf(in.intField());
        c.blnWavyOnlyWhenNeeded = flagOf(in.intField());
    }
    if (r.begin(54)) {
        (void)in.intField();  // cyclic-limits flag: for older readers only
        (void)in.intField();  // link-update flag likewise
    }
    if (r.begin(55)) readTolerances(r);
    if (r.begin(56)) readReferenceLines(r);
    if (r.begin(57)) c.strDefaultPictureFromAddOn = in.rawText();
    if (r.begin(58)) {
        c.blnUclMaximumUsed = flagOf(in.intField());
        c.sngUclMaximum = in.singleField();
        c.blnLclMinimumUsed = flagOf(in.intField());
        c.sngLclMinimum = in.singleField();
    }
    if (r.begin(59)) r.ctx().blnStatsCalcChanged = in.intField() != 0 ? kTrue : kFalse;
    if (r.begin(60)) readGraphTextFonts(r);
    if (r.begin(61)) {
        c.ExDatablnUpdateFROM1stInExternalData = flagOf(in.intField());
        c.ExDatablnUpdateINTO1stInVG = flagOf(in.intField());
        const std::string options = in.rawText();
        c.ExDatalngUpdateOptions = options.empty() ? 0 : CLng(Val(options));
    }
    if (r.begin(62)) {
        c.strUserHyperlink = in.rawText();
        c.strUserHyperlinkCaption = in.rawText();
        c.blnUserHyperlinkRelative = in.intField() == 0;
    }
    if (r.begin(63)) c.ExDataFileNameLastKnownAbsolute = in.rawText();
    if (r.begin(64)) {
        c.lngShiftedAlongTotal = in.longField();
        c.lngExDataShiftedAlongTotal = in.longField();
    }
    if (r.begin(65)) {
        c.strDrillDownSQL = in.rawText();
        c.strDrillDownReplacement = in.rawText();
        c.lngDrillDownReplaceType = in.longField();
    }
    r.ctx().blnDataPointChanged = KeywordLineHas(r.ctx().keywordLine, kDataPointChangedKeyword) ? kTrue : kFalse;
}

}  // namespace vg::chartfile_detail
