// Registry handles over the hive files: codes, order, buffers, deleted keys, locations.
#include "platform/registry/registry.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/platform/registry/temp_hives.h"

namespace vg {
namespace {

using RegistryHandles = testing::TempHives;

// Builds the bytes expected for a stored string, whose terminating NUL counts as part of the data.
std::string sz(std::string_view text) { return std::string(text) + '\0'; }

TEST_F(RegistryHandles, OpensOnlyWhatExistsAndWritesTheHandleOnlyOnSuccess) {
    // A recognisable number, so that a failed open which wrote to the handle would show in the
    // next check.
    RegKey h = 12345;
    EXPECT_EQ(regOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor", h), regcode::kFileNotFound);
    EXPECT_EQ(h, 12345u);
    // Creating makes all the missing levels of the path in one call, whereas the open above failed
    // without making any.
    ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\StartUp", h), regcode::kSuccess);
    EXPECT_EQ(regCloseKey(h), regcode::kSuccess);
    // A closed handle is no longer known, so closing it twice is reported and does no harm to
    // other handles.
    EXPECT_EQ(regCloseKey(h), regcode::kInvalidHandle);

    RegKey soft = 0, app = 0;
    ASSERT_EQ(regOpenKey(HKEY_LOCAL_MACHINE, "software\\selvo kelmor", soft), regcode::kSuccess);
    ASSERT_EQ(regOpenKey(soft, "VARIGRAM", app), regcode::kSuccess);  // one level from an open handle
    EXPECT_NE(soft, app);
    std::string name;
    EXPECT_EQ(regEnumKey(soft, 0, name, 2048), regcode::kSuccess);
    EXPECT_EQ(name, "Varigram");  // the spelling it was made with
    regCloseKey(app);
    regCloseKey(soft);

    RegKey other = 7;
    // Both a predefined root that has no hive and a number never given out count as invalid
    // handles, not as missing keys, and neither call touches the caller's variable.
    EXPECT_EQ(regOpenKey(HKEY_CLASSES_ROOT, "x", other), regcode::kInvalidHandle);
    EXPECT_EQ(regOpenKey(4242, "x", other), regcode::kInvalidHandle);
    EXPECT_EQ(other, 7u);
}

TEST_F(RegistryHandles, QueryGivesTheStoredBytesAndRefusesASmallBuffer) {
    RegKey k = 0;
    ASSERT_EQ(regCreateKey(HKEY_CURRENT_USER, "Software\\Test", k), regcode::kSuccess);
    ASSERT_EQ(regSetStringValue(k, "Name", "abc"), regcode::kSuccess);
    RegData d;
    // The limit is the size of the caller's buffer in bytes: 4 just fits "abc" with its NUL, and 3
    // below is one too few. The name is matched without case.
    ASSERT_EQ(regQueryValue(k, "name", d, 4), regcode::kSuccess);  // three letters and the NUL
    EXPECT_EQ(d.type, regtype::kString);
    EXPECT_EQ(d.bytes, sz("abc"));

    // Filled beforehand, so the checks can tell that a query which fails leaves the caller's data
    // alone.
    RegData kept{regtype::kBinary, "kept"};
    EXPECT_EQ(regQueryValue(k, "Name", kept, 3), regcode::kMoreData);
    EXPECT_EQ(kept.bytes, "kept");
    EXPECT_EQ(regQueryValue(k, "Missing", kept, 2048), regcode::kFileNotFound);
    // An empty name means the key's default value. It is absent until someone sets it, just like a
    // named one.
    EXPECT_EQ(regQueryValue(k, "", kept, 2048), regcode::kFileNotFound);  // no default value yet
    ASSERT_EQ(regSetStringValue(k, "", "default"), regcode::kSuccess);
    EXPECT_EQ(regQueryValue(k, "", kept, 2048), regcode::kSuccess);
    EXPECT_EQ(kept.bytes, sz("default"));
    regCloseKey(k);
}

TEST_F(RegistryHandles, EnumeratesValuesAndKeysInTheOrderTheyWereMade) {
    RegKey k = 0;
    ASSERT_EQ(regCreateKey(HKEY_CURRENT_USER, "Software\\Order", k), regcode::kSuccess);
    for (const char* n : {"Zeta", "Alpha", "Mid"}) ASSERT_EQ(regSetStringValue(k, n, n), regcode::kSuccess);
    ASSERT_EQ(regSetValue(k, "Bytes", RegData{regtype::kBinary, std::string("\0\1\2", 3)}), regcode::kSuccess);
    // Differs from Alpha only in case, so it replaces that value at index 1. The count below is
    // therefore four rather than five, and the first spelling stays.
    ASSERT_EQ(regSetStringValue(k, "alpha", "again"), regcode::kSuccess);  // replaces in place

    std::vector<std::pair<std::string, std::string>> seen;
    std::string name;
    RegData data;
    std::uint32_t i = 0;
    // The loop ends on any code but success, so the same call is repeated after it to make sure
    // that the end of the list, and not some error, stopped it.
    while (regEnumValue(k, i, name, 2048, data, 2048) == regcode::kSuccess) {
        seen.emplace_back(name, data.bytes);
        ++i;
    }
    EXPECT_EQ(regEnumValue(k, i, name, 2048, data, 2048), regcode::kNoMoreItems);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("Zeta"), sz("Zeta")));
    EXPECT_EQ(seen[1], std::make_pair(std::string("Alpha"), sz("again")));
    EXPECT_EQ(seen[3].second, std::string("\0\1\2", 3));

    // Name buffers count the NUL; data buffers count bytes.
    EXPECT_EQ(regEnumValue(k, 0, name, 4, data, 2048), regcode::kMoreData);
    EXPECT_EQ(regEnumValue(k, 0, name, 5, data, 4), regcode::kMoreData);
    EXPECT_EQ(regEnumValue(k, 0, name, 5, data, 5), regcode::kSuccess);

    RegKey sub = 0;
    // The names are made out of alphabetical order, so a sorted listing would fail the comparison
    // below.
    for (const char* n : {"b", "a", "c"}) {
        ASSERT_EQ(regCreateKey(k, n, sub), regcode::kSuccess);
        regCloseKey(sub);
    }
    std::vector<std::string> keys;
    for (i = 0; regEnumKey(k, i, name, 2048) == regcode::kSuccess; ++i) keys.push_back(name);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(regEnumKey(k, 3, name, 2048), regcode::kNoMoreItems);

    EXPECT_EQ(regDeleteValue(k, "MID"), regcode::kSuccess);
    EXPECT_EQ(regDeleteValue(k, "Mid"), regcode::kFileNotFound);
    regCloseKey(k);
}

TEST_F(RegistryHandles, DeletingAKeyTakesItsSubKeysAndOpenHandlesNoticeIt) {
    RegKey deep = 0, top = 0;
    // This handle stays open on the lowest key while a key two levels above it is deleted through
    // another handle.
    ASSERT_EQ(regCreateKey(HKEY_CURRENT_USER, "Software\\Gone\\Deeper\\Deepest", deep), regcode::kSuccess);
    ASSERT_EQ(regSetStringValue(deep, "v", "1"), regcode::kSuccess);
    ASSERT_EQ(regOpenKey(HKEY_CURRENT_USER, "Software", top), regcode::kSuccess);
    EXPECT_EQ(regDeleteKey(top, "Gone"), regcode::kSuccess);
    EXPECT_EQ(regDeleteKey(top, "Gone"), regcode::kFileNotFound);
    // An empty name picks out no subkey. It is refused as a bad parameter, which callers can tell
    // from a key that does not exist.
    EXPECT_EQ(regDeleteKey(top, ""), regcode::kInvalidParameter);

    RegData d;
    // The handle itself is still open, so the code says that its key was deleted and not that the
    // handle is invalid. It must still be closed, as is done at the end.
    EXPECT_EQ(regQueryValue(deep, "v", d, 2048), regcode::kKeyDeleted);
    EXPECT_EQ(regSetStringValue(deep, "v", "2"), regcode::kKeyDeleted);  // does not bring the key back
    RegKey again = 0;
    // Opens the path afresh to confirm that the refused write has not quietly made the key again.
    EXPECT_EQ(regOpenKey(HKEY_CURRENT_USER, "Software\\Gone", again), regcode::kFileNotFound);
    regCloseKey(deep);
    regCloseKey(top);
}

TEST_F(RegistryHandles, ValuesOutliveTheProcessInTheHiveFile) {
    RegKey k = 0;
    ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AddOns", k), regcode::kSuccess);
    ASSERT_EQ(regSetStringValue(k, "Sleuth", "Diagnosis"), regcode::kSuccess);
    regCloseKey(k);
    ASSERT_TRUE(std::filesystem::exists(machineHiveFile()));
    EXPECT_FALSE(std::filesystem::exists(userHiveFile()));  // the hives are apart

    // Without this the query could be answered from the tree already in memory and would prove
    // nothing about the file.
    setHiveFolder(HKEY_LOCAL_MACHINE, folder_ + "/machine");  // read anew from the file
    ASSERT_EQ(regOpenKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram\\AddOns", k), regcode::kSuccess);
    RegData d;
    EXPECT_EQ(regQueryValue(k, "Sleuth", d, 2048), regcode::kSuccess);
    EXPECT_EQ(d.bytes, sz("Diagnosis"));
    regCloseKey(k);
}

// The machine hive's folder was made for its creator alone, so every other user read no
// machine-wide value at all and fell back to their own.
TEST_F(RegistryHandles, TheMachineHiveCanBeReadByEveryUserAndTheUserHiveOnlyByItsOwner) {
    // With this mask a plain create would give 0700 and 0600 in place of 0755 and 0644, so the
    // machine hive gets its wider modes only if they are set explicitly. The mask belongs to the
    // whole process; the calls under it use EXPECT, so a failure still reaches the line that
    // restores it.
    const mode_t previousMask = ::umask(077);  // an installer's strict umask must not narrow them
    RegKey k = 0;
    EXPECT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor", k), regcode::kSuccess);
    regCloseKey(k);
    EXPECT_EQ(regCreateKey(HKEY_CURRENT_USER, "Software\\Varigram", k), regcode::kSuccess);
    regCloseKey(k);
    ::umask(previousMask);

    const auto modeOf = [](const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        // Keeps the permission bits and drops those for the file type, so folders and files
        // compare with plain octal modes.
        return st.st_mode & 07777;
    };
    EXPECT_EQ(modeOf(folder_ + "/machine"), 0755u);
    EXPECT_EQ(modeOf(machineHiveFile()), 0644u);
    EXPECT_EQ(modeOf(folder_ + "/user"), 0700u);
    EXPECT_EQ(modeOf(userHiveFile()), 0600u);

    // A file whose permissions were changed keeps them through later writes.
    ::chmod(machineHiveFile().c_str(), 0640);
    // The key Varigram is new here, so the call has something to write. A write puts a new file in
    // place of the old one, and that file must take over the 0640, which is neither hive's
    // default.
    ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SELVO Kelmor\\Varigram", k), regcode::kSuccess);
    regCloseKey(k);
    EXPECT_EQ(modeOf(machineHiveFile()), 0640u);
}

TEST_F(RegistryHandles, AHiveThatCannotBeWrittenGivesAccessDenied) {
    // Root may create files in a folder whatever its mode, so the write below would succeed and
    // the test would fail for no good reason.
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the root user";
    std::filesystem::create_directories(folder_ + "/locked");
    ::chmod((folder_ + "/locked").c_str(), 0500);
    setHiveFolder(HKEY_LOCAL_MACHINE, folder_ + "/locked");
    RegKey k = 0;
    // An EXPECT and not an ASSERT, so that the folder gets its write permission back even when the
    // code is wrong.
    EXPECT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE", k), regcode::kAccessDenied);
    ::chmod((folder_ + "/locked").c_str(), 0700);
}

// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    // Copies the old value at once, since the pointer from getenv may not stay valid after setenv.
    // A null value removes the variable for the lifetime of the object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Tells a variable that was unset, which is removed again, from one that was set but empty,
    // which gets its empty value back.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(RegistryHandles, HiveFoldersFollowTheEnvironmentUntilSetOtherwise) {
    // An empty folder takes back an earlier choice, and from then on the environment decides. The
    // fixture's folders would otherwise hide it.
    setHiveFolder(HKEY_CURRENT_USER, "");
    setHiveFolder(HKEY_LOCAL_MACHINE, "");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg/home");
        ScopedEnv machine("VARIGRAM_MACHINE_DIR", "/opt/vg/machine");
        EXPECT_EQ(hiveFolder(HKEY_CURRENT_USER), "/cfg/home/varigram");
        EXPECT_EQ(hiveFolder(HKEY_LOCAL_MACHINE), "/opt/vg/machine");
    }
    {
        // Only an absolute path is accepted here; a relative one is passed over and the folder is
        // built from HOME and .config.
        ScopedEnv config("XDG_CONFIG_HOME", "relative/is/ignored");
        ScopedEnv home("HOME", "/home/someone");
        ScopedEnv machine("VARIGRAM_MACHINE_DIR", nullptr);
        EXPECT_EQ(hiveFolder(HKEY_CURRENT_USER), "/home/someone/.config/varigram");
        EXPECT_EQ(hiveFolder(HKEY_LOCAL_MACHINE), "/etc/varigram");
    }
    // A folder set explicitly wins over the environment. This and the last line also put both
    // hives back into the test's own folder.
    setHiveFolder(HKEY_CURRENT_USER, folder_ + "/user");
    EXPECT_EQ(hiveFolder(HKEY_CURRENT_USER), folder_ + "/user");
    EXPECT_EQ(hiveFolder(HKEY_CLASSES_ROOT), "");
    EXPECT_EQ(registryHive(HKEY_CLASSES_ROOT), nullptr);
    setHiveFolder(HKEY_LOCAL_MACHINE, folder_ + "/machine");
}

// The last folder of the programs' path is dropped, then a folder usr if that is now the last, and
// etc/varigram is added. So /tmp/root/usr/bin/ becomes /tmp/root/usr, then /tmp/root, and gives
// /tmp/root/etc/varigram, whereas /usr/local/bin/ stops at /usr/local. A slash at the end makes no
// difference.
TEST(InstallationMachineFolder, IsEtcBesideTheProgramsOrBesideTheirFolderUsr) {
    const struct {
        const char* programs;
        const char* settings;
    } cases[] = {
        {"/usr/bin", "/etc/varigram"},
        {"/usr/bin/", "/etc/varigram"},
        {"/usr/local/bin/", "/usr/local/etc/varigram"},
        {"/opt/vg/bin", "/opt/vg/etc/varigram"},
        // A package unpacked or installed into a staging root keeps the root's own etc.
        {"/tmp/root/usr/bin/", "/tmp/root/etc/varigram"},
        {"/home/u/build/varigram/app/", "/home/u/build/varigram/etc/varigram"},
    };
    for (const auto& c : cases) EXPECT_EQ(InstallationMachineFolder(c.programs), c.settings) << c.programs;
}

// An install outside /usr and the program run from its build read the package's add-ons, data
// links and installed versions from their own copy, unless the machine has settings of its own.
TEST_F(RegistryHandles, AProgramReadsTheMachinesSettingsElseItsInstallationsOwnCopy) {
    // A folder named by this variable would win over both places and hide the choice being tested.
    ScopedEnv unset("VARIGRAM_MACHINE_DIR", nullptr);
    const std::string programs = folder_ + "/install/bin/";
    const std::string own = folder_ + "/install/etc/varigram";
    const std::string machine = folder_ + "/etc/varigram";
    // A hive with nothing but its header line is enough for a place to count as having settings.
    // The stream is a temporary, so the file is closed before the next call looks for it.
    const auto hiveIn = [](const std::string& place) {
        std::filesystem::create_directories(place);
        std::ofstream(place + "/machine.hive") << "varigram-hive 1\n";
    };

    UseMachineSettingsOfProgram(programs, machine);
    EXPECT_EQ(hiveFolder(HKEY_LOCAL_MACHINE), machine) << "neither has settings: the machine's place";
    // The steps build on each other: with only the installation's copy present that one is used,
    // and once the machine has a hive as well the machine's is preferred. Each call must therefore
    // look at the files again.
    hiveIn(own);
    UseMachineSettingsOfProgram(programs, machine);
    EXPECT_EQ(hiveFolder(HKEY_LOCAL_MACHINE), own);
    hiveIn(machine);
    UseMachineSettingsOfProgram(programs, machine);
    EXPECT_EQ(hiveFolder(HKEY_LOCAL_MACHINE), machine);
    {
        ScopedEnv chosen("VARIGRAM_MACHINE_DIR", "/srv/settings");
        // The calls above have left a folder chosen, which would win over the variable, so it is
        // cleared first. Both places have a hive by now, and still the variable decides.
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
        UseMachineSettingsOfProgram(programs, machine);
        EXPECT_EQ(hiveFolder(HKEY_LOCAL_MACHINE), "/srv/settings");
    }
}

}  // namespace
}  // namespace vg
