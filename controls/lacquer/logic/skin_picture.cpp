/*
 * Builds pictures and changes their pixels, with clipping done here because SkinPicture's own at
 * and set check no bounds.
 */
#include "controls/lacquer/logic/skin_picture.h"

#include <algorithm>

namespace vg::lacquer {

// A negative size becomes 0, leaving no pixels; width and height are declared before pixels, so
// they are ready when it is sized.
SkinPicture::SkinPicture(Long w, Long h, Long colour)
    : width(std::max<Long>(w, 0)),
      height(std::max<Long>(h, 0)),
      pixels(static_cast<std::size_t>(width) * height, colour) {}

void CopyPixels(const SkinPicture& source, Long sx, Long sy, Long w, Long h, SkinPicture& target, Long dx, Long dy) {
    for (Long y = 0; y < h; ++y)
        for (Long x = 0; x < w; ++x)
            if (source.contains(sx + x, sy + y)) target.setInside(dx + x, dy + y, source.at(sx + x, sy + y));
}

void PaintSpans(SkinPicture& picture, const std::vector<ColourSpan>& spans) {
    for (const ColourSpan& span : spans) {
        const Long x0 = std::max<Long>(span.rect.left, 0), y0 = std::max<Long>(span.rect.top, 0);
        // The end counts from the unclipped left: left -2 with width 5 paints columns 0 to 2.
        const Long x1 = std::min(span.rect.left + span.rect.width, picture.width);
        const Long y1 = std::min(span.rect.top + span.rect.height, picture.height);
        for (Long y = y0; y < y1; ++y)
            for (Long x = x0; x < x1; ++x) picture.set(x, y, span.colour);
    }
}

}  // namespace vg::lacquer
