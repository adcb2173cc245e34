// Writing the labelled blocks 22 to 42 ("omissions" to "showucllcltextstate").
#include "varigram/chartfile/chart_file_steps.h"

namespace vg::chartfile_detail {

namespace {

// The reader tests this field only for being non-zero.
std::string flag(bool b) { return IntField(b ? kTrue : kFalse); }

// Block 22: one (first, count) line per cell up to the first code 0, then "0,0". The reader
// stops at the first line whose count is 0, so a cell of count 0 (the end code of a list
// read from a file whose end line was not "0,0") ends the block itself: nothing may follow
// it, or every later line would be read one block out of step.
void writeOmissions(ChartWriter& w) {
    const std::string& cells = w.c.Omissions;
    // Two bytes a cell, at most 50 cells; a single byte left at the end is passed over. An empty
    // list goes straight to the end line.
    for (std::size_t k = 0; k + 1 < cells.size() && k < 100; k += 2) {
        // Without the casts a byte above 127 would count as negative where char is signed. The
        // bytes 6 and 44 give 6 * 256 + 44 = 1580.
        const Long code = Long(static_cast<unsigned char>(cells[k])) * 256 + static_cast<unsigned char>(cells[k + 1]);
        if (code == 0) break;
        // The reverse of the sum in readOmissions: 1580 gives first 1580 % 512 = 44 and count 1580
        // / 512 = 3.
        w.out.values({IntField(code % 512), IntField(code / 512)});
        if (code / 512 == 0) return;
    }
    // Also reached when all 50 cells are used and none was an end code; the reader's loop ends
    // only at a count of 0.
    w.out.values({IntField(0), IntField(0)});
}

// Writes what readLink reads, line for line. The chart is changed on the way: a rebased data file
// name is stored in it, so the chart holds the new name after the write.
void writeLink(ChartWriter& w) {
    WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    out.values({IntField(c.ExDataFileType)});
    // readLink stops at type 0 as well, so no line may follow here.
    if (c.ExDataFileType == 0) return;
    // A data file named relative to the old file's folder keeps naming the same file.
    if (!w.options.fileNameForRelativePaths.empty() && !c.ExDataFileName.empty())
        c.ExDataFileName = rebasePath(c.ExDataFileName, w.options.fileNameForRelativePaths, w.fname);
    out.raw(c.ExDataFileName);
    out.raw(c.ExDataTable);
    out.raw(c.ExDataIndexField);
    out.raw(c.ExDataLabelField);
    // The number of field sets is not written; the reader works it out again from the chart it has
    // read so far.
    const Integer last = effectiveParetoNumber(c);
    for (Integer i = 0; i <= last; ++i) {
        out.raw(c.ExDataChartFields[i]);
        out.raw(c.ExDataQuestionFields[i]);
        out.raw(c.ExDataCommentsFields[i]);
        if (c.CType == kSubgroup) out.raw(c.ExDataLogFields[i]);
    }
    out.raw(c.ExDataSymbolField);
    out.raw(c.ExDataLastIndex);
    out.values({IntField(c.ExDataLastHAxLPosition)});
    out.raw(c.ExDataSQL);
    out.values({IntField(c.ExDataUserSQL)});
    out.values({IntField(c.ExDataUpdateOnStartup)});
    out.raw(c.ExDataLabelFilter);
    // These three share one line; readLink takes them with one call each, just as it does numbers
    // on lines of their own.
    out.values({IntField(c.ExDataSortByFieldNumber), IntField(c.ExDataZeroIsX), IntField(c.ExDataIsPercentage)});
    const bool sheet = c.ExDataFileType == 2 || c.ExDataFileType == 3;
    if (sheet) out.values({IntField(c.ExDataRowsAreFields)});
    if (c.ExDataFileType == 4) {
        out.raw(c.ExDataOtherBeforeFileName);
        out.raw(c.ExDataOtherAfterFileName);
    }
    if (sheet) out.values({IntField(c.ExDataFirstRecordInSheetIsNames)});
    out.raw(c.ExDataEndIndex);
    out.raw(c.ExDataStartIndex);
    out.values({IntField(c.ExDataStartHaxlPosition)});
}

// Block 32: the graph texts before the last 20.
void writeGraphTextsBefore(ChartWriter& w) {
    const WorkingChart& c = w.c;
    // Expects more than 20 graph texts. With 25, m is 5: texts 1 to 5 go here, and the reader puts
    // them in front of the 20 it already has.
    const Integer m = static_cast<Integer>(c.NumGraphText - 20);
    w.out.values({IntField(m)});
    for (Integer i = 1; i <= m; ++i) {
        w.out.raw(c.GraphText[i]);
        w.out.values(
            {SingleField(c.GTextX[i]), SingleField(c.GTextY[i]), SingleField(c.ToLineX[i]), SingleField(c.ToLineY[i])});
        w.out.values({IntField(c.GTextGType[i])});
    }
}

}  // namespace

// The order of the blocks and of the fields in them must stay that of ReadLabelledBlocks. For the
// blocks without fields, 28, 31, 39 and 41, the call of begin is all there is to do, so its result
// is dropped.
void WriteLabelledBlocks(ChartWriter& w) {
    WorkingChart& c = w.c;
    ChartFileOutput& out = w.out;
    const LegacyChartValues& legacy = w.legacy;

    if (w.begin(22)) writeOmissions(w);
    if (w.begin(23)) {
        out.values({DateField(c.datChartCreated)});
        // An autosave leaves the saved date as it was. Otherwise the time comes from the clock in
        // the options, if one is set, and is stored in the chart first, so that chart and file
        // agree.
        if (!w.options.doingAutosave) c.datChartSaved = w.options.now ? w.options.now() : CurrentDateTime();
        out.values({DateField(c.datChartSaved)});
    }
    if (w.begin(24)) {
        out.values({SingleField(legacy.sngLegacyRefValue[3]), SingleField(legacy.sngLegacyRefValue[4])});
        out.values({IntField(legacy.blnLegacyRefShown[3]), IntField(legacy.blnLegacyRefShown[4])});
        out.values({IntField(legacy.intLegacyRefGType[3]), IntField(legacy.intLegacyRefGType[4])});
    }
    if (w.begin(25)) out.raw(c.strImportDescription);
    if (w.begin(26)) {
        out.raw(c.LogNosTitle);
        out.values({flag(c.blnLogNosUsed)});
        // The reader takes exactly TNVal + 1 lines once the flag is set, so an index that the
        // array lacks is written as an empty line. With TNVal 9 and log numbers up to 5, the lines
        // for 6 to 9 are empty.
        if (c.blnLogNosUsed)
            for (Long i = 0; i <= c.TNVal; ++i) out.raw(c.LogNos.contains(i) ? c.LogNos[i] : std::string());
    }
    if (w.begin(27))
        for (Long i = 0; i <= c.TNVal; ++i) out.raw(c.Comments[i]);
    (void)w.begin(28);
    // GVMax is set while the header is written, so the header must come first.
    if (w.begin(29))
        for (Long i = 0; i <= c.GVMax; ++i) out.values({IntField(c.PointColour[i])});
    if (w.begin(30)) {
        // Written as a text field and not as a raw line, to match the textField call of the
        // reader.
        out.values({TextField(c.ReferenceFName)});
        out.values({SingleField(c.ReferenceFSize), IntField(c.ReferenceFBold), IntField(c.ReferenceFItalic),
                    IntField(c.ReferenceFUnder), IntField(c.ReferenceFStrike)});
        // Legacy colours 2 to 4 and then the chart's own tolerance colour, the order in which the
        // reader takes them.
        out.values({IntField(legacy.lngLegacyRefColour[2]), IntField(legacy.lngLegacyRefColour[3]),
                    IntField(legacy.lngLegacyRefColour[4]), IntField(c.TolCol)});
        out.values({IntField(c.TolUppTextOnGraph), IntField(c.TolLowTextOnGraph), IntField(c.TolShowLines)});
        for (int k = 1; k <= 4; ++k) out.raw(legacy.strLegacyRefText[k]);
    }
    (void)w.begin(31);
    if (w.begin(32)) writeGraphTextsBefore(w);
    if (w.begin(33))
        for (Integer i = 0; i <= c.SplitP; ++i) out.values({IntField(c.NewXV[i])});
    if (w.begin(34)) writeLink(w);
    if (w.begin(35)) out.values({IntField(c.AddDataToLabels), IntField(c.AlignLabels)});
    if (w.begin(36)) out.values({IntField(c.AutoTextDirection)});
    if (w.begin(37)) out.values({IntField(c.NextHAxLToDiagnose)});
    if (w.begin(38)) out.values({IntField(c.DotPlotLastSplitOptions)});
    (void)w.begin(39);
    // Only the text is written; the reader sets the flag for names in the first record by whether
    // it is empty.
    if (w.begin(40)) out.raw(c.ExDataFieldNamesIndexInSheet);
    (void)w.begin(41);
    if (w.begin(42)) out.values({IntField(c.intShowUclLclTextState)});
}

}  // namespace vg::chartfile_detail
