#include "platform/secrets/desktop_secret_store.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/components/library_on_first_use.h"
#include "platform/secrets/keychain/keychain_store.h"
#include "platform/secrets/logic/secret_store.h"

namespace vg {

namespace {

// The desktop's store from its library, loaded from the folder of the tree's libraries through
// the program's RUNPATH; nothing when no Secret Service runs, or why when the library cannot
// serve.
std::shared_ptr<SecretStore> loadDesktopStore(std::shared_ptr<FileSecretStore> file, std::string& why) {
    LibraryOnFirstUse opened(kKeychainLibraryFile, "The desktop's secret store");
    const auto* library = opened.table<KeychainLibrary>(kKeychainLibraryEntry, kKeychainLibraryVersion);
    if (library == nullptr) {
        why = opened.why();
        return nullptr;
    }
    return library->desktopStore(std::move(file));
}

// Chooses the store on its first use and hands every call on to it. Where the desktop's store
// cannot be loaded, the passwords file keeps the passwords, as where no Secret Service runs.
class ChoosingSecretStore : public SecretStore {
public:
    std::string description() const override { return chosen().description(); }
    std::optional<std::string> read(const std::string& key) override { return chosen().read(key); }
    void write(const std::string& key, const std::string& secret) override { chosen().write(key, secret); }
    void remove(const std::string& key) override { chosen().remove(key); }

private:
    SecretStore& chosen() const {
        if (!chosen_) {
            auto file = std::make_shared<FileSecretStore>(DefaultSecretFile());
            std::string why;
            chosen_ = loadDesktopStore(file, why);
            if (!chosen_) chosen_ = file;
        }
        return *chosen_;
    }

    mutable std::shared_ptr<SecretStore> chosen_;
};

}  // namespace

void InstallDesktopSecretStore() { installSecretStore(std::make_shared<ChoosingSecretStore>()); }

}  // namespace vg
