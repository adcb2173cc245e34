// The chart's data lock: while it is on, the split buttons, typing, pasting and the other commands
// that change the data refuse. Switching it records no undo step and marks the chart changed.
#pragma once

#include "varigram/commands/chart_command.h"

namespace vg {

// The one chart change that records nothing: the lock is not part of the undo history.
inline ChartChange DataLockChange() {
    return {.description = "Data Lock", .recording = UndoRecording::none, .update = WindowUpdate::redrawOnly};
}

// Locks or unlocks the working chart's data; nothing happens when it already is so.
void SetDataLocked(bool locked);

}  // namespace vg
