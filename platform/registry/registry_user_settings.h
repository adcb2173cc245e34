// The persistent per-user settings store: the user hive, a key "Software", then the
// application and the section; shared by every process of the user and by the programs
// that exchange settings with this one.
#pragma once

#include <memory>
#include <string>

#include "platform/settings/user_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class RegistryUserSettings : public UserSettings {
public:
    std::string get(const std::string& application, const std::string& section, const std::string& key,
                    const std::string& defaultValue) const override;
    void save(const std::string& application, const std::string& section, const std::string& key,
              const std::string& value) override;
    void deleteKey(const std::string& application, const std::string& section, const std::string& key) override;
    void deleteSection(const std::string& application, const std::string& section) override;
    SettingPairs listSection(const std::string& application, const std::string& section) const override;
    std::string lastWriteFailure() const override { return lastFailure_; }

    // The registry code of the last write or delete (0 when it succeeded), and what failed.
    long lastCode() const { return lastCode_; }
    const std::string& lastFailure() const { return lastFailure_; }

private:
    void note(long code, const char* what, const std::string& application, const std::string& section);

    long lastCode_ = 0;
    std::string lastFailure_;
};

// Makes the per-user hive the process-wide store (for a program's start-up); returns
// the store it replaced.
std::shared_ptr<UserSettings> installRegistryUserSettings();

}  // namespace vg

#pragma GCC visibility pop
