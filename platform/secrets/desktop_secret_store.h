// The choice of secret store at start-up: the desktop's secret store where the session runs a
// Secret Service, otherwise the passwords file. The choice is made when a password is first read
// or kept, not at start-up: only then is the desktop's store loaded (keychain/keychain_store.h)
// and the session's bus asked, so that a start that keeps no password does neither.
#pragma once

#include <string>

namespace vg {

// Installs the store that chooses on its first use. Call once the application object exists.
void InstallDesktopSecretStore();

}  // namespace vg
