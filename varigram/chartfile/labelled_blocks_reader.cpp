// Reading the labelled blocks 22 to 42 ("omissions" to "showucllcltextstate").
#include <algorithm>

#include "runtime/errors.h"
#include "varigram/chartfile/chart_file_steps.h"

namespace vg::chartfile_detail {

namespace {

// Block 22: lines up to the label "omissions" are skipped; then (first, count) pairs up
// to the one whose count is 0, each one cell of two bytes (high, low) of the 16-bit code
// count * 512 + first. Only the first 100 bytes are kept, padded with blanks.
void readOmissions(ChartReader& r) {
    ChartFileInput& in = r.in;
    while (in.rawBytes() != "omissions") {
    }
    std::string cells;
    for (;;) {
        const Integer first = in.intField();
        const Integer count = in.intField();
        // First 44 and count 3 give 3 * 512 + 44 = 1580, kept below as the bytes 6 and 44. The
        // largest code that fits 16 bits, 32767, is count 63 with first 511.
        const Integer code = narrow(Long(count) * 512 + first);
        // A negative code cannot be split into a high and a low byte by the division below.
        if (code < 0) raiseError(errnum::kInvalidProcedureCall);
        // After 50 cells the pairs are still read but no longer kept, so that the input stands
        // behind the end pair when the next block begins.
        if (cells.size() < 100) {
            cells += static_cast<char>(code / 256);
            cells += static_cast<char>(code % 256);
        }
        // Tested after the cell is stored, so the end pair becomes a cell too if there is room: 0
        // and 0 leave two zero bytes, the code at which writeOmissions stops.
        if (count == 0) break;
    }
    // Two blanks are no end mark: 32 * 256 + 32 = 8224 would be taken for first 32 and count 16.
    // The end cell in front of the padding has to stop a walk over the cells.
    cells.resize(100, ' ');
    r.c.Omissions = cells;
}

// The lines carry no field names, so a value is known by its position alone: the order and the
// conditions here must stay those of writeLink.
void readLink(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    c.ExDataFileType = in.intField();
    // A chart without a link has the type line only; the other link fields keep what they held.
    if (c.ExDataFileType == 0) return;
    c.ExDataFileName = in.rawText();
    c.ExDataTable = in.rawText();
    c.ExDataIndexField = in.rawText();
    c.ExDataLabelField = in.rawText();
    // This number is not in the block. Reader and writer both take it from the chart, so what it
    // depends on must be read before the link. The loop includes it: 0 still means one set of
    // fields.
    const Integer last = effectiveParetoNumber(c);
    for (Integer i = 0; i <= last; ++i) {
        c.ExDataChartFields[i] = in.rawText();
        c.ExDataQuestionFields[i] = in.rawText();
        c.ExDataCommentsFields[i] = in.rawText();
        if (c.CType == kSubgroup) c.ExDataLogFields[i] = in.rawText();
    }
    c.ExDataSymbolField = in.rawText();
    c.ExDataLastIndex = in.rawText();
    c.ExDataLastHAxLPosition = in.intField();
    c.ExDataSQL = in.rawText();
    c.ExDataUserSQL = in.intField();
    c.ExDataUpdateOnStartup = in.intField();
    c.ExDataLabelFilter = in.rawText();
    c.ExDataSortByFieldNumber = in.intField();
    c.ExDataZeroIsX = in.intField();
    c.ExDataIsPercentage = in.intField();
    // Types 2 and 3 have two lines of their own, one on each side of the place where type 4 has
    // its two file names.
    const bool sheet = c.ExDataFileType == 2 || c.ExDataFileType == 3;
    if (sheet) c.ExDataRowsAreFields = in.intField();
    if (c.ExDataFileType == 4) {
        c.ExDataOtherBeforeFileName = in.rawText();
        c.ExDataOtherAfterFileName = in.rawText();
    }
    if (sheet) c.ExDataFirstRecordInSheetIsNames = in.intField();
    c.ExDataEndIndex = in.rawText();
    c.ExDataStartIndex = in.rawText();
    c.ExDataStartHaxlPosition = in.intField();
}

void readGraphTextsBefore(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    const Integer n = c.NumGraphText;
    // The limit of 50 - n keeps the highest target of the move below, n + m, within 50.
    const Integer m = checkedCount(in.intField(), static_cast<Integer>(50 - n), "the number of further graph texts");
    // The core block's texts move up behind the ones of this block, highest first.
    for (Integer k = n; k >= 1; --k) {
        // With n = 20 and m = 5, text 20 goes to 25 first and text 1 to 6 last. Going upwards
        // would overwrite text 6 with text 1 before it had moved.
        c.GraphText[k + m] = c.GraphText[k];
        c.GTextX[k + m] = c.GTextX[k];
        c.GTextY[k + m] = c.GTextY[k];
        c.ToLineX[k + m] = c.ToLineX[k];
        c.ToLineY[k + m] = c.ToLineY[k];
        c.GTextGType[k + m] = c.GTextGType[k];
    }
    c.NumGraphText = static_cast<Integer>(n + m);
    for (Integer i = 1; i <= m; ++i) {
        c.GraphText[i] = in.rawText();
        c.GTextX[i] = in.singleField();
        c.GTextY[i] = in.singleField();
        c.ToLineX[i] = in.singleField();
        c.ToLineY[i] = in.singleField();
        c.GTextGType[i] = in.intField();
    }
}

}  // namespace

// Blocks are asked for in rising number, the order in which WriteLabelledBlocks writes them.
// Blocks 28, 31, 39 and 41 have no fields: that they are there is the whole message, and it sets a
// flag.
void ReadLabelledBlocks(ChartReader& r) {
    WorkingChart& c = r.c;
    ChartFileInput& in = r.in;
    LegacyChartValues& legacy = r.legacy();

    if (r.begin(22)) readOmissions(r);
    if (r.begin(23)) {
        c.datChartCreated = in.dateField();
        c.datChartSaved = in.dateField();
    }
    if (r.begin(24)) {
        // Only entries 3 and 4 are carried here; block 30 adds the colours of 2 to 4 and the texts
        // of 1 to 4. All go to the legacy values, not to the chart.
        legacy.sngLegacyRefValue[3] = in.singleField();
        legacy.sngLegacyRefValue[4] = in.singleField();
        legacy.blnLegacyRefShown[3] = in.intField();
        legacy.blnLegacyRefShown[4] = in.intField();
        legacy.intLegacyRefGType[3] = in.intField();
        legacy.intLegacyRefGType[4] = in.intField();
    }
    if (r.begin(25)) c.strImportDescription = in.rawText();
    if (r.begin(26)) {
        c.LogNosTitle = in.rawText();
        c.blnLogNosUsed = in.intField() != 0;
        if (c.blnLogNosUsed) {
            // The flag is read only now, so the arrays were sized without room for log numbers.
            if (c.LogNos.upper() < c.TNVal) c.LogNos.redimPreserve(c.TNVal);
            for (Long i = 0; i <= c.TNVal; ++i) c.LogNos[i] = in.rawText();
        }
    }
    if (r.begin(27))
        for (Long i = 0; i <= c.TNVal; ++i) c.Comments[i] = in.rawText();
    if (r.begin(28)) r.ctx().blnLegacyRealSDCapab = kTrue;
    if (r.begin(29))
        for (Long i = 0; i <= c.GVMax; ++i) c.PointColour[i] = in.longField();
    if (r.begin(30)) {
        c.ReferenceFName = in.textField();
        c.ReferenceFSize = in.singleField();
        c.ReferenceFBold = in.intField();
        c.ReferenceFItalic = in.intField();
        c.ReferenceFUnder = in.intField();
        c.ReferenceFStrike = in.intField();
        for (int k = 2; k <= 4; ++k) legacy.lngLegacyRefColour[k] = in.longField();
        c.TolCol = in.longField();
        c.TolUppTextOnGraph = in.intField();
        c.TolLowTextOnGraph = in.intField();
        c.TolShowLines = in.intField();
        for (int k = 1; k <= 4; ++k) legacy.strLegacyRefText[k] = in.rawText();
    }
    if (r.begin(31)) c.blnSubGpLinearTrend = true;
    if (r.begin(32)) readGraphTextsBefore(r);
    // SplitP + 1 lines, so 3 splits have 4. The writer counts by the chart's full number of
    // splits, not by the header's seven at most, so SplitP must hold the full number by now.
    if (r.begin(33))
        for (Integer i = 0; i <= c.SplitP; ++i) c.NewXV[i] = in.intField();
    if (r.begin(34)) readLink(r);
    if (r.begin(35)) {
        c.AddDataToLabels = in.intField();
        c.AlignLabels = in.intField();
    }
    if (r.begin(36)) c.AutoTextDirection = in.intField() != 0 ? kTrue : kFalse;
    if (r.begin(37)) c.NextHAxLToDiagnose = in.intField();
    if (r.begin(38)) c.DotPlotLastSplitOptions = in.intField();
    if (r.begin(39)) c.blnZFactor = true;
    if (r.begin(40)) {
        c.ExDataFieldNamesIndexInSheet = in.rawText();
        // Replaces the flag that readLink took from block 34, so this block has to come after it.
        c.ExDataFirstRecordInSheetIsNames = c.ExDataFieldNamesIndexInSheet.empty() ? kFalse : kTrue;
    }
    if (r.begin(41)) c.blnTargetWithin = true;
    if (r.begin(42)) c.intShowUclLclTextState = in.intField();
}

}  // namespace vg::chartfile_detail
