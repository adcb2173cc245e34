// The one door for changes of the working chart. Every routine that changes the chart, from a
// window, a batch run or an add-on, holds a ChartCommand for the length of the change:
//
//     ChartCommand command({.description = "Number of data"});
//     ... change workingChart() ...
//
// It marks the program busy and notes the undo step of what is about to change. When it ends it
// records that step, raises the chart's changed and redraw flags and asks the windows once to set
// up and redraw; the busy state is put back on every way out. A command that ends by an exception
// puts the part of the chart it covers back and records nothing, so the chart and its undo history
// stay as they were. A command begun inside another is part of the outer one, and one begun while
// an undo or redo is replayed records nothing (the replay sets up the windows itself).
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

// What the command records in the undo history.
enum class UndoRecording {
    step,        // one step of the kind, under the description
    typedValue,  // one typed grid value, into the typing buffer (the cell is named by typedRow, typedCol)
    none,        // nothing: only where the change is not to be undone, named at its one call
};

// What the windows are asked to do at the end.
enum class WindowUpdate {
    setupKeepingGrid,  // Setup keeping the grid's position, then a redraw
    setupFromTop,      // Setup from the grid's top, then a redraw
    redrawOnly,        // the chart's data changed, not its layout
};

struct ChartChange {
    std::string description;  // the undo step's name, as the undo list shows it
    Integer undoKind = kUndoWholeChart;
    UndoRecording recording = UndoRecording::step;
    WindowUpdate update = WindowUpdate::setupKeepingGrid;
    Integer typedRow = 0;
    Integer typedCol = 0;
    // The step takes the description and the recording of the first command begun inside this
    // one that changes the chart: for work that runs an add-on, whose name for its change only
    // the add-on gives, and what follows from it.
    bool namedByFirstChange = false;
};

class ChartCommand {
public:
    explicit ChartCommand(ChartChange change);
    ~ChartCommand();
    ChartCommand(const ChartCommand&) = delete;
    ChartCommand& operator=(const ChartCommand&) = delete;

    // The command changed nothing after all (a refusal, the same value again): no step is
    // recorded, no flag raised and the windows are not asked.
    void NothingChanged() { changed_ = false; }

    // Whether a command is running now.
    static bool Running();

private:
    void finish() noexcept;
    void takeBack() noexcept;
    void takeNameOf(const ChartChange& inner);

    ChartChange change_;
    bool outermost_ = false;
    bool replaying_ = false;
    bool changed_ = true;
    bool named_ = false;
    int exceptionsAtStart_ = 0;
    Integer busyBefore_ = 0;
    std::optional<PendingUndoStep> step_;
    std::optional<PendingTypedValue> typed_;
    ChartCommand* outer_ = nullptr;
};

}  // namespace vg
