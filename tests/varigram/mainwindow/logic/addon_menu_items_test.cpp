// The Add-On menu's items from the machine-wide list of add-ons.
#include "varigram/mainwindow/logic/addon_menu_items.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

TEST(AddOnMenuItems, OneItemPerValueWithTheTextAfterItsFirstTab) {
    EXPECT_TRUE(AddOnMenuItems(std::nullopt).empty()) << "no AddOns section";
    const std::vector<AddOnMenuItem> items = AddOnMenuItems(SettingPairs{
        {" ParetoVG ", "1.0\t&Pareto Analysis ..."}, {"Sleuth", "2;1\tRun &Rules\tmore"}, {"Broken", "no tab here"}});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].name, "paretovg");
    EXPECT_EQ(items[0].caption, "&Pareto Analysis ...");
    EXPECT_EQ(items[1].name, "sleuth");
    EXPECT_EQ(items[1].caption, "Run &Rules\tmore") << "only the first TAB divides";
    EXPECT_EQ(items[2].caption, "#Error - unable to read menu for broken");
}

}  // namespace
}  // namespace vg
