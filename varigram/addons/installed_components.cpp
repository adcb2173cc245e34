/*
 * Collects component names from a fixed list and two lists in the machine settings, and hands that
 * collecting routine to the component layer. A settings list that cannot be had adds nothing.
 */
#include "varigram/addons/installed_components.h"

#include <optional>

#include "platform/components/component_registry.h"
#include "platform/components/member_table.h"
#include "platform/settings/setting_readers.h"
#include "runtime/strings.h"
#include "shared/settings/registry_routines.h"

namespace vg {

namespace {

void addName(std::vector<std::string>& names, const std::string& name) {
    const std::string trimmed = Trim(name);
    if (trimmed.empty()) return;
    // The first spelling and its position win, so the package's own names, added first, stay ahead
    // of equal ones from the settings.
    for (const std::string& n : names)
        if (FoldedNameEqual()(n, trimmed)) return;
    names.push_back(trimmed);
}

}  // namespace

std::vector<std::string> InstalledComponentNames() {
    std::vector<std::string> names;
    for (const char* own : kPackageComponents) addName(names, own);
    if (const std::optional<SettingPairs> addOns = EnumerateMachineValues(kMainApplication, "AddOns"))
        for (const auto& [name, data] : *addOns) addName(names, name);
    if (const std::optional<SettingPairs> links = EnumerateMachineValues(kMainApplication, "AttachLinks"))
        for (const auto& [name, data] : *links) {
            // Trimmed and lower-cased for the test alone: " AutoLink " is passed over as well.
            const std::string word = LCase(Trim(name));
            if (word != "autolink" && word != "default") addName(names, name);
        }
    return names;
}

void InstallComponentListing(const std::string& programFolder) {
    SetComponentFolder(ComponentFolderOfProgram(programFolder));
    SetComponentListing(InstalledComponentNames);
}

}  // namespace vg
