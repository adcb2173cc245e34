/*
 * Puts the scope each piece of work needs, a ChartCommand or only the busy state, around changes
 * and replays done elsewhere.
 */
#include "varigram/commands/chart_commands.h"

#include "varigram/commands/chart_command.h"
#include "varigram/model/busy_state.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/number_of_data.h"
#include "varigram/undo/undo_restore.h"

namespace vg {

bool SetNumberOfData(Integer count, bool blnUndo) {
    // Begun before the change, because the constructor notes the chart's state for undo.
    ChartCommand command(
        {.description = "Number of data", .recording = blnUndo ? UndoRecording::step : UndoRecording::none});
    const NumberOfDataChange change = ChangeNumberOfData(workingChart(), count);
    if (change != NumberOfDataChange::changed) command.NothingChanged();
    return change != NumberOfDataChange::refused;
}

// A ChartCommand here would note an undo step of its own before the replay starts.
void UndoCommand(Long actions) {
    const BusyScope busy;
    UndoActions(actions);
}

void RedoCommand(Long actions) {
    const BusyScope busy;
    RedoActions(actions);
}

}  // namespace vg
