/*
 * Registers two callbacks: one builds frmSlicing on the settings handed in and runs it with exec,
 * the other wraps the link in a temporary clsSlice and returns the result of ShowDetails.
 */
#include "tapline/slicing_dialog/slicing_dialog_install.h"

#include "tapline/slicing/cls_slice.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing_dialog/frm_slicing.h"
#include "tapline/wizard/logic/connection_step.h"

namespace vg::tapline {

void InstallSlicingDialogWindow() {
    slicingServices().showDialog = [](SlicingSettings& s, Integer displayScreen) {
        frmSlicing dialog(s, displayScreen);
        dialog.exec();
    };
    InstallSlicingDialog([](clsData& link) {
        clsSlice slice(link);
        return slice.ShowDetails();
    });
}

}  // namespace vg::tapline
