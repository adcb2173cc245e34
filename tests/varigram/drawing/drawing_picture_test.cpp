// Draws the primitives onto an off-screen image as a chart would and saves it as
// drawing-primitives.png in $VG_PICTURE_DIR (default: the temporary folder) for a look by eye;
// the checks read the pixels where the picture must show something and where it must not.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <cstdlib>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/graphics/printer_target.h"
#include "tests/varigram/drawing/drawing_fixture.h"
#include "tests/varigram/drawing/picture_checks.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/vertical_text.h"

namespace vg::testing {
namespace {

constexpr Long kRed = RGBColour(220, 0, 0);
constexpr Long kBlue = RGBColour(0, 0, 200);
constexpr Long kGreen = RGBColour(0, 140, 0);
constexpr Long kBandGrey = RGBColour(225, 225, 225);
constexpr Long kChartYellow = 0xC0FFFF;

using DrawingPicture = DrawingTest;

TEST_F(DrawingPicture, LinesOfEachStyleTurnedTextAndAClippedLine) {
    ImageTarget t(480, 320);
    t.SetScaleMode(kScalePixels);
    t.SetBackColor(kChartYellow);
    t.Cls();
    state().sngGraphLeft = 20;

    // The five line styles, one pixel wide, then dashed and dotted three pixels wide.
    t.SetFontSize(8.25f);
    const char* names[] = {"solid", "dashed", "dotted", "dash-dot", "dash-dot-dot"};
    for (Integer style = kDrawSolid; style <= kDrawDashDotDot; ++style) {
        const Integer y = static_cast<Integer>(20 + 16 * style);
        t.SetDrawStyle(style);
        DrawStyledLine(t, 0, y, 180, y, kBlue);
        t.SetDrawStyle(kDrawSolid);
        PrintTextAt(t, 190, static_cast<Integer>(y - 7), names[style], kBlack);
    }
    t.SetDrawWidth(3);
    for (Integer style : {kDrawDash, kDrawDot}) {
        const Integer y = static_cast<Integer>(style == kDrawDash ? 110 : 126);
        t.SetDrawStyle(style);
        DrawStyledLine(t, 0, y, 180, y, kGreen);
        t.SetDrawStyle(kDrawSolid);
        PrintTextAt(t, 190, static_cast<Integer>(y - 7), style == kDrawDash ? "dashed, width 3" : "dotted, width 3",
                    kBlack);
    }
    EXPECT_EQ(t.DrawWidth(), 3);
    t.SetDrawWidth(1);

    // A steep line clipped to the band 180..260 drawn in grey behind it; a second one wholly
    // above the band draws nothing.
    t.Line(20, 180, 240, 260, kBandGrey, LineShape::FilledBox);
    DrawLineOrPoint(t, 10, 150, 210, 300, kRed, 180, 260);
    DrawLineOrPoint(t, 10, 140, 210, 170, kRed, 180, 260);
    PrintTextAt(t, 0, 264, "clipped to the band", kBlack);

    // Turned text: the vertical axis title with a turned font, and the same by pixels.
    t.SetFontSize(12);
    t.SetFontBold(true);
    DrawTextBlock(t, 300, 300, "Turned font", kRed);
    drawingStartupValues().blnForceBitmapPrintScreen = true;
    DrawTextBlock(t, 340, 300, "By pixels", kBlue);
    drawingStartupValues().blnForceBitmapPrintScreen = false;
    EXPECT_EQ(t.ScaleMode(), kScalePixels);

    // A frame, a symbol and wrapped text.
    t.SetFontBold(false);
    t.SetFontSize(8.25f);
    t.SetFillColor(kGreen);
    t.SetFillStyle(kFillSolid);
    t.Circle(420, 60, 8, kBlack);
    t.SetFillStyle(kFillTransparent);
    const WrappedText wrapped = WrapTextToWidth(t, "one two three four", 60);
    // A new line of Print starts at the left edge, so the lines are written one by one.
    Integer lineTop = 90;
    for (const std::string& line : SplitPrintLines(wrapped.text)) {
        PrintTextAt(t, 380, lineTop, line, kBlack);
        lineTop = static_cast<Integer>(lineTop + t.TextHeight("Xg"));
    }
    ChartGeometry& g = chartGeometry();
    g.sngFrameLeft = 2;
    g.sngFrameTop = 2;
    g.sngFrameRight = 477;
    g.sngFrameBottom = 317;
    DrawPlotLine(t);

    const QImage& image = t.image();
    const QString file = pictureFolder() + QStringLiteral("/drawing-primitives.png");
    ASSERT_TRUE(image.save(file)) << file.toStdString();
    std::printf("picture: %s\n", file.toLocal8Bit().constData());

    // The clipped line stays inside its band and reaches both edges of it.
    EXPECT_EQ(countColour(image, QRect(20, 130, 240, 49), kRed), 0);
    EXPECT_EQ(countColour(image, QRect(20, 262, 240, 40), kRed), 0);
    EXPECT_GT(countColour(image, QRect(65, 180, 10, 2), kRed), 0);   // enters at x 20 + 50
    EXPECT_GT(countColour(image, QRect(160, 258, 20, 3), kRed), 0);  // leaves at x 20 + 157
    // A solid line is whole; the dashed line has gaps; the wide dashed line is three rows deep.
    EXPECT_EQ(countColour(image, QRect(25, 20, 170, 1), kBlue), 170);
    EXPECT_LT(countColour(image, QRect(25, 36, 170, 1), kBlue), 150);
    EXPECT_GT(countColour(image, QRect(25, 109, 170, 1), kGreen), 0);
    EXPECT_GT(countColour(image, QRect(25, 111, 170, 1), kGreen), 0);
    EXPECT_EQ(countColour(image, QRect(25, 112, 170, 1), kGreen), 0);
    // Both turned texts stand above their reference points, right of them.
    EXPECT_GT(countNot(image, QRect(320, 200, 22, 100), kChartYellow), 40);
    EXPECT_GT(countNot(image, QRect(360, 200, 22, 100), kChartYellow), 40);
    EXPECT_EQ(countNot(image, QRect(320, 301, 60, 15), kChartYellow), 0);
    EXPECT_GE(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.widest, 60);
}

// The same on a printer (a PDF file, drawing-primitives.pdf): printer pixels, millimetre dashes,
// vertical text as runs of lines, and the black-and-white rule.
TEST_F(DrawingPicture, PrinterPageWithDashesVerticalTextAndBlackAndWhite) {
    const QString file = pictureFolder() + QStringLiteral("/drawing-primitives.pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setPageSize(QPageSize(QPageSize::A5));
    pdf.setResolution(300);
    {
        PrinterTarget page(pdf);
        ASSERT_TRUE(page.isActive());
        page.SetScaleMode(kScalePixels);
        state().printer = &page;
        state().blnPrinting = kTrue;
        const Single mm = 300 / 25.4f;
        auto at = [mm](double millimetres) { return ToCoordinate(millimetres * mm); };

        page.SetFontSize(10);
        for (Integer style : {kDrawSolid, kDrawDash, kDrawDot}) {
            const Integer y = at(15 + 8 * style);
            page.SetDrawStyle(style);
            DrawStyledLine(page, at(10), y, at(80), y, kBlue);
            page.SetDrawStyle(kDrawSolid);
            PrintTextAt(page, at(85), static_cast<Integer>(y - at(2)),
                        style == kDrawSolid  ? "solid"
                        : style == kDrawDash ? "dashed: 2 mm, gaps 1 mm"
                                             : "dotted: 1 mm, gaps 1 mm",
                        kBlack);
        }
        page.SetFontSize(14);
        page.SetFontBold(true);
        DrawTextBlock(page, at(20), at(120), "Line runs", kRed);
        drawingStartupValues().intVerticalPrintingOption = 0;
        DrawTextBlock(page, at(35), at(120), "Turned font", kRed);
        drawingStartupValues().intVerticalPrintingOption = 1;
        DrawTextBlock(page, at(50), at(120), "Bitmap", kRed);
        drawingStartupValues().intVerticalPrintingOption = 2;

        state().blnBlackAndWhite = true;
        page.SetFontBold(false);
        page.SetFontSize(10);
        DrawLineOrPoint(page, at(70), at(60), at(120), at(60), kRed);
        DrawLineOrPoint(page, at(70), at(70), at(120), at(70), kRed, 0, 0, true);
        PrintTextAt(page, at(70), at(75), "black and white: red comes out black", kRed);
        DrawTextBlock(page, at(70), at(140), "Black", kRed);
        page.finish();
        state().printer = nullptr;
    }
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << file.toStdString();
    EXPECT_TRUE(out.read(4) == "%PDF");
    EXPECT_GT(out.size(), 1000);
    std::printf("printed: %s\n", file.toLocal8Bit().constData());
}

}  // namespace
}  // namespace vg::testing
