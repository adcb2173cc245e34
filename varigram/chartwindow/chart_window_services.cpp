/*
 * Keeps the one set of replaceable window services and runs the modal hyperlink dialog. The dialog
 * is filled from the caller's edit record, and its values go back there only after a confirmed
 * close.
 */
#include "varigram/chartwindow/chart_window_services.h"

#include "promptkit/preset_answers.h"
#include "runtime/seams.h"
#include "varigram/web/hyperlink_dialog.h"

namespace vg {

void ShowHyperlinkDialog(QWidget* parent, HyperlinkEdit& edit) {
    // Set before the first return, so an unattended run reports a cancel and leaves link, name and
    // absolute as the caller gave them.
    edit.cancelled = true;
    if (promptkit::unattended()) return;
    frmHyperLink dialog(parent);
    dialog.mstrHyperLink = edit.link;
    dialog.mstrHyperLinkName = edit.name;
    dialog.mblnHyperLinkIsAbsolute = edit.absolute;
    dialog.mstrPathForRelativeCalculation = edit.folderForRelative;
    dialog.exec();
    edit.cancelled = dialog.mblnCancel;
    if (edit.cancelled) return;
    edit.link = dialog.mstrHyperLink;
    edit.name = dialog.mstrHyperLinkName;
    edit.absolute = dialog.mblnHyperLinkIsAbsolute;
}

namespace {
ServicesStore<ChartWindowServices> chartWindowServicesStore;
}  // namespace

ChartWindowServices& chartWindowServices() { return chartWindowServicesStore.get(); }

// Assigns a default-made set over the stored one, dropping whatever was installed before.
void resetChartWindowServices() { chartWindowServices() = ChartWindowServices{}; }

}  // namespace vg
