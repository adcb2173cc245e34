// The file handling of a save: refusals, the temporary file beside the chart, permissions,
// group and owner carried over, and the rename that puts the new file in place.
#include "varigram/chartfile/chart_file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/shell/leftover_files.h"
#include "platform/shell/temp_files.h"
#include "runtime/errors.h"

namespace vg {

namespace {

// What follows the chart's own name in the name of its temporary file.
constexpr std::string_view kTempMarker = ".vgsave-";

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string tempPrefixOf(const std::string& chartName) { return chartName + std::string(kTempMarker); }

int errorNumberOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return errnum::kPathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return errnum::kDiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY: return errnum::kPathFileAccessError;
        default: return errnum::kDeviceIoError;
    }
}

// A file that grew past the limit is not a device failure: the message says which limit.
std::string descriptionOf(int error) {
    if (error != EFBIG) return errorDescription(errorNumberOf(error));
    std::string text = "File too large";
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        text += " (files written by this session may hold at most " + std::to_string(limit.rlim_cur) + " bytes)";
    return text;
}

[[noreturn]] void raiseSystemError(int error) { raiseError(errorNumberOf(error), descriptionOf(error)); }

void refuseUnwritable(const std::string& target, const struct stat& old) {
    if (S_ISDIR(old.st_mode)) raiseError(errnum::kPathFileAccessError);
    // The rename would replace a read-only file as well: such a file is refused, as opening it
    // for writing would be (its write bits count for every user, root included).
    if ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        raiseError(errnum::kPathFileAccessError,
                   errorDescription(errnum::kPathFileAccessError) + " (the file is read-only)");
}

// The new file takes the old one's owner and group where this process may give them: root
// any, another user only a group of their own. Where it may not, the file is the saving
// user's, as any file they make. Before the permissions, since a change of owner clears the
// set-id bits.
void carryOwnerAndGroup(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return;
    if (::geteuid() == 0) {
        if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) (void)::fchown(fd, old.st_uid, old.st_gid);
    } else if (made.st_gid != old.st_gid) {
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
}

// The process's file mode mask, read once. The system tells it in the process's status;
// setting it to learn it (where the status does not tell) leaves a moment in which a file that
// another thread makes would take no mask, so that is done once only, on the first call.
mode_t fileModeMask() {
    static const mode_t mask = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
        const mode_t current = ::umask(0);
        ::umask(current);
        return current;
    }();
    return mask;
}

mode_t usualMode() { return 0666 & ~fileModeMask(); }

void writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseSystemError(errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// The leftovers found in a folder the first time a chart of it was opened, by chart name.
using LeftoversByChart = std::map<std::string, std::vector<std::string>, std::less<>>;

std::map<std::string, LeftoversByChart>& foldersRead() {
    static std::map<std::string, LeftoversByChart> folders;
    return folders;
}

LeftoversByChart readLeftovers(const std::string& folder) {
    LeftoversByChart found;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        const std::size_t marker = name.rfind(kTempMarker);
        if (marker == std::string_view::npos || marker == 0) continue;
        const std::string chart(name.substr(0, marker));
        if (OwnedNameProcess(name, tempPrefixOf(chart))) found[chart].emplace_back(name);
    }
    ::closedir(dir);
    return found;
}

}  // namespace

std::string SaveTarget(const std::string& fname) {
    std::error_code ec;
    if (std::filesystem::is_symlink(fname, ec)) {
        const auto resolved = std::filesystem::weakly_canonical(fname, ec);
        if (!ec) return resolved.string();
    }
    return fname;
}

void RemoveLeftoversBesideChart(const std::string& fname) {
    const std::string target = SaveTarget(fname);
    const std::string folder = folderOf(target);
    auto [at, first] = foldersRead().try_emplace(folder);
    if (first) at->second = readLeftovers(folder);
    const auto chart = at->second.find(nameOf(target));
    if (chart == at->second.end()) return;
    for (const std::string& name : chart->second) RemoveIfLeftover(folder, name, tempPrefixOf(chart->first));
    at->second.erase(chart);
}

namespace {

// What starts the names of the notes that chart saves keep in the temporary folder.
constexpr std::string_view kSaveNotePrefix = "vgsv";

// A note, in the temporary folder, of the folder and the temporary-file prefix of a chart save
// under way, held in use as long as the save is: a start after a killed run finds the save's
// temporary file through it wherever the chart is, without the run's list of charts. A save
// whose note cannot be made goes on without one; that chart's next open or save clears up.
class SaveNote {
public:
    SaveNote(const std::string& folder, const std::string& tempPrefix) {
        for (const std::string& notes : TempFileFolders()) {
            std::optional<HeldFile> made = MakeHeldFile(notes, kSaveNotePrefix);
            if (!made) continue;
            note_ = *made;
            const std::string text = folder + "\n" + tempPrefix + "\n";
            if (::write(note_.fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) drop();
            return;
        }
    }
    ~SaveNote() { drop(); }
    SaveNote(const SaveNote&) = delete;
    SaveNote& operator=(const SaveNote&) = delete;

private:
    void drop() {
        if (note_.fd < 0) return;
        ::unlink(note_.path.c_str());
        ::close(note_.fd);
        note_.fd = -1;
    }
    HeldFile note_;
};

// The folder and prefix that a note of a killed save names, read while the note is held; its
// owner must be this user (anyone's for root), as for any leftover.
std::optional<std::pair<std::string, std::string>> readNoteOfKilledSave(int fd) {
    std::string text(8192, '\0');
    const ssize_t n = ::pread(fd, text.data(), text.size(), 0);
    if (n <= 0) return std::nullopt;
    text.resize(static_cast<std::size_t>(n));
    const std::size_t first = text.find('\n');
    if (first == std::string::npos || first == 0) return std::nullopt;
    const std::size_t second = text.find('\n', first + 1);
    if (second == std::string::npos || second == first + 1) return std::nullopt;
    return std::make_pair(text.substr(0, first), text.substr(first + 1, second - first - 1));
}

}  // namespace

void RemoveLeftoversOfKilledSaves() {
    for (const std::string& notes : TempFileFolders()) {
        DIR* dir = ::opendir(notes.c_str());
        if (dir == nullptr) continue;
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir))
            if (OwnedNameProcess(entry->d_name, kSaveNotePrefix)) names.emplace_back(entry->d_name);
        ::closedir(dir);
        for (const std::string& name : names) {
            const std::string path = notes + "/" + name;
            const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat opened {};
            const bool mine = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                              (::geteuid() == 0 || opened.st_uid == ::geteuid());
            // A note that its save still holds belongs to a save under way.
            if (mine && HoldFileInUse(fd)) {
                if (const auto named = readNoteOfKilledSave(fd)) RemoveLeftoverFiles(named->first, named->second);
                ::unlink(path.c_str());
            }
            ::close(fd);
        }
    }
}

namespace {

enum class Flush { kBeforeRename, kNone };

// Puts the new file in place of an existing one by exchanging the two names, then removes the
// old file, now under the temporary name; a reader sees the old file or the new one whole, as
// with a rename. A rename over an existing file makes ext4 write the new file's data out at
// once (its guard for files replaced without a sync), which costs a web run about a
// millisecond a file; the exchange leaves the data to the usual write-back. False where the
// file system cannot exchange names (the caller renames then).
bool swapIn(const std::string& temp, const std::string& target) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) return false;
    // Left behind only if this fails, under a name of this process that later runs clear away.
    (void)::unlink(temp.c_str());
    return true;
}

void replaceFile(const std::string& target, const std::string& bytes, Flush flush) {
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed) refuseUnwritable(target, old);

    // Held from the first moment, so that no other copy takes this file for a leftover.
    const std::optional<HeldFile> made = MakeHeldFile(folderOf(target), tempPrefixOf(nameOf(target)));
    if (!made) raiseSystemError(errno);
    const int fd = made->fd;
    const std::string& temp = made->path;
    try {
        writeAll(fd, bytes);
        if (existed) carryOwnerAndGroup(fd, old);
        if (::fchmod(fd, existed ? old.st_mode & 07777 : usualMode()) != 0) raiseSystemError(errno);
        if (flush == Flush::kBeforeRename && ::fsync(fd) != 0) raiseSystemError(errno);
        // Renamed while still held: the lock ends with the descriptor.
        if (!(existed && flush == Flush::kNone && swapIn(temp, target)) && ::rename(temp.c_str(), target.c_str()) != 0)
            raiseSystemError(errno);
    } catch (...) {
        ::unlink(temp.c_str());
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) raiseSystemError(errno);
}

}  // namespace

void ReplaceChartFile(const std::string& fname, const std::string& bytes) {
    const std::string target = SaveTarget(fname);
    const std::string folder = folderOf(target);
    const std::string prefix = tempPrefixOf(nameOf(target));
    RemoveLeftoverFiles(folder, prefix);
    const SaveNote note(folder, prefix);
    replaceFile(target, bytes, Flush::kBeforeRename);
}

void ReplaceOutputFile(const std::string& fname, const std::string& bytes) {
    RemoveLeftoversBesideChart(fname);
    PutOutputFileInPlace(fname, bytes);
}

void PutOutputFileInPlace(const std::string& fname, const std::string& bytes) {
    replaceFile(SaveTarget(fname), bytes, Flush::kNone);
}

}  // namespace vg
