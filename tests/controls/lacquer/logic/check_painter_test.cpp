// The check box and option button painter: the glyph for each value and pressed state, its place
// in the control, and the option glyph's round corners on the colour around it.
#include "controls/lacquer/logic/check_painter.h"

#include <gtest/gtest.h>

#include "controls/lacquer/logic/skin_pictures.h"

namespace vg::lacquer {
namespace {

TEST(ChooseCheckGlyph, TakesTheGlyphOfTheValueAndThePressedState) {
    const SkinPictures& s = TheSkinPictures();
    struct Case {
        bool option;
        int value;
        bool pressed;
        const SkinPicture* glyph;
    };
    const Case cases[] = {
        {false, 1, false, &s.picSkinCheckTicked},          {false, 1, true, &s.picSkinCheckTickedPressed},
        {false, 2, false, &s.picSkinCheckGreyed},          {false, 2, true, &s.picSkinCheckGreyedPressed},
        {false, 0, false, &s.picSkinCheckUnticked},        {false, 3, false, &s.picSkinCheckUnticked},
        {false, -1, true, &s.picSkinCheckUntickedPressed}, {true, 1, false, &s.picSkinOptionSet},
        {true, -1, true, &s.picSkinOptionSetPressed},      {true, 0, false, &s.picSkinOptionUnset},
        {true, 0, true, &s.picSkinOptionUnsetPressed}};
    for (const Case& c : cases)
        EXPECT_EQ(&ChooseCheckGlyph(c.option, c.value, c.pressed), c.glyph) << c.option << c.value << c.pressed;
}

TEST(ChooseCheckGlyph, EveryStateLooksDifferent) {
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture* glyphs[] = {
        &s.picSkinCheckTicked,        &s.picSkinCheckUnticked,        &s.picSkinCheckGreyed,
        &s.picSkinCheckTickedPressed, &s.picSkinCheckUntickedPressed, &s.picSkinCheckGreyedPressed,
        &s.picSkinOptionSet,          &s.picSkinOptionUnset,          &s.picSkinOptionSetPressed,
        &s.picSkinOptionUnsetPressed};
    for (std::size_t i = 0; i < std::size(glyphs); ++i)
        for (std::size_t j = i + 1; j < std::size(glyphs); ++j) EXPECT_NE(*glyphs[i], *glyphs[j]) << i << " " << j;
}

TEST(PlaceCheckGlyph, StandsAtTheCaptionsSideCentredAndRoundedDown) {
    struct Case {
        Long width, height;
        bool right;
        Long left, top;
    };
    const Case cases[] = {{100, 17, false, 0, 2},
                          {100, 17, true, 87, 2},
                          {100, 10, false, 0, -2},
                          {100, 13, false, 0, 0},
                          {13, 14, true, 0, 0}};
    for (const Case& c : cases) {
        const GlyphPlace place = PlaceCheckGlyph(c.width, c.height, 13, 13, c.right);
        EXPECT_EQ(place.left, c.left) << c.width << "x" << c.height;
        EXPECT_EQ(place.top, c.top) << c.width << "x" << c.height;
    }
}

TEST(RecolourOptionCorners, EveryRedCornerPixelAndNothingElseTakesTheColour) {
    const Long around = RGB(1, 2, 3);
    for (const SkinPicture* glyph : {&TheSkinPictures().picSkinOptionSet, &TheSkinPictures().picSkinOptionUnset}) {
        SkinPicture shown = *glyph;
        RecolourOptionCorners(shown, around);
        int red = 0;
        for (Long y = 0; y < 13; ++y)
            for (Long x = 0; x < 13; ++x) {
                const bool key = glyph->at(x, y) == kSkinKeyColour;
                red += key;
                EXPECT_EQ(shown.at(x, y), key ? around : glyph->at(x, y)) << x << "," << y;
            }
        EXPECT_GT(red, 0);
    }
}

TEST(RecolourOptionCorners, TheScanEndsAtTheFirstRowThatDoesNotStartRed) {
    SkinPicture glyph(5, 5, RGB(9, 9, 9));
    glyph.set(1, 0, kSkinKeyColour);
    RecolourOptionCorners(glyph, 0);
    EXPECT_EQ(glyph.at(1, 0), kSkinKeyColour) << "the top-left pixel is not red: copied unchanged";

    SkinPicture rows(5, 5, RGB(9, 9, 9));
    rows.set(0, 0, kSkinKeyColour);
    rows.set(1, 0, kSkinKeyColour);
    rows.set(0, 2, kSkinKeyColour);  // below a row that starts with another colour
    RecolourOptionCorners(rows, 0);
    EXPECT_EQ(rows.at(1, 0), 0);
    EXPECT_EQ(rows.at(3, 4), 0) << "mirrored to the bottom-right";
    EXPECT_EQ(rows.at(0, 2), kSkinKeyColour);
}

TEST(CheckGlyphOnBackground, GivesOnlyOptionGlyphsTheColourAround) {
    EXPECT_EQ(CheckGlyphOnBackground(false, 1, false, RGB(1, 2, 3)), TheSkinPictures().picSkinCheckTicked);
    const SkinPicture option = CheckGlyphOnBackground(true, 1, false, RGB(1, 2, 3));
    EXPECT_EQ(option.at(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(option.at(12, 12), RGB(1, 2, 3));
    EXPECT_EQ(option.at(6, 6), TheSkinPictures().picSkinOptionSet.at(6, 6));
}

TEST(CheckGlyphIsSkinned, OnlyThreeDimensionalEnabledControls) {
    EXPECT_TRUE(CheckGlyphIsSkinned(false, true));
    EXPECT_FALSE(CheckGlyphIsSkinned(true, true));
    EXPECT_FALSE(CheckGlyphIsSkinned(false, false));
}

}  // namespace
}  // namespace vg::lacquer
