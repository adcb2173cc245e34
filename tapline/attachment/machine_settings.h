// The values an installation may fix for every user of the machine, read through the data
// wizard's own table of open registry keys (it holds at most 49 keys at once).
#pragma once

#include <string>

#include "platform/registry/registry.h"
#include "runtime/basic_types.h"
#include "shared/settings/registry_routines.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

// The data wizard's table, which lives as long as the library.
OpenKeyTable& taplineKeyTable();

// The machine-wide value (HKEY_LOCAL_MACHINE, SOFTWARE, the maker, the application, the
// section) when every key opens and the value can be read, an empty one too; otherwise the
// per-user setting with the default. Every key opened is closed again.
std::string GetMachineOrUserSetting(const std::string& application, const std::string& section, const std::string& key,
                                    const std::string& defaultValue);

// Statuses: 0 success, the registry's code of the failing call, or -1 when no call was made
// (the table holds 49 keys).
Long OpenRegistryKey(RegKey parent, const std::string& subKey, RegKey& key);
// The value as text cut at its first NUL, read into 2048 bytes; text is left as given on failure.
Long QueryRegistryValue(RegKey key, const std::string& valueName, std::string& text);
// Closes every key of the table from the mark on (a mark below 1 counts as 1).
void CloseCachedRegistryKeys(Integer mark);

}  // namespace vg::tapline

#pragma GCC visibility pop
