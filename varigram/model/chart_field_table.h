// The one list of a chart's fields: every field of the working chart with the member that keeps
// it in a chart slot, where the chart file holds it, and its value in a new chart and when its
// block is absent from a file (chart_field_entries.h says how an entry reads). The order is that
// of the whole-chart undo record, whose items the comments number. The slot copy, the undo
// record, the chart file, the defaults and the tests' fillers walk it.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/chart_field_defaults.h"
#include "varigram/model/chart_field_entries.h"
#include "varigram/model/chart_file_blocks.h"
#include "varigram/model/symbols.h"
#include "varigram/model/vg_file.h"
#include "varigram/model/working_chart.h"

namespace vg::fields {

// Short names for the lines of the table.
using S = ChartScalars;
using A = ChartFixedArrays;
using W = WorkingChart;
using F = clsVGFile;
using FA = clsVGFileArrays;

// Each of these colours is used at least twice below, so the uses cannot drift apart: kPurple, for
// one, is TolCol's value both in a new chart and for a file without its block. MxCol's colour
// occurs once and is written in its own entry.
inline constexpr Long kBlack = RGB(0, 0, 0);
inline constexpr Long kBlue = RGB(0, 0, 255);
inline constexpr Long kGreen = RGB(0, 128, 0);
inline constexpr Long kPurple = RGB(128, 0, 128);

// Items 1 to 22: the layout of the data grid and the side graph, the sizes and the view.
template <class V>
void visitViewAndSizes(V& v) {
    // One member pointer serves both sides when the working chart and the slot hold the field
    // under the same name. With neither byDefault nor whenAbsent the entry's defaults stay
    // From::nothing, so ApplyDefault returns at once and the member keeps what it held before the
    // walk. That goes for the other entries here without a default too.
    v.field(entry("PlaceF", &S::PlaceF));                                       // 1
    // The name is the working chart's, and the slot's own name shows only in the second pointer.
    // An item number covers the fields after it up to the next number, so item 2 takes in the
    // column width and the left offset as well.
    v.field(entry("sngGridRowHeight", &W::sngGridRowHeight, &F::GrdRowHghts));  // 2
    v.field(entry("sngGridColWidth", &W::sngGridColWidth, &F::GrdColWdths));
    // GrdColWdths0 holds the left offset, not a width, although its name differs from the slot
    // member of the line before by one character.
    v.field(entry("sngGridLeftOffset", &W::sngGridLeftOffset, &F::GrdColWdths0));
    v.field(entry("intSideGraphLeft", &W::intSideGraphLeft, &F::MGraphLAxis));  // 3
    // MLeft holds the first point shown, while the left edge is in MGraphLAxis. The pairs have to
    // be read from the table, as matching the slot's members by their names would swap positions
    // and point numbers.
    v.field(entry("intSideGraphFirstPoint", &W::intSideGraphFirstPoint, &F::MLeft));
    v.field(entry("intSideGraphPointsShown", &W::intSideGraphPointsShown, &F::MWidth));
    v.field(entry("intSideGraphRight", &W::intSideGraphRight, &F::MRight));
    v.field(entry("intSideGraphTop", &W::intSideGraphTop, &F::MGraphTop));
    v.field(entry("intSideGraphBottom", &W::intSideGraphBottom, &F::MGraphBot));
    v.field(entry("intSideGraphWidth", &W::intSideGraphWidth, &F::MGraphWdth));
    v.field(entry("intSideGraphScalePoint", &W::intSideGraphScalePoint, &F::OldMLeft));
    v.field(entry("intSideGraphMarkedPoint", &W::intSideGraphMarkedPoint, &F::MSelPlace));
    v.field(entry("blnSideGraphMarkPoint", &W::blnSideGraphMarkPoint, &F::MSel));
    v.field(entry("intSideGraphPointSpacing", &W::intSideGraphPointSpacing, &F::Meds));
    v.field(entry("intSideGraphLastPoint", &W::intSideGraphLastPoint, &F::MAxisE));
    // The limits of the chart worked on before are not a new or re-read chart's own.
    v.field(entry("blnLimitsUpdated", &W::blnLimitsUpdated, &F::MLimShow).byDefault(false));
    // A row lets the undo record take LTGrad and hBar together for one index before going on to
    // the next; a visitor that does not hide row sees two separate arrays. The lambda is generic
    // because its argument may be RowOf or a row type of the visitor's own.
    v.row(Span::whole, [](auto& r) {  // 4
        // byDefaultAt writes entry 1 and returns before the loop over the span, so a new chart's
        // other gradients keep their old numbers. SplitP starts at 1 in a new chart.
        r.array(entry("LTGrad", &A::LTGrad)
                    .inFile(block::kLinearTrend)
                    .byDefaultAt(1, 0)
                    .whenAbsentFrom(defaults::NoGradients));
        r.array(entry("hBar", &A::hBar).byDefaultAt(1, 0));
    });
    // An undo leaves whether the chart has unsaved changes and its file name as they are:
    // bringing back an older name would make the next Save write over the file it was saved as.
    v.field(
        entry("blnChartChanged", &W::blnChartChanged, &F::ChangeData).inRecord(Record::kept).byDefault(false));  // 5
    // NVal sizes nothing and bounds no span: EntriesOf works from TNVal and NSam.
    v.field(entry("NVal", &S::NVal));                                                                            // 6
    // The sizing rule makes a copy take this field before the others, whatever its place in the
    // table. The undo record cannot reorder, so there NSam and TNVal stand ahead of CType, after
    // which a restore sizes the arrays.
    v.field(entry("NSam", &S::NSam).as(Rule::size).inFile(block::kHeader).byDefault(0));
    v.field(entry("MedFlag", &S::MedFlag).inFile(block::kHeader).byDefault(0));  // 7
    // No new-chart value is given, yet EntriesOf uses TNVal as the upper bound for XData, Comments
    // and others. A defaults walk therefore fills as many entries as the chart passed to it says
    // at that moment: with TNVal at 24, XData gets zeros in entries 0 to 24, 25 in all.
    v.field(entry("TNVal", &S::TNVal).as(Rule::size).inFile(block::kHeader));    // 8
    v.field(entry("SplitP", &S::SplitP).inFile(block::kSplitInfo).byDefault(1));
    // The last split's extra-values setting, kept as one value for older readers.
    v.field(entry("XV", &W::XV, &F::ExtraVF).inFile(block::kXv, 1).byDefault(0).whenAbsent(0));
    v.field(entry("HAxisTitle", &W::HAxisTitle, &F::HAxis).inFile(block::kHeader).byDefault(""));            // 9
    // The dynamic arrays of the table come after this entry. Moving one above it would make an
    // undo restore its entries into arrays still sized for the chart being replaced. LastPoint
    // also needs CType, to choose between NSam and TNVal.
    v.field(entry("CType", &S::CType).as(Rule::size).inRecord(Record::sizesArrays).inFile(block::kHeader));  // 10
    v.array(entry("blnMaxScaleValueAuto", &W::blnMaxScaleValueAuto, &FA::blnULimAuto)                        // 11
                .inFile(block::kScalesAuto, 1)
                .entriesInOneLine()
                .byDefault(true));
    v.array(entry("blnMinScaleValueAuto", &W::blnMinScaleValueAuto, &FA::blnLLimAuto)
                .inFile(block::kScalesAuto, 2)
                .entriesInOneLine()
                .byDefault(true));
    v.field(entry("NegLcl", &S::NegLcl).inFile(block::kNl, 1).byDefault(0).whenAbsent(0));
    v.field(entry("AxisE", &S::AxisE));  // 12
    v.field(entry("GraphLAxis", &S::GraphLAxis));
    v.field(entry("HAxLT", &S::HAxLT).inFile(block::kHaxl, 1).written(Form::labelType).byDefault(0));
    // The name is still written to the record and has to be read past on an undo, or the items
    // after it would be read from the wrong place; just the assignment to the chart is left out.
    v.field(entry("strVarigramFileName", &W::strVarigramFileName, &F::DataN).inRecord(Record::kept));    // 13
    v.field(entry("blnVarigramFileNameSetByUser", &W::blnVarigramFileNameSetByUser, &F::DataNSetByUser)  // 14
                .inRecord(Record::kept));
    // 0 until the chart has been recalculated with values of its own.
    v.field(entry("DatIn", &S::DatIn).byDefault(0));
    v.field(entry("DPFlag", &S::DPFlag).inFile(block::kDpFlag, 1).byDefault(0).whenAbsent(0));
    v.field(entry("GType", &S::GType).byDefault(0));                         // 15
    v.field(entry("HAxlV", &S::HAxlV).inFile(block::kHeader).byDefault(0));  // 16
    v.array(entry("HAxlD", &A::HAxlD)                                        // 17
                .as(Rule::trimmed)
                .inFile(block::kHaxl, 3)
                .written(Form::quoted)
                .byDefaultFrom(defaults::NewLabelDefinition));
    v.field(entry("HAxLNew", &S::HAxLNew).inFile(block::kHaxl, 2).byDefault(0));  // 18
    // Treating these bytes as text and converting them could change or lengthen codes above 127,
    // so the rule keeps them out of any conversion in the record. The per-point Symbol array names
    // the same block, so a file without it gets both this default sequence and -1 for each point.
    v.field(entry("Symb", &S::Symb)
                .as(Rule::bytes)
                .inFile(block::kSymb)
                .byDefault(DefaultSymbolSequence())
                .whenAbsent(DefaultSymbolSequence()));                                                  // 19
    v.field(entry("SymbTran", &S::SymbTran).inFile(block::kSymbTran, 1).byDefault(-1).whenAbsent(-1));  // 20
    v.field(entry("ELen", &S::ELen));                                                                   // 21
    v.field(entry("Percent", &S::Percent).inFile(block::kPercent, 1).byDefault(0).whenAbsent(0));       // 22
}

// Items 23 to 27: the limits and the scales of each split and chart part, the splits and the
// decimal places.
template <class V>
void visitLimitsAndSplits(V& v) {
    // The record takes Mr and mx for one index, then the limits of that index across the second
    // one, and then goes on to the next index. None of the four has a default, so a new chart
    // shows old limits until they are calculated or read.
    v.row(Span::whole, [](auto& r) {  // 23
        r.array(entry("Mr", &A::Mr));
        r.array(entry("mx", &A::mx));
        // RowOf::columns merely calls the function with the row itself, so an ordinary visitor
        // gets Ucl and Lcl as two whole two-index arrays. A visitor of the record can supply its
        // own columns to interleave them.
        r.columns([](auto& c) {
            c.array2(entry("Ucl", &A::Ucl));
            c.array2(entry("Lcl", &A::Lcl));
        });
    });
    v.row(Span::whole, [](auto& r) {  // 24
        // Maxx and Minx go back to 0 over their whole bounds in a new chart, while AMaxx, AMinx
        // and the scale values after them keep their numbers.
        r.array(entry("Maxx", &A::Maxx).byDefault(0));
        r.array(entry("Minx", &A::Minx).byDefault(0));
        r.array(entry("AMaxx", &A::AMaxx));
        r.array(entry("AMinx", &A::AMinx));
        // The slot's Llim and Ulim are the ends of the scale, not the control limits, which are
        // Lcl and Ucl.
        r.array(entry("sngMinScaleValue", &W::sngMinScaleValue, &FA::Llim).inFile(block::kHeader));
        r.array(entry("sngMaxScaleValue", &W::sngMaxScaleValue, &FA::Ulim).inFile(block::kHeader));
        r.array(entry("Rstp", &A::Rstp));
        r.array(entry("Rtim", &A::Rtim));
        r.array(entry("Rtim1", &A::Rtim1));
        r.array(entry("Pr", &A::Pr));
        // The header holds each part's scale times 10 to the power pt; a read takes it as it stands.
        r.array(entry("pt", &A::pt).inFile(block::kHeader));
        r.array(entry("Title", &A::Title).inFile(block::kHeader).byDefault(""));
        r.array(entry("VAxis", &A::VAxis).inFile(block::kHeader).byDefault(""));
    });
    v.row(Span::whole, [](auto& r) {  // 25
        // The routine runs at this place in the walk and receives the whole working chart. SplitP
        // was set to 1 earlier, in visitViewAndSizes, but the defaults of entries further down
        // have not been given yet.
        r.array(entry("Split", &A::Split).inFile(block::kHeader).byDefaultFrom(defaults::OneSplitOverEveryValue));
        // The defaults of SplitRun, SplitNone and NewXV go to entry 0, whereas LTGrad, hBar and
        // blnTrend get theirs at entry 1. The index has to suit the array; using the same one for
        // all would leave an old value in the entry that is read.
        r.array(entry("SplitRun", &W::SplitRun, &FA::SplitRun).inFile(block::kHeader).byDefaultAt(0, 0));
        r.array(entry("SplitNone", &W::SplitNone, &FA::SplitNone)
                    .inFile(block::kSplitInfo)
                    .byDefaultAt(0, 0)
                    .whenAbsentFrom(defaults::NoSplitsWithoutLimits));
        r.array(entry("NewXV", &W::NewXV, &FA::NewXV).inFile(block::kNewXv).byDefaultAt(0, 0));
    });
    // A new chart and a file without the block get their decimal places from different routines,
    // so a change to the new-chart values does not alter how old files look.
    v.array(entry("DecPl", &A::DecPl)  // 26
                .inFile(block::kDp, 1)
                .byDefaultFrom(defaults::NewDecimalPlaces)
                .whenAbsentFrom(defaults::OldFileDecimalPlaces));
    // Gdpl and the three GraphTop, GraphBot and GraphWdth values have neither a default nor a
    // place in the file. They travel through the slot and the undo record alone.
    v.field(entry("Gdpl", &S::Gdpl));  // 27
    v.field(entry("GVMax", &S::GVMax).as(Rule::count).byDefault(24));
    v.field(entry("GraphTop", &S::GraphTop));
    v.field(entry("GraphBot", &S::GraphBot));
    v.field(entry("GraphWdth", &S::GraphWdth));
    v.field(entry("blnGridBlockSelected", &W::blnGridBlockSelected, &F::SelChanged));
}

// Items 28 to 30: the values, the second data series and the per-point lists.
template <class V>
void visitDataAndPoints(V& v) {
    // Both arrays have the span whole, which RowOf::array replaces with the row's, so they travel
    // from 0 To TNVal. They appear again under the Pareto items with entries from 500, so a
    // visitor meets each of the two members twice, with different spans.
    v.row(Span::values, [](auto& r) {  // 28
        r.array(entry("XData", &W::XData, &F::QuickXdata).inFile(block::kHeader).byDefault(0));
        r.array(entry("XDataI", &W::XDataI, &F::QuickXdataI).inFile(block::kHeader).byDefault(0));
    });
    // A sub-group chart uses two entries for each sub-group: with NSam at 3 the span is 0 To 7,
    // eight entries for sub-groups 0 to 3. Another chart with TNVal at 9 takes 0 To 9. There is no
    // default, so a new chart does not clear the series.
    v.array(entry("RData", &W::RData, &F::QuickRdata).over(Span::secondSeries).inFile(block::kHeader));  // 29
    v.row(Span::points, [](auto& r) {                                                                    // 30
        // The row's span ends at LastPoint, so a sub-group chart takes 0 To NSam here and not 0 To
        // TNVal: one entry for each plotted point, not for each value.
        r.array(entry("RDataI", &W::RDataI, &F::QuickRdataI).inFile(block::kSecondColumn));
        r.array(entry("Symbol", &W::Symbol, &F::QuickSymbol).inFile(block::kSymb).byDefault(-1).whenAbsent(-1));
        r.array(entry("PointColour", &W::PointColour, &F::QuickPointColour)
                    .inFile(block::kPointColour, 1)
                    .byDefault(-1)
                    .whenAbsent(-1));
        // A constant cannot serve, since the labels differ from point to point, so a routine fills
        // the array.
        r.array(entry("HAxL", &W::HAxL, &F::QuickHaxL)
                    .inFile(block::kHeader)
                    .byDefaultFrom(defaults::PointNumbersAsLabels));
        // The span set on the entry wins, because RowOf replaces only Span::whole. GV and PGVI
        // thus travel for CType -4, -5 and -7 and are left out otherwise, while GR, with no span
        // of its own, travels for every chart type.
        r.array(entry("GV", &W::GV, &F::QuickGV).over(Span::plottedPoints));
        r.array(entry("PGVI", &W::PGVI, &F::QuickPGVI).over(Span::plottedPoints));
        r.array(entry("GR", &W::GR, &F::QuickGR));
    });
}

// A font group: its name, size and styles, on two lines of a block from line (the name quoted
// on the first, the size and the styles on the second).
template <class V, class Name, class Size, class Style>
void visitFont(V& v, int blockNumber, int line, Name name, Size size, Style bold, Style italic, Style under,
               Style strike, const char* const (&names)[6], Single defaultSize, Integer defaultBold) {
    // The six names must come in the order of the six pointers, as nothing checks one against the
    // other. A list of more than six does not compile, but a shorter one does and leaves null
    // names at its end.
    v.field(entry(names[0], name).inFile(blockNumber, line).written(Form::quoted).byDefault("arial"));
    v.field(entry(names[1], size).inFile(blockNumber, line + 1, 1).byDefault(defaultSize));
    // The bold style is the one whose default varies by caller; the other three start at 0. All
    // four pointers must have the same type, since they share one template parameter. No
    // whenAbsent is given, so a file without the block leaves the font as it stands.
    v.field(entry(names[2], bold).inFile(blockNumber, line + 1, 2).byDefault(defaultBold));
    v.field(entry(names[3], italic).inFile(blockNumber, line + 1, 3).byDefault(0));
    v.field(entry(names[4], under).inFile(blockNumber, line + 1, 4).byDefault(0));
    v.field(entry(names[5], strike).inFile(blockNumber, line + 1, 5).byDefault(0));
}

// The reference-line font, which a file without its block gets in its older size.
template <class V>
void visitReferenceFont(V& v) {
    const int b = block::kRefTolCol;
    v.field(entry("ReferenceFName", &S::ReferenceFName)
                .inFile(b, 1)
                .written(Form::quoted)
                .byDefault("arial")
                .whenAbsent("arial"));
    v.field(entry("ReferenceFSize", &S::ReferenceFSize).inFile(b, 2, 1).byDefault(10).whenAbsent(8.25f));
    v.field(entry("ReferenceFBold", &S::ReferenceFBold).inFile(b, 2, 2).byDefault(0).whenAbsent(0));
    v.field(entry("ReferenceFItalic", &S::ReferenceFItalic).inFile(b, 2, 3).byDefault(0).whenAbsent(0));
    v.field(entry("ReferenceFUnder", &S::ReferenceFUnder).inFile(b, 2, 4).byDefault(0).whenAbsent(0));
    v.field(entry("ReferenceFStrike", &S::ReferenceFStrike).inFile(b, 2, 5).byDefault(0).whenAbsent(0));
}

// Items 31 and 32: the thirteen colours and the eight font groups, as the colours-and-fonts
// undo step holds them too.
template <class V>
void visitColoursAndFonts(V& v) {
    const int b = block::kColsFonts;
    v.field(entry("TitleCol", &S::TitleCol).inFile(b, 1, 1).byDefault(kBlue));  // 31
    v.field(entry("VAxisCol", &S::VAxisCol).inFile(b, 1, 2).byDefault(kBlue));
    v.field(entry("HAxisCol", &S::HAxisCol).inFile(b, 1, 3).byDefault(kBlue));
    v.field(entry("LAxisCol", &S::LAxisCol).inFile(b, 1, 4).byDefault(kBlack));
    v.field(entry("HAxLCol", &S::HAxLCol).inFile(b, 1, 5).byDefault(kBlack));
    v.field(entry("AxesCol", &S::AxesCol).inFile(b, 1, 6).byDefault(kBlack));
    v.field(entry("LineCol", &S::LineCol).inFile(b, 2, 1).byDefault(kBlack));
    v.field(entry("UclCol", &S::UclCol).inFile(b, 2, 2).byDefault(kGreen));
    v.field(entry("LclCol", &S::LclCol).inFile(b, 2, 3).byDefault(kGreen));
    v.field(entry("MxCol", &S::MxCol).inFile(b, 2, 4).byDefault(RGB(0, 0, 128)));
    v.field(entry("SymbCol", &S::SymbCol).inFile(b, 2, 5).byDefault(kBlack));
    v.field(entry("DPCol", &S::DPCol).inFile(b, 2, 6).byDefault(kBlack));
    v.field(entry("GridCol", &S::GridCol).inFile(b, 3, 1).byDefault(kBlack));
    // 32: block lines 5 to 18
    visitFont(v, b, 5, &S::TitleFName, &S::TitleFSize, &S::TitleFBold, &S::TitleFItalic, &S::TitleFUnder,
              &S::TitleFStrike,
              {"TitleFName", "TitleFSize", "TitleFBold", "TitleFItalic", "TitleFUnder", "TitleFStrike"}, 18, -1);
    visitFont(v, b, 7, &S::VAxisFName, &S::VAxisFSize, &S::VAxisFBold, &S::VAxisFItalic, &S::VAxisFUnder,
              &S::VAxisFStrike,
              {"VAxisFName", "VAxisFSize", "VAxisFBold", "VAxisFItalic", "VAxisFUnder", "VAxisFStrike"}, 12, -1);
    visitFont(v, b, 9, &S::LAxisFName, &S::LAxisFSize, &S::LAxisFBold, &S::LAxisFItalic, &S::LAxisFUnder,
              &S::LAxisFStrike,
              {"LAxisFName", "LAxisFSize", "LAxisFBold", "LAxisFItalic", "LAxisFUnder", "LAxisFStrike"}, 12, -1);
    visitFont(v, b, 11, &S::HAxisFName, &S::HAxisFSize, &S::HAxisFBold, &S::HAxisFItalic, &S::HAxisFUnder,
              &S::HAxisFStrike,
              {"HAxisFName", "HAxisFSize", "HAxisFBold", "HAxisFItalic", "HAxisFUnder", "HAxisFStrike"}, 12, -1);
    // The name member is spelt with HAxL and the size and styles with HAxl. The strings repeat
    // that spelling, so each one matches its member exactly.
    visitFont(v, b, 13, &S::HAxLFName, &S::HAxlFSize, &S::HAxlFBold, &S::HAxlFItalic, &S::HAxlFUnder, &S::HAxlFStrike,
              {"HAxLFName", "HAxlFSize", "HAxlFBold", "HAxlFItalic", "HAxlFUnder", "HAxlFStrike"}, 10, -1);
    visitFont(v, b, 15, &S::StatsFName, &S::StatsFSize, &S::StatsFBold, &S::StatsFItalic, &S::StatsFUnder,
              &S::StatsFStrike,
              {"StatsFName", "StatsFSize", "StatsFBold", "StatsFItalic", "StatsFUnder", "StatsFStrike"}, 12, -1);
    visitFont(v, b, 17, &S::GTextFName, &S::GTextFSize, &S::GTextFBold, &S::GTextFItalic, &S::GTextFUnder,
              &S::GTextFStrike,
              {"GTextFName", "GTextFSize", "GTextFBold", "GTextFItalic", "GTextFUnder", "GTextFStrike"}, 11, -1);
    visitReferenceFont(v);
}

// Items 33 to 35: the tolerance, statistics and graph-text colours and the title box.
template <class V>
void visitFurtherColours(V& v) {
    const int b = block::kColsFonts;
    // The tolerance colour sits with the reference font's block and not with the other colours, so
    // a file can have the colour block and lack this one. It then needs its own whenAbsent, which
    // StatsCol and the others do not have.
    v.field(entry("TolCol", &S::TolCol).inFile(block::kRefTolCol, 3, 4).byDefault(kPurple).whenAbsent(kPurple));  // 33
    v.field(entry("StatsCol", &S::StatsCol).inFile(b, 3, 3).byDefault(kBlack));
    v.field(entry("StatsUseCol", &S::StatsUseCol).inFile(b, 4, 1).byDefault(0));  // 34
    v.field(entry("TitleBox", &S::TitleBox).inFile(b, 4, 2).byDefault(-1));
    v.field(entry("GTextCol", &S::GTextCol).inFile(b, 3, 4).byDefault(kBlack));  // 35
}

// Items 36 to 48: the scatter partner, reference lines, limit options, graph texts, partitions
// and the data lock.
template <class V>
void visitReferenceLinesAndOptions(V& v) {
    // A new chart resets the slot number to -1. intScatterGType keeps whatever it held, so its
    // value means nothing by itself while the slot is -1.
    v.field(entry("intScatterChartSlot", &W::intScatterChartSlot, &F::ScatsWai).byDefault(-1));  // 36
    v.field(entry("intScatterGType", &W::intScatterGType, &F::ScatsGType));
    // 37: each group's segment count, before the segments it bounds.
    v.row(Span::whole, [](auto& r) {
        const int b = block::kNewRefLines;
        // ColumnsOf reads this count to bound the second index, so it has to be restored before
        // the segments of its group. A count of 2 in group 3 takes segments (3, 1) and (3, 2); the
        // default 0 gives 1 To 0, which is no segment at all.
        r.array(entry("intNumberSegments1Based", &A::intNumberSegments1Based).as(Rule::count).inFile(b).byDefault(0));
        r.array(entry("intRefLineGroupGType", &A::intRefLineGroupGType).inFile(b).byDefault(0));
        r.array(entry("strRefLineText", &A::strRefLineText).inFile(b).byDefault(""));
        r.columns([](auto& c) {
            // The span is given on each of these entries because RowOf::array2, unlike
            // RowOf::array, does not pass on the row's. Left as whole, every column would travel,
            // used or not.
            c.array2(entry("blnSegmentUsed", &A::blnSegmentUsed).over(Span::segments).inFile(b));
            c.array2(entry("sngRefLineValueAtStartOfSegment", &A::sngRefLineValueAtStartOfSegment)
                         .over(Span::segments)
                         .inFile(b));
            c.array2(entry("sngRefLineValueAtEndOfSegment", &A::sngRefLineValueAtEndOfSegment)
                         .over(Span::segments)
                         .inFile(b));
            c.array2(entry("lngRefLineColour", &A::lngRefLineColour).over(Span::segments).inFile(b));
            c.array2(
                entry("intRefLineSegmentUntilHaxL", &A::intRefLineSegmentUntilHaxL).over(Span::segments).inFile(b));
        });
    });
    // 38: the reference-line block writes it again at its end.
    v.field(entry("ZeroLine", &W::ZeroLine, &F::blnZeroLine)
                .inFile(block::kService, 2, 3)
                .byDefault(true)
                .whenAbsent(true));
    // fromSetting fills both the new-chart and the absent-block default, so a whenAbsent written
    // before it would be overwritten. The 2 stands in for an unusable stored text in a new chart;
    // the absent-block walk is strict and raises an error for it. The key is looked up as spelt
    // here, so respelling it would miss the stored setting.
    v.field(entry("intShowUclLclTextState", &S::intShowUclLclTextState)  // 39
                .inFile(block::kShowUclLclTextState, 1)
                .fromSetting("Graphs", "ShowUclLclTestState", 2));
    // 40: the three settings of the reference-and-tolerance block.
    v.field(
        entry("TolUppTextOnGraph", &S::TolUppTextOnGraph).inFile(block::kRefTolCol, 4, 1).byDefault(-1).whenAbsent(-1));
    v.field(
        entry("TolLowTextOnGraph", &S::TolLowTextOnGraph).inFile(block::kRefTolCol, 4, 2).byDefault(-1).whenAbsent(-1));
    v.field(entry("TolShowLines", &S::TolShowLines).inFile(block::kRefTolCol, 4, 3).byDefault(-1).whenAbsent(-1));
    // ManualLim goes back to 0 both in a new chart and for a file without the block, but the three
    // arrays after it have no default and keep old limits.
    v.field(entry("ManualLim", &S::ManualLim).inFile(block::kSplitInfo).byDefault(0).whenAbsent(0));  // 41
    v.row(Span::whole, [](auto& r) {                                                                  // 42
        r.array(entry("ManualUcl", &A::ManualUcl).inFile(block::kSplitInfo));
        r.array(entry("ManualMx", &A::ManualMx).inFile(block::kSplitInfo));
        r.array(entry("ManualLcl", &A::ManualLcl).inFile(block::kSplitInfo));
    });
    // The keyword's presence is the whole of the stored value: the block has no line to read, so
    // finding it sets the field and not finding it gives the 0 of whenAbsent. Without whenAbsent
    // the field would keep the previous chart's value.
    v.field(entry("SubGpSd", &S::SubGpSd).inFile(block::kSgpStanDev, kKeyword).byDefault(0).whenAbsent(0));  // 43
    v.field(entry("blnSubGpLinearTrend", &W::blnSubGpLinearTrend, &F::SubGpLinearTrend)
                .inFile(block::kSubGpLinearTrend, kKeyword)
                .byDefault(false)
                .whenAbsent(false));
    v.field(entry("NumPartitions", &W::NumPartitions, &F::NumParts)
                .inFile(block::kPartitions, 1, 1)
                .byDefault(1)
                .whenAbsent(1));                                                                     // 44
    v.field(entry("blnAddPartitionNumberToTitle", &W::blnAddPartitionNumberToTitle, &F::AddNumPart)  // 45
                .inFile(block::kPartitions, 1, 2)
                .byDefault(true)
                .whenAbsent(true));
    v.field(entry("intPartitionOption", &W::intPartitionOption, &F::TwoPartsPerPage)
                .inFile(block::kPartitions, 2)
                .byDefault(-1)
                .whenAbsent(-1));
    // This count has to come before the texts of item 47 and their fonts in item 97, whose spans
    // both end at it. At 0 the span is 1 To 0 and nothing travels.
    v.field(entry("NumGraphText", &S::NumGraphText)
                .as(Rule::count)
                .inFile(block::kGraphText)
                .byDefault(0)
                .whenAbsent(0));           // 46
    // The entries are counted from 1: with NumGraphText at 3, entries 1, 2 and 3 travel, and entry
    // 0 is left alone.
    v.row(Span::graphTexts, [](auto& r) {  // 47
        r.array(entry("GraphText", &W::GraphText, &FA::GraphTextStr).inFile(block::kGraphText));
        r.array(entry("ToLineX", &A::ToLineX).inFile(block::kGraphText));
        r.array(entry("ToLineY", &A::ToLineY).inFile(block::kGraphText));
        r.array(entry("GTextX", &A::GTextX).inFile(block::kGraphText));
        r.array(entry("GTextY", &A::GTextY).inFile(block::kGraphText));
        r.array(entry("GTextGType", &A::GTextGType).inFile(block::kGraphText));
    });
    v.field(entry("blnDataLocked", &W::blnDataLocked, &F::Locked)
                .inFile(block::kLocked, kKeyword)
                .byDefault(false)
                .whenAbsent(false));  // 48
}

// Items 49 to 61: the Pareto categories, omissions, dates, log numbers and comments.
template <class V>
void visitParetoAndTexts(V& v) {
    // A restore sizes the arrays a second time here, to make room for the Pareto counts from index
    // 500. Items 28 to 30 are already back in the arrays by then, so that sizing has to keep their
    // entries. The 0 for a file without the block turns off the Pareto spans, which test for a
    // number above 0.
    v.field(entry("ParetoNumber", &S::ParetoNumber)
                .as(Rule::size)
                .inRecord(Record::sizesArrays)
                .inFile(block::kPareto)
                .whenAbsent(0));                 // 49
    // The span takes the arrays' full bounds, not ParetoNumber entries; the number merely decides
    // whether they travel at all.
    v.row(Span::paretoCategories, [](auto& r) {  // 50
        r.array(entry("ParetoNames", &A::ParetoNames).inFile(block::kPareto));
        r.array(entry("ParetoAbbr", &A::ParetoAbbr).inFile(block::kPareto));
    });
    v.field(entry("HideX", &S::HideX).as(Rule::paretoOnly).inFile(block::kPareto));  // 51
    // 52, 53: the counts of the categories and the sample sizes, from index 500.
    v.array(entry("XData", &W::XData, &F::QuickXdata).over(Span::paretoCounts).inFile(block::kPareto));
    // Sample sizes take one entry for each value, counts take ParetoNumber of them. With TNVal at
    // 9 and ParetoNumber at 4, XData's counts run from 500 To 539, forty of them, and the sizes
    // here from 500 To 509.
    v.array(entry("XDataI", &W::XDataI, &F::QuickXdataI).over(Span::paretoSampleSizes));
    // Both defaults are 100 characters long, as the rule demands, but differ in content: a new
    // chart gets 100 null characters, a file without the block gets 2 nulls and 98 blanks. Code
    // that compares or trims the text has to allow for both.
    v.field(entry("Omissions", &W::Omissions, &F::Omissions)  // 54
                .as(Rule::fixedLength100)
                .inFile(block::kOmissions)
                .byDefault(std::string(100, '\0'))
                .whenAbsent(std::string(2, '\0') + std::string(98, ' ')));
    // An old file without dates gets 0 and not the current time, so that opening it does not make
    // it look newly created.
    v.field(entry("datChartCreated", &W::datChartCreated, &F::CreatedDate)  // 55
                .inFile(block::kDates, 1)
                .byDefaultFrom(defaults::CreatedNow)
                .whenAbsent(0));
    v.field(entry("datChartSaved", &W::datChartSaved, &F::ModifiedDate)
                .inFile(block::kDates, 2)
                .byDefault(0)
                .whenAbsent(0));
    // The routine receives the whole working chart, which lets it work the text out from other
    // fields. Those must have been read before the absent-block walk reaches this one.
    v.field(entry("strImportDescription", &W::strImportDescription, &F::ImportDescription)  // 56
                .inFile(block::kImportDescription, 1)
                .byDefault("")
                .whenAbsentFrom(defaults::ImportDescriptionFromTitle));
    v.field(entry("OpenOrder", &S::OpenOrder));  // 57
    // It has the sizing rule because LogNos has entries only while this is true, and it decides
    // whether the logNumbers span travels. It must stay ahead of LogNos in the table.
    v.field(entry("blnLogNosUsed", &W::blnLogNosUsed, &F::LogNosUsed)
                .as(Rule::size)
                .inFile(block::kLogNos)
                .byDefault(false)
                .whenAbsent(false));  // 58
    // A title of 3 characters takes 18 in the slot and is 3 again on its return. Blanks that the
    // user put at either end do not survive the trip.
    v.field(entry("LogNosTitle", &S::LogNosTitle)
                .as(Rule::paddedTitle)
                .inFile(block::kLogNos)
                .byDefault("")
                .whenAbsent(""));                         // 59
    // With TNVal at 9 and an array that ends at 4, a write gives empty texts for entries 5 to 9,
    // and a read enlarges the array before it stores them. Indexing straight up to TNVal without
    // this rule could go past the bounds.
    v.array(entry("LogNos", &W::LogNos, &F::QuickLogNos)  // 60
                .as(Rule::grownToFit)
                .over(Span::logNumbers)
                .inRecord(Record::withComments)
                .inFile(block::kLogNos));
    v.array(entry("Comments", &W::Comments, &F::QuickComments)  // 61
                .over(Span::values)
                .inRecord(Record::withComments)
                .inFile(block::kComments, 1)
                .byDefault(""));
}

// Items 62 to 78: the external-data link, in the record only for a chart that has one.
template <class V>
void visitExternalDataLink(V& v) {
    constexpr Record link = Record::withLink;
    const int b = block::kDatabase;
    // This entry keeps Record::stored, while all the others in the function are marked withLink.
    // In the record of a chart without a link, item 62 is therefore the only one of the group.
    v.field(entry("ExDataFileType", &S::ExDataFileType).inFile(b).byDefault(0).whenAbsent(0));  // 62
    // The path relative to the chart and the last known absolute path are two separate fields; the
    // latter is item 78, in a block of its own.
    v.field(entry("ExDataFileName", &W::ExDataFileName, &F::ExDataFileNameRelative)
                .inRecord(link)
                .inFile(b)
                .byDefault(""));  // 63
    v.field(entry("ExDataTable", &S::ExDataTable).inRecord(link).inFile(b).byDefault(""));
    v.field(entry("ExDataIndexField", &S::ExDataIndexField).inRecord(link).inFile(b).byDefault(""));
    v.field(entry("ExDataLabelField", &S::ExDataLabelField).inRecord(link).inFile(b).byDefault(""));
    // The row passes on its span and nothing else, so each entry in it must name the link record
    // itself. The lambda can use link and b without capturing them because they are compile-time
    // constants handed over by value.
    v.row(Span::whole, [](auto& r) {  // 64
        r.array(entry("ExDataChartFields", &A::ExDataChartFields).inRecord(link).inFile(b).byDefault(""));
        r.array(entry("ExDataQuestionFields", &A::ExDataQuestionFields).inRecord(link).inFile(b).byDefault(""));
        r.array(entry("ExDataCommentsFields", &A::ExDataCommentsFields).inRecord(link).inFile(b).byDefault(""));
        r.array(entry("ExDataLogFields", &A::ExDataLogFields).inRecord(link).inFile(b).byDefault(""));
    });
    v.field(entry("ExDataSymbolField", &S::ExDataSymbolField).inRecord(link).inFile(b).byDefault(""));  // 65
    v.field(entry("ExDataLastIndex", &S::ExDataLastIndex).inRecord(link).inFile(b).byDefault(""));
    v.field(entry("ExDataLastHAxLPosition", &S::ExDataLastHAxLPosition).inRecord(link).inFile(b).byDefault(0));  // 66
    v.field(entry("ExDataSQL", &S::ExDataSQL).inRecord(link).inFile(b).byDefault(""));                           // 67
    v.field(entry("ExDataUserSQL", &S::ExDataUserSQL).inRecord(link).inFile(b).byDefault(0));                    // 68
    // The setting comes from the data wizard, not the program, and sets the new-chart value alone.
    // Unlike fromSetting it leaves the absent default empty, so a file without the database block
    // does not consult it.
    v.field(entry("ExDataUpdateOnStartup", &S::ExDataUpdateOnStartup)
                .inRecord(link)
                .inFile(b)
                .fromWizardSetting("Defaults", "UpdateOnStartup", -1));
    v.field(entry("ExDataLabelFilter", &S::ExDataLabelFilter).inRecord(link).inFile(b).byDefault(""));  // 69
    v.field(
        entry("ExDataSortByFieldNumber", &S::ExDataSortByFieldNumber).inRecord(link).inFile(b).byDefault(-1));  // 70
    v.field(
        entry("ExDataZeroIsX", &S::ExDataZeroIsX).inRecord(link).inFile(b).fromWizardSetting("Defaults", "ZeroIsX", 0));
    v.field(entry("ExDataIsPercentage", &S::ExDataIsPercentage)
                .inRecord(link)
                .inFile(b)
                .fromWizardSetting("Defaults", "Percentage", 0));
    v.field(entry("ExDataRowsAreFields", &S::ExDataRowsAreFields).inRecord(link).inFile(b).byDefault(0));
    v.field(entry("ExDataOtherBeforeFileName", &S::ExDataOtherBeforeFileName)
                .inRecord(link)
                .inFile(b)
                .byDefault(""));  // 71
    v.field(entry("ExDataOtherAfterFileName", &S::ExDataOtherAfterFileName).inRecord(link).inFile(b).byDefault(""));
    v.field(entry("ExDataFirstRecordInSheetIsNames", &S::ExDataFirstRecordInSheetIsNames)
                .inRecord(link)
                .inFile(b)
                .byDefault(0));                                                      // 72
    // It has a block of its own, so a file can hold the link and still lack this field; the
    // whenAbsent value covers that case.
    v.field(entry("ExDataFieldNamesIndexInSheet", &S::ExDataFieldNamesIndexInSheet)  // 73
                .inRecord(link)
                .inFile(block::kDbSheetFieldNames, 1)
                .byDefault("")
                .whenAbsent(""));
    v.field(entry("ExDataEndIndex", &S::ExDataEndIndex).inRecord(link).inFile(b).byDefault(""));
    v.field(entry("ExDataStartIndex", &S::ExDataStartIndex).inRecord(link).inFile(b).byDefault(""));
    v.field(entry("ExDataStartHaxlPosition", &S::ExDataStartHaxlPosition).inRecord(link).inFile(b).byDefault(0));  // 74
    const int advanced = block::kAdvancedDb;
    v.field(entry("ExDataBlnUseAdvancedDLLHandling", &S::ExDataBlnUseAdvancedDLLHandling)  // 75
                .inRecord(link)
                .inFile(advanced)
                .byDefault(false)
                .whenAbsent(false));
    // 76: the name of the data-link component stays with the program when the link goes.
    v.field(entry("ExDataStrCreateObjectName", &S::ExDataStrCreateObjectName).inRecord(link).inFile(advanced));
    v.field(entry("ExDataStrAdvancedDetails1", &S::ExDataStrAdvancedDetails1)
                .inRecord(link)
                .inFile(advanced)
                .byDefault(""));
    v.field(entry("ExDataStrAdvancedDetails2", &S::ExDataStrAdvancedDetails2)
                .inRecord(link)
                .inFile(advanced)
                .byDefault(""));
    const int next = block::kExDataStartNext;
    // A new chart follows the wizard's setting, but an older file gets its value from a routine,
    // so the user's present preference does not change how an existing link updates.
    v.field(entry("ExDatablnUpdateFROM1stInExternalData", &S::ExDatablnUpdateFROM1stInExternalData)  // 77
                .inRecord(link)
                .inFile(next, 1)
                .fromWizardSetting("Defaults", "UpdateFROM1stInExternalData", true)
                .whenAbsentFrom(defaults::UpdateFromFirstWhenRanged));
    v.field(entry("ExDatablnUpdateINTO1stInVG", &S::ExDatablnUpdateINTO1stInVG)
                .inRecord(link)
                .inFile(next, 2)
                .fromWizardSetting("Defaults", "UpdateINTO1stInVG", true)
                .whenAbsentFrom(defaults::UpdateIntoFirstWhenRanged));
    // The two defaults differ on purpose of the table: a new chart takes the setting, or 1 when it
    // is unusable, while a file without the block gets 0. An empty line in the file also reads as
    // 0.
    v.field(entry("ExDatalngUpdateOptions", &S::ExDatalngUpdateOptions)
                .inRecord(link)
                .inFile(next, 3)
                .written(Form::digitsLine)
                .fromWizardSetting("Defaults", "UpdateOptions", 1)
                .whenAbsent(0));
    v.field(entry("ExDataFileNameLastKnownAbsolute", &W::ExDataFileNameLastKnownAbsolute,  // 78
                  &F::ExDataFileName_WithLastKnownAbsolutePath)
                .inRecord(link)
                .inFile(block::kExDataLastKnownAbsolute, 1)
                .byDefault("")
                .whenAbsent(""));
    // No place in the chart file is given, so the answer lasts in the slot and the undo record but
    // is not saved with the chart.
    v.field(entry("blnExDataLastKnownPath_DontAskAgain", &S::blnExDataLastKnownPath_DontAskAgain)
                .inRecord(link)
                .byDefault(false));
    v.field(entry("lngExDataShiftedAlongTotal", &W::lngExDataShiftedAlongTotal,
                  &F::ExDatalngShiftedAlongForStartTotalNumber)
                .inRecord(link)
                .inFile(block::kShiftedAlongTotal, 1, 2)
                .byDefault(0)
                .whenAbsent(0));
}

// Items 79 to 96: label options, add-on data slots, limit options and tolerances.
template <class V>
void visitLabelsAddOnsAndLimits(V& v) {
    v.field(entry("AddDataToLabels", &S::AddDataToLabels)
                .inFile(block::kDataWithLabels, 1, 1)
                .byDefault(0)
                .whenAbsent(0));  // 79
    v.field(entry("AlignLabels", &S::AlignLabels).inFile(block::kDataWithLabels, 1, 2).byDefault(-1).whenAbsent(-1));
    // The file may hold any non-zero number for yes: a 1 reads back as -1. Comparisons with -1
    // then work after a read.
    v.field(entry("AutoTextDirection", &S::AutoTextDirection)  // 80
                .inFile(block::kAutoTextDirection, 1)
                .written(Form::asFlag)
                .byDefault(-1)
                .whenAbsent(-1));
    v.field(entry("NextHAxLToDiagnose", &S::NextHAxLToDiagnose)
                .inFile(block::kNextHaxlToDiagnose, 1)
                .byDefault(0)
                .whenAbsent(0));                                           // 81
    v.field(entry("DotPlotLastSplitOptions", &S::DotPlotLastSplitOptions)  // 82
                .inFile(block::kDotPlotLastSplitOptions, 1)
                .byDefault(0)
                .whenAbsent(0));
    // The tolerance block writes these two again (item 94).
    v.field(entry("blnZFactor", &S::blnZFactor).inFile(block::kZFactor, kKeyword).byDefault(false).whenAbsent(false));
    v.field(entry("blnTargetWithin", &S::blnTargetWithin)
                .inFile(block::kTargetWithin, kKeyword)
                .byDefault(false)
                .whenAbsent(false));
    v.field(entry("blnScaleReversed", &S::blnScaleReversed)
                .inFile(block::kScaleReversed, kKeyword)
                .byDefault(false)
                .whenAbsent(false));
    // The leading count lets a restore read past all the stored entries even when the array now
    // holds fewer, so the items after them are still read from the right place. The count and the
    // entries are the two items 83 and 84.
    v.array(entry("strDLLInfoString", &A::strDLLInfoString)  // 83, 84
                .inRecord(Record::counted)
                .inFile(block::kAddOnSlots)
                .byDefault("")
                .whenAbsent(""));
    v.array(entry("strpuColDescription", &A::strpuColDescription)  // 85
                .inFile(block::kPuColDescription, 1)
                .written(Form::quoted)
                .byDefault("")
                .whenAbsent(""));
    // Both fields of the line take their values from the program's settings, also for a file
    // without the block, so the same old file can open differently for users with different
    // settings.
    v.field(entry("blnIgnoreLCL0", &S::blnIgnoreLCL0)
                .inFile(block::kIgnoreLcl0Ucl100, 1, 1)
                .fromSetting("StartUp", "DefaultIgnoreLCL0", true));  // 86
    v.field(entry("blnIgnoreUCL100", &S::blnIgnoreUCL100)
                .inFile(block::kIgnoreLcl0Ucl100, 1, 2)
                .fromSetting("StartUp", "DefaultIgnoreUCL100", true));
    // A new chart clears entry 1 alone, to go with its single split; the flags of higher entries
    // stay as they were until splits are added.
    v.array(entry("blnTrend", &A::blnTrend)
                .inFile(block::kTrendForSplits)
                .byDefaultAt(1, false)
                .whenAbsentFrom(defaults::NoTrends));  // 87
    v.field(entry("intShowStats", &S::intShowStats)
                .inFile(block::kShowStats, 1)
                .fromSetting("Graphs", "ShowStats", 0));  // 88
    v.field(
        entry("blnAlignUclLclToDP", &W::blnAlignUclLclToDP, &F::blnAlignUCLMeanLCLToDecimalPlacesAwayFromMean)  // 89
            .inFile(block::kAlignUclLclToDp, 1)
            .byDefault(false)
            .whenAbsent(false));
    // Neither array has a default or a place in the file. They reach a chart through the slot and
    // the undo record, or have to be worked out again.
    v.row(Span::whole, [](auto& r) {  // 90
        r.array(entry("blnUCLForced100", &A::blnUCLForced100));
        r.array(entry("blnLCLForcedZero", &A::blnLCLForcedZero));
    });
    v.field(entry("blnWavypuChart", &S::blnWavypuChart)
                .inFile(block::kWavyPuChart, 1, 1)
                .fromSetting("Graphs", "WavypuChart", true));  // 91
    v.field(entry("blnWavyOnlyWhenNeeded", &S::blnWavyOnlyWhenNeeded)
                .inFile(block::kWavyPuChart, 1, 2)
                .fromSetting("Graphs", "WavyOnlyWhenNeeded", false));
    const int tolerances = block::kNewCapability;
    // The count stands before the pairs it bounds, so a restore knows how many to read. A new
    // chart's 0 makes the span empty, which is why the arrays of the pairs need no defaults.
    v.field(entry("intNumberTolerancePairs1Based", &S::intNumberTolerancePairs1Based)  // 92
                .as(Rule::count)
                .inFile(tolerances)
                .byDefault(0));
    v.row(Span::tolerancePairs, [](auto& r) {  // 93
        r.array(entry("blnUppTolSet", &A::blnUppTolSet).inFile(tolerances));
        r.array(entry("blnLowTolSet", &A::blnLowTolSet).inFile(tolerances));
        r.array(entry("sngUppTol", &A::sngUppTol).inFile(tolerances));
        r.array(entry("sngLowTol", &A::sngLowTol).inFile(tolerances));
        // Where the chart file shows each tolerance as text.
        r.spare(Spare::emptyText);
        // Together the two spares and the seven arrays make nine items for one pair in the record,
        // so two pairs take 18. Dropping a spare on one side, writing or reading, would shift the
        // colours and everything after them.
        r.spare(Spare::emptyText);
        r.array(entry("lngUppTolColour", &A::lngUppTolColour).inFile(tolerances));
        r.array(entry("lngLowTolColour", &A::lngLowTolColour).inFile(tolerances));
        r.array(entry("intTolUntilHaxL", &A::intTolUntilHaxL).inFile(tolerances));
    });
    v.field(
        entry("UseRealSDCapab", &W::UseRealSDCapab, &F::blnUseRealSDCapab).inFile(tolerances).byDefault(false));  // 94
    // Visitor::again does nothing unless a visitor hides it, so slot copies and defaults handle
    // these two fields once, at their entries above. The record holds both values a second time
    // here, and a reader has to take them to stay in step.
    v.again(entry("blnZFactor", &S::blnZFactor));
    v.again(entry("blnTargetWithin", &S::blnTargetWithin));
    v.field(entry("strDefaultPictureFromAddOn", &S::strDefaultPictureFromAddOn)  // 95
                .inFile(block::kDefaultPicture, 1)
                .byDefault("")
                .whenAbsent(""));
    const int ceiling = block::kUclLclMaxMin;
    v.field(entry("blnUclMaximumUsed", &W::blnUclMaximumUsed, &F::blnUclLclMaxValueUsed)
                .inFile(ceiling, 1, 1)
                .byDefault(false)
                .whenAbsent(false));  // 96
    v.field(entry("sngUclMaximum", &W::sngUclMaximum, &F::sngUclLclMaxValue).inFile(ceiling, 1, 2));
    v.field(entry("blnLclMinimumUsed", &W::blnLclMinimumUsed, &F::blnUclLclMinValueUsed)
                .inFile(ceiling, 2, 1)
                .byDefault(false)
                .whenAbsent(false));
    v.field(entry("sngLclMinimum", &W::sngLclMinimum, &F::sngUclLclMinValue).inFile(ceiling, 2, 2));
}

// Items 97 to 102: the graph texts' own fonts, the chart's hyperlink and drill-down.
template <class V>
void visitGraphTextFontsAndLinks(V& v) {
    // The fonts stand far from the texts of item 47 but use the same span, and so depend on
    // NumGraphText having been restored before. They have no default; a text added later has to be
    // given its font by the code that adds it.
    v.row(Span::graphTexts, [](auto& r) {  // 97
        const int b = block::kGraphTextFonts;
        r.array(entry("GraphTextIndividual_FName", &A::GraphTextIndividual_FName).inFile(b));
        r.array(entry("GraphTextIndividual_FSize", &A::GraphTextIndividual_FSize).inFile(b));
        r.array(entry("GraphTextIndividual_FBold", &A::GraphTextIndividual_FBold).inFile(b));
        r.array(entry("GraphTextIndividual_FItalic", &A::GraphTextIndividual_FItalic).inFile(b));
        r.array(entry("GraphTextIndividual_FUnder", &A::GraphTextIndividual_FUnder).inFile(b));
        r.array(entry("GraphTextIndividual_FStrike", &A::GraphTextIndividual_FStrike).inFile(b));
        r.array(entry("GraphTextIndividual_Col", &A::GraphTextIndividual_Col).inFile(b));
    });
    const int link = block::kUserHyperlink;
    v.field(entry("strUserHyperlink", &W::strUserHyperlink, &F::strHyperLinkUserLink)
                .inFile(link, 1)
                .byDefault("")
                .whenAbsent(""));  // 98
    v.field(entry("strUserHyperlinkCaption", &W::strUserHyperlinkCaption, &F::strHyperLinkUserText)
                .inFile(link, 2)
                .byDefault("")
                .whenAbsent(""));
    // 99: kept as "absolute". A file without the block has its link relative to its folder.
    v.field(entry("blnUserHyperlinkRelative", &W::blnUserHyperlinkRelative, &F::blnHyperLinkIsAbsolute)
                .as(Rule::oppositeSense)
                .inFile(link, 3)
                .byDefault(false)
                .whenAbsent(true));
    // This is place 1 of the line whose place 2 belongs to the external-data link. It lies outside
    // that section, so a new-chart walk of the link alone does not reset it.
    v.field(entry("lngShiftedAlongTotal", &W::lngShiftedAlongTotal, &F::lngShiftedAlongTotalNumber)  // 100
                .inFile(block::kShiftedAlongTotal, 1, 1)
                .byDefault(0)
                .whenAbsent(0));
    const int drill = block::kDrillDown;
    v.field(entry("strDrillDownSQL", &S::strDrillDownSQL).inFile(drill, 1).byDefault("").whenAbsent(""));  // 101
    v.field(entry("strDrillDownReplacement", &W::strDrillDownReplacement, &F::strDrillDownReplacementText)
                .inFile(drill, 2)
                .byDefault("")
                .whenAbsent(""));
    // The slot's member has an int prefix and the working chart's an lng one, so the pair is
    // matched by this line and not by name.
    v.field(entry("lngDrillDownReplaceType", &W::lngDrillDownReplaceType, &F::intDrillDownReplacement)  // 102
                .inFile(drill, 3)
                .byDefault(0)
                .whenAbsent(0));
}

// The fields that the undo record does not hold.
template <class V>
void visitFieldsOutsideTheRecord(V& v) {
    // Record::none concerns the undo record alone: slot copies and default walks still visit these
    // fields. An undo leaves them as they are, so whatever depends on the restored values has to
    // be worked out again.
    constexpr Record none = Record::none;
    // The cusum target belongs to its chart: a new chart must not start from the one before.
    v.field(entry("CusumTarget", &S::CusumTarget).inRecord(none).inFile(block::kCusum, 1).byDefault(0));
    // The second field of the Pareto flag line, kept as read.
    v.field(entry("intParetoSpare", &S::intParetoSpare).inRecord(none).inFile(block::kPareto));
    // The points span bounds the first index, 0 To the last point, and ColumnsOf then gives the
    // second index in full, so whole rows travel. The six statistics arrays have no default and no
    // place in the file.
    v.array2(entry("PointStatsUcl", &W::PointStatsUcl, &F::QuickPointStatsUcl).over(Span::points).inRecord(none));
    v.array2(entry("PointStatsLcl", &W::PointStatsLcl, &F::QuickPointStatsLcl).over(Span::points).inRecord(none));
    v.array2(
        entry("PointStatsCentre", &W::PointStatsCentre, &F::QuickPointStatsCentre).over(Span::points).inRecord(none));
    v.array2(entry("PointStatsblnUclVisible", &W::PointStatsblnUclVisible, &F::QuickPointStatsblnUclVisible)
                 .over(Span::points)
                 .inRecord(none));
    v.array2(entry("PointStatsblnLclVisible", &W::PointStatsblnLclVisible, &F::QuickPointStatsblnLclVisible)
                 .over(Span::points)
                 .inRecord(none));
    v.array2(entry("PointStatsblnCentreVisible", &W::PointStatsblnCentreVisible, &F::QuickPointStatsblnCentreVisible)
                 .over(Span::points)
                 .inRecord(none));
    v.field(entry("intBackChartSlot", &W::intBackChartSlot, &F::intPreviousWai).inRecord(none).byDefault(-1));
}

// Every field of a chart, in the order of the whole-chart undo record.
template <class V>
void visitChartFields(V& v) {
    // The order of these calls is the order of the record's items. A field put in the middle
    // changes where all later items stand, and a count or size moved behind its arrays would leave
    // them read with the old bounds.
    visitViewAndSizes(v);
    visitLimitsAndSplits(v);
    visitDataAndPoints(v);
    // By default section passes the visitor straight through. GiveDefaults hides it and notes the
    // section it is in, so a new-chart walk without a section skips these fields and a walk for
    // this section gives nothing else.
    v.section(Section::coloursAndFonts, [](auto& s) {
        visitColoursAndFonts(s);
        visitFurtherColours(s);
    });
    visitReferenceLinesAndOptions(v);
    visitParetoAndTexts(v);
    // Because this is a section, an undo to a chart without a link can give just these fields
    // their new-chart values. A link field listed outside it would be missed there and keep the
    // old link's value.
    v.section(Section::externalDataLink, [](auto& s) { visitExternalDataLink(s); });
    visitLabelsAddOnsAndLimits(v);
    visitGraphTextFontsAndLinks(v);
    // These come last, so adding a field that the record does not hold leaves the numbered items
    // undisturbed.
    visitFieldsOutsideTheRecord(v);
}

// The working chart's values that belong to no chart: the recalculation's and the label
// sequence's. No slot keeps them; they are listed so that the working chart's every member
// is named here.
template <class V>
void visitWorkingValues(V& v) {
    // These calls reach visitWorkingValue, which does nothing unless the visitor provides it.
    // visitChartFields does not call this function, so the values get no defaults and are not
    // copied; code that needs them has to set them first.
    v.working("MeanPlusSD", &W::MeanPlusSD);
    v.working("MeanMinusSD", &W::MeanMinusSD);
    v.working("intULimMode", &W::intULimMode);
    v.working("intLLimMode", &W::intLLimMode);
    v.working("blnFreshScaleIfFewPoints", &W::blnFreshScaleIfFewPoints);
    v.working("NextHaxl", &W::NextHaxl);
}

}  // namespace vg::fields
