// The main window's openers of the tolerance and reference line dialogs.
#include "varigram/chartdialogs/reference_lines_dialog.h"
#include "varigram/chartdialogs/tolerances_dialog.h"
#include "varigram/dialogs/logic/dialog_frame.h"

namespace vg {

namespace {

// A fresh dialog that records its undo step; the busy state is put back and the time stamped
// however it closes, the side graph repainted only after an OK.
template <class Dialog>
bool openLineDialog(QWidget* parent, const std::function<void()>& repaintSideGraph) {
    MainWindowDialogScope opener;
    Dialog dialog(true, parent);
    dialog.exec();
    if (dialog.cancelled()) return false;
    if (repaintSideGraph) repaintSideGraph();
    return true;
}

}  // namespace

bool OpenTolerancesDialog(QWidget* parent, const std::function<void()>& repaintSideGraph) {
    return openLineDialog<frmTolerances>(parent, repaintSideGraph);
}

bool OpenReferenceLinesDialog(QWidget* parent, const std::function<void()>& repaintSideGraph) {
    return openLineDialog<frmRefLines>(parent, repaintSideGraph);
}

}  // namespace vg
