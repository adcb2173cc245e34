// The choice of store at start-up: where the session runs no Secret Service (as in tests and in
// a run without a desktop), passwords go to the passwords file beside the user's settings.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>

#include "platform/registry/registry.h"
#include "platform/secrets/desktop_secret_store.h"
#include "platform/secrets/keychain/keychain_store.h"
#include "platform/secrets/logic/secret_store.h"
#include "tests/platform/registry/temp_hives.h"

namespace vg {
namespace {

class DesktopSecretStoreTest : public testing::TempHives {};

TEST_F(DesktopSecretStoreTest, WithoutASecretServiceThePasswordsFileIsInstalled) {
    // A session bus that is not there: no Secret Service can answer on it.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder_ + "/no-bus").c_str(), 1);
    EXPECT_FALSE(SecretServiceRuns());
    InstallDesktopSecretStore();
    EXPECT_EQ(secretStore().description(), "the file " + folder_ + "/user/passwords");
    secretStore().write("conn-1", "kept");
    EXPECT_EQ(FileSecretStore(folder_ + "/user/passwords").read("conn-1"), "kept");
    installSecretStore(nullptr);
}

}  // namespace
}  // namespace vg
