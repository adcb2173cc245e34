/*
 * Registers with the slicing services a function that loads a link's slicing, runs the dialog on
 * it and, unless Bug holds an error number afterwards, saves and applies the result.
 */
#include "tapline/slicing/dialog/slicing_dialog_install.h"

#include "tapline/slicing/dialog/frm_slicing.h"
#include "tapline/wizard/logic/connection_step.h"

namespace vg::tapline {

bool ShowDetails(clsSlice& slice) {
    if (!slice.LoadSlicingIntoForm()) return false;
    SlicingSettings& s = slice.settings();
    // Cleared so that an earlier number does not count as this dialog's failure.
    s.Bug = 0;
    frmSlicing dialog(s, kSectionTable | kSectionLabels | kSectionData | kSectionWheres | kSectionDateRange);
    dialog.exec();
    if (s.Bug != 0) return false;
    slice.blnOpenInNewChartTRUE_ExistingChartFALSE = s.blnOpenInNewChartTRUE_ExistingChartFALSE;
    slice.SaveSlicingFromForm();
    slice.ApplySlicingToAttachment();
    return true;
}

void InstallSlicingDialogWindow() {
    InstallSlicingDialog([](clsData& link) {
        clsSlice slice(link);
        return ShowDetails(slice);
    });
}

}  // namespace vg::tapline
