// The edit box and the keys of the grid: what an entry typed into the edit box is when Enter is
// pressed (a service word, a value for the current cell, or a refusal), the entry of times as
// minutes and seconds, the keys typed into the grid, and the move to the next cell.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/grid_map.h"
#include "varigram/dataentry/service_words.h"

namespace vg {

// What the window does after an entry.
enum class EntryResult {
    serviceWord,   // carried out; nothing stored; the effects are the window's
    refused,       // a beep has sounded; the focus goes back to the edit box, its text unchanged
    cellTextBack,  // nothing typed: the edit box gets the current cell's text back
    stayed,        // the value was crossed out or brought back; the selection stays
    advance,       // stored: move on with the next cell
    declined,      // the user declined the u chart's question: the focus goes back to the edit box
};

struct EntryOutcome {
    EntryResult result = EntryResult::refused;
    ServiceWordEffects effects;  // for a service word
    // For a refused entry: why, in a sentence for the user, and how to go on.
    std::string refusal;
};

// Processes the edit box's text on Enter for the grid cell (row, col), in this order: service words,
// the minutes form while minutesTicked, "x", "?", the number in the user's locale and the checks of
// p and u charts. Values are stored through StoreEditedValue as typed values.
EntryOutcome ProcessEditBoxEntry(const std::string& text, Long row, Long col, bool minutesTicked);

// A start and an end time ("1:30 2:45", "90 120", either with a leading "?") as the time between
// them in seconds; nothing when the entry is no such pair.
struct TimeSpan {
    double seconds = 0;
    bool questioned = false;
};
std::optional<TimeSpan> ReadMinutesEntry(const std::string& entry);

// Whether a "." typed at the caret (characters before it) of a minutes entry becomes ":": when the
// time that holds the caret has no ":" yet.
bool PeriodBecomesColon(const std::string& text, std::size_t caret);

// A key typed into the grid.
struct GridKeyAction {
    enum Kind {
        nothing,
        advance,         // Enter: the next cell, nothing stored
        crossOut,        // "x": cross out or bring back
        toggleQuestion,  // "?" or "/"
        startEditing,    // the edit box gets editText and the focus, the caret at its end
    } kind = nothing;
    std::string editText;
};
// cellText is the current cell's text as the grid shows it; ch the character (13 for Enter, 8 for
// Backspace).
GridKeyAction GridKey(const WorkingChart& chart, char32_t ch, const std::string& cellText);

// The cell after Enter (p and u charts: column 1, column 2, then the next row; sub-group charts
// down the column, then the next column; others down). At the end the cell stays put and beep
// is set. beginsPoint: the new cell is the first of its point (column 1, or row 1 of a sub-group).
struct NextCell {
    Long row = 1;
    Long col = 1;
    bool beep = false;
    bool beginsPoint = false;
};
NextCell AdvanceToNextCell(const GridMap& map, Long row, Long col);

// What the user is told when Enter finds no cell after the chart's last one: typing adds no
// values, so the next entry would take the place of the one just made.
std::string EndOfChartNotice(const GridMap& map);

}  // namespace vg
