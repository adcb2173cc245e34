/*
 * Checks the drawing logic that needs no real device, using a target that records drawing calls as
 * data. Each test builds its own RecordingTarget, sets scale mode, font or pen, then draws and
 * reads back the recorded calls and the properties. Coordinates go in using the units of the
 * current scale mode and are recorded in pixels, so most tests switch to pixels first to make the
 * two agree. Values that are refused go through errorNumberOf, which turns the raised error into a
 * number to compare.
 */
#include "platform/graphics/logic/drawing_target.h"

#include <gtest/gtest.h>

#include "platform/graphics/logic/recording_target.h"
#include "runtime/twips.h"
#include "tests/support/basic_error_testing.h"

namespace vg::testing {
namespace {

TEST(DrawingTarget, TwipsAreFifteenToAScreenPixel) {
    RecordingTarget screen(400, 300);
    EXPECT_EQ(screen.ScaleMode(), kScaleTwips);
    EXPECT_FLOAT_EQ(screen.ScaleWidth(), 6000);
    EXPECT_FLOAT_EQ(screen.ScaleHeight(), 4500);
    // In twips, 150 / 15 = 10, 1500 / 15 = 100 and 300 / 15 = 20.
    screen.Line(150, 300, 1500, 300, kBlack);
    EXPECT_DOUBLE_EQ(screen.calls.back().x1, 10);
    EXPECT_DOUBLE_EQ(screen.calls.back().x2, 100);
    EXPECT_DOUBLE_EQ(screen.calls.back().y1, 20);

    screen.SetScaleMode(kScalePixels);
    EXPECT_FLOAT_EQ(screen.ScaleWidth(), 400);
    // A refused mode must leave the earlier one in force, so pixels are still expected afterwards.
    EXPECT_EQ(errorNumberOf([&] { screen.SetScaleMode(2); }), 380);
    EXPECT_EQ(screen.ScaleMode(), kScalePixels);

    // A printer at 600 dpi: 2.4 twips a pixel.
    EXPECT_FLOAT_EQ(TwipsPerPixelForDpi(600), 2.4f);
    EXPECT_FLOAT_EQ(TwipsPerPixelForDpi(96), 15);
}

// An open symbol's box reaches every device as the filled box and then its outline, whether the
// target gathers strokes (the framed box is then one stroke) or not.
TEST(DrawingTarget, FramedBoxIsItsFilledBoxAndThenItsOutline) {
    constexpr Long kOutline = RGBColour(200, 0, 0), kFill = RGBColour(0, 0, 200);
    for (const bool gather : {false, true}) {
        SCOPED_TRACE(gather ? "gathered" : "one by one");
        RecordingTarget t(100, 100);
        t.SetScaleMode(kScalePixels);
        t.SetGatherStrokes(gather);
        // 24.5 is exact in single precision, so it can be compared as a double without rounding.
        t.FramedBox(10, 20, 14, 24.5F, kOutline, kFill);
        // Gathered strokes may still be waiting here; the flush hands them over before the calls
        // are counted.
        t.FlushStrokes();
        ASSERT_EQ(t.calls.size(), 2u);
        for (const DrawCall& call : t.calls) {
            EXPECT_EQ(call.kind, DrawCall::Kind::Line);
            EXPECT_DOUBLE_EQ(call.x1, 10);
            EXPECT_DOUBLE_EQ(call.y1, 20);
            EXPECT_DOUBLE_EQ(call.x2, 14);
            EXPECT_DOUBLE_EQ(call.y2, 24.5);
        }
        // The order matters: a fill drawn second would cover the outline, since both boxes have
        // the same corners.
        EXPECT_EQ(t.calls[0].shape, LineShape::FilledBox);
        EXPECT_EQ(t.calls[0].colour, kFill);
        EXPECT_EQ(t.calls[1].shape, LineShape::Box);
        EXPECT_EQ(t.calls[1].colour, kOutline);
    }
}

TEST(DrawingTarget, PrintWritesLineByLineAndMovesBelowTheText) {
    RecordingTarget t(400, 300);
    t.SetScaleMode(kScalePixels);
    t.SetFontSize(12);  // 8 pixels a character, 16 a line
    t.SetCurrentX(50);
    t.SetCurrentY(20);
    t.SetForeColor(0xFF);
    t.Print("ab\r\ncde");
    ASSERT_EQ(t.texts().size(), 2u);
    EXPECT_DOUBLE_EQ(t.texts()[0].x1, 50);
    EXPECT_DOUBLE_EQ(t.texts()[0].y1, 20);
    EXPECT_EQ(t.texts()[0].colour, 0xFF);
    EXPECT_DOUBLE_EQ(t.texts()[1].x1, 0);  // a new line starts at the left edge
    // One line height below the start, 20 + 16 = 36; the second line then leaves the position at
    // 36 + 16 = 52.
    EXPECT_DOUBLE_EQ(t.texts()[1].y1, 36);
    EXPECT_FLOAT_EQ(t.CurrentX(), 0);
    EXPECT_FLOAT_EQ(t.CurrentY(), 52);
    // The widest line counts, not the sum: "cde" gives 3 * 8 = 24, while the height adds up both
    // lines.
    EXPECT_FLOAT_EQ(t.TextWidth("ab\r\ncde"), 24);
    EXPECT_FLOAT_EQ(t.TextHeight("ab\r\ncde"), 32);
    EXPECT_FLOAT_EQ(t.TextHeight(""), 16);
}

// A lone CR or LF breaks the line for measuring as a CR LF does; text without one is one line.
TEST(DrawingTarget, TextIsMeasuredLineByLineAtEveryKindOfBreak) {
    RecordingTarget t(400, 300);
    t.SetScaleMode(kScalePixels);
    t.SetFontSize(12);  // 8 pixels a character, 16 a line
    struct Case {
        const char* text;
        Single width, height;
    };
    // LF followed by CR is two breaks, not one pair, so the last text has an empty middle line: 3
    // * 16 = 48 high, and "bc" makes it 16 wide.
    const Case cases[] = {{"abcd", 32, 16}, {"ab\ncde", 24, 32}, {"abc\rde", 24, 32}, {"a\n\rbc", 16, 48}};
    for (const Case& k : cases) {
        EXPECT_FLOAT_EQ(t.TextWidth(k.text), k.width) << k.text;
        EXPECT_FLOAT_EQ(t.TextHeight(k.text), k.height) << k.text;
    }
}

TEST(DrawingTarget, TurnedFontWritesUpwardsAndMeasuresUpright) {
    RecordingTarget t(400, 300);
    t.SetScaleMode(kScalePixels);
    t.SetFontSize(12);
    // Measured while the font is still upright, as the reference for the turned one.
    const Single width = t.TextWidth("abc");
    ASSERT_TRUE(t.SelectRotatedFont());
    EXPECT_FLOAT_EQ(t.TextWidth("abc"), width);
    t.SetCurrentX(10);
    t.SetCurrentY(200);
    t.Print("abc");
    EXPECT_TRUE(t.texts().back().turned);
    EXPECT_DOUBLE_EQ(t.texts().back().y1, 200);
    t.RestoreUprightFont();
    EXPECT_FALSE(t.RotatedFontSelected());

    // On a device that cannot turn text, selecting reports failure and leaves the upright font
    // selected.
    t.canTurnText = false;
    EXPECT_FALSE(t.SelectRotatedFont());
    EXPECT_FALSE(t.RotatedFontSelected());
}

TEST(DrawingTarget, RefusesPropertyValuesThePictureBoxRefuses) {
    RecordingTarget t;
    EXPECT_EQ(errorNumberOf([&] { t.SetDrawWidth(0); }), 380);
    EXPECT_EQ(errorNumberOf([&] { t.SetDrawStyle(7); }), 380);
    EXPECT_EQ(errorNumberOf([&] { t.SetFontSize(0); }), 380);
    // The refused zero width and zero size have not replaced the starting values.
    EXPECT_EQ(t.DrawWidth(), 1);
    EXPECT_FLOAT_EQ(t.FontSize(), 8.25f);
    t.SetDrawWidth(3);
    t.SetDrawStyle(kDrawDash);
    t.Line(0, 0, 10, 10, kBlack, LineShape::Box);
    EXPECT_EQ(t.lines().back().drawWidth, 3);
    EXPECT_EQ(t.lines().back().drawStyle, kDrawDash);
    EXPECT_EQ(t.lines().back().shape, LineShape::Box);
}

TEST(DrawingTarget, ClsClearsToTheBackColourAndHomesThePosition) {
    RecordingTarget t;
    // Moved off zero first, so that the zero read after Cls shows a real reset.
    t.SetCurrentX(100);
    t.SetBackColor(0xC0FFFF);
    t.Cls();
    EXPECT_EQ(t.calls.back().kind, DrawCall::Kind::Clear);
    EXPECT_EQ(t.calls.back().colour, 0xC0FFFF);
    EXPECT_FLOAT_EQ(t.CurrentX(), 0);
}

}  // namespace
}  // namespace vg::testing
