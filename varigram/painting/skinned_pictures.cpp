/*
 * Carries Qt images through the pixel-picture recolouring and back. Each image is converted to a
 * Picture, changed by the overload that works on pixels, and converted to a new 32-bit image. The
 * palette supplies the desktop's button colours at the moment of the call, so a later palette
 * change needs another call on pictures in the classic colours.
 */
#include "varigram/painting/skinned_pictures.h"

#include <QApplication>
#include <QPalette>

#include "platform/graphics/painter_drawing.h"

namespace vg {

namespace {

Long ColourValue(const QColor& colour) { return FromQColor(colour.rgb()); }

}  // namespace

ButtonColours DesktopButtonColours() {
    const QPalette palette = QApplication::palette();
    ButtonColours c;
    c.face = ColourValue(palette.color(QPalette::Button));
    c.highlight = ColourValue(palette.color(QPalette::Light));
    c.shadow = ColourValue(palette.color(QPalette::Dark));
    return c;
}

Picture PictureFromImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture(rgb.width(), rgb.height(), kBlack);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) picture.set(x, y, FromQColor(rgb.pixel(x, y)));
    return picture;
}

QImage ImageFromPicture(const Picture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (Long y = 0; y < picture.height; ++y)
        for (Long x = 0; x < picture.width; ++x) image.setPixel(x, y, ToQColor(picture.at(x, y)).rgb());
    return image;
}

bool PaintSkinnedInputForm(const std::vector<QImage*>& pictures) {
    std::vector<Picture> work;
    // A null image gets an empty picture, so that work and pictures keep the same indexes for the
    // copy back.
    for (QImage* image : pictures) work.push_back(image ? PictureFromImage(*image) : Picture());
    std::vector<Picture*> targets;
    // The addresses are taken only once work is complete, because a later push_back could move its
    // elements and leave the pointers dangling.
    for (Picture& p : work) targets.push_back(&p);
    // The images have not been touched yet, so leaving here discards only the working copies.
    if (!PaintSkinnedInputForm(targets, DesktopButtonColours())) return false;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i]) *pictures[i] = ImageFromPicture(work[i]);
    return true;
}

QImage PaintSkinnedChartTypeForm(const QImage& picture, const QColor& skinBackColour) {
    Picture work = PictureFromImage(picture);
    PaintSkinnedChartTypeForm(work, ColourValue(skinBackColour));
    return ImageFromPicture(work);
}

}  // namespace vg
