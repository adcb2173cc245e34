// Registry handles over the hive files. A handle names a root and a path of key names;
// the path is looked up again at every call, so a key that another process deleted is
// reported (kKeyDeleted) rather than read from a stale copy.
#include "platform/registry/registry.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/registry/hive.h"

namespace vg {
namespace {

// Gives the registry's calls their effect by turning a handle into a root index and a path, then
// walking that path in the root's hive. Reads go through the hive's root(), which may first read
// the file again; changes run as a function inside Hive::modify, so they look the key up in the
// latest tree under the hive's lock. Handles, folder choices and hives share one process-wide
// state, and a hive is made at its first use. A folder is therefore best chosen before the first
// access, since choosing one later drops the hive in use.
constexpr int kRootCount = 2;  // HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE

struct OpenKey {
    int root = 0;
    std::vector<std::string> path;
};

// Arrays here are indexed by rootIndex: 0 for the user, 1 for the machine.
struct RegistryState {
    std::string folders[kRootCount];  // set by setHiveFolder; "" for the default
    std::unique_ptr<Hive> hives[kRootCount];
    // Entries hold no pointer into a tree. A handle to a deleted key stays here until it is
    // closed, and works again if a key is made anew at the same path.
    std::unordered_map<RegKey, OpenKey> handles;
    RegKey nextHandle = 1;
};

RegistryState& state() {
    // Built at the first call, so code that runs during static initialization elsewhere can
    // already use the registry.
    static RegistryState s;
    return s;
}

int rootIndex(RegKey key) {
    if (key == HKEY_CURRENT_USER) return 0;
    if (key == HKEY_LOCAL_MACHINE) return 1;
    return -1;
}

// Covers the sixteen numbers 0x80000000 to 0x8000000F, though only two of them have a hive;
// resolve refuses the others.
bool isPredefined(RegKey key) { return key >= HKEY_CLASSES_ROOT && key <= HKEY_CLASSES_ROOT + 0x0F; }

std::string absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    // An empty value fails this test too, as its first character is the NUL, so unset, empty and
    // relative all come back as "".
    if (!v || v[0] != '/') return {};
    return v;
}

std::string homeFolder() {
    std::string home = absoluteEnv("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string defaultFolder(int root) {
    if (root == 0) {
        std::string config = absoluteEnv("XDG_CONFIG_HOME");
        if (config.empty()) config = homeFolder() + "/.config";
        return config + "/varigram";
    }
    const char* machine = std::getenv("VARIGRAM_MACHINE_DIR");
    return machine && machine[0] ? std::string(machine) : std::string(kMachineSettingsFolder);
}

// A folder that was set wins over the environment.
std::string hiveFileIn(int root) {
    RegistryState& s = state();
    const std::string folder = s.folders[root].empty() ? defaultFolder(root) : s.folders[root];
    return folder + (root == 0 ? std::string("/user.hive") : std::string("/") + kMachineHiveFileName);
}

// The path is settled when the hive is made, so a later change of the environment has no effect on
// it until setHiveFolder drops it. The user's file is private to its owner (0600, folders made for
// it 0700); the machine's can be read by everyone (0644, folders 0755).
Hive& hiveAt(int root) {
    RegistryState& s = state();
    if (!s.hives[root]) s.hives[root] = std::make_unique<Hive>(hiveFileIn(root), root == 0 ? 0600 : 0644);
    return *s.hives[root];
}

// The root and path that a handle stands for.
long resolve(RegKey key, OpenKey& out) {
    if (isPredefined(key)) {
        int root = rootIndex(key);
        if (root < 0) return regcode::kInvalidHandle;
        out = OpenKey{root, {}};
        return regcode::kSuccess;
    }
    auto it = state().handles.find(key);
    if (it == state().handles.end()) return regcode::kInvalidHandle;
    // A copy, so callers may extend the path without altering what the handle stands for.
    out = it->second;
    return regcode::kSuccess;
}

RegKey addHandle(OpenKey key) {
    RegistryState& s = state();
    RegKey handle = s.nextHandle++;
    // Handles and predefined roots share one range of numbers, and resolve tests for a root first;
    // at 0x80000000 the counter goes back to 1.
    if (s.nextHandle >= HKEY_CLASSES_ROOT) s.nextHandle = 1;
    while (s.handles.count(handle)) handle = s.nextHandle++;
    s.handles.emplace(handle, std::move(key));
    return handle;
}

// The key of an open handle as the hive now holds it; null when it has been deleted.
const HiveKey* currentKey(const OpenKey& key) { return hiveAt(key.root).root().findPath(key.path); }

HiveKey* findForChange(HiveKey& root, const std::vector<std::string>& path) { return root.findPath(path); }

}  // namespace

// ---- Keys ------------------------------------------------------------------------

long regOpenKey(RegKey parent, std::string_view subKey, RegKey& result) {
    OpenKey key;
    if (long code = resolve(parent, key); code != regcode::kSuccess) return code;
    // One reference serves both lookups below, so they see the same tree; a second root() call
    // might read a changed file in between.
    const HiveKey& root = hiveAt(key.root).root();
    // Looked up apart from the sub-key to tell a parent that is gone (kKeyDeleted) from a child
    // that was never there (kFileNotFound).
    if (!root.findPath(key.path)) return regcode::kKeyDeleted;
    for (std::string& name : splitKeyPath(subKey)) key.path.push_back(std::move(name));
    if (!root.findPath(key.path)) return regcode::kFileNotFound;
    result = addHandle(std::move(key));
    return regcode::kSuccess;
}

long regCreateKey(RegKey parent, std::string_view subKey, RegKey& result) {
    OpenKey key;
    if (long code = resolve(parent, key); code != regcode::kSuccess) return code;
    std::vector<std::string> below = splitKeyPath(subKey);
    // When every level exists, changed stays false and the file isn't written. For "a\b\c" with
    // only "a" present, "b" and "c" are made in a single write.
    long code = hiveAt(key.root).modify([&](HiveKey& root, bool& changed) {
        HiveKey* k = findForChange(root, key.path);
        if (!k) return regcode::kKeyDeleted;
        for (const std::string& name : below) {
            if (HiveKey* existing = k->findSubKey(name)) {
                k = existing;
            } else {
                k = &k->subKey(name);
                changed = true;
            }
        }
        return regcode::kSuccess;
    });
    if (code != regcode::kSuccess) return code;
    // The names are moved out only now because the change above reads them by reference.
    for (std::string& name : below) key.path.push_back(std::move(name));
    result = addHandle(std::move(key));
    return regcode::kSuccess;
}

// Closing a predefined root does nothing and succeeds. Closing forgets the handle only; the key
// itself stays.
long regCloseKey(RegKey key) {
    if (isPredefined(key)) return regcode::kSuccess;
    return state().handles.erase(key) ? regcode::kSuccess : regcode::kInvalidHandle;
}

long regDeleteKey(RegKey parent, std::string_view subKey) {
    OpenKey key;
    if (long code = resolve(parent, key); code != regcode::kSuccess) return code;
    std::vector<std::string> below = splitKeyPath(subKey);
    // An empty path would name the parent itself, which has to be deleted by name from its own
    // parent; a root therefore can't be deleted.
    if (below.empty()) return regcode::kInvalidParameter;
    std::string last = below.back();
    below.pop_back();
    return hiveAt(key.root).modify([&](HiveKey& root, bool& changed) {
        HiveKey* k = findForChange(root, key.path);
        if (!k) return regcode::kKeyDeleted;
        // For "a\b", below is now just "a" and last is "b": this finds "a", and "b" is deleted
        // from it. A missing level on the way gives kFileNotFound, like a missing last name.
        k = findForChange(*k, below);
        if (!k || !k->deleteSubKey(last)) return regcode::kFileNotFound;
        changed = true;
        return regcode::kSuccess;
    });
}

long regEnumKey(RegKey key, std::uint32_t index, std::string& name, std::size_t nameCapacity) {
    OpenKey open;
    if (long code = resolve(key, open); code != regcode::kSuccess) return code;
    const HiveKey* k = currentKey(open);
    if (!k) return regcode::kKeyDeleted;
    // The index counts positions in the tree as it is at this call, so a key added or deleted
    // between two calls can change what an index names.
    if (index >= k->subKeys().size()) return regcode::kNoMoreItems;
    const std::string& found = k->subKeys()[index]->name();
    // "abc" needs a capacity of 4. The name is left as given when it doesn't fit.
    if (found.size() + 1 > nameCapacity) return regcode::kMoreData;
    name = found;
    return regcode::kSuccess;
}

// ---- Values ----------------------------------------------------------------------

long regQueryValue(RegKey key, std::string_view valueName, RegData& data, std::size_t capacity) {
    OpenKey open;
    if (long code = resolve(key, open); code != regcode::kSuccess) return code;
    const HiveKey* k = currentKey(open);
    if (!k) return regcode::kKeyDeleted;
    const HiveValue* v = k->findValue(valueName);
    if (!v) return regcode::kFileNotFound;
    // Counts stored bytes, so the string "abc" needs 4 with its NUL, and an exact fit is accepted.
    if (v->data.size() > capacity) return regcode::kMoreData;
    data.type = v->type;
    data.bytes = v->data;
    return regcode::kSuccess;
}

long regSetValue(RegKey key, std::string_view valueName, const RegData& data) {
    OpenKey open;
    if (long code = resolve(key, open); code != regcode::kSuccess) return code;
    return hiveAt(open.root).modify([&](HiveKey& root, bool& changed) {
        HiveKey* k = findForChange(root, open.path);
        if (!k) return regcode::kKeyDeleted;
        const HiveValue* old = k->findValue(valueName);
        // Setting the same type and bytes again succeeds without rewriting the file.
        if (old && old->type == data.type && old->data == data.bytes) return regcode::kSuccess;  // nothing to write
        k->setValue(valueName, data.type, data.bytes);
        changed = true;
        return regcode::kSuccess;
    });
}

long regSetStringValue(RegKey key, std::string_view valueName, std::string_view text) {
    RegData data{regtype::kString, std::string(text)};
    // Added whatever the text holds, so an empty text is stored as one byte.
    data.bytes += '\0';
    return regSetValue(key, valueName, data);
}

long regDeleteValue(RegKey key, std::string_view valueName) {
    OpenKey open;
    if (long code = resolve(key, open); code != regcode::kSuccess) return code;
    return hiveAt(open.root).modify([&](HiveKey& root, bool& changed) {
        HiveKey* k = findForChange(root, open.path);
        if (!k) return regcode::kKeyDeleted;
        if (!k->deleteValue(valueName)) return regcode::kFileNotFound;
        changed = true;
        return regcode::kSuccess;
    });
}

long regEnumValue(RegKey key, std::uint32_t index, std::string& name, std::size_t nameCapacity, RegData& data,
                  std::size_t dataCapacity) {
    OpenKey open;
    if (long code = resolve(key, open); code != regcode::kSuccess) return code;
    const HiveKey* k = currentKey(open);
    if (!k) return regcode::kKeyDeleted;
    if (index >= k->values().size()) return regcode::kNoMoreItems;
    const HiveValue& v = k->values()[index];
    // Both sizes are checked before either output is touched, so the caller never gets a name
    // without its data.
    if (v.name.size() + 1 > nameCapacity || v.data.size() > dataCapacity) return regcode::kMoreData;
    name = v.name;
    data.type = v.type;
    data.bytes = v.data;
    return regcode::kSuccess;
}

// ---- Where the hives live --------------------------------------------------------

std::string hiveFolder(RegKey root) {
    int i = rootIndex(root);
    if (i < 0) return {};
    const std::string& set = state().folders[i];
    return set.empty() ? defaultFolder(i) : set;
}

std::string hiveFile(RegKey root) {
    const int i = rootIndex(root);
    return i < 0 ? std::string() : hiveFileIn(i);
}

// Open handles survive, as they hold only root and path, and are looked up in the new hive from
// then on. A pointer or reference to the old hive, such as one from registryHive, is dead after
// this.
void setHiveFolder(RegKey root, std::string folder) {
    int i = rootIndex(root);
    if (i < 0) return;
    state().folders[i] = std::move(folder);
    state().hives[i].reset();
}

Hive* registryHive(RegKey root) {
    int i = rootIndex(root);
    return i < 0 ? nullptr : &hiveAt(i);
}

// ---- The machine settings of an installation -------------------------------------

std::string InstallationMachineFolder(const std::string& programFolder) {
    namespace fs = std::filesystem;
    fs::path programs = fs::path(programFolder).lexically_normal();
    // A trailing slash leaves an empty last part, and without this step parent_path would only
    // strip the slash.
    if (!programs.has_filename()) programs = programs.parent_path();  // "/usr/bin/" names /usr/bin
    fs::path prefix = programs.parent_path();
    // Only a last part of exactly "usr" is dropped: /usr/local/bin gives /usr/local/etc/varigram.
    if (prefix.filename() == "usr") prefix = prefix.parent_path();
    return (prefix / "etc" / "varigram").string();
}

void UseMachineSettingsOfProgram(const std::string& programFolder, const std::string& machineFolder) {
    namespace fs = std::filesystem;
    // Leaves the folder setting untouched; defaultFolder reads the variable itself when no folder
    // is set.
    if (const char* chosen = std::getenv("VARIGRAM_MACHINE_DIR"); chosen != nullptr && chosen[0] != '\0') return;
    std::error_code error;
    std::string folder = machineFolder;
    // With the error argument a failed look, such as a folder that may not be entered, counts as
    // no hive instead of throwing.
    if (!fs::exists(fs::path(machineFolder) / kMachineHiveFileName, error)) {
        const std::string own = InstallationMachineFolder(programFolder);
        if (fs::exists(fs::path(own) / kMachineHiveFileName, error)) folder = own;
    }
    // The machine's own folder is stored as "", which keeps the root on its default.
    setHiveFolder(HKEY_LOCAL_MACHINE, folder == kMachineSettingsFolder ? std::string() : folder);
}

void UseMachineSettingsOfThisProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the program's path the machine root stays as it was.
    if (error || self.empty()) return;
    UseMachineSettingsOfProgram(self.parent_path().string());
}

}  // namespace vg
