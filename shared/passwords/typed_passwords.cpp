#include "shared/passwords/typed_passwords.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/secrets/logic/secret_store.h"

namespace vg {

// The passwords written are held here; what is not held is read from the store beneath.
class TypedPasswords::HeldStore : public SecretStore {
public:
    explicit HeldStore(std::shared_ptr<SecretStore> beneath) : beneath_(std::move(beneath)) {}

    std::string description() const override { return beneath_->description(); }
    std::optional<std::string> read(const std::string& key) override {
        const auto it = held_.find(key);
        if (it != held_.end()) return it->second;
        if (removed_.count(key) != 0) return std::nullopt;
        return beneath_->read(key);
    }
    void write(const std::string& key, const std::string& secret) override { held_[key] = secret; }
    void remove(const std::string& key) override {
        held_.erase(key);
        removed_.insert(key);
    }

    void keep() {
        for (const std::string& key : removed_)
            if (held_.count(key) == 0) beneath_->remove(key);
        for (const auto& [key, secret] : held_)
            if (beneath_->read(key) != secret) beneath_->write(key, secret);
        held_.clear();
        removed_.clear();
    }

private:
    std::shared_ptr<SecretStore> beneath_;
    std::map<std::string, std::string> held_;
    std::set<std::string> removed_;
};

TypedPasswords::TypedPasswords() : previous_(installSecretStore(nullptr)) {
    // Without a store installed, the one in force is the user's passwords file.
    std::shared_ptr<SecretStore> beneath = previous_;
    if (!beneath) beneath = std::make_shared<FileSecretStore>(DefaultSecretFile());
    held_ = std::make_shared<HeldStore>(std::move(beneath));
    installSecretStore(held_);
}

TypedPasswords::~TypedPasswords() { installSecretStore(previous_); }

void TypedPasswords::keep() { held_->keep(); }

}  // namespace vg
