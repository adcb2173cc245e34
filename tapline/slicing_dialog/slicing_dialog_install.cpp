#include "tapline/slicing_dialog/slicing_dialog_install.h"

#include "tapline/slicing_dialog/frm_slicing.h"
#include "tapline/wizard/logic/connection_step.h"

namespace vg::tapline {

bool ShowDetails(clsSlice& slice) {
    if (!slice.LoadSlicingIntoForm()) return false;
    SlicingSettings& s = slice.settings();
    constexpr Integer all = kSectionTable | kSectionLabels | kSectionData | kSectionWheres | kSectionDateRange;
    for (;;) {
        s.Bug = 0;
        s.blnAddOrEditDrillDown_SeeWhereIndex = false;
        frmSlicing dialog(s, all);
        dialog.exec();
        if (s.Bug != 0) return false;
        if (!s.blnAddOrEditDrillDown_SeeWhereIndex) break;
        // The chosen drill-down is added or changed on the panel alone, then all settings again.
        s.blnAddOrEditDrillDown_SeeWhereIndex = false;
        frmSlicing panel(s, kDrillDownPanelAlone);
        panel.exec();
        s.intWhereIndexToEdit = -1;
    }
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
