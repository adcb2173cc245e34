// The skin's primitives: stretching with a border kept, joining two pieces into a face of any
// width, laying a picture with a transparent colour over a background, rounded corners, and
// the face colour of the raised button.
#include "controls/lacquer/logic/skin_primitives.h"

#include <gtest/gtest.h>

#include <set>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"

namespace vg::lacquer {
namespace {

// A picture whose every pixel has a colour of its own, made from its place and a seed.
SkinPicture distinct(Long w, Long h, int seed) {
    SkinPicture p(w, h, 0);
    for (Long y = 0; y < h; ++y)
        for (Long x = 0; x < w; ++x) p.set(x, y, RGB(seed, 10 + x, 10 + y));
    return p;
}

TEST(StretchPixels, CopiesAtTheSameSizeAveragesWhenHalvingAndMirrorsANegativeExtent) {
    const SkinPicture source = distinct(4, 2, 50);
    SkinPicture same(4, 2, 0);
    StretchPixels(source, 0, 0, 4, 2, same, 0, 0, 4, 2);
    EXPECT_EQ(same, source);

    SkinPicture half(2, 1, 0);
    StretchPixels(source, 0, 0, 4, 2, half, 0, 0, 2, 1);
    EXPECT_EQ(half.at(0, 0), RGB(50, 11, 11)) << "the mean of x 10..11 and y 10..11, rounded";
    EXPECT_EQ(half.at(1, 0), RGB(50, 13, 11));

    SkinPicture mirrored(4, 2, 0);
    StretchPixels(source, 0, 0, 4, 2, mirrored, 4, 0, -4, 2);
    for (Long x = 0; x < 4; ++x) EXPECT_EQ(mirrored.at(x, 1), source.at(3 - x, 1)) << x;
}

TEST(StretchKeepingBorder, KeepsCornersAndGivesEachBorderLineOneColour) {
    const SkinPicture s = distinct(12, 12, 1);
    const SkinPicture out = StretchKeepingBorder(s, 30, 20, 2);
    ASSERT_EQ(out.width, 30);
    ASSERT_EQ(out.height, 20);
    // Corners keep 5 pixels along each edge; the border line takes the far block's first one.
    for (Long x = 0; x < 5; ++x) EXPECT_EQ(out.at(x, 0), s.at(x, 0));
    for (Long x = 1; x < 5; ++x) EXPECT_EQ(out.at(25 + x, 19), s.at(7 + x, 11));
    // Each border line between the corners, up to and with the far block's first pixel.
    for (Long x = 5; x <= 25; ++x) {
        EXPECT_EQ(out.at(x, 1), s.at(5, 1)) << x;
        EXPECT_EQ(out.at(x, 18), s.at(5, 10)) << x;
    }
    for (Long y = 5; y <= 15; ++y) {
        EXPECT_EQ(out.at(0, y), s.at(0, 5)) << y;
        EXPECT_EQ(out.at(29, y), s.at(11, 5)) << y;
    }
}

TEST(StretchKeepingBorder, ASmallTargetGetsNoBorderLines) {
    const SkinPicture s = distinct(12, 12, 1);
    const SkinPicture out = StretchKeepingBorder(s, 6, 20, 2);
    EXPECT_EQ(out.at(3, 0), GetSysColor(syscolour::kWindow)) << "no top line at width 2b + 2";
    EXPECT_EQ(out.at(0, 0), s.at(0, 0)) << "the side corner blocks are still copied";
}

class StretchSkinPieceTest : public ::testing::Test {
protected:
    const SkinPicture left = distinct(8, 9, 100);
    const SkinPicture right = distinct(7, 9, 200);
};

TEST_F(StretchSkinPieceTest, AFaceAsWideAsThePiecesJoinsThem) {
    const SkinPicture face = StretchSkinPiece(left, right, 15, 9);
    for (Long y = 2; y <= 6; ++y) {
        for (Long x = 2; x < 8; ++x) EXPECT_EQ(face.at(x, y), left.at(x, y)) << x << "," << y;
        for (Long x = 8; x < 13; ++x) EXPECT_EQ(face.at(x, y), right.at(x - 8, y)) << x << "," << y;
    }
}

TEST_F(StretchSkinPieceTest, AWiderFaceFillsTheGapWithTheRightPiecesFirstColumn) {
    const SkinPicture face = StretchSkinPiece(left, right, 20, 9);
    for (Long y = 2; y <= 6; ++y) {
        for (Long x = 8; x < 13; ++x) EXPECT_EQ(face.at(x, y), right.at(0, y)) << x << "," << y;
        EXPECT_EQ(face.at(13, y), right.at(0, y));
        EXPECT_EQ(face.at(14, y), right.at(1, y)) << "the right piece keeps its width";
        EXPECT_EQ(face.at(7, y), left.at(7, y));
    }
    for (Long x = 5; x <= 15; ++x) EXPECT_EQ(face.at(x, 0), left.at(5, 0)) << "the gap's top line";
}

TEST_F(StretchSkinPieceTest, ANarrowerFaceSqueezesThePiecesButKeepsTheirBorders) {
    const SkinPicture face = StretchSkinPiece(left, right, 10, 20);
    EXPECT_EQ(face.width, 10);
    EXPECT_EQ(face.at(0, 10), left.at(0, 5)) << "the left border column";
    EXPECT_EQ(face.at(9, 10), right.at(6, 5)) << "the right border column";
}

TEST_F(StretchSkinPieceTest, AFaceLowerThanThePiecesKeepsTheirTopAndBottomRows) {
    const SkinPicture face = StretchSkinPiece(left, right, 15, 5);
    EXPECT_EQ(face.at(1, 0), left.at(1, 0));
    EXPECT_EQ(face.at(1, 4), left.at(1, 8));
    EXPECT_EQ(face.at(13, 4), right.at(5, 8));
}

TEST(BuildMaskedImage, OneColourTakesTheBackgroundOrTheReplacement) {
    SkinPicture image(3, 2, RGB(255, 0, 0));
    image.set(1, 0, RGB(1, 2, 3));
    const SkinPicture background = distinct(2, 2, 9);

    SkinPicture over = image;
    BuildMaskedImage(over, &background, RGB(255, 0, 0), 0);
    EXPECT_EQ(over.at(0, 0), background.at(0, 0));
    EXPECT_EQ(over.at(1, 0), RGB(1, 2, 3)) << "other colours stay";
    EXPECT_EQ(over.at(2, 1), 0) << "beyond the background the replacement";

    SkinPicture recoloured = image;
    BuildMaskedImage(recoloured, nullptr, RGB(255, 0, 0), RGB(9, 9, 9));
    EXPECT_EQ(recoloured.at(2, 1), RGB(9, 9, 9));
    EXPECT_EQ(recoloured.at(1, 0), RGB(1, 2, 3));

    SkinPicture same = image;
    BuildMaskedImage(same, &background, RGB(255, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(same, image) << "colour equal to the replacement changes nothing";
    BuildMaskedImage(same, &background, RGB(7, 7, 7), 0);
    EXPECT_EQ(same, image) << "a colour the image lacks changes nothing";
}

TEST(RoundSkinCorners, PaintsThreePixelsAtEachCorner) {
    SkinPicture p(6, 5, 1);
    RoundSkinCorners(p, 2, 6, 5);
    const std::set<std::pair<Long, Long>> corners{{0, 0}, {1, 0}, {0, 1}, {5, 0}, {4, 0}, {5, 1},
                                                  {5, 4}, {4, 4}, {5, 3}, {0, 4}, {1, 4}, {0, 3}};
    for (Long y = 0; y < 5; ++y)
        for (Long x = 0; x < 6; ++x) EXPECT_EQ(p.at(x, y), corners.count({x, y}) ? 2 : 1) << x << "," << y;
}

TEST(GetButtonBackColour, TakesTheRaisedFaceOrTheFourthRowWhenEveryRowMatchesACorner) {
    EXPECT_EQ(GetButtonBackColour(TheSkinPictures()), RGB(229, 232, 245));
    SkinPictures plain;
    plain.picSkinButtonUpLeft = SkinPicture(42, 49, RGB(5, 5, 5));
    plain.picSkinButtonUpRight = SkinPicture(50, 49, RGB(5, 5, 5));
    plain.picSkinButtonUpRight.set(0, 3, RGB(6, 6, 6));
    EXPECT_EQ(GetButtonBackColour(plain), RGB(6, 6, 6));
}

TEST(SkinPictures, HaveTheSizesThePaintersRelyOn) {
    const SkinPictures& s = TheSkinPictures();
    const std::pair<const SkinPicture*, std::pair<Long, Long>> sizes[] = {
        {&s.picSkinButtonUpLeft, {42, 49}},
        {&s.picSkinButtonUpRight, {50, 49}},
        {&s.picSkinButtonDownLeft, {50, 49}},
        {&s.picSkinButtonDownRight, {42, 49}},
        {&s.picSkinButtonSelectedLeft, {37, 49}},
        {&s.picSkinButtonSelectedRight, {40, 49}},
        {&s.picSkinCheckTicked, {13, 13}},
        {&s.picSkinCheckGreyedPressed, {13, 13}},
        {&s.picSkinOptionUnsetPressed, {13, 13}},
        {&s.picSkinStatuBarResizeLines, {18, 14}},
        {&s.picSkinTabSelectedLeft, {7, 26}},
        {&s.picSkinTabSelectedRight, {7, 26}},
        {&s.picSkinTabUnselectedLeft, {8, 24}},
        {&s.picSkinTabUnselectedRight, {11, 24}},
        {&s.picSkinTabUnselectedHighlightedLeft, {6, 24}},
        {&s.picSkinTabUnselectedHighlightedRight, {7, 24}},
        {&s.picSkinSmallUpArrow, {11, 8}},
        {&s.picSkinSmallDownArrow, {11, 8}},
        {&s.picSkinSmallLeftArrow, {8, 11}},
        {&s.picSkinSmallRightArrow, {8, 11}},
        {&s.picSkinTinyUpArrow, {7, 4}},
        {&s.picSkinTinyDownArow, {7, 4}},
        {&s.picSkinSmallButtonUp, {17, 17}},
        {&s.picSkinSmallButtonDown, {17, 17}},
        {&s.picSkinHScrollUp, {17, 17}},
        {&s.picSkinHScrollDown, {17, 17}},
        {&s.picSkinHScrollEmpty, {27, 17}},
        {&s.picSkinHScrollEmptyCaptured, {17, 17}},
        {&s.picSkinVScrollUp, {17, 17}},
        {&s.picSkinVScrollDown, {17, 17}},
        {&s.picSkinVScrollEmpty, {17, 23}},
        {&s.picSkinVScrollEmptyCaptured, {17, 17}}};
    for (const auto& [picture, size] : sizes) {
        EXPECT_EQ(picture->width, size.first);
        EXPECT_EQ(picture->height, size.second);
    }
    for (Long x = 0; x < 18; ++x) EXPECT_EQ(s.picSkinStatuBarResizeLines.at(x, 0), kGripBackColour);
    // The pictures laid over others let them show through their pure-red pixels.
    for (const SkinPicture* laid : {&s.picSkinTabSelectedLeft, &s.picSkinSmallUpArrow, &s.picSkinTinyDownArow})
        EXPECT_EQ(laid->at(0, 0), kSkinKeyColour);
    EXPECT_EQ(s.picSkinTabSelectedRight.at(6, 0), kSkinKeyColour);
}

class DrawArrowGlyphTest : public ::testing::Test {
protected:
    // A 3 x 2 arrow: pure red around a dark pixel and a light one.
    SkinPicture arrow() const {
        SkinPicture a(3, 2, kSkinKeyColour);
        a.set(1, 0, kDark);
        a.set(1, 1, kLight);
        return a;
    }
    const Long kDark = RGB(40, 60, 191), kLight = RGB(40, 192, 40);
    SkinPicture target = distinct(6, 5, 30);
};

TEST_F(DrawArrowGlyphTest, TheRedPixelsShowTheTargetAndTheOthersCoverIt) {
    const SkinPicture before = target;
    DrawArrowGlyph(target, arrow(), 2, 1, true);
    for (Long y = 0; y < 5; ++y)
        for (Long x = 0; x < 6; ++x) {
            const Long expected = x == 3 && y == 1 ? kDark : x == 3 && y == 2 ? kLight : before.at(x, y);
            EXPECT_EQ(target.at(x, y), expected) << x << "," << y;
        }
}

TEST_F(DrawArrowGlyphTest, ADisabledArrowGreysOnlyItsDarkPixels) {
    DrawArrowGlyph(target, arrow(), 0, 0, false);
    EXPECT_EQ(target.at(1, 0), GetSysColor(syscolour::kGreyText));
    EXPECT_EQ(target.at(1, 1), kLight) << "a part of 192 or more keeps its colour";
    EXPECT_EQ(target.at(0, 0), distinct(6, 5, 30).at(0, 0)) << "the red stays transparent";
}

TEST_F(DrawArrowGlyphTest, AnArrowAtTheEdgeLeavesOutWhatLiesBeyondIt) {
    const SkinPicture before = target;
    DrawArrowGlyph(target, arrow(), 4, 4, true);
    EXPECT_EQ(target.at(5, 4), kDark);
    EXPECT_EQ(target.at(4, 4), before.at(4, 4));
    DrawArrowGlyph(target, arrow(), -1, -1, true);
    EXPECT_EQ(target.at(0, 0), kLight);
}

}  // namespace
}  // namespace vg::lacquer
