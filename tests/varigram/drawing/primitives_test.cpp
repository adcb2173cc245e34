/*
 * Draws lines, texts and the plot frame on a recording screen and a recording printer, then reads
 * the calls back to check position, colour, pen and count. The outcome depends on shared state as
 * well as on the arguments: the tests set blnPrinting before they draw on the printer and clear it
 * before they return to the screen, because end pixels, blackening and the edge check follow it.
 * Clipping runs as a table of cases through one parameterised test. The last group measures text
 * on the screen to check where word wrapping breaks lines.
 */
#include "varigram/drawing/primitives.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/conversions.h"
#include "tests/support/basic_error_testing.h"
#include "tests/varigram/drawing/drawing_fixture.h"

namespace vg::testing {
namespace {

// Red is in the lowest byte of a colour.
constexpr Long kRed = 0x0000FF;

using Primitives = DrawingTest;

TEST_F(Primitives, ZeroLengthLineDrawsNothingNotEvenAPoint) {
    DrawLineOrPoint(screen, 10, 20, 10, 20, kRed);
    // The band holds y 20, so it is the missing length and not the clipping that leaves the line
    // out.
    DrawLineOrPoint(screen, 10, 20, 10, 20, kRed, 0, 100);
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(Primitives, ScreenLineGetsItsEndPixelAndIsShiftedByTheGraphLeft) {
    state().sngGraphLeft = 5;
    DrawLineOrPoint(screen, 10, 20, 30, 40, kRed);
    ASSERT_EQ(screen.calls.size(), 2u);
    EXPECT_EQ(screen.calls[0].kind, DrawCall::Kind::Line);
    EXPECT_DOUBLE_EQ(screen.calls[0].x1, 15);
    EXPECT_DOUBLE_EQ(screen.calls[0].x2, 35);
    EXPECT_EQ(screen.calls[1].kind, DrawCall::Kind::Point);
    // The end pixel gets the same shift as the line: 30 + 5.
    EXPECT_DOUBLE_EQ(screen.calls[1].x1, 35);
    EXPECT_DOUBLE_EQ(screen.calls[1].y1, 40);

    // No end pixel on the printer, nor with a wider pen.
    state().blnPrinting = kTrue;
    DrawLineOrPoint(printer, 10, 20, 30, 40, kRed);
    EXPECT_EQ(printer.calls.size(), 1u);
    state().blnPrinting = kFalse;
    screen.calls.clear();
    screen.SetDrawWidth(2);
    DrawLineOrPoint(screen, 10, 20, 30, 40, kRed);
    EXPECT_EQ(screen.calls.size(), 1u);
}

struct ClipCase {
    const char* name;
    Integer x1, y1, x2, y2;
    Single bandA, bandB;
    bool drawn;
    double cx1, cy1, cx2, cy2;  // the line drawn, upper end first when clipped
};
// GoogleTest finds this by the argument's type and shows the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

// TEST_P needs a fixture that also carries the parameter, so the drawing fixture is joined with
// GoogleTest's interface.
class LineClipping : public DrawingTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(LineClipping, CutsAtTheBandEdgesAndKeepsTheSlope) {
    const ClipCase& c = GetParam();
    DrawLineOrPoint(screen, c.x1, c.y1, c.x2, c.y2, kRed, c.bandA, c.bandB);
    // lines() leaves out the end pixels, so a visible line counts as one here. A line outside the
    // band is checked against calls instead, which would also show a stray pixel.
    const auto lines = screen.lines();
    if (!c.drawn) {
        EXPECT_TRUE(screen.calls.empty());
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].x1, c.cx1);
    EXPECT_DOUBLE_EQ(lines[0].y1, c.cy1);
    EXPECT_DOUBLE_EQ(lines[0].x2, c.cx2);
    EXPECT_DOUBLE_EQ(lines[0].y2, c.cy2);
}

// The band's bounds may come in either order, as "reversed" shows. In "crossing" the cut at y 50
// is x 0 + 50 * 100 / 200 = 25, and in "rounded" the lower cut is 150 * 3 / 200 = 2.25, which
// becomes 2. The function at the end turns the case name into the test name, so names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Band, LineClipping,
    ::testing::Values(
        // A line from (0, 0) to (100, 200) through the band 50 to 150: slope 2 stays, ends at x 25 and 75.
        ClipCase{"crossing", 0, 0, 100, 200, 50, 150, true, 25, 50, 75, 150},
        // The same line given bottom first is swapped so the upper end comes first.
        ClipCase{"reversed", 100, 200, 0, 0, 150, 50, true, 25, 50, 75, 150},
        ClipCase{"both_above", 0, 10, 100, 40, 50, 150, false, 0, 0, 0, 0},
        ClipCase{"both_below", 0, 160, 100, 300, 50, 150, false, 0, 0, 0, 0},
        ClipCase{"inside", 10, 60, 90, 140, 50, 150, true, 10, 60, 90, 140},
        // Equal bounds: no clipping and no swap, even far outside the plot.
        ClipCase{"equal_bounds", 100, 900, 0, -500, 0, 0, true, 100, 900, 0, -500},
        // A horizontal line inside the band is kept whole.
        ClipCase{"flat_inside", 0, 100, 200, 100, 50, 150, true, 0, 100, 200, 100},
        // Rounding of the cut x: 0 + (50 - 0) * 3 / 200 = 0.75 -> 1; halves go to even.
        ClipCase{"rounded", 0, 0, 3, 200, 50, 150, true, 1, 50, 2, 150}),
    [](const ::testing::TestParamInfo<ClipCase>& p) { return std::string(p.param.name); });

TEST_F(Primitives, BlackAndWhiteRuleBlacksPrinterAndThumbnailLinesButNotTheScreen) {
    state().blnBlackAndWhite = true;
    DrawLineOrPoint(screen, 0, 0, 10, 0, kRed);
    EXPECT_EQ(screen.lines().back().colour, kRed);

    state().blnPrinting = kTrue;
    DrawLineOrPoint(printer, 0, 0, 10, 0, kRed);
    // The last argument keeps the given colour in spite of the rule, as the second recorded line
    // shows.
    DrawLineOrPoint(printer, 0, 5, 10, 5, kRed, 0, 0, true);
    ASSERT_EQ(printer.lines().size(), 2u);
    EXPECT_EQ(printer.lines()[0].colour, kBlack);
    EXPECT_EQ(printer.lines()[1].colour, kRed);

    PrintTextAt(printer, 10, 10, "UCL", kRed);
    // White is exempt from the rule for texts and stays white.
    PrintTextAt(printer, 10, 40, "white", kWhite);
    ASSERT_EQ(printer.texts().size(), 2u);
    EXPECT_EQ(printer.texts()[0].colour, kBlack);
    EXPECT_EQ(printer.texts()[1].colour, kWhite);

    state().blnPrinting = kFalse;
    state().blnThumbnail = true;
    screen.calls.clear();
    DrawLineOrPoint(screen, 0, 0, 10, 0, kRed);
    EXPECT_EQ(screen.lines().back().colour, kBlack);
}

TEST_F(Primitives, StyledLineOfWidthThreeIsThreeThinLinesAndKeepsTheWidth) {
    screen.SetDrawWidth(3);
    screen.SetDrawStyle(kDrawDot);
    // The line is 190 wide and 10 high, the next 10 wide and 200 high. The longer direction
    // decides which axis the copies are spread along, so that they lie side by side across the
    // line.
    DrawStyledLine(screen, 10, 50, 200, 60, kRed);  // flat: offsets go down the y axis
    DrawStyledLine(screen, 10, 50, 20, 250, kRed);  // steep: offsets go along x
    const auto lines = screen.lines();
    ASSERT_EQ(lines.size(), 6u);
    // The first three recorded lines belong to the flat call and the next three to the steep one,
    // each set with offsets -1, 0 and 1.
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(lines[k].y1, 49 + k);
        EXPECT_DOUBLE_EQ(lines[k].y2, 59 + k);
        EXPECT_DOUBLE_EQ(lines[3 + k].x1, 9 + k);
        EXPECT_DOUBLE_EQ(lines[3 + k].x2, 19 + k);
        EXPECT_EQ(lines[k].drawWidth, 1);
        EXPECT_EQ(lines[k].drawStyle, kDrawDot);
    }
    // The pen is set to width 1 for the copies and must be put back, or the caller's next line
    // would be thin.
    EXPECT_EQ(screen.DrawWidth(), 3);
    EXPECT_EQ(screen.DrawStyle(), kDrawDot);
}

TEST_F(Primitives, StyledLineOffsetsFollowTheWidth) {
    // w = 2: -1, 0; w = 4: -2 to 1.
    for (auto [width, first] : {std::pair{2, -1}, std::pair{4, -2}, std::pair{1, 0}}) {
        screen.calls.clear();
        screen.SetDrawWidth(static_cast<Integer>(width));
        DrawStyledLine(screen, 0, 100, 300, 100, kRed);
        const auto lines = screen.lines();
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(width));
        EXPECT_DOUBLE_EQ(lines.front().y1, 100 + first);
        EXPECT_DOUBLE_EQ(lines.back().y1, 100 + first + width - 1);
    }
}

TEST_F(Primitives, DashedAndDottedPrinterLinesComeInMillimetrePieces) {
    state().blnPrinting = kTrue;
    // 600 dpi: a millimetre is 56.7 / 2.4 = 23.625 pixels.
    const double mm = 56.7 / 2.4;
    // A dash is 2 mm or 47.25 pixels long and a new one starts every 70.875; a dot is 23.625 long
    // and starts every 47.25. The tolerance of one pixel below leaves room for rounded ends.
    for (auto [style, pieceMm] : {std::pair{kDrawDash, 2}, std::pair{kDrawDot, 1}}) {
        printer.calls.clear();
        printer.SetDrawStyle(style);
        DrawStyledLine(printer, 100, 500, 400, 500, kRed);
        const auto lines = printer.lines();
        ASSERT_GT(lines.size(), 3u);
        // The pieces already form the pattern, so each is drawn solid. The printer's own style is
        // put back afterwards.
        for (const DrawCall& piece : lines) EXPECT_EQ(piece.drawStyle, kDrawSolid);
        // Each piece is the piece length, each gap a millimetre, all on the line's row.
        EXPECT_NEAR(lines[0].x2 - lines[0].x1, pieceMm * mm, 1.0);
        EXPECT_NEAR(lines[1].x1 - lines[0].x1, (pieceMm + 1) * mm, 1.0);
        EXPECT_DOUBLE_EQ(lines[0].x1, 100);
        // The last piece may be cut short but must not run past the end of the line.
        EXPECT_LE(lines.back().x2, 400);
        EXPECT_EQ(printer.DrawStyle(), style);
    }
    // A steep dashed line keeps the printer's own style.
    printer.calls.clear();
    printer.SetDrawStyle(kDrawDash);
    DrawStyledLine(printer, 100, 100, 110, 900, kRed);
    ASSERT_EQ(printer.lines().size(), 1u);
    EXPECT_EQ(printer.lines()[0].drawStyle, kDrawDash);
}

TEST_F(Primitives, DashedSegmentThatCannotAdvanceIsDrawnWhole) {
    // With both lengths 0 a step would never move on, so the line is drawn in one piece instead of
    // looping for ever.
    DrawDashedSegment(screen, 0, 10, 100, 10, kRed, 0, 0);
    ASSERT_EQ(screen.lines().size(), 1u);
    EXPECT_DOUBLE_EQ(screen.lines()[0].x2, 100);
}

TEST_F(Primitives, PrinterLeavesOutTextThatWouldTouchItsEdge) {
    state().blnPrinting = kTrue;
    printer.SetFontSize(12);  // 12 points at 600 dpi: 50 pixels a character, 100 high
    const Integer w = CInt(printer.TextWidth("AB"));
    // The positions below are worked out from this width, so the test stops here if the font
    // measures differently.
    ASSERT_EQ(w, 100);
    PrintTextAt(printer, static_cast<Integer>(2000 - w), 10, "AB", kBlack);  // ends exactly at the edge
    PrintTextAt(printer, -1, 10, "AB", kBlack);
    // The top is 2900 and the text 100 high, so it ends exactly at 3000. Touching the edge counts
    // as not fitting, as it does on the right.
    PrintTextAt(printer, 10, static_cast<Integer>(3000 - 100), "AB", kBlack);
    EXPECT_TRUE(printer.texts().empty());
    // One pixel further left the text ends at 1999 and is printed.
    PrintTextAt(printer, static_cast<Integer>(2000 - w - 1), 10, "AB", kBlack);
    ASSERT_EQ(printer.texts().size(), 1u);
    EXPECT_DOUBLE_EQ(printer.texts()[0].x1, 2000 - w - 1);

    // On the screen nothing is checked.
    state().blnPrinting = kFalse;
    PrintTextAt(screen, 390, 10, "a long text past the edge", kBlack);
    EXPECT_EQ(screen.texts().size(), 1u);
}

TEST_F(Primitives, PrinterFitCheckExchangesTheSidesOfATurnedText) {
    state().blnPrinting = kTrue;
    printer.SetFontSize(12);
    CreateRotatedFont(printer);
    // Turned, "AB" is 100 high (its width) and 100 across (its line height): "ABCD" is 200 high.
    PrintTextAt(printer, 10, static_cast<Integer>(3000 - 150), "ABCD", kBlack);
    EXPECT_TRUE(printer.texts().empty());
    // The other way round: turned, it ends at 1850 + 100 = 1950 and fits, while upright it would
    // reach 2050.
    PrintTextAt(printer, static_cast<Integer>(2000 - 150), 10, "ABCD", kBlack);
    ASSERT_EQ(printer.texts().size(), 1u);
    EXPECT_TRUE(printer.texts()[0].turned);
    Long released = 0;
    // Going back to the device font must clear both the shared flag and the printer's own state,
    // or later texts would be measured as turned.
    SelectDeviceFont(printer, released);
    EXPECT_FALSE(state().blnRotatedFontSelected);
    EXPECT_FALSE(printer.RotatedFontSelected());
}

TEST_F(Primitives, RotatedFontThatCannotBeSelectedSetsTheErrorCode) {
    // Starts from an old error, to show that a successful selection resets the code to 0.
    coreState().lngErrorCode = 5;
    CreateRotatedFont(screen);
    EXPECT_EQ(coreState().lngErrorCode, 0);
    EXPECT_TRUE(state().blnRotatedFontSelected);
    screen.canTurnText = false;
    screen.RestoreUprightFont();
    // This time the selection fails: the code becomes -1, and the flag set by the first call must
    // be cleared.
    CreateRotatedFont(screen);
    EXPECT_EQ(coreState().lngErrorCode, -1);
    EXPECT_FALSE(state().blnRotatedFontSelected);
}

TEST_F(Primitives, PlotFrameIsDrawnInBlackWithoutTheGraphLeft) {
    state().sngGraphLeft = 100;
    ChartGeometry& g = chartGeometry();
    // Rounding halves up would give 11 here and 301 on the right, so these two values tell the
    // rules apart.
    g.sngFrameLeft = 10.5f;  // halves go to even: 10
    g.sngFrameTop = 20;
    g.sngFrameRight = 300.5f;  // 300
    g.sngFrameBottom = 250;
    screen.SetForeColor(kRed);
    DrawPlotLine(screen);
    const auto lines = screen.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 10);
    EXPECT_DOUBLE_EQ(lines[0].x2, 300);
    EXPECT_DOUBLE_EQ(lines[2].y1, 250);
    // The fourth line ends at the top again, which closes the frame.
    EXPECT_DOUBLE_EQ(lines[3].y2, 20);
    for (const DrawCall& c : lines) EXPECT_EQ(c.colour, kBlack);
}

TEST_F(Primitives, PrinterOffsetsComeFromThePageAndThePrintableArea) {
    // A page of 2100 by 3100 pixels whose printable 2000 by 3000 begins 40 across and 30 down.
    printer.pageWidthTwips = static_cast<Long>(2100 * 2.4);
    printer.pageHeightTwips = static_cast<Long>(3100 * 2.4);
    printer.physicalOffsetX = 40;
    printer.physicalOffsetY = 30;
    state().printer = &printer;
    QueryDeviceCaps();
    const auto& o = state().sngPrinterOffsets;
    // The order is top, right, bottom, left. Right and bottom are what remains of the page after
    // the printable area and its start: 60 and 70 pixels, or 144 and 168 twips.
    EXPECT_NEAR(o[0], 30 * 2.4, 1e-3);
    EXPECT_NEAR(o[1], (2100 - 2000 - 40) * 2.4, 1e-2);
    EXPECT_NEAR(o[2], (3100 - 3000 - 30) * 2.4, 1e-2);
    EXPECT_NEAR(o[3], 40 * 2.4, 1e-3);
    // The printer is left in twips, so a caller that draws in pixels must set the scale mode
    // again.
    EXPECT_EQ(printer.ScaleMode(), kScaleTwips);

    // Without a printer nothing changes.
    state().printer = nullptr;
    state().sngPrinterOffsets[0] = 7;
    QueryDeviceCaps();
    EXPECT_EQ(state().sngPrinterOffsets[0], 7);
}

TEST_F(Primitives, CoordinatesFarOffTheScaleAreClampedNotWrapped) {
    // The limit of 32000 lies inside the range of a 16-bit whole number; converting -70000 to one
    // without the clamp could come out as -4464, back among ordinary positions.
    EXPECT_EQ(ToCoordinate(1e9), 32000);
    EXPECT_EQ(ToCoordinate(-70000.4), -32000);
    EXPECT_EQ(ToCoordinate(2.5), 2);
    EXPECT_EQ(ToCoordinate(3.5), 4);
}

// ---- Word wrapping ---------------------------------------------------------------------------

class WordWrap : public DrawingTest {
protected:
    // 12 points on the screen: 8 pixels a character.
    void SetUp() override {
        DrawingTest::SetUp();
        screen.SetFontSize(12);
    }
};

TEST_F(WordWrap, ThreeWordsBreakAfterTheBlankThatFits) {
    // "one two " is 64 pixels, "one two three" 104: a width of 80 holds the first two words.
    const WrappedText w = WrapTextToWidth(screen, "one two three", 80);
    // The blank stays at the end of the line it closes, and the last line gets a line break too.
    EXPECT_EQ(w.text, "one two \r\nthree\r\n");
    EXPECT_EQ(w.lineCount, 2);
    EXPECT_LE(w.widest, 80);
    EXPECT_EQ(w.widest, 80);  // the too-wide line was measured, then limited to the width
}

TEST_F(WordWrap, TextThatFitsKeepsItsLinesAndEmptyLines) {
    const WrappedText w = WrapTextToWidth(screen, "ab\r\n\r\ncd\r\n", 100);
    EXPECT_EQ(w.text, "ab\r\n\r\ncd\r\n");
    // The break at the end closes the third line and does not open a fourth; the empty line in the
    // middle does count.
    EXPECT_EQ(w.lineCount, 3);
    EXPECT_EQ(w.widest, 16);
}

TEST_F(WordWrap, WordWithoutBlanksBreaksAfterTheLastCharacterThatFits) {
    // Three characters take 24 pixels and four take 32, so ten letters make three full lines and
    // one of a single letter.
    const WrappedText w = WrapTextToWidth(screen, "abcdefghij", 30);  // three characters fit
    EXPECT_EQ(w.text, "abc\r\ndef\r\nghi\r\nj\r\n");
    EXPECT_EQ(w.lineCount, 4);
}

TEST_F(WordWrap, EndsWithOneCharacterALineWhenNotOneFits) {
    // A character is 8 pixels wide, yet one is taken for each line; taking none would never finish
    // the text. The width reported is still limited to 3.
    const WrappedText w = WrapTextToWidth(screen, "abc", 3);
    EXPECT_EQ(w.text, "a\r\nb\r\nc\r\n");
    EXPECT_EQ(w.lineCount, 3);
    EXPECT_EQ(w.widest, 3);
}

}  // namespace
}  // namespace vg::testing
