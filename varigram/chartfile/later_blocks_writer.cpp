// Writing the later keyword blocks 43 to 65.
#include "platform/settings/user_settings.h"
#include "runtime/strings.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/reference_lines.h"

namespace vg::chartfile_detail {

namespace {

std::string flag(bool b) { return IntField(b ? kTrue : kFalse); }

// Block 54's second flag: a link whose update options are in neither plain form.
bool linkUpdateChanged(const WorkingChart& c) {
    if (c.ExDataFileType == 0) return false;
    const bool from = c.ExDatablnUpdateFROM1stInExternalData, into = c.ExDatablnUpdateINTO1stInVG;
    const bool plainWithEnd = !c.ExDataEndIndex.empty() && from && into;
    const bool plainWithoutEnd = c.ExDataEndIndex.empty() && !from && !into;
    return !(plainWithEnd || plainWithoutEnd);
}

void writeTolerances(ChartWriter& w) {
    const WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    const Integer n = c.intNumberTolerancePairs1Based;
    out.values({IntField(n)});
    for (Integer i = 1; i <= n; ++i) {
        out.values({flag(c.blnUppTolSet[i])});
        out.values({flag(c.blnLowTolSet[i])});
        out.values({SingleField(c.sngUppTol[i])});
        out.values({SingleField(c.sngLowTol[i])});
        out.values({TextField(UpperToleranceText(c, i))});
        out.values({TextField(LowerToleranceText(c, i))});
        out.values({IntField(c.lngUppTolColour[i])});
        out.values({IntField(c.lngLowTolColour[i])});
        out.values({IntField(c.intTolUntilHaxL[i])});
    }
    out.values({flag(c.UseRealSDCapab)});
    out.values({flag(c.blnZFactor)});
    out.values({flag(c.blnTargetWithin)});
}

void writeReferenceLines(ChartWriter& w) {
    const WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    for (Integer g = 1; g <= 4; ++g) {
        const Integer segments = c.intNumberSegments1Based[g];
        out.values({IntField(segments)});
        out.values({IntField(c.intRefLineGroupGType[g])});
        out.values({TextField(c.strRefLineText[g])});
        out.values({IntField(segments)});
        for (Integer s = 1; s <= segments; ++s) {
            out.values({flag(c.blnSegmentUsed(g, s))});
            out.values({SingleField(c.sngRefLineValueAtStartOfSegment(g, s))});
            out.values({SingleField(c.sngRefLineValueAtEndOfSegment(g, s))});
            out.values({IntField(c.lngRefLineColour(g, s))});
            out.values({IntField(c.intRefLineSegmentUntilHaxL(g, s))});
        }
    }
    out.values({flag(c.ZeroLine)});
}

void writeGraphTextFonts(ChartWriter& w) {
    const WorkingChart& c = w.c;
    for (Integer i = 1; i <= c.NumGraphText; ++i) {
        w.out.values({TextField(c.GraphTextIndividual_FName[i])});
        w.out.values({SingleField(c.GraphTextIndividual_FSize[i]), flag(c.GraphTextIndividual_FBold[i]),
                      flag(c.GraphTextIndividual_FItalic[i]), flag(c.GraphTextIndividual_FUnder[i]),
                      flag(c.GraphTextIndividual_FStrike[i]), IntField(c.GraphTextIndividual_Col[i])});
        w.out.plain("");
    }
}

}  // namespace

void WriteLaterBlocks(ChartWriter& w) {
    WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;

    if (w.begin(43)) {
        out.values({BoolField(c.ExDataBlnUseAdvancedDLLHandling)});
        // A sliced link through the data wizard is marked by "_Slicing" after its name.
        std::string name = c.ExDataStrCreateObjectName;
        const std::string wizard = GetSetting(kApplication, "StartUp", "TaplineDLL", "Tapline");
        if (LCase(name) == LCase(wizard)) {
            const bool sliced = w.options.isExDataSlicingUsed ? w.options.isExDataSlicingUsed(c) : [&c] {
                if (c.ExDataFileType == 0) return false;
                if (!c.ExDataBlnUseAdvancedDLLHandling) {
                    c.ExDataStrCreateObjectName.clear();
                    c.ExDataStrAdvancedDetails1.clear();
                    c.ExDataStrAdvancedDetails2.clear();
                }
                return false;  // no data-wizard component can be made here
            }();
            if (sliced) name += "_Slicing";
        }
        out.raw(name);
        out.raw(c.ExDataStrAdvancedDetails1);
        out.raw(c.ExDataStrAdvancedDetails2);
    }
    (void)w.begin(44);
    (void)w.begin(45);
    if (w.begin(46)) {
        Integer used = 0;
        for (Long i = 1; i <= 30; ++i)
            if (!c.strDLLInfoString[i].empty()) ++used;
        out.values({IntField(used)});
        for (Long i = 1; i <= 30; ++i)
            if (!c.strDLLInfoString[i].empty()) out.raw(c.strDLLInfoString[i]);
    }
    if (w.begin(47)) {
        out.values({TextField(c.strpuColDescription[0])});
        out.values({TextField(c.strpuColDescription[1])});
    }
    if (w.begin(48)) out.values({flag(c.blnIgnoreLCL0), flag(c.blnIgnoreUCL100)});
    if (w.begin(49))
        for (Integer j = 1; j <= c.SplitP; ++j) out.values({flag(c.blnTrend[j])});
    if (w.begin(50)) out.values({IntField(c.intShowStats)});
    if (w.begin(51)) out.values({flag(c.blnAlignUclLclToDP)});
    if (w.begin(52)) {
        out.values({flag(c.blnMaxScaleValueAuto[0]), flag(c.blnMaxScaleValueAuto[1])});
        out.values({flag(c.blnMinScaleValueAuto[0]), flag(c.blnMinScaleValueAuto[1])});
    }
    if (w.begin(53)) out.values({flag(c.blnWavypuChart), flag(c.blnWavyOnlyWhenNeeded)});
    if (w.begin(54)) {
        const bool cyclic = w.options.readCyclicAddOnInfo && w.options.readCyclicAddOnInfo(c) != 0;
        out.values({flag(cyclic), flag(linkUpdateChanged(c))});
    }
    if (w.begin(55)) writeTolerances(w);
    if (w.begin(56)) writeReferenceLines(w);
    if (w.begin(57)) out.raw(c.strDefaultPictureFromAddOn);
    if (w.begin(58)) {
        out.values({flag(c.blnUclMaximumUsed), SingleField(c.sngUclMaximum)});
        out.values({flag(c.blnLclMinimumUsed), SingleField(c.sngLclMinimum)});
    }
    if (w.begin(59)) out.values({IntField(0)});
    if (w.begin(60)) writeGraphTextFonts(w);
    if (w.begin(61)) {
        out.values({flag(c.ExDatablnUpdateFROM1stInExternalData)});
        out.values({flag(c.ExDatablnUpdateINTO1stInVG)});
        out.plain(IntField(c.ExDatalngUpdateOptions));
    }
    if (w.begin(62)) {
        // A link relative to the old file's folder is carried to the new folder.
        if (!w.options.fileNameForRelativePaths.empty() && c.blnUserHyperlinkRelative)
            c.strUserHyperlink = rebasePath(c.strUserHyperlink, w.options.fileNameForRelativePaths, w.fname);
        out.raw(c.strUserHyperlink);
        out.raw(c.strUserHyperlinkCaption);
        out.values({flag(!c.blnUserHyperlinkRelative)});
    }
    if (w.begin(63)) out.raw(c.ExDataFileNameLastKnownAbsolute);
    if (w.begin(64)) out.values({IntField(c.lngShiftedAlongTotal), IntField(c.lngExDataShiftedAlongTotal)});
    if (w.begin(65)) {
        out.raw(c.strDrillDownSQL);
        out.raw(c.strDrillDownReplacement);
        out.values({IntField(c.lngDrillDownReplaceType)});
    }
}

}  // namespace vg::chartfile_detail
