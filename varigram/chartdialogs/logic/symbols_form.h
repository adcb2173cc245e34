// The point symbols dialog without its window: what its symbol grid and sequence grid show, the
// symbols typed and the hot keys, the editing of the symbol sequence, where Apply puts the
// sequence, and OK and Cancel. The dialog edits the chart's symbols in place while it is open;
// Cancel puts back what they were when it opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/chartdialogs/logic/point_rows.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The special symbols 1 to 12: their hot keys as the dialog lists them.
inline constexpr int kSpecialSymbols = 12;
inline constexpr const char* kSpecialSymbolHotKeys[kSpecialSymbols] = {
    "Ctrl+B", "Ctrl+Shift+B", "Ctrl+O", "Ctrl+Shift+O", "Ctrl+X", "Ctrl++",
    "Ctrl+D", "Ctrl+Shift+D", "Ctrl+6", "Ctrl+Shift+6", "Ctrl+T", "Ctrl+Shift+T"};
// Special symbol k is typed as the code 130 + k.
inline constexpr int kFirstSpecialSymbolCode = 131;
inline constexpr int kLastSpecialSymbolCode = 142;

// The code a hot key types: Ctrl (and Shift for the filled shapes) with B, O, X, D, 6 or T, and
// the plus key with or without Shift. key is the key's upper-case letter, digit or '+'.
std::optional<int> HotKeySymbolCode(char key, bool shift);

// ---- What the grids show ------------------------------------------------------------

// A cell shows one of the twelve pictures (1 to 12), or a text (UTF-8).
struct SymbolCell {
    int picture = 0;
    std::string text;
    bool operator==(const SymbolCell&) const = default;
};
// A point's symbol code in the symbol grid.
SymbolCell SymbolCellFor(Integer code);
// A byte of the sequence in the sequence grid.
SymbolCell SequenceCellFor(int code);

// The value a point has on the chart part shown, as the symbol grid's "Value on Graph" column
// writes it: " 12.5" for a value, "?12.5" for a doubtful one, "X" for none.
std::string PointValueText(const WorkingChart& chart, Long point);

// ---- Editing --------------------------------------------------------------------

inline constexpr int kSequenceCells = 10;

// A character typed in the symbol column (its Windows-1252 code, or 131 to 142 for the special
// symbols): the points of the rows take it. False for a code that is no symbol.
bool TypeSymbol(PointRows rows, int code);

// A key typed in the sequence grid's cell (0 to 9): Backspace takes the sequence's last byte
// off (one byte left becomes special symbol 1), any other code goes into the cell when the cell
// before it holds one. The cell that is current afterwards, and whether the key was refused.
struct SequenceKey {
    int current = 0;
    bool refused = false;
};
SequenceKey TypeSequenceBackspace();
SequenceKey TypeSequenceCode(int cell, int code);

// Apply: the points the sequence goes to, and whether it counts from the first of them.
struct SequenceApplyPlan {
    Long first = 0;
    Long last = 0;
    bool aligned = false;
    bool ask = false;  // the sequence question decides: the selected points, or all of them
};
// rows: the symbol grid's selected rows; inSymbolColumn: the selection lies in the symbol column
// alone.
SequenceApplyPlan PlanSequenceApply(const WorkingChart& chart, PointRows rows, bool inSymbolColumn);
// The answer of the sequence question to the plan: the selected points from their first, or all
// points from point 0.
SequenceApplyPlan AnsweredPlan(const WorkingChart& chart, PointRows rows, bool selectedOnly);
void ApplySequence(const SequenceApplyPlan& plan);

void SetSymbolsTransparent(bool transparent);

// ---- Opening, OK and Cancel ---------------------------------------------------------

struct SavedSymbols {
    std::vector<Integer> symbols;
    std::string sequence;
    Integer transparent = 0;

    static SavedSymbols Take(const WorkingChart& chart);
    void PutBack(WorkingChart& chart) const;
};

// Opening: the last point of the chart set, the sequence cut to ten bytes, and the symbols saved.
SavedSymbols OpenSymbols();
// OK once a typed sequence has been applied: when a symbol changed, the undo step "Symbols"
// holding the saved symbols, and the windows brought up to date. Cancelled while the data are
// locked.
DialogOk SymbolsOk(const SavedSymbols& saved);
// Cancel: the saved symbols back, and nothing for the opener to refresh.
void SymbolsCancel(const SavedSymbols& saved);

}  // namespace vg
