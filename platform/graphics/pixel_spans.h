// Thin lines in any direction, box outlines, filled boxes and points set straight in the memory
// of an image of 32-bit pixels: the pixels Qt's painter sets for the same calls with a one-pixel
// solid copy pen, without the engine's round per call.
#pragma once

#include <QRgb>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "platform/graphics/logic/drawing_target.h"

namespace vg {

class PixelSpans {
public:
    PixelSpans() = default;
    PixelSpans(uchar* bits, qsizetype stride, int width, int height)
        : bits_(bits), stride_(stride), width_(width), height_(height) {}

    bool valid() const { return bits_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // An RGB Long (red in its lowest byte) as a 32-bit pixel (0xffRRGGBB).
    static QRgb pixelOf(Long colour) {
        const auto c = static_cast<quint32>(colour);
        return 0xff000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }

    // What the pen allows: lines and outlines with a thin pen (one pixel wide, solid), points
    // while it is at most one pixel wide; filled boxes whatever the pen.
    struct Pen {
        bool thinSolid = false;
        bool thinPoints = false;
    };
    // Sets the pixels of the stroke when they can be set here: a point, a filled box, a line
    // lying inside the image or a box's outline at whole pixels inside it, as the pen allows;
    // false, with nothing set, otherwise.
    bool stroke(const DeviceStroke& s, Pen pen);
    // A filled box followed by the outline of the same box (an open symbol), or a framed box:
    // both at once when the outline can be set here; false, with nothing set, otherwise.
    bool framedBox(const DeviceStroke& inside, const DeviceStroke& outline, Pen pen);
    bool framedBox(const DeviceStroke& framed, Pen pen);

    // The pixels a stroke sets, where they are known exactly as a box of whole pixels (left, top,
    // right, bottom, all included; it may reach beyond the image, whose pixels are then not
    // set): a filled box, a box's outline or a line down a column or along a row that stroke
    // sets here, a point with a thin pen. False for any other stroke.
    bool pixelBox(const DeviceStroke& s, Pen pen, int box[4]) const;
    // The same for a filled box.
    bool filledBox(const DeviceStroke& s, int box[4]) const {
        if (!near(s.x1) || !near(s.y1) || !near(s.x2) || !near(s.y2)) return false;
        const double left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2);
        const double top = std::min(s.y1, s.y2), bottom = std::max(s.y1, s.y2);
        box[0] = floorOf(left + 0.5);
        box[1] = floorOf(top + 0.5);
        box[2] = box[0] + floorOf(right - left + 0.5);
        box[3] = box[1] + floorOf(bottom - top + 0.5);
        return true;
    }
    // The box whose corners a stroke's ends are, when they are whole numbers (left, top, right,
    // bottom): the pixels of a filled box or a framed box with a thin pen.
    static bool wholeBox(const DeviceStroke& s, int box[4]) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!wholeNumber(s.x1, x1) || !wholeNumber(s.y1, y1) || !wholeNumber(s.x2, x2) || !wholeNumber(s.y2, y2)) {
            return false;
        }
        box[0] = std::min(x1, x2);
        box[1] = std::min(y1, y2);
        box[2] = std::max(x1, x2);
        box[3] = std::max(y1, y2);
        return true;
    }
    // The rows of the same (top and bottom in box), when its ends down are whole numbers.
    static bool wholeRows(const DeviceStroke& s, int box[4]) {
        int y1 = 0, y2 = 0;
        if (!wholeNumber(s.y1, y1) || !wholeNumber(s.y2, y2)) return false;
        box[1] = std::min(y1, y2);
        box[3] = std::max(y1, y2);
        return true;
    }
    // The same for a point or a line down one column: the column's pixels that it sets; false
    // for any other stroke.
    bool columnBox(const DeviceStroke& s, Pen pen, int box[4]) const {
        if (s.point || (s.shape == LineShape::Line && s.x1 == s.x2)) return pixelBox(s, pen, box);
        return false;
    }
    // The column and the rows of it that a thin line from (x, y1) to (x, y2) and the point at
    // its end set together (top, bottom): from the upper end to the lower, but for the line's
    // larger end when the point stands at its smaller one; they are the pixels of the line and
    // the point. False, with nothing known, unless all three lie on whole pixels inside the image
    // (the line is then one that stroke sets here).
    bool columnLineRows(double x, double y1, double y2, int& column, int rows[2]) const {
        int a = 0, b = 0;
        if (!wholeNumber(x, column) || !wholeNumber(y1, a) || !wholeNumber(y2, b)) return false;
        if (column < 0 || column >= width_ || std::min(a, b) < 0 || std::max(a, b) >= height_) return false;
        rows[0] = std::min(a, b);
        rows[1] = a > b ? a - 1 : b;
        return true;
    }
    // Whether the pixels of the stroke, drawn with a pen the given pixels wide, may reach the
    // rows top to bottom of column x: true unless they surely lie elsewhere.
    static bool mayReach(const DeviceStroke& s, int penWidth, int x, int top, int bottom);

    // The outline of the box in edge around its inside in middle, with whole corners inside the
    // image (left, top, right, bottom; right beyond left, bottom below top): a framed box.
    void setFramedBox(int l, int t, int r, int b, QRgb edge, QRgb middle);

    // The pixels x to x + w - 1 of rows y to y + h - 1, cut to the image.
    void fill(int x, int y, int w, int h, QRgb pixel);

    // Device positions well inside what an int holds, where the spans take them; a position
    // beyond (or not a number) goes to the engine.
    static bool near(double v) { return std::fabs(v) <= kFarthest; }
    // The whole number at or below a near position, without the library's call.
    static int floorOf(double v) {
        const int i = static_cast<int>(v);
        return static_cast<double>(i) > v ? i - 1 : i;
    }

private:
    static constexpr double kFarthest = 1e6;
    // The whole number a near position is, when it is one.
    static bool wholeNumber(double v, int& out) {
        if (!near(v)) return false;
        out = static_cast<int>(v);
        return static_cast<double>(out) == v;
    }
    QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits_ + static_cast<qptrdiff>(y) * stride_); }
    // The whole-pixel corners of an outline inside the image, left, top, right, bottom.
    bool outlineCorners(const DeviceStroke& s, int corners[4]) const;
    // A line with the thin pen: true, with its pixels set, when it lies inside the image.
    bool line(const DeviceStroke& s, QRgb pixel);
    // A line with both ends inside the image, set pixel by pixel as the painter steps along it.
    void steppedLine(double x1, double y1, double x2, double y2, QRgb pixel);
    // Whether a position lies on the image's pixels.
    bool holds(double x, double y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // A pixel of a point or a line; the painter leaves out those beyond the image's edges.
    void setPixel(int x, int y, QRgb pixel) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) row(y)[x] = pixel;
    }

    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0;
    int height_ = 0;
};

inline bool PixelSpans::outlineCorners(const DeviceStroke& s, int corners[4]) const {
    if (!wholeBox(s, corners)) return false;
    return corners[0] >= 0 && corners[1] >= 0 && corners[2] < width_ && corners[3] < height_;
}

inline bool PixelSpans::pixelBox(const DeviceStroke& s, Pen pen, int box[4]) const {
    if (s.point) {
        if (!pen.thinPoints || !near(s.x1) || !near(s.y1)) return false;
        box[0] = box[2] = floorOf(s.x1 + 0.5);
        box[1] = box[3] = floorOf(s.y1 + 0.5);
        return true;
    }
    if (s.shape == LineShape::FilledBox) return filledBox(s, box);
    if (!pen.thinSolid || !outlineCorners(s, box)) return false;
    const int l = box[0], t = box[1], r = box[2], b = box[3];
    if (s.shape == LineShape::Box) return r > l && b > t;
    // A line down a column or along a row leaves out its larger end (a line of no length is
    // its one pixel); any other is walked as the painter walks it.
    if (l == r) {
        box[3] = t + std::max(b - t, 1) - 1;
        return true;
    }
    if (t == b) {
        box[2] = r - 1;
        return true;
    }
    return false;
}

}  // namespace vg
