/*
 * Loads and stores three yes/no settings and turns them into an answer about a missing file, or
 * into none. Reading and saving share the key constants below, and AnswerByRules works on loaded
 * values without touching the settings.
 */
#include "lookout/logic/file_not_found_rules.h"

#include "platform/settings/setting_readers.h"

namespace vg::lookout {

namespace {

constexpr const char* kAlwaysAsk = "AlwaysAsk";
constexpr const char* kAutoSameName = "AutoSameName";
constexpr const char* kNoSameNameIgnore = "NoSameNameIgnore";

}  // namespace

FileNotFoundRules ReadFileNotFoundRules(const std::string& application) {
    FileNotFoundRules rules;
    if (application.empty()) return rules;
    rules.alwaysAsk = ReadFlagSetting(application, kRulesSection, kAlwaysAsk, rules.alwaysAsk);
    rules.autoSameName = ReadFlagSetting(application, kRulesSection, kAutoSameName, rules.autoSameName);
    rules.noSameNameIgnore = ReadFlagSetting(application, kRulesSection, kNoSameNameIgnore, rules.noSameNameIgnore);
    return rules;
}

void SaveFileNotFoundRules(const std::string& application, const FileNotFoundRules& rules) {
    SaveFlagSetting(application, kRulesSection, kAlwaysAsk, rules.alwaysAsk);
    SaveFlagSetting(application, kRulesSection, kAutoSameName, rules.autoSameName);
    SaveFlagSetting(application, kRulesSection, kNoSameNameIgnore, rules.noSameNameIgnore);
}

std::optional<int> AnswerByRules(const FileNotFoundRules& rules, bool sameNameFound) {
    if (rules.alwaysAsk) return std::nullopt;
    // Each rule covers one case and leaves the other to the user: with alwaysAsk off and
    // autoSameName on, a found file gives 1, while no found file still asks unless
    // noSameNameIgnore is on.
    if (sameNameFound && rules.autoSameName) return kAnswerUseFoundFile;
    if (!sameNameFound && rules.noSameNameIgnore) return kAnswerDoNotSearch;
    return std::nullopt;
}

}  // namespace vg::lookout
