// Reading the history back: one step record into the working chart, and the undo and redo
// commands that take back or carry out again a number of actions.
#pragma once

#include <functional>
#include <string>

#include "runtime/basic_types.h"

namespace vg {

// Reads the record at the current position of the undo file (0) or the redo file (any other
// value) into the working chart. It moves no position of its own and neither marks the chart
// changed nor updates the main window. On a failure ReportUndoRedoReadError shows the message
// and puts back the chart stored in the current slot; the result is then false.
bool RestoreUndoSnapshot(Integer intUndoOrRedo);

// The undo and redo commands of the main window. actions is the number of entries selected in
// the list of steps (the Edit menu passes 1). Waiting typed values are taken back, or typed
// values undone in memory carried out again, one action each, before the steps of the files.
// A record that cannot be read or a typed value that cannot be stored is reported by
// ReportUndoRedoReadError and puts back the chart and the history as the command found them;
// the end step (the chart marked changed, the default mouse pointer) runs on every way out.
// While they run, no new undo step can be recorded (UndoReplayRunning).
void UndoActions(Long actions);
void RedoActions(Long actions);

// How undo and redo put a typed cell back: the data entry's quiet store of a cell text (no undo
// entry, no grid text, no redraw). The main window's data entry installs its own; until then
// StoreTypedCellText stands in. Returns the store it replaces.
using TypedCellStore = std::function<void(Integer row, Integer col, const std::string& text)>;
TypedCellStore setTypedCellStore(TypedCellStore store);

// The quiet store on the working chart alone: nothing while the data are locked; otherwise the
// chart is marked changed and the text is read as a value and a status and stored by the
// cell-to-index rule.
void StoreTypedCellText(Integer row, Integer col, const std::string& text);

}  // namespace vg
