// Linux programs carry no version resource, so the running program's version
// information is made from its build: the project version compiled into it and the
// internal name the program gives itself. Every other file has none.
#include "promptkit/logic/version_info.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "varigram/version.h"

namespace vg::promptkit {

namespace {

// A function-local static is built on first use, so another file's static initialiser can already
// set the name.
std::mutex& nameMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hold nameMutex() for as long as the returned reference is in use. An empty string means that no
// name has been set.
std::string& internalNameOverride() {
    static std::string name;
    return name;
}

// The sizes are compared first because std::equal would otherwise read past a shorter b. The casts
// keep negative char values away from std::tolower, where they are undefined.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Compares the files themselves, not their spelling, so a relative path or a link to the program
// also matches. A file that does not exist sets error and counts as no match instead of throwing.
bool isRunningProgram(const std::string& fileName) {
    const std::string self = runningProgramFile();
    if (fileName.empty() || self.empty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(fileName), std::filesystem::path(self), error) && !error;
}

}  // namespace

std::string runningProgramFile() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

void setProgramInternalName(std::string name) {
    const std::lock_guard<std::mutex> lock(nameMutex());
    // Setting an empty name brings back the fallback to the file name.
    internalNameOverride() = std::move(name);
}

std::string GetVersionInfoString(const std::string& fileName, const std::string& valueName) {
    if (!isRunningProgram(fileName)) {
        return {};
    }
    if (equalIgnoringCase(valueName, "InternalName")) {
        {
            // The returned copy is made while the lock is held; the inner block releases it before
            // the fallback touches the file system.
            const std::lock_guard<std::mutex> lock(nameMutex());
            if (!internalNameOverride().empty()) {
                return internalNameOverride();
            }
        }
        // stem() drops only the last extension: "/opt/tool.v2.bin" gives "tool.v2".
        return std::filesystem::path(runningProgramFile()).stem().string();
    }
    if (equalIgnoringCase(valueName, "FileVersion") || equalIgnoringCase(valueName, "ProductVersion")) {
        return vg::build::kVersionText;
    }
    return {};
}

}  // namespace vg::promptkit
