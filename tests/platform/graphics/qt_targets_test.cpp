#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/graphics/printer_target.h"

namespace vg::testing {
namespace {

constexpr Long kRed = 0x0000FF;
constexpr Long kGrey = 0x808080;

Long pixel(ImageTarget& t, int x, int y) { return FromQColor(t.image().pixel(x, y)); }

TEST(QtTargets, ArialResolvesToAMetricCompatibleFont) {
    EXPECT_EQ(QFontInfo(ToQFont(TargetFont{})).family(), QStringLiteral("Liberation Sans"));
    ImageTarget t(100, 100);
    t.SetScaleMode(kScalePixels);
    // Arial's "?" is 1139/2048 of the em; 8.25 points at 96 dpi is an em of 11 pixels.
    EXPECT_NEAR(t.TextWidth("?"), 11 * 1139.0 / 2048, 0.5);
    t.SetFontSize(12);
    EXPECT_NEAR(t.TextWidth("Weight"), 16 * (1933 + 1139 + 455 + 1139 + 1139 + 569) / 2048.0, 1.5);
    EXPECT_NEAR(t.TextHeight("Xg"), 16 * 1.149, 1.0);
}

TEST(QtTargets, ImageCountsFifteenTwipsToAPixel) {
    ImageTarget t(320, 200);
    EXPECT_FLOAT_EQ(t.TwipsPerPixelX(), 15);
    EXPECT_FLOAT_EQ(t.ScaleWidth(), 320 * 15);
    EXPECT_EQ(t.PageHeightTwips(), 200 * 15);
    EXPECT_FALSE(t.IsPrinter());
    // A line given in twips lands on the pixels it names.
    t.Line(150, 300, 600, 300, kRed);
    EXPECT_EQ(pixel(t, 10, 20), kRed);
    EXPECT_EQ(pixel(t, 39, 20), kRed);
}

TEST(QtTargets, LinesLeaveOutTheirEndPixelAndBoxesHoldBothCorners) {
    ImageTarget t(100, 100);
    t.SetScaleMode(kScalePixels);
    t.Line(10, 10, 20, 10, kRed);
    EXPECT_EQ(pixel(t, 10, 10), kRed);
    EXPECT_EQ(pixel(t, 19, 10), kRed);
    EXPECT_EQ(pixel(t, 20, 10), kWhite);
    EXPECT_EQ(pixel(t, 15, 11), kWhite);

    t.Line(30, 30, 32, 32, kRed, LineShape::FilledBox);
    EXPECT_EQ(pixel(t, 30, 30), kRed);
    EXPECT_EQ(pixel(t, 32, 32), kRed);
    EXPECT_EQ(pixel(t, 33, 32), kWhite);

    t.Line(40, 40, 44, 44, kRed, LineShape::Box);
    EXPECT_EQ(pixel(t, 44, 44), kRed);
    EXPECT_EQ(pixel(t, 42, 42), kWhite);
    EXPECT_EQ(pixel(t, 45, 44), kWhite);

    t.PSet(60, 60, kRed);
    EXPECT_EQ(pixel(t, 60, 60), kRed);
    EXPECT_EQ(t.Point(60, 60), kRed);
    EXPECT_EQ(t.Point(-1, 0), -1);
}

TEST(QtTargets, DashedPenOnlyWhenThin) {
    ImageTarget t(200, 40);
    t.SetScaleMode(kScalePixels);
    t.SetDrawStyle(kDrawDash);
    t.Line(0, 10, 200, 10, kRed);
    t.SetDrawWidth(3);
    t.Line(0, 30, 200, 30, kRed);
    int thinGaps = 0, wideGaps = 0;
    for (int x = 5; x < 195; ++x) {
        thinGaps += pixel(t, x, 10) == kWhite;
        wideGaps += pixel(t, x, 30) == kWhite;
    }
    EXPECT_GT(thinGaps, 20);
    EXPECT_EQ(wideGaps, 0);
}

TEST(QtTargets, NotXorPenTwiceGivesTheBackgroundBack) {
    ImageTarget t(50, 50);
    t.SetScaleMode(kScalePixels);
    t.SetBackColor(kGrey);
    t.Cls();
    t.SetDrawMode(kDrawModeNotXorPen);
    t.Line(0, 20, 50, 20, kRed);
    EXPECT_NE(pixel(t, 25, 20), kGrey);
    EXPECT_NE(pixel(t, 25, 20), kRed);
    t.Line(0, 20, 50, 20, kRed);
    EXPECT_EQ(pixel(t, 25, 20), kGrey);
}

TEST(QtTargets, TurnedTextRunsUpwardsRightOfItsPoint) {
    ImageTarget t(200, 200);
    t.SetScaleMode(kScalePixels);
    t.SetFontSize(12);
    const double w = t.TextWidth("Weight"), h = t.TextHeight("Weight");
    ASSERT_TRUE(t.SelectRotatedFont());
    t.SetCurrentX(50);
    t.SetCurrentY(150);
    t.Print("Weight");
    int inside = 0, outside = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (pixel(t, x, y) == kWhite) continue;
            // A pixel of smoothing may fall beside the text's box.
            const bool in = x >= 49 && x <= 51 + h && y >= 149 - w && y <= 151;
            (in ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(QtTargets, OpaqueTextPaintsItsBoxInTheBackColour) {
    ImageTarget t(100, 40);
    t.SetScaleMode(kScalePixels);
    t.SetBackColor(kGrey);
    t.SetFontTransparent(false);
    t.Print("  ");
    EXPECT_EQ(pixel(t, 1, 1), kGrey);
}

TEST(QtTargets, PdfPrinterKnowsItsPageAndResolution) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    {
        PrinterTarget target(printer);
        ASSERT_TRUE(target.isActive());
        EXPECT_TRUE(target.IsPrinter());
        EXPECT_FLOAT_EQ(target.TwipsPerPixelX(), 1440.0f / printer.resolution());
        EXPECT_NEAR(target.PageWidthTwips(), 11906, 10);  // 210 mm (595 points)
        EXPECT_GE(target.PhysicalOffsetX(), 0);
        target.SetScaleMode(kScaleTwips);
        EXPECT_LE(target.ScaleWidth() + target.PhysicalOffsetX() * target.TwipsPerPixelX(),
                  target.PageWidthTwips() + 1);
        target.Line(1440, 1440, 4320, 1440, kRed);
        target.SetCurrentX(1440);
        target.SetCurrentY(2000);
        target.Print("Varigram");
        target.finish();
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
}

}  // namespace
}  // namespace vg::testing
