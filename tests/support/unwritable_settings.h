// Test helper: the ways a test makes the user's settings folder one that cannot be written, and
// what a program's teller of the failed write then says.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vg::testing {

// The file-size limit (FileSizeLimit) to hold while the settings are written: the settings file
// of a full disk is larger.
inline constexpr rlim_t kUnwritableSettingsLimit = 200000;

struct UnwritableSettings {
    const char* name;
    std::function<void()> spoil, mend;
    const char* why;  // the reason as the teller gives it
    bool bindsRoot;   // file permissions do not bind the root user
};

// A full disk (the settings file made larger than kUnwritableSettingsLimit through storeNote, a
// limit that holds root too: no new file can be written) and a read-only settings folder.
inline std::vector<UnwritableSettings> UnwritableSettingsCases(const std::string& settingsFolder,
                                                               std::function<void(const std::string&)> storeNote) {
    namespace fs = std::filesystem;
    return {
        {"a full disk", [storeNote] { storeNote(std::string(kUnwritableSettingsLimit * 3 / 2, 'x')); },
         [storeNote] { storeNote(""); }, "File too large", true},
        {"a read-only folder",
         [settingsFolder] { fs::permissions(settingsFolder, fs::perms::owner_read | fs::perms::owner_exec); },
         [settingsFolder] { fs::permissions(settingsFolder, fs::perms::owner_all); },
         "Permission denied (making the new file beside it)", false},
    };
}

// The teller's message for the settings file of the folder.
inline std::string SettingsNotWrittenMessage(const std::string& settingsFolder, const UnwritableSettings& c) {
    return "Your settings could not be written to " + settingsFolder + "/user.hive: " + c.why +
           ".\r\n\r\nChanges to the settings are not kept.";
}

}  // namespace vg::testing
