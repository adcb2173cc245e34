// Reading the core data blocks 0 to 21 ("xv" to "pareto").
#include "runtime/cp1252.h"
#include "runtime/strings.h"
#include "varigram/chartfile/chart_file_steps.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/symbols.h"

namespace vg::chartfile_detail {

namespace {

// Block 11: a font as its name line and its size-and-style line.
void readFont(ChartFileInput& in, std::string& name, Single& size, Integer& bold, Integer& italic, Integer& under,
              Integer& strike) {
    // The fields are taken purely by position, so these six reads must keep the order in which
    // writeFont puts out the name, the size and the four style numbers.
    name = in.textField();
    size = in.singleField();
    bold = in.intField();
    italic = in.intField();
    under = in.intField();
    strike = in.intField();
}

// Takes sixteen colours, two settings and seven fonts in one fixed sequence. HAxisCol comes before
// LAxisCol, but the LAxis font before the HAxis font; moving a read would put the values after it
// into the wrong members.
void readColoursAndFonts(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    c.TitleCol = in.longField();
    c.VAxisCol = in.longField();
    c.HAxisCol = in.longField();
    c.LAxisCol = in.longField();
    c.HAxLCol = in.longField();
    c.AxesCol = in.longField();
    c.LineCol = in.longField();
    c.UclCol = in.longField();
    c.LclCol = in.longField();
    c.MxCol = in.longField();
    c.SymbCol = in.longField();
    c.DPCol = in.longField();
    c.GridCol = in.longField();
    // This colour belongs to the old-form values, not the chart, yet it must be read at this place
    // to keep the colours after it in step.
    r.legacy().lngLegacyRefColour[1] = in.longField();
    c.StatsCol = in.longField();
    c.GTextCol = in.longField();
    c.StatsUseCol = in.intField();
    c.TitleBox = in.intField();
    readFont(in, c.TitleFName, c.TitleFSize, c.TitleFBold, c.TitleFItalic, c.TitleFUnder, c.TitleFStrike);
    readFont(in, c.VAxisFName, c.VAxisFSize, c.VAxisFBold, c.VAxisFItalic, c.VAxisFUnder, c.VAxisFStrike);
    readFont(in, c.LAxisFName, c.LAxisFSize, c.LAxisFBold, c.LAxisFItalic, c.LAxisFUnder, c.LAxisFStrike);
    readFont(in, c.HAxisFName, c.HAxisFSize, c.HAxisFBold, c.HAxisFItalic, c.HAxisFUnder, c.HAxisFStrike);
    readFont(in, c.HAxLFName, c.HAxlFSize, c.HAxlFBold, c.HAxlFItalic, c.HAxlFUnder, c.HAxlFStrike);
    readFont(in, c.StatsFName, c.StatsFSize, c.StatsFBold, c.StatsFItalic, c.StatsFUnder, c.StatsFStrike);
    readFont(in, c.GTextFName, c.GTextFSize, c.GTextFBold, c.GTextFItalic, c.GTextFUnder, c.GTextFStrike);
}

// Block 5, line 1: read whole, the opening quote dropped, cut at the next quote; without
// a closing quote the default symbol, character 131. The sequence is kept as its bytes.
std::string symbolPattern(std::string_view line) {
    // The search starts at index 1 so that the opening quote is not taken for the closing one. For
    // abc between quotes, close is 4 and the slice is the 3 characters from index 1.
    const auto close = line.find('"', line.empty() ? 0 : 1);
    // A line of just two quotes has close 1 and passes this test, so it gives an empty slice and
    // not the default.
    if (line.empty() || close == std::string::npos) return DefaultSymbolSequence();
    return Utf8ToCp1252(DecodeFileText(line.substr(1, close - 1)));
}

void readSplitTable(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    c.SplitP = checkedCount(in.intField(), 50, "the number of splits");
    for (Integer i = 1; i <= c.SplitP; ++i) {
        // Split and LTGrad count from 1, SplitRun and SplitNone from 0: split 3 fills Split[3] and
        // LTGrad[3], but SplitRun[2] and SplitNone[2].
        c.Split[i] = in.intField();
        c.SplitRun[i - 1] = in.intField();
        c.SplitNone[i - 1] = in.intField();
        // Where block 8 was read too, this gradient replaces the one it stored under the same
        // number.
        c.LTGrad[i] = in.singleField();
    }
    c.ManualLim = in.intField();
    // Both parts' limits are read whatever ManualLim holds, because the writer puts them out in
    // either case.
    for (int part = 0; part <= 1; ++part) {
        c.ManualUcl[part] = in.singleField();
        c.ManualMx[part] = in.singleField();
        c.ManualLcl[part] = in.singleField();
    }
}

void readGraphTexts(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    const Integer n = checkedCount(in.intField(), 50, "the number of graph texts");
    c.NumGraphText = n;
    for (Integer k = 1; k <= n; ++k) {
        c.GraphText[k] = in.rawText();
        c.GTextX[k] = in.singleField();
        c.GTextY[k] = in.singleField();
        c.ToLineX[k] = in.singleField();
        c.ToLineY[k] = in.singleField();
        c.GTextGType[k] = in.intField();
    }
}

void readPareto(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    c.ParetoNumber = checkedCount(in.intField(), 18, "the number of Pareto categories");
    // The resize follows the new category count and comes before the names and counts are stored.
    // With 3 categories, row 2 takes indexes 506 to 508 of XData.
    ResizeChartArrays(c);
    const Integer P = c.ParetoNumber;
    for (Integer j = 1; j <= P; ++j) {
        c.ParetoNames[j] = in.rawText();
        c.ParetoAbbr[j] = in.rawText();
    }
    // The counts of row i lie from index 500 + i * P; an index beyond the room that the
    // arrays were given raises error 9.
    for (Long i = 0; i <= c.TNVal; ++i)
        for (Integer j = 1; j <= P; ++j) c.XData[500 + i * P + j - 1] = in.singleField();
    // The flag says whether sample sizes and HideX follow. The spare number stands between them
    // and is read in either case.
    const Integer flag = in.intField();
    c.intParetoSpare = in.intField();
    if (flag != 0) {
        for (Long i = 0; i <= c.TNVal; ++i) c.XDataI[i] = in.intField();
        c.HideX = in.intField();
    } else {
        // Without sizes in the file, XDataI is cleared, so that values stored there earlier do not
        // pass for sample sizes.
        for (Long i = 0; i <= c.TNVal; ++i) c.XDataI[i] = 0;
        c.HideX = 0;
    }
}

}  // namespace

// Takes the blocks in rising number order, which later blocks rely on. TNVal, GVMax and NSam bound
// loops here but are not read here, so they must be set before the call, as must SplitP for block
// 8.
void ReadCoreBlocks(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    LegacyChartValues& legacy = r.legacy();

    if (r.begin(0)) c.XV = in.intField();
    if (r.begin(1)) {
        for (int k = 1; k <= 4; ++k) c.DecPl[k] = in.intField();
        // A fourth value of 0, 1 or 2 overrides the second one just read: 0, 2, 1, 1 ends as 0,
        // -1, 1, 1. With 3 in fourth place the second stays 2.
        if (c.DecPl[4] >= 0 && c.DecPl[4] <= 2) c.DecPl[2] = -1;
    }
    if (r.begin(2)) c.NegLcl = in.intField();
    if (r.begin(3)) {
        for (Long i = 0; i <= c.TNVal; ++i) {
            c.RDataI[i] = in.intField();
            Integer p = 0;
            // Needs XDataI as loaded before this block. The result is 1 when both statuses are 1
            // or -1, and 0 when either is anything else.
            const int x = c.XDataI[i], y = c.RDataI[i];
            if ((x == 1 || x == -1) && (y == 1 || y == -1)) p = 1;
            // Must come after the test above, which two values of -1 also meet; x = 1 with y = -1
            // keeps 1, while -1 with -1 becomes -1.
            if (x == -1 && y == -1) p = -1;
            c.PGVI[i] = p;
        }
    }
    if (r.begin(4)) c.Percent = in.intField();
    if (r.begin(5)) {
        c.Symb = symbolPattern(in.rawBytes());
        for (Long i = 0; i <= c.GVMax; ++i) c.Symbol[i] = in.intField();
    }
    if (r.begin(6)) {
        c.HAxLT = knownLabelType(in.intField());
        c.HAxLNew = in.intField();
        for (int k = 1; k <= 10; ++k) c.HAxlD[k] = in.textField();
    }
    if (r.begin(7)) c.SymbTran = in.intField();
    if (r.begin(8)) {
        // The gradients of the header's splits, numbered as the header numbered them.
        c.CType = kLinearTrend;
        // SplitP is still the count from before block 14, which may replace it further down.
        for (Integer i = 1; i <= c.SplitP; ++i) c.LTGrad[i] = in.singleField();
    }
    if (r.begin(9)) {
        // Ten places for each of the samples 0 to NSam are skipped: NSam = 4 starts at index 50.
        // The cast makes the product a Long, and a TNVal below the start reads nothing.
        for (Long i = (Long(c.NSam) + 1) * 10; i <= c.TNVal; ++i) {
            c.XData[i] = in.singleField();
            c.XDataI[i] = in.intField();
        }
    }
    if (r.begin(10)) c.DPFlag = in.intField();
    if (r.begin(11)) readColoursAndFonts(r);
    if (r.begin(12)) {
        c.CType = kCusum;
        c.CusumTarget = in.singleField();
    }
    if (r.begin(13)) {
        legacy.sngLegacyRefValue[1] = in.singleField();
        legacy.sngLegacyRefValue[2] = in.singleField();
        legacy.blnLegacyRefShown[1] = in.intField();
        legacy.blnLegacyRefShown[2] = in.intField();
        c.ZeroLine = in.intField() != 0;
        legacy.intLegacyRefGType[1] = in.intField();
        legacy.intLegacyRefGType[2] = in.intField();
    }
    if (r.begin(14)) readSplitTable(r);
    if (r.begin(15)) {
        c.sngMinScaleValue[1] = in.singleField();
        c.sngMaxScaleValue[1] = in.singleField();
        c.Title[1] = in.rawText();
        c.VAxis[1] = in.rawText();
    }
    if (r.begin(16)) {
        legacy.sngLegacyCapUpper = in.singleField();
        legacy.sngLegacyCapLower = in.singleField();
        legacy.blnLegacyCapability = kTrue;
        // Sets one bit and leaves the others: 3 becomes 19, and 19 stays 19.
        c.intShowStats = static_cast<Integer>(c.intShowStats | 16);
    }
    if (r.begin(17)) c.SubGpSd = kTrue;
    if (r.begin(18)) {
        c.NumPartitions = in.intField();
        c.blnAddPartitionNumberToTitle = in.intField() != 0;
        c.intPartitionOption = in.intField();
    }
    if (r.begin(19)) readGraphTexts(r);
    if (r.begin(20)) c.blnDataLocked = true;
    // Its sample sizes overwrite XDataI, so it has to come after block 3, which derives the point
    // statuses from the earlier contents.
    if (r.begin(21)) readPareto(r);
}

}  // namespace vg::chartfile_detail
