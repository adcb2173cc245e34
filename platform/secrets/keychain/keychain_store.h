// The desktop's secret store (the Secret Service of the session, through QtKeychain) behind the
// program's secret-store interface: a library of its own, which the program loads when a
// password is first read or kept (platform/secrets/desktop_secret_store.h), so that a start that
// keeps no password loads neither QtKeychain nor connects to the session's bus.
#pragma once

#include <memory>
#include <string>

#include "platform/secrets/logic/secret_store.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// Entries under the service name "Varigram". A secret found only in the passwords file (kept
// there while no secret store ran) is read from it and moved into the desktop's store.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(std::shared_ptr<FileSecretStore> file);

    std::string description() const override;
    std::optional<std::string> read(const std::string& key) override;
    void write(const std::string& key, const std::string& secret) override;
    void remove(const std::string& key) override;

private:
    std::shared_ptr<FileSecretStore> file_;
};

// Whether the session runs a Secret Service (its name is owned on the session bus). A session
// without a bus has none; no bus is started to ask.
bool SecretServiceRuns();

// The version of the library's entry; a library of another version is refused.
inline constexpr int kKeychainLibraryVersion = 1;
// The library's file, in the folder of the tree's libraries, and its entry.
inline constexpr const char* kKeychainLibraryFile = "libplatform_secrets_keychain_qt.so";
inline constexpr const char* kKeychainLibraryEntry = "vg_keychain_library";

struct KeychainLibrary {
    int version = 0;
    // The desktop's store over the passwords file when a Secret Service runs; nothing otherwise.
    std::shared_ptr<SecretStore> (*desktopStore)(std::shared_ptr<FileSecretStore> file) = nullptr;
};

}  // namespace vg

extern "C" const vg::KeychainLibrary* vg_keychain_library();

#pragma GCC visibility pop
