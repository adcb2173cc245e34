// The user's password store, as a file of the test's for as long as this lives: the program
// keeps and reads the passwords typed for connections there, and the test counts its entries.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry/hive.h"
#include "platform/secrets/logic/secret_store.h"

namespace vg::testing {

class PasswordFile {
public:
    explicit PasswordFile(std::string path)
        : path_(std::move(path)),
          store_(std::make_shared<FileSecretStore>(path_)),
          previous_(installSecretStore(store_)) {}
    ~PasswordFile() { installSecretStore(previous_); }
    PasswordFile(const PasswordFile&) = delete;
    PasswordFile& operator=(const PasswordFile&) = delete;

    // The keys of the entries the file holds.
    std::vector<std::string> keys() const {
        std::vector<std::string> names;
        Hive hive(path_);
        if (const HiveKey* kept = hive.root().findSubKey("Passwords"))
            for (const HiveValue& value : kept->values()) names.push_back(value.name);
        return names;
    }
    std::size_t entries() const { return keys().size(); }
    // Each entry's key and the password it holds.
    using Entries = std::map<std::string, std::optional<std::string>>;
    Entries contents() const {
        Entries kept;
        for (const std::string& key : keys()) kept[key] = store_->read(key);
        return kept;
    }

private:
    std::string path_;
    std::shared_ptr<FileSecretStore> store_;
    std::shared_ptr<SecretStore> previous_;
};

}  // namespace vg::testing
