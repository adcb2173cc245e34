// Committing an entry into one cell's value: the flag rules, the p and u charts' combined flag,
// the plotted values of the point, and the undo entry of a typed value.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/model/cell_entry.h"
#include "varigram/model/working_chart.h"

namespace vg {

enum class StoreMode : Integer {
    typed = -1,   // typed by the user: one entry of the typing buffer, then a redraw
    refresh = 0,  // stored by a command that records its own undo step, then a redraw
    quiet = 1,    // put back by undo and redo: no record, no redraw
};

struct StoreOutcome {
    bool stored = false;      // false while the data are locked, or for a cell without a value
    std::string editBoxText;  // what the edit box shows after the store (the cell's text, "" for "X")
    Long point = -1;          // the point whose plotted values were worked out again
};

// Commits the entry into the value behind the grid cell (row and column from 1). Nothing happens
// while the data are locked. A typed entry goes through the command door as one typed value
// (its undo entry, the changed and redraw flags, the windows' redraw); a refresh store is part of
// the running command, or a command of its own that records nothing; a quiet store only marks the
// chart changed.
StoreOutcome StoreEditedValue(Long row, Long col, const CellEntry& entry, StoreMode mode);
// The same with the entry given as a cell text in the fixed form (ReadCellEntry).
StoreOutcome StoreEditedValue(Long row, Long col, const std::string& text, StoreMode mode);

// The store itself on a chart, without the command door and without working the plotted values
// out again; for the commands that store many cells and derive each point once afterwards.
// Returns the text that the last cell written shows without its leading blank (the edit box's
// text), "" when it shows "X". The limits stop counting as shown unless the store leaves a
// questioned text: the last cell text that is not "X" (a quiet store: the entry itself). The
// chart's changed flag is the caller's.
std::string StoreCellValue(WorkingChart& chart, const GridMap& map, const CellRef& cell, const CellEntry& entry,
                           StoreMode mode);

// Works the plotted values out again for the points first to last (a cusum chart once from the
// first, as its sums run on to the end).
void DerivePoints(WorkingChart& chart, Long first, Long last);

}  // namespace vg
