#include "controls/lacquer/skin_images.h"

namespace vg::lacquer {

namespace {

QRgb toRgb(Long colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

Long fromRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace

QColor ToQColor(Long colour) { return QColor(toRgb(colour)); }

Long ToColourValue(const QColor& colour) { return fromRgb(colour.rgb()); }

QImage ToQImage(const SkinPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (Long y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (Long x = 0; x < picture.width; ++x) line[x] = toRgb(picture.at(x, y));
    }
    return image;
}

SkinPicture ToSkinPicture(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    SkinPicture picture(rgb.width(), rgb.height(), 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) picture.set(x, y, fromRgb(line[x]));
    }
    return picture;
}

}  // namespace vg::lacquer
