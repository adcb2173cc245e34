// DrawSymbol on the recording target: the drawing calls of every symbol code (shapes, the
// question mark, characters, and the codes that fall back to the open square), the open shapes'
// white fill and when it is left out, point colours, the black-and-white rule, the size
// percentage, and a printed character that would reach the page's edge.
#include "varigram/drawing/plot_symbols.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/conversions.h"
#include "runtime/strings.h"
#include "tests/varigram/drawing/drawing_fixture.h"

namespace vg::testing {
namespace {

// Differs from white, black and the symbol colour set in SetUp, so a symbol drawn in the wrong one
// of these fails the comparison.
constexpr Long kColour = RGBColour(0, 0, 200);
// Not zero, so that a missing shift shows: x 100 in the chart must be recorded as 110.
constexpr Integer kLeft = 10;  // the chart area's left offset
// kR and kH differ on purpose to the checks: shapes reach kR both ways (x 96 to 104, y 76 to 84),
// while a character starts kR to the left and kH above the point (96, 74). Exchanging the two
// would fail.
constexpr Integer kX = 100, kY = 80, kR = 4, kH = 6;

// Takes chart coordinates and adds kLeft to both x values, as the drawing does; y is not shifted.
// The other builders go through here, so the shift is applied once.
DrawCall lineCall(double x1, double y1, double x2, double y2, Long colour, LineShape shape = LineShape::Line) {
    DrawCall c;
    c.x1 = x1 + kLeft;
    c.y1 = y1;
    c.x2 = x2 + kLeft;
    c.y2 = y2;
    c.colour = colour;
    c.shape = shape;
    return c;
}
// A point has the same start and end, because expectCalls compares x2 and y2 for points as well.
DrawCall pointCall(double x, double y, Long colour) {
    DrawCall c = lineCall(x, y, x, y, colour);
    c.kind = DrawCall::Kind::Point;
    return c;
}
// Passing -kLeft as the end cancels the shift and leaves x2 at 0. The end of a text is not
// compared.
DrawCall textCall(const std::string& text, double x, double y, Long colour) {
    DrawCall c = lineCall(x, y, -kLeft, 0, colour);
    c.kind = DrawCall::Kind::Text;
    c.text = text;
    return c;
}
// A stroke: the line and, on the screen, its end pixel.
void stroke(std::vector<DrawCall>& out, double x1, double y1, double x2, double y2, Long colour) {
    // The order counts, since expectCalls goes through both lists index by index.
    out.push_back(lineCall(x1, y1, x2, y2, colour));
    out.push_back(pointCall(x2, y2, colour));
}
// An open square is a white filled box with the outline drawn over it; without the fill only the
// outline is left. A filled square is a single box in its own colour. The half-width r can be
// given for the size percentage.
std::vector<DrawCall> squareCalls(bool open, bool fill, Long colour, Integer r = kR) {
    std::vector<DrawCall> out;
    if (fill) out.push_back(lineCall(kX - r, kY - r, kX + r, kY + r, open ? kWhite : colour, LineShape::FilledBox));
    if (open) out.push_back(lineCall(kX - r, kY - r, kX + r, kY + r, colour, LineShape::Box));
    return out;
}
std::vector<DrawCall> diamondCalls(bool open, bool fill, Long colour) {
    std::vector<DrawCall> out;
    if (fill) {
        // The inside is built from nine horizontal rows. Row i is shortened by |i| at both ends: i
        // = -4 runs from 100 to 100, i = 0 from 96 to 104. The tips have no length but still count
        // as a line and a point.
        for (Integer i = -kR; i <= kR; ++i) {
            const Integer a = static_cast<Integer>(std::abs(i));
            stroke(out, kX + a - kR, kY + i, kX + kR - a, kY + i, open ? kWhite : colour);
        }
    }
    // The outline goes from the top to the left, the bottom, the right and back. Its sides have no
    // end pixels of their own; each starts where the one before it ended.
    if (open) {
        out.push_back(lineCall(kX, kY - kR, kX - kR, kY, colour));
        out.push_back(lineCall(kX - kR, kY, kX, kY + kR, colour));
        out.push_back(lineCall(kX, kY + kR, kX + kR, kY, colour));
        out.push_back(lineCall(kX + kR, kY, kX, kY - kR, colour));
    }
    return out;
}
std::vector<DrawCall> triangleCalls(bool open, bool up, Long colour) {
    // Mirrors the rows about kY: with 1 the tip is at kY - kR, with -1 at kY + kR.
    const Integer d = up ? 1 : -1;
    std::vector<DrawCall> out;
    for (Integer i = -kR; i <= kR; ++i) {
        // Row i is i + kR wide, and an odd width puts its extra pixel on the left. i = -4 gives
        // 100 to 100, i = -3 gives 99 to 100, i = -2 gives 99 to 101, and i = 4 gives 96 to 104.
        const double left = kX - Int((i + kR) / 2.0 + 0.5);
        stroke(out, left, kY + i * d, left + i + kR, kY + i * d, open ? kWhite : colour);
    }
    if (open) {
        out.push_back(lineCall(kX, kY - kR * d, kX - kR, kY + kR * d, colour));
        out.push_back(lineCall(kX - kR, kY + kR * d, kX + kR, kY + kR * d, colour));
        out.push_back(lineCall(kX + kR, kY + kR * d, kX, kY - kR * d, colour));
    }
    return out;
}
// Both strokes carry an end pixel, so a cross is four calls on the screen.
std::vector<DrawCall> crossCalls(bool diagonal) {
    std::vector<DrawCall> out;
    if (diagonal) {
        stroke(out, kX - kR, kY - kR, kX + kR, kY + kR, kColour);
        stroke(out, kX + kR, kY - kR, kX - kR, kY + kR, kColour);
    } else {
        stroke(out, kX - kR, kY, kX + kR, kY, kColour);
        stroke(out, kX, kY - kR, kX, kY + kR, kColour);
    }
    return out;
}

class PlotSymbolsTest : public DrawingTest {
protected:
    RecordingTarget target{400, 300};

    void SetUp() override {
        DrawingTest::SetUp();
        target.SetScaleMode(kScalePixels);
        state().sngGraphLeft = kLeft;
        chart().PointColour.redim(0, 9);
        // -1 means that the point has no colour of its own, and the symbol colour below then
        // stands in.
        for (Long i = 0; i <= 9; ++i) chart().PointColour[i] = -1;
        chart().SymbCol = RGBColour(1, 2, 3);
    }

    // Returns the target's own list, not a copy: the next draw clears and refills it, so a result
    // must be read before drawing again.
    const std::vector<DrawCall>& draw(Integer code, bool transparent = false, Long colour = kColour) {
        target.calls.clear();
        DrawSymbol(target, code, kX, kY, colour, kR, kH, transparent, true);
        return target.calls;
    }
};

// Compares what was drawn with what was expected: kind, position, colour and shape.
void expectCalls(const std::vector<DrawCall>& drawn, const std::vector<DrawCall>& expected) {
    // Stops here when the counts differ, as the loop would otherwise read past the end of the
    // shorter list.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i].kind, expected[i].kind);
        EXPECT_EQ(drawn[i].x1, expected[i].x1);
        EXPECT_EQ(drawn[i].y1, expected[i].y1);
        if (drawn[i].kind != DrawCall::Kind::Text) {
            EXPECT_EQ(drawn[i].x2, expected[i].x2);
            EXPECT_EQ(drawn[i].y2, expected[i].y2);
        }
        EXPECT_EQ(drawn[i].colour, expected[i].colour);
        EXPECT_EQ(drawn[i].shape, expected[i].shape);
        EXPECT_EQ(drawn[i].text, expected[i].text);
    }
}

// Codes 3, 4 and 13 and the character codes have tests of their own below. The sign is dropped
// before the range is checked, so -2 is the filled square, while -300 becomes 300 and falls back
// to the open one.
TEST_F(PlotSymbolsTest, EveryShapeCodeDrawsItsShapeCentredOnThePoint) {
    struct Case {
        Integer code;
        std::vector<DrawCall> calls;
    };
    const std::vector<Case> cases = {
        {1, squareCalls(true, true, kColour)},
        {2, squareCalls(false, true, kColour)},
        {5, crossCalls(true)},
        {6, crossCalls(false)},
        {7, diamondCalls(true, true, kColour)},
        {8, diamondCalls(false, true, kColour)},
        {9, triangleCalls(true, true, kColour)},
        {10, triangleCalls(false, true, kColour)},
        {11, triangleCalls(true, false, kColour)},
        {12, triangleCalls(false, false, kColour)},
        // Negative codes are their absolute value; 0, 14 to 31 and codes past 255 the open square.
        {-2, squareCalls(false, true, kColour)},
        {0, squareCalls(true, true, kColour)},
        {14, squareCalls(true, true, kColour)},
        {31, squareCalls(true, true, kColour)},
        {256, squareCalls(true, true, kColour)},
        {-300, squareCalls(true, true, kColour)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        expectCalls(draw(k.code), k.calls);
    }
}

TEST_F(PlotSymbolsTest, CirclesAreFilledWhiteOrInTheirColourAndOutlined) {
    // The checks on the open circle must come before draw(4), because both references name the
    // same list.
    const std::vector<DrawCall>& open = draw(3);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].kind, DrawCall::Kind::Circle);
    EXPECT_EQ(open[0].fillStyle, kFillSolid);
    EXPECT_EQ(open[0].fillColor, kWhite);
    EXPECT_EQ(open[1].colour, kColour);
    EXPECT_EQ(open[1].fillStyle, kFillTransparent);
    EXPECT_EQ(open[1].x1, kX + kLeft);
    // A circle keeps its radius in x2, so the graph's left offset goes into x1 only.
    EXPECT_EQ(open[1].x2, kR);

    const std::vector<DrawCall>& filled = draw(4);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].fillStyle, kFillSolid);
    EXPECT_EQ(filled[0].fillColor, kColour);
    // The solid fill must not stay set on the target, or it would carry over to shapes drawn
    // later.
    EXPECT_EQ(target.FillStyle(), kFillTransparent);
}

TEST_F(PlotSymbolsTest, OpenShapesLoseTheirWhiteFillWhenTransparent) {
    // Through the call, and through the chart's SymbTran.
    for (const bool byChart : {false, true}) {
        // Just one of the two switches is on in each round, which shows that either is enough by
        // itself.
        SCOPED_TRACE(byChart);
        chart().SymbTran = byChart ? 1 : 0;
        expectCalls(draw(1, !byChart), squareCalls(true, false, kColour));
        expectCalls(draw(7, !byChart), diamondCalls(true, false, kColour));
        EXPECT_EQ(draw(3, !byChart).size(), 1u);
        // Filled shapes keep their fill.
        expectCalls(draw(2, !byChart), squareCalls(false, true, kColour));
    }
}

TEST_F(PlotSymbolsTest, CharactersAndTheQuestionMarkStandAtTheirHalfHeight) {
    expectCalls(draw(13), {textCall("?", kX - kR, kY - kH, kColour)});
    EXPECT_FALSE(target.calls[0].fontTransparent);
    expectCalls(draw(65, true), {textCall("A", kX - kR, kY - kH, kColour)});
    EXPECT_TRUE(target.calls[0].fontTransparent);
    // Above 127 the expected text comes from Chr, so the test follows the runtime's own character
    // conversion.
    expectCalls(draw(131), {textCall(Chr(131), kX - kR, kY - kH, kColour)});
    // The setting's mark, its first character at twice the size when it is longer.
    const Single size = target.FontSize();
    // The first field is the size factor, 1 for unchanged, and the second the mark drawn for code
    // 13.
    SymbolSettings one{1, "!"}, two{1, "Qx"};
    target.calls.clear();
    DrawSymbol(target, 13, kX, kY, kColour, kR, kH, false, true, &one);
    expectCalls(target.calls, {textCall("!", kX - kR, kY - kH, kColour)});
    target.calls.clear();
    DrawSymbol(target, 13, kX, kY, kColour, kR, kH, false, true, &two);
    expectCalls(target.calls, {textCall("Q", kX - kR, kY - kH, kColour)});
    EXPECT_FLOAT_EQ(target.calls[0].font.size, 2 * size);
    // The font is put back.
    EXPECT_FLOAT_EQ(target.FontSize(), size);
}

TEST_F(PlotSymbolsTest, PointColoursAndTheBlackAndWhiteRule) {
    chart().PointColour[3] = RGBColour(0, 120, 0);
    // A negative colour names a point: -4 is point 3 and -3 is point 2, that is, the index is
    // -colour - 1.
    expectCalls(draw(2, false, -4), squareCalls(false, true, RGBColour(0, 120, 0)));
    // A point without a colour of its own takes the symbol colour.
    expectCalls(draw(2, false, -3), squareCalls(false, true, RGBColour(1, 2, 3)));
    // Both flags are needed, since black and white alone leaves screen colours as they are.
    state().blnBlackAndWhite = true;
    state().blnThumbnail = true;
    // Black, but the open square stays white inside.
    expectCalls(draw(1), squareCalls(true, true, kBlack));
}

TEST_F(PlotSymbolsTest, TheSizePercentageScalesShapesButNotCharacters) {
    SymbolSettings half{0.5f, ""};
    target.calls.clear();
    DrawSymbol(target, 2, kX, kY, kColour, kR, kH, false, true, &half);
    // CInt(4 * 0.5) is 2, so the square runs from 98 to 102. With the last flag false, as in the
    // next call, the same settings are passed but not applied.
    expectCalls(target.calls, squareCalls(false, true, kColour, CInt(kR * 0.5)));
    target.calls.clear();
    DrawSymbol(target, 2, kX, kY, kColour, kR, kH, false, false, &half);
    expectCalls(target.calls, squareCalls(false, true, kColour));
    target.calls.clear();
    DrawSymbol(target, 65, kX, kY, kColour, kR, kH, false, true, &half);
    // The character also keeps its offset of the full kR, not the halved one.
    expectCalls(target.calls, {textCall("A", kX - kR, kY - kH, kColour)});
}

TEST_F(PlotSymbolsTest, APrintedCharacterAtThePagesEdgeIsLeftOut) {
    state().blnPrinting = 1;
    printer.SetScaleMode(kScalePixels);
    printer.calls.clear();
    // The text would also start at y 3 - 6 = -3, above the page. The second call, well inside,
    // shows that printing itself works.
    DrawSymbol(printer, 65, 2, 3, kColour, kR, kH, false, true);  // left of the page
    EXPECT_TRUE(printer.texts().empty());
    DrawSymbol(printer, 65, kX, kY, kColour, kR, kH, false, true);
    EXPECT_EQ(printer.texts().size(), 1u);
    // Shapes leave out their end pixels on paper.
    printer.calls.clear();
    DrawSymbol(printer, 6, kX, kY, kColour, kR, kH, false, true);
    // The two lines alone, against four calls on the screen.
    EXPECT_EQ(printer.calls.size(), 2u);
}

TEST_F(PlotSymbolsTest, APixelIsLightGreyForNoColourAndNothingOnPaper) {
    // -1 stands for no colour here too, but gives a fixed grey instead of the chart's symbol
    // colour.
    PlotPixel(target, 5, 6, -1);
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(target.calls[0].colour, RGBColour(192, 192, 192));
    EXPECT_EQ(target.calls[0].x1, 5 + kLeft);
    state().blnPrinting = 1;
    PlotPixel(printer, 5, 6, kColour);
    EXPECT_TRUE(printer.calls.empty());
}

}  // namespace
}  // namespace vg::testing
