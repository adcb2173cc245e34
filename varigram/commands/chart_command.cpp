/*
 * Brackets a chart change between a constructor and a destructor. Nested commands are linked
 * through outer_ from one static pointer: the outermost alone sets the busy state, notes the undo
 * state and, at its end, either finishes or takes back, while an inner one only reports its change
 * outwards. Commands must therefore end in the reverse order of their beginning, as scoped objects
 * do.
 */
#include "varigram/commands/chart_command.h"

#include <exception>
#include <utility>

#include "varigram/model/busy_state.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/undo/undo_history.h"

namespace vg {

namespace {

ChartCommand*& current() {
    static ChartCommand* command = nullptr;
    return command;
}

// A failure at the end of a command cannot leave the destructor; it is shown instead.
void reportEndFailure(const char* what, const std::exception& error) {
    ShowMessageBox(std::string(what) + "\r\n" + error.what(), kBoxCritical);
}

}  // namespace

bool ChartCommand::Running() { return current() != nullptr; }

ChartCommand::ChartCommand(ChartChange change)
    : change_(std::move(change)), exceptionsAtStart_(std::uncaught_exceptions()) {
    outer_ = current();
    outermost_ = outer_ == nullptr;
    replaying_ = UndoReplayRunning();
    if (!outermost_) {
        current() = this;
        return;
    }
    busyBefore_ = BeginBusy();
    if (!replaying_) {
        try {
            if (change_.recording == UndoRecording::step)
                step_ = TakeUndoStep(change_.description, change_.undoKind);
            else if (change_.recording == UndoRecording::typedValue)
                typed_ = TakeTypedValue(change_.typedRow, change_.typedCol);
        } catch (...) {
            // A constructor that throws gets no destructor call, so the busy state is put back
            // here; current() is not set yet and needs no repair.
            EndBusy(busyBefore_);
            throw;
        }
    }
    current() = this;
}

ChartCommand::~ChartCommand() {
    current() = outer_;
    // The counts are compared, not tested against zero, so that a command begun in a destructor
    // during unwinding, with 1 at both ends, counts as successful.
    const bool failed = std::uncaught_exceptions() > exceptionsAtStart_;
    if (!outermost_) {
        // Part of the outer command: its step covers this change, and it asks the windows.
        if (!failed && changed_) {
            // named_ stays set, so a second inner change leaves the first one's name in place.
            if (outer_->change_.namedByFirstChange && !outer_->named_) outer_->takeNameOf(change_);
            outer_->changed_ = true;
        }
        return;
    }
    if (failed)
        takeBack();
    else if (changed_)
        finish();
    EndBusy(busyBefore_);
}

// An inner command that records nothing drops the step noted at the outer one's start, so no step
// is recorded at the end.
void ChartCommand::takeNameOf(const ChartChange& inner) {
    named_ = true;
    change_.description = inner.description;
    if (inner.recording == UndoRecording::none)
        step_.reset();
    else if (step_)
        step_->description = inner.description;
}

// The undo step is recorded before the windows are asked, so a failing redraw leaves a change that
// can still be undone.
void ChartCommand::finish() noexcept {
    WorkingChart& chart = workingChart();
    if (!replaying_) {
        if (step_) RecordUndoStep(*step_);
        if (typed_) {
            try {
                const TypedCell now = TypedCellValue(chart, typed_->row, typed_->col);
                RecordTypedValue(*typed_, now.value, now.status);
            } catch (const std::exception&) {
                // The cell lies beyond the chart's data: nothing was stored that could be undone.
            }
        }
    }
    chart.blnChartChanged = true;
    coreState().blnNeedsRedraw = kTrue;
    if (replaying_) return;  // the replay sets up the windows once at its own end
    try {
        ChartViewPort& view = windows().view;
        if (change_.update != WindowUpdate::redrawOnly) view.Setup(change_.update == WindowUpdate::setupKeepingGrid);
        view.Redraw();
    } catch (const std::exception& e) {
        reportEndFailure("The window could not be brought up to date after the change:", e);
    }
}

// The scale state goes back before the old cell value is stored. With neither a step nor a typed
// value noted, as in a replay, there is nothing to put back here.
void ChartCommand::takeBack() noexcept {
    try {
        WorkingChart& chart = workingChart();
        if (step_) PutBackUndoStep(*step_, chart);
        if (typed_) {
            ApplyScaleState(chart, typed_->scale);
            StoreTypedCell(chart, typed_->row, typed_->col, typed_->old);
        }
    } catch (const std::exception& e) {
        reportEndFailure("The chart could not be put back as it was before the failed change:", e);
    }
}

}  // namespace vg
