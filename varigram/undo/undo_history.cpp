// The two history files, their positions and the reports of a failed write or read.
#include "varigram/undo/undo_history.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "runtime/errors.h"
#include "runtime/seams.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

namespace {

Hook<UndoTempFileMaker> tempFileMaker("setUndoTempFileMaker");

const std::string kCrLf2 = "\r\n\r\n";

// The report's text: only what failed ("writing the undo/redo data to", "reading the
// undo/redo data from") differs between the write report and the read report.
std::string errorMessage(const std::string& description, const std::string& failedStep) {
    return "Error: " + description + kCrLf2 + "There has been an error " + failedStep +
           " your hard disk. IT IS STRONGLY " +
           "RECOMMENDED THAT YOU DO NOT CONTINUE TO USE THE UNDO OR REDO FEATURE for this " + "session of Varigram." +
           kCrLf2 + "We recommend you to make a copy of Varigram's undo and redo files by " +
           "doing the following: From the input box (where you type in the data), type in " +
           "'UNDOREDO' (without the quotes) and press enter. A box should appear giving you the " +
           "names of the undo and redo files. Copy everything down on paper in that box. Select " +
           "Yes to create new undo and redo files while preserving the old ones on disk. " + kCrLf2 +
           "We also recommend you to save the current chart in a new file, " +
           "even though your data should be unaffected by all this. However, if you find that " +
           "there has been some corruption, send the undo and redo files to SELVO Kelmor. " +
           "There is a very good chance that your data can be perfectly recovered.";
}

// The header: laid out as a step record of step 0 that points at position 15.
RecordWriter header() {
    RecordWriter w;
    w.putInteger(0);
    w.putLong(kFirstRecordPosition);
    w.putLong(-1);
    w.putInteger(-1);
    w.putInteger(0);
    return w;
}

void writeHeader(UndoFile& file) {
    const RecordWriter w = header();
    file.writeAt(1, w.data(), w.size());
}

// Whether the file holds its header and nothing else: emptied and given its header, it would be
// the same file.
bool holdsHeaderAlone(const UndoFile& file) {
    const RecordWriter w = header();
    if (file.length() != Long(w.size())) return false;
    std::string bytes(w.size(), '\0');
    file.readAt(1, bytes.data(), bytes.size());
    return std::memcmp(bytes.data(), w.data(), w.size()) == 0;
}

// Whether the file is this session's own, still open, and holds no step record: emptied, it is
// what a new file would be.
bool holdsNoRecords(const std::string& name, const UndoFile& handle) {
    if (name.empty() || !handle.isOpen()) return false;
    try {
        return handle.length() <= kLengthWithRecords;
    } catch (const BasicError&) {
        return false;
    }
}

// Makes the file anew with its header, or with emptyInPlace empties the open file and writes
// its header instead (made anew when it cannot be emptied). A file that holds its header alone
// is left as it is: a run that opens chart after chart would otherwise write both files again
// for each.
void startFile(Integer which, std::string& name, UndoFile& handle, ResumeNext& steps, bool emptyInPlace = false) {
    if (emptyInPlace) {
        try {
            if (!holdsHeaderAlone(handle)) {
                handle.truncate(0);
                steps.step([&] { writeHeader(handle); });
            }
            return;
        } catch (const BasicError&) {
            // Made anew below.
        }
    }
    if (!name.empty()) {
        steps.step([&] { handle.close(); });
        steps.step([&] {
            if (std::remove(name.c_str()) != 0) raiseError(errnum::kPathFileAccessError);
        });
        // The old name is never opened again: in the shared temporary folder anyone may have
        // put a file of their own under it once it was deleted. When no new file can be made
        // the handle stays closed, and the first write reports the failure.
        name.clear();
    }
    steps.step([&] {
        if (!tempFileMaker.get()) return;
        if (auto made = tempFileMaker.get()(which)) name = *made;
    });
    steps.step([&] {
        if (!name.empty()) handle.open(name);
    });
    steps.step([&] { writeHeader(handle); });
}

}  // namespace

UndoHistory& undoHistory() {
    static UndoHistory history;
    return history;
}

UndoRedoFiles& undoRedoFiles() {
    static UndoRedoFiles files;
    return files;
}

UndoTempFileMaker setUndoTempFileMaker(UndoTempFileMaker maker) { return tempFileMaker.install(std::move(maker)); }

namespace {

// Makes the redo file anew (emptied in place with emptyInPlace) and starts its history.
void openRedoFile(UndoHistory& h, UndoRedoFiles& f, ResumeNext& steps, bool emptyInPlace) {
    startFile(1, f.strRedoFileName, f.redo, steps, emptyInPlace);
    h.lngRedoNextPos = kFirstRecordPosition;
    h.lngRedoCurrentPos = 1;
    h.lngRedoPreviousPos = -1;
    // Typed values undone in memory can no longer be redone; the waiting ones stay.
    h.intTypedInUse[h.intTypingCount + 1] = 0;
}

}  // namespace

void OpenUndoRedoFiles(Integer intUndoOrRedo) {
    UndoHistory& h = undoHistory();
    UndoRedoFiles& f = undoRedoFiles();
    ResumeNext steps;
    if (intUndoOrRedo == 0) {
        // A history of neither files holding a step starts again in the same two files, emptied:
        // they are then what two new ones would be, and a run that opens chart after chart makes
        // and removes no files for each. Files that held steps are given up for new ones.
        const bool emptyInPlace =
            holdsNoRecords(f.strUndoFileName, f.undo) && holdsNoRecords(f.strRedoFileName, f.redo);
        startFile(0, f.strUndoFileName, f.undo, steps, emptyInPlace);
        h.lngUndoNextPos = kFirstRecordPosition;
        h.lngUndoCurrentPos = 1;
        h.lngUndoPreviousPos = -1;
        h.intTypingCount = 0;
        h.intTypedInUse[1] = 0;
        h.intUndoStepCounter = 0;
        h.intCurrentStepNumber = 0;
        h.intUndoChartSlot = coreState().intCurrentChartSlot;
        // A fresh undo file always comes with a fresh redo file.
        openRedoFile(h, f, steps, emptyInPlace);
    } else if (intUndoOrRedo == 1) {
        openRedoFile(h, f, steps, false);
    }
}

bool CanUndo() {
    const UndoHistory& h = undoHistory();
    if (h.intTypingCount >= 1) return true;
    try {
        return undoRedoFiles().undo.readInteger(h.lngUndoCurrentPos) > 0;
    } catch (const BasicError&) {
        return false;
    }
}

bool CanRedo() {
    const UndoHistory& h = undoHistory();
    if (h.intTypedInUse[h.intTypingCount + 1] != 0) return true;
    try {
        return undoRedoFiles().redo.readInteger(h.lngRedoCurrentPos) > 0;
    } catch (const BasicError&) {
        return false;
    }
}

std::string UndoErrorText(const std::exception& error) {
    if (const auto* basic = dynamic_cast<const BasicError*>(&error)) return basic->description();
    if (dynamic_cast<const std::bad_alloc*>(&error)) return errorDescription(errnum::kOutOfMemory);
    return error.what();
}

bool RedoFileHoldsRecords() { return undoRedoFiles().redo.length() > kLengthWithRecords; }

std::string UndoRedoWriteErrorMessage(const std::string& strErrorDescription) {
    return errorMessage(strErrorDescription, "writing the undo/redo data to");
}

std::string UndoRedoReadErrorMessage(const std::string& strErrorDescription) {
    return errorMessage(strErrorDescription, "reading the undo/redo data from");
}

void ReportUndoRedoWriteError(const std::string& strErrorDescription) {
    const Windows w = windows();
    w.progress.SetHourglass(false);
    w.messages.ShowMessage(UndoRedoWriteErrorMessage(strErrorDescription), kBoxCritical, "Undo/Redo File Error");
    undoHistory().blnUndoRedoFileError = true;
}

void ReportUndoRedoReadError(const std::string& strErrorDescription) {
    const Windows w = windows();
    w.progress.SetHourglass(false);
    w.messages.ShowMessage(UndoRedoReadErrorMessage(strErrorDescription), kBoxCritical, "Undo/Redo File Error");
    // Nothing of the partly read record stays: the chart goes back to what the command
    // stored in its slot before it began.
    ResumeNext steps;
    steps.step([] { LoadChartFromSlot(coreState().intCurrentChartSlot); });
    undoHistory().blnUndoRedoFileError = true;
}

void KeepUndoRedoFilesAndMakeNew() {
    UndoRedoFiles& f = undoRedoFiles();
    f.undo.close();
    f.redo.close();
    // Read-only marks them as kept: the clean-up of a later start leaves them for the user.
    for (const std::string* name : {&f.strUndoFileName, &f.strRedoFileName})
        if (!name->empty()) ::chmod(name->c_str(), S_IRUSR);
    f.strUndoFileName.clear();
    f.strRedoFileName.clear();
    OpenUndoRedoFiles(0);
}

void CloseAndDeleteUndoRedoFiles() {
    UndoRedoFiles& f = undoRedoFiles();
    f.undo.close();
    f.redo.close();
    if (!f.strUndoFileName.empty()) std::remove(f.strUndoFileName.c_str());
    if (!f.strRedoFileName.empty()) std::remove(f.strRedoFileName.c_str());
}

UndoHistoryAside::UndoHistoryAside() : history_(undoHistory()) {
    UndoRedoFiles& f = undoRedoFiles();
    undoName_ = std::exchange(f.strUndoFileName, std::string());
    redoName_ = std::exchange(f.strRedoFileName, std::string());
    undo_.swap(f.undo);
    redo_.swap(f.redo);
    OpenUndoRedoFiles(0);
}

UndoHistoryAside::~UndoHistoryAside() {
    if (restored_) return;
    undo_.close();
    redo_.close();
    for (const std::string* name : {&undoName_, &redoName_})
        if (!name->empty()) std::remove(name->c_str());
}

void UndoHistoryAside::Restore() {
    if (restored_) return;
    restored_ = true;
    CloseAndDeleteUndoRedoFiles();
    UndoRedoFiles& f = undoRedoFiles();
    f.strUndoFileName = std::move(undoName_);
    f.strRedoFileName = std::move(redoName_);
    f.undo.swap(undo_);
    f.redo.swap(redo_);
    undoHistory() = history_;
}

namespace {
int& replayDepth() {
    static int depth = 0;
    return depth;
}
}  // namespace

bool UndoReplayRunning() { return replayDepth() > 0; }

UndoReplayScope::UndoReplayScope() { ++replayDepth(); }
UndoReplayScope::~UndoReplayScope() { --replayDepth(); }

void resetUndoHistory() {
    CloseAndDeleteUndoRedoFiles();
    UndoRedoFiles& f = undoRedoFiles();
    f.strUndoFileName.clear();
    f.strRedoFileName.clear();
    undoHistory() = UndoHistory{};
}

}  // namespace vg
