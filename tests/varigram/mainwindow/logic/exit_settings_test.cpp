/*
 * Runs the writing of settings at exit against a store in memory and reads the keys back through
 * GetSetting, the way the program does. The fixture installs the store before each test and puts
 * the former one back afterwards. The store can be told to refuse keys, which shows how failed
 * writes are collected while the others go on.
 */
#include "varigram/mainwindow/logic/exit_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "varigram/files/file_commands.h"
#include "varigram/files/recent_files.h"
#include "varigram/options/program_options.h"

namespace vg {
namespace {

// A store that refuses the keys it is told to, as a full or read-only settings file would.
class RefusingSettings : public MemoryUserSettings {
public:
    // Keys are matched by exact name alone, so a refused key is refused in whatever section it is
    // written.
    std::set<std::string> refused;
    void save(const std::string& application, const std::string& section, const std::string& key,
              const std::string& value) override {
        // Throwing before the base class saves means a refused key leaves nothing in the store.
        if (refused.count(key) != 0) throw BasicError(75, "Path/File access error");
        MemoryUserSettings::save(application, section, key, value);
    }
};

class ExitSettings : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_shared<RefusingSettings>();
        previous = installUserSettings(store);
        // The recent files list is shared by the whole program, so entries from an earlier test
        // would otherwise be written here.
        RecentFiles() = RecentFileList{};
        options.SaveChanges = true;
        options.PrintSized = true;
        options.SubGroupGridRows = 5;
        options.MarginUnit = 0;
        // Margins count from 1 and are held as 567 times the figure written: 2.5 is held as 1417.5
        // and saved as " 2.5".
        for (Integer i = 1; i <= 4; ++i) options.Margins[i] = 2.5f * 567;
    }
    void TearDown() override { installUserSettings(previous); }
    std::string read(const char* section, const char* key) { return GetSetting("Varigram", section, key, "<none>"); }

    std::shared_ptr<RefusingSettings> store;
    std::shared_ptr<UserSettings> previous;
    ProgramOptions options;
    ChartFileSettings files;
    MainWindowSettings window;
};

TEST_F(ExitSettings, WritesTheWindowsOwnKeysAndTheOptions) {
    window.drawDefaultAddOnChart = false;
    window.tabs.ToTrim = true;
    EXPECT_TRUE(WriteSettingsAtExit(window, options, files, "/opt/varigram/varigram", "ann").empty());
    EXPECT_EQ(read("StartUp", "DrawDefaultAddOnChart"), "0");
    // Numbers such as this one are saved with a leading blank, unlike the flags, which are "0",
    // "1" or "-1".
    EXPECT_EQ(read("StartUp", "SubGroupGridRows"), " 5");
    EXPECT_EQ(read("StartUp", "TopMargin"), " 2.5");
    EXPECT_EQ(read("StartUp", "ImportType"), "Excel");
    EXPECT_EQ(read("StartUp", "DDEMinimize"), "Yes");
    EXPECT_EQ(read("Defaults", "chkTabsTrim"), "1");
    EXPECT_EQ(read("Defaults", "NamesDisplayType"), "0");
}

TEST_F(ExitSettings, WithoutSaveChangesOnlyTheAlwaysWrittenKeysAreWritten) {
    options.SaveChanges = false;
    EXPECT_TRUE(WriteSettingsAtExit(window, options, files, "/opt/varigram/varigram", "ann").empty());
    EXPECT_EQ(read("StartUp", "SubGroupGridRows"), "<none>");
    EXPECT_EQ(read("StartUp", "ImportType"), "<none>");
    // The switch itself is saved even when it is off; otherwise the choice would not be there at
    // the next start.
    EXPECT_EQ(read("StartUp", "SaveChanges"), "No");
    EXPECT_EQ(read("StartUp", "DrawDefaultAddOnChart"), "-1");
    EXPECT_EQ(read("Defaults", "cmbTabsAbbrNumber"), "3");
    EXPECT_EQ(read("StartUp", "IgnoreCloseEvent"), "No");
}

// One refused key is reported; the keys after it are still written.
TEST_F(ExitSettings, AFailedWriteIsReportedAndTheRestAreWritten) {
    // One key from each of three groups is refused. The report names the recent files and the tab
    // options as a group, but PrintBold by its own key.
    store->refused = {"RecentFile1", "PrintBold", "chkTabsTrim"};
    const std::vector<std::string> failed =
        WriteSettingsAtExit(window, options, files, "/opt/varigram/varigram", "ann");
    EXPECT_EQ(failed,
              (std::vector<std::string>{"StartUp/RecentFile", "StartUp/PrintBold", "Defaults/chart tab options"}));
    EXPECT_EQ(read("StartUp", "RecentFile2"), "");
    EXPECT_EQ(read("StartUp", "PrintSized"), "Yes");
    EXPECT_EQ(read("StartUp", "SaveChanges"), "Yes");
    EXPECT_EQ(read("Defaults", "NumberOfLinesForList"), "5");
    const std::string message = SettingsNotSavedMessage(failed);
    EXPECT_NE(message.find("StartUp/PrintBold"), std::string::npos);
}

TEST_F(ExitSettings, TheWindowsOwnKeysAreReadBack) {
    SaveSetting("Varigram", "StartUp", "DrawDefaultAddOnChart", "0");
    // The lower-case value must come back in the program's own spelling, "Lotus".
    SaveSetting("Varigram", "StartUp", "ImportType", "lotus");
    SaveSetting("Varigram", "Database", "EMailTo", "qa@example.org");
    MainWindowSettings s = ReadMainWindowSettings();
    EXPECT_FALSE(s.drawDefaultAddOnChart);
    EXPECT_EQ(s.importType, "Lotus");
    EXPECT_EQ(s.emailTo, "qa@example.org");
    // DDEMinimize was never saved here, so this is the default for a missing key.
    EXPECT_TRUE(ReadMainWindowSettings().ddeMinimize);
}

}  // namespace
}  // namespace vg
