// The undo history of the chart now shown: the undo file and the redo file, the positions and
// counters kept about them, the typing buffer, and the routines that make the files anew,
// answer whether an undo or a redo is possible and report a failed write or read.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_record_io.h"

namespace vg {

inline constexpr Integer kTypingBufferSize = 20;
// Both files begin with a 14-byte header; the first step record starts at position 15.
inline constexpr Long kUndoHeaderSize = 14;
inline constexpr Long kFirstRecordPosition = 15;
// A file longer than this holds at least one step record.
inline constexpr Long kLengthWithRecords = 15;

// Positions, counters and the typing buffer (plain values, copied whole when a command has to
// put them back).
struct UndoHistory {
    Long lngUndoCurrentPos = 1;
    Long lngUndoPreviousPos = -1;
    Long lngUndoNextPos = kFirstRecordPosition;
    Long lngRedoCurrentPos = 1;
    Long lngRedoPreviousPos = -1;
    Long lngRedoNextPos = kFirstRecordPosition;
    Integer intUndoStepCounter = 0;
    Integer intCurrentStepNumber = 0;
    Integer intUndoChartSlot = 0;
    Integer intTypingCount = 0;
    bool blnUndoRedoFileError = false;

    // The typing buffer, entries 1 to 20; intTypedInUse runs to 21 so that the entry after
    // the last one can always be tested and cleared.
    BoundedArray<Integer> intTypedRow{1, kTypingBufferSize};
    BoundedArray<Integer> intTypedCol{1, kTypingBufferSize};
    BoundedArray<Single> sngTypedOldValue{1, kTypingBufferSize};
    BoundedArray<Integer> intTypedOldStatus{1, kTypingBufferSize};
    BoundedArray<Single> sngTypedNewValue{1, kTypingBufferSize};
    BoundedArray<Integer> intTypedNewStatus{1, kTypingBufferSize};
    BoundedArray<ScaleState> sngTypedScaleState{1, kTypingBufferSize};
    BoundedArray<Integer> intTypedInUse{1, kTypingBufferSize + 1};
};

// The two files: their names ("" when there is none) and their handles.
struct UndoRedoFiles {
    std::string strUndoFileName;
    std::string strRedoFileName;
    UndoFile undo;
    UndoFile redo;
};

UndoHistory& undoHistory();
UndoRedoFiles& undoRedoFiles();

// MakeUndoRedoTempFileName: makes a unique, empty temporary file for the undo history (0) or
// the redo history (1), whose name begins "vgu" or "vgr", and returns its full path; nothing
// when it fails. Start-up installs it; until then no file name can be made.
using UndoTempFileMaker = std::function<std::optional<std::string>(Integer undoOrRedo)>;
UndoTempFileMaker setUndoTempFileMaker(UndoTempFileMaker maker);

// 0: makes both files again (undo first, with an empty typing buffer); 1: the redo file only.
// Errors are ignored step by step; a file that cannot be made leaves its handle closed.
void OpenUndoRedoFiles(Integer intUndoOrRedo);

bool CanUndo();
bool CanRedo();

// The messages of a failed write and a failed read. Both raise blnUndoRedoFileError; the read
// report also puts back the chart that the running command stored in the current slot.
std::string UndoRedoWriteErrorMessage(const std::string& strErrorDescription);
std::string UndoRedoReadErrorMessage(const std::string& strErrorDescription);
void ReportUndoRedoWriteError(const std::string& strErrorDescription);
void ReportUndoRedoReadError(const std::string& strErrorDescription);

// The description of an error for the reports: a run-time error's own, else the system's.
std::string UndoErrorText(const std::exception& error);

// Whether the redo file holds a record (it is longer than 15 bytes); raises when the redo
// handle is closed.
bool RedoFileHoldsRecords();

// The service command "UNDOREDO": closes both files, makes them read-only and forgets their
// names, so that they stay on disk (also through the clean-up at later starts), and makes new ones.
void KeepUndoRedoFilesAndMakeNew();

// At the end of the program: closes both files and deletes them, ignoring errors.
void CloseAndDeleteUndoRedoFiles();

// The history of the chart shown, set aside while a chart that may not be kept is made current
// (a new chart that its data must first fill): the history starts afresh meanwhile, as for any
// chart made current. Restore gives the set-aside history back and deletes the other; without
// it the set-aside files are deleted at the end of the scope, as a fresh start would have.
class UndoHistoryAside {
public:
    UndoHistoryAside();
    ~UndoHistoryAside();
    UndoHistoryAside(const UndoHistoryAside&) = delete;
    UndoHistoryAside& operator=(const UndoHistoryAside&) = delete;
    void Restore();

private:
    UndoHistory history_;
    std::string undoName_, redoName_;
    UndoFile undo_, redo_;
    bool restored_ = false;
};

// Whether an undo or a redo is being replayed. Meanwhile no new step can be recorded: whatever a
// replay calls that would change the chart records nothing of its own.
bool UndoReplayRunning();
class UndoReplayScope {
public:
    UndoReplayScope();
    ~UndoReplayScope();
    UndoReplayScope(const UndoReplayScope&) = delete;
    UndoReplayScope& operator=(const UndoReplayScope&) = delete;
};

// Back to the start: both files closed and deleted, every position and counter reset. Tests.
void resetUndoHistory();

}  // namespace vg
