#include "platform/graphics/pixel_spans.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace vg {

namespace {

// Boxes up to this many pixels wide have their rows copied from one row worked out once.
constexpr int kPatternWidth = 64;

// The pixels from to to - 1 of a row, four at a time (the last four may overlap the ones before).
inline void fillRow(QRgb* line, int from, int to, QRgb pixel) {
    if (to - from < 4) {
        for (int k = from; k < to; ++k) line[k] = pixel;
        return;
    }
    const struct { QRgb p[4]; } quad = {{pixel, pixel, pixel, pixel}};
    for (int k = from; k + 4 < to; k += 4) std::memcpy(line + k, &quad, sizeof quad);
    std::memcpy(line + to - 4, &quad, sizeof quad);
}

// The first n pixels of a row worked out once, copied four at a time (the last four may overlap
// the ones before): a symbol's rows are a few pixels wide, for which a copy of any length costs
// more to start than it moves.
inline void copyRow(QRgb* line, const QRgb* pattern, int n) {
    if (n < 4) {
        for (int k = 0; k < n; ++k) line[k] = pattern[k];
        return;
    }
    for (int k = 0; k + 4 < n; k += 4) std::memcpy(line + k, pattern + k, 4 * sizeof(QRgb));
    std::memcpy(line + n - 4, pattern + n - 4, 4 * sizeof(QRgb));
}

// The painter's aliased thin lines (its cosmetic stroker) work in fixed point: the ends in 64ths
// of a pixel, cut towards zero, and the position across the line in 65536ths.
inline int sixtyFourths(double v) { return static_cast<int>(v * 64.0); }

// The steps of a line from (major1, minor1) to (major2, minor2), given in 64ths, one pixel at a
// time along the major axis. Whichever way the line was drawn, it is walked from its lower major
// end to its higher one, over the pixels whose middles lie from the lower end up to, not
// including, the higher end; ends within a 64th of each other set nothing. The minor position
// moves by the slope (cut towards zero) each step; at the first step it is taken at the middle
// of the pixel when it grows and at the pixel's near edge when it falls or stays, and each pixel
// takes the whole number at or below it.
struct LineSteps {
    int first = 0;  // the major pixels first to end - 1
    int end = 0;
    std::int64_t minor = 0;  // the minor position at the first step, in 65536ths
    std::int64_t slope = 0;  // and what each step adds to it

    int count() const { return end - first; }
    // The minor pixel of step k (from 0).
    int minorPixel(int k) const { return static_cast<int>((minor + k * slope) >> 16); }
};

LineSteps lineSteps(int major1, int minor1, int major2, int minor2) {
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    LineSteps steps;
    if (major1 == major2) return steps;
    steps.slope = std::int64_t{minor2 - minor1} * 65536 / (major2 - major1);
    steps.first = (major1 + 32) >> 6;
    steps.end = (major2 + 32) >> 6;
    const int middle = steps.slope > 0 ? 32 : 0;
    steps.minor = std::int64_t{minor1} * 1024 + ((steps.first * 64 + middle - major1) * steps.slope >> 6);
    return steps;
}

}  // namespace

void PixelSpans::fill(int x, int y, int w, int h, QRgb pixel) {
    const int left = std::max(x, 0), right = std::min(x + w, width_);
    const int top = std::max(y, 0), bottom = std::min(y + h, height_);
    if (left >= right || top >= bottom) return;
    uchar* line = bits_ + static_cast<qptrdiff>(top) * stride_;
    if (right - left == 1) {
        // A column: one pixel a row.
        for (int r = top; r < bottom; ++r, line += stride_) reinterpret_cast<QRgb*>(line)[left] = pixel;
        return;
    }
    for (int r = top; r < bottom; ++r, line += stride_) fillRow(reinterpret_cast<QRgb*>(line), left, right, pixel);
}

// The painter's one-pixel solid lines cover a row or column from the smaller end up to, not
// including, the larger one, and a line of no length its one pixel; a box's outline covers both
// corners' rows and columns; a filled box covers the pixels whose centres its rounded corners
// hold. Strokes that the image's edges cut (but filled boxes and points) are the engine's.
bool PixelSpans::stroke(const DeviceStroke& s, Pen pen) {
    if (s.point) {
        if (!pen.thinPoints || !PixelSpans::near(s.x1) || !PixelSpans::near(s.y1)) return false;
        setPixel(PixelSpans::floorOf(s.x1 + 0.5), PixelSpans::floorOf(s.y1 + 0.5), pixelOf(s.colour));
        return true;
    }
    if (s.shape == LineShape::FilledBox) {
        if (!PixelSpans::near(s.x1) || !PixelSpans::near(s.y1) || !PixelSpans::near(s.x2) || !PixelSpans::near(s.y2))
            return false;
        const double left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2);
        const double top = std::min(s.y1, s.y2), bottom = std::max(s.y1, s.y2);
        fill(PixelSpans::floorOf(left + 0.5), PixelSpans::floorOf(top + 0.5),
             PixelSpans::floorOf(right - left + 0.5) + 1, PixelSpans::floorOf(bottom - top + 0.5) + 1,
             pixelOf(s.colour));
        return true;
    }
    if (s.framed) return framedBox(s, pen);
    if (!pen.thinSolid) return false;
    const QRgb pixel = pixelOf(s.colour);
    if (s.shape == LineShape::Line) return line(s, pixel);
    int c[4];
    if (!outlineCorners(s, c)) return false;
    const int l = c[0], t = c[1], r = c[2], b = c[3];
    if (r <= l || b <= t) return false;
    fill(l, t, r - l + 1, 1, pixel);
    fill(l, b, r - l + 1, 1, pixel);
    fill(l, t + 1, 1, b - t - 1, pixel);
    fill(r, t + 1, 1, b - t - 1, pixel);
    return true;
}

bool PixelSpans::mayReach(const DeviceStroke& s, int penWidth, int x, int top, int bottom) {
    const double margin = penWidth + 1;
    const double left = std::min(s.x1, s.x2) - margin, right = std::max(s.x1, s.x2) + margin;
    const double upper = std::min(s.y1, s.y2) - margin, lower = std::max(s.y1, s.y2) + margin;
    // A position that is not a number fails every comparison: it may reach anything.
    return !(right < x || left > x || lower < top || upper > bottom);
}

// Lines along a row or column between whole pixels are runs of pixels; any other line inside
// the image is walked pixel by pixel as the painter walks it.
bool PixelSpans::line(const DeviceStroke& s, QRgb pixel) {
    int c[4];
    if (outlineCorners(s, c)) {
        const int l = c[0], t = c[1], r = c[2], b = c[3];
        if (l == r) {
            // Down a column (one pixel for a line of no length).
            fill(l, t, 1, std::max(b - t, 1), pixel);
            return true;
        }
        if (t == b) {
            fill(l, t, r - l, 1, pixel);
            return true;
        }
    }
    if (!holds(s.x1, s.y1) || !holds(s.x2, s.y2)) return false;
    steppedLine(s.x1, s.y1, s.x2, s.y2, pixel);
    return true;
}

// A line of no length is the painter's point, at the nearest pixel. Any other line steps along
// rows when it is steeper than 45 degrees, along columns otherwise.
void PixelSpans::steppedLine(double x1, double y1, double x2, double y2, QRgb pixel) {
    if (x1 == x2 && y1 == y2) {
        setPixel(PixelSpans::floorOf(x1 + 0.5), PixelSpans::floorOf(y1 + 0.5), pixel);
        return;
    }
    const int ax = sixtyFourths(x1), ay = sixtyFourths(y1), bx = sixtyFourths(x2), by = sixtyFourths(y2);
    const bool steep = std::abs(bx - ax) < std::abs(by - ay);
    const LineSteps steps = steep ? lineSteps(ay, ax, by, bx) : lineSteps(ax, ay, bx, by);
    const int n = steps.count();
    if (n <= 0) return;
    // The minor pixels move one way only, so the first and the last step bound them all: a line
    // whose steps all lie on the image (nearly every one) sets its pixels without a test each.
    const int majorLimit = steep ? height_ : width_, minorLimit = steep ? width_ : height_;
    const int minorFirst = steps.minorPixel(0), minorLast = steps.minorPixel(n - 1);
    const bool inside = steps.first >= 0 && steps.end <= majorLimit && std::min(minorFirst, minorLast) >= 0 &&
                        std::max(minorFirst, minorLast) < minorLimit;
    std::int64_t minor = steps.minor;
    if (inside && steep) {
        uchar* line = bits_ + static_cast<qptrdiff>(steps.first) * stride_;
        for (int k = 0; k < n; ++k, line += stride_, minor += steps.slope)
            reinterpret_cast<QRgb*>(line)[minor >> 16] = pixel;
    } else if (inside) {
        for (int x = steps.first; x < steps.end; ++x, minor += steps.slope)
            row(static_cast<int>(minor >> 16))[x] = pixel;
    } else {
        for (int m = steps.first; m < steps.end; ++m, minor += steps.slope) {
            const int across = static_cast<int>(minor >> 16);
            if (steep) {
                setPixel(across, m, pixel);
            } else {
                setPixel(m, across, pixel);
            }
        }
    }
}

bool PixelSpans::framedBox(const DeviceStroke& inside, const DeviceStroke& outline, Pen pen) {
    if (inside.point || outline.point || inside.shape != LineShape::FilledBox || outline.shape != LineShape::Box ||
        outline.framed) {
        return false;
    }
    if (inside.x1 != outline.x1 || inside.y1 != outline.y1 || inside.x2 != outline.x2 || inside.y2 != outline.y2) {
        return false;
    }
    DeviceStroke framed = outline;
    framed.framed = true;
    framed.fill = inside.colour;
    return framedBox(framed, pen);
}

bool PixelSpans::framedBox(const DeviceStroke& s, Pen pen) {
    if (!pen.thinSolid || s.point || !s.framed || s.shape != LineShape::Box) return false;
    // With whole corners the filled box covers just the outline's box.
    int c[4];
    if (!outlineCorners(s, c)) return false;
    if (c[2] <= c[0] || c[3] <= c[1]) return false;
    setFramedBox(c[0], c[1], c[2], c[3], pixelOf(s.colour), pixelOf(s.fill));
    return true;
}

void PixelSpans::setFramedBox(int l, int t, int r, int b, QRgb edge, QRgb middle) {
    const int width = r - l + 1;
    fillRow(row(t), l, r + 1, edge);
    if (width <= kPatternWidth) {
        // A symbol's box: every row between the edges is the same run of pixels, copied whole.
        QRgb pattern[kPatternWidth];
        pattern[0] = edge;
        for (int k = 1; k < width - 1; ++k) pattern[k] = middle;
        pattern[width - 1] = edge;
        for (int y = t + 1; y < b; ++y) copyRow(row(y) + l, pattern, width);
    } else {
        for (int y = t + 1; y < b; ++y) {
            QRgb* line = row(y);
            line[l] = edge;
            fillRow(line, l + 1, r, middle);
            line[r] = edge;
        }
    }
    fillRow(row(b), l, r + 1, edge);
}

}  // namespace vg
