// The passwords file: what is kept comes back byte for byte, to every program of the user, from
// a file and a folder that only the user can open; and the default store follows the folder of
// the user's settings.
#include "platform/secrets/logic/secret_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/registry/registry.h"
#include "tests/platform/registry/temp_hives.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

class FileSecretStoreTest : public testing::TempHives {
protected:
    // SetUp does not make the "secrets" folder, so the first write through a store on this path
    // has to make it.
    std::string file() const { return folder_ + "/secrets/passwords"; }
    static mode_t modeOf(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        // The mask drops the file type bits: a regular file of mode 0100600 gives 0600. If stat
        // failed, the zeroed struct gives 0, which matches neither mode expected below.
        return st.st_mode & 0777;
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FileSecretStoreTest, KeepsAnySecretByteForByteAndForgetsWhatIsRemoved) {
    FileSecretStore store(file());
    EXPECT_FALSE(store.read("conn-1"));
    // The zero byte is added as a char of its own, because a literal turned into a std::string
    // ends at its first zero byte. The other characters are ones that a line-based or quoted file
    // format has to escape.
    const std::string awkward = std::string("a;b\"c\tline\r\nend\\") + '\0' + "=after";
    store.write("conn-1", awkward);
    store.write("conn-2", "second");
    EXPECT_EQ(store.read("conn-1"), awkward);
    EXPECT_EQ(store.read("conn-2"), "second");

    store.write("conn-1", "changed");
    EXPECT_EQ(store.read("conn-1"), "changed");
    store.remove("conn-1");
    // Removing a name that was never written must pass quietly; an exception here would fail the
    // test.
    store.remove("conn-never-kept");
    EXPECT_FALSE(store.read("conn-1"));
    EXPECT_EQ(store.read("conn-2"), "second");
}

TEST_F(FileSecretStoreTest, OnlyTheUserCanOpenTheFileAndItsFolder) {
    FileSecretStore store(file());
    store.write("conn-1", "hunter2");
    // Both modes are compared exactly, so the usual defaults do not pass: with a umask of 022 a
    // new file gets 0644 and a new folder 0755.
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(modeOf(folder_ + "/secrets"), 0700u);
}

TEST_F(FileSecretStoreTest, TwoProgramsOfTheUserSeeEachOthersPasswords) {
    // Both stores exist before either writes, so a store that read the file only when constructed
    // would miss the other's entry.
    FileSecretStore first(file()), second(file());
    first.write("conn-a", "from the first");
    EXPECT_EQ(second.read("conn-a"), "from the first");
    second.write("conn-b", "from the second");
    EXPECT_EQ(first.read("conn-b"), "from the second");
    // The second store's write must keep what the first wrote; writing back only its own entries
    // would lose conn-a.
    EXPECT_EQ(first.read("conn-a"), "from the first");
}

TEST_F(FileSecretStoreTest, AStoreThatCanNotWriteSaysWhichFileAndWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    fs::create_directories(folder_ + "/locked");
    ::chmod((folder_ + "/locked").c_str(), 0500);
    // Mode 0500 lets the folder be listed and entered, but no file can be made in it, so the write
    // below has to throw.
    FileSecretStore store(folder_ + "/locked/passwords");
    try {
        store.write("conn-1", "x");
        FAIL() << "the write was taken";
    } catch (const SecretStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(folder_ + "/locked/passwords"), std::string::npos) << e.what();
    }
    ::chmod((folder_ + "/locked").c_str(), 0700);
}

TEST_F(FileSecretStoreTest, TheDefaultStoreIsThePasswordsFileBesideTheUsersSettings) {
    EXPECT_EQ(DefaultSecretFile(), folder_ + "/user/passwords");
    secretStore().write("conn-default", "kept");
    // The entry's name stands readable in the file; the password itself is checked through a
    // second store on the same path.
    EXPECT_NE(contents(folder_ + "/user/passwords").find("conn-default"), std::string::npos);
    EXPECT_EQ(FileSecretStore(folder_ + "/user/passwords").read("conn-default"), "kept");

    // Pointed elsewhere, as another test does, the default follows.
    setHiveFolder(HKEY_CURRENT_USER, folder_ + "/other");
    // No store is installed in between: the same call now looks in the folder "other", where
    // nothing has been written, so the password kept under "user" is not found.
    EXPECT_FALSE(secretStore().read("conn-default"));
}

TEST_F(FileSecretStoreTest, AnInstalledStoreServesUntilItIsTakenAway) {
    auto mine = std::make_shared<FileSecretStore>(file());
    // Installing hands back the store that was there before, which has to be put back so that
    // later tests do not get this one.
    const auto previous = installSecretStore(mine);
    // Addresses are compared, so the very object installed must serve, not a copy. The shared
    // pointer held here keeps that address valid after the store is taken away.
    EXPECT_EQ(&secretStore(), mine.get());
    installSecretStore(previous);
    EXPECT_NE(&secretStore(), mine.get());
}

}  // namespace
}  // namespace vg
