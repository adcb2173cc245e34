// Up-down controls: which button a press shows, the tiny arrows of short controls, and the
// picture of two buttons sharing the length.
#include "controls/lacquer/logic/up_down_skin.h"

#include <gtest/gtest.h>

#include "controls/lacquer/logic/scroll_bar_pictures.h"

namespace vg::lacquer {
namespace {

TEST(UpDownPressedPart, SplitsTheLengthBetweenTheTwoButtons) {
    struct Case {
        bool horizontal;
        Long length, distance;
        Long part;
    };
    const Case cases[] = {// 17 high: rows 0 to 8 are the up button, 9 to 16 the down button.
                          {false, 17, 0, 1},
                          {false, 17, 8, 1},
                          {false, 17, 9, 5},
                          {false, 17, 16, 5},
                          // 16 high: row 8 still counts as the up button.
                          {false, 16, 7, 1},
                          {false, 16, 8, 1},
                          {false, 16, 9, 5},
                          // 32 wide: the middle pixel presses neither.
                          {true, 32, 15, 1},
                          {true, 32, 16, 0},
                          {true, 32, 17, 5},
                          // An odd width follows the vertical rule.
                          {true, 33, 16, 1},
                          {true, 33, 17, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(UpDownPressedPart(c.horizontal, c.length, c.distance, true), c.part)
            << c.horizontal << " " << c.length << " at " << c.distance;
    EXPECT_EQ(UpDownPressedPart(false, 17, 2, false), 0) << "no press, nothing pressed";
}

TEST(UpDownUsesTinyArrows, WhenTheSmallArrowsDoNotFitWithRoomToSpare) {
    // The small arrows are 8 high each: they need the height less its odd pixel less 8 to be 16.
    const std::pair<Long, bool> cases[] = {{22, true}, {23, true}, {24, false}, {25, false}, {17, true}};
    for (const auto& [height, tiny] : cases) EXPECT_EQ(UpDownUsesTinyArrows(height), tiny) << height;
}

TEST(BuildUpDownSkin, IsAScrollBarOfTwoButtonsWithTheOddPixelAsThumb) {
    const SkinPicture pressedDown = BuildUpDownSkin(false, 15, 17, scrollpart::kSecondArrow, true);
    EXPECT_EQ(pressedDown, BuildVScrollBarSkin(0, 16, 1, 8, 8, 15, 5, true, true));
    const SkinPicture horizontal = BuildUpDownSkin(true, 32, 15, scrollpart::kFirstArrow, true);
    EXPECT_EQ(horizontal, BuildHScrollBarSkin(0, 31, 0, 16, 16, 15, 1, true));
    EXPECT_EQ(horizontal.width, 32);
    EXPECT_EQ(horizontal.height, 15);
    // The pressed half differs from the same half unpressed; the other half does not.
    const SkinPicture rest = BuildUpDownSkin(false, 15, 17, scrollpart::kNone, true);
    EXPECT_EQ(rest.at(7, 3), BuildUpDownSkin(false, 15, 17, scrollpart::kSecondArrow, true).at(7, 3));
    EXPECT_NE(rest.at(1, 12), pressedDown.at(1, 12));
}

}  // namespace
}  // namespace vg::lacquer
