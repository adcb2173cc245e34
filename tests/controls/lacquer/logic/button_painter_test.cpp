// The command button painter: the state it draws and its pieces, where picture and caption go,
// the tint of a button with a colour of its own, and the focus rectangle, default border and
// corners laid over the finished face.
#include "controls/lacquer/logic/button_painter.h"

#include <gtest/gtest.h>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"

namespace vg::lacquer {
namespace {

using K = ButtonKind;

struct LookCase {
    K kind;
    bool pressed;
    int value;
    bool enabled;
    const char* word;
    Long offset;
    // Compared by address, so a case passes only when the look points at that very picture in
    // TheSkinPictures(), not at one with equal pixels.
    const SkinPicture* left;
};

// A command button goes by whether it is pressed, the other two kinds by value or press. A
// disabled button shows the raised piece in each such case, yet keeps the offset of 1 that its
// press or value gives it.
TEST(DecideButtonLook, NamesTheStateAndItsPieces) {
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture* up = &s.picSkinButtonUpLeft;
    const SkinPicture* down = &s.picSkinButtonDownLeft;
    const SkinPicture* selected = &s.picSkinButtonSelectedLeft;
    const LookCase cases[] = {
        {K::commandButton, false, 0, true, "normal", 0, up},
        {K::commandButton, true, 0, true, "down", 1, down},
        {K::commandButton, true, 0, false, "disabled", 1, up},
        {K::checkBox, false, 0, true, "normal", 0, up},
        {K::checkBox, false, 1, true, "selected", 1, selected},
        {K::checkBox, true, 0, true, "selected", 1, selected},
        {K::checkBox, false, 2, true, "normal", 1, up},  // greyed: raised, but moved
        {K::checkBox, false, 1, false, "disabled", 1, up},
        {K::optionButton, false, 1, true, "selected", 1, selected},
        {K::optionButton, true, 0, true, "selected", 1, selected},
        {K::optionButton, false, 0, true, "normal", 0, up},
    };
    for (const LookCase& c : cases) {
        ButtonControl control;
        control.kind = c.kind;
        control.mouseOrKeyPressed = c.pressed;
        control.value = c.value;
        control.enabled = c.enabled;
        const ButtonLook look = DecideButtonLook(control);
        EXPECT_EQ(look.stateWord, c.word) << c.word;
        EXPECT_EQ(look.offset, c.offset) << c.word;
        EXPECT_EQ(look.left, c.left) << c.word;
        // The caption's colour depends on enabled alone, whatever the kind, press or value.
        EXPECT_EQ(look.captionColour, GetSysColor(c.enabled ? syscolour::kButtonText : syscolour::kGreyText));
    }
}

TEST(LayoutButtonContents, CentresTheCaptionAndThePictureAboveIt) {
    // The arguments are the button's width and height, the offset, the caption's height and the
    // picture's width and height. A margin of 2 on each side leaves 71 x 19 of 75 x 23.
    const ButtonContents caption = LayoutButtonContents(75, 23, 0, 13, 0, 0);
    EXPECT_EQ(caption.caption, (SkinRect{2, 5, 71, 13})) << "top 2 + (19 - 13) / 2 rounded";
    const ButtonContents pressed = LayoutButtonContents(75, 23, 1, 13, 0, 0);
    // The offset of 1 moves the caption right and down and leaves its size as it was.
    EXPECT_EQ(pressed.caption, (SkinRect{3, 6, 71, 13}));

    // Picture and caption are centred as one block: (46 - 13 - 16) / 2 is 8.5, rounded up to 9.
    // The picture starts at 2 + 9 = 11, the caption right below it at 11 + 16 = 27, and (80 - 16)
    // / 2 = 32 centres the picture across.
    const ButtonContents both = LayoutButtonContents(80, 50, 0, 13, 16, 16);
    EXPECT_EQ(both.caption, (SkinRect{2, 27, 76, 13})) << "2 + (46 - 13 - 16) / 2 rounded + 16";
    EXPECT_EQ(both.picture, (SkinRect{32, 11, 16, 16}));
}

TEST(LayoutButtonContents, APictureThatDoesNotFitStartsHigherAndIsCut) {
    // Caption and picture need 33 rows where the margins leave 26. The caption keeps its full
    // height and ends at the bottom margin, 2 + 26 - 13 = 15, so the picture's rows 1 to 20 reach
    // into it.
    const ButtonContents c = LayoutButtonContents(40, 30, 0, 13, 20, 20);
    // Inner height 26 + 1; the picture 27 - 7 rows from top 1, the caption at the bottom.
    EXPECT_EQ(c.picture, (SkinRect{10, 1, 20, 20}));
    EXPECT_EQ(c.caption, (SkinRect{2, 15, 36, 13}));
    // The rows left for the picture are 27 less half the caption's height: 12 / 2 = 6 leaves 21 of
    // the 40. Above, 13 / 2 rounds to 7 and leaves 20, just the picture's own height.
    const ButtonContents tall = LayoutButtonContents(40, 30, 0, 12, 20, 40);
    EXPECT_EQ(tall.picture.height, 21) << "27 - 6";
    EXPECT_EQ(tall.picture.top, 1);
}

TEST(LayoutPictureBesideCaption, PutsThePictureLeftOfTheCaptionBothCentred) {
    // The limit itself fits: 33 less both margins is 29, and the 16 rows over the caption equal
    // the picture's height. At height 23 just 19 - 13 = 6 rows remain.
    EXPECT_TRUE(PictureFitsAboveCaption(33, 13, 16)) << "29 - 13 leaves 16";
    EXPECT_FALSE(PictureFitsAboveCaption(23, 13, 16));
    // A 150 x 23 button, a 20 x 16 picture and a caption 100 x 13: the row is 124 wide.
    const ButtonContents c = LayoutPictureBesideCaption(150, 23, 0, 100, 13, 20, 16);
    EXPECT_EQ(c.picture, (SkinRect{2 + 11, 2 + 2, 20, 16})) << "(146 - 124) / 2 across, (19 - 16) / 2 rounded";
    EXPECT_EQ(c.caption, (SkinRect{13 + 24, 2 + 3, 100, 13}));
    const ButtonContents pressed = LayoutPictureBesideCaption(150, 23, 1, 100, 13, 20, 16);
    EXPECT_EQ(pressed.picture.left, c.picture.left + 1);
    EXPECT_EQ(pressed.caption.top, c.caption.top + 1);
    // Of 60 pixels 56 lie within the margins, so centring a row of 124 would give a negative
    // start; the left margin is the least it can be.
    const ButtonContents narrow = LayoutPictureBesideCaption(60, 23, 0, 100, 13, 20, 16);
    EXPECT_EQ(narrow.picture.left, 2) << "a row wider than the button starts at its left";
}

TEST(LayOverFace, CopiesEveryPixelButTheLayersBackColour) {
    SkinPicture face(3, 1, RGB(9, 9, 9));
    SkinPicture layer(3, 1, RGB(1, 1, 1));
    // The one pixel that differs from the layer's back colour, and so the one that may replace the
    // face.
    layer.set(1, 0, RGB(2, 2, 2));
    LayOverFace(face, layer, RGB(1, 1, 1));
    EXPECT_EQ(face.pixels, (std::vector<Long>{RGB(9, 9, 9), RGB(2, 2, 2), RGB(9, 9, 9)}));
}

TEST(TintButton, OnlyAColourOfItsOwnTintsAndTheFaceTakesIt) {
    SystemColours desktop;
    desktop.colours[syscolour::kButtonFace] = RGB(240, 240, 240);
    // Replaces the system colours that the whole program shares; the last line of the test puts
    // the defaults back for the tests after it.
    InstallSystemColours(desktop);
    // The button face is given both as a plain colour and as a system colour value: each must
    // count as no colour of its own.
    for (Long own :
         {SkinButtonBackColour(), kSkinBackColour, RGB(240, 240, 240), SystemColourValue(syscolour::kButtonFace)})
        EXPECT_FALSE(ButtonIsTinted(own)) << own;
    EXPECT_TRUE(ButtonIsTinted(RGB(255, 128, 0)));
    SkinPicture p(2, 1, RGB(240, 240, 240));
    p.set(1, 0, RGB(0, 0, 0));
    TintButton(p, RGB(255, 128, 0));
    EXPECT_EQ(p.at(0, 0), RGB(255, 128, 0)) << "the button face becomes the button's colour";
    // Both results fit pixel XOR face XOR own colour. The face cancels itself and leaves the own
    // colour, while black gives RGB(15, 112, 240).
    EXPECT_EQ(p.at(1, 0), RGB(240, 240, 240) ^ RGB(255, 128, 0));
    InstallSystemColours(SystemColours{});
}

TEST(DrawFocusRect, InvertsEveryOtherPixelOfTheOutline) {
    SkinPicture p(10, 8, 0);
    // The right and bottom edges are exclusive: 2, 2, 8, 6 outlines columns 2 to 7 and rows 2 to
    // 5.
    DrawFocusRect(p, 2, 2, 8, 6);
    for (Long y = 0; y < 8; ++y)
        for (Long x = 0; x < 10; ++x) {
            const bool outline = x >= 2 && x <= 7 && y >= 2 && y <= 5 && (x == 2 || x == 7 || y == 2 || y == 5);
            // Pixels whose x + y is even are inverted, from 0 to 0xFFFFFF: (2, 2) changes and (3,
            // 2) does not. Pixels inside and outside the outline must stay 0.
            EXPECT_EQ(p.at(x, y), outline && (x + y) % 2 == 0 ? 0xFFFFFF : 0) << x << "," << y;
        }
}

TEST(ShowsDefaultBorder, WhileTheFocusIsOnItOrOnNoOtherCommandButton) {
    struct Case {
        K kind;
        bool isDefault, active, activeIsCommand, shows;
    };
    // The second and third rows differ in where the focus is: on a control that is no command
    // button the default button keeps its border, on another command button it loses it. The last
    // two show that neither focus alone nor a default check box is enough.
    const Case cases[] = {{K::commandButton, true, true, true, true},
                          {K::commandButton, true, false, false, true},
                          {K::commandButton, true, false, true, false},
                          {K::commandButton, false, true, true, false},
                          {K::checkBox, true, true, false, false}};
    for (const Case& c : cases) {
        ButtonControl b;
        b.kind = c.kind;
        b.isDefault = c.isDefault;
        b.active = c.active;
        b.activeIsCommandButton = c.activeIsCommand;
        EXPECT_EQ(ShowsDefaultBorder(b), c.shows) << c.isDefault << c.active << c.activeIsCommand;
    }
}

TEST(FinishButton, DrawsTheRingsThenRoundsTheCornersInTheContainersColour) {
    ButtonControl ok;
    ok.isDefault = true;
    // The skin's own button colour asks for no tint, so the face must keep its colour under the
    // rings.
    ok.ownColour = SkinButtonBackColour();
    ok.containerColour = RGB(243, 243, 247);
    const Long faceColour = RGB(200, 200, 200);
    SkinPicture p(20, 12, faceColour);
    FinishButton(p, ok);
    const Long back = RGB(243, 243, 247), light = RGB(192, 192, 192), dark = RGB(128, 128, 128);
    // Each corner takes three pixels of the container's colour. They lie on the outer ring, so
    // they have to be set after it, or the ring would cover them.
    EXPECT_EQ(p.at(0, 0), back);
    EXPECT_EQ(p.at(1, 0), back);
    EXPECT_EQ(p.at(0, 1), back);
    EXPECT_EQ(p.at(1, 1), 0) << "the inner ring";
    // The pixels next to the corner ones soften the curve: light on the outer ring, dark one step
    // inside the inner ring, at (2, 2) and at (W - 3, H - 3) = (17, 9).
    EXPECT_EQ(p.at(2, 0), light);
    EXPECT_EQ(p.at(0, 9), light) << "(0, H - 3)";
    EXPECT_EQ(p.at(19, 2), light);
    EXPECT_EQ(p.at(10, 0), 0);
    EXPECT_EQ(p.at(10, 11), 0);
    EXPECT_EQ(p.at(18, 5), 0);
    EXPECT_EQ(p.at(2, 2), dark);
    EXPECT_EQ(p.at(17, 9), dark);
    EXPECT_EQ(p.at(10, 5), faceColour) << "no focus, no tint";
}

}  // namespace
}  // namespace vg::lacquer
