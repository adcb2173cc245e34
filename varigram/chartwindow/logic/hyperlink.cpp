/*
 * Turns the hyperlink fields of a chart into what the window needs: the button's state, the
 * address a click opens, and the fields the dialog edits. An empty strUserHyperlink means no
 * hyperlink throughout. On a click, HyperlinkAddress resolves the stored link and
 * ClassifyHyperlink sorts the result by prefix and by a look at the disk. Nothing is opened here;
 * the functions hand back decisions. Two of them write to the chart: ApplyHyperlinkEdit, and
 * HyperlinkButtonFor when the caption is empty.
 */
#include "varigram/chartwindow/logic/hyperlink.h"

#include <filesystem>
#include <system_error>

#include "platform/settings/setting_readers.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"

namespace vg {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return LCase(text.substr(0, prefix.size())) == prefix;
}

// An existing folder, or an existing file that is neither a program nor a desktop launcher.
bool isOpenableDocument(const std::string& path) {
    namespace fs = std::filesystem;
    // With the error_code overload a path that cannot be examined gives false instead of throwing
    // filesystem_error.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) return false;
    // Folders have to be accepted before the permission test, because their execute bits mean that
    // they may be entered and would make them look like programs.
    if (fs::is_directory(status)) return true;
    if (!fs::is_regular_file(status)) return false;
    const fs::perms executable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((status.permissions() & executable) != fs::perms::none) return false;
    return !startsWith(fs::path(path).extension().string(), ".desktop");
}

}  // namespace

Integer ShowHyperlinkSetting() { return ReadNumberSetting(kMainApplication, "Graphs", "ShowHyperLink", -1); }

void SaveShowHyperlinkSetting(bool shown) { SaveFlagSetting(kMainApplication, "Graphs", "ShowHyperLink", shown); }

HyperlinkButton HyperlinkButtonFor(WorkingChart& chart, Integer showSetting) {
    HyperlinkButton button;
    if (chart.strUserHyperlink.empty()) return button;
    if (chart.strUserHyperlinkCaption.empty()) chart.strUserHyperlinkCaption = chart.strUserHyperlink;
    button.exists = true;
    button.caption = chart.strUserHyperlinkCaption;
    button.toolTip = chart.strUserHyperlink;
    button.shown = showSetting != 0;
    return button;
}

std::string HyperlinkAddress(const WorkingChart& chart) {
    if (chart.strUserHyperlink.empty()) return {};
    if (!chart.blnUserHyperlinkRelative) return chart.strUserHyperlink;
    return MakeAbsolutePath(GetFolderPart(chart.strVarigramFileName), chart.strUserHyperlink);
}

HyperlinkTarget ClassifyHyperlink(const std::string& address) {
    const std::string a = Trim(address);
    if (startsWith(a, "http://") || startsWith(a, "https://") || startsWith(a, "mailto:"))
        return {HyperlinkKind::webAddress, a};
    if (startsWith(a, "www.")) return {HyperlinkKind::webAddress, "http://" + a};
    std::string path = a;
    if (startsWith(path, "file://")) path.erase(0, 7);
    if (!path.empty() && path[0] == '/' && isOpenableDocument(path)) return {HyperlinkKind::document, path};
    return {HyperlinkKind::askFirst, a};
}

std::string HyperlinkQuestion(const std::string& target) {
    return "This hyperlink does not lead to a web page or to a document that exists:\r\n\r\n" + target +
           "\r\n\r\nDo you want to open it all the same?";
}

HyperlinkViewStep HyperlinkViewCommand(const WorkingChart& chart, Integer showSetting) {
    if (chart.strUserHyperlink.empty()) return HyperlinkViewStep::edit;
    if (showSetting != -1) return HyperlinkViewStep::showButtonAgain;
    return HyperlinkViewStep::ask;
}

HyperlinkEdit HyperlinkEditOf(const WorkingChart& chart) {
    HyperlinkEdit edit;
    edit.link = chart.strUserHyperlink;
    edit.name = chart.strUserHyperlinkCaption;
    // The dialog works with the opposite of the chart's relative flag; ApplyHyperlinkEdit turns it
    // back. The cancelled flag stays true until the edit is confirmed.
    edit.absolute = !chart.blnUserHyperlinkRelative;
    edit.folderForRelative = GetFolderPart(chart.strVarigramFileName);
    return edit;
}

// Does not look at edit.cancelled, so call it for a confirmed edit only. An empty link leaves the
// chart without a button.
void ApplyHyperlinkEdit(WorkingChart& chart, const HyperlinkEdit& edit) {
    chart.strUserHyperlink = edit.link;
    chart.strUserHyperlinkCaption = edit.name;
    chart.blnUserHyperlinkRelative = !edit.absolute;
}

}  // namespace vg
