// The in-place editor of user labels over the data-entry grid: when it may open on a label, how
// its text is stored, and where Enter and the arrow keys take it.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/clipboard_table.h"
#include "varigram/dataentry/grid_map.h"

namespace vg {

// The editor opens on label index for the grid's selection when the data are not locked, one
// point is selected (one row; a sub-group chart: one column), the current row (column) is in
// view and the index names a point of the chart. The cell it covers: column 0 of the current row,
// or for a sub-group chart row 0 of the current column.
std::optional<GridCell> LabelEditorCell(const WorkingChart& chart, const GridMap& map, const GridSelection& selection,
                                        Long index, bool currentInView);

// Stores the editor's text as the label of the index under the undo step "Label Change" when it
// differs from the label, and the chart counts as changed. False when nothing was stored.
bool ApplyLabelEdit(Long index, const std::string& text);

// Keys the editor moves on.
enum class LabelEditorKey { up, down, left, right, other };

// Where a key takes the editor: nowhere (ordinary editing), on to another label (the editor moves
// there), or off the labels into the data (the editor closes; the cell becomes current). Either
// way the text is stored first. The last label's Down closes the editor in place.
struct LabelEditorMove {
    enum Kind { none, toLabel, toData, close } kind = none;
    Long labelIndex = -1;  // toLabel
    GridCell cell;         // toLabel and toData: the cell that becomes current (its point)
};
// current is the grid's current cell (the editor's point); caretAtStart and caretAtEnd tell where
// the caret stands in the editor's text.
LabelEditorMove MoveLabelEditor(const GridMap& map, GridCell current, LabelEditorKey key, bool caretAtStart,
                                bool caretAtEnd);

// Enter in the editor: the first data cell of the point.
GridCell LabelEditorEnterCell(const GridMap& map, GridCell current);

}  // namespace vg
