#include "platform/graphics/image_target.h"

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
    return image_;
}

bool ImageTarget::save(const QString& fileName) { return image().save(fileName); }

Single ImageTarget::TwipsPerPixelX() const { return kScreenTwipsPerPixel; }
Single ImageTarget::TwipsPerPixelY() const { return kScreenTwipsPerPixel; }

std::unique_ptr<WorkPicture> ImageTarget::NewWorkPicture() const { return std::make_unique<ImageTarget>(1, 1); }

void ImageTarget::Resize(Long widthPixels, Long heightPixels) {
    endPainting();
    image_ = NewScreenImage(widthPixels, heightPixels);
    image_.fill(ToQColor(BackColor()));
}

Long ImageTarget::Point(Long x, Long y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    // Painting goes straight into the image's pixels, so they can be read while a painter is open.
    return FromQColor(image_.pixel(x, y));
}

}  // namespace vg
