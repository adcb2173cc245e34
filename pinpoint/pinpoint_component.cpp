// The symbols add-on's component library: the classes the program makes by name.
#include <memory>

#include "pinpoint/logic/dashboard_colours.h"
#include "pinpoint/logic/pinpoint_show.h"
#include "pinpoint/window/frm_show.h"
#include "platform/components/component_library.h"
#include "shared/addon_contract/addon_data_object.h"
#include "shared/addon_contract/addon_info_object.h"

namespace {

using namespace vg;

// The library's start-up, run once as the program loads it: the options window of its Show and
// the add-on message box. It leaves no seam empty.
bool startPinpoint() {
    pinpoint::InstallPinpointWindows();
    return true;
}

const bool started = startPinpoint();

AddOnContract pinpointContract() {
    return {pinpoint::kPinpointName, "0003.0003.0780", "You probably need varigram version ", pinpoint::ShowPinpoint};
}

}  // namespace

extern "C" const vg::ComponentClassList& vg_component_class_list() {
    static const vg::ComponentClassList classes = {
        {"Pinpoint.clsData", [] { return std::make_unique<AddOnDataObject>(pinpointContract()); }},
        {"Pinpoint.clsInfo",
         [] {
             return std::make_unique<AddOnInfoObject>(AddOnDescription{pinpoint::kMenuName, pinpoint::kDescription});
         }},
    };
    return classes;
}

extern "C" const vg::SeamNotes& vg_component_seam_notes() {
    static const SeamNotes notes;
    return notes;
}
