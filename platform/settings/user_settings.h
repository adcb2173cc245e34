// The per-user settings store: text values by application, section and key.
// Programs install the persistent store at start-up; until then, and in tests,
// a store in memory serves.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

using SettingPairs = std::vector<std::pair<std::string, std::string>>;

// Application, section and key names match without regard to ASCII letter case; a key
// keeps the spelling it was first saved with.
class UserSettings {
public:
    virtual ~UserSettings() = default;

    // The value, or the default when the key does not exist; a key that exists with
    // an empty text reads as the empty text.
    virtual std::string get(const std::string& application, const std::string& section, const std::string& key,
                            const std::string& defaultValue) const = 0;
    virtual void save(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& value) = 0;
    virtual void deleteKey(const std::string& application, const std::string& section, const std::string& key) = 0;
    virtual void deleteSection(const std::string& application, const std::string& section) = 0;
    // Every key of a section with its value, in the order the keys were made.
    virtual SettingPairs listSection(const std::string& application, const std::string& section) const = 0;
    // What kept the last write or delete from reaching the store; empty when it did (always,
    // for a store that cannot fail).
    virtual std::string lastWriteFailure() const { return {}; }
};

// A store that lives only as long as the process: the default, and the tests' store.
class MemoryUserSettings : public UserSettings {
public:
    std::string get(const std::string& application, const std::string& section, const std::string& key,
                    const std::string& defaultValue) const override;
    void save(const std::string& application, const std::string& section, const std::string& key,
              const std::string& value) override;
    void deleteKey(const std::string& application, const std::string& section, const std::string& key) override;
    void deleteSection(const std::string& application, const std::string& section) override;
    SettingPairs listSection(const std::string& application, const std::string& section) const override;

private:
    // Sections by "application\section"; keys kept in the order they were made.
    std::map<std::string, SettingPairs> sections_;
};

// The process-wide store that every deliverable reads and writes.
UserSettings& userSettings();
// Replaces the process-wide store and returns the one it replaced.
std::shared_ptr<UserSettings> installUserSettings(std::shared_ptr<UserSettings> store);

// The Basic names for the process-wide store.
std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& defaultValue = "");
void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                 const std::string& value);
void DeleteSetting(const std::string& application, const std::string& section);
void DeleteSetting(const std::string& application, const std::string& section, const std::string& key);
SettingPairs GetAllSettings(const std::string& application, const std::string& section);

}  // namespace vg

#pragma GCC visibility pop
