// Combo boxes and date pickers: which the skin takes, the key of the picture, the mask, the
// button and its arrow, and the picture's rings.
#include "controls/lacquer/logic/combo_skin.h"

#include <gtest/gtest.h>

#include <memory>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "platform/settings/user_settings.h"

namespace vg::lacquer {
namespace {

ComboControl combo1(bool pressed = false) {
    ComboControl c;
    c.name = "Combo1";
    c.width = 121;
    c.height = 21;
    c.buttonWidth = 17;
    c.backColour = RGB(250, 240, 230);
    c.pressed = pressed;
    return c;
}

TEST(ComboIsSkinned, TakesDropDownsOnly) {
    struct Case {
        ComboKind kind;
        bool threeD, simple, spin;
        bool skinned;
    };
    const Case cases[] = {
        {ComboKind::comboBox, true, false, false, true},   {ComboKind::comboBox, true, true, false, false},
        {ComboKind::comboBox, false, false, false, false}, {ComboKind::datePicker, true, false, false, true},
        {ComboKind::datePicker, true, false, true, false}, {ComboKind::imageCombo, false, true, true, true}};
    for (const Case& c : cases) {
        ComboControl control;
        control.kind = c.kind, control.threeD = c.threeD, control.simple = c.simple, control.spinButtons = c.spin;
        EXPECT_EQ(ComboIsSkinned(control), c.skinned) << static_cast<int>(c.kind) << c.threeD << c.simple << c.spin;
    }
}

TEST(ComboPictureKey, NamesTheControlItsSizeAndPress) {
    EXPECT_EQ(ComboPictureKey(combo1()), "X,Combo1?@121,21;-1");
    EXPECT_EQ(ComboPictureKey(combo1(true)), "X,Combo1?@121,21;0");
}

TEST(ComboMaskText, CoversTheTwoPixelBordersAndTheButton) {
    EXPECT_EQ(ComboMaskText(combo1()), "0\t0\t121\t2\t119\t2\t2\t17\t0\t19\t121\t2\t0\t2\t2\t17\t102\t2\t17\t17");
}

TEST(ComboButton, LiesAtTheRightWithItsArrowCentredAndMovedWhenPressed) {
    EXPECT_EQ(ComboButtonRect(combo1()), (SkinRect{102, 2, 17, 17})) << "x 102 to 118, y 2 to 18";
    const ArrowPlace rest = ComboArrowPlace(combo1()), pressed = ComboArrowPlace(combo1(true));
    EXPECT_EQ(rest.x, 105);
    EXPECT_EQ(rest.y, 7);
    EXPECT_EQ(pressed.x, 106);
    EXPECT_EQ(pressed.y, 8);
    ComboControl disabled = combo1(true);
    disabled.enabled = false;
    EXPECT_EQ(ComboArrowPlace(disabled).x, 105) << "a disabled button is never pressed";
}

TEST(BuildComboPicture, DrawsTheBorderRingTheInnerRingAndTheFace) {
    const SkinPictures& s = TheSkinPictures();
    ComboControl c = combo1();
    const SkinPicture picture = BuildComboPicture(c);
    EXPECT_EQ(picture.width, 121);
    EXPECT_EQ(picture.height, 21);
    for (const auto& [x, y] : {std::pair<Long, Long>{0, 0}, {120, 20}, {60, 0}, {0, 10}})
        EXPECT_EQ(picture.at(x, y), s.picBorderColour) << x << "," << y;
    EXPECT_EQ(picture.at(1, 1), c.backColour) << "a combo box's inner ring has its back colour";
    c.kind = ComboKind::datePicker;
    EXPECT_EQ(BuildComboPicture(c).at(50, 19), RGB(255, 255, 255)) << "a date picker's is white";
    EXPECT_NE(BuildComboPicture(combo1(true)).at(103, 3), picture.at(103, 3)) << "the pressed face";
}

TEST(ComboPictureStore, KeepsOnePicturePerKeyUnlessSwitchedOff) {
    installUserSettings(std::make_shared<MemoryUserSettings>());
    ComboPictureStore store;
    ComboControl c = combo1();
    EXPECT_EQ(store.picture(c), BuildComboPicture(c));
    store.picture(combo1(true));
    store.picture(c);
    EXPECT_EQ(store.size(), 2u) << "one picture for each press state";
    c.backColour = RGB(1, 2, 3);
    EXPECT_EQ(store.picture(c), BuildComboPicture(c)) << "a new back colour is not the stored picture";
    ComboControl disabled = combo1();
    disabled.enabled = false;
    disabled.name = "Combo2";
    EXPECT_EQ(store.picture(disabled), BuildComboPicture(disabled));
    EXPECT_EQ(store.size(), 2u) << "a disabled control's picture is never stored";
    ComboControl unkept = combo1();
    unkept.name = "Combo4";
    unkept.windowStoresSkins = false;
    EXPECT_EQ(store.picture(unkept), BuildComboPicture(unkept));
    EXPECT_EQ(store.size(), 2u) << "a window that keeps no pictures";
    for (const char* off : {"1", "-1"}) {
        SaveSetting(kSkinApplication, "Test", "IgnoreStored", off);
        ComboControl other = combo1();
        other.name = "Combo3";
        store.picture(other);
        EXPECT_EQ(store.size(), 2u) << off;
    }
    installUserSettings(nullptr);
}

}  // namespace
}  // namespace vg::lacquer
