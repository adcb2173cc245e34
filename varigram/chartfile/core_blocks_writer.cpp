// Writing the core data blocks 0 to 21 ("xv" to "pareto").
#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/cp1252.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "varigram/chartfile/chart_file_steps.h"

namespace vg::chartfile_detail {

namespace {

// Writes the numbered blocks 0 to 21 of a chart in rising order, field by field in the sequence in
// which ReadCoreBlocks takes them. WriteCoreBlocks asks begin for each block and then puts out its
// values itself or hands over to a helper for the longer layouts. Chart values come from the
// working chart, old-form ones from the separate legacy values. Blocks 17 and 20 carry no values,
// since for the reader their presence alone sets a flag. Any change to a field's place here has to
// be made in the reader too.
std::string flag(bool b) { return IntField(b ? kTrue : kFalse); }

// Makes two lines: the name alone, then the size with the four style numbers, the order readFont
// expects.
void writeFont(ChartFileOutput& out, const std::string& name, Single size, Integer bold, Integer italic, Integer under,
               Integer strike) {
    out.values({TextField(name)});
    out.values({SingleField(size), IntField(bold), IntField(italic), IntField(under), IntField(strike)});
}

// The colours go out in lines of six, six and four, followed by a line with two settings and then
// the seven fonts, LAxis ahead of HAxis as in readColoursAndFonts.
void writeColoursAndFonts(ChartWriter& w) {
    const WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    out.values({IntField(c.TitleCol), IntField(c.VAxisCol), IntField(c.HAxisCol), IntField(c.LAxisCol),
                IntField(c.HAxLCol), IntField(c.AxesCol)});
    out.values({IntField(c.LineCol), IntField(c.UclCol), IntField(c.LclCol), IntField(c.MxCol), IntField(c.SymbCol),
                IntField(c.DPCol)});
    out.values(
        {IntField(c.GridCol), IntField(w.legacy.lngLegacyRefColour[1]), IntField(c.StatsCol), IntField(c.GTextCol)});
    out.values({IntField(c.StatsUseCol), IntField(c.TitleBox)});
    writeFont(out, c.TitleFName, c.TitleFSize, c.TitleFBold, c.TitleFItalic, c.TitleFUnder, c.TitleFStrike);
    writeFont(out, c.VAxisFName, c.VAxisFSize, c.VAxisFBold, c.VAxisFItalic, c.VAxisFUnder, c.VAxisFStrike);
    writeFont(out, c.LAxisFName, c.LAxisFSize, c.LAxisFBold, c.LAxisFItalic, c.LAxisFUnder, c.LAxisFStrike);
    writeFont(out, c.HAxisFName, c.HAxisFSize, c.HAxisFBold, c.HAxisFItalic, c.HAxisFUnder, c.HAxisFStrike);
    writeFont(out, c.HAxLFName, c.HAxlFSize, c.HAxlFBold, c.HAxlFItalic, c.HAxlFUnder, c.HAxlFStrike);
    writeFont(out, c.StatsFName, c.StatsFSize, c.StatsFBold, c.StatsFItalic, c.StatsFUnder, c.StatsFStrike);
    writeFont(out, c.GTextFName, c.GTextFSize, c.GTextFBold, c.GTextFItalic, c.GTextFUnder, c.GTextFStrike);
}

// The notice shown once to a user whose chart has more splits than older versions load.
void noteTooManySplits(ChartWriter& w) {
    // A chart with 20 splits passes without notice and one with 21 gets it, unless this is an
    // autosave or the notice has been given before.
    if (w.options.mentionedTooManySplits || w.result.tooManySplitsNoticeShown || w.options.doingAutosave ||
        w.c.SplitP <= 20)
        return;
    // Recorded in the result, which the test above consults, so a second call with the same writer
    // stays silent.
    w.result.tooManySplitsNoticeShown = true;
    w.notice({std::string("There are more than 20 splits in your data. The data will NOT load into certain ") +
                  "previous versions of Varigram, that is " +
                  "versions 1.xx or 2.xx. This does not affect later versions of Varigram (including " + " this one)." +
                  "\r\n\r\n" + "For your convenience, this message will not be displayed again.",
              64, "Information for previous versions of Varigram"});
}

// Puts out every split with its gradient, whereas block 8 holds seven gradients at most. The
// reader checks the count against a limit of 50.
void writeSplitTable(ChartWriter& w) {
    const WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    out.values({IntField(c.SplitP)});
    for (Integer i = 1; i <= c.SplitP; ++i) {
        out.values({IntField(c.Split[i]), IntField(c.SplitRun[i - 1]), IntField(c.SplitNone[i - 1])});
        out.values({SingleField(c.LTGrad[i])});
    }
    out.values({IntField(c.ManualLim)});
    // Both parts are written even when ManualLim is 0, because readSplitTable reads six limits
    // regardless.
    for (int part = 0; part <= 1; ++part)
        out.values({SingleField(c.ManualUcl[part]), SingleField(c.ManualMx[part]), SingleField(c.ManualLcl[part])});
}

void writeGraphTexts(ChartWriter& w) {
    const WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    // The last 20 texts at most; the ones before them go into block " graphtext2 ".
    const Integer n = std::clamp<Integer>(c.NumGraphText, 0, 20);
    out.values({IntField(n)});
    // With 27 texts, n is 20 and k runs from 8 to 27; with 5 it runs from 1 to 5. The reader
    // numbers what it finds from 1.
    for (Integer k = c.NumGraphText - n + 1; k <= c.NumGraphText; ++k) {
        out.raw(c.GraphText[k]);
        out.values(
            {SingleField(c.GTextX[k]), SingleField(c.GTextY[k]), SingleField(c.ToLineX[k]), SingleField(c.ToLineY[k])});
        out.values({IntField(c.GTextGType[k])});
    }
}

// The category count goes first because the reader sizes its arrays by it. The counts follow row
// by row, with the categories of one row together, under the same index rule as in readPareto.
void writePareto(ChartWriter& w) {
    const WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    const Integer P = c.ParetoNumber;
    out.values({IntField(P)});
    for (Integer j = 1; j <= P; ++j) {
        out.raw(c.ParetoNames[j]);
        out.raw(c.ParetoAbbr[j]);
    }
    for (Long i = 0; i <= c.TNVal; ++i)
        for (Integer j = 1; j <= P; ++j) out.values({SingleField(c.XData[500 + i * P + j - 1])});
    // The first number is the reader's flag for sample sizes. As it is written as kTrue, the sizes
    // and HideX below must follow.
    out.values({IntField(kTrue), IntField(c.intParetoSpare)});
    for (Long i = 0; i <= c.TNVal; ++i) out.values({IntField(c.XDataI[i])});
    out.values({IntField(c.HideX)});
}

}  // namespace

void WriteCoreBlocks(ChartWriter& w) {
    WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    const LegacyChartValues& legacy = w.legacy;

    if (w.begin(0)) {
        // The last split's extra-values setting, as one value for older readers.
        if (c.SplitP >= 1) c.XV = c.NewXV[c.SplitP - 1];
        // With 3 splits XV has just been set to NewXV[2], in the working chart as well as in the
        // file; with none it goes out as it stands.
        out.values({IntField(c.XV)});
    }
    if (w.begin(1))
        for (int k = 1; k <= 4; ++k) out.values({IntField(c.DecPl[k])});
    if (w.begin(2)) out.values({IntField(c.NegLcl)});
    // PGVI is not written: the reader derives it again from these statuses and XDataI.
    if (w.begin(3))
        for (Long i = 0; i <= c.TNVal; ++i) out.values({IntField(c.RDataI[i])});
    if (w.begin(4)) out.values({IntField(c.Percent)});
    if (w.begin(5)) {
        out.values({TextField(Cp1252ToUtf8(c.Symb))});  // the sequence is bytes
        for (Long i = 0; i <= c.GVMax; ++i) out.values({IntField(c.Symbol[i])});
    }
    if (w.begin(6)) {
        out.values({IntField(c.HAxLT)});
        out.values({IntField(c.HAxLNew)});
        for (int k = 1; k <= 10; ++k) out.values({TextField(c.HAxlD[k])});
    }
    if (w.begin(7)) out.values({IntField(c.SymbTran)});
    if (w.begin(8)) {
        // At most the last seven gradients: 7 splits give 1 to 7, and 9 splits give 3 to 9. The
        // reader stores them from 1 upwards, and block 14 then supplies them under their full
        // numbering.
        const Integer first = c.SplitP > 7 ? Integer(c.SplitP - 6) : Integer{1};
        for (Integer i = first; i <= c.SplitP; ++i) out.values({SingleField(c.LTGrad[i])});
    }
    // The start index must match the reader's, as the lines carry no index of their own.
    if (w.begin(9))
        for (Long i = (Long(c.NSam) + 1) * 10; i <= c.TNVal; ++i)
            out.values({SingleField(c.XData[i]), IntField(c.XDataI[i])});
    if (w.begin(10)) out.values({IntField(c.DPFlag)});
    if (w.begin(11)) writeColoursAndFonts(w);
    if (w.begin(12)) out.values({SingleField(c.CusumTarget)});
    if (w.begin(13)) {
        out.values({SingleField(legacy.sngLegacyRefValue[1]), SingleField(legacy.sngLegacyRefValue[2])});
        out.values({IntField(legacy.blnLegacyRefShown[1]), IntField(legacy.blnLegacyRefShown[2]), flag(c.ZeroLine)});
        out.values({IntField(legacy.intLegacyRefGType[1]), IntField(legacy.intLegacyRefGType[2])});
    }
    // Called outside the test for block 14, as it decides from SplitP and the options by itself.
    noteTooManySplits(w);
    if (w.begin(14)) writeSplitTable(w);
    if (w.begin(15)) {
        // The scale limits are written times a power of ten: pt[1] = 2 gives the factor 100, so a
        // limit of 0.5 goes out as 50. The reader stores the multiplied figure as it finds it.
        const Single factor = CSng(Val("1e" + FileNumberText(c.pt[1])));
        const Single low = c.sngMinScaleValue[1] * factor, high = c.sngMaxScaleValue[1] * factor;
        // The product can exceed the range of a Single; the overflow error is raised before either
        // limit is written, so no infinity reaches the file.
        if (!std::isfinite(low) || !std::isfinite(high)) raiseError(errnum::kOverflow);
        out.values({SingleField(low), SingleField(high)});
        out.raw(c.Title[1]);
        out.raw(c.VAxis[1]);
    }
    if (w.begin(16)) out.values({SingleField(legacy.sngLegacyCapUpper), SingleField(legacy.sngLegacyCapLower)});
    (void)w.begin(17);
    if (w.begin(18)) {
        out.values({IntField(c.NumPartitions), flag(c.blnAddPartitionNumberToTitle)});
        out.values({IntField(c.intPartitionOption)});
    }
    if (w.begin(19)) writeGraphTexts(w);
    (void)w.begin(20);
    if (w.begin(21)) writePareto(w);
}

}  // namespace vg::chartfile_detail
