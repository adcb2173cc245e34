// The whole-chart payload of undo kinds 0 and 12: the working chart field by field, in the
// order of the record layout (the row numbers below). Each loop bound is a variable that an
// earlier row holds, so a reader that stores as it goes sizes every array before it fills it.
// Kind 12 leaves out rows 60 and 61, the log-number texts and the point comments.
#include <string>

#include "runtime/errors.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/undo/payload_io.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

constexpr Integer kPChart = -4;
constexpr Integer kUChart = -5;
constexpr Integer kCusumChart = -7;
constexpr Integer kAddOnSlots = 30;

const std::string kNoText;

template <class IO, class Chart>
void resizeWhileReading(Chart& c) {
    if constexpr (IO::reading) ResizeChartArrays(c);
}

// Rows 1 to 27: layout values, counts, options, limits per split and the scales.
template <class IO, class Chart>
void headAndSplits(IO& io, Chart& c) {
    io.i16(c.PlaceF);            // 1
    io.f32(c.sngGridRowHeight);  // 2
    io.f32(c.sngGridColWidth);
    io.f32(c.sngGridLeftOffset);
    io.i16(c.intSideGraphLeft);  // 3
    io.i16(c.intSideGraphFirstPoint);
    io.i16(c.intSideGraphPointsShown);
    io.i16(c.intSideGraphRight);
    io.i16(c.intSideGraphTop);
    io.i16(c.intSideGraphBottom);
    io.i16(c.intSideGraphWidth);
    io.i16(c.intSideGraphScalePoint);
    io.i16(c.intSideGraphMarkedPoint);
    if constexpr (IO::reading) {
        c.blnSideGraphMarkPoint = io.in.getInteger() != 0;
    } else {
        io.i16(toFlag(c.blnSideGraphMarkPoint));
    }
    io.i16(c.intSideGraphPointSpacing);
    io.i16(c.intSideGraphLastPoint);
    if constexpr (IO::reading) {
        c.blnLimitsUpdated = io.in.getInteger() != 0;
    } else {
        io.i16(toFlag(c.blnLimitsUpdated));
    }
    for (Long i = 0; i <= 50; ++i) {  // 4
        io.f32(c.LTGrad[i]);
        io.f32(c.hBar[i]);
    }
    // Rows 5, 13 and 14 carry whether the chart has unsaved changes and the chart's file
    // name. A restore leaves them as they are: bringing back an older name would make the
    // next Save write over the file the chart was saved as before.
    io.keptFlag(c.blnChartChanged);  // 5
    io.i16(c.NVal);                  // 6
    io.i16(c.NSam);
    io.i16(c.MedFlag);  // 7
    io.i16(c.TNVal);    // 8
    io.i16(c.SplitP);
    io.i16(c.XV);
    io.text(c.HAxisTitle);  // 9
    io.i16(c.CType);        // 10
    resizeWhileReading<IO>(c);
    io.flag(c.blnMaxScaleValueAuto[0]);  // 11
    io.flag(c.blnMaxScaleValueAuto[1]);
    io.flag(c.blnMinScaleValueAuto[0]);
    io.flag(c.blnMinScaleValueAuto[1]);
    io.i16(c.NegLcl);
    io.i16(c.AxisE);  // 12
    io.i16(c.GraphLAxis);
    io.i16(c.HAxLT);
    io.keptText(c.strVarigramFileName);           // 13
    io.keptFlag(c.blnVarigramFileNameSetByUser);  // 14
    io.i16(c.DatIn);
    io.i16(c.DPFlag);
    io.i16(c.GType);                                     // 15
    io.i16(c.HAxlV);                                     // 16
    for (Long i = 1; i <= 10; ++i) io.text(c.HAxlD[i]);  // 17
    io.i16(c.HAxLNew);                                   // 18
    io.bytes(c.Symb);                                    // 19
    io.i16(c.SymbTran);                                  // 20
    io.i16(c.ELen);                                      // 21
    io.i16(c.Percent);                                   // 22
    for (Long i = 1; i <= 50; ++i) {                     // 23
        io.f32(c.Mr[i]);
        io.f32(c.mx[i]);
        for (Long j = 0; j <= 1; ++j) {
            io.f32(c.Ucl(i, j));
            io.f32(c.Lcl(i, j));
        }
    }
    for (Long j = 0; j <= 1; ++j) {  // 24
        io.f32(c.Maxx[j]);
        io.f32(c.Minx[j]);
        io.f32(c.AMaxx[j]);
        io.f32(c.AMinx[j]);
        io.f32(c.sngMinScaleValue[j]);
        io.f32(c.sngMaxScaleValue[j]);
        io.f32(c.Rstp[j]);
        io.f32(c.Rtim[j]);
        io.f32(c.Rtim1[j]);
        io.f32(c.Pr[j]);
        io.f32(c.pt[j]);
        io.text(c.Title[j]);
        io.text(c.VAxis[j]);
    }
    for (Long i = 0; i <= 50; ++i) {  // 25
        io.i16(c.Split[i]);
        io.i16(c.SplitRun[i]);
        io.i16(c.SplitNone[i]);
        io.i16(c.NewXV[i]);
    }
    for (Long i = 1; i <= 4; ++i) io.i16(c.DecPl[i]);  // 26
    io.i16(c.Gdpl);                                    // 27
    io.i16(c.GVMax);
    io.i16(c.GraphTop);
    io.i16(c.GraphBot);
    io.i16(c.GraphWdth);
    if constexpr (IO::reading) {
        c.blnGridBlockSelected = io.in.getInteger() != 0;
    } else {
        io.i16(toFlag(c.blnGridBlockSelected));
    }
}

// Rows 28 to 30: the values, the second data series and the per-point lists.
template <class IO, class Chart>
void dataAndPoints(IO& io, Chart& c) {
    for (Long i = 0; i <= c.TNVal; ++i) {  // 28
        io.f32(c.XData[i]);
        io.i16(c.XDataI[i]);
    }
    const Long r = c.CType == kSubGroupChartType ? 2 * Long(c.NSam) + 1 : Long(c.TNVal);
    for (Long i = 0; i <= r; ++i) io.f32(c.RData[i]);  // 29
    const bool plotted = c.CType == kPChart || c.CType == kUChart || c.CType == kCusumChart;
    const Long m = LastPointIndex(c);
    for (Long i = 0; i <= m; ++i) {  // 30
        io.i16(c.RDataI[i]);
        io.i16(c.Symbol[i]);
        io.i32(c.PointColour[i]);
        io.text(c.HAxL[i]);
        if (plotted) {
            io.f32(c.GV[i]);
            io.i16(c.PGVI[i]);
        }
        io.f32(c.GR[i]);
    }
}

// Rows 31 to 48: colours and fonts, reference lines, options, graph texts, the data lock.
template <class IO, class Chart>
void lookAndOptions(IO& io, Chart& c) {
    chartColoursAndFonts(io, c);  // 31, 32
    io.i32(c.TolCol);             // 33
    io.i32(c.StatsCol);
    io.i16(c.StatsUseCol);  // 34
    io.i16(c.TitleBox);
    io.i32(c.GTextCol);             // 35
    io.i16(c.intScatterChartSlot);  // 36
    io.i16(c.intScatterGType);
    for (Long g = 1; g <= 4; ++g) {  // 37
        io.i16(c.intNumberSegments1Based[g]);
        io.i16(c.intRefLineGroupGType[g]);
        io.text(c.strRefLineText[g]);
        for (Long s = 1; s <= c.intNumberSegments1Based[g]; ++s) {
            io.flag(c.blnSegmentUsed(g, s));
            io.f32(c.sngRefLineValueAtStartOfSegment(g, s));
            io.f32(c.sngRefLineValueAtEndOfSegment(g, s));
            io.i32(c.lngRefLineColour(g, s));
            io.i16(c.intRefLineSegmentUntilHaxL(g, s));
        }
    }
    io.flag(c.ZeroLine);               // 38: any non-zero is true
    io.i16(c.intShowUclLclTextState);  // 39
    io.i16(c.TolUppTextOnGraph);       // 40
    io.i16(c.TolLowTextOnGraph);
    io.i16(c.TolShowLines);
    io.i16(c.ManualLim);             // 41
    for (Long j = 0; j <= 1; ++j) {  // 42
        io.f32(c.ManualUcl[j]);
        io.f32(c.ManualMx[j]);
        io.f32(c.ManualLcl[j]);
    }
    io.i16(c.SubGpSd);  // 43
    io.flag(c.blnSubGpLinearTrend);
    io.i16(c.NumPartitions);                  // 44
    io.flag(c.blnAddPartitionNumberToTitle);  // 45
    io.i16(c.intPartitionOption);
    io.i16(c.NumGraphText);                       // 46
    for (Long i = 1; i <= c.NumGraphText; ++i) {  // 47
        io.text(c.GraphText[i]);
        io.f32(c.ToLineX[i]);
        io.f32(c.ToLineY[i]);
        io.f32(c.GTextX[i]);
        io.f32(c.GTextY[i]);
        io.i16(c.GTextGType[i]);
    }
    io.flag(c.blnDataLocked);  // 48
}

// Rows 49 to 61: Pareto categories, omissions, dates, log numbers and comments.
template <class IO, class Chart>
void paretoAndTexts(IO& io, Chart& c, Integer kind) {
    io.i16(c.ParetoNumber);  // 49
    resizeWhileReading<IO>(c);
    if (c.ParetoNumber > 0) {
        for (Long i = 1; i <= 18; ++i) {  // 50
            io.text(c.ParetoNames[i]);
            io.text(c.ParetoAbbr[i]);
        }
        io.i16(c.HideX);  // 51
        const Long n = c.ParetoNumber;
        for (Long i = 0; i <= c.TNVal; ++i)  // 52
            for (Long j = 1; j <= n; ++j) io.f32(c.XData[500 + i * n + j - 1]);
        for (Long i = 0; i <= c.TNVal; ++i) io.i16(c.XDataI[500 + i]);  // 53
    }
    io.text100(c.Omissions);    // 54
    io.f64(c.datChartCreated);  // 55
    io.f64(c.datChartSaved);
    io.text(c.strImportDescription);  // 56
    io.i16(c.OpenOrder);              // 57
    io.flag(c.blnLogNosUsed);         // 58
    io.text(c.LogNosTitle);           // 59
    if (kind != kUndoWholeChart) return;
    if (c.blnLogNosUsed) {  // 60
        // A chart that uses log numbers has them sized with its values, but the resizes of
        // rows 10 and 49 went by the flag of the chart being replaced, which row 58 has only
        // now brought back: the reader makes room up to TNVal itself, and the writer gives an
        // empty text for an entry that a chart whose arrays were never resized lacks.
        if constexpr (IO::reading) {
            if (c.LogNos.upper() < c.TNVal) c.LogNos.redimPreserve(c.TNVal);
            for (Long i = 0; i <= c.TNVal; ++i) io.text(c.LogNos[i]);
        } else {
            for (Long i = 0; i <= c.TNVal; ++i) io.text(c.LogNos.contains(i) ? c.LogNos[i] : kNoText);
        }
    }
    for (Long i = 0; i <= c.TNVal; ++i) io.text(c.Comments[i]);  // 61
}

// Rows 62 to 78: the external-data link, written only for a chart that has one.
template <class IO, class Chart>
void externalDataLink(IO& io, Chart& c, const PayloadReadServices* services) {
    io.i16(c.ExDataFileType);  // 62
    if (c.ExDataFileType == 0) {
        if constexpr (IO::reading) {
            if (services && services->loadExternalDataDefaults) services->loadExternalDataDefaults(c);
        }
        return;
    }
    io.text(c.ExDataFileName);  // 63
    io.text(c.ExDataTable);
    io.text(c.ExDataIndexField);
    io.text(c.ExDataLabelField);
    for (Long i = 0; i <= 19; ++i) {  // 64
        io.text(c.ExDataChartFields[i]);
        io.text(c.ExDataQuestionFields[i]);
        io.text(c.ExDataCommentsFields[i]);
        io.text(c.ExDataLogFields[i]);
    }
    io.text(c.ExDataSymbolField);  // 65
    io.text(c.ExDataLastIndex);
    io.i16(c.ExDataLastHAxLPosition);  // 66
    io.text(c.ExDataSQL);              // 67
    io.i16(c.ExDataUserSQL);           // 68
    io.i16(c.ExDataUpdateOnStartup);
    io.text(c.ExDataLabelFilter);       // 69
    io.i16(c.ExDataSortByFieldNumber);  // 70
    io.i16(c.ExDataZeroIsX);
    io.i16(c.ExDataIsPercentage);
    io.i16(c.ExDataRowsAreFields);
    io.text(c.ExDataOtherBeforeFileName);  // 71
    io.text(c.ExDataOtherAfterFileName);
    io.i16(c.ExDataFirstRecordInSheetIsNames);  // 72
    io.text(c.ExDataFieldNamesIndexInSheet);    // 73
    io.text(c.ExDataEndIndex);
    io.text(c.ExDataStartIndex);
    io.i16(c.ExDataStartHaxlPosition);           // 74
    io.flag(c.ExDataBlnUseAdvancedDLLHandling);  // 75
    io.text(c.ExDataStrCreateObjectName);        // 76
    io.text(c.ExDataStrAdvancedDetails1);
    io.text(c.ExDataStrAdvancedDetails2);
    io.flag(c.ExDatablnUpdateFROM1stInExternalData);  // 77
    io.flag(c.ExDatablnUpdateINTO1stInVG);
    io.i32(c.ExDatalngUpdateOptions);
    io.text(c.ExDataFileNameLastKnownAbsolute);  // 78
    io.flag(c.blnExDataLastKnownPath_DontAskAgain);
    io.i32(c.lngExDataShiftedAlongTotal);
}

// Rows 79 to 102: label options, add-on data slots, limit options, tolerances, graph-text
// fonts, hyperlink and drill-down.
template <class IO, class Chart>
void tail(IO& io, Chart& c, const PayloadReadServices* services) {
    io.i16(c.AddDataToLabels);  // 79
    io.i16(c.AlignLabels);
    io.i16(c.AutoTextDirection);        // 80
    io.i16(c.NextHAxLToDiagnose);       // 81
    io.i16(c.DotPlotLastSplitOptions);  // 82
    io.flag(c.blnZFactor);
    io.flag(c.blnTargetWithin);
    io.flag(c.blnScaleReversed);
    if constexpr (IO::reading) {  // 83, 84
        const Integer count = io.in.getInteger();
        for (Long i = 1; i <= count; ++i) {
            std::string slot = io.in.getText();
            if (i <= kAddOnSlots) c.strDLLInfoString[i] = std::move(slot);
        }
        if (count > kAddOnSlots && services && services->addOnSlotsLost) services->addOnSlotsLost();
    } else {
        io.i16(kAddOnSlots);
        for (Long i = 1; i <= kAddOnSlots; ++i) io.text(c.strDLLInfoString[i]);
    }
    io.text(c.strpuColDescription[0]);  // 85
    io.text(c.strpuColDescription[1]);
    io.flag(c.blnIgnoreLCL0);  // 86
    io.flag(c.blnIgnoreUCL100);
    for (Long i = 1; i <= 50; ++i) io.flag(c.blnTrend[i]);  // 87
    io.i16(c.intShowStats);                                 // 88
    io.flag(c.blnAlignUclLclToDP);                          // 89
    for (Long i = 1; i <= 50; ++i) {                        // 90
        io.flag(c.blnUCLForced100[i]);
        io.flag(c.blnLCLForcedZero[i]);
    }
    io.flag(c.blnWavypuChart);  // 91
    io.flag(c.blnWavyOnlyWhenNeeded);
    io.i16(c.intNumberTolerancePairs1Based);                       // 92
    for (Long k = 1; k <= c.intNumberTolerancePairs1Based; ++k) {  // 93
        io.flag(c.blnUppTolSet[k]);
        io.flag(c.blnLowTolSet[k]);
        io.f32(c.sngUppTol[k]);
        io.f32(c.sngLowTol[k]);
        io.keptText(kNoText);
        io.keptText(kNoText);
        io.i32(c.lngUppTolColour[k]);
        io.i32(c.lngLowTolColour[k]);
        io.i16(c.intTolUntilHaxL[k]);
    }
    io.flag(c.UseRealSDCapab);  // 94
    io.flag(c.blnZFactor);
    io.flag(c.blnTargetWithin);
    io.text(c.strDefaultPictureFromAddOn);  // 95
    io.flag(c.blnUclMaximumUsed);           // 96
    io.f32(c.sngUclMaximum);
    io.flag(c.blnLclMinimumUsed);
    io.f32(c.sngLclMinimum);
    for (Long i = 1; i <= c.NumGraphText; ++i) {  // 97
        io.text(c.GraphTextIndividual_FName[i]);
        io.f32(c.GraphTextIndividual_FSize[i]);
        io.flag(c.GraphTextIndividual_FBold[i]);
        io.flag(c.GraphTextIndividual_FItalic[i]);
        io.flag(c.GraphTextIndividual_FUnder[i]);
        io.flag(c.GraphTextIndividual_FStrike[i]);
        io.i32(c.GraphTextIndividual_Col[i]);
    }
    io.text(c.strUserHyperlink);  // 98
    io.text(c.strUserHyperlinkCaption);
    if constexpr (IO::reading) {  // 99: stored as "absolute"
        c.blnUserHyperlinkRelative = !io.in.getBool();
    } else {
        io.flag(!c.blnUserHyperlinkRelative);
    }
    io.i32(c.lngShiftedAlongTotal);  // 100
    io.text(c.strDrillDownSQL);      // 101
    io.text(c.strDrillDownReplacement);
    io.i32(c.lngDrillDownReplaceType);  // 102
}

template <class IO, class Chart>
void wholeChart(IO& io, Chart& c, Integer kind, const PayloadReadServices* services) {
    headAndSplits(io, c);
    dataAndPoints(io, c);
    lookAndOptions(io, c);
    paretoAndTexts(io, c, kind);
    externalDataLink(io, c, services);
    tail(io, c, services);
}

}  // namespace

void WriteWholeChart(RecordWriter& out, const WorkingChart& chart, Integer kind) {
    payload::Writer io{out};
    wholeChart(io, chart, kind, nullptr);
}

void ReadWholeChart(RecordReader& in, WorkingChart& chart, Integer kind, const PayloadReadServices& services) {
    payload::Reader io{in};
    wholeChart(io, chart, kind, &services);
}

}  // namespace vg
