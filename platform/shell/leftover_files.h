// Files that a run makes for its own use beside other files or in the temporary folder, held in
// use by their maker so that what a killed run left behind can be told from what a running copy
// is writing, whatever became of the process id in their names.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The start of the name of such a file: the prefix, this process's id and "-" ("vgu4711-").
// Six letters or digits complete it.
std::string OwnedNamePrefix(std::string_view prefix);

// The process id in a name that is the prefix, a process id, "-" and six letters or digits;
// nothing for any other name.
std::optional<pid_t> OwnedNameProcess(std::string_view name, std::string_view prefix);

// Marks an open file as in use: an exclusive lock on it, held until the file's last
// descriptor closes. False when another process holds it.
bool HoldFileInUse(int fd);

// A new, empty file (mode 0600) in folder, named OwnedNamePrefix(prefix) and six letters or
// digits, held in use from before it has its name, so that no clean-up ever finds it free. The
// descriptor stays open for the caller, who closes it (which lets the file go).
struct HeldFile {
    int fd = -1;
    std::string path;
};
// Nothing, with errno set, when no such file could be made.
std::optional<HeldFile> MakeHeldFile(const std::string& folder, std::string_view prefix);

// Removes folder/name when it is a leftover of a killed run: a name of the form above, a
// regular file of this user (of anyone for root) that its owner may still write, and that
// nobody holds in use. True when it was removed.
//
// A file without its owner's write permission is one that a run keeps on purpose. The process
// id in the name decides nothing: ids are used again, and a copy on another machine that shares
// the folder has ids of its own; a running copy holds its files in use, and its lock is seen
// wherever the file is.
bool RemoveIfLeftover(const std::string& folder, const std::string& name, std::string_view prefix);

// Every leftover in folder whose name begins with prefix; the paths removed.
std::vector<std::string> RemoveLeftoverFiles(const std::string& folder, std::string_view prefix);

}  // namespace vg

#pragma GCC visibility pop
