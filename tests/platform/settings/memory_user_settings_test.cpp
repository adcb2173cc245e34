/*
 * Checks the in-memory settings store on its own, then installed as the store behind the free
 * functions SaveSetting, GetSetting and GetAllSettings.
 */
#include <gtest/gtest.h>

#include "platform/settings/user_settings.h"

namespace vg {
namespace {

TEST(MemoryUserSettings, DefaultsOrderAndDeletion) {
    MemoryUserSettings store;
    EXPECT_EQ(store.get("Varigram", "StartUp", "SaveChanges", "Yes"), "Yes");
    store.save("Varigram", "StartUp", "b", "2");
    store.save("Varigram", "StartUp", "a", "");
    store.save("Varigram", "StartUp", "b", "3");
    EXPECT_EQ(store.get("Varigram", "StartUp", "a", "default"), "") << "an empty value is not a missing one";
    // Saving "b" again changes its value but not its place: the list keeps the order of first
    // saving, where sorting by name would put "a" first.
    EXPECT_EQ(store.listSection("Varigram", "StartUp"), (SettingPairs{{"b", "3"}, {"a", ""}}));
    store.deleteKey("Varigram", "StartUp", "b");
    EXPECT_EQ(store.listSection("Varigram", "StartUp"), (SettingPairs{{"a", ""}}));
    store.deleteSection("Varigram", "StartUp");
    EXPECT_TRUE(store.listSection("Varigram", "StartUp").empty());
}

TEST(UserSettings, TheProcessStoreCanBeReplaced) {
    auto mine = std::make_shared<MemoryUserSettings>();
    auto previous = installUserSettings(mine);
    SaveSetting("Varigram", "Jpeg", "k", "v");
    EXPECT_EQ(mine->get("Varigram", "Jpeg", "k", ""), "v");
    EXPECT_EQ(GetAllSettings("Varigram", "Jpeg").size(), 1u);
    installUserSettings(previous);
    // With the previous store back, "none" shows that the value went only into the replacement.
    EXPECT_EQ(GetSetting("Varigram", "Jpeg", "k", "none"), "none");
}

}  // namespace
}  // namespace vg
