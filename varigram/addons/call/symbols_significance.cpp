/*
 * Judges the last plotted point of the working chart against its own limits and turns the result
 * over for a reversed scale and for the direction kept in the symbols add-on's slot. The two turns
 * are applied one after the other, so together they cancel out. Separately, a notice about symbols
 * set by an add-on is shown once and remembered in the user settings.
 */
#include "varigram/addons/call/symbols_significance.h"

#include "platform/components/component_object.h"
#include "platform/components/component_registry.h"
#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"

namespace vg {

namespace {

constexpr Integer kDataPart = 0;

Long turnedOver(Long significance) {
    if (significance == kSignificanceGood) return kSignificanceBad;
    if (significance == kSignificanceBad) return kSignificanceGood;
    return significance;
}

// The last point's significance against its own shown limits.
Long significanceOfLastPoint(const WorkingChart& c) {
    // Walks back from GVMax past points without a plotted value, so trailing blanks don't hide the
    // last real point; a chart with none gives kSignificanceNone.
    for (Integer i = c.GVMax; i >= 0; --i) {
        Double value = 0;
        if (FindPlottedValue(i, kDataPart, false, 0, 0, value) == 0) continue;
        const bool uclShown = c.PointStatsblnUclVisible(i, kDataPart);
        const bool lclShown = c.PointStatsblnLclVisible(i, kDataPart);
        const Single ucl = c.PointStatsUcl(i, kDataPart);
        const Single lcl = c.PointStatsLcl(i, kDataPart);
        Long significance = kSignificanceNone;
        if (uclShown && value >= ucl) significance = kSignificanceGood;
        if (lclShown && value <= lcl) significance = kSignificanceBad;
        // Equal limits override both tests above: with 5 and 5, a value of 5 would otherwise come
        // out bad, since the lower test runs last.
        if (uclShown && lclShown && ucl == lcl) return kSignificanceNone;
        return significance;
    }
    return kSignificanceNone;
}

// The add-on's description, empty when its information object cannot be made or read.
std::string descriptionOf(const std::string& addOn) {
    // Any failure ends in an empty description, so the notice still appears with the add-on's name
    // alone.
    try {
        if (const ComponentObjectPtr info = CreateObject(addOn + ".clsInfo")) return info->get("Description").toText();
    } catch (...) {
    }
    return {};
}

}  // namespace

std::string UnreadableSignificanceSlotMessage(const std::string& slotData) {
    return "Unable to read in dll info string for signifiance (expecting blank or 1;):\r\n" + slotData +
           "\r\n\r\nPlease contact SELVO Kelmor.\r\n\r\n";
}

Long GetSignificanceFromDiagnostic() {
    const WorkingChart& c = workingChart();
    Long significance = significanceOfLastPoint(c);
    if (c.blnScaleReversed) significance = turnedOver(significance);
    // Leaves before the slot is read: a point within its limits stays none even when the direction
    // is 0, and an unreadable slot brings no message.
    if (significance == kSignificanceNone) return significance;

    const AddOnDataSlot slot = FindAddOnDataSlot(c, kSymbolsAddOnName);
    if (slot.slot == 0) return significance;
    std::string fields = slot.data;
    const std::string format = GetDelimitedField(fields);
    if (!format.empty() && Left(format, 2) != "1;") {
        ShowMessageBox(UnreadableSignificanceSlotMessage(slot.data), kBoxExclamation);
        return significance;
    }
    const std::string directionField = GetDelimitedField(fields);
    // A direction that is not numeric counts as 1 and changes nothing. With a limit of 10, a value
    // of 12 is good; a reversed scale makes it bad, and direction -1 makes it good again.
    const Long direction = IsNumeric(directionField) ? CLng(CDbl(directionField)) : 1;
    if (direction == -1) return turnedOver(significance);
    if (direction == 0) return kSignificanceBad;
    return significance;
}

bool CheckSymbolsSetByAddOn(bool warn) {
    const std::string addOn = Trim(ReadSetting("StartUp", "DiagnosisForSymbolsDLL", ""));
    if (addOn.empty() || !warn) return !addOn.empty();
    if (CLng(Val(GetSetting(kMainApplication, "DontShowAgain", "SymbolsSetAutomaticallyOLD", "0"))) != 0) return true;
    // Stored before the box opens, so a further call finds the notice already given; -1 passes the
    // nonzero test above.
    SaveSetting(kMainApplication, "DontShowAgain", "SymbolsSetAutomaticallyOLD", "-1");
    ShowMessageBox(
        "It might not be possible to change some or all of the symbols as they are set "
        "automatically by the add-on:\r\n\r\n'" +
            descriptionOf(addOn) + "' (" + addOn +
            "). \r\n\r\nTo turn off this feature click on the 'Add-On' menu from the main data entry "
            "screen and select this add-on. In the new window for this add-on change the options for "
            "setting the symbols as required.",
        kBoxInformation);
    return true;
}

}  // namespace vg
