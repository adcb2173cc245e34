/*
 * Serves settings calls from one replaceable process-wide store and supplies the in-memory store
 * that stands in when no other is installed. The free functions look the store up through
 * userSettings() at each call and forward their arguments unchanged, so a newly installed store
 * serves the calls that follow. Nothing here copies values across, so settings saved earlier stay
 * with the store that was replaced. In memory, a section is found by its folded path in a map, and
 * a key by a linear search through that section's pairs.
 */
#include "platform/settings/user_settings.h"

#include <algorithm>

#include "runtime/seams.h"

namespace vg {
namespace {

// Names match without regard to ASCII letter case, as in the registry store, so that a
// program behaves the same on either store.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string name) {
    for (char& c : name) c = lowerAscii(c);
    return name;
}

bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// The map compares its keys exactly, so the path is folded before each lookup: "Varigram" with
// "Main" and "VARIGRAM" with "main" both give "varigram\main".
std::string sectionPath(const std::string& application, const std::string& section) {
    return folded(application + "\\" + section);
}

// Until a store is installed, and after one is taken away, the settings are kept in memory.
Hook<std::shared_ptr<UserSettings>> processStore("installUserSettings", std::make_shared<MemoryUserSettings>());

}  // namespace

std::string MemoryUserSettings::get(const std::string& application, const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
    auto s = sections_.find(sectionPath(application, section));
    if (s == sections_.end()) return defaultValue;
    for (const auto& [name, value] : s->second)
        if (sameName(name, key)) return value;
    return defaultValue;
}

void MemoryUserSettings::save(const std::string& application, const std::string& section, const std::string& key,
                              const std::string& value) {
    // Indexing makes the section on its first save; the reading and deleting methods use find or
    // erase, so they never add an empty one.
    SettingPairs& pairs = sections_[sectionPath(application, section)];
    for (auto& [name, old] : pairs) {
        if (sameName(name, key)) {
            // Only the value changes, so the key keeps its first spelling and its place in the
            // list.
            old = value;
            return;
        }
    }
    pairs.emplace_back(key, value);
}

void MemoryUserSettings::deleteKey(const std::string& application, const std::string& section, const std::string& key) {
    auto s = sections_.find(sectionPath(application, section));
    if (s == sections_.end()) return;
    // The section stays in the map even when its last key goes, and then lists as empty, just as a
    // missing one does.
    std::erase_if(s->second, [&](const auto& pair) { return sameName(pair.first, key); });
}

void MemoryUserSettings::deleteSection(const std::string& application, const std::string& section) {
    sections_.erase(sectionPath(application, section));
}

SettingPairs MemoryUserSettings::listSection(const std::string& application, const std::string& section) const {
    auto s = sections_.find(sectionPath(application, section));
    return s == sections_.end() ? SettingPairs{} : s->second;
}

UserSettings& userSettings() { return *processStore.get(); }

std::shared_ptr<UserSettings> installUserSettings(std::shared_ptr<UserSettings> store) {
    // A null store is replaced by a new, empty memory store, because userSettings() dereferences
    // the pointer without a test.
    return processStore.install(store ? std::move(store) : std::make_shared<MemoryUserSettings>());
}

std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
    return userSettings().get(application, section, key, defaultValue);
}

void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                 const std::string& value) {
    userSettings().save(application, section, key, value);
}

void DeleteSetting(const std::string& application, const std::string& section) {
    userSettings().deleteSection(application, section);
}

void DeleteSetting(const std::string& application, const std::string& section, const std::string& key) {
    userSettings().deleteKey(application, section, key);
}

SettingPairs GetAllSettings(const std::string& application, const std::string& section) {
    return userSettings().listSection(application, section);
}

}  // namespace vg
