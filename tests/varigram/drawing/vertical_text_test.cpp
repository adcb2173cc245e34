#include "varigram/drawing/vertical_text.h"

#include <gtest/gtest.h>

#include "tests/varigram/drawing/drawing_fixture.h"

namespace vg::testing {
namespace {

constexpr Long kRed = 0x0000FF;
constexpr Long kChartYellow = 0xC0FFFF;

using VerticalText = DrawingTest;

TEST_F(VerticalText, ScreenUsesATurnedFontAndPutsTheUprightOneBack) {
    screen.SetFontTransparent(false);
    DrawTextBlock(screen, 20.5, 200, "Weight", kRed);
    const auto texts = screen.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].turned);
    EXPECT_TRUE(texts[0].fontTransparent);
    EXPECT_DOUBLE_EQ(texts[0].x1, 20);  // halves to even
    EXPECT_DOUBLE_EQ(texts[0].y1, 200);
    EXPECT_EQ(texts[0].colour, kRed);
    EXPECT_FALSE(screen.RotatedFontSelected());
    EXPECT_FALSE(screen.FontTransparent());
    EXPECT_EQ(coreState().lngErrorCode, 0);
}

TEST_F(VerticalText, PrinterDrawsTheTextAsLineRunsByDefault) {
    state().blnPrinting = kTrue;
    printer.SetFontSize(12);
    printer.SetDrawWidth(3);
    DrawTextBlock(printer, 100, 500, "AB", kRed);
    EXPECT_EQ(coreState().lngErrorCode, -1);
    EXPECT_TRUE(printer.texts().empty());
    const auto runs = printer.lines();
    ASSERT_FALSE(runs.empty());
    // The recording's work picture fills a text's box: every column is one run across the
    // text's height, on rows going up from the reference point, one pixel a column.
    const DrawCall& first = runs.front();
    EXPECT_DOUBLE_EQ(first.y1, 499);
    EXPECT_DOUBLE_EQ(first.x1, 100);
    EXPECT_EQ(first.drawWidth, 1);
    EXPECT_EQ(first.colour, kRed);
    EXPECT_DOUBLE_EQ(runs[1].y1, 498);
    EXPECT_DOUBLE_EQ(runs.back().y1, 500 - static_cast<double>(runs.size()));
    EXPECT_EQ(printer.DrawWidth(), 3);
    // The work picture's font height came near the printer's: 12 points at 600 dpi is 100 pixels,
    // 75 points on the screen.
    EXPECT_NEAR(first.x2 - first.x1, 100, 1.5);
}

TEST_F(VerticalText, BitmapMethodsPaintTheTurnedPicture) {
    drawingStartupValues().blnForceBitmapPrintScreen = true;
    screen.SetBackColor(kChartYellow);
    screen.SetFontSize(12);
    DrawTextBlock(screen, 30, 200, "AB", kRed);
    const auto pictures = screen.callsOf(DrawCall::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    const DrawCall& picture = pictures[0];
    // "AB" at 12 points is 16 pixels wide and 16 high: turned, it stands 16 high above y.
    EXPECT_DOUBLE_EQ(picture.x1, 30);
    EXPECT_DOUBLE_EQ(picture.y1, 200 - 16);
    EXPECT_DOUBLE_EQ(picture.y2, 200);

    drawingStartupValues().intVerticalPrintingOption = 1;
    state().blnPrinting = kTrue;
    DrawTextBlock(printer, 30, 900, "AB", kRed);
    EXPECT_EQ(printer.callsOf(DrawCall::Kind::Picture).size(), 1u);
    EXPECT_TRUE(printer.lines().empty());
}

TEST_F(VerticalText, BlackAndWhiteBlacksARedTextByEitherMethod) {
    state().blnBlackAndWhite = true;
    state().blnPrinting = kTrue;
    drawingStartupValues().intVerticalPrintingOption = 0;  // turned font on the printer
    DrawTextBlock(printer, 100, 900, "AB", kRed);
    ASSERT_EQ(printer.texts().size(), 1u);
    EXPECT_EQ(printer.texts()[0].colour, kBlack);

    drawingStartupValues().intVerticalPrintingOption = 2;
    printer.calls.clear();
    DrawTextBlock(printer, 100, 900, "AB", kRed);
    ASSERT_FALSE(printer.lines().empty());
    for (const DrawCall& run : printer.lines()) EXPECT_EQ(run.colour, kBlack);
}

TEST_F(VerticalText, TurnedPictureTakesWhiteOnThePrinterAndTheBackColourOnScreen) {
    RecordingTarget upright(0, 0);
    upright.keepPixels = true;
    upright.SetScaleMode(kScalePixels);
    upright.SetBackColor(kChartYellow);
    upright.Resize(3, 2);
    upright.PSet(0, 0, kRed);
    upright.PSet(2, 1, kBlack);
    const Picture turned = CopyPixels(upright, kChartYellow);
    ASSERT_EQ(turned.width, 2);
    ASSERT_EQ(turned.height, 3);
    EXPECT_EQ(turned.at(0, 2), kRed);    // (0, 0) -> (0, 3 - 1 - 0)
    EXPECT_EQ(turned.at(1, 0), kBlack);  // (2, 1) -> (1, 0)
    EXPECT_EQ(turned.at(0, 0), kChartYellow);

    // The background is white on the printer whatever the target's, the target's on screen.
    printer.SetBackColor(kChartYellow);
    screen.SetBackColor(kChartYellow);
    drawingStartupValues().intVerticalPrintingOption = 1;
    DrawRotatedText(printer, 10, 500, "A B", kRed);
    DrawRotatedText(screen, 10, 200, "A B", kRed);
    ASSERT_EQ(printer.pictures.size(), 1u);
    ASSERT_EQ(screen.pictures.size(), 1u);
    // The first character lands at the bottom of the turned picture, the blank in its middle.
    for (const Picture* p : {&printer.pictures[0], &screen.pictures[0]}) {
        EXPECT_EQ(p->at(0, p->height - 1), kRed);
    }
    EXPECT_EQ(printer.pictures[0].at(0, printer.pictures[0].height / 2), kWhite);
    EXPECT_EQ(screen.pictures[0].at(0, screen.pictures[0].height / 2), kChartYellow);
}

TEST_F(VerticalText, TwipsTargetIsDrawnInPixelsAndPutBack) {
    RecordingTarget twips(400, 300);
    twips.SetFontSize(12);
    drawingStartupValues().blnForceBitmapPrintScreen = true;
    DrawTextBlock(twips, 450, 3000, "AB", kRed);  // twips: pixel 30, 200
    EXPECT_EQ(twips.ScaleMode(), kScaleTwips);
    const auto pictures = twips.callsOf(DrawCall::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    const DrawCall& picture = pictures[0];
    EXPECT_DOUBLE_EQ(picture.x1, 30);
    EXPECT_DOUBLE_EQ(picture.y2, 200);
}

}  // namespace
}  // namespace vg::testing
