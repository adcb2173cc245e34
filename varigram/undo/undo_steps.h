// Recording undo steps: AddUndoStep before every change of the chart, and the typing buffer
// that collects typed grid values until they reach the undo file as one step.
#pragma once

#include <string>

#include "runtime/basic_types.h"

namespace vg {

// Records the part of the working chart that the kind covers, as it is now. intUndoOrRedo 0:
// a new undo step before a change (it ends the redo history and first writes any waiting
// typed values as a step of their own); 1: the redo record of the undo record about to be
// undone, which takes that record's step number, kind and description. Errors never reach
// the caller: ReportUndoRedoWriteError shows them, and the history stays as it was before
// the call.
void AddUndoStep(const std::string& strDescription, Integer UndoKind, Integer intUndoOrRedo = 0);

// Called only by AddUndoStep; errors pass to it.
void FlushTypingToUndoFile(Integer UndoKind);
void WriteUndoRecord();

// The typing-buffer part of StoreEditedValue, before a typed value is stored in the chart:
// ends the redo history when it holds records, writes the older half of a full buffer to the
// undo file, then keeps the cell, its value and status before and after, and the scale state
// of both chart parts as the next waiting entry. The old value and status are read from the
// working chart by the cell-to-index rule (an empty cell when the cell lies beyond its data).
void RecordTypedValue(Integer row, Integer col, Single newValue, Integer newStatus);

}  // namespace vg
