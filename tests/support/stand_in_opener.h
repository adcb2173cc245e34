// Test helper: a stand-in for the desktop's opener, xdg-open, first on PATH for the helper's
// life. It notes each path it is started on in a file beside it, writes what it is told to its
// error stream (the path put for "%s") and ends with the exit code it is given, as xdg-open does
// when no program on the desktop can open a document ("no method available").
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vg::testing {

class StandInOpener {
public:
    // A stand-in that fails as xdg-open fails where nothing opens documents.
    static constexpr int kNoMethod = 3;

    explicit StandInOpener(const std::string& folder, int exitCode = kNoMethod,
                           const std::string& says = "xdg-open: no method available for opening '%s'",
                           double seconds = 0)
        : folder_(folder + "/stand-in-opener") {
        std::filesystem::create_directories(folder_);
        std::string said = says;
        for (std::size_t at; (at = said.find("%s")) != std::string::npos;) said.replace(at, 2, "$1");
        std::ofstream(folder_ + "/xdg-open")
            << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.opened\"\n"
            << (seconds > 0 ? "sleep " + std::to_string(seconds) + "\n" : "")
            << (said.empty() ? "" : "echo \"" + said + "\" >&2\n") << "exit " << exitCode << "\n";
        std::filesystem::permissions(folder_ + "/xdg-open", std::filesystem::perms::owner_all);
        if (const char* path = std::getenv("PATH")) previousPath_ = path;
        setenv("PATH", (folder_ + ":" + previousPath_.value_or("/usr/bin:/bin")).c_str(), 1);
    }
    ~StandInOpener() {
        if (previousPath_)
            setenv("PATH", previousPath_->c_str(), 1);
        else
            unsetenv("PATH");
    }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The paths it was started on, in order.
    std::vector<std::string> opened() const {
        std::ifstream in(folder_ + "/xdg-open.opened");
        std::vector<std::string> paths;
        for (std::string line; std::getline(in, line);) paths.push_back(line);
        return paths;
    }

private:
    std::string folder_;
    std::optional<std::string> previousPath_;
};

}  // namespace vg::testing
