// What the undo history asks of the program around it: the message box, the main window's
// data grid, side graph and mouse pointer, and the external-data defaults. The main window
// installs its own host at start-up; until then a quiet host stands in.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Message-box codes the undo history passes and the answers it tests.
inline constexpr int kUndoBoxOk = 0;
inline constexpr int kUndoBoxCritical = 16;       // critical icon, OK
inline constexpr int kUndoBoxQuestionYesNo = 36;  // question icon, Yes and No
inline constexpr int kUndoBoxExclamation = 48;    // exclamation icon, OK
inline constexpr int kUndoAnswerYes = 6;

class UndoHost {
public:
    virtual ~UndoHost() = default;

    // ShowMessage: modal; the answer is the button pressed (6 Yes, 7 No, 1 OK, 2 Cancel).
    // An empty title gives the program's own.
    virtual int ShowMessage(const std::string& prompt, int buttons, const std::string& title);
    virtual void Beep() {}
    // Lets the window messages that are waiting run (repaints first).
    virtual void LetMessagesRun() {}
    // The main window's mouse pointer: the hourglass while true, the default arrow after.
    virtual void SetHourglass(bool) {}

    // StoreEditedValue of the data grid: stores the cell text as a value and a status into the
    // chart (and, with recordForUndo, first into the typing buffer) and shows it in the cell.
    // The quiet host stores into the working chart by the cell-to-index rule.
    virtual void StoreEditedValue(Integer row, Integer col, const std::string& text, bool recordForUndo);
    // The grid's number of rows and columns.
    virtual Long GridRows() const { return 0; }
    virtual Long GridCols() const { return 0; }
    // Moves the grid's selection while its selection-change handling is held off: the row
    // (Row and RowSel) when given, the column (Col and ColSel) when given.
    virtual void SelectGridCell(std::optional<Long> /*row*/, std::optional<Long> /*col*/) {}
    // fgInput_SelChange: brings the side graph, split buttons and status bar in line.
    virtual void GridSelectionChanged() {}
    // The side graph's visibility, and the main window's busy flag (no side-graph redraw).
    virtual void ShowSideGraph(bool) {}
    virtual void SetMainWindowBusy(bool) {}
    // Setup: configures the main window for the chart; true keeps the grid's position.
    virtual void Setup(bool) {}

    // LoadExternalDataDefaults: an empty link with the data wizard's default update options.
    // The quiet host hands the chart to the chart model's routine (model_services.h).
    virtual void LoadExternalDataDefaults(WorkingChart& chart);
};

// The host in use; the quiet host until one is installed. The caller keeps the installed
// host alive; nullptr puts the quiet host back.
UndoHost& undoHost();
void installUndoHost(UndoHost* host);

}  // namespace vg
