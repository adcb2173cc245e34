// mkstemp in the temporary folder with fall-backs; the user's name from getpwuid.
#include "platform/shell/temp_files.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vg {

namespace {

// An unset variable and an empty one both come back as "", so callers need only test empty().
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

// stat follows symbolic links, so a link to a folder counts as one; a path that cannot be examined
// does not.
bool isFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Stops at one character so that the root stays "/": "/tmp//" becomes "/tmp", while "//" becomes
// "/".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string cacheFolder() {
    std::string cache = env("XDG_CACHE_HOME");
    if (cache.empty() && !HomeFolder().empty()) cache = HomeFolder() + "/.cache";
    return cache;
}

}  // namespace

std::string TempFolder() {
    std::string tmp = env("TMPDIR");
    if (isFolder(tmp)) return withoutTrailingSlash(tmp);
    return "/tmp";
}

std::optional<std::string> MakeUniqueTempFileIn(const std::vector<std::string>& folders, const std::string& prefix) {
    for (const std::string& folder : folders) {
        if (!isFolder(folder)) continue;
        std::string pattern = withoutTrailingSlash(folder) + "/" + prefix + "XXXXXX";
        // mkstemp replaces the six X's inside pattern itself, so after success pattern holds the
        // real name; that is why it needs a writable buffer.
        int fd = mkstemp(pattern.data());
        if (fd < 0) continue;
        // Only the name is handed on: the empty file stays on disk, and removing it is up to the
        // caller.
        close(fd);
        return pattern;
    }
    return std::nullopt;
}

std::vector<std::string> TempFileFolders() {
    std::vector<std::string> folders{TempFolder()};
    std::string runtime = env("XDG_RUNTIME_DIR");
    if (!runtime.empty()) folders.push_back(runtime);
    std::string cache = cacheFolder();
    if (!cache.empty()) folders.push_back(cache);
    return folders;
}

std::optional<std::string> MakeUniqueTempFile(const std::string& prefix) {
    std::string cache = cacheFolder();
    // The result is ignored on purpose: an existing folder makes mkdir fail harmlessly, and one
    // that could not be made is passed over by isFolder later. Only the last level of the path is
    // created.
    if (!cache.empty()) mkdir(cache.c_str(), 0700);
    return MakeUniqueTempFileIn(TempFileFolders(), prefix);
}

std::string CurrentUserName() {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    // A user without an entry gives 0 with found left null, so both are checked. The entry's
    // strings lie in buffer, hence the copy into the returned string.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_name != nullptr)
        return found->pw_name;
    return env("USER");
}

std::string HomeFolder() {
    std::string home = env("HOME");
    if (!home.empty()) return withoutTrailingSlash(home);
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return withoutTrailingSlash(found->pw_dir);
    return {};
}

std::string ConfigHomeFolder() {
    std::string v = env("XDG_CONFIG_HOME");
    // A relative value is ignored, as if the variable were not set.
    if (!v.empty() && v.front() == '/') return withoutTrailingSlash(v);
    std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.config";
}

std::string DataHomeFolder() {
    std::string v = env("XDG_DATA_HOME");
    if (!v.empty() && v.front() == '/') return withoutTrailingSlash(v);
    std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/share";
}

// The line XDG_DOCUMENTS_DIR="$HOME/Documents": a quoted value that is either absolute or
// begins with $HOME; a value of $HOME itself means the folder is not set.
std::string DocumentsFolderFromUserDirs(const std::string& userDirsText, const std::string& home) {
    std::istringstream lines(userDirsText);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string key = "XDG_DOCUMENTS_DIR=";
        if (line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        // The first line with the key decides: a malformed value ends the search with "" and later
        // lines are not read.
        if (value.size() < 2 || value.front() != '"') return {};
        size_t close = value.find('"', 1);
        if (close == std::string::npos) return {};
        // close counts from the opening quote at 0, so for "/a" in quotes it is 3 and the two
        // characters from 1 on are taken.
        value = value.substr(1, close - 1);
        std::string path;
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) return {};
            // Skips the five characters of $HOME: with home /home/u, $HOME/Docs gives
            // /home/u/Docs.
            path = home + value.substr(5);
        } else if (!value.empty() && value.front() == '/') {
            path = value;
        } else {
            return {};
        }
        path = withoutTrailingSlash(path);
        // Both sides are trimmed before comparing, so $HOME/ also counts as not set, and
        // GetMyDocumentsFolder then falls back to Documents under the home folder.
        return path == withoutTrailingSlash(home) ? std::string() : path;
    }
    return {};
}

std::string GetMyDocumentsFolder() {
    std::string home = HomeFolder();
    std::string configHome = ConfigHomeFolder();
    if (!configHome.empty()) {
        std::ifstream file(configHome + "/user-dirs.dirs");
        if (file) {
            std::stringstream text;
            text << file.rdbuf();
            std::string found = DocumentsFolderFromUserDirs(text.str(), home);
            if (!found.empty()) return found;
        }
    }
    return home.empty() ? std::string() : home + "/Documents";
}

}  // namespace vg
