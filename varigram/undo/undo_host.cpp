// The quiet host that stands in until the main window installs its own.
#include "varigram/undo/undo_host.h"

#include <iostream>

#include "varigram/model/model_services.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_steps.h"

namespace vg {

namespace {

UndoHost& quietHost() {
    static UndoHost host;
    return host;
}

UndoHost*& installed() {
    static UndoHost* host = nullptr;
    return host;
}

}  // namespace

// No box can be shown: the text goes to the standard error stream, so that nothing is lost,
// and no button counts as pressed.
int UndoHost::ShowMessage(const std::string& prompt, int, const std::string& title) {
    std::cerr << (title.empty() ? std::string("Varigram") : title) << ": " << prompt << '\n';
    return 0;
}

void UndoHost::StoreEditedValue(Integer row, Integer col, const std::string& text, bool recordForUndo) {
    WorkingChart& chart = workingChart();
    if (chart.blnDataLocked) return;
    chart.blnChartChanged = true;
    const TypedCell cell = ParseTypedCellText(text);
    if (recordForUndo) RecordTypedValue(row, col, cell.value, cell.status);
    StoreTypedCell(chart, row, col, cell);
}

void UndoHost::LoadExternalDataDefaults(WorkingChart& c) { CallLoadExternalDataDefaults(c); }

UndoHost& undoHost() { return installed() ? *installed() : quietHost(); }

void installUndoHost(UndoHost* host) { installed() = host; }

}  // namespace vg
