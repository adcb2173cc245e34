// The skin's pictures and colour values as Qt's images and colours.
#pragma once

#include <QColor>
#include <QImage>

#include "controls/lacquer/logic/skin_picture.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::lacquer {

QColor ToQColor(Long colour);
// A colour value of the colour's red, green and blue (its alpha left out).
Long ToColourValue(const QColor& colour);

QImage ToQImage(const SkinPicture& picture);
// The image's pixels as colour values; transparency is left out.
SkinPicture ToSkinPicture(const QImage& image);

}  // namespace vg::lacquer

#pragma GCC visibility pop
