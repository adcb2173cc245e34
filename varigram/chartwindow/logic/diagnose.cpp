/*
 * Runs the diagnosis add-on and words the menu item that continues it. Both share
 * NextHAxLToDiagnose in the working chart, the 0-based place where the next diagnosis starts.
 * RunDiagnosis asks for the add-on's name first, so a missing add-on shows its message and leaves
 * the chart unchanged.
 */
#include "varigram/chartwindow/logic/diagnose.h"

#include <algorithm>

#include "platform/components/component_registry.h"
#include "varigram/addons/call/addon_call.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"

namespace vg {

MenuItemState DiagnoseFromItem() {
    const WorkingChart& c = workingChart();
    // A negative stored place counts as 0, which the caption shows as place 1.
    const Long start = std::max<Long>(c.NextHAxLToDiagnose, 0);
    MenuItemState item;
    if (start <= c.GVMax && c.HAxL.contains(start)) {
        item.caption = "&From " + c.HAxL[start] + " (Place " + std::to_string(start + 1) + ")";
    } else {
        item.caption = "Finished Diagnosis";
        item.enabled = false;
    }
    return item;
}

std::string GetDiagnosticPluginName() {
    if (IsClassRegistered(std::string(kDiagnosisAddOn) + ".clsData")) return kDiagnosisAddOn;
    ShowMessageBox(kDiagnosisNotInstalled, kBoxExclamation);
    return "";
}

bool RunDiagnosis(bool fromStart) {
    const std::string name = GetDiagnosticPluginName();
    if (name.empty()) return false;
    WorkingChart& c = workingChart();
    // The old place is kept because the line below overwrites it. If 8 was stored and the place is
    // still 0 after the call, 8 is put back.
    const Integer startBefore = c.NextHAxLToDiagnose;
    if (fromStart) c.NextHAxLToDiagnose = 0;
    CallAddOn(name, true, "");
    // A diagnosis that did not get under way leaves the place where the next one starts.
    if (fromStart && c.NextHAxLToDiagnose == 0) c.NextHAxLToDiagnose = startBefore;
    return true;
}

}  // namespace vg
