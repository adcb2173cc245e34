/*
 * Works out afresh what the File menu shows. A link to external data in the chart, told by a
 * non-zero ExDataFileType, decides the item states and the update caption; the attach caption
 * comes from machine settings and is read with or without such a link. Each caption has its own
 * fallback: no value for the one, the standard text for the other.
 */
#include "varigram/mainwindow/logic/file_menu_items.h"

#include "platform/settings/setting_readers.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/settings/registry_routines.h"
#include "varigram/mainwindow/logic/addon_menu_items.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

constexpr const char* kStandardAttachCaption = "A&ttach External Data ...";

std::string trimmedLower(const std::string& text) { return LCase(Trim(text)); }

// HAxL(i) and the position counted from 1; an index outside the labels shows no label.
std::string positionText(const WorkingChart& c, Integer index) {
    // Index 4 with the label "May" gives "May (5)"; without a label the text is " (5)".
    const std::string label = c.HAxL.contains(index) ? c.HAxL[index] : std::string();
    return label + " (" + std::to_string(index + 1) + ")";
}

}  // namespace

FileMenuItems FileMenuItemsFor(const WorkingChart& c) {
    FileMenuItems items;
    ResumeNext steps;
    if (c.ExDataFileType != 0) {
        items.attachmentItemsEnabled = true;
        items.drillDownEnabled = c.ExDataFileType == 1 || c.ExDataFileType == 4;
        steps.step([&] {
            // An empty ExDataEndIndex selects the wording for a link without a fixed end.
            const std::string description = c.ExDataEndIndex.empty()
                                                ? "last position updated=" + positionText(c, c.ExDataLastHAxLPosition) +
                                                      ", record=" + c.ExDataLastIndex
                                                : "fixed range from " + positionText(c, c.ExDataStartHaxlPosition) +
                                                      ", records " + c.ExDataStartIndex + " to " + c.ExDataEndIndex;
            // Assigned once the whole text is built, so an exception on the way leaves
            // updateCaption without a value.
            items.updateCaption = "&Update now [" + description + "]";
        });
    }
    steps.step([&] { items.attachCaption = AttachItemCaption(); });
    return items;
}

std::string AttachItemCaption() {
    const std::optional<SettingPairs> values = EnumerateMachineValues(kMainApplication, "AttachLinks");
    if (!values || values->empty()) return kStandardAttachCaption;
    const std::string autoLink = trimmedLower(GetMachineSetting(kMainApplication, "AttachLinks", "AutoLink", ""));
    // The first matching name decides: if its data gives no menu text, the standard caption is
    // returned and later values are not tried.
    for (const auto& [name, data] : *values) {
        if (trimmedLower(name) != autoLink) continue;
        const std::string caption = ListedMenuText(data).value_or("");
        return caption.empty() ? kStandardAttachCaption : caption;
    }
    return kStandardAttachCaption;
}

}  // namespace vg
