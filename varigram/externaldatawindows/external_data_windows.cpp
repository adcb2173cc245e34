#include "varigram/externaldatawindows/external_data_windows.h"

#include "shared/database/logic/driver_layer_on_first_use.h"
#include "varigram/externaldata/attach_data.h"
#include "varigram/externaldatawindows/frm_drill_down_setup.h"
#include "varigram/externaldatawindows/frm_ex_data_mod.h"
#include "varigram/externaldatawindows/frm_which_data_link.h"

namespace vg {

void InstallExternalDataWindows(std::function<void()> showChartInfo) {
    db::InstallDriverLayerOnFirstUse();
    ExternalDataWindows& w = externalDataWindows();
    w.chooseDataLink = ChooseDataLinkWindow;
    w.showAttachmentChanges = ShowAttachmentChangesWindow;
    w.showDrillDownSetup = ShowDrillDownSetupWindow;
    w.showChartInfo = std::move(showChartInfo);
}

void RemoveExternalDataWindows() { externalDataWindows() = ExternalDataWindows(); }

}  // namespace vg
