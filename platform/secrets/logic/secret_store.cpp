// The file store keeps its entries as the values of one key of a hive file of its own, which
// gives it the hive's lock, its atomic writes and its escaping of any byte.
#include "platform/secrets/logic/secret_store.h"

#include <mutex>

#include "platform/registry/hive.h"
#include "platform/registry/registry.h"
#include "runtime/seams.h"

namespace vg {

namespace {

constexpr const char* kPasswordsKey = "Passwords";
constexpr std::uint32_t kBinaryValue = 3;  // any bytes, a NUL among them

std::string hiveFailure(const std::string& file, long code) {
    switch (code) {
        case hivecode::kAccessDenied: return "the file " + file + " can not be read or written (access denied)";
        default: return "the file " + file + " could not be written (error " + std::to_string(code) + ")";
    }
}

}  // namespace

// Keeps the hive's type out of the header. The mode 0600 is handed to the hive with the path, so
// the file is for its owner alone.
struct FileSecretStore::Impl {
    explicit Impl(std::string path) : hive(std::move(path), 0600) {}
    Hive hive;
};

FileSecretStore::FileSecretStore(std::string filePath) : impl_(std::make_unique<Impl>(std::move(filePath))) {}
// Defined here, where Impl is complete, because the unique_ptr must be able to delete it.
FileSecretStore::~FileSecretStore() = default;

const std::string& FileSecretStore::filePath() const { return impl_->hive.filePath(); }

std::string FileSecretStore::description() const { return "the file " + filePath(); }

std::optional<std::string> FileSecretStore::read(const std::string& key) {
    // The tree is held in memory, so it is refreshed before the look-up to take in what another
    // program has written to the file.
    impl_->hive.refresh();
    const HiveKey* passwords = impl_->hive.root().findSubKey(kPasswordsKey);
    if (passwords == nullptr) return std::nullopt;
    const HiveValue* value = passwords->findValue(key);
    if (value == nullptr) return std::nullopt;
    // The bytes are given back whole, NULs included. An empty secret is returned as an empty
    // string, which differs from no entry at all.
    return value->data;
}

void FileSecretStore::write(const std::string& key, const std::string& secret) {
    const long code = impl_->hive.modify([&](HiveKey& root, bool& changed) {
        // The key is made when it is missing. A new key holds no value, so the early return below
        // cannot leave it behind unmarked.
        HiveKey& passwords = root.subKey(kPasswordsKey);
        const HiveValue* old = passwords.findValue(key);
        if (old != nullptr && old->type == kBinaryValue && old->data == secret) return hivecode::kSuccess;
        passwords.setValue(key, kBinaryValue, secret);
        changed = true;
        return hivecode::kSuccess;
    });
    if (code != hivecode::kSuccess) throw SecretStoreError(hiveFailure(filePath(), code));
}

void FileSecretStore::remove(const std::string& key) {
    const long code = impl_->hive.modify([&](HiveKey& root, bool& changed) {
        HiveKey* passwords = root.findSubKey(kPasswordsKey);
        // A missing key or entry leaves the flag false and the call still succeeds.
        changed = passwords != nullptr && passwords->deleteValue(key);
        return hivecode::kSuccess;
    });
    if (code != hivecode::kSuccess) throw SecretStoreError(hiveFailure(filePath(), code));
}

std::string DefaultSecretFile() { return hiveFolder(HKEY_CURRENT_USER) + "/passwords"; }

namespace {

// The mutex guards both the installed store and the fallback, which serves only while none is
// installed.
struct StoreInForce {
    std::mutex mutex;
    Hook<std::shared_ptr<SecretStore>> installed{"installSecretStore"};
    std::unique_ptr<FileSecretStore> fallback;
};

StoreInForce storeInForce;

}  // namespace

// The lock covers the choice, not the calls then made on the store. Ask again for each use rather
// than keep the reference, since a later call or install may replace the store behind it.
SecretStore& secretStore() {
    StoreInForce& s = storeInForce;
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (s.installed.filled()) return *s.installed.get();
    // The default follows the user's settings folder, which tests point elsewhere.
    const std::string file = DefaultSecretFile();
    // The same path reuses the file store; another path builds a new one and destroys the old.
    if (!s.fallback || s.fallback->filePath() != file) s.fallback = std::make_unique<FileSecretStore>(file);
    return *s.fallback;
}

std::shared_ptr<SecretStore> installSecretStore(std::shared_ptr<SecretStore> store) {
    StoreInForce& s = storeInForce;
    const std::lock_guard<std::mutex> lock(s.mutex);
    // The fallback is left as it is, so it can serve again after a null store is installed. The
    // replaced store passes to the caller.
    return s.installed.install(std::move(store));
}

}  // namespace vg
