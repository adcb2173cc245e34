#include "shared/windows/design_layout.h"

#include "promptkit/window_skin.h"

namespace vg {

QFont DesignFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QRect TwipsRect(int left, int top, int width, int height) {
    using promptkit::twipsToPixels;
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace vg
