// The desktop's secret store (the Secret Service of the session, through QtKeychain) behind
// the program's secret-store interface, and the choice between it and the passwords file.
#pragma once

#include <memory>
#include <string>

#include "platform/secrets/logic/secret_store.h"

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

// Installs the desktop's store when a Secret Service runs and the passwords file otherwise;
// the description of the store installed. Call once the application object exists.
std::string InstallDesktopSecretStore();

}  // namespace vg
