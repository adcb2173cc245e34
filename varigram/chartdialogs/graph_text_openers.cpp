/*
 * Runs each of the two dialogs as a local object inside exec, so a caller goes on only once the
 * dialog has closed.
 */
#include "varigram/chartdialogs/graph_text_openers.h"

#include "promptkit/preset_answers.h"
#include "varigram/chartdialogs/graph_text_dialog.h"
#include "varigram/chartdialogs/partitions_dialog.h"
#include "varigram/dialogs/logic/dialog_frame.h"

namespace vg {

void OpenGraphTextDialog(QWidget* parent) {
    // Declared before the dialog, so it ends after the dialog is destroyed.
    MainWindowDialogScope opener;
    frmtext dialog(parent);
    dialog.exec();
}

void ShowPartitionsDialog(QWidget* parent) {
    if (promptkit::unattended()) return;
    frmpartition dialog(parent);
    dialog.exec();
}

}  // namespace vg
