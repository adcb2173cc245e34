// Where the passwords typed for connections are kept: the desktop's secret store where one runs,
// otherwise a file in the user's configuration folder that only the user can read. An entry is
// found by a key of the program's own making; chart files, undo files and settings hold only
// such a key, never the password.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

// The store could not be reached or refused the change; the text says which store and why.
class SecretStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // What the store is, for messages ("the desktop's secret store", "the file /home/...").
    virtual std::string description() const = 0;
    // The secret kept under the key; nothing when the store holds none under it.
    virtual std::optional<std::string> read(const std::string& key) = 0;
    virtual void write(const std::string& key, const std::string& secret) = 0;
    // Removes the entry; a key without one is no error.
    virtual void remove(const std::string& key) = 0;
};

// Secrets in a file of their own, readable and writable by its owner alone (mode 0600, in a
// folder of mode 0700), written under a lock and atomically, so that two running programs lose
// nothing.
class FileSecretStore : public SecretStore {
public:
    explicit FileSecretStore(std::string filePath);
    ~FileSecretStore() override;

    const std::string& filePath() const;

    std::string description() const override;
    std::optional<std::string> read(const std::string& key) override;
    void write(const std::string& key, const std::string& secret) override;
    void remove(const std::string& key) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The passwords file beside the user's settings: "passwords" in the folder of the user's hive
// ($XDG_CONFIG_HOME/varigram, or wherever the user's settings have been pointed).
std::string DefaultSecretFile();

// The store in force: the one installed, otherwise a file store on DefaultSecretFile() as it
// is at the moment of the call.
SecretStore& secretStore();
// Installs a store for the whole process (null goes back to the default) and returns the one
// it replaces.
std::shared_ptr<SecretStore> installSecretStore(std::shared_ptr<SecretStore> store);

}  // namespace vg

#pragma GCC visibility pop
