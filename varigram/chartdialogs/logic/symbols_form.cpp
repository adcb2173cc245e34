/*
 * Typed symbols and applied sequences go straight into the working chart, and each such change
 * raises the redraw flag. That flag is also the dialog's memory: SymbolsOk records an undo step
 * only when it is up, and SymbolsCancel clears it after restoring the saved copy. OpenSymbols has
 * to run first, because it sets the last point that the saving and the apply plans rely on. Typing
 * in the sequence grid changes the sequence but leaves the flag alone; ApplySequence is what
 * carries the sequence to the points and raises it.
 */
#include "varigram/chartdialogs/logic/symbols_form.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/number_text.h"
#include "runtime/strings.h"
#include "varigram/addons/call/symbols_significance.h"
#include "varigram/chartdialogs/logic/edited_points_step.h"
#include "varigram/dataentry/grid_mouse.h"
#include "varigram/model/core_state.h"
#include "varigram/model/symbols.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

namespace ct = chart_type;

constexpr Integer kQuestionMarkCode = 13;

void symbolsChanged() { coreState().blnNeedsRedraw = kTrue; }

bool isSpecialSymbolCode(int code) { return code >= kFirstSpecialSymbolCode && code <= kLastSpecialSymbolCode; }

// A Windows-1252 code as its character; nothing for a code beyond a byte.
std::string characterOf(Long code) { return code >= 0 && code <= 255 ? Chr(code) : std::string(); }

// The value and state flag of a point on the chart part shown; no value for the first point
// of a moving range.
struct PointValue {
    Single value = 0;
    Integer state = 0;
};
// Where the value lies depends on the chart type. Sub-group charts keep two values per point side
// by side, so point 3 with GType 1 reads RData[7]. A moving range is stored one place lower than
// its point, so point 0 has none and its state 0 is shown as "X".
PointValue pointValue(const WorkingChart& c, Long i) {
    switch (c.CType) {
        case ct::kCusum: return {c.GV[i], c.XDataI[i]};
        case ct::kP:
        case ct::kU: return {c.GV[i], c.PGVI[i]};
        case ct::kSubgroup: return {c.RData[2 * i + c.GType], c.RDataI[i]};
        case ct::kSingleMeasurements:
            if (c.GType == 0) return {c.XData[i], c.XDataI[i]};
            if (i == 0) return {};
            return {c.RData[i - 1], c.RDataI[i - 1]};
        default: return {c.XData[i], c.XDataI[i]};
    }
}

}  // namespace

std::optional<int> HotKeySymbolCode(char key, bool shift) {
    const int filled = shift ? 1 : 0;
    switch (key) {
        case 'B': return kFirstSpecialSymbolCode + filled;
        case 'O': return kFirstSpecialSymbolCode + 2 + filled;
        case 'X': return kFirstSpecialSymbolCode + 4;
        case '+': return kFirstSpecialSymbolCode + 5;
        case 'D': return kFirstSpecialSymbolCode + 6 + filled;
        case '6': return kFirstSpecialSymbolCode + 8 + filled;
        case 'T': return kFirstSpecialSymbolCode + 10 + filled;
        default: return std::nullopt;
    }
}

SymbolCell SymbolCellFor(Integer code) {
    Long k = code;
    // This range is tested before the sign is dropped, so the order matters: 20 gives picture 1,
    // while -13 passes and becomes "?". Likewise -5 gives picture 5 and -65 gives "A".
    if (k >= 13 && k <= 31) k = 1;
    k = std::labs(k);
    if (k >= 1 && k <= kSpecialSymbols) return {int(k), ""};
    if (k == kQuestionMarkCode) return {0, "?"};
    return {0, characterOf(k)};
}

SymbolCell SequenceCellFor(int code) {
    // A code outside 32 to 142 falls back to special symbol 1, so a cell is never left without
    // something to show for it.
    if (code > kLastSpecialSymbolCode || code < 32) code = kFirstSpecialSymbolCode;
    if (isSpecialSymbolCode(code)) return {code - kSpecialSymbolByteOffset, ""};
    return {0, characterOf(code)};
}

std::string PointValueText(const WorkingChart& c, Long point) {
    const PointValue v = pointValue(c, point);
    const std::string number = FileNumberText(v.value);
    switch (v.state) {
        case -1: return " " + number;
        case 1: return "?" + number;
        case 0: return "X";
        default: return number;
    }
}

bool TypeSymbol(PointRows rows, int code) {
    // The space is refused as well, and so are the codes 128 to 130 just below the special
    // symbols. Nothing is written or flagged then.
    if (code < 33 || (code >= 128 && code <= 130) || code > kLastSpecialSymbolCode) return false;
    const Integer symbol = Integer(isSpecialSymbolCode(code) ? code - kSpecialSymbolByteOffset : code);
    WorkingChart& c = workingChart();
    // Grid rows count from 1 and points from 0, so row 1 is point 0.
    for (Long r = rows.first; r <= rows.last; ++r) c.Symbol[r - 1] = symbol;
    symbolsChanged();
    return true;
}

SequenceKey TypeSequenceBackspace() {
    std::string& symb = workingChart().Symb;
    // The sequence never becomes empty here: the last byte is replaced by the default sequence,
    // and cell 0 becomes current.
    if (symb.size() <= 1) {
        symb = DefaultSymbolSequence();
        return {0, false};
    }
    symb.pop_back();
    return {int(symb.size()), false};
}

SequenceKey TypeSequenceCode(int cell, int code) {
    std::string& symb = workingChart().Symb;
    // A cell takes a code when the cell before it holds one; the first cell always does, so that
    // an empty sequence can be typed.
    if (cell > int(symb.size())) return {cell, true};
    const char byte = static_cast<char>(code);
    // The cell just behind the sequence appends; an earlier one overwrites. With 3 bytes typed,
    // cell 3 makes the sequence 4 long, cell 1 keeps it at 3, and cell 4 was refused above.
    if (cell == int(symb.size()))
        symb += byte;
    else
        symb[std::size_t(cell)] = byte;
    return {std::min(cell + 1, kSequenceCells - 1), false};
}

SequenceApplyPlan PlanSequenceApply(const WorkingChart& c, PointRows rows, bool inSymbolColumn) {
    const Long lastPoint = c.GVMax;
    // One selected row, or a selection outside the symbol column, means the whole chart.
    if (!inSymbolColumn || rows.single()) return {0, lastPoint, false, false};
    const Long first = rows.first - 1;
    const Long last = rows.last - 1;
    // Only a range strictly inside the chart brings the question. With GVMax 20, rows 5 to 8
    // become points 4 to 7 and ask, while rows 5 to 21 reach point 20 and are applied unasked, not
    // aligned.
    if (first == 0 || last == lastPoint) return {first, last, false, false};
    return {first, last, true, true};
}

SequenceApplyPlan AnsweredPlan(const WorkingChart& c, PointRows rows, bool selectedOnly) {
    if (selectedOnly) return {rows.first - 1, rows.last - 1, true, false};
    return {0, c.GVMax, false, false};
}

void ApplySequence(const SequenceApplyPlan& plan) {
    ApplySymbolSequence(workingChart(), Integer(plan.first), Integer(plan.last), plan.aligned);
    symbolsChanged();
}

void SetSymbolsTransparent(bool transparent) {
    workingChart().SymbTran = transparent ? kTrue : kFalse;
    symbolsChanged();
}

SavedSymbols SavedSymbols::Take(const WorkingChart& c) {
    SavedSymbols s;
    for (Long p = 0; p <= c.GVMax; ++p) s.symbols.push_back(c.Symbol[p]);
    s.sequence = c.Symb;
    s.transparent = c.SymbTran;
    return s;
}

void SavedSymbols::PutBack(WorkingChart& c) const {
    for (std::size_t p = 0; p < symbols.size(); ++p) c.Symbol[Long(p)] = symbols[p];
    c.Symb = sequence;
    c.SymbTran = transparent;
}

SavedSymbols OpenSymbols() {
    CheckSymbolsSetByAddOn(true);
    WorkingChart& c = workingChart();
    // GVMax must be set before Take, which copies the symbols of points 0 to GVMax. The sequence
    // is cut before it too, so Cancel brings back the cut sequence.
    c.GVMax = Integer(LastPointIndex(c));
    if (c.Symb.size() > kSequenceCells) c.Symb.resize(kSequenceCells);
    return SavedSymbols::Take(c);
}

DialogOk SymbolsOk(const SavedSymbols& saved) {
    WorkingChart& c = workingChart();
    if (c.blnDataLocked) {
        SymbolsCancel(saved);
        return DialogOk::cancelled;
    }
    if (coreState().blnNeedsRedraw == kFalse) return DialogOk::confirmed;
    RecordEditedPoints(saved, "Symbols", kUndoSymbols);
    return DialogOk::confirmed;
}

void SymbolsCancel(const SavedSymbols& saved) {
    saved.PutBack(workingChart());
    coreState().blnNeedsRedraw = kFalse;
}

}  // namespace vg
