// Applying step records to the working chart, and the undo and redo commands. A command
// applies all its actions without updating the main window between them and runs Setup once
// at its end (or, when only typed values of the buffer moved, the grid's selection handling).
#include "varigram/undo/undo_restore.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/seams.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

namespace {

// More actions than this are confirmed first.
constexpr Long kActionsWithoutQuestion = 6;

// Runs one part of an undo or redo that reads the files or stores cells. What fails in it fails
// like a read: it is told as the read error it is, and the part gives false.
template <class Part>
bool ranOrTold(Part&& part) {
    try {
        part();
        return true;
    } catch (const std::exception& e) {
        ReportUndoRedoReadError(UndoErrorText(e));
        return false;
    }
}

PayloadReadServices readServices() {
    PayloadReadServices s;
    s.loadExternalDataDefaults = [](WorkingChart& chart) { CallLoadExternalDataDefaults(chart); };
    s.addOnSlotsLost = [] { ShowMessageBox("DLL info sring data lost", kBoxExclamation); };
    return s;
}

Hook<TypedCellStore> cellStore("setTypedCellStore");

// Puts a typed cell back through the data entry's quiet store.
void storeCell(Integer row, Integer col, const std::string& text) {
    if (cellStore.get())
        cellStore.get()(row, col, text);
    else
        StoreTypedCellText(row, col, text);
}

// Kind 1: the scale state, then every cell through StoreEditedValue without a new undo entry;
// the first cell is selected as far as it lies inside the grid.
void restoreTypedValues(RecordReader& in, WorkingChart& chart) {
    ChartViewPort& view = windows().view;
    const Integer n = in.getInteger();
    ApplyScaleState(chart, GetScaleState(in));
    Integer firstRow = 0, firstCol = 0;
    for (Integer i = 1; i <= n; ++i) {
        const Integer row = in.getInteger();
        const Integer col = in.getInteger();
        const Single value = in.getSingle();
        const Integer status = in.getInteger();
        if (i == 1) {
            firstRow = row;
            firstCol = col;
        }
        storeCell(row, col, TypedCellText(value, status));
    }
    if (n < 1) return;
    std::optional<Long> row, col;
    if (firstRow <= view.GridRows() - 1) row = firstRow;
    if (firstCol <= view.GridCols() - 1) col = firstCol;
    view.SelectGridCell(row, col);
}

void selectCell(Integer row, Integer col) { windows().view.SelectGridCell(Long(row), Long(col)); }

// What a command notes at its start, so that a failed read can put the history back together
// with the chart: the chart returns to the slot's copy, and positions, counters and typing
// buffer must describe that chart again, not the actions that the failure took away.
struct CommandStart {
    UndoHistory history;
    std::optional<Long> redoLength;
};

CommandStart noteCommandStart() {
    CommandStart start{undoHistory(), std::nullopt};
    try {
        start.redoLength = undoRedoFiles().redo.length();
    } catch (const BasicError&) {
    }
    return start;
}

void putBackCommandStart(const CommandStart& start) {
    undoHistory() = start.history;
    if (!start.redoLength) return;
    try {
        UndoFile& redo = undoRedoFiles().redo;
        if (redo.length() > *start.redoLength) redo.truncate(*start.redoLength);
    } catch (const BasicError&) {
    }
}

// Reads the three header fields of the record at a position of the undo file.
void readUndoHeaderAt(Long position) {
    UndoHistory& h = undoHistory();
    const UndoFile& file = undoRedoFiles().undo;
    h.lngUndoCurrentPos = position;
    h.intCurrentStepNumber = file.readInteger(position);
    h.lngUndoNextPos = file.readLong(position + 2);
    h.lngUndoPreviousPos = file.readLong(position + 6);
}

bool confirmed(const char* verb, Long actions) {
    if (actions <= kActionsWithoutQuestion) return true;
    const Windows w = windows();
    w.progress.ProcessEvents();
    const std::string question =
        std::string("Do you really want to ") + verb + " " + FileNumberText(actions) + " actions?";
    return w.messages.ShowMessage(question, kBoxQuestionYesNo, "") == kAnswerYes;
}

// The start of both commands: no actions beeps, many ask first; then the chart is stored in
// its slot and the history noted, so that a failed read can put both back. Nothing when the
// command does not go ahead.
std::optional<CommandStart> beginCommand(const char* verb, Long actions) {
    const Windows w = windows();
    if (actions <= 0) {
        w.messages.Beep();
        return std::nullopt;
    }
    if (!confirmed(verb, actions)) return std::nullopt;
    w.progress.SetHourglass(true);
    StoreChartInSlot(coreState().intCurrentChartSlot);
    undoHistory().blnUndoRedoFileError = false;
    return noteCommandStart();
}

// Step 6 of both commands.
void endCommand(bool typedValuesOnly, bool redo) {
    const Windows w = windows();
    undoHistory().blnUndoRedoFileError = false;
    workingChart().blnChartChanged = true;
    if (typedValuesOnly) {
        w.view.ShowSideGraph(true);
    } else {
        if (redo) {
            w.view.SetMainWindowBusy(true);
            w.view.ShowSideGraph(true);
            w.view.SetMainWindowBusy(false);
        }
        w.view.Setup(true);
    }
    w.progress.SetHourglass(false);
}

}  // namespace

TypedCellStore setTypedCellStore(TypedCellStore store) { return cellStore.install(std::move(store)); }

void StoreTypedCellText(Integer row, Integer col, const std::string& text) {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked) return;
    chart.blnChartChanged = true;
    StoreTypedCell(chart, row, col, ParseTypedCellText(text));
}

bool RestoreUndoSnapshot(Integer intUndoOrRedo) {
    UndoHistory& h = undoHistory();
    UndoRedoFiles& f = undoRedoFiles();
    return ranOrTold([&] {
        const bool undo = intUndoOrRedo == 0;
        RecordReader in(undo ? f.undo : f.redo, undo ? h.lngUndoCurrentPos : h.lngRedoCurrentPos);
        if (undo) {
            h.intCurrentStepNumber = in.getInteger();
            h.lngUndoNextPos = in.getLong();
            h.lngUndoPreviousPos = in.getLong();
        } else {
            (void)in.getInteger();
            h.lngRedoNextPos = in.getLong();
            h.lngRedoPreviousPos = in.getLong();
        }
        const Integer kind = in.getInteger();
        (void)in.getRawText();  // the description
        WorkingChart& chart = workingChart();
        if (kind == kUndoTypedValues)
            restoreTypedValues(in, chart);
        else
            ReadPayload(in, chart, kind, readServices());
    });
}

void UndoActions(Long actions) {
    const UndoReplayScope replaying;
    ChartViewPort& view = windows().view;
    UndoHistory& h = undoHistory();
    Long n = actions;
    const std::optional<CommandStart> begun = beginCommand("UNDO", n);
    if (!begun) return;
    const CommandStart& start = *begun;
    bool typedValuesOnly = true;
    WorkingChart& chart = workingChart();

    // Waiting typed values, newest first; each is one action.
    bool readFailed = false;
    if (h.intTypingCount > 0) {
        view.ShowSideGraph(false);
        // A cell that could not be stored (error 9 past the chart's arrays, or whatever the grid
        // raised) fails like a read: the chart goes back to the slot's copy, and Setup at the end
        // shows that chart in the grid again.
        readFailed = !ranOrTold([&] {
            Long k = 0;
            while (h.intTypingCount >= 1 && n > 0) {
                k = h.intTypingCount;
                const std::string text = TypedCellText(h.sngTypedOldValue[k], h.intTypedOldStatus[k]);
                ApplyScaleState(chart, h.sngTypedScaleState[k]);
                storeCell(h.intTypedRow[k], h.intTypedCol[k], text);
                --h.intTypingCount;  // entry k stays in use, so that it can be redone
                --n;
            }
            selectCell(h.intTypedRow[k], h.intTypedCol[k]);
        });
        view.ShowSideGraph(true);
        if (readFailed)
            typedValuesOnly = false;
        else
            view.GridSelectionChanged();
    }

    // Steps of the undo file, each first pushed onto the redo file as it is now.
    if (n > 0 && !readFailed) {
        typedValuesOnly = false;
        const UndoFile& file = undoRedoFiles().undo;
        while (n > 0) {
            bool atHeader = false;  // nothing left
            if (!ranOrTold([&] { atHeader = file.readInteger(h.lngUndoCurrentPos) == 0; })) {
                readFailed = true;
                break;
            }
            if (atHeader) break;
            AddUndoStep("", kUndoWholeChart, 1);
            if (h.blnUndoRedoFileError) break;
            // The record just undone stays at lngUndoNextPos.
            if (!RestoreUndoSnapshot(0) || !ranOrTold([&] { readUndoHeaderAt(h.lngUndoPreviousPos); })) {
                readFailed = true;
                break;
            }
            --n;
        }
    }
    if (readFailed) putBackCommandStart(start);
    endCommand(typedValuesOnly, false);
}

void RedoActions(Long actions) {
    const UndoReplayScope replaying;
    const Windows w = windows();
    UndoHistory& h = undoHistory();
    Long n = actions;
    const std::optional<CommandStart> begun = beginCommand("REDO", n);
    if (!begun) return;
    const CommandStart& start = *begun;
    bool typedValuesOnly = true;

    // Typed values undone in memory, oldest first; the side graph and the scales stay.
    // A cell that could not be stored fails like a read, as in UndoActions.
    bool readFailed = !ranOrTold([&] {
        Long last = 0;
        for (Long i = h.intTypingCount + 1; i <= kTypingBufferSize && h.intTypedInUse[i] != 0 && n > 0; ++i) {
            const std::string text = TypedCellText(h.sngTypedNewValue[i], h.intTypedNewStatus[i]);
            storeCell(h.intTypedRow[i], h.intTypedCol[i], text);
            last = i;
            ++h.intTypingCount;  // a waiting typed value again
            --n;
        }
        if (last > 0) {
            selectCell(h.intTypedRow[last], h.intTypedCol[last]);
            w.view.GridSelectionChanged();
        }
    });
    if (readFailed) typedValuesOnly = false;

    // Steps of the redo file: apply the newest, pop it, and move the undo position forward
    // onto the step's undo record, which was never removed.
    if (n > 0 && !readFailed) {
        typedValuesOnly = false;
        const UndoFile& redoFile = undoRedoFiles().redo;
        while (n > 0) {
            bool atHeader = false;
            if (!ranOrTold([&] { atHeader = redoFile.readInteger(h.lngRedoCurrentPos) == 0; })) {
                readFailed = true;
                break;
            }
            if (atHeader) {
                w.progress.ProcessEvents();
                w.messages.ShowMessage("Redo reached end of list!", kBoxOk, "");
                break;
            }
            const auto popStep = [&] {
                h.lngRedoCurrentPos = h.lngRedoPreviousPos;
                h.lngRedoNextPos = redoFile.readLong(h.lngRedoCurrentPos + 2);
                h.lngRedoPreviousPos = redoFile.readLong(h.lngRedoCurrentPos + 6);
                readUndoHeaderAt(h.lngUndoNextPos);
            };
            if (!RestoreUndoSnapshot(1) || !ranOrTold(popStep)) {
                readFailed = true;
                break;
            }
            --n;
        }
    }
    if (readFailed) putBackCommandStart(start);
    endCommand(typedValuesOnly, true);
}

}  // namespace vg
