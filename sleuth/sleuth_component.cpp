// The diagnosis add-on's component library: the classes the program makes by name.
#include <memory>

#include "platform/components/component_library.h"
#include "promptkit/addon_box.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_info_object.h"
#include "sleuth/logic/sleuth_show.h"
#include "sleuth/windows/frm_display.h"

namespace {

// The library's start-up, run once as the program loads it: the add-on message box. Its report
// window is the Show that its data object is made with. The notes below say what it leaves
// empty.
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

extern "C" const vg::SeamNotes& vg_component_seam_notes() {
    static const vg::SeamNotes notes = {
        .leftEmpty =
            {
                {"SetDiagnosisClock",
                 "the report gives the system's short date and time; tests set a clock of their own"},
            },
    };
    return notes;
}
