// One registry hive: a tree of keys and values kept in one text file, shared by every
// process of the user. Reads come from memory; writes are locked and atomic.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

struct stat;

namespace vg {

// ---- Values and keys -------------------------------------------------------------

struct HiveValue {
    std::string name;
    std::uint32_t type = 0;  // the registry's value type (1 = string, 3 = binary, 4 = 32-bit number)
    std::string data;        // the raw bytes; a string value ends with its NUL
};

// A key: its values and sub-keys in the order they were made. Names are matched
// without regard to ASCII letter case and keep the case they were made with.
class HiveKey {
public:
    explicit HiveKey(std::string name = {});

    const std::string& name() const { return name_; }
    const std::vector<HiveValue>& values() const { return values_; }
    const std::vector<std::unique_ptr<HiveKey>>& subKeys() const { return subKeys_; }

    const HiveValue* findValue(std::string_view name) const;
    HiveKey* findSubKey(std::string_view name) const;
    // The key at the end of a path of names below this one, or null.
    const HiveKey* findPath(const std::vector<std::string>& path) const;
    HiveKey* findPath(const std::vector<std::string>& path);

    // Adds the value at the end, or replaces the data and type of the one of that name.
    void setValue(std::string_view name, std::uint32_t type, std::string data);
    bool deleteValue(std::string_view name);
    // The sub-key of that name, made at the end when it is not there.
    HiveKey& subKey(std::string_view name);
    bool deleteSubKey(std::string_view name);

private:
    void reindexValues();
    void reindexSubKeys();

    std::string name_;
    std::vector<HiveValue> values_;
    std::vector<std::unique_ptr<HiveKey>> subKeys_;
    std::unordered_map<std::string, std::size_t> valueIndex_;   // folded name -> position
    std::unordered_map<std::string, std::size_t> subKeyIndex_;  // folded name -> position
};

// The name as it is compared: ASCII letters in lower case.
std::string foldKeyName(std::string_view name);
// "a\b\c" as its names; empty names (from doubled or outer "\") are dropped.
std::vector<std::string> splitKeyPath(std::string_view path);

// ---- The file --------------------------------------------------------------------

// The hive file's text for a tree, and the tree read from such a text. Lines that
// cannot be read are skipped and counted in badLines.
std::string formatHive(const HiveKey& root);
std::unique_ptr<HiveKey> parseHive(std::string_view text, int* badLines = nullptr);

// Result codes of the hive's file work (the registry's codes).
namespace hivecode {
inline constexpr long kSuccess = 0;
inline constexpr long kAccessDenied = 5;
inline constexpr long kIoFailed = 1016;
}  // namespace hivecode

class Hive {
public:
    // mode: the permissions of a hive file that the first write makes; the folders that it
    // makes get the same, with the right to enter added wherever the file may be read.
    explicit Hive(std::string filePath, mode_t mode = 0600);
    ~Hive();
    Hive(const Hive&) = delete;
    Hive& operator=(const Hive&) = delete;

    const std::string& filePath() const { return path_; }

    // The tree as it stands, read again first when the file has changed (the file is
    // looked at no more often than once in kRecheckInterval).
    const HiveKey& root();
    // Looks at the file now, whatever the interval.
    void refresh();

    // One change, made under the hive's lock on the latest file and written back
    // atomically. The change returns a registry code and sets changed when it altered
    // the tree; the file is written only for code 0 with changed set. A change that
    // fails after altering the tree, or a write that fails, gives its code, and the tree
    // is read again from the file.
    using Change = std::function<long(HiveKey& root, bool& changed)>;
    long modify(const Change& change);

    // A damaged file (lines that could not be read): a copy of it is kept beside the hive before
    // the first write replaces it, as "<file>.damaged", or where a copy with other bytes already
    // has that name, "<file>.damaged.2" and so on: a kept copy is never overwritten.
    int damagedLines() const { return badLines_; }
    // Writes a damaged file anew with what could be read of it, once a copy is kept; the kept
    // copy's path, or empty when the file was not damaged or could not be written (the code).
    long repairDamaged(std::string& keptAs);

    // Why the file could not be read ("Permission denied", "Is a directory"); empty when it was
    // read or is not there.
    const std::string& readFailure() const { return readFailure_; }
    // Why the last change could not reach the file, in the system's words and the step that failed
    // where it was not the writing itself ("Permission denied (making the new file beside it)");
    // empty after one that did.
    const std::string& writeFailure() const { return writeFailure_; }

    static constexpr std::int64_t kRecheckIntervalNs = 2'000'000;

private:
    struct Stamp {
        bool exists = false;
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        timespec mtime{};
    };

    static Stamp stampOf(const struct stat& st);
    bool fileChanged(Stamp* now) const;
    void load();
    long write();
    void holdFile(int fd, const Stamp& stamp);
    long keepDamagedCopy();
    long failed(long code, const std::string& step, int error);

    std::string path_;
    mode_t mode_;
    std::unique_ptr<HiveKey> root_;
    Stamp stamp_;
    int heldFd_ = -1;  // the file last read or written, kept open so its inode stays unique
    bool loaded_ = false;
    bool unreadable_ = false;  // the file is there but could not be read: writes are refused
    std::string readFailure_;
    std::string writeFailure_;
    int badLines_ = 0;
    std::string keptCopy_;  // the copy kept of the damaged file last read
    std::int64_t lastCheckNs_ = 0;
};

}  // namespace vg

#pragma GCC visibility pop
