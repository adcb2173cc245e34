/*
 * Swaps one exact colour for another across a picture; the overload with a code first settles the
 * pair of colours, then leaves the pixels to the plain one.
 */
#include "platform/graphics/recolour.h"

#include "platform/graphics/logic/system_colours.h"
#include "platform/graphics/screen_colours.h"

namespace vg {

void Recolour(const QImage& source, QImage& target, QColor colourToReplace, QColor replacement) {
    const QRgb from = colourToReplace.rgb();
    const QRgb to = replacement.rgb();
    if (from == to) return;
    // RGB32 pixels and QColor::rgb() both carry opaque alpha, so whole pixels compare directly;
    // transparency in the source is lost.
    QImage picture = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] == from) row[x] = to;
    }
    target = picture;
}

void Recolour(const QImage& source, QImage& target, int recolourCode, QColor fromColour, QColor toColour,
              std::optional<QColor> skinBackColour) {
    const QColor face = ScreenColour(kSystemColourButtonFace);
    switch (recolourCode) {
        case 1:
            fromColour = QColor(0xC0, 0xC0, 0xC0);
            toColour = skinBackColour.value_or(face);
            break;
        case 2:
            fromColour = QColor(0xFF, 0xFF, 0xFF);
            toColour = ScreenColour(kSystemColourButtonHighlight);
            break;
        case 3:
            fromColour = QColor(0x80, 0x80, 0x80);
            toColour = ScreenColour(kSystemColourButtonShadow);
            break;
        case 4:
            // A null picture has no corner pixel, so the colours passed in stand.
            if (source.isNull()) break;
            // With a white corner, white pixels inside the picture change too.
            fromColour = source.pixelColor(0, 0);
            toColour = face;
            break;
        default: break;
    }
    // The plain overload returns without writing target when the colours match, so the copy is
    // made here.
    if (fromColour.rgb() == toColour.rgb()) {
        target = source;
        return;
    }
    Recolour(source, target, fromColour, toColour);
}

}  // namespace vg
