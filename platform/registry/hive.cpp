// A registry hive kept in one text file.
//
// The file (UTF-8 text, LF line ends; CR before LF is accepted on reading):
//
//   varigram-hive 1
//   [Software\Varigram\StartUp]
//   s SaveChanges=Yes
//   s RecentFile1=/home/u/charts/line.vgc
//   [Software\Varigram\StartUp\Empty key]
//   4 Count=%05%00%00%00
//
// - The first line names the format. Blank lines and lines that begin with "#" are skipped.
// - "[path]" starts a key: its names from the hive's root joined by "\" ("[]" is the root
//   itself). Every key is written, empty ones too, parents before their sub-keys, each list
//   in the order the keys were made. A key named in a path but not listed on its own line
//   is made when it is read.
// - Every other line is a value of the key above it: a type tag, one blank, the value's
//   name, "=", and its data. The tag "s" is a string value (type 1) whose data ends with a
//   single NUL, which is not written; a tag of digits gives the type as a number and the
//   data exactly as stored. Values are listed in the order they were made.
// - In names and data, "%", control characters and DEL are written as "%" and two hex
//   digits; in value names "=" is too. Everything else, UTF-8 included, stands as it is.
//
// Writing: the writer takes an exclusive flock on "<file>.lock", reads the file again when
// it changed since this process last saw it, applies its one change, writes the whole tree
// to "<file>.tmp", fsyncs it and renames it over the file. A reader therefore sees either
// the old file or the new one, never a part; a writer killed half-way leaves the old file
// (and a stale temporary file, which the next writer truncates).
//
// Reading: the tree is kept in memory. A read looks at the file (one stat) at most once
// every kRecheckIntervalNs and reads it again only when its inode, size or modification
// time differ. The file last read stays open, so that its inode number cannot be given to
// a later file while this process compares against it.
#include "platform/registry/hive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace vg {
namespace {

constexpr std::string_view kHeader = "varigram-hive 1";
constexpr std::uint32_t kStringType = 1;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

char hexDigit(int v) { return static_cast<char>(v < 10 ? '0' + v : 'A' + v - 10); }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void appendEscaped(std::string& out, std::string_view text, bool escapeEquals) {
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '%' || c < 0x20 || c == 0x7F || (escapeEquals && c == '=')) {
            out += '%';
            out += hexDigit(c >> 4);
            out += hexDigit(c & 0x0F);
        } else {
            out += ch;
        }
    }
}

bool unescape(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return false;
        int hi = hexValue(text[i + 1]);
        int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

void formatKey(const HiveKey& key, const std::string& path, bool isRoot, std::string& out) {
    if (!isRoot || !key.values().empty()) {
        out += '[';
        out += path;
        out += "]\n";
    }
    for (const HiveValue& v : key.values()) {
        std::string_view data = v.data;
        if (v.type == kStringType && !data.empty() && data.back() == '\0') {
            out += "s ";
            data.remove_suffix(1);
        } else {
            out += std::to_string(v.type);
            out += ' ';
        }
        appendEscaped(out, v.name, true);
        out += '=';
        appendEscaped(out, data, false);
        out += '\n';
    }
    for (const auto& sub : key.subKeys()) {
        std::string subPath = path;
        if (!isRoot) subPath += '\\';
        appendEscaped(subPath, sub->name(), false);
        formatKey(*sub, subPath, false, out);
    }
}

// One value line into the key; false when the line cannot be read.
bool parseValueLine(std::string_view line, HiveKey& key) {
    std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank == 0) return false;
    std::string_view tag = line.substr(0, blank);
    std::string_view rest = line.substr(blank + 1);
    std::size_t equals = rest.find('=');
    if (equals == std::string_view::npos) return false;
    std::string name;
    std::string data;
    if (!unescape(rest.substr(0, equals), name) || !unescape(rest.substr(equals + 1), data)) return false;
    std::uint32_t type = 0;
    if (tag == "s") {
        type = kStringType;
        data += '\0';
    } else {
        if (tag.size() > 10) return false;
        std::uint64_t t = 0;
        for (char c : tag) {
            if (c < '0' || c > '9') return false;
            t = t * 10 + static_cast<std::uint64_t>(c - '0');
        }
        if (t > 0xFFFFFFFFu) return false;
        type = static_cast<std::uint32_t>(t);
    }
    key.setValue(name, type, std::move(data));
    return true;
}

long codeFromErrno(int err) {
    switch (err) {
        case EACCES:
        case EPERM:
        case EROFS: return hivecode::kAccessDenied;
        default: return hivecode::kIoFailed;
    }
}

// The permissions of a folder made for a hive file: whoever may read the file may also
// enter the folder (0600 gives 0700, 0644 gives 0755).
mode_t folderModeFor(mode_t fileMode) { return (fileMode | ((fileMode & 0444) >> 2)) & 0777; }

// Makes the folder and any missing folders above it with the given permissions.
long makeFolders(const std::string& folder, mode_t mode) {
    if (folder.empty()) return hivecode::kSuccess;
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return hivecode::kSuccess;
        errno = ENOTDIR;
        return hivecode::kIoFailed;
    }
    std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        long code = makeFolders(folder.substr(0, slash), mode);
        if (code != hivecode::kSuccess) return code;
    }
    if (::mkdir(folder.c_str(), mode) != 0) return errno == EEXIST ? hivecode::kSuccess : codeFromErrno(errno);
    ::chmod(folder.c_str(), mode);  // the creator's umask would narrow it
    return hivecode::kSuccess;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool readAll(int fd, std::string& text) {
    text.clear();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// The hive's lock for one change: released when it goes out of scope.
class LockFile {
public:
    explicit LockFile(const std::string& path, mode_t mode) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
        if (fd_ < 0) {
            error_ = errno;
            code_ = codeFromErrno(error_);
            return;
        }
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                error_ = errno;
                code_ = codeFromErrno(error_);
                return;
            }
        }
    }
    ~LockFile() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the flock
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    long code() const { return code_; }
    int error() const { return error_; }

private:
    int fd_ = -1;
    long code_ = hivecode::kSuccess;
    int error_ = 0;
};

}  // namespace

// ---- HiveKey ---------------------------------------------------------------------

std::string foldKeyName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::vector<std::string> splitKeyPath(std::string_view path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) names.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

HiveKey::HiveKey(std::string name) : name_(std::move(name)) {}

const HiveValue* HiveKey::findValue(std::string_view name) const {
    auto it = valueIndex_.find(foldKeyName(name));
    return it == valueIndex_.end() ? nullptr : &values_[it->second];
}

HiveKey* HiveKey::findSubKey(std::string_view name) const {
    auto it = subKeyIndex_.find(foldKeyName(name));
    return it == subKeyIndex_.end() ? nullptr : subKeys_[it->second].get();
}

const HiveKey* HiveKey::findPath(const std::vector<std::string>& path) const {
    const HiveKey* key = this;
    for (const std::string& name : path) {
        key = key->findSubKey(name);
        if (!key) return nullptr;
    }
    return key;
}

HiveKey* HiveKey::findPath(const std::vector<std::string>& path) {
    return const_cast<HiveKey*>(std::as_const(*this).findPath(path));
}

void HiveKey::setValue(std::string_view name, std::uint32_t type, std::string data) {
    std::string folded = foldKeyName(name);
    auto it = valueIndex_.find(folded);
    if (it != valueIndex_.end()) {
        values_[it->second].type = type;
        values_[it->second].data = std::move(data);
        return;
    }
    valueIndex_.emplace(std::move(folded), values_.size());
    values_.push_back(HiveValue{std::string(name), type, std::move(data)});
}

bool HiveKey::deleteValue(std::string_view name) {
    auto it = valueIndex_.find(foldKeyName(name));
    if (it == valueIndex_.end()) return false;
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(it->second));
    reindexValues();
    return true;
}

HiveKey& HiveKey::subKey(std::string_view name) {
    std::string folded = foldKeyName(name);
    auto it = subKeyIndex_.find(folded);
    if (it != subKeyIndex_.end()) return *subKeys_[it->second];
    subKeyIndex_.emplace(std::move(folded), subKeys_.size());
    subKeys_.push_back(std::make_unique<HiveKey>(std::string(name)));
    return *subKeys_.back();
}

bool HiveKey::deleteSubKey(std::string_view name) {
    auto it = subKeyIndex_.find(foldKeyName(name));
    if (it == subKeyIndex_.end()) return false;
    subKeys_.erase(subKeys_.begin() + static_cast<std::ptrdiff_t>(it->second));
    reindexSubKeys();
    return true;
}

void HiveKey::reindexValues() {
    valueIndex_.clear();
    for (std::size_t i = 0; i < values_.size(); ++i) valueIndex_.emplace(foldKeyName(values_[i].name), i);
}

void HiveKey::reindexSubKeys() {
    subKeyIndex_.clear();
    for (std::size_t i = 0; i < subKeys_.size(); ++i) subKeyIndex_.emplace(foldKeyName(subKeys_[i]->name()), i);
}

// ---- The file text ---------------------------------------------------------------

std::string formatHive(const HiveKey& root) {
    std::string out(kHeader);
    out += '\n';
    formatKey(root, std::string(), true, out);
    return out;
}

std::unique_ptr<HiveKey> parseHive(std::string_view text, int* badLines) {
    auto root = std::make_unique<HiveKey>();
    HiveKey* current = root.get();
    int bad = 0;
    bool first = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            first = false;
            if (line != kHeader) ++bad;
            if (line == kHeader || line.empty()) continue;
        }
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.size() < 2 || line.back() != ']') {
                ++bad;
                current = nullptr;  // the values below it belong to no known key
                continue;
            }
            HiveKey* key = root.get();
            bool ok = true;
            for (const std::string& escaped : splitKeyPath(line.substr(1, line.size() - 2))) {
                std::string name;
                if (!unescape(escaped, name)) {
                    ok = false;
                    break;
                }
                key = &key->subKey(name);
            }
            if (!ok) ++bad;
            current = ok ? key : nullptr;
            continue;
        }
        if (!current || !parseValueLine(line, *current)) ++bad;
    }
    if (badLines) *badLines = bad;
    return root;
}

// ---- Hive ------------------------------------------------------------------------

Hive::Hive(std::string filePath, mode_t mode)
    : path_(std::move(filePath)), mode_(mode), root_(std::make_unique<HiveKey>()) {}

Hive::~Hive() {
    if (heldFd_ >= 0) ::close(heldFd_);
}

const HiveKey& Hive::root() {
    if (!loaded_) {
        load();
    } else {
        std::int64_t now = nowNs();
        if (now - lastCheckNs_ >= kRecheckIntervalNs) {
            lastCheckNs_ = now;
            if (fileChanged(nullptr)) load();
        }
    }
    return *root_;
}

void Hive::refresh() {
    if (!loaded_ || fileChanged(nullptr)) load();
    lastCheckNs_ = nowNs();
}

Hive::Stamp Hive::stampOf(const struct stat& st) {
    Stamp s;
    s.exists = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    return s;
}

bool Hive::fileChanged(Stamp* now) const {
    struct stat st {};
    Stamp s;
    if (::stat(path_.c_str(), &st) == 0) s = stampOf(st);
    if (now) *now = s;
    if (s.exists != stamp_.exists) return true;
    if (!s.exists) return false;
    return s.dev != stamp_.dev || s.ino != stamp_.ino || s.size != stamp_.size ||
           s.mtime.tv_sec != stamp_.mtime.tv_sec || s.mtime.tv_nsec != stamp_.mtime.tv_nsec;
}

void Hive::holdFile(int fd, const Stamp& stamp) {
    if (heldFd_ >= 0 && heldFd_ != fd) ::close(heldFd_);
    heldFd_ = fd;
    stamp_ = stamp;
}

void Hive::load() {
    loaded_ = true;
    lastCheckNs_ = nowNs();
    keptCopy_.clear();
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            root_ = std::make_unique<HiveKey>();
            unreadable_ = false;
            readFailure_.clear();
            badLines_ = 0;
            holdFile(-1, Stamp{});
        } else {
            unreadable_ = true;  // keep what was read before; writes are refused
            readFailure_ = std::strerror(errno);
        }
        return;
    }
    struct stat st {};
    std::string text;
    if (::fstat(fd, &st) != 0 || !readAll(fd, text)) {
        readFailure_ = std::strerror(errno);
        ::close(fd);
        unreadable_ = true;
        return;
    }
    root_ = parseHive(text, &badLines_);
    unreadable_ = false;
    readFailure_.clear();
    holdFile(fd, stampOf(st));
}

long Hive::failed(long code, const std::string& step, int error) {
    writeFailure_ = std::strerror(error);
    if (!step.empty()) writeFailure_ += " (" + step + ")";
    return code;
}

long Hive::repairDamaged(std::string& keptAs) {
    keptAs.clear();
    long code = modify([this](HiveKey&, bool& changed) {
        changed = badLines_ > 0;  // written anew with what could be read
        return hivecode::kSuccess;
    });
    if (code == hivecode::kSuccess) keptAs = keptCopy_;
    return code;
}

// The first name of "<file>.damaged", "<file>.damaged.2", ... that is free, or that holds these
// very bytes already (another program of the user kept them); copied without overwriting.
long Hive::keepDamagedCopy() {
    if (!keptCopy_.empty()) return hivecode::kSuccess;
    std::string text;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !readAll(fd, text)) {
        const int error = errno;
        if (fd >= 0) ::close(fd);
        return failed(hivecode::kIoFailed, "reading the damaged file to keep a copy of it", error);
    }
    ::close(fd);
    for (int n = 1; n < 1000; ++n) {
        const std::string copy = path_ + ".damaged" + (n == 1 ? std::string() : "." + std::to_string(n));
        std::string kept;
        const int existing = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
        if (existing >= 0) {
            const bool same = readAll(existing, kept) && kept == text;
            ::close(existing);
            if (same) {
                keptCopy_ = copy;
                return hivecode::kSuccess;
            }
            continue;
        }
        const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_);
        if (out < 0) {
            const int error = errno;
            if (error == EEXIST) continue;
            return failed(codeFromErrno(error), "keeping a copy of the damaged file as " + copy, error);
        }
        if (!writeAll(out, text) || ::fsync(out) != 0) {
            const int error = errno;
            ::close(out);
            ::unlink(copy.c_str());
            return failed(codeFromErrno(error), "keeping a copy of the damaged file as " + copy, error);
        }
        ::close(out);
        keptCopy_ = copy;
        return hivecode::kSuccess;
    }
    return failed(hivecode::kIoFailed, "keeping a copy of the damaged file: no name is free", EEXIST);
}

long Hive::modify(const Change& change) {
    writeFailure_.clear();
    std::size_t slash = path_.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
        long code = makeFolders(path_.substr(0, slash), folderModeFor(mode_));
        if (code != hivecode::kSuccess) {
            const int error = errno;
            return failed(code, "making its folder", error);
        }
    }
    LockFile lock(path_ + ".lock", mode_);
    if (lock.code() != hivecode::kSuccess) return failed(lock.code(), "making its lock file", lock.error());

    if (!loaded_ || fileChanged(nullptr)) load();
    if (unreadable_) {
        writeFailure_ = readFailure_ + " (reading it)";
        return hivecode::kAccessDenied;
    }

    bool changed = false;
    long code = change(*root_, changed);
    if (changed) {
        if (code == hivecode::kSuccess) code = write();
        if (code != hivecode::kSuccess) load();  // drop a change that did not reach the file
    }
    lastCheckNs_ = nowNs();
    return code;
}

long Hive::write() {
    std::string text = formatHive(*root_);
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode_);
    if (fd < 0) {
        const int error = errno;
        return failed(codeFromErrno(error), "making the new file beside it", error);
    }
    // The new file keeps the permissions of the one it replaces; the first one gets the hive's.
    struct stat old {};
    ::fchmod(fd, heldFd_ >= 0 && ::fstat(heldFd_, &old) == 0 ? old.st_mode & 07777 : mode_);
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return failed(codeFromErrno(error), "", error);
    }
    if (badLines_ > 0 && stamp_.exists) {
        if (const long code = keepDamagedCopy(); code != hivecode::kSuccess) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return code;
        }
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return failed(codeFromErrno(error), "putting the new file in its place", error);
    }
    struct stat st {};
    holdFile(fd, ::fstat(fd, &st) == 0 ? stampOf(st) : Stamp{});
    badLines_ = 0;
    return hivecode::kSuccess;
}

}  // namespace vg
