// The texts of the missing-file windows.
#pragma once

#include <string>

namespace vg::lookout {

// "<program> - <title>", or the title alone without a program name.
std::string WindowCaption(const std::string& programName, const std::string& title);
inline constexpr const char* kMissingFileTitle = "Missing File";
inline constexpr const char* kUnreadableFileTitle = "Unreadable File";

// The question about the missing file, with or without a file of the same name found elsewhere.
std::string MissingFileMessage(const std::string& missingFile, const std::string& foundFile);
// The notice for a data file that is there but cannot be read, with the reason.
std::string UnreadableFileMessage(const std::string& fileName, const std::string& reason);

}  // namespace vg::lookout
