// Which links of the download page lead to newer installers of the installed products.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "updater/logic/page_links.h"

namespace vg {

struct UpdatedProduct {
    const char* installName;     // the product's key under the maker's machine settings
    const char* downloadPrefix;  // how its installers' file names begin
};
inline constexpr UpdatedProduct kUpdatedProducts[] = {
    {"Varigram", "varigram"},
    {"The Tallyboard", "tbrd"},
    {"VGCombinedAddons", "vgaddons"},
};

// The marker added after the text of a link to a newer installer.
inline constexpr const char* kNewMarker = " <big><big><font color='#FF0000'><b>***NEW***</b></font></big></big>";

// The version in an installer's file name once its prefix and ".exe" are off ("4-01" is
// 4.01, "10-00" is 10.00): the first "-" stands for the decimal point. Nothing when the rest
// is no number ("4-01-2").
std::optional<double> InstallerVersion(const std::string& versionPart);

// Marks every link with text whose address (made absolute) is a web address of the download
// page's own origin (its scheme, host and port, as WebAddressOrigin gives them), ends in ".exe" and names an installer
// of a product newer than its highest installed version; links to other origins and of other kinds (script, file) are
// passed over, as is a product that is not installed. installedVersion gives "" for a product not installed. A marked
// link has the marker after its markup. True when at least one was marked.
bool MarkNewerInstallers(std::vector<PageLink>& links, const std::string& pageOrigin,
                         const std::function<std::string(const std::string& installName)>& installedVersion);

}  // namespace vg
