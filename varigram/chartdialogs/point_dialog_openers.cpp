/*
 * Runs the labels and symbols dialogs modally and learns through the shared redraw flag whether
 * one of them changed the chart.
 */
#include "varigram/chartdialogs/point_dialog_openers.h"

#include "varigram/chartdialogs/labels_dialog.h"
#include "varigram/chartdialogs/symbols_dialog.h"
#include "varigram/dialogs/logic/dialog_frame.h"
#include "varigram/model/core_state.h"

namespace vg {

namespace {

// Shows the dialog with the redraw flag lowered first; true when the dialog raised it.
template <class Dialog>
bool showChanging(QWidget* parent, const GridSelection& dataGrid) {
    // Lowered before the dialog is even constructed, so that a flag left raised earlier does not
    // count as this dialog's change.
    coreState().blnNeedsRedraw = kFalse;
    Dialog dialog(dataGrid, parent);
    dialog.exec();
    return coreState().blnNeedsRedraw != kFalse;
}

}  // namespace

void OpenLabelsFromMainWindow(QWidget* parent, const GridSelection& dataGrid) {
    // Lives until the function returns, and so spans the whole run of the dialog.
    MainWindowDialogScope opener;
    showChanging<frmlabels>(parent, dataGrid);
}

bool OpenLabelsFromChartWindow(QWidget* parent, const GridSelection& dataGrid) {
    return showChanging<frmlabels>(parent, dataGrid);
}

void OpenSymbolsDialog(QWidget* parent, const GridSelection& dataGrid) {
    MainWindowDialogScope opener;
    showChanging<frmsymbols>(parent, dataGrid);
}

}  // namespace vg
