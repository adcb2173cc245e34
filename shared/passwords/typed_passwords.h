// The passwords typed while a connection wizard runs (its Show, Test and Next all keep the
// string's passwords): held in memory over the store in force, so that the wizard's tools find
// them, and written to that store only when the wizard finishes with the link kept. A wizard
// cancelled, and a password typed wrong and typed again, leave nothing in the store.
#pragma once

#include <memory>

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg {

class SecretStore;

class TypedPasswords {
public:
    // Holds every password kept from now on, until keep() or the end of the scope.
    TypedPasswords();
    // Puts back the store there was; what was not kept is forgotten.
    ~TypedPasswords();
    TypedPasswords(const TypedPasswords&) = delete;
    TypedPasswords& operator=(const TypedPasswords&) = delete;

    // Writes the passwords held to the store beneath (SecretStoreError when it refuses one).
    void keep();

private:
    class HeldStore;
    std::shared_ptr<SecretStore> previous_;
    std::shared_ptr<HeldStore> held_;
};

}  // namespace vg

#pragma GCC visibility pop
