// The registry routines of the programs: the table of open keys with its open, create,
// query, set and close routines, and the machine-wide readers that stand on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/settings/user_settings.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// ---- The table of open keys ------------------------------------------------------

// Entries 1 to 50 and the number of the highest entry in use. Keys enter only at
// count + 1; closing writes the free mark into the entry. A routine that opens keys takes
// mark() on entry and closes from it on every way out (OpenKeyMark does both).
class OpenKeyTable {
public:
    static constexpr Integer kSize = 50;
    static constexpr RegKey kFreeMark = 0x80000000u;

    // capacity: how many keys may be held at once, at most kSize (a library's own table may
    // hold fewer).
    explicit OpenKeyTable(Integer capacity = kSize) : capacity_(capacity < kSize ? capacity : kSize) {}

    Integer count() const { return count_; }
    Integer mark() const { return static_cast<Integer>(count_ + 1); }
    // Entry 1 to 50 (error 9 outside).
    RegKey entry(Integer i) const { return entries_[i]; }

    Long openKey(RegKey root, const std::string& subKey, RegKey& handle);
    Long createKey(RegKey root, const std::string& subKey, RegKey& handle);
    void closeKey(RegKey handle);
    void closeKeysFrom(Integer mark);

private:
    Long enter(Long code, RegKey opened);

    BoundedArray<RegKey> entries_{1, kSize};
    Integer count_ = 0;
    Integer capacity_ = kSize;
};

// The main program's table (a library that keeps its own makes its own OpenKeyTable).
OpenKeyTable& openKeyTable();

// Notes the table's mark when made and closes every key opened after it when it ends.
class OpenKeyMark {
public:
    explicit OpenKeyMark(OpenKeyTable& table = openKeyTable()) : table_(table), mark_(table.mark()) {}
    ~OpenKeyMark() { table_.closeKeysFrom(mark_); }
    OpenKeyMark(const OpenKeyMark&) = delete;
    OpenKeyMark& operator=(const OpenKeyMark&) = delete;
    Integer value() const { return mark_; }

private:
    OpenKeyTable& table_;
    Integer mark_;
};

// ---- The routines on the main program's table ------------------------------------
// Codes are the registry's (0 success) or -1 when the call was not made (table full).

// handle: the opened key, 0 when the open failed; left as given for -1.
Long OpenRegKey(RegKey root, const std::string& subKey, RegKey& handle);
// The key, made with any missing levels; handle written only on success.
Long CreateRegKey(RegKey root, const std::string& subKey, RegKey& handle);
// The value ("" the key's default) as text up to its first NUL, read into 2048 bytes;
// 234 when it does not fit. text is left as given on failure.
Long QueryRegValue(RegKey handle, const std::string& valueName, std::string& text);
// A string value with its terminating NUL.
Long SetRegValue(RegKey handle, const std::string& valueName, const std::string& text);
void CloseRegKey(RegKey handle);
void CloseRegKeysFrom(Integer mark);

// ---- Machine-wide settings -------------------------------------------------------
// HKEY_LOCAL_MACHINE, "SOFTWARE", "SELVO Kelmor", the application, the section. The readers
// work on the main program's table unless given another (a library with its own table).

// The maker's key under HKEY_LOCAL_MACHINE\SOFTWARE.
inline constexpr const char* kMakerKey = "SELVO Kelmor";

// The machine-wide value, or the per-user value of the same names with the same default
// when any level or the value is missing, too long or cannot be read.
std::string GetMachineSetting(const std::string& application, const std::string& section, const std::string& key,
                              const std::string& defaultValue, OpenKeyTable& table = openKeyTable());
// Every value of the section as (name, data) rows, rows 0 to n - 1; nothing when the
// section cannot be opened or holds no values.
std::optional<SettingPairs> EnumerateMachineValues(const std::string& application, const std::string& section,
                                                   OpenKeyTable& table = openKeyTable());
// The names of the sub-keys of the product's key, 0 to n - 1; nothing when there are none.
std::optional<std::vector<std::string>> EnumerateSubKeys(const std::string& product,
                                                         OpenKeyTable& table = openKeyTable());
// A version name ("4.01") as a number; false when it is none.
bool ReadVersionNumber(const std::string& name, double& value);
// The highest numbered version sub-key of the product's key ("" when there is none).
std::string GetInstalledVersion(const std::string& product);

}  // namespace vg

#pragma GCC visibility pop
