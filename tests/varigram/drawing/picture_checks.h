// The folder the picture tests save their PNGs in, and pixel counts over an area of an image.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>

#include "platform/graphics/painter_drawing.h"
#include "runtime/basic_types.h"

namespace vg::testing {

// $VG_PICTURE_DIR, or the temporary folder.
inline QString pictureFolder() {
    const char* folder = std::getenv("VG_PICTURE_DIR");
    return folder != nullptr ? QString::fromLocal8Bit(folder) : QDir::tempPath();
}

// How many pixels of the area are (or are not) of the colour.
inline int countColour(const QImage& image, QRect area, Long colour) {
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += FromQColor(image.pixel(x, y)) == colour;
    return n;
}
inline int countNot(const QImage& image, QRect area, Long colour) {
    return area.intersected(image.rect()).width() * area.intersected(image.rect()).height() -
           countColour(image, area, colour);
}

}  // namespace vg::testing
