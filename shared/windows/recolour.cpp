/*
 * Replaces one exact colour by another in a copy of the picture.
 */
#include "shared/windows/recolour.h"

namespace vg {

void Recolour(const QImage& source, QImage& target, QColor colourToReplace, QColor replacement) {
    const QRgb from = colourToReplace.rgb();
    const QRgb to = replacement.rgb();
    if (from == to) return;
    // RGB32 pixels carry a full alpha byte, as QColor::rgb() does, so whole values compare equal.
    QImage picture = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] == from) row[x] = to;
    }
    target = picture;
}

}  // namespace vg
