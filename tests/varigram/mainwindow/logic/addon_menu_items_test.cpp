// The Add-On menu's items from the machine-wide list of add-ons.
#include "varigram/mainwindow/logic/addon_menu_items.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/registry/registry.h"
#include "tests/support/build_paths.h"

namespace vg {
namespace {

TEST(AddOnMenuItems, OneItemPerValueWithTheFieldAfterItsFirstTab) {
    EXPECT_TRUE(AddOnMenuItems(std::nullopt).empty()) << "no AddOns section";
    const std::vector<AddOnMenuItem> items = AddOnMenuItems(SettingPairs{
        {" ParetoVG ", "1.0\t&Pareto Analysis ..."}, {"Sleuth", "2;1\tRun &Rules\tmore"}, {"Broken", "no tab here"}});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].name, "paretovg");
    EXPECT_EQ(items[0].caption, "&Pareto Analysis ...");
    EXPECT_EQ(items[1].name, "sleuth");
    EXPECT_EQ(items[1].caption, "Run &Rules") << "the fields after it are not the menu's";
    EXPECT_EQ(items[2].caption, "#Error - unable to read menu for broken");
}

// Regression: a program run from the build (./scripts/run.sh) offered no add-on, since nothing
// wrote the package's machine settings; the build now holds the installation's copy.
TEST(AddOnMenuItems, TheProgramOfTheBuildListsThePackagesAddOns) {
    std::optional<std::string> chosen;
    if (const char* value = std::getenv("VARIGRAM_MACHINE_DIR")) chosen = value;
    ::unsetenv("VARIGRAM_MACHINE_DIR");
    const std::string program = std::filesystem::path(test::ProgramPath()).parent_path().string();
    UseMachineSettingsOfProgram(program, "/nonexistent/machine-settings");
    const std::vector<AddOnMenuItem> items = InstalledAddOnMenuItems();
    setHiveFolder(HKEY_LOCAL_MACHINE, "");
    if (chosen) ::setenv("VARIGRAM_MACHINE_DIR", chosen->c_str(), 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "sleuth");
    EXPECT_EQ(items[0].caption, "&Diagnose ...");
    EXPECT_EQ(items[1].name, "pinpoint");
    EXPECT_EQ(items[1].caption, "The Tallyboard &Symbols ...");
}

}  // namespace
}  // namespace vg
