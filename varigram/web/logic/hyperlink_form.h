// The chart hyperlink dialog without its window: the link as it will be stored (relative to the
// chart file's folder when asked), what the dialog shows when it opens, and its OK.
#pragma once

#include <string>

#include "varigram/dialogs/logic/dialog_frame.h"

namespace vg {

inline constexpr const char* kHyperlinkSection = "HyperlinkForm";
inline constexpr const char* kDefaultRelativeKey = "DefaultRelative";
inline constexpr const char* kHyperlinkFolderKey = "DefualtPath";

// The dialog's public fields: what the caller fills in and reads back.
struct HyperlinkFields {
    std::string mstrHyperLink;      // in: the chart's link; out: the link to store
    std::string mstrHyperLinkName;  // the text shown in place of the link
    bool mblnCancel = true;         // true unless OK succeeded
    bool mblnHyperLinkIsAbsolute = false;
    // The chart file's folder (with its last "/"), empty for a chart never saved.
    std::string mstrPathForRelativeCalculation;
};

// The dialog's controls as values: the links as the user reads them (ShownHyperlink).
struct HyperlinkForm {
    std::string txtHyperlink;
    std::string txtNameHyperlink;
    bool chkRelative = true;
    std::string txtUseThisHyperLink;
};

// The link as it will be stored: relative to the folder when there is one and "relative" is
// ticked ("sub\file.pdf" for a file in a sub-folder, "..\" per folder climbed), otherwise as
// typed. Web addresses and paths that are not absolute come back as typed.
std::string GenerateHyperLinkToUse(const std::string& pathForRelative, bool relative, const std::string& typed);

// The link as the user reads and types it: a path kept in the chart files' relative form
// ("Docs\\a.pdf") with "/" ("Docs/a.pdf"); web addresses and absolute paths as they stand.
std::string ShownHyperlink(const std::string& stored);

// The link to store for the text typed in the dialog: the chart's own link in its stored form
// while the text is that link as shown, otherwise the text; relative to the chart file's folder
// when asked (GenerateHyperLinkToUse).
std::string HyperlinkToStore(const HyperlinkFields& fields, bool relative, const std::string& typed);

// What the dialog shows when it opens: the chart's link, or for a chart without one empty
// boxes with "relative" as last chosen. Sets mblnCancel.
HyperlinkForm LoadHyperlinkForm(HyperlinkFields& fields);

// The tool tip of the stored link: the folder relative links are made against.
std::string HyperlinkFolderTip(const HyperlinkFields& fields);

// OK: refuses an empty link with its message; otherwise stores the choice of "relative" for
// the next new link and fills the fields, the link in its stored form (HyperlinkToStore).
DialogOk HyperlinkOk(const HyperlinkForm& form, HyperlinkFields& fields);

// The folder the file search starts in, and the folder of the file chosen with it.
std::string HyperlinkSearchFolder();
void RememberHyperlinkSearch(const std::string& chosenFile);

}  // namespace vg
