// The About box's lines, the registry value reader and the system-information program's start.
#include "varigram/about/logic/about_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/recording_windows.h"

namespace vg {
namespace {

// Checks three parts of the About box's logic: the texts composed from version information, the
// reading of registry values, and the start of the system-information program. Fixed version data
// and a lambda in place of the installed-version lookup tie the composed texts to the tests' own
// input. The registry tests share a fixture that points the machine hive at a temporary folder.
// Message boxes are caught by RecordingWindows, which has to exist before the call it observes.
ProgramVersionInfo info() {
    ProgramVersionInfo i;
    i.title = "Varigram";
    i.fileDescription = "Charts";
    i.copyright = "(C) Maker";
    i.trademarks = "TM";
    i.major = 4;
    i.minor = 0;
    i.revision = 121;
    return i;
}

TEST(AboutTexts, TheVersionLinesNameBothInstallationsAndTheBuild) {
    testing::RecordingWindows windows;
    const std::map<std::string, std::string> installed = {{"Varigram", "4.0"}, {"VGCombinedAddons", "2.1"}};
    const auto versions = [&](const std::string& product) {
        // A product outside the map yields an empty text, so a lookup under a wrong name would
        // show up in the version line.
        auto it = installed.find(product);
        return it == installed.end() ? std::string() : it->second;
    };
    const AboutTexts t = LoadAboutTexts(info(), versions);
    EXPECT_EQ(t.caption, "About Varigram");
    // The build part joins major, minor and revision with dots: 4, 0 and 121 give 4.0.121.
    EXPECT_EQ(t.version, "Install Version: 4.0          Build Version 4.0.121\r\n(Add-Ons install version: 2.1)");
    EXPECT_EQ(t.description, "Charts\r\n(C) Maker\r\nTrademarks:TM");
    EXPECT_FALSE(t.disclaimer.empty());
    EXPECT_TRUE(windows.boxes.empty());
}

TEST(AboutTexts, NothingInstalledLeavesTheInstallVersionEmptyAndTheAddOnsNotInstalled) {
    testing::RecordingWindows windows;
    const AboutTexts t = LoadAboutTexts(info(), [](const std::string&) { return std::string(); });
    // Searching backwards from position 0 can match just at the start, so this is a prefix test;
    // the build number after it is left open.
    EXPECT_EQ(t.version.rfind("Install Version:           Build Version ", 0), 0u) << t.version;
    EXPECT_EQ(t.version.substr(t.version.size() - 16), ": not installed)");
}

TEST(AboutTexts, AnEmptyTrademarkLeavesItsLineOutAndAsksForTheVersionTexts) {
    testing::RecordingWindows windows;
    ProgramVersionInfo i = info();
    i.trademarks.clear();
    const AboutTexts t = LoadAboutTexts(i, [](const std::string&) { return std::string(); });
    EXPECT_EQ(t.description, "Charts\r\n(C) Maker");
    // The missing trademark shortens the description and also raises one prompt, so both effects
    // are pinned.
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"set filedescription, copyright and trademarks"});
}

// The real build's texts are checked here because an empty trademark alone already brings up the
// prompt of the test above.
TEST(AboutTexts, ThisBuildCarriesEveryVersionText) {
    const ProgramVersionInfo i = ThisProgramVersionInfo();
    EXPECT_FALSE(i.fileDescription.empty());
    EXPECT_FALSE(i.copyright.empty());
    EXPECT_FALSE(i.trademarks.empty());
}

// Gives each test a machine hive of its own in a folder named after the test, so values written by
// one test can't be read by another.
class MachineRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vg_about_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run of the same test may have left behind.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        setHiveFolder(HKEY_LOCAL_MACHINE, folder_.string());
    }
    void TearDown() override {
        // The hive is pointed away from the folder before the folder is deleted.
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
        std::filesystem::remove_all(folder_);
    }
    // A failed ASSERT returns from this helper but not from the calling test, which then goes on
    // without the value.
    static void set(const std::string& key, const std::string& name, const RegData& data) {
        RegKey k = 0;
        ASSERT_EQ(regCreateKey(HKEY_LOCAL_MACHINE, key, k), regcode::kSuccess);
        ASSERT_EQ(regSetValue(k, name, data), regcode::kSuccess);
        regCloseKey(k);
    }
    // The text is stored with its terminating zero character; the reader is expected to return it
    // without that character.
    static RegData text(const std::string& t) { return {regtype::kString, t + std::string(1, '\0')}; }
    std::filesystem::path folder_;
};

TEST_F(MachineRegistry, GetKeyValueReadsTextsAndNumbersAndSaysWhenNothingIsThere) {
    set("SOFTWARE\\Tools", "Path", text("/usr/bin/sysinfo"));
    set("SOFTWARE\\Tools", "Count", {regtype::kDword, std::string("\x0A\x00\x01\x00", 4)});
    set("SOFTWARE\\Tools", "Blob", {regtype::kBinary, "xy"});
    std::string value = "kept";
    EXPECT_TRUE(GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tools", "Path", value));
    EXPECT_EQ(value, "/usr/bin/sysinfo");
    EXPECT_TRUE(GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tools", "Count", value));
    // The expected digits are the stored bytes 0A 00 01 00 taken from last to first, each without
    // a leading zero: 0, 1, 0, A.
    EXPECT_EQ(value, "&h010A");
    value = "kept";
    EXPECT_TRUE(GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tools", "Blob", value));
    EXPECT_EQ(value, "kept") << "other types leave the value as passed";
    EXPECT_FALSE(GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tools", "Missing", value));
    EXPECT_EQ(value, "");
    // Set again because the call before has just emptied it; otherwise the next check would prove
    // nothing about a missing key.
    value = "kept";
    EXPECT_FALSE(GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\None", "Path", value));
    EXPECT_EQ(value, "");
}

TEST_F(MachineRegistry, SysInfoStartsTheRegisteredProgramOrSaysItIsUnavailable) {
    testing::RecordingWindows windows;
    std::vector<std::string> started;
    const auto start = [&](const std::string& program) {
        started.push_back(program);
        return true;
    };
    const auto nothingThere = [](const std::string&) { return false; };
    StartSysInfo(start, nothingThere);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{"System Information Is Unavailable At This Time"});

    // Only the folder is registered, and it lacks the program file.
    set("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", text("/opt/tools"));
    StartSysInfo(start, nothingThere);
    EXPECT_TRUE(started.empty());
    // The box count runs on through the test: one from the empty registry, one more from the
    // folder without the program.
    EXPECT_EQ(windows.boxes.size(), 2u);
    StartSysInfo(start, [](const std::string& path) { return path == "/opt/tools/MSINFO32.EXE"; });
    EXPECT_EQ(started, std::vector<std::string>{"/opt/tools/MSINFO32.EXE"});

    set("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", text("/usr/bin/hardinfo"));
    started.clear();
    // The folder value is still registered, so this shows that the full program path is preferred,
    // and that it is started although the file check answers no.
    StartSysInfo(start, nothingThere);
    EXPECT_EQ(started, std::vector<std::string>{"/usr/bin/hardinfo"});
    EXPECT_EQ(windows.boxes.size(), 2u);
    StartSysInfo([](const std::string&) { return false; }, nothingThere);
    EXPECT_EQ(windows.boxes.size(), 3u) << "a start that fails is reported";
}

}  // namespace
}  // namespace vg
