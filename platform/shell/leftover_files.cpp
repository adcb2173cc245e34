// Names that carry their maker's process id, an exclusive flock while a file is in use, and the
// removal of files that no lock claims.
#include "platform/shell/leftover_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <random>

namespace vg {

namespace {

constexpr std::size_t kUniqueCharacters = 6;  // what mkstemp puts in place of "XXXXXX"
constexpr std::size_t kMostProcessDigits = 10;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr int kNameTries = 100;

std::string uniqueCharacters() {
    static constexpr char kLettersAndDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLettersAndDigits - 2);
    std::string text(kUniqueCharacters, ' ');
    for (char& c : text) c = kLettersAndDigits[pick(random)];
    return text;
}

// The unnamed file is locked first and given its name after: a file of this form is never free
// while its maker lives. A killed maker leaves nothing, as an unnamed file goes with its last
// descriptor. Nothing where the file system or /proc cannot do this.
std::optional<HeldFile> makeUnnamedThenName(const std::string& folder, const std::string& start) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) return std::nullopt;
    HoldFileInUse(fd);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        HeldFile made{fd, start + uniqueCharacters()};
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, made.path.c_str(), AT_SYMLINK_FOLLOW) == 0) return made;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return std::nullopt;
}

}  // namespace

std::string OwnedNamePrefix(std::string_view prefix) { return std::string(prefix) + std::to_string(::getpid()) + "-"; }

std::optional<pid_t> OwnedNameProcess(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view rest = name.substr(prefix.size());
    std::size_t digits = 0;
    while (digits < rest.size() && isDigit(rest[digits])) ++digits;
    if (digits == 0 || digits > kMostProcessDigits || rest.size() != digits + 1 + kUniqueCharacters ||
        rest[digits] != '-')
        return std::nullopt;
    for (char c : rest.substr(digits + 1))
        if (!isLetterOrDigit(c)) return std::nullopt;
    long long pid = 0;
    for (char c : rest.substr(0, digits)) pid = pid * 10 + (c - '0');
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool HoldFileInUse(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

std::optional<HeldFile> MakeHeldFile(const std::string& folder, std::string_view prefix) {
    const std::string start =
        (folder.empty() || folder.back() != '/' ? folder + "/" : folder) + OwnedNamePrefix(prefix);
    if (std::optional<HeldFile> made = makeUnnamedThenName(folder, start)) return made;
    // Where a file cannot be made unnamed, it is locked the moment it is made.
    std::string pattern = start + "XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    HoldFileInUse(fd);
    return HeldFile{fd, pattern};
}

bool RemoveIfLeftover(const std::string& folder, const std::string& name, std::string_view prefix) {
    if (!OwnedNameProcess(name, prefix)) return false;
    const std::string path = folder + "/" + name;
    // Opened without following a link, and without waiting on anything that is not a file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    const bool mine = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                      (::geteuid() == 0 || opened.st_uid == ::geteuid()) && (opened.st_mode & S_IWUSR) != 0;
    // The lock is held until the file is gone, so that nobody can take the file up meanwhile;
    // the name must still be the file that was looked at.
    if (mine && HoldFileInUse(fd) && ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

std::vector<std::string> RemoveLeftoverFiles(const std::string& folder, std::string_view prefix) {
    std::vector<std::string> removed;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return removed;
    // The names first: removing while the folder is being read could skip entries.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix) names.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names)
        if (RemoveIfLeftover(folder, name, prefix)) removed.push_back(folder + "/" + name);
    return removed;
}

}  // namespace vg
