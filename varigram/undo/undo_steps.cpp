// Writing step records. A record is built in memory and written at its position in one
// piece; then the int16 0 after it and its next-position field complete the chain. When a
// write fails, the positions, counters and typing buffer go back to what they were before
// the call, so the history stays whole and only the failed step is missing.
#include "varigram/undo/undo_steps.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>

#include "runtime/errors.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_payloads.h"

namespace vg {

namespace {

// One of the two files with the three positions kept about it.
struct RecordTarget {
    UndoFile& file;
    Long& current;
    Long& previous;
    Long& next;
};

RecordTarget undoTarget() {
    UndoHistory& h = undoHistory();
    return {undoRedoFiles().undo, h.lngUndoCurrentPos, h.lngUndoPreviousPos, h.lngUndoNextPos};
}

RecordTarget redoTarget() {
    UndoHistory& h = undoHistory();
    return {undoRedoFiles().redo, h.lngRedoCurrentPos, h.lngRedoPreviousPos, h.lngRedoNextPos};
}

// The new record goes at the next position of the current one and becomes current; its
// next-position field holds -1 until the record is complete.
void startRecord(const RecordTarget& t, RecordWriter& w, Integer stepNumber) {
    t.previous = t.current;
    t.current = t.next;
    t.next = -1;
    w.putInteger(stepNumber);
    w.putLong(-1);
    w.putLong(t.previous);
}

// The next step number of the undo file. The number is an int16: one more than 32767 is an
// overflow (as in the file's own arithmetic), never a wrap to a negative number that would
// leave the record in the chain but no longer count as a step.
Integer nextStepNumber(UndoHistory& h) {
    if (h.intUndoStepCounter == std::numeric_limits<Integer>::max())
        raiseError(errnum::kOverflow, "Overflow (the undo history has reached its largest number of steps, " +
                                          std::to_string(std::numeric_limits<Integer>::max()) + ")");
    return ++h.intUndoStepCounter;
}

void finishRecord(const RecordTarget& t, RecordWriter& w) {
    const Long start = t.current;
    // Positions are int32: a record that would end beyond them is refused before anything is
    // written, so the chain never holds a position that wrapped round.
    const std::int64_t last = std::int64_t(start) + std::int64_t(w.size());
    if (last > std::numeric_limits<Long>::max())
        raiseError(errnum::kOverflow, "Overflow (the undo data would grow beyond " +
                                          std::to_string(std::numeric_limits<Long>::max()) + " bytes)");
    const Long end = static_cast<Long>(last);
    w.putInteger(0);  // the step number of the slot after it: the chain ends here
    t.file.writeAt(start, w.data(), w.size());
    t.file.writeLong(start + 2, end);
    t.next = end;
}

std::string entryText(const UndoHistory& h, Long e) {
    return TypedValueDescriptionText(h.sngTypedNewValue[e], h.intTypedNewStatus[e]);
}

// Entries first..last (either order) with their old or new values.
void putEntries(RecordWriter& w, const UndoHistory& h, Long from, Long to, bool newValues) {
    const Long step = from <= to ? 1 : -1;
    for (Long e = from;; e += step) {
        w.putInteger(h.intTypedRow[e]);
        w.putInteger(h.intTypedCol[e]);
        w.putSingle(newValues ? h.sngTypedNewValue[e] : h.sngTypedOldValue[e]);
        w.putInteger(newValues ? h.intTypedNewStatus[e] : h.intTypedOldStatus[e]);
        if (e == to) break;
    }
}

// The redo record of an undone typed-values record: the same cells, with the chart's present
// scale state and the value and status each cell holds now.
void putTypedRedoPayload(RecordReader& undoRecord, RecordWriter& w, const WorkingChart& chart) {
    const Integer n = undoRecord.getInteger();
    w.putInteger(n);
    undoRecord.skip(2 * 7 * 4);
    PutScaleState(w, CurrentScaleState(chart));
    for (Integer i = 1; i <= n; ++i) {
        const Integer row = undoRecord.getInteger();
        const Integer col = undoRecord.getInteger();
        undoRecord.skip(4 + 2);
        const TypedCell cell = TypedCellValue(chart, row, col);
        w.putInteger(row);
        w.putInteger(col);
        w.putSingle(cell.value);
        w.putInteger(cell.status);
    }
}

void moveTypedEntry(UndoHistory& h, Long from, Long to) {
    h.intTypedRow[to] = h.intTypedRow[from];
    h.intTypedCol[to] = h.intTypedCol[from];
    h.sngTypedOldValue[to] = h.sngTypedOldValue[from];
    h.intTypedOldStatus[to] = h.intTypedOldStatus[from];
    h.sngTypedNewValue[to] = h.sngTypedNewValue[from];
    h.intTypedNewStatus[to] = h.intTypedNewStatus[from];
    h.sngTypedScaleState[to] = h.sngTypedScaleState[from];
}

// One writer serves every record: a whole-chart record then reuses memory already in hand.
RecordWriter& sharedWriter() {
    static RecordWriter w;
    w.clear();
    return w;
}

}  // namespace

void FlushTypingToUndoFile(Integer UndoKind) {
    UndoHistory& h = undoHistory();
    h.intCurrentStepNumber = nextStepNumber(h);
    Long n = h.intTypingCount;
    // A full buffer sends only its older half to disk; the newer half stays undoable one by one.
    if (n > 10 && UndoKind == kUndoTypedValues) n = 10;

    RecordWriter w;
    const RecordTarget undo = undoTarget();
    startRecord(undo, w, h.intUndoStepCounter);
    w.putInteger(kUndoTypedValues);
    w.putText(TypingDescription(entryText(h, 1), n > 1 ? entryText(h, 2) : std::string(), n));
    w.putInteger(static_cast<Integer>(n));
    PutScaleState(w, h.sngTypedScaleState[1]);
    putEntries(w, h, n, 1, false);
    finishRecord(undo, w);

    if (n == h.intTypingCount) {
        h.intTypingCount = 0;
    } else {
        for (Long k = 11; k <= h.intTypingCount; ++k) moveTypedEntry(h, k, k - 10);
        h.intTypingCount = static_cast<Integer>(h.intTypingCount - 10);
    }
    h.intTypedInUse[h.intTypingCount + 1] = 0;
}

void WriteUndoRecord() {
    UndoHistory& h = undoHistory();
    const Long kept = h.lngUndoCurrentPos;
    const Long t = h.intTypingCount;
    Long n = 0;
    while (t + n + 1 <= kTypingBufferSize && h.intTypedInUse[t + n + 1] != 0) ++n;
    if (n == 0) return;
    const std::string description =
        TypingDescription(entryText(h, t + 1), n > 1 ? entryText(h, t + 2) : std::string(), n);

    const Integer step = nextStepNumber(h);
    {
        RecordWriter w;
        const RecordTarget undo = undoTarget();
        startRecord(undo, w, step);
        w.putInteger(kUndoTypedValues);
        w.putText(description);
        w.putInteger(static_cast<Integer>(n));
        PutScaleState(w, h.sngTypedScaleState[t + 1]);
        putEntries(w, h, t + n, t + 1, false);
        finishRecord(undo, w);
    }
    {
        RecordWriter w;
        const RecordTarget redo = redoTarget();
        startRecord(redo, w, step);
        w.putInteger(kUndoTypedValues);
        w.putText(description);
        w.putInteger(static_cast<Integer>(n));
        PutScaleState(w, h.sngTypedScaleState[t + n]);
        putEntries(w, h, t + 1, t + n, true);
        finishRecord(redo, w);
    }
    h.intTypingCount = 0;
    h.intTypedInUse[1] = 0;

    // The typed record now lies right after the record that is about to be undone.
    const UndoFile& file = undoRedoFiles().undo;
    h.lngUndoCurrentPos = kept;
    h.intCurrentStepNumber = file.readInteger(kept);
    h.lngUndoNextPos = file.readLong(kept + 2);
    h.lngUndoPreviousPos = file.readLong(kept + 6);
}

namespace {

// A new undo step before a change: ends the redo history, writes waiting typed values as a
// step of their own, then the record with the payload in hand (or, without one, the payload of
// the working chart as it is now).
void writeNewUndoStep(const std::string& description, Integer kind, const std::vector<char>* payload) {
    WriteHeldUndoStep();
    UndoHistory& h = undoHistory();
    std::optional<UndoHistory> before;
    try {
        if (RedoFileHoldsRecords()) OpenUndoRedoFiles(1);
        before = h;
        if (h.intTypingCount > 0) {
            FlushTypingToUndoFile(kind);
            if (kind == kUndoTypedValues) return;  // only the typing buffer was to be written
        } else if (kind == kUndoTypedValues) {
            return;  // no typed values wait: there is nothing to record
        }
        h.intTypingCount = 0;
        h.intTypedInUse[1] = 0;

        RecordWriter& w = sharedWriter();
        h.intCurrentStepNumber = nextStepNumber(h);
        const RecordTarget undo = undoTarget();
        startRecord(undo, w, h.intUndoStepCounter);
        w.putInteger(kind);
        w.putText(description);
        if (payload)
            w.putBytes(payload->data(), payload->size());
        else
            WritePayload(w, workingChart(), kind);
        finishRecord(undo, w);
    } catch (const std::exception& e) {
        if (before) h = *before;
        ReportUndoRedoWriteError(UndoErrorText(e));
    }
}

// The redo record of the undo record about to be undone: it takes that record's number, kind
// and description, and holds the chart as it is now.
void writeRedoRecord() {
    UndoHistory& h = undoHistory();
    const UndoHistory before = h;
    try {
        // Typed values undone in memory reach both files before a recorded step is undone.
        if (h.intTypedInUse[h.intTypingCount + 1] != 0) WriteUndoRecord();
        h.intTypingCount = 0;
        h.intTypedInUse[1] = 0;

        const WorkingChart& chart = workingChart();
        RecordWriter& w = sharedWriter();
        const RecordTarget redo = redoTarget();
        startRecord(redo, w, h.intCurrentStepNumber);
        RecordReader undoRecord(undoRedoFiles().undo, h.lngUndoCurrentPos + 10);
        const Integer kind = undoRecord.getInteger();
        w.putInteger(kind);
        w.putRawText(undoRecord.getRawText());
        if (kind == kUndoTypedValues)
            putTypedRedoPayload(undoRecord, w, chart);
        else
            WritePayload(w, chart, kind);
        finishRecord(redo, w);
    } catch (const std::exception& e) {
        h = before;
        ReportUndoRedoWriteError(UndoErrorText(e));
    }
}

}  // namespace

void AddUndoStep(const std::string& strDescription, Integer UndoKind, Integer intUndoOrRedo) {
    if (intUndoOrRedo != 0) {
        writeRedoRecord();
        return;
    }
    if (UndoReplayRunning()) return;
    writeNewUndoStep(strDescription, UndoKind, nullptr);
}

PendingUndoStep TakeUndoStep(const std::string& description, Integer kind) {
    PendingUndoStep step{description, kind, {}};
    if (kind == kUndoTypedValues) return step;
    RecordWriter w;
    WritePayload(w, workingChart(), kind);
    step.payload = w.bytes();
    return step;
}

void RecordUndoStep(const PendingUndoStep& step) {
    if (UndoReplayRunning()) return;
    writeNewUndoStep(step.description, step.kind, step.kind == kUndoTypedValues ? nullptr : &step.payload);
}

namespace {

UndoStepAhead*& heldStepAhead() {
    static UndoStepAhead* held = nullptr;
    return held;
}

}  // namespace

UndoStepAhead::UndoStepAhead(const std::string& description, Integer kind)
    : step_(TakeUndoStep(description, kind)), outer_(heldStepAhead()) {
    heldStepAhead() = this;
}

UndoStepAhead::~UndoStepAhead() { heldStepAhead() = outer_; }

void UndoStepAhead::Keep() {
    if (!step_) return;
    const PendingUndoStep step = std::move(*step_);
    step_.reset();
    RecordUndoStep(step);
}

void WriteHeldUndoStep() {
    static bool writing = false;
    if (writing || heldStepAhead() == nullptr) return;
    writing = true;
    // The outermost first: the change it covers began before the others.
    std::vector<UndoStepAhead*> held;
    for (UndoStepAhead* ahead = heldStepAhead(); ahead != nullptr; ahead = ahead->outer_) held.push_back(ahead);
    for (auto ahead = held.rbegin(); ahead != held.rend(); ++ahead) (*ahead)->Keep();
    writing = false;
}

void PutBackUndoStep(const PendingUndoStep& step, WorkingChart& chart) {
    if (step.kind == kUndoTypedValues) return;
    RecordReader in(step.payload);
    PayloadReadServices services;
    services.loadExternalDataDefaults = [](WorkingChart& c) { CallLoadExternalDataDefaults(c); };
    ReadPayload(in, chart, step.kind, services);
}

PendingTypedValue TakeTypedValue(Integer row, Integer col) {
    const WorkingChart& chart = workingChart();
    PendingTypedValue typed;
    typed.row = row;
    typed.col = col;
    try {
        typed.old = TypedCellValue(chart, row, col);
    } catch (const BasicError&) {
        typed.old = {0, kTypedStatusEmpty};  // a cell beyond the chart's data is empty
    }
    typed.scale = CurrentScaleState(chart);
    return typed;
}

void RecordTypedValue(const PendingTypedValue& typed, Single newValue, Integer newStatus) {
    if (UndoReplayRunning()) return;
    UndoHistory& h = undoHistory();
    try {
        if (RedoFileHoldsRecords()) OpenUndoRedoFiles(1);
    } catch (const BasicError&) {
        // A closed redo file holds nothing to end.
    }
    if (h.intTypingCount == kTypingBufferSize) AddUndoStep("", kUndoTypedValues, 0);
    // When the full buffer could not be written, this value is stored without an undo entry
    // (the write failure has been reported) rather than overrunning the buffer.
    if (h.intTypingCount >= kTypingBufferSize) return;

    const Long e = ++h.intTypingCount;
    h.intTypedInUse[e] = static_cast<Integer>(e);
    h.intTypedInUse[e + 1] = 0;
    h.intTypedRow[e] = typed.row;
    h.intTypedCol[e] = typed.col;
    h.intTypedNewStatus[e] = newStatus;
    h.sngTypedScaleState[e] = typed.scale;
    h.sngTypedOldValue[e] = typed.old.value;
    h.intTypedOldStatus[e] = typed.old.status;
    h.sngTypedNewValue[e] = newValue;
}

void RecordTypedValue(Integer row, Integer col, Single newValue, Integer newStatus) {
    RecordTypedValue(TakeTypedValue(row, col), newValue, newStatus);
}

}  // namespace vg
