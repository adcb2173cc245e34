/*
 * Reads machine-wide settings and registry values. Opening a key, looking up a setting and closing
 * from a mark share one table of open keys, while a value query goes straight to the key it is
 * given.
 */
#include "tapline/attachment/machine_settings.h"

namespace vg::tapline {

namespace {

constexpr Integer kTaplineKeys = 49;

}  // namespace

OpenKeyTable& taplineKeyTable() {
    // Built on the first call, then shared by every caller.
    static OpenKeyTable table(kTaplineKeys);
    return table;
}

std::string GetMachineOrUserSetting(const std::string& application, const std::string& section, const std::string& key,
                                    const std::string& defaultValue) {
    return GetMachineSetting(application, section, key, defaultValue, taplineKeyTable());
}

Long OpenRegistryKey(RegKey parent, const std::string& subKey, RegKey& key) {
    return taplineKeyTable().openKey(parent, subKey, key);
}

Long QueryRegistryValue(RegKey key, const std::string& valueName, std::string& text) {
    return QueryRegValue(key, valueName, text);
}

void CloseCachedRegistryKeys(Integer mark) { taplineKeyTable().closeKeysFrom(mark); }

}  // namespace vg::tapline
