// Charts built in memory for the chart-file tests: a new chart as the reader starts it,
// and charts that fill every block their chart type writes.
#pragma once

#include <string>

#include "runtime/dates.h"
#include "runtime/strings.h"
#include "tests/support/chart_field_filler.h"
#include "varigram/chartfile/chart_file_reader.h"
#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"

namespace vg::test {

// The chart the reader starts from in these tests.
inline void blankChart(WorkingChart& c) {
    // Whatever the caller's chart held is dropped first, and the arrays are sized last, once the
    // chart has its starting values.
    c = WorkingChart{};
    c.SplitP = 1;
    ResizeChartArrays(c);
}

// The options carry blankChart as a function, so the reader can prepare whichever chart it is
// given.
inline ChartReadOptions readOptions() {
    ChartReadOptions o;
    o.newChartDefaults = blankChart;
    return o;
}

// 1 March 2004, 14:05: the save time of every test write.
inline Date savedAt() { return DateSerial(2004, 3, 1) + TimeSerial(14, 5, 0); }

inline ChartWriteOptions writeOptions() {
    ChartWriteOptions o;
    // A fixed function takes the place of the clock, so the save time is the same in each run.
    o.now = savedAt;
    return o;
}

// A text with every character the file cannot hold as it stands.
inline std::string awkwardText(const std::string& base) {
    // Each kind of line break occurs once: CR LF, a bare line feed, and a bare carriage return at
    // the very end. The comma and the quotes are there because they could be taken for the edges
    // of a field.
    return base + ", \"quoted\"\r\nnext line\n\u00e9\u20ac " + "\xc2\x81" + " end\r";
}

// A chart of the given type and sizes whose every field that the file carries holds a
// value of its own. points = number of plotted points; perGroup = values per sub-group.
inline WorkingChart richChart(Integer type, Integer points = 9, Integer perGroup = 1, Integer pareto = 0) {
    WorkingChart c;
    blankChart(c);
    c.CType = type;
    c.ParetoNumber = pareto;
    // Type -3 counts points as sub-groups and TNVal over all their values: 9 points of 4 values
    // give NSam 8 and TNVal 35. The other types ignore perGroup. Both fields are highest indexes,
    // hence the - 1.
    if (type == -3) {
        c.NSam = static_cast<Integer>(points - 1);
        c.TNVal = static_cast<Integer>(points * perGroup - 1);
    } else {
        c.TNVal = static_cast<Integer>(points - 1);
    }
    // Labels, symbols and colours are held per plotted point, so this is the bound for them. The
    // counts must be set before the arrays are sized.
    c.GVMax = type == -3 ? c.NSam : c.TNVal;
    ResizeChartArrays(c);
    // The log numbers get their range here, before the loop below writes one per value.
    c.LogNos.redim(0, c.TNVal);

    c.MedFlag = -1;
    c.HAxLT = 5;
    c.HAxlV = -1;
    c.sngMinScaleValue[0] = -2.25f;
    c.sngMaxScaleValue[0] = 1.5e7f;
    if (type == -3 || type == -1) {
        c.sngMinScaleValue[1] = .5f;
        c.sngMaxScaleValue[1] = 12;
    }
    c.blnMaxScaleValueAuto[0] = true;
    c.blnMinScaleValueAuto[1] = true;
    for (Long i = 0; i <= c.TNVal; ++i) {
        c.XData[i] = static_cast<Single>(i) * 1.25f - 3;
        c.XDataI[i] = (i % 4 == 3) ? 0 : -1;
        // Index 1 gets the awkward text, multiples of 3 stay empty, and the others begin with two
        // spaces, so that trimming a comment would change it.
        c.Comments[i] = i == 1 ? awkwardText("comment") : (i % 3 == 0 ? "" : "  lead " + std::to_string(i));
        c.LogNos[i] = "L" + std::to_string(i) + ",x";
    }
    for (Long p = 0; p <= c.GVMax; ++p) {
        c.HAxL[p] = p == 2 ? awkwardText("label") : "P" + std::to_string(p + 1);
        c.Symbol[p] = static_cast<Integer>(131 + p % 12);
        c.PointColour[p] = p % 2 ? -1 : 255 * static_cast<Long>(p);
    }
    if (type == -4 || type == -5) {
        for (Long i = 0; i <= c.TNVal; ++i) {
            c.RData[i] = 20 + static_cast<Single>(i);
            c.RDataI[i] = static_cast<Integer>(i % 3 == 0 ? 1 : -1);
            const int x = c.XDataI[i], y = c.RDataI[i];
            // The result is -1 when both flags are -1, 1 when both are 1 or -1 in another mix, and
            // 0 otherwise. Index 1 has -1 and -1 and gives -1; index 0 has -1 and 1 and gives 1;
            // index 3 has 0 and 1 and gives 0.
            c.PGVI[i] =
                static_cast<Integer>(x == -1 && y == -1 ? -1 : ((x == 1 || x == -1) && (y == 1 || y == -1) ? 1 : 0));
        }
        c.strpuColDescription[0] = "Defects \"found\"";
        c.strpuColDescription[1] = "Sample";
        c.blnWavypuChart = true;
    }
    if (pareto > 0) {
        for (Integer j = 1; j <= pareto; ++j) {
            c.ParetoNames[j] = "Cause " + std::to_string(j);
            c.ParetoAbbr[j] = "C" + std::to_string(j);
        }
        // Pareto values lie in XData from index 500, one row of causes per point. With 3 causes,
        // point 2 and cause 1 go to 500 + 2 * 3 + 0 = 506 with the value 3. TNVal must stay below
        // 500, or the point values filled above would share these places.
        for (Long i = 0; i <= c.TNVal; ++i)
            for (Integer j = 1; j <= pareto; ++j) c.XData[500 + i * pareto + j - 1] = static_cast<Single>(i + j);
        c.HideX = 3;
        c.intParetoSpare = 7;
    }
    c.Title[0] = awkwardText("Title");
    c.VAxis[0] = "Weight (g)";
    c.HAxisTitle = "Batch";
    if (type == -3 || type == -1) {
        c.Title[1] = "Range part";
        c.VAxis[1] = "Range";
    }
    // Split, LTGrad and blnTrend count from 1, while SplitRun, SplitNone and NewXV count from 0,
    // hence the j - 1 in the loop. The gradients are eighths, which a Single holds exactly.
    c.SplitP = 9;
    for (Integer j = 1; j <= 9; ++j) {
        c.Split[j] = static_cast<Integer>(j);
        c.SplitRun[j - 1] = static_cast<Integer>(j % 2 ? -1 : 0);
        c.SplitNone[j - 1] = static_cast<Integer>(j == 4 ? -1 : 0);
        c.LTGrad[j] = static_cast<Single>(j) / 8;
        c.NewXV[j - 1] = static_cast<Integer>(j == 9 ? -1 : 0);
        if (type == -1 || type == -3) c.blnTrend[j] = j % 3 == 0;
    }
    c.XV = -1;
    c.ManualLim = -1;
    c.ManualUcl[0] = 10, c.ManualMx[0] = 5, c.ManualLcl[0] = 0;
    c.ManualUcl[1] = 3, c.ManualMx[1] = 1.5f, c.ManualLcl[1] = 0;

    c.DecPl[1] = 2, c.DecPl[2] = 3, c.DecPl[3] = 1, c.DecPl[4] = 3;
    c.NegLcl = -1;
    // A field that the file does not carry for a type has to keep its default here, or a chart
    // read back could not equal this one. The same holds for the other fields set under a type
    // condition.
    if (type == -1) c.Percent = -1;
    // The x also ends the escape before it: a digit or a letter from a to f in its place would be
    // read as part of the hex number.
    c.Symb = "\x83\x84x,\"";  // the symbol sequence is bytes
    c.HAxLNew = -1;
    for (int k = 1; k <= 10; ++k) c.HAxlD[k] = k == 3 ? "a \"b\", c" : "d" + std::to_string(k);
    c.SymbTran = -1;
    if (type == -7) c.CusumTarget = 4.5f;
    c.DPFlag = -1;
    c.TitleCol = 1, c.VAxisCol = 2, c.HAxisCol = 3, c.LAxisCol = 4, c.HAxLCol = 5, c.AxesCol = 6;
    c.LineCol = 7, c.UclCol = 8, c.LclCol = 9, c.MxCol = 10, c.SymbCol = 11, c.DPCol = 12;
    c.GridCol = 12632256, c.StatsCol = 14, c.GTextCol = 15, c.StatsUseCol = -1, c.TitleBox = -1;
    c.TitleFName = "ar\"ial", c.TitleFSize = 18, c.TitleFBold = -1;
    c.VAxisFName = "arial", c.VAxisFSize = 12, c.VAxisFItalic = -1;
    c.LAxisFName = "arial", c.LAxisFSize = 12, c.LAxisFUnder = -1;
    c.HAxisFName = "arial", c.HAxisFSize = 12, c.HAxisFStrike = -1;
    c.HAxLFName = "Liberation Sans", c.HAxlFSize = 8.25f;
    c.StatsFName = "arial", c.StatsFSize = 12;
    c.GTextFName = "arial", c.GTextFSize = 11;
    c.ZeroLine = true;
    if (type == -3) c.SubGpSd = -1, c.blnSubGpLinearTrend = true;
    c.NumPartitions = 3, c.blnAddPartitionNumberToTitle = true, c.intPartitionOption = -1;
    c.NumGraphText = 23;
    for (Integer k = 1; k <= 23; ++k) {
        // Entry 2 has real line breaks; the others have character 127 between their two parts, so
        // both forms occur.
        c.GraphText[k] = k == 2 ? awkwardText("graph") : "text " + std::to_string(k) + Chr(127) + "line 2";
        c.GTextX[k] = k, c.GTextY[k] = -k, c.ToLineX[k] = k * .5f, c.ToLineY[k] = 0;
        c.GTextGType[k] = static_cast<Integer>(k % 2);
        c.GraphTextIndividual_FName[k] = "font" + std::to_string(k);
        c.GraphTextIndividual_FSize[k] = 9.75f;
        c.GraphTextIndividual_FBold[k] = k % 2 == 0;
        c.GraphTextIndividual_Col[k] = k * 1000;
    }
    c.blnDataLocked = true;
    // Omitted label ranges: first 3 count 2, first 500 count 63.
    c.Omissions = std::string(100, ' ');
    // A cell is two bytes with the high one first, so the 100 characters hold 50 cells.
    auto putCell = [&](int k, int code) {
        c.Omissions[2 * k] = static_cast<char>(code / 256);
        c.Omissions[2 * k + 1] = static_cast<char>(code % 256);
    };
    putCell(0, 3 + 2 * 512);
    // The first label sits in the low nine bits and the count above them. 500 + 63 * 512 is 32756,
    // stored as the bytes 127 and 244; the cell before it is 1027, stored as 4 and 3.
    putCell(1, 500 + 63 * 512);
    // The zero cell parts the two ranges from the untouched spaces. A pair of spaces is 8224,
    // which would itself decode as first 32, count 16.
    putCell(2, 0);
    // The whole part counts days and the fraction is the time of day, so .25 is 06:00.
    c.datChartCreated = Date(37000) + 0.25;
    c.strImportDescription = awkwardText("import");
    c.LogNosTitle = "Log no.";
    c.blnLogNosUsed = true;
    c.ReferenceFName = "arial", c.ReferenceFSize = 8.25f, c.ReferenceFItalic = -1;
    c.TolCol = 8388736;
    c.TolUppTextOnGraph = -1, c.TolLowTextOnGraph = 0, c.TolShowLines = -1;
    c.AddDataToLabels = -1, c.AlignLabels = 0, c.AutoTextDirection = -1;
    c.NextHAxLToDiagnose = 4, c.DotPlotLastSplitOptions = -1;
    c.ExDataFileType = 2;
    c.ExDataFileName = "..\\data\\book.xls";
    c.ExDataTable = "Sheet1";
    c.ExDataIndexField = "Date";
    c.ExDataLabelField = "Label";
    for (Integer i = 0; i <= 19; ++i) {
        c.ExDataChartFields[i] = "F" + std::to_string(i);
        c.ExDataQuestionFields[i] = "Q" + std::to_string(i);
        c.ExDataCommentsFields[i] = "C" + std::to_string(i);
        if (type == -3) c.ExDataLogFields[i] = "G" + std::to_string(i);
    }
    // Only the entries up to the link's last field index travel.
    const Integer last = pareto > 0 ? pareto : (type == -4 || type == -5) ? 1 : type == -3 ? Integer(perGroup - 1) : 0;
    // With type -3 and 4 values per sub-group the last index is 3, so entries 4 to 19 are emptied
    // again. With 3 Pareto causes entries 0 to 3 stay, with types -4 and -5 entries 0 and 1, and
    // otherwise entry 0 alone.
    for (Integer i = last + 1; i <= 19; ++i)
        c.ExDataChartFields[i].clear(), c.ExDataQuestionFields[i].clear(), c.ExDataCommentsFields[i].clear(),
            c.ExDataLogFields[i].clear();
    c.ExDataSymbolField = "Sym";
    c.ExDataLastIndex = "2004-03-01";
    c.ExDataLastHAxLPosition = 8;
    c.ExDataSQL = "SELECT *\r\nFROM \"t\"";
    c.ExDataUserSQL = -1;
    c.ExDataUpdateOnStartup = -1;
    c.ExDataLabelFilter = "dd mmm";
    c.ExDataSortByFieldNumber = 2, c.ExDataZeroIsX = -1, c.ExDataIsPercentage = 0;
    c.ExDataRowsAreFields = -1;
    c.ExDataFieldNamesIndexInSheet = "1";
    c.ExDataFirstRecordInSheetIsNames = -1;
    c.ExDataEndIndex = "";
    c.ExDataStartIndex = "1";
    c.ExDataStartHaxlPosition = 0;
    c.intShowUclLclTextState = 1;
    c.ExDataBlnUseAdvancedDLLHandling = true;
    c.ExDataStrCreateObjectName = "Tapline";
    c.ExDataStrAdvancedDetails1 = "advanced";
    c.ExDataStrAdvancedDetails2 = "slice\tyear";
    c.blnScaleReversed = true;
    // Tabs, a semicolon and a line break inside one text show whether it travels whole.
    c.strDLLInfoString[1] = "CyclicVG\t1;12\r\n0";
    c.strDLLInfoString[2] = "Pinpoint\tdata";
    c.blnIgnoreLCL0 = true;
    c.blnIgnoreUCL100 = false;
    c.intShowStats = 1 + 16 + 32;
    c.blnAlignUclLclToDP = true;
    c.intNumberTolerancePairs1Based = 2;
    for (Integer i = 1; i <= 2; ++i) {
        c.blnUppTolSet[i] = true;
        // Pair 1 has only its upper tolerance switched on and pair 2 has both, though each pair
        // gets a lower value, so flag and value can be told apart.
        c.blnLowTolSet[i] = i == 2;
        c.sngUppTol[i] = 10.5f * i;
        c.sngLowTol[i] = -1.5f;
        c.lngUppTolColour[i] = 255;
        c.lngLowTolColour[i] = 65280;
        c.intTolUntilHaxL[i] = static_cast<Integer>(i == 1 ? 4 : -1);
    }
    c.UseRealSDCapab = true;
    c.blnZFactor = true;
    c.blnTargetWithin = false;
    c.intNumberSegments1Based[2] = 3;
    c.intRefLineGroupGType[2] = 1;
    c.strRefLineText[2] = "Ref \"two\"";
    // Only group 2 has segments, counted from 1. Segment 2 is marked unused but still gets values.
    // The first two run until labels 2 and 4, and the last holds -1 in place of a position.
    for (Integer s = 1; s <= 3; ++s) {
        c.blnSegmentUsed(2, s) = s != 2;
        c.sngRefLineValueAtStartOfSegment(2, s) = s;
        c.sngRefLineValueAtEndOfSegment(2, s) = s + .5f;
        c.lngRefLineColour(2, s) = 128 * s;
        c.intRefLineSegmentUntilHaxL(2, s) = static_cast<Integer>(s == 3 ? -1 : 2 * s);
    }
    c.strDefaultPictureFromAddOn = "Picture";
    c.blnUclMaximumUsed = true, c.sngUclMaximum = 100;
    c.blnLclMinimumUsed = false, c.sngLclMinimum = -5;
    c.ExDatablnUpdateFROM1stInExternalData = true;
    c.ExDatablnUpdateINTO1stInVG = false;
    // This value and the shift total of 100000 below do not fit in 16 bits, so narrowing them on
    // the way would change them.
    c.ExDatalngUpdateOptions = -70000;
    c.strUserHyperlink = "..\\reports\\chart.htm";
    c.strUserHyperlinkCaption = "Report, \"weekly\"";
    c.blnUserHyperlinkRelative = true;
    c.ExDataFileNameLastKnownAbsolute = "/home/user/data/book.xls";
    c.lngShiftedAlongTotal = 100000;
    c.lngExDataShiftedAlongTotal = -3;
    c.strDrillDownSQL = "WHERE Label = 'xx'";
    c.strDrillDownReplacement = "xx";
    c.lngDrillDownReplaceType = 1;
    return c;
}

// A chart of the type and sizes whose every field of the field table holds a value of its own
// (ChartFieldFiller, seed 1), with what the file's layout needs to stay readable: splits
// within their table, scales whose power of ten is a Single, the link of the file type given.
inline WorkingChart filledChart(Integer type, Integer TNVal, Integer NSam, Integer pareto, Integer fileType,
                                Integer splits = 9) {
    // The sizes are passed as highest indexes, unlike the counts richChart takes: nine points are
    // TNVal 8 here. They are set before the arrays are sized and filled.
    WorkingChart c;
    c.CType = type;
    c.TNVal = TNVal;
    c.NSam = NSam;
    c.ParetoNumber = pareto;
    c.GVMax = type == -3 ? NSam : TNVal;
    c.blnLogNosUsed = true;
    c.NumGraphText = 23;
    c.intNumberTolerancePairs1Based = 2;
    // Group 1 gets no segments and group 4 gets three, so the empty case is covered too.
    for (Long g = 1; g <= 4; ++g) c.intNumberSegments1Based[g] = static_cast<Integer>(g - 1);
    ResizeChartArrays(c);
    testing::FillEveryChartField(c, 1);
    // These follow the fill so that they replace the values it gave; set earlier, they could be
    // overwritten.
    c.SplitP = splits;
    c.pt[0] = 0;
    c.pt[1] = 0;
    c.ExDataFileType = fileType;
    return c;
}

}  // namespace vg::test
