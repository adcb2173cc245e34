// Which components the program may load: the listing that the creation of objects by class name
// asks (platform/components/component_registry.h), read from the machine-wide settings.
#pragma once

#include <string>
#include <vector>

namespace vg {

// The package's own components, which the programs create under names of their own settings
// (the data wizard, the connection wizard, the diagnosis and symbols add-ons).
inline constexpr const char* kPackageComponents[] = {"Tapline", "Hookup", "Sleuth", "Pinpoint"};

// The installed components, in this order: the package's own; then the value names of the
// machine-wide section AddOns of "Varigram" (the add-ons of the Add-On menu); then those of its
// section AttachLinks but "AutoLink" and "Default" (the data-link components). Each section in
// the order its values stand in the machine settings file, which is the order an installer
// wrote them. Names are trimmed; a name listed again is left out.
std::vector<std::string> InstalledComponentNames();

// Makes the creation of objects by class name ask InstalledComponentNames() and load from the
// component folder of the program in programFolder.
void InstallComponentListing(const std::string& programFolder);

}  // namespace vg
