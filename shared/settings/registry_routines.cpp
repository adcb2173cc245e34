// The registry routines over the table of open keys.
//
// Every reader takes the table's mark on entry and closes from it on every way out
// (OpenKeyMark), so the count is back where it was whatever happens; an unexpected error
// inside a reader becomes its fallback. Texts pass to and from the registry as UTF-8.
#include "shared/settings/registry_routines.h"

#include <exception>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "runtime/locale.h"

namespace vg {
namespace {

constexpr std::size_t kBufferSize = 2048;
constexpr Long kNotMade = -1;

// Opens HKEY_LOCAL_MACHINE, "SOFTWARE", the maker, then each further level from the one
// before; stops at the first code that is not 0 and gives it.
Long openMachineLevels(OpenKeyTable& table, const std::vector<std::string>& levels, RegKey& last) {
    RegKey key = HKEY_LOCAL_MACHINE;
    std::vector<std::string> names{"SOFTWARE", kMakerKey};
    names.insert(names.end(), levels.begin(), levels.end());
    for (const std::string& name : names) {
        RegKey next = 0;
        Long code = table.openKey(key, name, next);
        if (code != 0) return code;
        key = next;
    }
    last = key;
    return 0;
}

// The data of an enumerated value as characters: bytes 0 are dropped.
std::string withoutNuls(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\0') text += c;
    return text;
}

}  // namespace

// Version names are written with a period, whatever the user's decimal separator.
bool ReadVersionNumber(const std::string& name, double& value) {
    NumberLocale plain;
    plain.decimalSeparator = '.';
    plain.thousandsSeparator = ',';
    ScopedUserLocale scope(plain);
    if (!IsNumeric(name)) return false;
    try {
        value = CDbl(name);
    } catch (const BasicError&) {
        return false;  // beyond a Double: no version of ours
    }
    return true;
}

// ---- OpenKeyTable ----------------------------------------------------------------

Long OpenKeyTable::enter(Long code, RegKey opened) {
    if (code == 0) {
        ++count_;
        entries_[count_] = opened;
    }
    return code;
}

Long OpenKeyTable::openKey(RegKey root, const std::string& subKey, RegKey& handle) {
    if (count_ >= capacity_) return kNotMade;
    RegKey opened = 0;
    Long code = static_cast<Long>(regOpenKey(root, subKey, opened));
    handle = code == 0 ? opened : 0;
    return enter(code, opened);
}

Long OpenKeyTable::createKey(RegKey root, const std::string& subKey, RegKey& handle) {
    if (count_ >= capacity_) return kNotMade;
    RegKey made = 0;
    Long code = static_cast<Long>(regCreateKey(root, subKey, made));
    if (code == 0) handle = made;
    return enter(code, made);
}

void OpenKeyTable::closeKey(RegKey handle) {
    regCloseKey(handle);
    for (Integer i = 1; i <= count_; ++i) {
        if (entries_[i] == handle) {
            entries_[i] = kFreeMark;
            if (i == count_) --count_;
            return;
        }
    }
}

void OpenKeyTable::closeKeysFrom(Integer mark) {
    if (mark < 1) mark = 1;
    for (Integer i = mark; i <= count_; ++i) {
        if (entries_[i] != kFreeMark) {
            regCloseKey(entries_[i]);  // a failed close is of no further interest
            entries_[i] = kFreeMark;
        }
    }
    // A mark above the count leaves the count as it is: it only ever falls here.
    if (mark - 1 < count_) count_ = static_cast<Integer>(mark - 1);
}

OpenKeyTable& openKeyTable() {
    static OpenKeyTable table;
    return table;
}

// ---- The routines on the main program's table ------------------------------------

Long OpenRegKey(RegKey root, const std::string& subKey, RegKey& handle) {
    return openKeyTable().openKey(root, subKey, handle);
}

Long CreateRegKey(RegKey root, const std::string& subKey, RegKey& handle) {
    return openKeyTable().createKey(root, subKey, handle);
}

Long QueryRegValue(RegKey handle, const std::string& valueName, std::string& text) {
    RegData data;
    Long code = static_cast<Long>(regQueryValue(handle, valueName, data, kBufferSize));
    if (code == 0) text = data.bytes.substr(0, data.bytes.find('\0'));
    return code;
}

Long SetRegValue(RegKey handle, const std::string& valueName, const std::string& text) {
    return static_cast<Long>(regSetStringValue(handle, valueName, text));
}

void CloseRegKey(RegKey handle) { openKeyTable().closeKey(handle); }

void CloseRegKeysFrom(Integer mark) { openKeyTable().closeKeysFrom(mark); }

// ---- Machine-wide settings -------------------------------------------------------

std::string GetMachineSetting(const std::string& application, const std::string& section, const std::string& key,
                              const std::string& defaultValue, OpenKeyTable& table) {
    OpenKeyMark mark(table);
    std::string result = defaultValue;
    Long code = -1;
    try {
        RegKey sectionKey = 0;
        code = openMachineLevels(table, {application, section}, sectionKey);
        if (code == 0) code = QueryRegValue(sectionKey, key, result);
    } catch (const std::exception&) {
        code = -1;
    }
    if (code != 0) result = GetSetting(application, section, key, defaultValue);
    return result;
}

std::optional<SettingPairs> EnumerateMachineValues(const std::string& application, const std::string& section,
                                                   OpenKeyTable& table) {
    OpenKeyMark mark(table);
    try {
        RegKey sectionKey = 0;
        if (openMachineLevels(table, {application, section}, sectionKey) != 0) return std::nullopt;
        std::string name;
        RegData data;
        std::uint32_t n = 0;
        while (regEnumValue(sectionKey, n, name, kBufferSize, data, kBufferSize) == 0) ++n;
        if (n == 0) return std::nullopt;
        SettingPairs rows(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            if (regEnumValue(sectionKey, i, name, kBufferSize, data, kBufferSize) != 0) return std::nullopt;
            rows[i] = {name, withoutNuls(data.bytes)};
        }
        return rows;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> EnumerateSubKeys(const std::string& product, OpenKeyTable& table) {
    OpenKeyMark mark(table);
    try {
        RegKey productKey = 0;
        if (openMachineLevels(table, {product}, productKey) != 0) return std::nullopt;
        std::string name;
        std::uint32_t n = 0;
        while (regEnumKey(productKey, n, name, kBufferSize) == 0) ++n;
        if (n == 0) return std::nullopt;
        std::vector<std::string> names(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            if (regEnumKey(productKey, i, name, kBufferSize) != 0) return std::nullopt;
            names[i] = name;
        }
        return names;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string GetInstalledVersion(const std::string& product) {
    std::optional<std::vector<std::string>> names = EnumerateSubKeys(product);
    if (!names) return "";
    double best = -1;
    std::string bestName;
    for (const std::string& name : *names) {
        double value = 0;
        if (ReadVersionNumber(name, value) && value > best) {
            best = value;
            bestName = name;
        }
    }
    return best > -1 ? bestName : "";
}

}  // namespace vg
