#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "platform/graphics/image_target.h"
#include "platform/graphics/painter_drawing.h"
#include "platform/graphics/printer_target.h"
#include "platform/graphics/stroke_runs.h"

namespace vg::testing {
namespace {

constexpr Long kRed = 0x0000FF;
constexpr Long kGrey = 0x808080;

Long pixel(ImageTarget& t, int x, int y) { return FromQColor(t.image().pixel(x, y)); }

// The chart's colours hold red in their lowest byte, the reverse of Qt's.
TEST(QtTargets, ChartColoursTurnIntoQtColoursAndBack) {
    struct Case {
        Long chart;
        QColor qt;
    };
    const Case cases[] = {
        {16711680, QColor(0, 0, 255)},     {255, QColor(255, 0, 0)},
        {32768, QColor(0, 128, 0)},        {8388608, QColor(0, 0, 128)},
        {128, QColor(128, 0, 0)},          {0, QColor(0, 0, 0)},
        {16777215, QColor(255, 255, 255)}, {0x123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToQColor(c.chart), c.qt) << c.chart;
        EXPECT_EQ(FromQColor(c.qt.rgb()), c.chart) << c.chart;
    }
    EXPECT_EQ(ToQColor(0x7F0000FF), QColor(255, 0, 0)) << "the bits above the 24 of a colour are ignored";
}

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

// The image target sets the pixels of thin solid lines, box outlines, filled boxes and points
// itself: they must be the pixels Qt's own strokes give, wherever the shapes lie (both
// directions, slanted, no length, fractions, past the edges), and a copy of the image taken
// halfway must keep what it had.
namespace qtstrokes {

struct Shape {
    double x1, y1, x2, y2;
    LineShape shape;
    bool point = false;
};

std::vector<Shape> shapes() {
    std::vector<Shape> out;
    for (double a : {-3.0, 0.0, 7.0, 38.0, 41.0}) {
        for (double len : {0.0, 1.0, 5.0, 60.0}) {
            out.push_back({a, 12, a + len, 12, LineShape::Line});  // left to right
            out.push_back({a + len, 17, a, 17, LineShape::Line});  // right to left
            out.push_back({21, a, 21, a + len, LineShape::Line});  // down
            out.push_back({26, a + len, 26, a, LineShape::Line});  // up
            // Slanted, down from whole pixels and up between fractions.
            out.push_back({a, a + 2, a + len, a + 2 + len / 2, LineShape::Line});
            out.push_back({a + len + 0.25, 30.5, a + 0.75, 30.5 - len / 4, LineShape::Line});
            out.push_back({a, a, a + len, a + len / 2, LineShape::Box});
            out.push_back({a + len, a, a, a + 3, LineShape::Box});
            out.push_back({a + 0.4, a + 0.6, a + len + 0.5, a + 2.5, LineShape::FilledBox});
            out.push_back({a - 0.5, a, a, a, LineShape::FilledBox});
        }
        out.push_back({a, a + 1, a, a + 1, LineShape::Line, true});
        out.push_back({a + 0.5, a + 1.5, 0, 0, LineShape::Line, true});
    }
    return out;
}

// What Qt's painter sets for each shape with a one-pixel solid pen.
void paintWithQt(QImage& image, const Shape& s, Long colour) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ToQColor(colour));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const double left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2);
    const double top = std::min(s.y1, s.y2), bottom = std::max(s.y1, s.y2);
    if (s.point) {
        p.fillRect(QRectF(std::floor(s.x1 + 0.5), std::floor(s.y1 + 0.5), 1, 1), ToQColor(colour));
        return;
    }
    switch (s.shape) {
        case LineShape::Line:
            p.setPen(pen);
            p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
            break;
        case LineShape::Box:
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(left, top, right - left, bottom - top));
            break;
        case LineShape::FilledBox:
            p.fillRect(QRectF(std::floor(left + 0.5), std::floor(top + 0.5), std::floor(right - left + 0.5) + 1,
                              std::floor(bottom - top + 0.5) + 1),
                       ToQColor(colour));
            break;
    }
}

}  // namespace qtstrokes

TEST(QtTargets, PixelsSetDirectlyAreThePixelsQtsStrokesSet) {
    const std::vector<qtstrokes::Shape> shapes = qtstrokes::shapes();
    ImageTarget t(50, 40);
    t.SetScaleMode(kScalePixels);
    QImage reference = NewScreenImage(50, 40);
    reference.fill(Qt::white);
    QImage copy;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const qtstrokes::Shape& s = shapes[i];
        const Long colour = RGBColour(static_cast<int>(i * 37 % 256), static_cast<int>(i * 91 % 256), 7);
        if (s.point) {
            t.PSet(static_cast<Single>(s.x1), static_cast<Single>(s.y1), colour);
        } else {
            t.Line(static_cast<Single>(s.x1), static_cast<Single>(s.y1), static_cast<Single>(s.x2),
                   static_cast<Single>(s.y2), colour, s.shape);
        }
        qtstrokes::paintWithQt(reference, s, colour);
        if (i == shapes.size() / 2) copy = t.image();
        ASSERT_EQ(t.image(), reference) << "shape " << i << ": " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    }
    // The copy kept the picture of its time.
    EXPECT_NE(copy, t.image());
    // The not-XOR pen and wide pens still go through the painter.
    t.SetDrawMode(kDrawModeNotXorPen);
    t.Line(0, 30, 49, 30, kRed);
    t.Line(0, 30, 49, 30, kRed);
    EXPECT_EQ(t.image(), reference);
}

// The image target gathers its strokes into runs: a picture looked at only at the end must be
// the one looked at after every call gives, through pen changes, text and open symbols within a
// run and across more strokes than one run holds; reading a pixel sees what was just drawn.
TEST(QtTargets, StrokesGatheredIntoRunsGiveThePictureOfStrokesDrawnOneByOne) {
    const std::vector<qtstrokes::Shape> shapes = qtstrokes::shapes();
    auto draw = [&shapes](ImageTarget& t, bool lookEachTime) {
        t.SetScaleMode(kScalePixels);
        const auto look = [&] {
            if (lookEachTime) (void)t.Point(0, 0);
        };
        for (int round = 0; round < 14; ++round) {
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                const qtstrokes::Shape& s = shapes[i];
                const Long colour =
                    RGBColour(static_cast<int>((i + round) * 37 % 256), static_cast<int>(i * 91 % 256), 7);
                if (s.point) {
                    t.PSet(static_cast<Single>(s.x1), static_cast<Single>(s.y1), colour);
                } else {
                    t.Line(static_cast<Single>(s.x1), static_cast<Single>(s.y1), static_cast<Single>(s.x2),
                           static_cast<Single>(s.y2), colour, s.shape);
                }
                look();
            }
            // Open symbols: a white box and its outline, with whole and with fractional corners.
            const auto r = static_cast<Single>(round);
            t.Line(5 + r, 5, 11 + r, 11, kWhite, LineShape::FilledBox);
            look();
            t.Line(5 + r, 5, 11 + r, 11, kRed, LineShape::Box);
            look();
            t.Line(30.5F, 5 + r, 36, 9.5F + r, kWhite, LineShape::FilledBox);
            look();
            t.Line(30.5F, 5 + r, 36, 9.5F + r, kRed, LineShape::Box);
            look();
            // Pens the painter draws, between strokes set directly.
            t.SetDrawWidth(3);
            t.Line(0, r, 49, 39 - r, kGrey);
            look();
            t.SetDrawWidth(1);
            t.SetDrawStyle(kDrawDot);
            t.Line(0, 2 * r, 49, 2 * r, kRed);
            look();
            t.SetDrawStyle(kDrawSolid);
            t.SetDrawMode(kDrawModeNotXorPen);
            t.Line(r, 0, r, 39, kRed);
            look();
            t.SetDrawMode(kDrawModeCopyPen);
            t.SetForeColor(kGrey);
            t.SetCurrentX(r);
            t.SetCurrentY(20);
            t.Print("W");
            look();
            t.PSet(r, 21, kRed);
            look();
        }
    };
    ImageTarget gathered(50, 40), oneByOne(50, 40);
    draw(gathered, false);
    draw(oneByOne, true);
    EXPECT_EQ(gathered.image(), oneByOne.image());
    gathered.Line(2, 2, 2, 8, 0x123456);
    EXPECT_EQ(gathered.Point(2, 4), 0x123456);
}

// The fast paths (strokes gathered, set in the image's own pixels, pieces down a column set as
// one span, glyphs kept) must give the picture of the plain paths, where every call goes to Qt's
// painter as it comes. The cases are what a long chart draws and what could break a span: dense
// pieces down columns in one colour with ticks of another between them, a tick over the line, a
// stroke that crosses an open span, pieces that meet end to end or leave a gap, points, open and
// filled symbols, squares stacked on each other, pieces past the image's edges, a pen change,
// texts written again; then a random mixture of all of them in few colours, so that strokes
// meet in every order.
namespace fastpaths {

using Drawing = std::function<void(ImageTarget&)>;

// Whether the pieces of the drawings are handed over with the column call, or as the line and
// the point it stands for.
bool piecesAsColumnLines = false;

void piece(ImageTarget& t, double x, double y1, double y2, Long colour) {
    if (piecesAsColumnLines) {
        t.ColumnLine(Single(x), Single(y1), Single(y2), colour);
        return;
    }
    t.Line(Single(x), Single(y1), Single(x), Single(y2), colour);
    t.PSet(Single(x), Single(y2), colour);
}

// A data line of many points to a pixel column: point i stands in column firstColumn + i /
// perColumn, and its row follows a pseudo-random walk from start over spread rows from lowest.
// drawPoint(i, x, rowBefore, row) draws what stands at each point.
template <class DrawPoint>
void walkDownColumns(unsigned seed, double start, int points, int perColumn, double firstColumn, int lowest, int spread,
                     DrawPoint drawPoint) {
    unsigned state = seed;
    double y = start;
    for (int i = 0; i < points; ++i) {
        state = state * 1103515245u + 12345u;
        const double next = lowest + double((state >> 8) % unsigned(spread));
        drawPoint(i, firstColumn + i / perColumn, y, next);
        y = next;
    }
}

void denseColumns(ImageTarget& t) {
    walkDownColumns(7, 20, 2000, 40, 2, 5, 30, [&t](int i, double x, double y, double next) {
        piece(t, x, y, next, kRed);
        t.Line(Single(x), 36, Single(x), 39, kGrey);  // the tick, below the line
        if (i % 40 == 39) t.Line(Single(x), Single(next), Single(x + 1), Single(next + 3), kRed);
    });
}

void tickOverTheLine(ImageTarget& t) {
    piece(t, 10, 5, 30, kRed);
    t.Line(10, 12, 10, 16, kGrey);  // within the span's rows
    piece(t, 10, 30, 8, kRed);      // the line comes back over the tick
    piece(t, 11, 3, 6, kGrey);
    t.Line(11, 4, 11, 5, kRed);
    piece(t, 11, 6, 20, kGrey);
}

// A tick repeated beside an open span, with something drawn over it in between (across it, a
// point on it), the same rows in another colour, a longer tick.
void ticksDrawnOver(ImageTarget& t) {
    piece(t, 25, 5, 20, kRed);
    t.Line(25, 30, 25, 34, kGrey);
    t.Line(24, 32, 27, 32, kWhite);
    t.Line(25, 30, 25, 34, kGrey);
    piece(t, 28, 5, 20, kRed);
    t.Line(28, 30, 28, 34, kGrey);
    t.PSet(28, 31, 0x00AA00);
    t.Line(28, 30, 28, 34, kGrey);
    piece(t, 31, 5, 20, kRed);
    t.Line(31, 30, 31, 34, kGrey);
    t.Line(31, 30, 31, 34, kWhite);
    piece(t, 34, 5, 20, kRed);
    t.Line(34, 30, 34, 34, kGrey);
    t.Line(34, 30, 34, 37, kGrey);  // longer
}

void crossingAnOpenSpan(ImageTarget& t) {
    piece(t, 20, 5, 25, kRed);
    t.Line(5, 15, 40, 15, kGrey);  // across the span
    piece(t, 20, 25, 10, kRed);
    t.Line(5, 34, 40, 36, kGrey);  // below it, slanted
    piece(t, 20, 10, 30, kRed);
    t.Line(18, 2, 23, 38, kGrey, LineShape::Box);
    piece(t, 20, 30, 12, kRed);
    t.Line(19.5F, 11.5F, 21.5F, 13.5F, kWhite, LineShape::FilledBox);
}

void meetingAndGaps(ImageTarget& t) {
    t.Line(30, 5, 30, 10, kRed);   // rows 5 to 9
    t.Line(30, 10, 30, 15, kRed);  // touches: 10 to 14
    t.Line(30, 20, 30, 25, kRed);  // a gap
    t.Line(30, 18, 30, 18, kRed);  // no length: its one pixel
    t.Line(30, 17, 30, 19, kGrey);
    t.PSet(30, 16, kRed);
    t.PSet(30.4F, 26.6F, kRed);
    t.Line(31, 5, 32, 5, kRed);  // one pixel along a row
    t.Line(31, 7, 31, 7.5F, kRed);
}

void symbolsOnTheLine(ImageTarget& t) {
    for (int i = 0; i < 300; ++i) {
        const double x = 3 + i / 10, y = 8 + (i * 7) % 23;
        piece(t, x, y, 8 + ((i + 1) * 7) % 23, kRed);
        t.Line(Single(x - 2), Single(y - 2), Single(x + 2), Single(y + 2), kWhite, LineShape::FilledBox);
        t.Line(Single(x - 2), Single(y - 2), Single(x + 2), Single(y + 2), 0x00AA00, LineShape::Box);
        if (i % 3 == 0) t.Line(Single(x - 1), Single(y - 1), Single(x + 1), Single(y + 1), kGrey, LineShape::FilledBox);
    }
}

// Filled and open squares stacked down columns in two colours, each a few rows off the one
// before, so that some lie wholly under those after them, some reach a row beyond, and some
// leave a row between them.
void stackedSquares(ImageTarget& t) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(-6, 6);
    for (int column = 0; column < 8; ++column) {
        const Single x = Single(3 + column * 6);
        int y = 15;
        for (int k = 0; k < 40; ++k) {
            y = std::clamp(y + step(random), 4, 30);
            const Long colour = k % 2 == 0 ? kRed : kGrey;
            t.Line(x, Single(y), x + 4, Single(y + 4), column % 2 == 0 ? colour : kWhite, LineShape::FilledBox);
            if (column % 2 == 1) t.Line(x, Single(y), x + 4, Single(y + 4), colour, LineShape::Box);
        }
    }
}

// Open squares drawn as framed boxes, stacked down columns as a long chart's symbols stand: with
// whole corners, with fractional ones, with a wide pen, past the image's edges, and lines and
// filled boxes among them.
void stackedFramedBoxes(ImageTarget& t) {
    std::mt19937 random(12);
    std::uniform_int_distribution<int> step(-5, 5);
    for (int column = 0; column < 9; ++column) {
        const Single x = Single(column * 6 - 2);
        // Fractional corners that round to the same filled box, with outlines beside each other.
        const bool fractional = column == 3 || column == 4;
        if (column == 5) t.SetDrawWidth(3);
        int y = column == 7 ? 35 : column == 8 ? 1 : 15;
        for (int k = 0; k < 30; ++k) {
            y = std::clamp(y + step(random), column == 8 ? -6 : 4, column == 7 ? 42 : 30);
            const Long colour = k % 3 == 0 ? kRed : kGrey;
            const Single off = !fractional ? 0.0F : k % 2 == 0 ? 0.6F : 1.4F;
            t.FramedBox(x + off, Single(y) + off, x + 4 + off, Single(y + 4) + off, colour,
                        k % 4 == 0 ? kWhite : 0x00AA00);
            if (k % 7 == 3) t.Line(x, Single(y + 2), x + 4, Single(y + 2), kRed);
            if (k % 9 == 5) t.Line(x, Single(y + 1), x + 4, Single(y + 3), kGrey, LineShape::FilledBox);
        }
        t.SetDrawWidth(1);
    }
}

// Open squares as a filled box and its outline, stacked with a wide pen: the outline reaches
// beyond the box, so a box covered by those after it still shows its outline.
void stackedWideOutlines(ImageTarget& t) {
    t.SetDrawWidth(3);
    for (int k = 0; k < 12; ++k) {
        const Single y = Single(5 + (k % 4) * 2 + (k / 4) * 10);
        const Long colour = k % 2 == 0 ? kRed : kGrey;
        t.Line(10, y, 16, y + 6, kWhite, LineShape::FilledBox);
        t.Line(10, y, 16, y + 6, colour, LineShape::Box);
        t.FramedBox(30, y, 36, y + 6, colour, kWhite);
    }
    t.SetDrawWidth(1);
}

void pastTheEdges(ImageTarget& t) {
    piece(t, 0, -10, 10, kRed);
    piece(t, 0, 10, 50, kRed);
    piece(t, 49, 35, 45, kRed);
    piece(t, -1, 5, 20, kRed);
    piece(t, 50, 5, 20, kRed);
    t.PSet(-1, -1, kGrey);
    t.PSet(49, 39, kGrey);
}

void penChangesAndTexts(ImageTarget& t) {
    for (int round = 0; round < 3; ++round) {
        piece(t, 15 + round, 5, 30, kRed);
        t.SetDrawWidth(2);
        piece(t, 15 + round, 8, 12, kGrey);
        t.SetDrawWidth(1);
        t.SetDrawStyle(kDrawDot);
        piece(t, 16 + round, 5, 30, kRed);
        t.SetDrawStyle(kDrawSolid);
        t.SetForeColor(kGrey);
        t.SetCurrentX(5);
        t.SetCurrentY(20);
        t.Print("Day 12");  // written again each round: its glyphs are kept
        piece(t, 15 + round, 18, 26, kRed);
    }
}

// A chart whose ticks have the data line's colour: the ticks below the line, at every point of a
// column, and the line's pieces each gather whole; then a third run of rows in the column, and
// a piece that joins two of them.
void ticksInTheLinesColour(ImageTarget& t) {
    walkDownColumns(11, 12, 400, 20, 3, 4, 22, [&t](int i, double x, double y, double next) {
        piece(t, x, 33, 36, kRed);  // the tick
        piece(t, x, y, next, kRed);
        if (i % 20 == 7) piece(t, x, 28, 30, kRed);
        if (i % 20 == 13) piece(t, x, 27, 34, kRed);
        if (i % 20 == 19) t.Line(Single(x), Single(next), Single(x + 1), Single(next + 2), kRed);
    });
}

// Pieces of three colours down a few columns only, nothing else between them: runs of rows of one
// colour that grow into each other's rows, join and lie apart in every order.
void piecesDownFewColumns(ImageTarget& t) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> column(20, 22), row(0, 39), colour(0, 2), length(0, 6);
    const Long colours[] = {kRed, kGrey, 0x00AA00};
    for (int i = 0; i < 3000; ++i) {
        const int y = row(random);
        piece(t, column(random), y, std::min(y + length(random), 39), colours[colour(random)]);
    }
    // A piece of the line's colour that reaches into the rows of the tick standing open beside it.
    piece(t, 30, 5, 20, kRed);
    piece(t, 30, 25, 28, kGrey);
    piece(t, 30, 20, 26, kRed);
    piece(t, 32, 25, 28, kGrey);
    piece(t, 32, 5, 20, kRed);
    piece(t, 32, 20, 26, kRed);
}

// Pieces gathered in a column, then what the target draws by other ways over them: the not-XOR
// pen across them, a circle, a text, a picture, a cleared picture, and a pixel read between.
void otherDrawingOverOpenPieces(ImageTarget& t) {
    piece(t, 10, 5, 30, kRed);
    piece(t, 10, 33, 36, kGrey);
    t.SetDrawMode(kDrawModeNotXorPen);
    t.Line(5, 20, 30, 20, kGrey);
    t.Line(5, 34, 30, 34, kGrey);
    t.SetDrawMode(kDrawModeCopyPen);
    piece(t, 12, 5, 30, kRed);
    t.Circle(12, 15, 4, kGrey);
    piece(t, 14, 30, 5, kRed);
    t.SetForeColor(kGrey);
    t.SetCurrentX(10);
    t.SetCurrentY(10);
    t.Print("M");
    piece(t, 16, 5, 30, kRed);
    t.PaintPicture(Picture(3, 3, 0x00AA00), 15, 12);
    piece(t, 18, 8, 28, kRed);
    (void)t.Point(18, 10);
    piece(t, 18, 28, 31, kGrey);
    piece(t, 20, 5, 30, kRed);
    t.SetDrawWidth(2);
    piece(t, 20, 10, 14, kGrey);
    t.SetDrawWidth(1);
    piece(t, 22, 5, 30, kRed);
    t.SetScaleMode(kScaleTwips);
    piece(t, 24 * 15, 5 * 15, 30 * 15, kGrey);
    piece(t, 24 * 15 + 7, 10 * 15, 20 * 15, kRed);
    t.SetScaleMode(kScalePixels);
    piece(t, 26, 5, 30, kRed);
    t.Cls();
    piece(t, 26, 10, 20, kGrey);
}

void randomMixture(ImageTarget& t, bool withFramedBoxes) {
    std::mt19937 random(45);
    std::uniform_int_distribution<int> kind(0, withFramedBoxes ? 11 : 9), coordinate(-3, 52), colour(0, 2);
    const Long colours[] = {kRed, kGrey, kWhite};
    for (int i = 0; i < 6000; ++i) {
        const double x = coordinate(random) * 0.8, y1 = coordinate(random) * 0.8, y2 = coordinate(random) * 0.8;
        const Long c = colours[colour(random)];
        switch (kind(random)) {
            case 0: t.Line(Single(x), Single(y1), Single(y2), Single(y1), c); break;
            case 1: t.PSet(Single(x), Single(y1), c); break;
            case 2: t.Line(Single(x), Single(y1), Single(x + 3), Single(y1 + 3), c, LineShape::FilledBox); break;
            case 3: t.Line(Single(x), Single(y1), Single(x + 3), Single(y1 + 3), c, LineShape::Box); break;
            case 4: t.Line(Single(x), Single(y1), Single(y2), Single(x), c); break;
            case 10:
            case 11:
                t.FramedBox(Single(x), Single(y1), Single(x + 3), Single(y1 + 3), c, colours[colour(random)]);
                break;
            default: piece(t, std::round(x), std::round(y1), std::round(y2), c); break;
        }
    }
}

}  // namespace fastpaths

TEST(QtTargets, FastPathsGiveThePictureOfThePlainPaths) {
    const struct {
        const char* what;
        fastpaths::Drawing draw;
    } cases[] = {
        {"dense columns", fastpaths::denseColumns},
        {"a tick over the line", fastpaths::tickOverTheLine},
        {"a stroke across an open span", fastpaths::crossingAnOpenSpan},
        {"ticks drawn over between repeats", fastpaths::ticksDrawnOver},
        {"pieces that meet and gaps", fastpaths::meetingAndGaps},
        {"symbols on the line", fastpaths::symbolsOnTheLine},
        {"squares stacked down columns", fastpaths::stackedSquares},
        {"framed boxes stacked down columns", fastpaths::stackedFramedBoxes},
        {"outlines of a wide pen stacked", fastpaths::stackedWideOutlines},
        {"pieces past the edges", fastpaths::pastTheEdges},
        {"pen changes and texts", fastpaths::penChangesAndTexts},
        {"ticks in the line's colour", fastpaths::ticksInTheLinesColour},
        {"pieces down few columns", fastpaths::piecesDownFewColumns},
        {"other drawing over open pieces", fastpaths::otherDrawingOverOpenPieces},
        {"a random mixture", [](ImageTarget& t) { fastpaths::randomMixture(t, false); }},
        {"a random mixture with framed boxes", [](ImageTarget& t) { fastpaths::randomMixture(t, true); }},
    };
    for (const bool columnCall : {false, true}) {
        fastpaths::piecesAsColumnLines = columnCall;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (columnCall ? ", pieces by the column call" : ""));
            ImageTarget fast(50, 40), plain(50, 40);
            fast.SetFastPaths(true);
            plain.SetFastPaths(false);
            EXPECT_FALSE(plain.GatherStrokes());
            for (ImageTarget* t : {&fast, &plain}) {
                t->SetScaleMode(kScalePixels);
                c.draw(*t);
            }
            const QImage& a = fast.image();
            const QImage& b = plain.image();
            int differing = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    if (a.pixel(x, y) == b.pixel(x, y)) continue;
                    if (differing++ == 0) firstX = x, firstY = y;
                }
            }
            EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
        }
    }
    fastpaths::piecesAsColumnLines = false;
}

// Framed boxes that reach past an edge of the image go to the engine, which cuts them: the run
// writer sets no pixel outside the image. The image lies inside a larger block of pixels, so that
// a pixel set beyond its edges shows.
TEST(QtTargets, FramedBoxesPastTheEdgesSetNoPixelOutsideTheImage) {
    constexpr int kWidth = 30, kHeight = 20, kMargin = 8, kStride = kWidth + 2 * kMargin;
    constexpr QRgb kGuard = 0xff123456;
    std::vector<QRgb> block(static_cast<std::size_t>(kStride) * (kHeight + 2 * kMargin), kGuard);
    const auto inside = [](int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; };
    QRgb* origin = block.data() + kMargin * kStride + kMargin;
    for (int y = 0; y < kHeight; ++y) std::fill(origin + y * kStride, origin + y * kStride + kWidth, 0xffffffff);
    PixelSpans pixels(reinterpret_cast<uchar*>(origin), kStride * qsizetype(sizeof(QRgb)), kWidth, kHeight);
    // A box past each edge, each after one under it in its columns, and one inside.
    const double boxes[][4] = {{4, -3, 8, 2},    {4, -3, 8, 2},    {12, 17, 16, 23}, {12, 17, 16, 23},
                               {-2, 8, 3, 12},   {-2, 8, 3, 12},   {27, 5, 31, 9},   {27, 5, 31, 9},
                               {20, 10, 24, 14}, {20, 10, 24, 14}, {-4, -4, 34, 24}};
    std::vector<DeviceStroke> strokes;
    for (const auto& b : boxes) strokes.push_back({b[0], b[1], b[2], b[3], kRed, LineShape::Box, false, true, kGrey});
    int toEngine = 0;
    StrokeRunWriter().write(pixels, strokes.data(), strokes.size(), {true, true}, 1,
                            [&toEngine](const DeviceStroke&) { ++toEngine; });
    EXPECT_EQ(toEngine, 5);  // the last of each pair past an edge, and the box around the image
    for (int y = -kMargin; y < kHeight + kMargin; ++y) {
        for (int x = -kMargin; x < kWidth + kMargin; ++x) {
            if (inside(x, y)) continue;
            ASSERT_EQ(origin[y * kStride + x], kGuard) << "at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(origin[10 * kStride + 20], PixelSpans::pixelOf(kRed));  // the box inside is set
    EXPECT_EQ(origin[12 * kStride + 22], PixelSpans::pixelOf(kGrey));
}

// A web image is made in its background colour at once rather than made white and cleared:
// the two must be the same picture, at a screen image's size too.
TEST(QtTargets, AnImageMadeInItsBackColourIsAWhiteOneClearedToIt) {
    for (const Long colour : {Long{0xC0FFFF}, Long{0x123456}, kWhite, Long{0}}) {
        for (const QSize size : {QSize(40, 30), QSize(755, 613)}) {
            SCOPED_TRACE(::testing::Message() << std::hex << colour << " " << size.width());
            ImageTarget made(size.width(), size.height(), colour);
            ImageTarget cleared(size.width(), size.height());
            cleared.SetBackColor(colour);
            cleared.Cls();
            EXPECT_EQ(made.BackColor(), colour);
            EXPECT_EQ(made.Point(size.width() - 1, size.height() - 1), colour);
            EXPECT_TRUE(made.image() == cleared.image());
        }
    }
}

// A clear of a new image to its own back colour has nothing to change, but a clear after any
// drawing, whichever way its pixels were set, leaves nothing of it.
TEST(QtTargets, AClearAfterAnyDrawingLeavesOnlyTheBackColour) {
    const struct {
        const char* what;
        std::function<void(ImageTarget&)> draw;
    } cases[] = {
        {"nothing", [](ImageTarget&) {}},
        {"a line still gathered", [](ImageTarget& t) { t.Line(2, 3, 30, 3, kRed); }},
        {"a point", [](ImageTarget& t) { t.PSet(5, 5, kRed); }},
        {"a piece down a column", [](ImageTarget& t) { t.ColumnLine(10, 2, 20, kRed); }},
        {"a text", [](ImageTarget& t) { t.Print("Weight"); }},
        {"a line on the plain paths",
         [](ImageTarget& t) {
             t.SetFastPaths(false);
             t.Line(2, 3, 30, 30, kRed);
         }},
        {"a resize in between",
         [](ImageTarget& t) {
             t.Line(2, 3, 30, 30, kRed);
             t.Resize(50, 40);
             t.PSet(7, 7, kRed);
         }},
        {"a picture handed out and drawn on again",
         [](ImageTarget& t) {
             const QImage kept = t.image();
             t.PSet(7, 7, kRed);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImageTarget t(50, 40, kGrey), blank(50, 40, kGrey);
        t.SetScaleMode(kScalePixels);
        c.draw(t);
        t.Cls();
        EXPECT_TRUE(t.image() == blank.image());
    }
    // A clear to another colour than the image was made in changes every pixel.
    ImageTarget t(50, 40, kGrey);
    t.SetBackColor(kRed);
    t.Cls();
    EXPECT_EQ(pixel(t, 0, 0), kRed);
    EXPECT_EQ(pixel(t, 49, 39), kRed);
}

// Images of a screen's size: however many are alive at once, each has pixels of its own, and a
// new one is blank whatever the last held.
TEST(QtTargets, ScreenImagesAliveTogetherHaveTheirOwnPixelsAndNewOnesAreBlank) {
    constexpr int kImages = 12;  // more than a web run has alive at once
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<QImage> images;
        for (int i = 0; i < kImages; ++i) {
            images.push_back(NewScreenImage(755, 613));
            EXPECT_EQ(images.back().pixel(754, 612), qRgb(255, 255, 255)) << "image " << i;
            images.back().fill(qRgb(i, 2 * i, 3 * i));
        }
        for (int i = 0; i < kImages; ++i) {
            EXPECT_EQ(images[std::size_t(i)].pixel(0, 0), qRgb(i, 2 * i, 3 * i)) << "image " << i;
            EXPECT_EQ(images[std::size_t(i)].pixel(754, 612), qRgb(i, 2 * i, 3 * i)) << "image " << i;
        }
        // Half of them go first, in another order than they came.
        for (int i = 0; i < kImages; i += 2) images[std::size_t(i)] = QImage();
    }
}

}  // namespace
}  // namespace vg::testing
