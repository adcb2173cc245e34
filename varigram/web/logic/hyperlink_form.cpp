// The hyperlink dialog's logic: links kept relative to the chart file's folder in the stored
// form of chart files, so that a chart and its linked files can move together.
#include "varigram/web/logic/hyperlink_form.h"

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/ports/window_ports.h"

namespace vg {

// With an empty folder there is nothing to measure against, so even a ticked "relative" leaves the
// text as typed.
std::string GenerateHyperLinkToUse(const std::string& pathForRelative, bool relative, const std::string& typed) {
    if (pathForRelative.empty() || !relative) return typed;
    return MakeRelativePath(pathForRelative, typed);
}

std::string ShownHyperlink(const std::string& stored) {
    return IsAbsolutePath(stored) ? stored : ToForwardSlashes(stored);
}

std::string HyperlinkToStore(const HyperlinkFields& fields, bool relative, const std::string& typed) {
    const std::string& chartLink = fields.mstrHyperLink;
    // Compared in the shown form because that is what the box was filled with: a stored
    // "Docs\a.pdf" appears as "Docs/a.pdf", and left untouched it goes back with its backslash.
    const bool chartsOwn = !chartLink.empty() && typed == ShownHyperlink(chartLink);
    return GenerateHyperLinkToUse(fields.mstrPathForRelativeCalculation, relative, chartsOwn ? chartLink : typed);
}

HyperlinkForm LoadHyperlinkForm(HyperlinkFields& fields) {
    // Set on opening, so a dialog closed without OK reads as cancelled; only HyperlinkOk clears
    // it.
    fields.mblnCancel = true;
    HyperlinkForm form;
    if (!fields.mstrHyperLink.empty()) {
        form.chkRelative = !fields.mblnHyperLinkIsAbsolute;
        form.txtHyperlink = ShownHyperlink(fields.mstrHyperLink);
        form.txtNameHyperlink = fields.mstrHyperLinkName;
    } else {
        // A setting never stored reads as -1, so "relative" starts ticked until an OK has saved
        // "0".
        form.chkRelative = ReadNumberSetting(kMainApplication, kHyperlinkSection, kDefaultRelativeKey, -1) != 0;
    }
    // Uses the same HyperlinkToStore as OK, so the preview follows what would be stored.
    form.txtUseThisHyperLink = ShownHyperlink(HyperlinkToStore(fields, form.chkRelative, form.txtHyperlink));
    return form;
}

std::string HyperlinkFolderTip(const HyperlinkFields& fields) {
    return "Current Path: " + fields.mstrPathForRelativeCalculation;
}

DialogOk HyperlinkOk(const HyperlinkForm& form, HyperlinkFields& fields) {
    if (form.txtHyperlink.empty()) {
        ShowMessageBox("Please enter a hyperlink.", kBoxExclamation);
        return DialogOk::stayOpen;
    }
    // Placed after the empty check: a refused OK changes neither the setting nor the fields.
    SaveSetting(kMainApplication, kHyperlinkSection, kDefaultRelativeKey, form.chkRelative ? "1" : "0");
    fields.mblnCancel = false;
    fields.mstrHyperLinkName = form.txtNameHyperlink;
    // HyperlinkToStore still reads the old mstrHyperLink to recognise an unchanged link, so the
    // field must not be cleared or replaced before this call.
    fields.mstrHyperLink = HyperlinkToStore(fields, form.chkRelative, form.txtHyperlink);
    fields.mblnHyperLinkIsAbsolute = !form.chkRelative;
    return DialogOk::confirmed;
}

std::string HyperlinkSearchFolder() { return GetSetting(kMainApplication, kHyperlinkSection, kHyperlinkFolderKey, ""); }

void RememberHyperlinkSearch(const std::string& chosenFile) {
    SaveSetting(kMainApplication, kHyperlinkSection, kHyperlinkFolderKey, GetFolderPart(chosenFile));
}

}  // namespace vg
