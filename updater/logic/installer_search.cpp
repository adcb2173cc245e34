#include "updater/logic/installer_search.h"

#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "shared/settings/registry_routines.h"

namespace vg {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::optional<double> InstallerVersion(const std::string& versionPart) {
    std::string number = versionPart;
    if (const std::size_t dash = number.find('-'); dash != std::string::npos) number[dash] = '.';
    double value = 0;
    if (!ReadVersionNumber(number, value)) return std::nullopt;
    return value;
}

bool MarkNewerInstallers(std::vector<PageLink>& links, const std::string& pageOrigin,
                         const std::function<std::string(const std::string& installName)>& installedVersion) {
    bool found = false;
    for (PageLink& link : links) {
        if (link.text.empty() || pageOrigin.empty() || WebAddressOrigin(link.address) != pageOrigin) continue;
        const std::string address = LCase(link.address);
        if (!endsWith(address, ".exe")) continue;
        std::string name = GetFileNamePart(address);
        // As the page is read, a name shortened for one product stays short for the next.
        for (const UpdatedProduct& product : kUpdatedProducts) {
            const std::string prefix = LCase(product.downloadPrefix);
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            const std::string installed = installedVersion(product.installName);
            double installedValue = 0;
            if (installed.empty() || !ReadVersionNumber(installed, installedValue)) continue;
            name = name.substr(prefix.size());
            name = name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string();
            const std::optional<double> offered = InstallerVersion(name);
            if (offered && *offered > installedValue && !link.marked) {
                link.marked = true;
                link.markup += kNewMarker;
                found = true;
            }
        }
    }
    return found;
}

}  // namespace vg
