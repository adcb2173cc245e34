// The diagnosis add-on's component library: the classes the program makes by name.
#include <memory>

#include "platform/components/component_library.h"
#include "promptkit/addon_box.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_info_object.h"
#include "shared/addon_contract/addon_messages.h"
#include "sleuth/logic/diagnosis_report.h"
#include "sleuth/logic/sleuth_show.h"
#include "sleuth/windows/frm_display.h"

namespace {

// The library's start-up, run once as the program loads it: the add-on message box. Its report
// window is the Show that its data object is made with. The seam table below lists what it
// fills and what it leaves empty.
bool startSleuth() {
    vg::promptkit::InstallAddOnMessageBox();
    return true;
}

const bool started = startSleuth();

}  // namespace

extern "C" const vg::ComponentClassList& vg_component_class_list() {
    static const vg::ComponentClassList classes = {
        {"Sleuth.clsData",
         [] {
             return std::make_unique<vg::AddOnDataObject>(vg::sleuth::SleuthContract(vg::sleuth::ShowReportWindow));
         }},
        {"Sleuth.clsInfo", [] { return std::make_unique<vg::AddOnInfoObject>(vg::sleuth::SleuthDescription()); }},
    };
    return classes;
}

extern "C" const vg::SeamTable& vg_component_seam_table() {
    using namespace vg;
    static const SeamTable table = {
        .seams =
            {
                HookRow("SetAddOnMessageBox", [] { return HookFilled(SetAddOnMessageBox); }),
                HookRow("SetDiagnosisClock", [] { return HookFilled(sleuth::SetDiagnosisClock); }),
            },
        .leftEmpty =
            {
                {"SetDiagnosisClock",
                 "the report gives the system's short date and time; tests set a clock of their own"},
            },
    };
    return table;
}
