// The toolbar without its window: places, hover rectangles, commands, faces and the press that
// decides whether a release runs its button's command.
#include "varigram/mainwindow/logic/toolbar_buttons.h"

#include <gtest/gtest.h>

#include "varigram/mainwindow/logic/file_menu.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

// Sizes are in units of 15 to a pixel, so an arrow is 180 / 15 = 12 pixels wide and the edit panel
// starts at 975 / 15 = 65. Sizes not set here keep their defaults.
ToolbarSizes sizes() {
    ToolbarSizes s;
    s.arrowWidth = {180, 180};
    s.editPanelLeft = 975;
    return s;
}

// Lets the tests state places in pixels. A button of 405 units is 27 pixels wide.
Single px(int pixels) { return Single(pixels) * 15; }

TEST(ToolbarButtonsTest, TheInfoTableHoldsTitlesAndDescriptionsWithTheirBaseCopies) {
    const ButtonInfoTable t = MakeButtonInfoTable();
    EXPECT_EQ(t.title[0], "New");
    // A doubled ampersand shows as a single one in a Windows caption, where a lone one would mark
    // an access key.
    EXPECT_EQ(t.title[info_id::kColoursAndFonts], "Colours && Fonts");
    EXPECT_EQ(t.info[info_id::kAcceptData], "");
    EXPECT_EQ(t.title[28], "Extra Values - Fixed Limits");
    EXPECT_EQ(t.saveBase, "Saves the current control chart to a file");
    EXPECT_EQ(t.undoBase, "Undoes the last change to the control chart");
    EXPECT_EQ(t.redoBase, "Redoes the previous undo");
}

TEST(ToolbarButtonsTest, ButtonsFollowEachOtherWithTheirGroupsSetApart) {
    const ToolbarPlacement p = PlaceToolbar(sizes());
    // Neighbours in a group touch: 7 + 27 = 34. Between groups there are 6 pixels more: 34 + 27 +
    // 6 = 67. Buttons 21 and 22 start again from the left because they stand in the second row.
    const int expected[][2] = {{0, 7},   {1, 34},  {2, 67},   {3, 121},  {4, 154},  {5, 187},  {6, 214}, {7, 241},
                               {8, 274}, {9, 312}, {12, 356}, {13, 383}, {14, 416}, {20, 578}, {21, 7},  {22, 34}};
    for (const auto& [button, left] : expected) EXPECT_FLOAT_EQ(p.left[std::size_t(button)], px(left)) << button;
    // The lock button stands between Save and Close; the list arrows right of Undo and Redo.
    EXPECT_FLOAT_EQ(p.lockLeft, px(94));
    // Undo ends at 274 + 27 = 301, so its arrow at 300 overlaps it by one pixel. The arrow ends at
    // 312, exactly where Redo begins.
    EXPECT_FLOAT_EQ(p.arrowLeft[0], px(300));
    EXPECT_FLOAT_EQ(p.arrowLeft[1], px(338));
    EXPECT_FLOAT_EQ(p.top[0], 60);
    EXPECT_FLOAT_EQ(p.top[info_id::kDataMissing], 585);
    // Query Data ends 4 pixels before the edit box's panel.
    EXPECT_FLOAT_EQ(p.left[info_id::kQueryData] + 405 + px(4), 975);
}

TEST(ToolbarButtonsTest, HoverRectanglesAreTheButtonsInPixelsWithTheListArrowsJoined) {
    ButtonInfoTable t = MakeButtonInfoTable();
    const ToolbarSizes s = sizes();
    SetToolbarHoverRects(t, PlaceToolbar(s), s, 0, 0);
    EXPECT_EQ(t.rect[0], (HoverRect{7, 4, 34, 31}));
    // The joined width is the button plus the arrow, 274 + 27 + 12 = 313, which does not deduct
    // the pixel by which the two overlap.
    EXPECT_EQ(t.rect[info_id::kUndo], (HoverRect{274, 4, 313, 31}));
    EXPECT_EQ(t.rect[info_id::kLock], (HoverRect{94, 4, 121, 31}));
    EXPECT_EQ(t.rect[info_id::kDataMissing], (HoverRect{7, 39, 34, 66}));
    EXPECT_TRUE(t.rect[0].contains(7, 4));
    // The right edge is outside, so a point at 34 belongs to the next button only and two touching
    // buttons never both claim it.
    EXPECT_FALSE(t.rect[0].contains(34, 4));
    // Halves go to the even neighbour.
    EXPECT_EQ(HoverRectOf(0, 0, 37.5, 22.5, 405, 405, 15).left, 2);
    // 52.5 / 15 = 3.5 goes up to 4, while the 37.5 / 15 = 2.5 above goes down to 2. Rounding
    // halves up would give 3 for the left edge.
    EXPECT_EQ(HoverRectOf(0, 0, 22.5, 52.5, 405, 405, 15).top, 4);
}

TEST(ToolbarButtonsTest, ScalesOpensTheRangeChartsScalingWhileTheSideGraphShowsIt) {
    using C = ToolbarCommand;
    EXPECT_EQ(ToolbarCommandFor(info_id::kScales, chart_type::kSingleMeasurements, 1), C::rangeScaling);
    EXPECT_EQ(ToolbarCommandFor(info_id::kScales, chart_type::kSubgroup, 1), C::rangeScaling);
    EXPECT_EQ(ToolbarCommandFor(info_id::kScales, chart_type::kSubgroup, 0), C::scaling);
    // A run chart keeps the ordinary scaling even when the last argument is 1.
    EXPECT_EQ(ToolbarCommandFor(info_id::kScales, chart_type::kRun, 1), C::scaling);
    EXPECT_EQ(ToolbarCommandFor(info_id::kDataMissing, 0, 0), C::dataMissing);
    // Follows the whole chain from button to command, to file menu code, to menu item, so a
    // mismatch in any of the three mappings shows up here.
    const std::pair<int, Integer> files[] = {{0, 0}, {1, 1}, {2, 6}, {3, 3}, {4, 15}};
    for (const auto& [button, item] : files)
        EXPECT_EQ(FileItemForCode(FileMenuCodeFor(ToolbarCommandFor(button, 0, 0))), item) << button;
}

TEST(ToolbarButtonsTest, LockedDataGiveTheDataButtonsTheirLockedFaces) {
    EXPECT_EQ(ToolbarFaceCell(info_id::kCut, false, false, false), 10);
    EXPECT_EQ(ToolbarFaceCell(info_id::kCut, true, false, false), 11);
    EXPECT_EQ(ToolbarFaceCell(info_id::kCut, false, true, false), 72);
    // The lock wins over the press: Paste gets its locked face although it is held down.
    EXPECT_EQ(ToolbarFaceCell(info_id::kPaste, true, true, false), 71);
    EXPECT_EQ(ToolbarFaceCell(info_id::kDataMissing, false, true, false), 46);
    EXPECT_EQ(ToolbarFaceCell(info_id::kQueryData, false, true, false), 47);
    EXPECT_EQ(ToolbarFaceCell(info_id::kDataMissing, false, false, true), 46);
    // Copy leaves the data alone, so the lock changes neither its face nor, as checked below, its
    // click.
    EXPECT_EQ(ToolbarFaceCell(info_id::kCopy, false, true, false), 12);
    EXPECT_TRUE(LockedRefusesClick(info_id::kUndo));
    EXPECT_FALSE(LockedKeepsFace(info_id::kUndo));
    EXPECT_FALSE(LockedRefusesClick(info_id::kCopy));
}

TEST(ToolbarButtonsTest, APressDraggedOffAndReleasedRunsNothingDraggedBackItRuns) {
    ToolbarPress press;
    EXPECT_EQ(press.press(true, true), FaceChange::pressed);
    EXPECT_EQ(press.move(HeldButtons::leftOnly, false), FaceChange::up);
    // A second move outside reports no change, so the face is redrawn only when it really differs.
    EXPECT_EQ(press.move(HeldButtons::leftOnly, false), FaceChange::none);
    // The release only notes how the press ended; click() is asked afterwards and gives the
    // verdict. The order press, move, release, click has to be kept.
    press.release(false);
    EXPECT_FALSE(press.click());

    EXPECT_EQ(press.press(true, true), FaceChange::pressed);
    EXPECT_EQ(press.move(HeldButtons::leftOnly, false), FaceChange::up);
    EXPECT_EQ(press.move(HeldButtons::leftOnly, true), FaceChange::pressed);
    press.release(true);
    EXPECT_EQ(press.intButtonFace, 0);
    EXPECT_TRUE(press.click());
}

TEST(ToolbarButtonsTest, ARightPressOrASecondButtonRunsNothing) {
    ToolbarPress press;
    EXPECT_EQ(press.press(false, true), FaceChange::none);
    press.release(true);
    EXPECT_FALSE(press.click());
    press.press(true, true);
    // Another mouse button joining in ends the press for good: the release is over the button, yet
    // the command does not run.
    EXPECT_EQ(press.move(HeldButtons::other, true), FaceChange::up);
    press.release(true);
    EXPECT_FALSE(press.click());
    // The edges of the button belong to it.
    EXPECT_TRUE(OnButton(405, 405, 405, 405));
    // Both ends count, 0 to 405, unlike the hover rectangles, which leave out their right edge.
    EXPECT_FALSE(OnButton(-1, 0, 405, 405));
}

}  // namespace
}  // namespace vg
