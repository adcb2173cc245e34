// The payloads of the smaller undo kinds, the scale state of typed values, the typed cells
// and their texts. The whole chart (kinds 0 and 12) is in whole_chart_payload.cpp.
#include "varigram/undo/undo_payloads.h"

#include <cstring>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/undo/payload_io.h"

namespace vg {

namespace {

// These two chart types take a second typed column: column 1 goes to XData and any other column to
// RData.
constexpr Integer kPChart = -4;
constexpr Integer kUChart = -5;

// Kind 2: the colours, the eight font groups, the tolerance and reference-line colours,
// the statistics and graph-text colours and the point colours.
template <class IO, class Chart>
void coloursAndFonts(IO& io, Chart& c) {
    // One template serves both the writer and the reader, so the order of these calls is the
    // record's layout. Moving, adding or dropping one changes both directions together.
    chartColoursAndFonts(io, c);
    io.i32(c.TolCol);
    // The segment counts are not part of this payload. A read takes them from the chart it fills,
    // which must therefore have the counts it had when written: with counts 1, 1, 2 and 1, five
    // colours are passed.
    for (Long r = 1; r <= 4; ++r)
        for (Long s = 1; s <= c.intNumberSegments1Based[r]; ++s) io.i32(c.lngRefLineColour(r, s));
    io.i32(c.StatsCol);
    io.i16(c.StatsUseCol);
    io.i16(c.TitleBox);
    io.i32(c.GTextCol);
    const Long m = LastPointIndex(c);
    for (Long i = 0; i <= m; ++i) io.i32(c.PointColour[i]);
}

// Kind 3: the label definition, the point labels, the omissions and the label options.
template <class IO, class Chart>
void labels(IO& io, Chart& c) {
    io.i16(c.HAxLT);
    io.i16(c.HAxlV);
    for (Long i = 1; i <= 10; ++i) io.text(c.HAxlD[i]);
    io.i16(c.HAxLNew);
    // The bound comes from the chart, not from the record, so a chart with another number of
    // points would put every later field out of step.
    const Long m = LastPointIndex(c);
    for (Long i = 0; i <= m; ++i) io.text(c.HAxL[i]);
    io.text100(c.Omissions);
    io.i16(c.AddDataToLabels);
    io.i16(c.AlignLabels);
}

// Kind 6: the symbol pattern, transparency and the point symbols.
template <class IO, class Chart>
void symbols(IO& io, Chart& c) {
    io.bytes(c.Symb);
    io.i16(c.SymbTran);
    const Long m = LastPointIndex(c);
    for (Long i = 0; i <= m; ++i) io.i16(c.Symbol[i]);
}

// Kind 7: the titles of both chart parts, part 0 first, then the horizontal-axis title.
template <class IO, class Chart>
void titles(IO& io, Chart& c) {
    io.text(c.Title[0]);
    io.text(c.VAxis[0]);
    io.text(c.Title[1]);
    io.text(c.VAxis[1]);
    io.text(c.HAxisTitle);
}

// Kind 13: the point comments, one per value.
template <class IO, class Chart>
void comments(IO& io, Chart& c) {
    // The bound is inclusive: TNVal 24 passes 25 texts, entries 0 to 24.
    for (Long i = 0; i <= c.TNVal; ++i) io.text(c.Comments[i]);
}

// Every kind but 1 and the whole chart; returns false for a kind without a payload.
template <class IO, class Chart>
bool smallKind(IO& io, Chart& c, Integer kind) {
    switch (kind) {
        case kUndoColoursAndFonts: coloursAndFonts(io, c); return true;
        case kUndoLabels: labels(io, c); return true;
        case kUndoSymbols: symbols(io, c); return true;
        case kUndoTitles: titles(io, c); return true;
        case kUndoDataLock: io.flag(c.blnDataLocked); return true;
        case kUndoDotPlot: io.i16(c.DPFlag); return true;
        case kUndoNegativeLcl: io.i16(c.NegLcl); return true;
        case kUndoDecimalPlaces: io.i16(c.DecPl[1]); return true;
        case kUndoComments: comments(io, c); return true;
        default: return false;
    }
}

}  // namespace

// An index and not a count, so loops over the points run from 0 up to and including it.
Long LastPointIndex(const WorkingChart& chart) { return chart.CType == kSubGroupChartType ? chart.NSam : chart.TNVal; }

// The order of the seven values within a part is a contract with ApplyScaleState, which takes them
// back by number.
ScaleState CurrentScaleState(const WorkingChart& c) {
    ScaleState s{};
    for (Long part = 0; part <= 1; ++part)
        s[part] = {
            c.Pr[part],   c.sngMaxScaleValue[part], c.sngMinScaleValue[part], c.pt[part], c.Rstp[part], c.Rtim[part],
            c.Rtim1[part]};
    return s;
}

void ApplyScaleState(WorkingChart& c, const ScaleState& s) {
    for (Long part = 0; part <= 1; ++part) {
        const auto& v = s[part];
        c.Pr[part] = v[0];
        c.sngMaxScaleValue[part] = v[1];
        c.sngMinScaleValue[part] = v[2];
        c.pt[part] = v[3];
        c.Rstp[part] = v[4];
        c.Rtim[part] = v[5];
        c.Rtim1[part] = v[6];
    }
}

// Writes 14 singles, part 0 before part 1, with no count before them; GetScaleState relies on
// exactly that sequence.
void PutScaleState(RecordWriter& out, const ScaleState& s) {
    for (const auto& part : s)
        for (Single v : part) out.putSingle(v);
}

ScaleState GetScaleState(RecordReader& in) {
    ScaleState s{};
    for (auto& part : s)
        for (Single& v : part) v = in.getSingle();
    return s;
}

TypedCell TypedCellValue(const WorkingChart& c, Integer row, Integer col) {
    if (c.CType == kSubGroupChartType) {
        // Cells run down each column in turn, and row and col count from 1: with subgroup size 5,
        // row 2 of column 3 is 5 * 2 + 2 - 1 = 11.
        const Long index = Long(SubGroupSize(c)) * (Long(col) - 1) + Long(row) - 1;
        return {c.XData[index], c.XDataI[index]};
    }
    const Long index = Long(row) - 1;
    // Here the row alone gives the index; the column only chooses the array, and for other chart
    // types it is ignored.
    if ((c.CType == kPChart || c.CType == kUChart) && col != 1) return {c.RData[index], c.RDataI[index]};
    return {c.XData[index], c.XDataI[index]};
}

// Must keep the same cell-to-index rule as TypedCellValue, or a value read from a cell would go
// back to another one. Value and status are stored together. Row and col are not checked here.
void StoreTypedCell(WorkingChart& c, Integer row, Integer col, const TypedCell& cell) {
    if (c.CType == kSubGroupChartType) {
        const Long index = Long(SubGroupSize(c)) * (Long(col) - 1) + Long(row) - 1;
        c.XData[index] = cell.value;
        c.XDataI[index] = cell.status;
        return;
    }
    const Long index = Long(row) - 1;
    if ((c.CType == kPChart || c.CType == kUChart) && col != 1) {
        c.RData[index] = cell.value;
        c.RDataI[index] = cell.status;
        return;
    }
    c.XData[index] = cell.value;
    c.XDataI[index] = cell.status;
}

std::string TypedValueDescriptionText(Single value, Integer status) {
    if (status == kTypedStatusEmpty) return "X";
    if (status == kTypedStatusDoubtful) return "?" + FileNumberText(value);
    return FileNumberText(value);
}

// Names two values at most: counts 1, 2 and 3 give "Typing 5", "Typing 5, 7" and "Typing 5, 7,
// ...". The second text is ignored when count is 1.
std::string TypingDescription(const std::string& first, const std::string& second, Long count) {
    std::string d = "Typing " + first;
    if (count > 1) d += ", " + second;
    if (count > 2) d += ", ...";
    return d;
}

// Uses the markers that ParseTypedCellText recognises, so the status survives the way through
// text. Unlike TypedValueDescriptionText it formats with CStrExact.
std::string TypedCellText(Single value, Integer status) {
    if (status == kTypedStatusEmpty) return "X";
    if (status == kTypedStatusDoubtful) return "?" + CStrExact(value);
    return CStrExact(value);
}

TypedCell ParseTypedCellText(const std::string& text) {
    // The first character decides, so "xyz" counts as empty too. The value is then 0 and only the
    // status tells it from a typed zero.
    if (text.empty() || text[0] == 'x' || text[0] == 'X') return {0, kTypedStatusEmpty};
    // Text that is not wholly numeric falls back to Val, which takes the leading number: "12abc"
    // gives 12.
    auto number = [](const std::string& t) -> Single { return IsNumeric(t) ? CSng(t) : CSng(Val(t)); };
    if (text[0] == '?') return {number(text.substr(1)), kTypedStatusDoubtful};
    return {number(text), kTypedStatusValue};
}

// The kind itself is not written here, so the caller must hand ReadPayload the same one. A kind
// that smallKind does not know adds nothing.
void WritePayload(RecordWriter& out, const WorkingChart& chart, Integer kind) {
    if (kind == kUndoWholeChart || kind == kUndoWholeChartWithoutComments) {
        WriteWholeChart(out, chart, kind);
        return;
    }
    payload::Writer io{out};
    smallKind(io, chart, kind);
}

// Compares the charts as they would be recorded, so a difference in something WriteWholeChart
// leaves out does not count.
bool SameWholeChart(const WorkingChart& a, const WorkingChart& b) {
    RecordWriter first;
    RecordWriter second;
    WriteWholeChart(first, a, kUndoWholeChart);
    WriteWholeChart(second, b, kUndoWholeChart);
    // The sizes are compared first because memcmp runs over the first length and would otherwise
    // read past a shorter second buffer.
    return first.size() == second.size() && std::memcmp(first.data(), second.data(), first.size()) == 0;
}

// Fills the chart in place, so an error raised midway leaves it partly overwritten;
// ReportUndoRedoReadError reloads the chart from its slot for that reason. The services are used
// for the whole-chart kinds only.
void ReadPayload(RecordReader& in, WorkingChart& chart, Integer kind, const PayloadReadServices& services) {
    if (kind == kUndoWholeChart || kind == kUndoWholeChartWithoutComments) {
        ReadWholeChart(in, chart, kind, services);
        return;
    }
    payload::Reader io{in};
    smallKind(io, chart, kind);
}

}  // namespace vg
