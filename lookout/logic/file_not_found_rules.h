// The standing rules for a missing data file: whether the user is always asked, and what is
// done without asking when a file of the same name is (or is not) found in the other folder.
#pragma once

#include <optional>
#include <string>

namespace vg::lookout {

inline constexpr const char* kRulesSection = "FileNotFoundOptions";

// Answers of the question about a missing file.
enum MissingFileAnswer : int {
    kAnswerCancel = 0,
    kAnswerUseFoundFile = 1,
    kAnswerSearch = 2,
    kAnswerDoNotSearch = 3,
};

struct FileNotFoundRules {
    bool alwaysAsk = true;          // "AlwaysAsk": the other two are not used
    bool autoSameName = false;      // "AutoSameName": take the found file without asking
    bool noSameNameIgnore = false;  // "NoSameNameIgnore": go on without the file without asking
};

// The rules stored under the application; a value that is no number reads as its default.
// Without an application there is nowhere to store rules, so the user is always asked.
FileNotFoundRules ReadFileNotFoundRules(const std::string& application);
// Stores all three as "-1" or "0".
void SaveFileNotFoundRules(const std::string& application, const FileNotFoundRules& rules);

// The answer the rules give without asking, or none when the user is to be asked.
std::optional<int> AnswerByRules(const FileNotFoundRules& rules, bool sameNameFound);

}  // namespace vg::lookout
