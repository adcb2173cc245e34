// Every UndoKind records and restores its part of the chart: each case changes a chart in one
// way, undoes (the chart is as before), redoes (the chart is as after). Then the whole-chart
// payload on its own, for charts of every shape.
#include <cstring>
#include <functional>

#include "runtime/cp1252.h"
#include "runtime/errors.h"
#include "tests/varigram/undo/undo_test_support.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/model_services.h"
#include "varigram/undo/undo_payloads.h"

namespace vg::testing {
namespace {

// A chart whose every payload field holds a value derived from the seed, in the shape given.
void fillRichChart(WorkingChart& c, int seed, Integer CType, Integer TNVal, Integer NSam, Integer pareto, bool link) {
    // A quarter of a small whole number is exact in binary floating point, so a value must come
    // back bit for bit and can be compared with plain equality. With seed 2, s(7) is 207 / 4 =
    // 51.75; the same k under the next seed is 25 higher.
    const auto s = [seed](int k) { return Single(seed * 100 + k) / 4; };
    // Each such text ends in an accented letter that takes two bytes in UTF-8 but one in
    // Windows-1252, so a size counted in memory differs from the size in a payload.
    const auto t = [seed](const char* what) { return std::string(what) + " " + std::to_string(seed) + " \xC3\xA9"; };
    c.CType = CType;
    c.TNVal = TNVal;
    c.NSam = NSam;
    c.ParetoNumber = pareto;
    // The type and the counts are set first, because this call gets nothing but the chart and the
    // loops below index arrays up to those counts.
    ResizeChartArrays(c);
    // This is the last index of the per-point arrays. For type -3 with TNVal 19 and NSam 4 the
    // points run from 0 to 4 while the data runs from 0 to 19; for other types there is one point
    // per value.
    c.GVMax = CType == -3 ? NSam : TNVal;
    c.PlaceF = Integer(seed);
    c.sngGridRowHeight = s(1);
    c.sngGridColWidth = s(2);
    c.sngGridLeftOffset = s(3);
    c.intSideGraphLeft = Integer(seed + 4);
    c.intSideGraphFirstPoint = Integer(seed + 5);
    c.intSideGraphScalePoint = -1;
    // Flags taken from seed % 2 change with the parity of the seed. A test that needs two charts
    // to differ in them must therefore use seeds an odd number apart, as the payload test does
    // with seed + 7.
    c.blnSideGraphMarkPoint = seed % 2;
    c.blnLimitsUpdated = seed % 2 == 0;
    for (Long i = 0; i <= 50; ++i) {
        c.LTGrad[i] = s(int(i));
        c.hBar[i] = s(int(i) + 60);
        c.Split[i] = Integer(i * seed);
        c.SplitRun[i] = Integer(i % 2 ? -1 : 0);
        c.SplitNone[i] = Integer(i % 3 ? 0 : -1);
        c.NewXV[i] = Integer(i % 5 ? 0 : -1);
    }
    c.NVal = Integer(seed);
    c.MedFlag = -1;
    c.SplitP = Integer(seed % 50);
    c.XV = -1;
    c.HAxisTitle = t("horizontal");
    c.blnMaxScaleValueAuto[0] = true;
    c.blnMinScaleValueAuto[1] = seed % 2;
    c.NegLcl = -1;
    c.AxisE = 11;
    c.GraphLAxis = 12;
    c.HAxLT = Integer(seed % 6);
    c.DatIn = -1;
    c.DPFlag = Integer(seed % 2 ? -1 : 0);
    c.GType = Integer(seed % 2);
    c.HAxlV = -1;
    for (Long i = 1; i <= 10; ++i) c.HAxlD[i] = t("def") + std::to_string(i);
    c.HAxLNew = 1;
    c.Symb = "\x83o";  // special symbol 1 and an "o", as bytes
    c.SymbTran = -1;
    c.ELen = 3;
    c.Percent = -1;
    for (Long i = 1; i <= 50; ++i) {
        c.Mr[i] = s(int(i) + 1);
        c.mx[i] = s(int(i) + 2);
        for (Long j = 0; j <= 1; ++j) {
            c.Ucl(i, j) = s(int(i + j) + 3);
            c.Lcl(i, j) = -s(int(i + j));
        }
        c.blnTrend[i] = i % 7 == 0;
        c.blnUCLForced100[i] = i % 4 == 0;
        c.blnLCLForcedZero[i] = i % 9 == 0;
    }
    for (Long j = 0; j <= 1; ++j) {
        c.Maxx[j] = s(200 + int(j));
        c.Minx[j] = s(202);
        c.AMaxx[j] = s(203);
        c.AMinx[j] = s(204);
        c.sngMinScaleValue[j] = s(205);
        c.sngMaxScaleValue[j] = s(206);
        c.Rstp[j] = s(207);
        c.Rtim[j] = s(208);
        c.Rtim1[j] = s(209);
        c.Pr[j] = s(210);
        c.pt[j] = s(211);
        c.Title[j] = t("title") + std::to_string(j);
        c.VAxis[j] = t("axis") + std::to_string(j);
        c.ManualUcl[j] = s(212);
        c.ManualMx[j] = s(213);
        c.ManualLcl[j] = s(214);
    }
    for (Long i = 1; i <= 4; ++i) c.DecPl[i] = Integer(seed + i);
    c.Gdpl = 2;
    c.GraphTop = 100;
    c.GraphBot = 3000;
    c.GraphWdth = 4000;
    c.blnGridBlockSelected = true;
    // Only the entries that hold the chart's data: the spare entries stay as they are.
    for (Long i = 0; i <= TNVal; ++i) {
        c.XData[i] = s(int(i) + 7);
        c.XDataI[i] = Integer(i % 4 ? -1 : 0);
    }
    // The category data of a Pareto chart starts at index 500, with one entry per value and
    // category. For TNVal 30 and 3 categories that is 31 * 3 = 93 entries, 500 to 592.
    for (Long i = 0; pareto > 0 && i < (Long(TNVal) + 1) * pareto; ++i) c.XData[500 + i] = s(int(i));
    // Type -3 keeps two entries for each sub-group 0 to NSam, so NSam 4 gives a last index of 2 *
    // 4 + 1 = 9. Other types keep one entry per value.
    const Long r = CType == -3 ? 2 * Long(NSam) + 1 : TNVal;
    for (Long i = 0; i <= r; ++i) c.RData[i] = s(int(i) + 9);
    for (Long i = 0; i <= c.GVMax; ++i) {
        c.RDataI[i] = Integer(i % 2 ? 1 : -1);
        c.Symbol[i] = Integer(131 + i % 12);
        c.PointColour[i] = Long(seed * 1000 + i);
        // Labels 0, 3, 6 and so on are empty, so the payload mixes empty texts with filled ones.
        c.HAxL[i] = i % 3 ? t("label") : "";
        if (CType == -4 || CType == -5 || CType == -7) {  // derived from the data for other charts
            c.GV[i] = s(int(i) + 11);
            c.PGVI[i] = Integer(i % 2 ? -1 : 0);
        }
        c.GR[i] = s(int(i) + 13);
    }
    c.TitleCol = 255L << 16;
    c.VAxisCol = seed;
    c.GridCol = 12648447;
    c.TitleFName = "arial";
    c.TitleFSize = 18;
    c.TitleFBold = -1;
    c.HAxLFName = t("font");
    c.HAxlFSize = 8.25f;
    c.ReferenceFName = "courier";
    c.ReferenceFStrike = -1;
    c.TolCol = 8388736;
    c.StatsCol = 5;
    c.StatsUseCol = -1;
    c.TitleBox = -1;
    c.GTextCol = 6;
    c.intScatterChartSlot = -1;
    c.intScatterGType = 1;
    for (Long g = 1; g <= 4; ++g) {
        // The counts are 0 to 3 in an order that turns with the seed: seed 1 gives 2, 3, 0, 1. One
        // group thus always has no segment, and the loop below must not run for it.
        c.intNumberSegments1Based[g] = Integer((g + seed) % 4);
        c.intRefLineGroupGType[g] = Integer(g % 2);
        c.strRefLineText[g] = t("reference");
        for (Long k = 1; k <= c.intNumberSegments1Based[g]; ++k) {
            c.blnSegmentUsed(g, k) = true;
            c.sngRefLineValueAtStartOfSegment(g, k) = s(int(g * 10 + k));
            c.sngRefLineValueAtEndOfSegment(g, k) = s(int(g * 10 + k + 1));
            c.lngRefLineColour(g, k) = Long(g * 100 + k);
            c.intRefLineSegmentUntilHaxL(g, k) = Integer(k * 3);
        }
    }
    c.ZeroLine = seed % 2;
    c.intShowUclLclTextState = 2;
    c.TolUppTextOnGraph = -1;
    c.ManualLim = -1;
    c.SubGpSd = -1;
    c.blnSubGpLinearTrend = true;
    c.NumPartitions = Integer(seed % 5 + 1);
    c.blnAddPartitionNumberToTitle = true;
    c.intPartitionOption = -1;
    c.NumGraphText = Integer(seed % 4);
    for (Long i = 1; i <= c.NumGraphText; ++i) {
        c.GraphText[i] = t("graph text");
        c.ToLineX[i] = s(int(i));
        c.ToLineY[i] = s(int(i) + 1);
        c.GTextX[i] = s(int(i) + 2);
        c.GTextY[i] = s(int(i) + 3);
        c.GTextGType[i] = 1;
        c.GraphTextIndividual_FName[i] = "times";
        c.GraphTextIndividual_FSize[i] = 11;
        c.GraphTextIndividual_FItalic[i] = true;
        c.GraphTextIndividual_Col[i] = Long(i);
    }
    c.blnDataLocked = false;
    if (pareto > 0) {
        for (Long i = 1; i <= 18; ++i) {
            c.ParetoNames[i] = t("cause");
            c.ParetoAbbr[i] = "C" + std::to_string(i);
        }
        c.HideX = -1;
    }
    // The omissions are byte codes of fixed length 100, not text. The second code is above 0x7F
    // and would be damaged by a conversion between character sets.
    c.Omissions = std::string(100, '\0');
    c.Omissions[0] = '\x01';
    c.Omissions[1] = '\xF4';
    c.datChartCreated = 45000.5 + seed;
    c.datChartSaved = 45001.25;
    c.strImportDescription = t("import");
    c.OpenOrder = 2;
    c.blnLogNosUsed = seed % 2;
    c.LogNosTitle = t("log");
    // The log-number array gets its bounds only when the flag is set, so the loop below may touch
    // LogNos only under that same flag. Odd seeds use log numbers, even seeds do not.
    if (c.blnLogNosUsed) c.LogNos.redim(0, TNVal);
    for (Long i = 0; i <= TNVal; ++i) {
        if (c.blnLogNosUsed) c.LogNos[i] = "L" + std::to_string(i * seed);
        c.Comments[i] = i % 2 ? t("comment") : "";
    }
    c.ExDataFileType = link ? 1 : 0;
    if (link) {
        c.ExDataFileName = "..\\data\\plant.db";
        c.ExDataTable = "readings";
        c.ExDataSQL = "SELECT * FROM readings";
        for (Long i = 0; i <= 19; ++i) c.ExDataChartFields[i] = "f" + std::to_string(i);
        c.ExDataLogFields[3] = "log";
        c.ExDataLastHAxLPosition = 7;
        c.ExDataRowsAreFields = -1;
        c.ExDataEndIndex = "99";
        c.ExDataBlnUseAdvancedDLLHandling = true;
        c.ExDataStrCreateObjectName = "Tapline";
        c.ExDatablnUpdateINTO1stInVG = true;
        // This is more than a two-byte Integer can hold, as are the two shifted-along totals
        // further down, so a payload field that is too narrow would show up as a changed value.
        c.ExDatalngUpdateOptions = 70000;
        c.ExDataFileNameLastKnownAbsolute = "/data/plant.db";
        c.blnExDataLastKnownPath_DontAskAgain = true;
        c.lngExDataShiftedAlongTotal = 40000;
    }
    c.AddDataToLabels = -1;
    c.AlignLabels = -1;
    c.AutoTextDirection = -1;
    c.NextHAxLToDiagnose = 4;
    c.DotPlotLastSplitOptions = -1;
    c.blnZFactor = true;
    c.blnTargetWithin = seed % 2;
    c.blnScaleReversed = true;
    // Slots 1, 11 and 21 get the text and the other 27 stay empty. The test of extra add-on slots
    // searches for this text and relies on slot 1 being the first to hold it.
    for (Long i = 1; i <= 30; ++i) c.strDLLInfoString[i] = i % 10 == 1 ? "CyclicVG\t1;1;12" : "";
    c.strpuColDescription[0] = "defects";
    c.strpuColDescription[1] = "sample";
    c.blnIgnoreLCL0 = true;
    c.intShowStats = 33;
    c.blnAlignUclLclToDP = true;
    c.blnWavypuChart = true;
    c.intNumberTolerancePairs1Based = Integer(seed % 3 + 1);
    for (Long k = 1; k <= c.intNumberTolerancePairs1Based; ++k) {
        c.blnUppTolSet[k] = true;
        c.sngUppTol[k] = s(int(k) + 30);
        c.sngLowTol[k] = s(int(k) + 20);
        c.lngUppTolColour[k] = 255;
        c.intTolUntilHaxL[k] = Integer(k);
    }
    c.UseRealSDCapab = true;
    c.strDefaultPictureFromAddOn = "Scatter";
    c.blnUclMaximumUsed = true;
    c.sngUclMaximum = 100;
    c.sngLclMinimum = -3;
    c.strUserHyperlink = "..\\docs\\plan.html";
    c.strUserHyperlinkCaption = "Plan";
    c.blnUserHyperlinkRelative = seed % 2;
    c.lngShiftedAlongTotal = 123456;
    c.strDrillDownSQL = "WHERE lot = '@'";
    c.strDrillDownReplacement = "@";
    c.lngDrillDownReplaceType = 1;
}

// The payload of a chart as bytes.
std::vector<char> payloadOf(const WorkingChart& c, Integer kind) {
    // The bytes depend only on the fields that the given kind writes, so comparing two payloads
    // compares two charts in exactly those fields.
    RecordWriter w;
    WritePayload(w, c, kind);
    return w.bytes();
}

// Reads a payload written into a file back into a chart.
class PayloadFile {
public:
    explicit PayloadFile(const std::string& path) { file.open(path); }
    // Puts the bytes at the start of the file, reads them into the chart and checks where the
    // reader stopped. Positions count from 1, so after a payload of 100 bytes the reader must
    // stand at 101; a field read too wide, too narrow or not at all moves that position.
    void read(const std::vector<char>& bytes, WorkingChart& into, Integer kind,
              const PayloadReadServices& services = {}) {
        file.writeAt(1, bytes.data(), bytes.size());
        // One file serves many payloads in turn. Without the cut, the tail of a longer earlier
        // payload would stay behind a shorter one, and a reader that ran too far would find bytes
        // there.
        file.truncate(Long(bytes.size()));
        RecordReader r(file, 1);
        ReadPayload(r, into, kind, services);
        EXPECT_EQ(r.position(), Long(bytes.size()) + 1) << "the reader takes exactly what was written";
    }
    UndoFile file;
};

using UndoKinds = UndoTest;

// One row of the table below. A null prepare leaves the plain run chart as it is; several rows may
// share a kind when they stress different parts of its payload.
struct KindCase {
    const char* description;
    Integer kind;
    std::function<void(WorkingChart&)> prepare;  // before the step (shape of the chart)
    std::function<void(WorkingChart&)> change;   // what the command changes
    bool recordedByTheChange = false;            // the change records its own step (typing)
};

// Takes a copy of the chart before and after each change and compares the whole chart with them,
// so a kind that restores too little fails. The last undo shows that the undo record is still
// usable after a redo has passed over it.
TEST_F(UndoKinds, EveryKindUndoesToTheChartBeforeAndRedoesToTheChartAfter) {
    const std::vector<KindCase> cases = {
        // Typed values wait in the typing buffer; a full buffer's call sends them to the undo
        // file as one typed-values step, which undoes and redoes as one action.
        {"Typing", kUndoTypedValues, nullptr,
         [this](WorkingChart& c) {
             // The direct assignments between the typed values belong to the same step: one undo
             // has to bring back these scale and limit fields together with the cells.
             type(1, 1, "5");
             c.Pr[0] = 4;
             c.sngMaxScaleValue[1] = 20;
             type(3, 1, "?2.5");
             c.Rtim1[1] = 3;
             type(5, 1, "x");
             AddUndoStep("", kUndoTypedValues);
             // A failing ASSERT leaves only this lambda, not the test, so the comparisons that
             // follow still run.
             ASSERT_EQ(history().intTypingCount, 0);
         },
         true},
        {"Number of data", kUndoWholeChart, nullptr,
         [](WorkingChart& c) {
             // The counts change first, then the arrays, then the new entries 5 to 9. Undo has to
             // go back from ten values to five, and redo has to grow the chart again.
             c.TNVal = 9;
             c.GVMax = 9;
             ResizeChartArrays(c);
             for (Long i = 5; i <= 9; ++i) {
                 c.XData[i] = Single(i) / 2;
                 c.XDataI[i] = -1;
                 c.Comments[i] = "new";
             }
             c.Ucl(1, 0) = 12.5f;
             c.mx[1] = 6;
         }},
        // Entries beyond a count (graph texts, tolerance pairs, segments) are not part of the
        // chart; seeds 2 and 6 give the same counts or fewer, so the two charts hold the same.
        {"Chart Type", kUndoWholeChart, [](WorkingChart& c) { fillRichChart(c, 2, 2, 4, 0, 0, true); },
         [](WorkingChart& c) { fillRichChart(c, 6, 1, 4, 0, 0, true); }},
        {"Attachment Changes", kUndoWholeChart, nullptr,
         [](WorkingChart& c) {
             c.ExDataFileType = 4;
             c.ExDataFileName = "sheet.ods";
             c.ExDataChartFields[19] = "B";
             c.strDLLInfoString[30] = "Sleuth\t3";
         }},
        {"Pareto changes", kUndoWholeChart, [](WorkingChart& c) { fillRichChart(c, 2, 1, 30, 0, 3, false); },
         [](WorkingChart& c) {
             // Index 500 + 4 * 3 + 1 = 513 lies within the 93 category entries 500 to 592 that the
             // prepared chart fills, so it is part of the recorded data.
             c.XData[500 + 4 * 3 + 1] = 17;
             c.ParetoNames[18] = "other";
             c.HideX = 0;
             c.XDataI[530] = 0;
         }},
        {"Log numbers of a run chart", kUndoWholeChart,
         [](WorkingChart& c) {
             // The flag is set before the resize, since no separate redim of LogNos follows and
             // the loop writes its entries at once.
             c.blnLogNosUsed = true;
             ResizeChartArrays(c);
             for (Long i = 0; i <= 4; ++i) c.LogNos[i] = "L" + std::to_string(i);
         },
         [](WorkingChart& c) {
             // The log numbers grow with the data, and one old entry changes as well, so undo must
             // restore both the number of texts and their content.
             c.TNVal = 9;
             c.GVMax = 9;
             ResizeChartArrays(c);
             for (Long i = 5; i <= 9; ++i) {
                 c.XDataI[i] = -1;
                 c.LogNos[i] = "L" + std::to_string(i);
             }
             c.LogNos[2] = "L2 again";
         }},
        {"Sub-group data", kUndoWholeChart, [](WorkingChart& c) { fillRichChart(c, 4, -3, 19, 4, 0, false); },
         [](WorkingChart& c) {
             // These are the last entries in use: 9 is 2 * 4 + 1 for the raw data, 4 the last
             // sub-group and 19 the last value. A loop in the payload that ends one too early
             // would miss them.
             c.RData[9] = -1;
             c.GR[4] = 8;
             c.Comments[19] = "last value";
         }},
        {"Scaling", kUndoWholeChartWithoutComments,
         [](WorkingChart& c) {
             // The count makes text 1 part of the chart. Without it, the changes to its wording
             // and font size would lie beyond the count and would not be recorded.
             c.NumGraphText = 1;
             c.GraphText[1] = "peak";
         },
         [](WorkingChart& c) {
             c.sngMaxScaleValue[0] = 50;
             c.blnMaxScaleValueAuto[0] = false;
             c.NumPartitions = 3;
             c.GraphText[1] = "new peak";
             c.GraphTextIndividual_FSize[1] = 14;
         }},
        {"Colour & Fonts", kUndoColoursAndFonts, [](WorkingChart& c) { c.intNumberSegments1Based[2] = 2; },
         [](WorkingChart& c) {
             c.TitleCol = 255;
             c.GTextFSize = 20;
             c.ReferenceFBold = -1;
             // Group 2 was given two segments in the preparation, so the colour of segment 2 is
             // within the count and has to come back.
             c.lngRefLineColour(2, 2) = 65280;
             c.PointColour[4] = 16711680;
             c.StatsUseCol = -1;
             c.TitleBox = 0;
             c.GTextCol = 7;
         }},
        {"Labels", kUndoLabels, nullptr,
         [](WorkingChart& c) {
             c.HAxLT = 2;
             c.HAxlD[3] = "Mon";
             c.HAxL[1] = "Tuesday";
             // The byte 0xFE can never occur in valid UTF-8, so this entry survives only if the
             // omissions are stored as raw bytes.
             c.Omissions[7] = '\xFE';
             c.AlignLabels = -1;
         }},
        {"Symbols", kUndoSymbols, nullptr,
         [](WorkingChart& c) {
             c.Symb = "xo";
             c.SymbTran = -1;
             c.Symbol[3] = 140;
         }},
        {"Titles", kUndoTitles, nullptr,
         [](WorkingChart& c) {
             c.Title[1] = "Range";
             c.VAxis[0] = "\xC2\xB5m";
             c.HAxisTitle = "Day";
         }},
        {"Data lock", kUndoDataLock, nullptr, [](WorkingChart& c) { c.blnDataLocked = true; }},
        {"Dot Plot", kUndoDotPlot, nullptr, [](WorkingChart& c) { c.DPFlag = -1; }},
        {"LCL Negative", kUndoNegativeLcl, nullptr, [](WorkingChart& c) { c.NegLcl = -1; }},
        {"Decimal Places", kUndoDecimalPlaces, nullptr, [](WorkingChart& c) { c.DecPl[1] = 3; }},
        {"Comments", kUndoComments, nullptr, [](WorkingChart& c) { c.Comments[2] = "operator change"; }},
        {"Sub-group labels", kUndoLabels, [](WorkingChart& c) { fillRichChart(c, 5, -3, 19, 4, 0, false); },
         [](WorkingChart& c) { c.HAxL[4] = "last group"; }},
    };
    for (const KindCase& k : cases) {
        SCOPED_TRACE(k.description);
        // Each case starts from a fresh chart and newly opened files, so neither the data nor the
        // steps of the case before can affect it.
        resetWorkingChart();
        fillRunChart(chart(), 4);
        if (k.prepare) k.prepare(chart());
        OpenUndoRedoFiles(0);
        // The end step of an undo marks the chart changed. Setting the flag before the copy is
        // taken keeps it from being the one difference between the charts compared.
        chart().blnChartChanged = true;
        const WorkingChart before = chart();
        // The step is recorded before the change, because its payload is the chart as it stands at
        // this call. Recording it afterwards would make undo restore the changed state.
        if (!k.recordedByTheChange) AddUndoStep(k.description, k.kind);
        k.change(chart());
        const WorkingChart after = chart();
        // Guards against an empty case: if the change did nothing, the comparisons below would
        // pass without any undo at all.
        ASSERT_NE(before, after);

        UndoActions(1);
        EXPECT_SAME_CHART(chart(), before);
        RedoActions(1);
        EXPECT_SAME_CHART(chart(), after);
        EXPECT_TRUE(host.messages.empty());
        UndoActions(1);
        EXPECT_SAME_CHART(chart(), before) << "the step undoes again after its redo";
    }
}

// Regression: characters that Windows-1252 has no byte for came back from an undo or a redo as "?".
TEST_F(UndoKinds, CharactersBeyondWindows1252SurviveUndoAndRedo) {
    using FieldOf = std::function<std::string&(WorkingChart&)>;
    const struct {
        const char* description;
        Integer kind;
        FieldOf of;
        std::function<void(WorkingChart&)> prepare;
    } cases[] = {
        {"Titles", kUndoTitles, [](WorkingChart& c) -> std::string& { return c.Title[0]; }, nullptr},
        {"Labels", kUndoLabels, [](WorkingChart& c) -> std::string& { return c.HAxL[1]; }, nullptr},
        {"Comments", kUndoComments, [](WorkingChart& c) -> std::string& { return c.Comments[2]; }, nullptr},
        {"Attachment Changes", kUndoWholeChart, [](WorkingChart& c) -> std::string& { return c.ExDataSQL; },
         [](WorkingChart& c) { c.ExDataFileType = 1; }},
    };
    // The accented o has a byte of its own in Windows-1252; the other letters with marks and the
    // comparison sign have none, so one text mixes plain and escaped characters.
    const std::string textBefore = "\u0141\u00F3d\u017A \u2265 5";
    // Holds a character beyond the 16-bit range and, at the end, a text that looks like an escape
    // itself: the control character U+0081 followed by "u41;". Read carelessly, that would turn
    // into the letter A.
    const std::string textAfter = "\u03C3 \u0394 \U0001F600 \u010D \u0081u41;";
    for (const auto& k : cases) {
        SCOPED_TRACE(k.description);
        resetWorkingChart();
        fillRunChart(chart(), 4);
        // The query text is stored only for a chart with a link, so its case needs a file type
        // other than 0 before the step is recorded.
        if (k.prepare) k.prepare(chart());
        k.of(chart()) = textBefore;
        OpenUndoRedoFiles(0);
        chart().blnChartChanged = true;
        const WorkingChart before = chart();
        AddUndoStep(k.description, k.kind);
        k.of(chart()) = textAfter;
        const WorkingChart after = chart();
        // A character without a byte is stored as byte 0x81, "u", its code in hexadecimal and a
        // semicolon. The literal is split after \xF3 because the next letter, d, is itself a
        // hexadecimal digit and would be taken into the escape.
        EXPECT_NE(undoBytes().find("\x81u141;\xF3"
                                   "d\x81u17A; \x81u2265; 5"),
                  std::string::npos);

        UndoActions(1);
        EXPECT_EQ(k.of(chart()), textBefore);
        EXPECT_SAME_CHART(chart(), before);
        // The undo puts the changed text into the redo file. Codes are written without leading
        // zeros, as in 3C3, and a real U+0081 is doubled so that it cannot be mistaken for the
        // start of an escape.
        EXPECT_NE(redoBytes().find("\x81u3C3; \x81u394; \x81u1F600; \x81u10D; \x81\x81u41;"), std::string::npos);
        RedoActions(1);
        EXPECT_EQ(k.of(chart()), textAfter);
        EXPECT_SAME_CHART(chart(), after);
        EXPECT_TRUE(host.messages.empty());
    }
}

// The symbol sequence and the omissions hold byte codes: undo and redo give back every byte, in
// the steps of their own kinds and in the whole chart's.
TEST_F(UndoKinds, SymbolSequenceAndOmissionsKeepTheirBytesThroughUndoAndRedo) {
    // Windows-1252 assigns no character to 0x8D and 0x81, so a detour through text could lose
    // them.
    const std::string symbBefore = "\x83\x8D\x8E\x81";
    // The explicit length is needed because the second byte is zero; a string built from the bare
    // literal would end after the first byte.
    const std::string symbAfter = std::string("\xFF\x00\x9D\"", 4);
    // An omission entry takes two bytes, so two entries, two zero bytes and 94 spaces make up the
    // full 100. Zero bytes and trailing spaces have to survive, too.
    std::string omissionsBefore = OmissionEntryText(200, 63) + OmissionEntryText(201, 1);
    omissionsBefore += std::string(2, '\0') + std::string(94, ' ');
    const std::string omissionsAfter = OmissionEntryText(3, 2) + std::string(98, '\x90');
    for (const Integer kind : {kUndoSymbols, kUndoLabels, kUndoWholeChart}) {
        SCOPED_TRACE(kind);
        resetWorkingChart();
        fillRunChart(chart(), 4);
        chart().Symb = symbBefore;
        chart().Omissions = omissionsBefore;
        OpenUndoRedoFiles(0);
        chart().blnChartChanged = true;
        const WorkingChart before = chart();
        AddUndoStep("Bytes", kind);
        chart().Symb = symbAfter;
        chart().Omissions = omissionsAfter;
        const WorkingChart after = chart();

        // Each step holds only its own field.
        WorkingChart expected = before;
        if (kind == kUndoSymbols) expected.Omissions = omissionsAfter;
        if (kind == kUndoLabels) expected.Symb = symbAfter;
        UndoActions(1);
        EXPECT_SAME_CHART(chart(), expected);
        RedoActions(1);
        EXPECT_SAME_CHART(chart(), after);
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(UndoKinds, KindsWithoutPayloadStillCountAsOneAction) {
    for (Integer kind : {Integer(4), Integer(5), Integer(14), Integer(-2)}) {
        OpenUndoRedoFiles(0);
        AddUndoStep("Nothing", kind);
        const WorkingChart before = chart();
        UndoActions(1);
        // The file begins with 14 bytes ahead of the first record, and positions count from 1.
        // Position 1 therefore means that no step is left to undo, and 15 is the start of the
        // first record.
        EXPECT_EQ(history().lngUndoCurrentPos, 1) << kind;
        // More than the 14 leading bytes means that a record follows them, even though the kind
        // has nothing to restore.
        EXPECT_GT(redoBytes().size(), 14u) << "a redo record was written";
        EXPECT_TRUE(CanRedo());
        RedoActions(1);
        EXPECT_EQ(history().lngUndoCurrentPos, 15);
        WorkingChart expected = before;
        // The end step sets this flag; apart from it, undoing and redoing a kind without payload
        // must leave the chart alone.
        expected.blnChartChanged = true;
        EXPECT_SAME_CHART(chart(), expected);
    }
}

TEST_F(UndoKinds, RedoRecordTakesKindNumberAndDescriptionOfItsUndoRecord) {
    AddUndoStep("Titles", kUndoTitles);
    AddUndoStep("Dot Plot", kUndoDotPlot);
    UndoActions(1);
    // In a record the step number is at offset 0, the kind at 10, the length of the description at
    // 12 and its text at 14. The first record follows the 14 leading bytes, so the text starts at
    // byte 28.
    const std::string redo = redoBytes();
    Integer step, kind, length;
    std::memcpy(&step, redo.data() + 14, 2);
    std::memcpy(&kind, redo.data() + 14 + 10, 2);
    std::memcpy(&length, redo.data() + 14 + 12, 2);
    // The step number is that of the undone step, 2, although this is the first record in the redo
    // file.
    EXPECT_EQ(step, 2);
    EXPECT_EQ(kind, kUndoDotPlot);
    EXPECT_EQ(redo.substr(14 + 14, std::size_t(length)), "Dot Plot");
    EXPECT_EQ(history().intCurrentStepNumber, 1);
}

TEST_F(UndoKinds, UndoOfOneStepThenRedoPutsBothPositionsBack) {
    AddUndoStep("Titles", kUndoTitles);
    AddUndoStep("Dot Plot", kUndoDotPlot);
    const Long undoPos = history().lngUndoCurrentPos;
    const Long redoPos = history().lngRedoCurrentPos;
    UndoActions(1);
    // One of two steps has been undone, so the position is back at the first record, which starts
    // at 15.
    EXPECT_EQ(history().lngUndoCurrentPos, 15);
    RedoActions(1);
    EXPECT_EQ(history().lngUndoCurrentPos, undoPos);
    EXPECT_EQ(history().lngRedoCurrentPos, redoPos);
    EXPECT_EQ(history().intCurrentStepNumber, 2);
}

TEST_F(UndoKinds, UndoWithNothingLeftStillRunsTheEndStep) {
    chart().blnChartChanged = false;
    UndoActions(1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.setups, 1);
    EXPECT_TRUE(chart().blnChartChanged) << "the end step marks the chart changed";
    EXPECT_FALSE(host.hourglass);

    // Unlike the undo above, a redo with nothing left tells the user so, yet it too runs the setup
    // once more.
    RedoActions(1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "Redo reached end of list!");
    EXPECT_EQ(host.setups, 2);
    EXPECT_TRUE(chart().blnChartChanged);
}

TEST_F(UndoKinds, KindTwelveLeavesCommentsAndLogNumbersAsTheyAre) {
    chart().blnLogNosUsed = true;
    // The flag was set directly here, so the array needs its bounds before entry 2 can be written.
    chart().LogNos.redim(0, 4);
    AddUndoStep("Scaling", kUndoWholeChartWithoutComments);
    // These changes come after the step was recorded. The scale value belongs to the payload and
    // goes back to 0, while the comment and the log number are not in it and keep their new
    // content.
    chart().Comments[1] = "kept";
    chart().LogNos[2] = "L-2";
    chart().sngMaxScaleValue[1] = 9;
    UndoActions(1);
    EXPECT_EQ(chart().sngMaxScaleValue[1], 0);
    EXPECT_EQ(chart().Comments[1], "kept");
    EXPECT_EQ(chart().LogNos[2], "L-2");
}

// Undoing a step recorded before Save As must not bring back the old file name, or the next
// Save would write over the file the chart was saved as before.
TEST_F(UndoKinds, WholeChartUndoKeepsTheChartsFileName) {
    chart().strVarigramFileName = "Chart1";
    chart().blnVarigramFileNameSetByUser = false;
    AddUndoStep("Clear", kUndoWholeChart);
    // The data changes along with the name, so the test can tell an undo that restored the chart
    // but kept the name from one that did nothing.
    chart().XData[0] = 99;
    chart().strVarigramFileName = "/home/u/line 4.vgc";
    chart().blnVarigramFileNameSetByUser = true;
    UndoActions(1);
    EXPECT_EQ(chart().XData[0], 1);
    EXPECT_EQ(chart().strVarigramFileName, "/home/u/line 4.vgc");
    EXPECT_TRUE(chart().blnVarigramFileNameSetByUser);
}

// The recorded chart has no link, so its payload lacks the link's rows. The reader has to reset
// those fields itself, or the link attached after the step would remain in the restored chart.
TEST_F(UndoKinds, WholeChartWithoutLinkGetsTheLinkDefaults) {
    AddUndoStep("Attach", kUndoWholeChart);
    chart().ExDataFileType = 1;
    chart().ExDataFileName = "x.db";
    chart().ExDatalngUpdateOptions = 5;
    chart().ExDataChartFields[0] = "A";
    UndoActions(1);
    EXPECT_EQ(chart().ExDataFileType, 0);
    EXPECT_EQ(chart().ExDataFileName, "");
    EXPECT_EQ(chart().ExDatalngUpdateOptions, 1) << "the data wizard's default update options";
    EXPECT_EQ(chart().ExDataSortByFieldNumber, -1);
    EXPECT_EQ(chart().ExDataChartFields[0], "");
}

// A restored chart without a link took update options 0, not the data wizard's defaults
// that the external-data service gives every chart without a link.
TEST_F(UndoKinds, WholeChartWithoutLinkTakesTheExternalDataServiceDefaults) {
    // The service answers 6 here, which neither the chart before the undo nor the built-in default
    // of 1 holds, so a 6 afterwards can only come from the service.
    modelServices().loadExternalDataDefaults = [](WorkingChart& c) { c.ExDatalngUpdateOptions = 6; };
    AddUndoStep("Attach", kUndoWholeChart);
    chart().ExDataFileType = 1;
    chart().ExDatalngUpdateOptions = 1;
    UndoActions(1);
    EXPECT_EQ(chart().ExDataFileType, 0);
    EXPECT_EQ(chart().ExDatalngUpdateOptions, 6);
}

// The numbers that decide which rows and how many entries a payload has, in the order in which
// fillRichChart takes them.
struct ShapeCase {
    const char* what;
    Integer CType, TNVal, NSam, pareto;
    bool link;
};

const ShapeCase kShapes[] = {
    {"run chart", 1, 9, 0, 0, false},        {"individuals with link", 2, 40, 0, 0, true},
    {"sub-group chart", -3, 19, 4, 0, true}, {"p chart", -4, 12, 0, 0, false},
    {"u chart", -5, 7, 0, 0, true},          {"cusum chart", -7, 15, 0, 0, false},
    {"Pareto chart", 1, 10, 0, 3, false},    {"Pareto chart of 18 categories", 1, 100, 0, 18, true},
};

TEST_F(UndoKinds, WholeChartPayloadRestoresEveryFieldItWrites) {
    PayloadFile file(folder + "/payload");
    for (const ShapeCase& shape : kShapes) {
        for (Integer kind : {kUndoWholeChart, kUndoWholeChartWithoutComments}) {
            // An odd and an even seed cover the payload both with and without log numbers, and
            // both values of the flags that follow the parity.
            for (int seed : {1, 2}) {
                SCOPED_TRACE(std::string(shape.what) + " kind " + std::to_string(kind) + " seed " +
                             std::to_string(seed));
                WorkingChart original;
                fillRichChart(original, seed, shape.CType, shape.TNVal, shape.NSam, shape.pareto, shape.link);
                const std::vector<char> bytes = payloadOf(original, kind);

                // Read over a chart of another shape whose fields all differ: writing it again
                // gives the same bytes only when every written field was stored back.
                WorkingChart restored;
                // Adding 7 turns the parity round, 1 to 8 and 2 to 9, so flags that follow it
                // differ as well. Reversing the link makes the reader remove one in some shapes
                // and add one in others.
                fillRichChart(restored, seed + 7, 2, 3, 0, 0, !shape.link);
                // Both fields are made equal by hand, so the byte comparison does not depend on
                // whether the reader stores them.
                restored.strVarigramFileName = original.strVarigramFileName;
                restored.blnChartChanged = original.blnChartChanged;
                // This kind carries neither comments nor log numbers and leaves those of the
                // target chart as they are, so they are made equal beforehand.
                if (kind == kUndoWholeChartWithoutComments) {
                    restored.Comments = original.Comments;
                    restored.LogNos = original.LogNos;
                }
                PayloadReadServices services;
                services.loadExternalDataDefaults = [](WorkingChart& c) { CallLoadExternalDataDefaults(c); };
                file.read(bytes, restored, kind, services);
                EXPECT_TRUE(payloadOf(restored, kind) == bytes);
                // Equal bytes show only that the written entries agree; the upper bound shows that
                // the array also got the original's size.
                EXPECT_EQ(restored.XData.upper(), original.XData.upper());
                EXPECT_EQ(restored.HAxL, original.HAxL);
                EXPECT_EQ(restored.Omissions, original.Omissions);
            }
        }
    }
}

TEST_F(UndoKinds, WholeChartPayloadRowsFollowTheChartsShape) {
    WorkingChart c;
    fillRichChart(c, 1, 1, 9, 0, 0, false);
    const std::size_t base = payloadOf(c, kUndoWholeChart).size();

    // Kind 12 lacks exactly the log-number texts and the point comments.
    std::size_t texts = 0;
    // A text costs two bytes for its length plus one per Windows-1252 character. Value 1 has "L1"
    // with 4 bytes and a comment of 11 characters with 13, 17 in all. The comment must be
    // converted before counting, as its accented letter takes two bytes in memory.
    for (Long i = 0; i <= c.TNVal; ++i) texts += 2 + c.LogNos[i].size() + 2 + Utf8ToCp1252(c.Comments[i]).size();
    EXPECT_EQ(base - payloadOf(c, kUndoWholeChartWithoutComments).size(), texts);

    // A link adds its rows; log numbers in use add one text per value.
    WorkingChart linked = c;
    linked.ExDataFileType = 1;
    // This is only a lower bound: the linked chart's texts are mostly empty, but an empty text
    // still costs the two bytes of its length.
    EXPECT_GT(payloadOf(linked, kUndoWholeChart).size(), base + 80 * 2);
    WorkingChart noLogs = c;
    // Only the flag changes and the texts stay in the array, which shows that the flag decides
    // whether they are written.
    noLogs.blnLogNosUsed = false;
    std::size_t logTexts = 0;
    for (Long i = 0; i <= c.TNVal; ++i) logTexts += 2 + c.LogNos[i].size();
    EXPECT_EQ(base - payloadOf(noLogs, kUndoWholeChart).size(), logTexts);

    // GV and PGVI of each point are written for p, u and cusum charts only.
    for (Integer type : {Integer(-4), Integer(-5), Integer(-7)}) {
        WorkingChart p = c;
        p.CType = type;
        // A Single takes four bytes and an Integer two, so each point adds 6; the ten points 0 to
        // 9 add 60.
        EXPECT_EQ(payloadOf(p, kUndoWholeChart).size(), base + 6 * std::size_t(c.TNVal + 1)) << type;
    }
}

TEST_F(UndoKinds, WholeChartPayloadWritesThirtyAddOnSlotsAndDropsExtraOnes) {
    WorkingChart c;
    fillRichChart(c, 1, 1, 4, 0, 0, false);
    const std::vector<char> bytes = payloadOf(c, kUndoWholeChart);

    // Find row 83 by writing a chart whose slots are marked, and put 31 slots there instead.
    std::vector<char> withMore;
    std::string marker = "CyclicVG\t1;1;12";
    std::size_t at = 0;
    // The length is added on the left rather than subtracted on the right, because an unsigned
    // difference would wrap round for a payload shorter than the marker.
    for (std::size_t i = 0; i + marker.size() <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, marker.data(), marker.size()) == 0) {
            at = i - 2 - 2;  // the slot's count, and the number of slots before it
            break;
        }
    // The offset stays 0 if the marker was not found; the test has to stop here, before bytes from
    // a wrong place are taken for the number of slots.
    ASSERT_GT(at, 0u);
    Integer count;
    std::memcpy(&count, bytes.data() + at, 2);
    ASSERT_EQ(count, 30);
    withMore.assign(bytes.begin(), bytes.begin() + std::ptrdiff_t(at));
    RecordWriter slots;
    slots.putInteger(31);
    for (int i = 1; i <= 31; ++i) slots.putText("slot " + std::to_string(i));
    withMore.insert(withMore.end(), slots.data(), slots.data() + slots.size());
    // Skip the 30 slots of the original.
    std::size_t after = at + 2;
    // Slots differ in length, so the end is found by stepping over them: 17 bytes for each of the
    // three filled ones and 2 for each of the 27 empty ones, 105 in all.
    for (int i = 1; i <= 30; ++i) {
        Integer n;
        std::memcpy(&n, bytes.data() + after, 2);
        after += 2 + std::size_t(n);
    }
    // The untouched rest of the payload follows the 31 slots. The reader finds its next row only
    // if it consumes the extra slot's text as well as dropping it.
    withMore.insert(withMore.end(), bytes.begin() + std::ptrdiff_t(after), bytes.end());

    int lost = 0;
    PayloadReadServices services;
    services.addOnSlotsLost = [&lost] { ++lost; };
    WorkingChart restored;
    PayloadFile file(folder + "/payload");
    file.read(withMore, restored, kUndoWholeChart, services);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(restored.strDLLInfoString[30], "slot 30");
    EXPECT_EQ(restored.strpuColDescription[1], "sample") << "reading goes on after the dropped slot";
}

TEST_F(UndoKinds, ChartTooLargeForItsArraysIsAWriteErrorNotACrash) {
    chart().NumGraphText = 51;  // more graph texts than the chart can hold
    AddUndoStep("Graph Text", kUndoWholeChartWithoutComments);
    ASSERT_EQ(host.messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves open what follows it.
    EXPECT_EQ(host.messages[0].prompt.rfind("Error: Subscript out of range", 0), 0u);
    // The failed step must not be offered for undo, since its payload could not be written in
    // full.
    EXPECT_FALSE(CanUndo());
}

}  // namespace
}  // namespace vg::testing
