#include "platform/graphics/image_target.h"

#include <algorithm>
#include <cstddef>

#include "platform/graphics/painter_drawing.h"
#include "runtime/twips.h"

namespace vg {

QImage NewScreenImage(int widthPixels, int heightPixels, const QColor& fill) {
    QImage image(std::max(widthPixels, 0), std::max(heightPixels, 0), QImage::Format_RGB32);
    const int dotsPerMetre = qRound(kScreenDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.setDevicePixelRatio(1.0);
    image.fill(fill);
    return image;
}

ImageTarget::ImageTarget(int widthPixels, int heightPixels, Long backColour)
    : image_(NewScreenImage(widthPixels, heightPixels, ToQColor(backColour))),
      untouchedPixel_(ToQColor(backColour).rgb()) {
    SetGatherStrokes(true);
    SetBackColor(backColour);
}

ImageTarget::~ImageTarget() { endPainting(); }

// A new image is made in its back colour, and a drawing clears it to that colour before anything
// else: clearing pixels that nothing has drawn on to the pixel they hold would change none.
void ImageTarget::DeviceClear(Long colour) {
    if (untouchedPixel_ == ToQColor(colour).rgb()) return;
    PainterHooks::DeviceClear(colour);
}

QPainter* ImageTarget::activePainter() {
    untouchedPixel_.reset();
    finishColumn();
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
    FlushStrokes();
    finishColumn();
    endPainting();
    // Whoever asks may keep a copy that shares the pixels: the next direct write looks again.
    pixels_ = PixelSpans();
    return image_;
}

bool ImageTarget::save(const QString& fileName) { return image().save(fileName); }

// A chart sets tens of thousands of spans a few pixels long (ticks, symbols, the end pixels of
// lines), for which the engine's round per call is most of the cost; the image's own pixels take
// them directly. The engine paints straight into the same pixels, so both kinds of drawing keep
// their order. Only an image of 32-bit pixels that nothing shares is written so, with the copy
// pen, while the target takes fast paths; the spans are the pixels the painter sets for the same
// call.
PixelSpans* ImageTarget::ownPixels() {
    untouchedPixel_.reset();
    // Taken since the picture was last handed out: nothing else can share them.
    if (pixels_.valid()) return &pixels_;
    if (!image_.isDetached()) {
        // A copy shares the pixels: the painter lets go of them, and the image takes its own.
        endPainting();
    }
    if (image_.isNull() || image_.format() != QImage::Format_RGB32) return nullptr;
    pixels_ = PixelSpans(image_.bits(), image_.bytesPerLine(), image_.width(), image_.height());
    return &pixels_;
}

bool ImageTarget::writeSpans(const DeviceStroke& stroke) {
    finishColumn();
    if (!FastPaths() || !copyPen()) return false;
    PixelSpans* pixels = ownPixels();
    return pixels != nullptr && pixels->stroke(stroke, pen());
}

void ImageTarget::DeviceLine(double x1, double y1, double x2, double y2, Long colour, LineShape shape) {
    if (!writeSpans({x1, y1, x2, y2, colour, shape, false})) PainterHooks::DeviceLine(x1, y1, x2, y2, colour, shape);
}

void ImageTarget::DevicePoint(double x, double y, Long colour) {
    if (!writeSpans({x, y, x, y, colour, LineShape::Line, true})) PainterHooks::DevicePoint(x, y, colour);
}

// A run of strokes shares one pen: whether its pixels can be set directly is asked once, and
// the strokes the engine must draw go to it in their place in the run.
void ImageTarget::DeviceStrokes(const DeviceStroke* strokes, std::size_t count) {
    PixelSpans* pixels = FastPaths() && copyPen() ? ownPixels() : nullptr;
    if (pixels == nullptr) {
        PainterHooks::DeviceStrokes(strokes, count);
        return;
    }
    runs_.write(*pixels, strokes, count, pen(), DrawWidth(), [this](const DeviceStroke& s) {
        if (s.point) {
            PainterHooks::DevicePoint(s.x1, s.y1, s.colour);
            return;
        }
        if (s.framed) PainterHooks::DeviceLine(s.x1, s.y1, s.x2, s.y2, s.fill, LineShape::FilledBox);
        PainterHooks::DeviceLine(s.x1, s.y1, s.x2, s.y2, s.colour, s.shape);
    });
}

// The pieces of a chart's data line and its ticks, a few each down every pixel column: taken
// into the run writer's span as they come, without gathering them first.
bool ImageTarget::DeviceColumnLine(double x, double y1, double y2, Long colour) {
    if (!FastPaths() || !copyPen()) return false;
    // Nearly every piece finds the pixels taken and widens a span: that way calls nothing.
    if (!pixels_.valid()) return firstColumnLine(x, y1, y2, colour);
    return runs_.columnLine(pixels_, x, y1, y2, colour, pen());
}

bool ImageTarget::firstColumnLine(double x, double y1, double y2, Long colour) {
    PixelSpans* pixels = ownPixels();
    return pixels != nullptr && runs_.columnLine(*pixels, x, y1, y2, colour, pen());
}

void ImageTarget::finishColumn() {
    if (pixels_.valid()) runs_.finish(pixels_);
}

Single ImageTarget::TwipsPerPixelX() const { return kScreenTwipsPerPixel; }
Single ImageTarget::TwipsPerPixelY() const { return kScreenTwipsPerPixel; }

std::unique_ptr<WorkPicture> ImageTarget::NewWorkPicture() const { return std::make_unique<ImageTarget>(1, 1); }

void ImageTarget::Resize(Long widthPixels, Long heightPixels) {
    FlushStrokes();
    finishColumn();
    endPainting();
    pixels_ = PixelSpans();
    const QColor back = ToQColor(BackColor());
    image_ = NewScreenImage(widthPixels, heightPixels, back);
    untouchedPixel_ = back.rgb();
}

Long ImageTarget::Point(Long x, Long y) const {
    // The strokes still gathered belong to the picture being read.
    const_cast<ImageTarget*>(this)->FlushStrokes();
    const_cast<ImageTarget*>(this)->finishColumn();
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    // Painting goes straight into the image's pixels, so they can be read while a painter is open.
    return FromQColor(image_.pixel(x, y));
}

}  // namespace vg
