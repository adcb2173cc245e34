#include "shared/windows/design_layout.h"

namespace vg {

QFont DesignFont(qreal points) {
    // Liberation Sans has Arial's widths; the desktop's font matching gives it for "Arial" too.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QRect TwipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace vg
