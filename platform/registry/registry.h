// The registry in place of the Windows one: keys reached through handles, with the
// Windows result codes. Each hive is one file (see hive.cpp); HKEY_CURRENT_USER lives in
// the user's config folder, HKEY_LOCAL_MACHINE in the machine folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class Hive;

// ---- Handles, codes and types ----------------------------------------------------

using RegKey = std::uint32_t;
inline constexpr RegKey HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr RegKey HKEY_CURRENT_USER = 0x80000001u;
inline constexpr RegKey HKEY_LOCAL_MACHINE = 0x80000002u;

namespace regcode {
inline constexpr long kSuccess = 0;
inline constexpr long kFileNotFound = 2;   // no such key or value
inline constexpr long kAccessDenied = 5;   // the hive's file or folder cannot be written or read
inline constexpr long kInvalidHandle = 6;  // not an open key, or a root without a hive here
inline constexpr long kInvalidParameter = 87;
inline constexpr long kMoreData = 234;     // the name or data does not fit the caller's buffer
inline constexpr long kNoMoreItems = 259;  // enumeration past the last item
inline constexpr long kIoFailed = 1016;    // the hive's file could not be written
inline constexpr long kKeyDeleted = 1018;  // the open key has been deleted meanwhile
}  // namespace regcode

namespace regtype {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kString = 1;
inline constexpr std::uint32_t kBinary = 3;
inline constexpr std::uint32_t kDword = 4;
}  // namespace regtype

struct RegData {
    std::uint32_t type = regtype::kNone;
    std::string bytes;  // as stored: a string value ends with its NUL
};

// ---- Keys ------------------------------------------------------------------------

// Opens parent\subKey (one name or names joined by "\"; "" gives a new handle to parent).
// result is written only on success. Names match without regard to ASCII letter case.
long regOpenKey(RegKey parent, std::string_view subKey, RegKey& result);
// The same, making the key and any missing levels above it.
long regCreateKey(RegKey parent, std::string_view subKey, RegKey& result);
long regCloseKey(RegKey key);
// Deletes parent\subKey with everything below it.
long regDeleteKey(RegKey parent, std::string_view subKey);
// The name of the sub-key at index (0 upwards, in the order they were made); capacity
// counts characters with the terminating NUL, as the Windows call does.
long regEnumKey(RegKey key, std::uint32_t index, std::string& name, std::size_t nameCapacity);

// ---- Values ----------------------------------------------------------------------

// The value ("" names the key's default value); kMoreData when it is longer than
// capacity bytes, and data is then left as given.
long regQueryValue(RegKey key, std::string_view valueName, RegData& data, std::size_t capacity);
long regSetValue(RegKey key, std::string_view valueName, const RegData& data);
// A string value: the text with its terminating NUL.
long regSetStringValue(RegKey key, std::string_view valueName, std::string_view text);
long regDeleteValue(RegKey key, std::string_view valueName);
// The value at index (0 upwards, in the order they were made); name and data are written
// only on success.
long regEnumValue(RegKey key, std::uint32_t index, std::string& name, std::size_t nameCapacity, RegData& data,
                  std::size_t dataCapacity);

// ---- Where the hives live --------------------------------------------------------

// The folder of a root's hive: the one set for it, or the default: for HKEY_CURRENT_USER
// $XDG_CONFIG_HOME/varigram (~/.config/varigram), for HKEY_LOCAL_MACHINE the folder in
// VARIGRAM_MACHINE_DIR, else /etc/varigram. "" for a root without a hive here.
std::string hiveFolder(RegKey root);
// The file of a root's hive in its folder ("user.hive", "machine.hive"); "" for a root without one.
std::string hiveFile(RegKey root);
// Points a root at another folder ("" goes back to the default); the hive is read anew.
void setHiveFolder(RegKey root, std::string folder);
// The hive of a root (null for a root without one), for stores that read it directly.
Hive* registryHive(RegKey root);

// ---- The machine settings of an installation -------------------------------------

// The machine's own folder of machine-wide settings.
inline constexpr const char* kMachineSettingsFolder = "/etc/varigram";
// The file of a hive of machine-wide settings in its folder.
inline constexpr const char* kMachineHiveFileName = "machine.hive";

// The folder where an installation whose programs lie in programFolder keeps its copy of the
// machine-wide settings, as the install step puts it: "etc/varigram" beside the programs' folder
// (/opt/vg/bin gives /opt/vg/etc/varigram, the build's varigram/app its varigram/etc/varigram),
// and beside the folder "usr" for programs under one (/usr/bin gives /etc/varigram).
std::string InstallationMachineFolder(const std::string& programFolder);

// Points HKEY_LOCAL_MACHINE at the settings that a program in programFolder reads: the folder
// VARIGRAM_MACHINE_DIR names; else the machine's own (machineFolder) when it holds a hive; else
// the installation's own copy when there is one, so that a program run from the build or from an
// install outside /usr finds the package's add-ons, data links and versions; else the machine's.
void UseMachineSettingsOfProgram(const std::string& programFolder,
                                 const std::string& machineFolder = kMachineSettingsFolder);
// The same for the running program, found from /proc/self/exe.
void UseMachineSettingsOfThisProgram();

}  // namespace vg

#pragma GCC visibility pop
