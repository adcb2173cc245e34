// The payloads byte by byte. The expected bytes are spelt out here row by row from the record
// layout, with an encoder of their own, so that a field written in the wrong place, with the
// wrong type or under the wrong condition shows even though writer and reader would still
// agree with each other.
#include <bit>
#include <cstdint>
#include <cstring>

#include "runtime/cp1252.h"
#include "tests/varigram/undo/undo_test_support.h"
#include "varigram/undo/undo_payloads.h"

namespace vg::testing {
namespace {

// Little-endian fields and counted Windows-1252 texts, appended one after another.
struct Bytes {
    // Everything written so far, in order. The helpers append to the end and leave earlier bytes
    // alone, so the order of the calls is the layout being claimed.
    std::string b;
    // Low byte first: 258 is 0x0102 and goes out as 02 01. Narrowing to a signed 16-bit value
    // before going unsigned makes negatives two's complement, so -3 becomes FD FF.
    void i16(int v) {
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        b.push_back(char(u & 0xFF));
        b.push_back(char(u >> 8));
    }
    // A boolean takes two bytes, with true as -1 (FF FF) and false as 00 00. Writing 1 for true
    // would give 01 00 and fail the comparison.
    void flag(bool v) { i16(v ? -1 : 0); }
    // Exactly four bytes, whatever the width of long on the platform, because the value is cut to
    // 32 bits before the shifts.
    void i32(long v) {
        const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
        for (int i = 0; i < 4; ++i) b.push_back(char((u >> (8 * i)) & 0xFF));
    }
    // The bit pattern is written, not a converted number: 1.0f is 0x3F800000 and goes out as 00 00
    // 80 3F. Comparing bits also means that a value rounded on its way through the writer would
    // show.
    void f32(float v) {
        const auto u = std::bit_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b.push_back(char((u >> (8 * i)) & 0xFF));
    }
    // The same scheme over eight bytes, used for the two chart dates.
    void f64(double v) {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) b.push_back(char((u >> (8 * i)) & 0xFF));
    }
    // The count is taken after the conversion, so it counts bytes in the file and not UTF-8 bytes.
    // "t250 é" holds seven bytes in UTF-8 but is written as 06 00 and six bytes. An empty text is
    // still two bytes, 00 00.
    void text(const std::string& utf8) {
        const std::string ansi = Utf8ToCp1252(utf8);
        i16(int(ansi.size()));
        b += ansi;
    }
    // Counted like text() but copied unconverted, for strings that hold raw byte values instead of
    // readable UTF-8.
    void bytes(const std::string& raw) {
        i16(int(raw.size()));
        b += raw;
    }
    // A fixed field of 100 bytes with no count in front. Longer input is cut and shorter input is
    // padded with spaces, so 3 bytes are followed by 97 spaces and an empty string becomes 100
    // spaces. Zero bytes inside the input are kept, as the string's length decides and not a
    // terminator.
    void text100(const std::string& raw) {
        b += raw.substr(0, 100) + std::string(100 - std::min<std::size_t>(raw.size(), 100), ' ');
    }
};

// Highest index of the per-point arrays, to be used inclusively. For type -3 the points are
// sub-groups: with TNVal 7 and NSam 3 the loops run from 0 to 3, four entries, although there are
// eight data values.
Long lastPoint(const WorkingChart& c) { return c.CType == -3 ? c.NSam : c.TNVal; }

// Eight groups of the same six fields. The four style values are written as plain 16-bit numbers
// and not through flag(), so whatever number the chart holds must come out unchanged, not turned
// into -1 or 0. The vertical axis is followed by LAxis and then HAxis, which is not the order of
// the colours.
void fontGroups(Bytes& e, const WorkingChart& c) {
    const auto group = [&e](const std::string& name, float size, int bold, int italic, int under, int strike) {
        e.text(name);
        e.f32(size);
        e.i16(bold);
        e.i16(italic);
        e.i16(under);
        e.i16(strike);
    };
    group(c.TitleFName, c.TitleFSize, c.TitleFBold, c.TitleFItalic, c.TitleFUnder, c.TitleFStrike);
    group(c.VAxisFName, c.VAxisFSize, c.VAxisFBold, c.VAxisFItalic, c.VAxisFUnder, c.VAxisFStrike);
    group(c.LAxisFName, c.LAxisFSize, c.LAxisFBold, c.LAxisFItalic, c.LAxisFUnder, c.LAxisFStrike);
    group(c.HAxisFName, c.HAxisFSize, c.HAxisFBold, c.HAxisFItalic, c.HAxisFUnder, c.HAxisFStrike);
    group(c.HAxLFName, c.HAxlFSize, c.HAxlFBold, c.HAxlFItalic, c.HAxlFUnder, c.HAxlFStrike);
    group(c.StatsFName, c.StatsFSize, c.StatsFBold, c.StatsFItalic, c.StatsFUnder, c.StatsFStrike);
    group(c.GTextFName, c.GTextFSize, c.GTextFBold, c.GTextFItalic, c.GTextFUnder, c.GTextFStrike);
    group(c.ReferenceFName, c.ReferenceFSize, c.ReferenceFBold, c.ReferenceFItalic, c.ReferenceFUnder,
          c.ReferenceFStrike);
}

// Here HAxisCol comes before LAxisCol, the reverse of the font groups. Both the colour payload and
// the whole-chart record use this list, so a change here moves the expectation for both.
void thirteenColours(Bytes& e, const WorkingChart& c) {
    for (long v : {c.TitleCol, c.VAxisCol, c.HAxisCol, c.LAxisCol, c.HAxLCol, c.AxesCol, c.LineCol, c.UclCol, c.LclCol,
                   c.MxCol, c.SymbCol, c.DPCol, c.GridCol})
        e.i32(v);
}

// The smaller kinds, from the list of payloads by kind.
std::string expectedSmallKind(const WorkingChart& c, Integer kind) {
    Bytes e;
    // The per-point loops below take this bound, while the comments of kind 13 run to TNVal. For a
    // sub-group chart the two differ.
    const Long m = lastPoint(c);
    switch (kind) {
        case 2:
            thirteenColours(e, c);
            fontGroups(e, c);
            e.i32(c.TolCol);
            // The segment counts are not part of these bytes, so the colours can only be split up
            // again by someone who already knows the counts. A group with count 0 adds nothing;
            // with two segments in group 2 alone, this step adds eight bytes.
            for (Long r = 1; r <= 4; ++r)
                for (Long s = 1; s <= c.intNumberSegments1Based[r]; ++s) e.i32(c.lngRefLineColour(r, s));
            e.i32(c.StatsCol);
            e.i16(c.StatsUseCol);
            e.i16(c.TitleBox);
            e.i32(c.GTextCol);
            // The number of points is not written either; it has to follow from the chart the
            // payload belongs to.
            for (Long i = 0; i <= m; ++i) e.i32(c.PointColour[i]);
            break;
        case 3:
            e.i16(c.HAxLT);
            e.i16(c.HAxlV);
            for (Long i = 1; i <= 10; ++i) e.text(c.HAxlD[i]);
            e.i16(c.HAxLNew);
            for (Long i = 0; i <= m; ++i) e.text(c.HAxL[i]);
            // This is the fixed 100-byte form, not a counted text, so the two fields after it sit
            // at a fixed distance from its start.
            e.text100(c.Omissions);
            e.i16(c.AddDataToLabels);
            e.i16(c.AlignLabels);
            break;
        case 6:
            // Copied without conversion: passing these bytes through the UTF-8 conversion could
            // change both their values and their count.
            e.bytes(c.Symb);
            e.i16(c.SymbTran);
            for (Long i = 0; i <= m; ++i) e.i16(c.Symbol[i]);
            break;
        case 7:
            // Title and axis text alternate by index, 0 then 1, the order they also have in the
            // whole-chart record. The horizontal title stands last here but far ahead of them
            // there.
            e.text(c.Title[0]);
            e.text(c.VAxis[0]);
            e.text(c.Title[1]);
            e.text(c.VAxis[1]);
            e.text(c.HAxisTitle);
            break;
        // The one single-field kind that is a boolean, hence FF FF or 00 00. Kinds 9 to 11 write
        // the number itself.
        case 8: e.flag(c.blnDataLocked); break;
        case 9: e.i16(c.DPFlag); break;
        case 10: e.i16(c.NegLcl); break;
        case 11: e.i16(c.DecPl[1]); break;
        case 13:
            // Comments belong to data values and not to plotted points, so the bound is TNVal even
            // for type -3. An empty comment still takes its two count bytes, which keeps the later
            // ones at their places.
            for (Long i = 0; i <= c.TNVal; ++i) e.text(c.Comments[i]);
            break;
        default: break;
    }
    return e.b;
}

// Kinds 0 and 12, row by row. The record's names are the chart slot's names; the working
// chart's own names stand beside them where they differ.
std::string expectedWholeChart(const WorkingChart& c, Integer kind) {
    // The number at the end of a line is the row of the record; a line without one continues the
    // row above it. The kind matters in one place, at rows 60 and 61, and the rest is the same for
    // 0 and 12.
    Bytes e;
    e.i16(c.PlaceF);                    // 1
    e.f32(c.sngGridRowHeight);          // 2 GrdRowHghts
    e.f32(c.sngGridColWidth);           //   GrdColWdths
    e.f32(c.sngGridLeftOffset);         //   GrdColWdths0
    e.i16(c.intSideGraphLeft);          // 3 MGraphLAxis
    e.i16(c.intSideGraphFirstPoint);    //   MLeft
    e.i16(c.intSideGraphPointsShown);   //   MWidth
    e.i16(c.intSideGraphRight);         //   MRight
    e.i16(c.intSideGraphTop);           //   MGraphTop
    e.i16(c.intSideGraphBottom);        //   MGraphBot
    e.i16(c.intSideGraphWidth);         //   MGraphWdth
    e.i16(c.intSideGraphScalePoint);    //   OldMLeft
    e.i16(c.intSideGraphMarkedPoint);   //   MSelPlace
    e.flag(c.blnSideGraphMarkPoint);    //   MSel
    e.i16(c.intSideGraphPointSpacing);  //   Meds
    e.i16(c.intSideGraphLastPoint);     //   MAxisE
    e.flag(c.blnLimitsUpdated);         //   MLimShow
    // The two arrays are interleaved, one pair for each index from 0 to 50, giving 51 pairs or 408
    // bytes. Writing one array after the other would have the same length but a different order.
    for (Long i = 0; i <= 50; ++i) {    // 4
        e.f32(c.LTGrad[i]);
        e.f32(c.hBar[i]);
    }
    e.flag(c.blnChartChanged);  // 5
    e.i16(c.NVal);              // 6
    e.i16(c.NSam);
    e.i16(c.MedFlag);  // 7
    e.i16(c.TNVal);    // 8
    e.i16(c.SplitP);
    e.i16(c.XV);                        //   ExtraVF
    e.text(c.HAxisTitle);               // 9
    e.i16(c.CType);                     // 10
    e.flag(c.blnMaxScaleValueAuto[0]);  // 11
    e.flag(c.blnMaxScaleValueAuto[1]);
    e.flag(c.blnMinScaleValueAuto[0]);
    e.flag(c.blnMinScaleValueAuto[1]);
    e.i16(c.NegLcl);
    e.i16(c.AxisE);  // 12
    e.i16(c.GraphLAxis);
    e.i16(c.HAxLT);
    e.text(c.strVarigramFileName);           // 13
    e.flag(c.blnVarigramFileNameSetByUser);  // 14
    e.i16(c.DatIn);
    e.i16(c.DPFlag);
    e.i16(c.GType);                                     // 15
    e.i16(c.HAxlV);                                     // 16
    for (Long i = 1; i <= 10; ++i) e.text(c.HAxlD[i]);  // 17
    e.i16(c.HAxLNew);                                   // 18
    e.bytes(c.Symb);                                    // 19
    e.i16(c.SymbTran);                                  // 20
    e.i16(c.ELen);                                      // 21
    e.i16(c.Percent);                                   // 22
    // Index 0 is left out here, unlike row 4. Each of the 50 entries is six singles, with the
    // upper and lower limit paired for second index 0 and then for 1, 1200 bytes in all.
    for (Long i = 1; i <= 50; ++i) {                    // 23
        e.f32(c.Mr[i]);
        e.f32(c.mx[i]);
        e.f32(c.Ucl(i, 0));
        e.f32(c.Lcl(i, 0));
        e.f32(c.Ucl(i, 1));
        e.f32(c.Lcl(i, 1));
    }
    // Everything for index 0 comes before anything for index 1: eleven singles and then the two
    // counted texts. Because the texts vary in length, the second half has no fixed offset.
    for (Long j = 0; j <= 1; ++j) {  // 24
        for (float v : {c.Maxx[j], c.Minx[j], c.AMaxx[j], c.AMinx[j], c.sngMinScaleValue[j], c.sngMaxScaleValue[j],
                        c.Rstp[j], c.Rtim[j], c.Rtim1[j], c.Pr[j], c.pt[j]})
            e.f32(v);
        e.text(c.Title[j]);
        e.text(c.VAxis[j]);
    }
    for (Long i = 0; i <= 50; ++i) {  // 25
        e.i16(c.Split[i]);
        e.i16(c.SplitRun[i]);
        e.i16(c.SplitNone[i]);
        e.i16(c.NewXV[i]);
    }
    for (Long i = 1; i <= 4; ++i) e.i16(c.DecPl[i]);                                                         // 26
    for (int v : {int(c.Gdpl), int(c.GVMax), int(c.GraphTop), int(c.GraphBot), int(c.GraphWdth)}) e.i16(v);  // 27
    e.flag(c.blnGridBlockSelected);        //   SelChanged
    // Covers the ordinary data, from index 0 to TNVal. The values kept from index 500 upwards in
    // the same two arrays come later, in rows 52 and 53, and only with Pareto categories.
    for (Long i = 0; i <= c.TNVal; ++i) {  // 28
        e.f32(c.XData[i]);
        e.i16(c.XDataI[i]);
    }
    // Type -3 holds two results for each sub-group, so the last index is 2 * NSam + 1: NSam 3
    // gives 0 to 7, eight values for four groups. Every other type has one for each data value.
    const Long r = c.CType == -3 ? 2 * Long(c.NSam) + 1 : c.TNVal;  // 29
    for (Long i = 0; i <= r; ++i) e.f32(c.RData[i]);
    // GV and PGVI are present for these three types alone. No marker in the row says so: the type
    // written in row 10 decides it, and a writer and reader that disagreed on the list would lose
    // their place from the first point on.
    const bool plotted = c.CType == -4 || c.CType == -5 || c.CType == -7;
    // All fields of one point stand together before the next point begins. The smaller kinds 2, 3
    // and 6 write the same colours, labels and symbols as separate runs.
    for (Long i = 0; i <= lastPoint(c); ++i) {  // 30
        e.i16(c.RDataI[i]);
        e.i16(c.Symbol[i]);
        e.i32(c.PointColour[i]);
        e.text(c.HAxL[i]);
        if (plotted) {
            e.f32(c.GV[i]);
            e.i16(c.PGVI[i]);
        }
        e.f32(c.GR[i]);
    }
    thirteenColours(e, c);  // 31
    fontGroups(e, c);       // 32
    e.i32(c.TolCol);        // 33
    e.i32(c.StatsCol);
    e.i16(c.StatsUseCol);  // 34
    e.i16(c.TitleBox);
    e.i32(c.GTextCol);               // 35
    e.i16(c.intScatterChartSlot);    // 36 ScatsWai
    e.i16(c.intScatterGType);        //    ScatsGType
    // Here, unlike in kind 2, the count is written ahead of the segments. A group with no segments
    // still has its count, type and text, so all four groups are present.
    for (Long g = 1; g <= 4; ++g) {  // 37
        e.i16(c.intNumberSegments1Based[g]);
        e.i16(c.intRefLineGroupGType[g]);
        e.text(c.strRefLineText[g]);
        for (Long s = 1; s <= c.intNumberSegments1Based[g]; ++s) {
            e.flag(c.blnSegmentUsed(g, s));
            e.f32(c.sngRefLineValueAtStartOfSegment(g, s));
            e.f32(c.sngRefLineValueAtEndOfSegment(g, s));
            e.i32(c.lngRefLineColour(g, s));
            e.i16(c.intRefLineSegmentUntilHaxL(g, s));
        }
    }
    e.flag(c.ZeroLine);               // 38
    e.i16(c.intShowUclLclTextState);  // 39
    e.i16(c.TolUppTextOnGraph);       // 40
    e.i16(c.TolLowTextOnGraph);
    e.i16(c.TolShowLines);
    e.i16(c.ManualLim);              // 41
    for (Long j = 0; j <= 1; ++j) {  // 42
        e.f32(c.ManualUcl[j]);
        e.f32(c.ManualMx[j]);
        e.f32(c.ManualLcl[j]);
    }
    e.i16(c.SubGpSd);  // 43
    e.flag(c.blnSubGpLinearTrend);
    e.i16(c.NumPartitions);                       // 44
    e.flag(c.blnAddPartitionNumberToTitle);       // 45
    e.i16(c.intPartitionOption);                  //    TwoPartsPerPage
    // This count serves two loops: the texts directly below and their individual fonts in row 97,
    // which carry no count of their own.
    e.i16(c.NumGraphText);                        // 46
    for (Long i = 1; i <= c.NumGraphText; ++i) {  // 47
        e.text(c.GraphText[i]);
        e.f32(c.ToLineX[i]);
        e.f32(c.ToLineY[i]);
        e.f32(c.GTextX[i]);
        e.f32(c.GTextY[i]);
        e.i16(c.GTextGType[i]);
    }
    e.flag(c.blnDataLocked);  // 48
    e.i16(c.ParetoNumber);    // 49
    // The number itself is written even when it is 0, and then rows 50 to 53 are absent. When it
    // is above 0 all 18 names and abbreviations follow, however many categories are in use.
    if (c.ParetoNumber > 0) {
        for (Long i = 1; i <= 18; ++i) {  // 50
            e.text(c.ParetoNames[i]);
            e.text(c.ParetoAbbr[i]);
        }
        e.i16(c.HideX);                      // 51
        // The category values lie flat from index 500, with the categories of one data value side
        // by side. For two categories, i = 1 and j = 2 give 500 + 1 * 2 + 2 - 1 = 503. With TNVal
        // 3 the loops cover 500 to 507, eight singles.
        for (Long i = 0; i <= c.TNVal; ++i)  // 52
            for (Long j = 1; j <= c.ParetoNumber; ++j) e.f32(c.XData[500 + i * c.ParetoNumber + j - 1]);
        // One number for each data value, not for each category, so the index steps by one.
        for (Long i = 0; i <= c.TNVal; ++i) e.i16(c.XDataI[500 + i]);  // 53
    }
    e.text100(c.Omissions);    // 54
    e.f64(c.datChartCreated);  // 55
    e.f64(c.datChartSaved);
    e.text(c.strImportDescription);  // 56
    e.i16(c.OpenOrder);              // 57
    e.flag(c.blnLogNosUsed);         // 58
    e.text(c.LogNosTitle);           // 59
    // Kind 12 leaves out the log numbers and comments. The flag and title of rows 58 and 59 are
    // still written for it, so that flag does not promise log numbers in a record of kind 12.
    if (kind == 0) {
        if (c.blnLogNosUsed)  // 60
            for (Long i = 0; i <= c.TNVal; ++i) e.text(c.LogNos[i]);
        for (Long i = 0; i <= c.TNVal; ++i) e.text(c.Comments[i]);  // 61
    }
    e.i16(c.ExDataFileType);  // 62
    // Type 0 ends the link section after its two bytes, and row 79 follows at once. Any other
    // value brings in all of rows 63 to 78, whichever value it is.
    if (c.ExDataFileType != 0) {
        for (const std::string* t :
             {&c.ExDataFileName, &c.ExDataTable, &c.ExDataIndexField, &c.ExDataLabelField})  // 63
            e.text(*t);
        // Four texts for each of 20 slots, written even when empty. Skipping an empty one would
        // move all later fields, since nothing in the record tells which slots are filled.
        for (Long i = 0; i <= 19; ++i) {  // 64
            e.text(c.ExDataChartFields[i]);
            e.text(c.ExDataQuestionFields[i]);
            e.text(c.ExDataCommentsFields[i]);
            e.text(c.ExDataLogFields[i]);
        }
        e.text(c.ExDataSymbolField);  // 65
        e.text(c.ExDataLastIndex);
        e.i16(c.ExDataLastHAxLPosition);  // 66
        e.text(c.ExDataSQL);              // 67
        e.i16(c.ExDataUserSQL);           // 68
        e.i16(c.ExDataUpdateOnStartup);
        e.text(c.ExDataLabelFilter);       // 69
        e.i16(c.ExDataSortByFieldNumber);  // 70
        e.i16(c.ExDataZeroIsX);
        e.i16(c.ExDataIsPercentage);
        e.i16(c.ExDataRowsAreFields);
        e.text(c.ExDataOtherBeforeFileName);  // 71
        e.text(c.ExDataOtherAfterFileName);
        e.i16(c.ExDataFirstRecordInSheetIsNames);  // 72
        e.text(c.ExDataFieldNamesIndexInSheet);    // 73
        e.text(c.ExDataEndIndex);
        e.text(c.ExDataStartIndex);
        e.i16(c.ExDataStartHaxlPosition);           // 74
        e.flag(c.ExDataBlnUseAdvancedDLLHandling);  // 75
        e.text(c.ExDataStrCreateObjectName);        // 76
        e.text(c.ExDataStrAdvancedDetails1);
        e.text(c.ExDataStrAdvancedDetails2);
        e.flag(c.ExDatablnUpdateFROM1stInExternalData);  // 77
        e.flag(c.ExDatablnUpdateINTO1stInVG);
        e.i32(c.ExDatalngUpdateOptions);
        e.text(c.ExDataFileNameLastKnownAbsolute);  // 78
        e.flag(c.blnExDataLastKnownPath_DontAskAgain);
        e.i32(c.lngExDataShiftedAlongTotal);
    }
    e.i16(c.AddDataToLabels);  // 79
    e.i16(c.AlignLabels);
    e.i16(c.AutoTextDirection);        // 80
    e.i16(c.NextHAxLToDiagnose);       // 81
    e.i16(c.DotPlotLastSplitOptions);  // 82
    e.flag(c.blnZFactor);
    e.flag(c.blnTargetWithin);
    e.flag(c.blnScaleReversed);
    // The number of texts is itself part of the record, 1E 00, and all 30 follow even if they are
    // empty.
    e.i16(30);                                                     // 83
    for (Long i = 1; i <= 30; ++i) e.text(c.strDLLInfoString[i]);  // 84
    e.text(c.strpuColDescription[0]);                              // 85
    e.text(c.strpuColDescription[1]);
    e.flag(c.blnIgnoreLCL0);  // 86
    e.flag(c.blnIgnoreUCL100);
    for (Long i = 1; i <= 50; ++i) e.flag(c.blnTrend[i]);  // 87
    e.i16(c.intShowStats);                                 // 88
    e.flag(c.blnAlignUclLclToDP);                          // 89
    // The two flags alternate by index, four bytes for each of the 50 entries, unlike the single
    // run of blnTrend flags in row 87.
    for (Long i = 1; i <= 50; ++i) {                       // 90
        e.flag(c.blnUCLForced100[i]);
        e.flag(c.blnLCLForcedZero[i]);
    }
    e.flag(c.blnWavypuChart);  // 91
    e.flag(c.blnWavyOnlyWhenNeeded);
    e.i16(c.intNumberTolerancePairs1Based);                        // 92
    // The tolerance values are written whether or not their flags are set, so each pair takes the
    // same 26 bytes: two flags, two singles, two zeros, two colours and one position.
    for (Long k = 1; k <= c.intNumberTolerancePairs1Based; ++k) {  // 93
        e.flag(c.blnUppTolSet[k]);
        e.flag(c.blnLowTolSet[k]);
        e.f32(c.sngUppTol[k]);
        e.f32(c.sngLowTol[k]);
        // Two zero words stand here whatever the chart holds. They take up four bytes, and without
        // them the colours would start too early.
        e.i16(0);
        e.i16(0);
        e.i32(c.lngUppTolColour[k]);
        e.i32(c.lngLowTolColour[k]);
        e.i16(c.intTolUntilHaxL[k]);
    }
    e.flag(c.UseRealSDCapab);  // 94
    // These two flags were already written in row 82. They appear a second time with the same
    // values, and leaving out either copy would shift what follows.
    e.flag(c.blnZFactor);
    e.flag(c.blnTargetWithin);
    e.text(c.strDefaultPictureFromAddOn);  // 95
    e.flag(c.blnUclMaximumUsed);           // 96
    e.f32(c.sngUclMaximum);
    e.flag(c.blnLclMinimumUsed);
    e.f32(c.sngLclMinimum);
    // These style values go through flag(), where the eight chart-wide font groups write plain
    // numbers. The number of entries comes from row 46.
    for (Long i = 1; i <= c.NumGraphText; ++i) {  // 97
        e.text(c.GraphTextIndividual_FName[i]);
        e.f32(c.GraphTextIndividual_FSize[i]);
        e.flag(c.GraphTextIndividual_FBold[i]);
        e.flag(c.GraphTextIndividual_FItalic[i]);
        e.flag(c.GraphTextIndividual_FUnder[i]);
        e.flag(c.GraphTextIndividual_FStrike[i]);
        e.i32(c.GraphTextIndividual_Col[i]);
    }
    e.text(c.strUserHyperlink);  // 98
    e.text(c.strUserHyperlinkCaption);
    // The record stores the opposite of the chart's field, so a relative link is written as 00 00.
    // fillDistinct sets the field to true, which makes a missing negation come out as FF FF and
    // fail.
    e.flag(!c.blnUserHyperlinkRelative);  // 99 blnHyperLinkIsAbsolute
    e.i32(c.lngShiftedAlongTotal);        // 100
    e.text(c.strDrillDownSQL);            // 101
    e.text(c.strDrillDownReplacement);
    e.i32(c.lngDrillDownReplaceType);  // 102
    return e.b;
}

// Gives a byte offset because most of a payload is not readable text. If one string is the
// beginning of the other, no byte differs and the two lengths are reported instead, which points
// to a field missing or added at the end.
std::string firstDifference(const std::string& got, const std::string& want) {
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        if (got[i] != want[i]) return "first difference at byte " + std::to_string(i);
    return "lengths " + std::to_string(got.size()) + " and " + std::to_string(want.size());
}

// A new writer for each call, so a payload cannot contain bytes of the one before it. The string
// is built from pointer and size because payloads are full of zero bytes, at which a plain C
// string would stop.
std::string written(const WorkingChart& c, Integer kind) {
    RecordWriter w;
    WritePayload(w, c, kind);
    return std::string(w.data(), w.size());
}

// A chart whose fields hold values that differ from their neighbours, in a given shape.
void fillDistinct(WorkingChart& c, Integer CType, Integer TNVal, Integer NSam, Integer pareto, bool link) {
    // This comes first, as the assignments below replace what it sets. The shape fields follow,
    // then ResizeChartArrays, and the elements are filled after that so that nothing is written
    // before the arrays have been resized for the new shape.
    fillRunChart(c, TNVal);
    c.CType = CType;
    c.NSam = NSam;
    c.ParetoNumber = pareto;
    ResizeChartArrays(c);
    // The same bound as lastPoint(). It limits the per-point loop further down and is also a field
    // of row 27.
    c.GVMax = CType == -3 ? NSam : TNVal;
    // Both lambdas advance one counter, so a whole number and a single do not share a value: 101,
    // then 102.25, then 103. Exchanging two fields filled this way therefore changes the bytes.
    // The quarter is exact in binary and makes a single written as an integer visible.
    Integer n = 100;
    const auto next = [&n] { return ++n; };
    const auto nextF = [&n] { return Single(++n) + 0.25f; };
    // The last four entries set bold, italic, underline and strike-through in four different font
    // groups, so each position within a group is tested with a value of its own.
    for (Integer* v : {&c.PlaceF,
                       &c.intSideGraphLeft,
                       &c.intSideGraphFirstPoint,
                       &c.intSideGraphPointsShown,
                       &c.intSideGraphRight,
                       &c.intSideGraphTop,
                       &c.intSideGraphBottom,
                       &c.intSideGraphWidth,
                       &c.intSideGraphScalePoint,
                       &c.intSideGraphMarkedPoint,
                       &c.intSideGraphPointSpacing,
                       &c.intSideGraphLastPoint,
                       &c.NVal,
                       &c.MedFlag,
                       &c.SplitP,
                       &c.XV,
                       &c.NegLcl,
                       &c.AxisE,
                       &c.GraphLAxis,
                       &c.HAxLT,
                       &c.DatIn,
                       &c.DPFlag,
                       &c.GType,
                       &c.HAxlV,
                       &c.HAxLNew,
                       &c.SymbTran,
                       &c.ELen,
                       &c.Percent,
                       &c.Gdpl,
                       &c.GraphTop,
                       &c.GraphBot,
                       &c.GraphWdth,
                       &c.StatsUseCol,
                       &c.TitleBox,
                       &c.intScatterChartSlot,
                       &c.intScatterGType,
                       &c.intShowUclLclTextState,
                       &c.TolUppTextOnGraph,
                       &c.TolLowTextOnGraph,
                       &c.TolShowLines,
                       &c.ManualLim,
                       &c.SubGpSd,
                       &c.NumPartitions,
                       &c.intPartitionOption,
                       &c.HideX,
                       &c.OpenOrder,
                       &c.AddDataToLabels,
                       &c.AlignLabels,
                       &c.AutoTextDirection,
                       &c.NextHAxLToDiagnose,
                       &c.DotPlotLastSplitOptions,
                       &c.intShowStats,
                       &c.TitleFBold,
                       &c.VAxisFItalic,
                       &c.HAxlFUnder,
                       &c.ReferenceFStrike})
        *v = next();
    for (Single* v : {&c.sngGridRowHeight, &c.sngGridColWidth, &c.sngGridLeftOffset, &c.TitleFSize, &c.VAxisFSize,
                      &c.LAxisFSize, &c.HAxisFSize, &c.HAxlFSize, &c.StatsFSize, &c.GTextFSize, &c.ReferenceFSize,
                      &c.sngUclMaximum, &c.sngLclMinimum})
        *v = nextF();
    // Values above 65535 need more than 16 bits, so a colour or count written as a two-byte field
    // loses its upper half and shows.
    for (Long* v : {&c.TitleCol, &c.VAxisCol, &c.HAxisCol, &c.LAxisCol, &c.HAxLCol, &c.AxesCol, &c.LineCol, &c.UclCol,
                    &c.LclCol, &c.MxCol, &c.SymbCol, &c.DPCol, &c.GridCol, &c.TolCol, &c.StatsCol, &c.GTextCol,
                    &c.lngShiftedAlongTotal, &c.lngDrillDownReplaceType})
        *v = 70000 + next();
    for (std::string* t :
         {&c.HAxisTitle, &c.TitleFName, &c.VAxisFName, &c.LAxisFName, &c.HAxisFName, &c.HAxLFName, &c.StatsFName,
          &c.GTextFName, &c.ReferenceFName, &c.strImportDescription, &c.LogNosTitle, &c.strDefaultPictureFromAddOn,
          &c.strUserHyperlink, &c.strUserHyperlinkCaption, &c.strDrillDownSQL, &c.strDrillDownReplacement})
        *t = "t" + std::to_string(next()) + " \xC3\xA9";  // an e with acute accent: one byte in the file
    // Where two flags stand next to each other in the record, such as blnIgnoreLCL0 and
    // blnIgnoreUCL100, one is set here and the other left as it was. Setting both would hide an
    // exchange of the two.
    c.blnSideGraphMarkPoint = true;
    c.blnGridBlockSelected = true;
    c.blnMaxScaleValueAuto[1] = true;
    c.blnMinScaleValueAuto[0] = true;
    c.blnSubGpLinearTrend = true;
    c.blnAddPartitionNumberToTitle = true;
    c.blnTargetWithin = true;
    c.blnIgnoreUCL100 = true;
    c.blnWavyOnlyWhenNeeded = true;
    c.UseRealSDCapab = true;
    c.blnLclMinimumUsed = true;
    c.blnUserHyperlinkRelative = true;
    // Index 0 is included, as rows 4 and 25 write it. The limits in the next loop begin at 1, as
    // row 23 does.
    for (Long i = 0; i <= 50; ++i) {
        c.LTGrad[i] = nextF();
        c.hBar[i] = nextF();
        c.Split[i] = next();
        c.SplitRun[i] = next();
        c.SplitNone[i] = next();
        c.NewXV[i] = next();
    }
    for (Long i = 1; i <= 50; ++i) {
        c.Mr[i] = nextF();
        c.mx[i] = nextF();
        c.Ucl(i, 0) = nextF();
        c.Ucl(i, 1) = nextF();
        c.Lcl(i, 0) = nextF();
        c.Lcl(i, 1) = nextF();
        // Different patterns for the flag arrays: true at 3, 6, 9 up to 48 here, and at even
        // indices for the upper limits. A start one index off would change the bytes.
        c.blnTrend[i] = i % 3 == 0;
        c.blnUCLForced100[i] = i % 2 == 0;
    }
    for (Long j = 0; j <= 1; ++j) {
        for (Single* v : {&c.Maxx[j], &c.Minx[j], &c.AMaxx[j], &c.AMinx[j], &c.sngMinScaleValue[j],
                          &c.sngMaxScaleValue[j], &c.Rstp[j], &c.Rtim[j], &c.Rtim1[j], &c.Pr[j], &c.pt[j],
                          &c.ManualUcl[j], &c.ManualMx[j], &c.ManualLcl[j]})
            *v = nextF();
        c.Title[j] = "title " + std::to_string(j);
        c.VAxis[j] = "axis " + std::to_string(j);
        c.strpuColDescription[j] = "column " + std::to_string(j);
    }
    for (Long i = 1; i <= 4; ++i) c.DecPl[i] = next();
    for (Long i = 1; i <= 10; ++i) c.HAxlD[i] = "d" + std::to_string(i);
    for (Long i = 0; i <= TNVal; ++i) {
        c.XData[i] = nextF();
        c.XDataI[i] = next();
        // Odd indices get a text and even ones stay empty, so empty texts are tested between
        // filled ones and a writer that skipped them would be caught.
        c.Comments[i] = i % 2 ? "c" + std::to_string(i) : "";
    }
    // Filled up to the array's own upper bound instead of a repeated formula, so the bound in row
    // 29 is stated once, in the expected bytes.
    for (Long i = 0; i <= c.RData.upper(); ++i) c.RData[i] = nextF();
    for (Long i = 0; i <= c.GVMax; ++i) {
        c.RDataI[i] = next();
        c.Symbol[i] = next();
        c.PointColour[i] = 80000 + next();
        c.HAxL[i] = "h" + std::to_string(i);
        // Filled for every chart type, also where row 30 leaves GV and PGVI out, so the difference
        // between types lies in the condition and not in the data.
        c.GV[i] = nextF();
        c.PGVI[i] = next();
        c.GR[i] = nextF();
    }
    // Group 2 gets two segments, the first used and the second not, so both flag values occur
    // inside the nested loop of row 37.
    c.intNumberSegments1Based[2] = 2;
    for (Long s = 1; s <= 2; ++s) {
        c.blnSegmentUsed(2, s) = s == 1;
        c.sngRefLineValueAtStartOfSegment(2, s) = nextF();
        c.sngRefLineValueAtEndOfSegment(2, s) = nextF();
        c.lngRefLineColour(2, s) = 90000 + next();
        c.intRefLineSegmentUntilHaxL(2, s) = next();
    }
    c.intRefLineGroupGType[3] = 1;
    c.strRefLineText[2] = "target";
    c.ZeroLine = true;
    c.NumGraphText = 2;
    for (Long i = 1; i <= 2; ++i) {
        c.GraphText[i] = "g" + std::to_string(i);
        for (Single* v : {&c.ToLineX[i], &c.ToLineY[i], &c.GTextX[i], &c.GTextY[i], &c.GraphTextIndividual_FSize[i]})
            *v = nextF();
        c.GTextGType[i] = next();
        c.GraphTextIndividual_FName[i] = "font " + std::to_string(i);
        c.GraphTextIndividual_FItalic[i] = true;
        c.GraphTextIndividual_Col[i] = 60000 + next();
    }
    // The category values go to index 500 and above, clear of the ordinary data filled from 0.
    // With TNVal 3 and two categories the bound is (3 + 1) * 2 = 8, the same indices 500 to 507
    // that row 52 reads.
    if (pareto > 0) {
        for (Long i = 1; i <= 18; ++i) {
            c.ParetoNames[i] = "cause " + std::to_string(i);
            c.ParetoAbbr[i] = "C" + std::to_string(i);
        }
        for (Long i = 0; i < (Long(TNVal) + 1) * pareto; ++i) c.XData[500 + i] = nextF();
        for (Long i = 0; i <= TNVal; ++i) c.XDataI[500 + i] = next();
    }
    // Zero bytes test that the field is not cut at a terminator. 0x81 has no character in
    // Windows-1252 and is not valid UTF-8 on its own, so treating the field as text instead of raw
    // bytes is likely to show.
    c.Omissions = std::string(100, '\0');
    c.Omissions[3] = '\x81';
    c.datChartCreated = 45123.75;
    c.datChartSaved = 45124.5;
    c.blnLogNosUsed = true;
    // The array is given its bounds before the loop assigns to it, one entry for each data value.
    c.LogNos.redim(0, TNVal);
    for (Long i = 0; i <= TNVal; ++i) c.LogNos[i] = "L" + std::to_string(i);
    // Any value other than 0 would open the link section; the value itself appears in row 62.
    c.ExDataFileType = link ? 4 : 0;
    if (link) {
        Integer k = 0;
        for (std::string* t :
             {&c.ExDataFileName, &c.ExDataTable, &c.ExDataIndexField, &c.ExDataLabelField, &c.ExDataSymbolField,
              &c.ExDataLastIndex, &c.ExDataSQL, &c.ExDataLabelFilter, &c.ExDataOtherBeforeFileName,
              &c.ExDataOtherAfterFileName, &c.ExDataFieldNamesIndexInSheet, &c.ExDataEndIndex, &c.ExDataStartIndex,
              &c.ExDataStrCreateObjectName, &c.ExDataStrAdvancedDetails1, &c.ExDataStrAdvancedDetails2,
              &c.ExDataFileNameLastKnownAbsolute})
            *t = "x" + std::to_string(++k);
        // Three patterns over the slots: questions at odd indices, comments at multiples of 3, a
        // log field at 7 alone. Slot 7 thus has "f7", "q", an empty text and "log", so a change in
        // the order within a slot is visible.
        for (Long i = 0; i <= 19; ++i) {
            c.ExDataChartFields[i] = "f" + std::to_string(i);
            c.ExDataQuestionFields[i] = i % 2 ? "q" : "";
            c.ExDataCommentsFields[i] = i % 3 ? "" : "c";
            c.ExDataLogFields[i] = i == 7 ? "log" : "";
        }
        for (Integer* v : {&c.ExDataLastHAxLPosition, &c.ExDataUserSQL, &c.ExDataUpdateOnStartup,
                           &c.ExDataSortByFieldNumber, &c.ExDataZeroIsX, &c.ExDataIsPercentage, &c.ExDataRowsAreFields,
                           &c.ExDataFirstRecordInSheetIsNames, &c.ExDataStartHaxlPosition})
            *v = next();
        c.ExDataBlnUseAdvancedDLLHandling = true;
        c.ExDatablnUpdateINTO1stInVG = true;
        c.ExDatalngUpdateOptions = 100000 + next();
        c.blnExDataLastKnownPath_DontAskAgain = true;
        c.lngExDataShiftedAlongTotal = 200000 + next();
    }
    // The first and the last of the 30 texts are filled, so a loop that starts late or stops early
    // would lose one of them.
    c.strDLLInfoString[1] = "CyclicVG\t1;1;12";
    c.strDLLInfoString[30] = "Sleuth\t3";
    c.intNumberTolerancePairs1Based = 2;
    for (Long k = 1; k <= 2; ++k) {
        // The lower flag is left alone while its value is filled, which tests that the value is
        // written without regard to the flag.
        c.blnUppTolSet[k] = true;
        c.sngUppTol[k] = nextF();
        c.sngLowTol[k] = nextF();
        c.lngUppTolColour[k] = 50000 + next();
        c.lngLowTolColour[k] = 50000 + next();
        c.intTolUntilHaxL[k] = next();
    }
    c.strVarigramFileName = "/home/u/line.vgc";
    c.blnVarigramFileNameSetByUser = true;
    c.blnChartChanged = true;
}

// One chart to be tested. The text names it in failure messages; the numbers go to fillDistinct
// and decide which conditional rows are present.
struct LayoutShape {
    const char* what;
    Integer CType, TNVal, NSam, pareto;
    bool link;
};

// Between them the shapes switch each of these conditions both on and off: link, Pareto
// categories, GV with PGVI, and sub-groups. In the second, NSam 3 is the last group index, hence
// four groups.
const LayoutShape kLayoutShapes[] = {
    {"run chart with a link", 1, 6, 0, 0, true},
    {"sub-group chart of 4 groups of 2", -3, 7, 3, 0, false},
    {"p chart with Pareto categories and a link", -4, 3, 0, 2, true},
    {"cusum chart", -7, 4, 0, 0, false},
};

// Each payload is compared whole, length included, so an extra or missing field fails as surely as
// a wrong value.
TEST(UndoPayloadLayout, EveryKindWritesTheFieldsOfItsRowsInOrder) {
    for (const LayoutShape& shape : kLayoutShapes) {
        // A new chart for each shape, so that Pareto or link data from one shape cannot remain in
        // the next.
        WorkingChart c;
        fillDistinct(c, shape.CType, shape.TNVal, shape.NSam, shape.pareto, shape.link);
        for (Integer kind : {0, 12}) {
            SCOPED_TRACE(std::string(shape.what) + ", kind " + std::to_string(kind));
            const std::string got = written(c, kind), want = expectedWholeChart(c, kind);
            // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message, which
            // then holds the offset from firstDifference. That text is built only when the
            // comparison fails.
            EXPECT_TRUE(got == want) << firstDifference(got, want);
        }
        for (Integer kind : {2, 3, 6, 7, 8, 9, 10, 11, 13}) {
            SCOPED_TRACE(std::string(shape.what) + ", kind " + std::to_string(kind));
            const std::string got = written(c, kind), want = expectedSmallKind(c, kind);
            EXPECT_TRUE(got == want) << firstDifference(got, want);
        }
        // These kinds have no payload, and -1 stands for a number outside the list. For each of
        // them WritePayload must add no byte at all, even with a fully filled chart.
        for (Integer kind : {4, 5, 14, -1}) EXPECT_TRUE(written(c, kind).empty()) << kind;
    }
}

}  // namespace
}  // namespace vg::testing
