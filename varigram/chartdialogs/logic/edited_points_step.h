// The undo step of a points dialog that edits the chart in place while it is open (labels,
// symbols): the step must hold the points as the dialog found them, so the saved state goes
// back for the moment of the recording and the edited one returns inside the command, which
// then brings the windows up to date.
#pragma once

#include <string>
#include <utility>

#include "runtime/basic_types.h"
#include "varigram/commands/chart_command.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Saved: a state with static Take(chart) and PutBack(chart) const.
template <class Saved>
void RecordEditedPoints(const Saved& saved, std::string description, Integer undoKind) {
    WorkingChart& c = workingChart();
    const Saved edited = Saved::Take(c);
    saved.PutBack(c);
    ChartCommand command({.description = std::move(description), .undoKind = undoKind});
    edited.PutBack(c);
}

}  // namespace vg
