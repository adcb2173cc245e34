// The status bar's grip and the frame's etched border: when the grip shows, its picture on the
// skin's colour and its place; the frame's lines, its caption gap and the strips it shows.
#include "controls/lacquer/logic/status_frame_painters.h"

#include <gtest/gtest.h>

#include "controls/lacquer/logic/skin_pictures.h"
#include "controls/lacquer/logic/skin_tokens.h"

namespace vg::lacquer {
namespace {

TEST(ShowsSizeGrip, OnlyOnABottomBarOfAWindowThatIsNotMaximised) {
    EXPECT_TRUE(ShowsSizeGrip(true, true, false));
    EXPECT_FALSE(ShowsSizeGrip(true, true, true)) << "maximised";
    EXPECT_FALSE(ShowsSizeGrip(true, false, false)) << "at the top";
    EXPECT_FALSE(ShowsSizeGrip(false, true, false)) << "inside a frame";
}

TEST(SizeGripPicture, TakesTheSkinsColourBehindItsLines) {
    const SkinPicture& grip = TheSkinPictures().picSkinStatuBarResizeLines;
    EXPECT_EQ(SizeGripPicture(kGripBackColour), grip);
    const Long back = RGB(243, 243, 247);
    const SkinPicture shown = SizeGripPicture(back);
    int lines = 0;
    for (std::size_t i = 0; i < grip.pixels.size(); ++i) {
        const bool background = grip.pixels[i] == kGripBackColour;
        lines += !background;
        EXPECT_EQ(shown.pixels[i], background ? back : grip.pixels[i]) << i;
    }
    EXPECT_GT(lines, 0);
}

TEST(PlaceSizeGrip, PutsTheGripInTheBarsBottomRightCorner) {
    const GripOffset offset = PlaceSizeGrip(640, 22, 18, 14);
    EXPECT_EQ(offset.dx, 622);
    EXPECT_EQ(offset.dy, 8);
}

TEST(PolylineSpans, LeaveOutEachSegmentsEndPoint) {
    const std::vector<ColourSpan> spans = PolylineSpans({{6, 3}, {0, 3}, {0, 9}, {0, 9}, {4, 9}}, 5);
    EXPECT_EQ(spans, (std::vector<ColourSpan>{{{1, 3, 6, 1}, 5}, {{0, 3, 1, 6}, 5}, {{0, 9, 4, 1}, 5}}));
}

// The frame's picture: its lines painted on the frame's colour, then only the strips kept.
SkinPicture shownFrame(const FrameBorder& border, Long w, Long h) {
    constexpr Long kFrameColour = RGB(50, 50, 50), kOutside = RGB(1, 1, 1);
    SkinPicture picture(w, h, kFrameColour);
    PaintSpans(picture, border.lines);
    SkinPicture shown(w, h, kOutside);
    for (const SkinRect& r : ParseSkinRectangleList(border.strips))
        CopyPixels(picture, r.left, r.top, r.width, r.height, shown, r.left, r.top);
    return shown;
}

TEST(FrameSkinBorder, DrawsTheEtchedLinesWithAGapForTheCaption) {
    constexpr Long kDark = RGB(127, 144, 181), kLight = RGB(255, 255, 255), kOutside = RGB(1, 1, 1);
    const Long w = 100, h = 60;
    const FrameBorder border = FrameSkinBorder(w, h, 40, 15, kDark, kLight);
    EXPECT_EQ(border.lineTop, 7);
    EXPECT_EQ(border.strips, "0\t7\t6\t2\t0\t7\t2\t53\t0\t58\t100\t2\t98\t7\t2\t53\t50\t7\t50\t2\t");
    const SkinPicture shown = shownFrame(border, w, h);
    for (Long x = 0; x <= 5; ++x) EXPECT_EQ(shown.at(x, 7), kDark) << x;
    for (Long x = 6; x < 50; ++x) {
        EXPECT_EQ(shown.at(x, 7), kOutside) << "the caption's gap " << x;
        EXPECT_EQ(shown.at(x, 8), kOutside) << x;
    }
    for (Long x = 51; x <= 98; ++x) EXPECT_EQ(shown.at(x, 7), kDark) << x;
    for (Long x = 51; x <= 96; ++x) EXPECT_EQ(shown.at(x, 8), kLight) << x;
    for (Long y = 7; y <= 57; ++y) EXPECT_EQ(shown.at(0, y), kDark) << y;
    for (Long y = 8; y <= 57; ++y) EXPECT_EQ(shown.at(1, y), kLight) << y;
    for (Long x = 0; x <= 98; ++x) {
        EXPECT_EQ(shown.at(x, 58), kDark) << x;
        EXPECT_EQ(shown.at(x, 59), kLight) << x;
    }
    for (Long y = 7; y <= 59; ++y) EXPECT_EQ(shown.at(99, y), kLight) << y;
    EXPECT_EQ(shown.at(20, 30), kOutside) << "the inside shows what lies beneath";
    EXPECT_EQ(shown.at(50, 7), RGB(50, 50, 50)) << "the gap's end point is left out of the line";
}

TEST(FrameSkinBorder, AnEmptyCaptionStillLeavesTheGap) {
    const FrameBorder border = FrameSkinBorder(40, 30, 0, 14, 7, 8);
    const SkinPicture shown = shownFrame(border, 40, 30);
    for (Long x = 6; x <= 9; ++x) EXPECT_EQ(shown.at(x, 7), RGB(1, 1, 1)) << x;
    EXPECT_EQ(shown.at(11, 7), 7);
}

}  // namespace
}  // namespace vg::lacquer
