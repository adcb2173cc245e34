// Thin lines in any direction, box outlines, filled boxes and points set straight in the memory
// of an image of 32-bit pixels: the pixels Qt's painter sets for the same calls with a one-pixel
// solid copy pen, without the engine's round per call.
#pragma once

#include <QRgb>
#include <QtGlobal>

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
    // A filled box followed by the outline of the same box (an open symbol): both at once when
    // the outline can be set here; false, with nothing set, otherwise.
    bool framedBox(const DeviceStroke& inside, const DeviceStroke& outline, Pen pen);

    // The pixels x to x + w - 1 of rows y to y + h - 1, cut to the image.
    void fill(int x, int y, int w, int h, QRgb pixel);

private:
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

}  // namespace vg
