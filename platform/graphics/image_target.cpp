#include "platform/graphics/image_target.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/graphics/logic/twips.h"
#include "platform/graphics/painter_drawing.h"

namespace vg {

namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// The pixels of a large image, with their size.
struct PixelBlock {
    void* pixels = nullptr;
    std::size_t bytes = 0;
};

// The blocks of the last large images that went away, kept for the next images of their size:
// a run that makes the web images of many charts makes one such image after another, and
// several are being written at once.
class SpareBlocks {
public:
    PixelBlock* take(std::size_t bytes) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (std::size_t i = count_; i-- > 0;) {
            if (spare_[i]->bytes != bytes) continue;
            PixelBlock* block = spare_[i];
            std::copy(spare_ + i + 1, spare_ + count_, spare_ + i);
            --count_;
            return block;
        }
        return nullptr;
    }
    void give(PixelBlock* block) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (count_ == kKept) {
            release(spare_[0]);
            std::copy(spare_ + 1, spare_ + count_, spare_);
            --count_;
        }
        spare_[count_++] = block;
    }
    static void release(PixelBlock* block) {
        std::free(block->pixels);
        delete block;
    }

private:
    // More than the images a web run keeps being written and the one being drawn.
    static constexpr std::size_t kKept = 6;
    std::mutex mutex_;
    PixelBlock* spare_[kKept] = {};
    std::size_t count_ = 0;
};

SpareBlocks& spareBlocks() {
    static SpareBlocks* spare = new SpareBlocks;  // never destroyed: images may outlive statics
    return *spare;
}

PixelBlock* newHugeBlock(std::size_t bytes) {
    void* pixels = std::aligned_alloc(kHugePageBytes, bytes);
    if (pixels == nullptr) return nullptr;
    (void)::madvise(pixels, bytes, MADV_HUGEPAGE);
    return new PixelBlock{pixels, bytes};
}

// The pixels of an image of 32-bit pixels. An image of a screen's size (a web image) holds
// megabytes, and the system hands them out a small page at a time on their first write, which
// costs more than drawing the chart into them: such an image takes its pixels in huge pages
// where the system gives them on request, when at least half of the last one is used. Smaller
// images, and a system that gives none, take them as every image does.
QImage blankImage(int width, int height) {
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (bytes < kHugePageBytes / 2) return QImage(width, height, QImage::Format_RGB32);
    const std::size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    PixelBlock* block = spareBlocks().take(rounded);
    if (block == nullptr) block = newHugeBlock(rounded);
    if (block == nullptr) return QImage(width, height, QImage::Format_RGB32);
    return QImage(
        static_cast<uchar*>(block->pixels), width, height, bytesPerLine, QImage::Format_RGB32,
        [](void* owned) { spareBlocks().give(static_cast<PixelBlock*>(owned)); }, block);
}

}  // namespace

QImage NewScreenImage(int widthPixels, int heightPixels, const QColor& fill) {
    QImage image = blankImage(std::max(widthPixels, 0), std::max(heightPixels, 0));
    const int dotsPerMetre = qRound(kScreenDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.setDevicePixelRatio(1.0);
    image.fill(fill);
    return image;
}

ImageTarget::ImageTarget(int widthPixels, int heightPixels, Long backColour)
    : image_(NewScreenImage(widthPixels, heightPixels, ToQColor(backColour))) {
    SetGatherStrokes(true);
    SetBackColor(backColour);
}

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
    FlushStrokes();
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
// pen; the spans are the pixels the painter sets for the same call.
bool ImageTarget::copyPen() const {
    const Integer mode = DrawMode();
    return mode != kDrawModeNotXorPen && mode != 7 && mode != 6;
}

PixelSpans::Pen ImageTarget::pen() const { return {DrawWidth() == 1 && DrawStyle() == kDrawSolid, DrawWidth() <= 1}; }

PixelSpans* ImageTarget::ownPixels() {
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
    if (!copyPen()) return false;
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
// the strokes the engine must draw go to it in their place in the run. An open symbol's white
// box and its outline are set in one pass.
void ImageTarget::DeviceStrokes(const DeviceStroke* strokes, std::size_t count) {
    PixelSpans* pixels = copyPen() ? ownPixels() : nullptr;
    if (pixels == nullptr) {
        PainterHooks::DeviceStrokes(strokes, count);
        return;
    }
    const PixelSpans::Pen thin = pen();
    for (std::size_t k = 0; k < count; ++k) {
        const DeviceStroke& s = strokes[k];
        if (k + 1 < count && s.shape == LineShape::FilledBox && pixels->framedBox(s, strokes[k + 1], thin)) {
            ++k;
        } else if (!pixels->stroke(s, thin)) {
            if (s.point) {
                PainterHooks::DevicePoint(s.x1, s.y1, s.colour);
            } else {
                PainterHooks::DeviceLine(s.x1, s.y1, s.x2, s.y2, s.colour, s.shape);
            }
        }
    }
}

Single ImageTarget::TwipsPerPixelX() const { return kScreenTwipsPerPixel; }
Single ImageTarget::TwipsPerPixelY() const { return kScreenTwipsPerPixel; }

std::unique_ptr<WorkPicture> ImageTarget::NewWorkPicture() const { return std::make_unique<ImageTarget>(1, 1); }

void ImageTarget::Resize(Long widthPixels, Long heightPixels) {
    FlushStrokes();
    endPainting();
    pixels_ = PixelSpans();
    image_ = NewScreenImage(widthPixels, heightPixels);
    image_.fill(ToQColor(BackColor()));
}

Long ImageTarget::Point(Long x, Long y) const {
    // The strokes still gathered belong to the picture being read.
    const_cast<ImageTarget*>(this)->FlushStrokes();
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    // Painting goes straight into the image's pixels, so they can be read while a painter is open.
    return FromQColor(image_.pixel(x, y));
}

}  // namespace vg
