// The chart commands that the windows, the batch runs and the add-ons call: each is one
// ChartCommand around the change that the statistics or the chart model make.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/commands/chart_command.h"

namespace vg {

// Gives the working chart count points (see ChangeNumberOfData): with blnUndo under the undo
// step "Number of data", without it recording nothing. False, with nothing changed, when the
// data are locked or the chart cannot hold that many points; true otherwise, also when the chart
// already had that many points (then nothing is recorded or flagged).
bool SetNumberOfData(Integer count, bool blnUndo);

// The change that the manual-limits dialog makes on OK: the one chart command that records no
// undo step by design (the dialog's limits are typed anew every time it opens).
inline ChartChange ManualLimitsChange() { return {.description = "Manual Limits", .recording = UndoRecording::none}; }

// The undo and redo commands of the main window and the chart window: the program is busy while
// they replay; they set up the windows themselves.
void UndoCommand(Long actions);
void RedoCommand(Long actions);

}  // namespace vg
