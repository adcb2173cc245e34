// What a program's start tells of the settings files: machine-wide settings that cannot be read,
// the user's own that are damaged (kept under a name of their own, never over a kept copy) or
// cannot be read, and the user's own that cannot be written, each once in the run.
#include "platform/registry/settings_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/registry/hive.h"
#include "platform/registry/registry.h"
#include "platform/registry/registry_user_settings.h"
#include "tests/platform/registry/temp_hives.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/whole_file.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

std::string randomBytes(unsigned seed, std::size_t size) {
    std::mt19937 bytes(seed);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(bytes());
    return text;
}

using vg::testing::ReadWholeFile;

void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A settings file that cannot be read, and the reason that is told.
struct Unreadable {
    const char* what;
    std::function<void(const std::string& file)> spoil;
    const char* why;
    bool bindsRoot;  // file permissions do not bind the root user
};

const std::vector<Unreadable>& unreadableFiles() {
    static const std::vector<Unreadable> files = {
        {"a folder", [](const std::string& file) { fs::create_directories(file); }, "Is a directory", true},
        {"no right to read it",
         [](const std::string& file) {
             writeFile(file, "varigram-hive 1\n");
             fs::permissions(file, fs::perms::none);
         },
         "Permission denied", false},
    };
    return files;
}

class SettingsFilesTest : public testing::TempHives {
protected:
    void SetUp() override {
        TempHives::SetUp();
        ForgetToldSettingsProblems();
    }
    void TearDown() override {
        SetSettingsWriteFailureTeller({});
        ForgetToldSettingsProblems();
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        TempHives::TearDown();
    }
    // The next program's start: the hives are read afresh, and nothing has been told yet.
    static void nextStart() {
        setHiveFolder(HKEY_CURRENT_USER, hiveFolder(HKEY_CURRENT_USER));
        setHiveFolder(HKEY_LOCAL_MACHINE, hiveFolder(HKEY_LOCAL_MACHINE));
        ForgetToldSettingsProblems();
    }
    static std::string userValue() { return RegistryUserSettings().get("Varigram", "StartUp", "Kept", "(absent)"); }
    static void saveUserValue(const std::string& value) {
        RegistryUserSettings().save("Varigram", "StartUp", "Kept", value);
    }
};

// Regression: a machine settings file that could not be read was passed over in silence, and the
// Add-On menu came up empty without a word.
TEST_F(SettingsFilesTest, MachineSettingsThatCannotBeReadAreToldOnceWithWhyAndTheUsersOwnServe) {
    std::vector<Unreadable> cases = unreadableFiles();
    cases.push_back({"random bytes", [](const std::string& file) { writeFile(file, randomBytes(1, 4096)); },
                     "are damaged: ", true});
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bindsRoot && ::geteuid() == 0) continue;
        fs::remove_all(folder_ + "/machine");
        c.spoil(machineHiveFile());
        nextStart();
        saveUserValue("mine");
        const std::vector<std::string> told = SettingsFileProblems(true);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(contains(told[0], "The machine-wide settings in " + machineHiveFile())) << told[0];
        EXPECT_TRUE(contains(told[0], c.why)) << told[0];
        EXPECT_TRUE(SettingsFileProblems(true).empty()) << "told once";
        EXPECT_EQ(userValue(), "mine");
    }
}

// Regression: a damaged file of the user's settings was renamed and replaced without a word, and
// the next damage overwrote the copy kept of the first.
TEST_F(SettingsFilesTest, ADamagedUserFileIsToldWithTheCopyKeptAndNoKeptCopyIsOverwritten) {
    const std::string file = userHiveFile();
    const std::string first = randomBytes(2, 3000), second = randomBytes(3, 3000);
    struct Damage {
        const char* what;
        const std::string& bytes;
        std::string keptAs;
    };
    const Damage damages[] = {{"the first damage", first, file + ".damaged"},
                              {"a second damage", second, file + ".damaged.2"},
                              {"the same bytes again, as another program kept them", second, file + ".damaged.2"}};
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        writeFile(file, d.bytes);
        nextStart();
        const std::vector<std::string> told = SettingsFileProblems(true);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(contains(told[0], "Your settings in " + file + " were damaged: ")) << told[0];
        EXPECT_TRUE(contains(told[0], "The file as it was is kept as " + d.keptAs + ",")) << told[0];
        EXPECT_EQ(ReadWholeFile(d.keptAs), d.bytes);
        EXPECT_TRUE(SettingsFileProblems(true).empty()) << "told once";
        // The file is whole again, and the settings are written as ever.
        EXPECT_EQ(Hive(file).damagedLines(), 0);
        saveUserValue(d.what);
        nextStart();
        EXPECT_EQ(userValue(), d.what);
        EXPECT_TRUE(SettingsFileProblems(true).empty()) << "the next start finds it whole";
    }
    EXPECT_EQ(ReadWholeFile(file + ".damaged"), first);
    EXPECT_FALSE(fs::exists(file + ".damaged.3"));
}

TEST_F(SettingsFilesTest, UserSettingsThatCannotBeReadAreToldOnceAndNotWritten) {
    for (const Unreadable& c : unreadableFiles()) {
        SCOPED_TRACE(c.what);
        if (!c.bindsRoot && ::geteuid() == 0) continue;
        fs::remove_all(folder_ + "/user");
        c.spoil(userHiveFile());
        nextStart();
        std::vector<std::string> later;
        SetSettingsWriteFailureTeller([&](const std::string& message) { later.push_back(message); });
        const std::vector<std::string> told = SettingsFileProblems(true);
        ASSERT_EQ(told.size(), 1u) << "one message says that they are neither read nor written";
        EXPECT_TRUE(contains(told[0], "Your settings in " + userHiveFile() + " could not be read: ")) << told[0];
        EXPECT_TRUE(contains(told[0], c.why)) << told[0];
        saveUserValue("lost");
        EXPECT_EQ(userValue(), "(absent)");
        EXPECT_TRUE(later.empty()) << later.front();
    }
}

// Regression: with the settings folder read-only or full, nothing said that the settings could
// not be written. A start that someone sees asks at once; a write that fails later is told then.
TEST_F(SettingsFilesTest, UserSettingsThatCannotBeWrittenAreToldWhereAndWhyOnce) {
    saveUserValue("before");
    std::vector<std::string> later;
    SetSettingsWriteFailureTeller([&](const std::string& message) { later.push_back(message); });
    if (::geteuid() != 0) {  // root writes into a folder without the right to
        fs::permissions(folder_ + "/user", fs::perms::owner_read | fs::perms::owner_exec);
        nextStart();
        EXPECT_TRUE(SettingsFileProblems(false).empty()) << "not asked by a batch run";
        ForgetToldSettingsProblems();
        const std::vector<std::string> told = SettingsFileProblems(true);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], "Your settings cannot be written to " + userHiveFile() +
                               ": Permission denied.\r\n\r\nThe program goes on with them as they are; changes to "
                               "the settings are not kept.");
        saveUserValue("after");
        EXPECT_TRUE(later.empty()) << "told already";
        EXPECT_EQ(userValue(), "before");
        fs::permissions(folder_ + "/user", fs::perms::owner_all);
    }
    // A full disk, as a file-size limit gives one for root as well: the settings file is larger
    // than the limit, so that no new one can be written.
    RegistryUserSettings().save("Varigram", "Notes", "Long", std::string(300000, 'x'));
    nextStart();
    EXPECT_TRUE(SettingsFileProblems(true).empty()) << "the limit cannot be seen beforehand";
    {
        testing::FileSizeLimit limit(200000);
        saveUserValue("after");
        saveUserValue("again");
    }
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0], "Your settings could not be written to " + userHiveFile() +
                            ": File too large.\r\n\r\nChanges to the settings are not kept.");
    EXPECT_EQ(userValue(), "before");
}

}  // namespace
}  // namespace vg
