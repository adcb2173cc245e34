// The Edit menu's commands on the data-entry grid: copy, cut, clear, paste, select all, shift data
// and the number of data, and the state of the menu's items when it opens. The window hands in
// its selection and the clipboard's text, puts what comes back on the clipboard and asks its
// questions through the ask function.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/dataentry/clipboard_table.h"

namespace vg {

// The input box: prompt, title and default text in, the answer out ("" when cancelled).
using AskForText =
    std::function<std::string(const std::string& prompt, const std::string& title, const std::string& defaultText)>;

// Whether the grid's data may be edited now: not while they are locked, while the chart is shown
// as a Pareto chart or while a comment box is open.
bool GridDataEditable(const WorkingChart& chart, bool commentBoxShown);

// The clipboard text of the selected cells. Copying changes nothing and records no undo step.
std::string CopyCommand(const GridSelection& selection);

// Empties every selected cell under the undo step "Clear"; false when the data may not be edited.
bool ClearCommand(const GridSelection& selection, bool commentBoxShown);

// Paste. The grid's selection afterwards (the pasted block) when something was pasted.
enum class PasteResult {
    pasted,
    refused,         // the data may not be edited, or the clipboard holds no text
    differentSizes,  // "Copy and Paste areas are different sizes."
    noRoom,          // the chart could not grow to take the block
    declined,        // the user kept the values that text would have emptied
};
struct PasteOutcome {
    PasteResult result = PasteResult::refused;
    GridSelection selection;
};
// Pastes the text at the selection's top-left cell (a selection of more than one cell must be the
// block's size). A block longer than a chart's points grows the chart first (its own undo step
// "Number of data"; a sub-group chart grows by columns and cuts rows); then one undo step "Paste"
// covers the values and the labels the text carried. A paste that would empty values with a field
// that holds no value and no "x" (text, or nothing, as in a text that is all labels) asks first.
PasteOutcome PasteCommand(const std::string& text, const GridSelection& selection, bool commentBoxShown);

// Every cell that is not a heading.
GridSelection SelectAllCells(const GridMap& map);

// Edit > Shift Data: asks by how many places (sub-groups) the data move up (left); an empty answer
// does nothing, a wrong one beeps. Refused with a message while the data are locked.
void ShiftDataCommand(const AskForText& ask);
std::string ShiftDataPrompt(const WorkingChart& chart);

// Options > Number of Data: asks for the number of data (sub-groups) and sets it; an empty answer
// does nothing, a wrong one beeps. While the data are locked the question says so and nothing changes.
void NumberOfDataCommand(const AskForText& ask);
std::string NumberOfDataPrompt(const WorkingChart& chart);

// A double click on the heading of a p or u chart's value column (index 0 or 1): asks for the
// column's new description; an empty answer, confirmed, brings the default heading back. One undo
// step "Column Descriptions". Nothing while the data are locked or for other charts.
void ColumnDescriptionCommand(Long index, const AskForText& ask);

// The Edit menu's items when it opens.
struct EditMenuState {
    bool pasteEnabled = false;
    bool cutEnabled = false;
    bool clearEnabled = false;
    bool lockedChecked = false;
    bool undoEnabled = false;
    bool redoEnabled = false;
    bool commentEnabled = false;
    bool deleteCommentEnabled = false;
    std::string shiftCaption;
};
EditMenuState EditMenuFor(const WorkingChart& chart, const GridSelection& selection, bool clipboardHasText);

}  // namespace vg
