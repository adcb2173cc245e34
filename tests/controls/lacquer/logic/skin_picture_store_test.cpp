// The store of built pictures: one picture for each key while it is made of the same things,
// none kept when the window or the test switch says so, and no more than the store's bound; the
// keys of stored button pictures.
#include "controls/lacquer/logic/skin_picture_store.h"

#include <gtest/gtest.h>

#include <memory>

#include "controls/lacquer/logic/button_painter.h"
#include "controls/lacquer/logic/skin_colours.h"
#include "platform/settings/user_settings.h"

namespace vg::lacquer {
namespace {

class SkinPictureStoreTest : public ::testing::Test {
protected:
    void SetUp() override { installUserSettings(std::make_shared<MemoryUserSettings>()); }
    void TearDown() override { installUserSettings(nullptr); }
    // A picture of one pixel whose colour counts the builds.
    SkinPicture picture(const std::string& key, const std::string& madeOf, bool keep = true) {
        return store.picture(key, madeOf, keep, [this] { return SkinPicture(1, 1, ++builds); });
    }
    SkinPictureStore store;
    Long builds = 0;
};

TEST_F(SkinPictureStoreTest, APictureIsBuiltOnceForEachKeyWhileItIsMadeOfTheSameThings) {
    EXPECT_EQ(picture("X,cmdOK?none@75,23;normal!OK", "font A").at(0, 0), 1);
    EXPECT_EQ(picture("X,cmdOK?none@75,23;normal!OK", "font A").at(0, 0), 1) << "taken again";
    EXPECT_EQ(picture("X,cmdOK?none@75,23;down!OK", "font A").at(0, 0), 2) << "another state";
    EXPECT_EQ(picture("X,cmdOK?none@75,23;normal!OK", "font B").at(0, 0), 3) << "another font";
    EXPECT_EQ(picture("X,cmdOK?none@75,23;normal!OK", "font B").at(0, 0), 3);
    EXPECT_EQ(store.size(), 2u);
}

TEST_F(SkinPictureStoreTest, NothingIsKeptForAWindowThatKeepsNoneOrWhileIgnoreStoredIsOn) {
    picture("X,Combo1?@121,21;-1", "ring", false);
    EXPECT_EQ(picture("X,Combo1?@121,21;-1", "ring", false).at(0, 0), 2);
    EXPECT_EQ(store.size(), 0u);
    picture("X,Combo1?@121,21;-1", "ring");
    for (const char* on : {"1", "-1", "7"}) {
        SaveSetting(kSkinApplication, "Test", "IgnoreStored", on);
        EXPECT_EQ(picture("X,Combo1?@121,21;-1", "ring").at(0, 0), builds) << on << ": built anew";
    }
    for (const char* off : {"0", "no number"}) {
        SaveSetting(kSkinApplication, "Test", "IgnoreStored", off);
        EXPECT_EQ(picture("X,Combo1?@121,21;-1", "ring").at(0, 0), 3) << off << ": the kept one";
    }
}

TEST_F(SkinPictureStoreTest, AFullStoreStartsAgainSoThatItNeverGrowsWithoutBound) {
    for (std::size_t i = 0; i < kMostStoredPictures; ++i)
        picture("X,cmd?none@" + std::to_string(i) + ",23;normal!", "");
    EXPECT_EQ(store.size(), kMostStoredPictures);
    picture("X,cmd?none@9999,23;normal!", "");
    EXPECT_EQ(store.size(), 1u);
}

TEST(StoredPictureKeys, AreThoseOfTheStoredButtonPictures) {
    EXPECT_EQ(ButtonPictureKey("", "cmdok", "none", 81, 25, "down", "OK"), "X,cmdok?none@81,25;down!OK");
    EXPECT_EQ(ButtonPictureKey("1234", "cmdOK", "normal", 75, 23, "normal", "OK"), "1234,cmdOK?normal@75,23;normal!OK");
    EXPECT_EQ(ButtonPictureKey("7", SkinControlKey("cmdButton(0)"), "down", 97, 25, "down", "listindex0notused"),
              "7,cmdButton,0?down@97,25;down!listindex0notused");
    EXPECT_EQ(ButtonPictureKey("", "cmdChartLags", "none", 129, 25, "normal", "Create Chart of L&ags"),
              "X,cmdChartLags?none@129,25;normal!Create Chart of L&ags");
    EXPECT_EQ(SkinControlKey("optSymbolOptions(1)"), "optSymbolOptions,1");
    EXPECT_EQ(SkinControlKey("Combo1"), "Combo1");
    EXPECT_EQ(SkinControlKey("odd(name)"), "odd(name)");
    EXPECT_EQ(SkinControlKey("(1)"), "(1)");
}

}  // namespace
}  // namespace vg::lacquer
