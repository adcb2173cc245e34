#include "platform/graphics/image_target.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/logic/twips.h"
#include "platform/graphics/painter_drawing.h"

namespace vg {

QImage NewScreenImage(int widthPixels, int heightPixels) {
    QImage image(std::max(widthPixels, 0), std::max(heightPixels, 0), QImage::Format_RGB32);
    const int dotsPerMetre = qRound(kScreenDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.setDevicePixelRatio(1.0);
    image.fill(Qt::white);
    return image;
}

ImageTarget::ImageTarget(int widthPixels, int heightPixels) : image_(NewScreenImage(widthPixels, heightPixels)) {}

ImageTarget::~ImageTarget() { endPainting(); }

QPainter* ImageTarget::activePainter() {
    if (image_.isNull()) return nullptr;
    if (!painter_.isActive()) painter_.begin(&image_);
    return &painter_;
}

// Every screen image measures alike: one probe at 96 dots per inch serves them all.
QPaintDevice* ImageTarget::measuringDevice() const {
    static QImage probe = NewScreenImage(1, 1);
    return &probe;
}

void ImageTarget::endPainting() {
    if (painter_.isActive()) painter_.end();
}

const QImage& ImageTarget::image() {
    endPainting();
    // Whoever asks may keep a copy that shares the pixels: the next direct write looks again.
    pixels_ = Pixels();
    return image_;
}

bool ImageTarget::save(const QString& fileName) { return image().save(fileName); }

// A chart sets tens of thousands of spans a few pixels long (ticks, symbols, the end pixels of
// lines), for which the engine's round per call is most of the cost; the image's own pixels take
// them directly. The engine paints straight into the same pixels, so both kinds of drawing keep
// their order. Only an image of 32-bit pixels that nothing shares is written so, with the copy
// pen; the spans are the pixels the painter sets for the same call (its one-pixel solid lines
// cover a row or column from the smaller end up to, not including, the larger one, and a line of
// no length its one pixel; a box's outline covers both corners' rows and columns).
bool ImageTarget::copyPen() const {
    const Integer mode = DrawMode();
    return mode != kDrawModeNotXorPen && mode != 7 && mode != 6;
}

const ImageTarget::Pixels* ImageTarget::ownPixels() {
    // Taken since the picture was last handed out: nothing else can share them.
    if (pixels_.bits != nullptr) return &pixels_;
    if (!image_.isDetached()) {
        // A copy shares the pixels: the painter lets go of them, and the image takes its own.
        endPainting();
        pixels_ = Pixels();
    }
    if (pixels_.bits == nullptr) {
        if (image_.isNull() || image_.format() != QImage::Format_RGB32) return nullptr;
        pixels_ = Pixels{image_.bits(), image_.bytesPerLine(), image_.width(), image_.height()};
    }
    return &pixels_;
}

namespace {

// Device positions well inside what an int holds, where the spans below take them; a position
// beyond (or not a number) goes to the engine.
constexpr double kFarthest = 1e6;
inline bool near(double v) { return v >= -kFarthest && v <= kFarthest; }
// The whole number at or below a near position, without the library's call.
inline int floorOf(double v) {
    const int i = static_cast<int>(v);
    return static_cast<double>(i) > v ? i - 1 : i;
}
inline bool whole(double v) { return static_cast<double>(static_cast<int>(v)) == v; }

}  // namespace

void ImageTarget::fillPixels(int x, int y, int w, int h, Long colour) {
    const Pixels& p = pixels_;
    const int left = std::max(x, 0), right = std::min(x + w, p.width);
    const int top = std::max(y, 0), bottom = std::min(y + h, p.height);
    if (left >= right || top >= bottom) return;
    // An RGB Long has red in its lowest byte; a 32-bit pixel holds 0xffRRGGBB.
    const auto c = static_cast<std::uint32_t>(colour);
    const QRgb pixel = 0xff000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    uchar* row = p.bits + static_cast<std::ptrdiff_t>(top) * p.stride;
    if (right - left == 1) {
        // A column: one pixel a row.
        for (int r = top; r < bottom; ++r, row += p.stride) reinterpret_cast<QRgb*>(row)[left] = pixel;
        return;
    }
    for (int r = top; r < bottom; ++r, row += p.stride) {
        QRgb* line = reinterpret_cast<QRgb*>(row);
        for (int k = left; k < right; ++k) line[k] = pixel;
    }
}

bool ImageTarget::writeSpans(double x1, double y1, double x2, double y2, Long colour, LineShape shape) {
    if (!near(x1) || !near(y1) || !near(x2) || !near(y2)) return false;
    const bool filled = shape == LineShape::FilledBox;
    if (!filled && (DrawWidth() != 1 || DrawStyle() != kDrawSolid)) return false;
    if (!copyPen() || ownPixels() == nullptr) return false;
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (filled) {
        fillPixels(floorOf(left + 0.5), floorOf(top + 0.5), floorOf(right - left + 0.5) + 1,
                   floorOf(bottom - top + 0.5) + 1, colour);
        return true;
    }
    if (!whole(x1) || !whole(y1) || !whole(x2) || !whole(y2)) return false;
    const int l = static_cast<int>(left), r = static_cast<int>(right);
    const int t = static_cast<int>(top), b = static_cast<int>(bottom);
    // The engine's strokes that the image's edges cut are left to it.
    if (l < 0 || t < 0 || r >= pixels_.width || b >= pixels_.height) return false;
    if (shape == LineShape::Line) {
        if (x1 != x2 && y1 != y2) return false;
        fillPixels(l, t, std::max(r - l, 1), std::max(b - t, 1), colour);
        return true;
    }
    if (r <= l || b <= t) return false;
    fillPixels(l, t, r - l + 1, 1, colour);
    fillPixels(l, b, r - l + 1, 1, colour);
    fillPixels(l, t + 1, 1, b - t - 1, colour);
    fillPixels(r, t + 1, 1, b - t - 1, colour);
    return true;
}

void ImageTarget::DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) {
    if (!writeSpans(x1, y1, x2, y2, colour, shape)) PainterHooks::DeviceLine(x1, y1, x2, y2, colour, shape);
}

void ImageTarget::DevicePoint(double x, double y, Long colour) {
    if (DrawWidth() <= 1 && near(x) && near(y) && copyPen() && ownPixels() != nullptr) {
        fillPixels(floorOf(x + 0.5), floorOf(y + 0.5), 1, 1, colour);
        return;
    }
    PainterHooks::DevicePoint(x, y, colour);
}

Single ImageTarget::TwipsPerPixelX() const { return kScreenTwipsPerPixel; }
Single ImageTarget::TwipsPerPixelY() const { return kScreenTwipsPerPixel; }

std::unique_ptr<WorkPicture> ImageTarget::NewWorkPicture() const { return std::make_unique<ImageTarget>(1, 1); }

void ImageTarget::Resize(Long widthPixels, Long heightPixels) {
    endPainting();
    pixels_ = Pixels();
    image_ = NewScreenImage(widthPixels, heightPixels);
    image_.fill(ToQColor(BackColor()));
}

Long ImageTarget::Point(Long x, Long y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    // Painting goes straight into the image's pixels, so they can be read while a painter is open.
    return FromQColor(image_.pixel(x, y));
}

}  // namespace vg
