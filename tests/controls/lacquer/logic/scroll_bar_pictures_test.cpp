// Scroll bar pictures: the buttons, the track on each side of the thumb and the thumb laid end to
// end, the pressed part in its pressed piece, the arrows centred in their buttons, the disabled
// bar without a thumb and with grey arrows, and parts of no length left out.
#include "controls/lacquer/logic/scroll_bar_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "controls/lacquer/logic/skin_colours.h"
#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_primitives.h"

namespace vg::lacquer {
namespace {

constexpr Long kT = 17;

// Whether the columns from..from + length - 1 of a horizontal bar show the piece stretched to
// them, in the rows above any arrow.
bool showsPiece(const SkinPicture& bar, Long from, Long length, const SkinPicture& piece, Long border) {
    const SkinPicture expected = StretchKeepingBorder(piece, length, kT, border);
    for (Long y = 0; y < 3; ++y)
        for (Long x = 0; x < length; ++x)
            if (bar.at(from + x, y) != expected.at(x, y)) return false;
    return true;
}

// The top-left corner of the arrow's own pixels inside the columns from..to.
std::pair<Long, Long> arrowCorner(const SkinPicture& bar, Long from, Long to) {
    const Long mark = TheSkinPictures().picSkinSmallLeftArrow.at(2, 5);
    Long left = to, top = bar.height;
    for (Long y = 0; y < bar.height; ++y)
        for (Long x = from; x <= to; ++x)
            if (bar.at(x, y) == mark) left = std::min(left, x), top = std::min(top, y);
    return {left, top};
}

TEST(BuildHScrollBarSkin, LaysTheButtonsTracksAndThumbEndToEndWithThePressedPartPressed) {
    const SkinPictures& s = TheSkinPictures();
    // A bar 0..99, buttons 17, thumb 20 from 40: track before 17..39, after 60..82.
    struct Case {
        Long pressed;
        bool firstDown, trackBeforeDown, thumbDown, trackAfterDown, secondDown;
    };
    const Case cases[] = {{0, false, false, false, false, false}, {1, true, false, false, false, false},
                          {2, false, true, false, false, false},  {3, false, false, true, false, false},
                          {4, false, false, false, true, false},  {5, false, false, false, false, true},
                          {7, false, false, false, false, false}};
    for (const Case& c : cases) {
        const SkinPicture bar = BuildHScrollBarSkin(0, 99, 20, 17, 40, kT, c.pressed, true);
        ASSERT_EQ(bar.width, 100);
        ASSERT_EQ(bar.height, kT);
        auto button = [&](bool down) { return down ? s.picSkinSmallButtonDown : s.picSkinSmallButtonUp; };
        auto track = [&](bool down) { return down ? s.picSkinHScrollEmptyCaptured : s.picSkinHScrollEmpty; };
        EXPECT_TRUE(showsPiece(bar, 0, 17, button(c.firstDown), 3)) << c.pressed;
        EXPECT_TRUE(showsPiece(bar, 17, 23, track(c.trackBeforeDown), 2)) << c.pressed;
        EXPECT_TRUE(showsPiece(bar, 40, 20, c.thumbDown ? s.picSkinHScrollDown : s.picSkinHScrollUp, 2)) << c.pressed;
        EXPECT_TRUE(showsPiece(bar, 60, 23, track(c.trackAfterDown), 2)) << c.pressed;
        EXPECT_TRUE(showsPiece(bar, 83, 17, button(c.secondDown), 3)) << c.pressed;
        // The 8 x 11 arrows at (5, 3) in their buttons, one pixel right and down when pressed; the
        // left arrow's marks begin 2 pixels in and 1 down, the right arrow's 1 and 1.
        const std::pair<Long, Long> first{5 + 2 + c.firstDown, 3 + 1 + c.firstDown};
        const std::pair<Long, Long> second{83 + 5 + 1 + c.secondDown, 3 + 1 + c.secondDown};
        EXPECT_EQ(arrowCorner(bar, 0, 16), first) << c.pressed;
        EXPECT_EQ(arrowCorner(bar, 83, 99), second) << c.pressed;
    }
}

TEST(BuildHScrollBarSkin, ADisabledBarHasNoThumbAndGreyArrows) {
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture bar = BuildHScrollBarSkin(0, 99, 20, 17, 40, kT, 3, false);
    EXPECT_TRUE(showsPiece(bar, 17, 23, s.picSkinHScrollEmpty, 2));
    EXPECT_TRUE(showsPiece(bar, 40, 43, s.picSkinHScrollEmpty, 2)) << "the track after runs from the thumb's start";
    EXPECT_TRUE(showsPiece(bar, 83, 17, s.picSkinSmallButtonUp, 3));
    const Long grey = GetSysColor(syscolour::kGreyText);
    EXPECT_EQ(bar.at(5 + 2, 3 + 5), grey) << "the left arrow's tip";
    EXPECT_EQ(bar.at(83 + 5 + 5, 3 + 5), grey) << "the right arrow's tip";
}

TEST(BuildHScrollBarSkin, PartsOfNoLengthAreLeftOut) {
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture atStart = BuildHScrollBarSkin(10, 109, 20, 17, 27, kT, 0, true);
    EXPECT_TRUE(showsPiece(atStart, 17, 20, s.picSkinHScrollUp, 2)) << "the thumb right after the first button";
    EXPECT_TRUE(showsPiece(atStart, 37, 46, s.picSkinHScrollEmpty, 2));

    const SkinPicture noThumb = BuildHScrollBarSkin(0, 99, 0, 17, 40, kT, 0, true);
    EXPECT_TRUE(showsPiece(noThumb, 17, 23, s.picSkinHScrollEmpty, 2));
    EXPECT_TRUE(showsPiece(noThumb, 40, 43, s.picSkinHScrollEmpty, 2));
}

TEST(BuildVScrollBarSkin, LaysThePartsDownwardsWithShortButtonsStretchedWithABorderOf2) {
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture bar = BuildVScrollBarSkin(0, 59, 10, 12, 20, kT, 4, true, false);
    ASSERT_EQ(bar.width, kT);
    ASSERT_EQ(bar.height, 60);
    auto shows = [&](Long from, Long length, const SkinPicture& piece, Long border) {
        const SkinPicture expected = StretchKeepingBorder(piece, kT, length, border);
        for (Long y = 0; y < length; ++y)
            for (Long x = 0; x < 2; ++x)
                if (bar.at(x, from + y) != expected.at(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(shows(0, 12, s.picSkinSmallButtonUp, 2));
    EXPECT_TRUE(shows(12, 8, s.picSkinVScrollEmpty, 2));
    EXPECT_TRUE(shows(20, 10, s.picSkinVScrollUp, 2));
    EXPECT_TRUE(shows(30, 18, s.picSkinVScrollEmptyCaptured, 2)) << "the track after the thumb pressed";
    EXPECT_TRUE(shows(48, 12, s.picSkinSmallButtonUp, 2));

    const SkinPicture tall = BuildVScrollBarSkin(0, 59, 10, 17, 20, kT, 0, true, false);
    const SkinPicture expected = StretchKeepingBorder(s.picSkinSmallButtonUp, kT, 17, 3);
    EXPECT_EQ(tall.at(2, 1), expected.at(2, 1)) << "buttons of 17 keep the border of 3";
}

TEST(BuildVScrollBarSkin, TakesTheTinyArrowsWhenAsked) {
    const SkinPictures& s = TheSkinPictures();
    const SkinPicture small = BuildVScrollBarSkin(0, 33, 0, 17, 17, kT, 0, true, false);
    const SkinPicture tiny = BuildVScrollBarSkin(0, 33, 0, 17, 17, kT, 0, true, true);
    // The small 11 x 8 up arrow at (3, 5), the tiny 7 x 4 one at (5, 7): both tips at (8, 7), the
    // small arrow's base a row lower and wider.
    EXPECT_EQ(small.at(8, 7), s.picSkinSmallUpArrow.at(5, 2));
    EXPECT_EQ(tiny.at(8, 7), s.picSkinTinyUpArrow.at(3, 0));
    EXPECT_EQ(small.at(4, 11), s.picSkinSmallUpArrow.at(1, 6));
    EXPECT_NE(tiny.at(4, 11), small.at(4, 11));
}

}  // namespace
}  // namespace vg::lacquer
