#include "varigram/multimake/logic/made_file_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "varigram/model/chart_services.h"

namespace vg {

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    // A name whose state cannot be told is not free either.
    if (ec) return ec != std::errc::no_such_file_or_directory;
    return fs::exists(status);
}

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string PlainFileName(std::string_view title) {
    std::string name;
    for (char c : DefaultFileNameFromTitle(title))
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) name += c;
    return name;
}

std::optional<std::string> FreeFileName(const std::string& folder, const std::string& stem,
                                        const std::string& extension) {
    for (long n = 0;; ++n) {
        const std::string name = stem + (n == 0 ? std::string() : std::to_string(n)) + extension;
        if (!isPlainName(name)) return std::nullopt;
        const std::string path = (fs::path(folder) / name).string();
        if (!IsDirectlyInsideFolder(folder, path)) return std::nullopt;
        if (!exists(path)) return path;
    }
}

std::optional<std::string> ReserveFreeFileName(const std::string& folder, const std::string& stem,
                                               const std::string& extension) {
    for (;;) {
        std::optional<std::string> path = FreeFileName(folder, stem, extension);
        if (!path) return std::nullopt;
        const int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Taken since it was looked at: the next name.
        if (errno != EEXIST) return std::nullopt;
    }
}

bool IsDirectlyInsideFolder(const std::string& folder, const std::string& path) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) return false;
    const fs::path full = fs::absolute(path, ec);
    if (ec) return false;
    const fs::path parent = fs::weakly_canonical(full.parent_path(), ec);
    if (ec) return false;
    const std::string leaf = full.filename().string();
    return parent == base && isPlainName(leaf);
}

}  // namespace vg
