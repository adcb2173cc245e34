/*
 * Places the in-place label editor on the grid, stores its text and works out where a key takes
 * it, all without touching a window. A grid map decides which way labels run: in a sub-group chart
 * along row 0, otherwise down column 0, with point n at column or row n + 1. The functions that
 * choose cells only return them, and ApplyLabelEdit alone changes the working chart, so the caller
 * has to store the text before it acts on a move.
 */
#include "varigram/dataentry/label_editor.h"

#include "varigram/commands/chart_command.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

bool laidOutInSubgroups(const GridMap& map) { return map.layout == GridLayout::subgroup; }

}  // namespace

std::optional<GridCell> LabelEditorCell(const WorkingChart& chart, const GridMap& map, const GridSelection& s,
                                        Long index, bool currentInView) {
    // The index only decides whether the editor may open; the cell returned comes from the
    // selection, so the caller must pass the index that belongs to that selection.
    if (index < 0 || chart.blnDataLocked || !currentInView) return std::nullopt;
    if (laidOutInSubgroups(map)) {
        if (s.col != s.colSel || index > chart.NSam) return std::nullopt;
        return GridCell{0, s.col};
    }
    if (s.row != s.rowSel || index > chart.TNVal) return std::nullopt;
    return GridCell{s.row, 0};
}

bool ApplyLabelEdit(Long index, const std::string& text) {
    WorkingChart& chart = workingChart();
    // The bounds are tested before the label is read, and all three tests come before the command
    // is made, so a rejected or unchanged text leaves no undo step.
    if (index < chart.HAxL.lower() || index > chart.HAxL.upper() || chart.HAxL[index] == text) return false;
    ChartCommand command({.description = "Label Change", .undoKind = kUndoLabels, .update = WindowUpdate::redrawOnly});
    chart.HAxL[index] = text;
    return true;
}

LabelEditorMove MoveLabelEditor(const GridMap& map, GridCell current, LabelEditorKey key, bool caretAtStart,
                                bool caretAtEnd) {
    LabelEditorMove move;
    if (laidOutInSubgroups(map)) {
        const Long lastCol = map.lastPoint + 1;
        switch (key) {
            case LabelEditorKey::left:
                // Column 0 is the heading, so Left from column 1 stays put. From column 3 with the
                // caret at the start it gives cell {0, 2} and label 1.
                if (!caretAtStart || current.col - 1 < 1) return move;
                move.kind = LabelEditorMove::toLabel;
                move.cell = {0, current.col - 1};
                break;
            case LabelEditorKey::right:
                if (!caretAtEnd || current.col + 1 > lastCol) return move;
                move.kind = LabelEditorMove::toLabel;
                move.cell = {0, current.col + 1};
                break;
            case LabelEditorKey::down:
                move.kind = LabelEditorMove::toData;
                move.cell = {1, current.col};
                return move;
            default: return move;
        }
        // Only moves to another label get here, because Down returned above; its labelIndex
        // therefore stays -1.
        move.labelIndex = move.cell.col - 1;
        return move;
    }
    // With lastPoint 4 the last row is 5: Down from row 4 gives cell {5, 0} and label 4, while
    // Down from row 5 closes with cell {5, 1}. The caret flags play no part in this layout.
    const Long lastRow = map.lastPoint + 1;
    switch (key) {
        case LabelEditorKey::up:
            if (current.row - 1 < 1) return move;
            move.kind = LabelEditorMove::toLabel;
            move.cell = {current.row - 1, 0};
            break;
        case LabelEditorKey::down:
            // There is no label after the last point's: the editor stores and closes.
            if (current.row + 1 > lastRow) {
                move.kind = LabelEditorMove::close;
                move.cell = {current.row, 1};
                return move;
            }
            move.kind = LabelEditorMove::toLabel;
            move.cell = {current.row + 1, 0};
            break;
        case LabelEditorKey::right:
            move.kind = LabelEditorMove::toData;
            move.cell = {current.row, 1};
            return move;
        default: return move;
    }
    move.labelIndex = move.cell.row - 1;
    return move;
}

GridCell LabelEditorEnterCell(const GridMap& map, GridCell current) {
    if (laidOutInSubgroups(map)) return {1, current.col};
    return {current.row, 1};
}

}  // namespace vg
