// Thin solid lines that PixelSpans sets straight in an image's pixels must be the pixels Qt's
// painter sets for the same drawLine call with the pen the drawing uses: in every direction, at
// slopes near 1, 1/2 and 2, with ends at and off whole pixels, along the image's edges, and
// thousands of them crossing on one image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/painter_drawing.h"
#include "platform/graphics/pixel_spans.h"

namespace vg::testing {
namespace {

struct Line {
    double x1, y1, x2, y2;
};

std::string describe(const Line& l) {
    std::ostringstream out;
    out << std::setprecision(17) << "(" << l.x1 << ", " << l.y1 << ") to (" << l.x2 << ", " << l.y2 << ")";
    return out.str();
}

constexpr PixelSpans::Pen kThinSolidPen{true, true};

QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Sets the line's pixels with the spans; false when they leave it to the painter.
bool setBySpans(QImage& image, const Line& l, Long colour) {
    PixelSpans spans(image.bits(), image.bytesPerLine(), image.width(), image.height());
    return spans.stroke({l.x1, l.y1, l.x2, l.y2, colour, LineShape::Line, false}, kThinSolidPen);
}

// What the painter sets for the line with the pen PainterDrawing gives a one-pixel solid line:
// one pixel wide, not cosmetic, flat ends, no smoothing, the ends passed as they are.
void paintWithQt(QPainter& painter, const Line& l, Long colour) {
    QPen pen(ToQColor(colour));
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
}

// Whether two images of one size hold the same pixels, byte for byte.
bool samePixels(const QImage& a, const QImage& b) {
    const auto bytes = static_cast<std::size_t>(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) != 0) return false;
    }
    return true;
}

// The pixels where two images of one size differ (the first few), or nothing when they agree.
std::string differences(const QImage& spans, const QImage& qt) {
    std::ostringstream out;
    int count = 0;
    for (int y = 0; y < qt.height(); ++y) {
        for (int x = 0; x < qt.width(); ++x) {
            if (spans.pixel(x, y) == qt.pixel(x, y)) continue;
            if (++count <= 8) {
                out << " (" << x << ", " << y << ") spans " << std::hex << spans.pixel(x, y) << " painter "
                    << qt.pixel(x, y) << std::dec;
            }
        }
    }
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ:" + out.str();
}

// Each line on its own on a white image, by the spans and by the painter: the first line whose
// pixels differ or that the spans refuse. A line that agrees is drawn again in white by both,
// which gives both their white image back.
::testing::AssertionResult eachAsThePainterSetsIt(const std::vector<Line>& lines, int width, int height) {
    QImage spans = whiteImage(width, height), qt = whiteImage(width, height);
    QPainter painter(&qt);
    constexpr Long kInk = RGBColour(20, 120, 220);
    for (const Line& l : lines) {
        if (!setBySpans(spans, l, kInk)) return ::testing::AssertionFailure() << "refused " << describe(l);
        paintWithQt(painter, l, kInk);
        if (!samePixels(spans, qt))
            return ::testing::AssertionFailure() << describe(l) << ": " << differences(spans, qt);
        setBySpans(spans, l, kWhite);
        paintWithQt(painter, l, kWhite);
    }
    return ::testing::AssertionSuccess();
}

// Whole and fractional positions within a pixel: its corner, its middle, the 64ths either side
// of the middle (where the painter's rounding turns), and near both edges.
constexpr double kFractions[] = {0.0, 0.5, 31.0 / 64, 33.0 / 64, 0.25, 0.75, 0.001, 0.999, 0.3};

// From a start near the middle of a 130-pixel square, lines of every length from 0 to 60 towards
// every octant: along the axes and one pixel off them, at 45 degrees and one pixel off it, at
// slopes 1/2 and 2 and one pixel off them; each drawn both ways, with the ends at whole pixels
// and at fractions of them (the same fraction at both ends, keeping the slope, or only one end
// off a whole pixel).
std::vector<Line> linesOfEveryDirection() {
    std::vector<Line> lines;
    struct Ends {
        double start, end;
    };
    std::vector<Ends> fractionPairs;
    for (double f : kFractions) {
        fractionPairs.push_back({f, f});
        if (f != 0) {
            fractionPairs.push_back({0, f});
            fractionPairs.push_back({f, 0});
        }
    }
    for (int length = 0; length <= 60; ++length) {
        const int half = length / 2;
        const int minors[] = {0, 1, length - 1, length, length + 1, half, half + 1};
        for (int minor : minors) {
            for (int turn = 0; turn < 8; ++turn) {
                // Octants: the longer step along x or y, each signed either way.
                const int along = (turn & 1) ? -length : length, across = (turn & 2) ? -minor : minor;
                const int dx = (turn & 4) ? across : along, dy = (turn & 4) ? along : across;
                for (const Ends& f : fractionPairs) {
                    const double x1 = 65 + f.start, y1 = 64 + f.start * 0.75;
                    lines.push_back({x1, y1, x1 + dx + f.end - f.start, y1 + dy + (f.end - f.start) * 0.75});
                }
            }
        }
    }
    return lines;
}

TEST(ThinLines, EveryDirectionSlopeAndLengthIsThePaintersLine) {
    const std::vector<Line> lines = linesOfEveryDirection();
    EXPECT_TRUE(eachAsThePainterSetsIt(lines, 130, 130));
    // Each line drawn the other way round sets the same pixels too.
    std::vector<Line> reversed;
    for (const Line& l : lines) reversed.push_back({l.x2, l.y2, l.x1, l.y1});
    EXPECT_TRUE(eachAsThePainterSetsIt(reversed, 130, 130));
}

// Lines that run along, end on or cross between the image's edges, the first and last row and
// column included, with ends on the last pixel's far side just inside the image.
TEST(ThinLines, LinesTouchingTheImagesEdgesAreThePaintersLines) {
    constexpr int kWidth = 40, kHeight = 30;
    const double right = kWidth - 1, bottom = kHeight - 1;
    const double nearRight = kWidth - 1.0 / 128, nearBottom = kHeight - 1.0 / 128;
    const std::vector<Line> lines = {
        {0, 0, right, bottom},
        {right, 0, 0, bottom},
        {0, 0, nearRight, nearBottom},
        {nearRight, 0, 0, nearBottom},
        {0, 0, right, 0.5},
        {0, bottom, right, bottom - 0.5},
        {0, nearBottom, nearRight, bottom},
        {0, 0, 0.5, bottom},
        {right, 0, nearRight, nearBottom},
        {nearRight, 3.25, nearRight, 20.75},
        {2.5, nearBottom, 37.5, nearBottom},
        {0, 15, 20, 0},
        {20, 0, nearRight, 15},
        {nearRight, 15, 20, nearBottom},
        {20, nearBottom, 0, 15},
        {0.999, 0.001, 39.001, 29.999},
        {0, 29, 39.75, 0},
    };
    EXPECT_TRUE(eachAsThePainterSetsIt(lines, kWidth, kHeight));
}

// A line with an end outside the image (or not a number) is the painter's, which cuts it at the
// edges: the spans refuse it and leave the image as it was.
TEST(ThinLines, LinesLeavingTheImageAreLeftToThePainter) {
    constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Line> lines = {
        {-0.01, 5, 20, 10}, {5, -0.5, 20, 10},  {20, 10, 40, 12},       {20, 10, 12, 30},
        {-3, -2, 45, 33},   {10, 3, 60.5, 3.5}, {kNotANumber, 3, 9, 4}, {1, 2, 3, kNotANumber},
    };
    QImage image = whiteImage(40, 30);
    const QImage before = image.copy();
    for (const Line& l : lines) {
        EXPECT_FALSE(setBySpans(image, l, RGBColour(0, 0, 0))) << describe(l);
        EXPECT_EQ(image, before) << describe(l);
    }
}

// The next number of a fixed sequence, the same on every system.
class Sequence {
public:
    double next(double below) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0 * below;
    }

private:
    std::uint64_t state_ = 20240517;
};

// Thousands of random lines crossing on one image, each in its own colour: a third anywhere, a
// third short like the steps of a dense data line, a third with their ends on 128ths of a pixel
// (halfway between the painter's 64ths), both images drawn in the same order.
TEST(ThinLines, ThousandsOfRandomLinesOnOneImageAreThePaintersPicture) {
    constexpr int kWidth = 301, kHeight = 203, kLines = 6000;
    Sequence random;
    std::vector<Line> lines;
    for (int i = 0; i < kLines; ++i) {
        const double x1 = random.next(kWidth), y1 = random.next(kHeight);
        double x2 = random.next(kWidth), y2 = random.next(kHeight);
        if (i % 3 == 1) {
            x2 = std::min(x1 + random.next(3), kWidth - 0.01);
            y2 = std::max(y1 + random.next(24) - 12, 0.0);
            y2 = std::min(y2, kHeight - 0.01);
        }
        Line l{x1, y1, x2, y2};
        if (i % 3 == 2) {
            for (double* v : {&l.x1, &l.y1, &l.x2, &l.y2}) *v = std::floor(*v * 128) / 128;
        }
        lines.push_back(l);
    }
    QImage spans = whiteImage(kWidth, kHeight), qt = whiteImage(kWidth, kHeight);
    {
        QPainter painter(&qt);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Long colour = RGBColour(static_cast<int>(i % 251), static_cast<int>(i * 7 % 256), 90);
            ASSERT_TRUE(setBySpans(spans, lines[i], colour)) << describe(lines[i]);
            paintWithQt(painter, lines[i], colour);
        }
    }
    if (!samePixels(spans, qt)) {
        ADD_FAILURE() << differences(spans, qt);
        // Name the line at fault.
        EXPECT_TRUE(eachAsThePainterSetsIt(lines, kWidth, kHeight));
    }
}

}  // namespace
}  // namespace vg::testing
