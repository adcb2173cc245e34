// Recording undo steps: AddUndoStep before every change of the chart, and the typing buffer
// that collects typed grid values until they reach the undo file as one step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

// Records the part of the working chart that the kind covers, as it is now. intUndoOrRedo 0:
// a new undo step before a change (it ends the redo history and first writes any waiting
// typed values as a step of their own); 1: the redo record of the undo record about to be
// undone, which takes that record's step number, kind and description. Errors never reach
// the caller: ReportUndoRedoWriteError shows them, and the history stays as it was before
// the call. While an undo or redo is replayed a new undo step (0) records nothing.
void AddUndoStep(const std::string& strDescription, Integer UndoKind, Integer intUndoOrRedo = 0);

// An undo step taken before a change and recorded once the change is made: the record that
// AddUndoStep would have written, held in memory meanwhile, so that a change that fails can be
// taken back without touching the history. Kind 1 (typed values) has its own pair below.
struct PendingUndoStep {
    std::string description;
    Integer kind = kUndoWholeChart;
    std::vector<char> payload;  // the part of the chart that the kind covers, as it was
};
PendingUndoStep TakeUndoStep(const std::string& description, Integer kind);
// Records the step as AddUndoStep(description, kind, 0) would have before the change, with the
// same handling of typed values, the redo history and errors.
void RecordUndoStep(const PendingUndoStep& step);
// Puts the part of the chart that the step covers back as it was. Errors pass to the caller.
void PutBackUndoStep(const PendingUndoStep& step, WorkingChart& chart);

// An undo step taken before a change whose work records steps of its own as it goes (a fetch of
// external data, say): the step is held until the first of them, which it is written in front
// of, or until Keep. A change that ends before either, and is put back by its caller, leaves the
// history as it was. Steps held at once are written outermost first.
class UndoStepAhead {
public:
    UndoStepAhead(const std::string& description, Integer kind);
    ~UndoStepAhead();
    UndoStepAhead(const UndoStepAhead&) = delete;
    UndoStepAhead& operator=(const UndoStepAhead&) = delete;
    // The change is kept: the step is recorded now unless it has been already.
    void Keep();

private:
    friend void WriteHeldUndoStep();
    std::optional<PendingUndoStep> step_;
    UndoStepAhead* outer_ = nullptr;
};
// Called only by the writing of a new step: records the held step first.
void WriteHeldUndoStep();

// A typed grid value about to be stored: its cell, the value and status it holds now and the
// scale state, noted before the store and recorded in the typing buffer after it.
struct PendingTypedValue {
    Integer row = 0;
    Integer col = 0;
    TypedCell old;
    ScaleState scale{};
};
PendingTypedValue TakeTypedValue(Integer row, Integer col);
// RecordTypedValue with what was noted before the store and the cell's new value and status.
void RecordTypedValue(const PendingTypedValue& typed, Single newValue, Integer newStatus);

// Called only by AddUndoStep; errors pass to it.
void FlushTypingToUndoFile(Integer UndoKind);
void WriteUndoRecord();

// The typing-buffer part of StoreEditedValue, before a typed value is stored in the chart:
// ends the redo history when it holds records, writes the older half of a full buffer to the
// undo file, then keeps the cell, its value and status before and after, and the scale state
// of both chart parts as the next waiting entry. The old value and status are read from the
// working chart by the cell-to-index rule (an empty cell when the cell lies beyond its data).
// While an undo or redo is replayed nothing is recorded.
void RecordTypedValue(Integer row, Integer col, Single newValue, Integer newStatus);

}  // namespace vg
