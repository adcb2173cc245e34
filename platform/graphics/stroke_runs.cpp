#include "platform/graphics/stroke_runs.h"

#include <algorithm>

namespace vg {

void StrokeRunWriter::write(PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count, PixelSpans::Pen pen,
                            int penWidth, const std::function<void(const DeviceStroke&)>& engine) {
    for (std::size_t k = 0; k < count; ++k) {
        const DeviceStroke& s = strokes[k];
        int box[4];
        if (pixels.columnBox(s, pen, box)) {
            takeColumnPiece(pixels, s, box, pen);
            continue;
        }
        if (span_.open && PixelSpans::mayReach(s, penWidth, span_.x, span_.top, span_.bottom)) drawSpan(pixels);
        beside_.open = false;
        // An open symbol's white box and its outline are set in one pass.
        if (k + 1 < count && s.shape == LineShape::FilledBox && pixels.framedBox(s, strokes[k + 1], pen)) {
            ++k;
        } else if (!pixels.stroke(s, pen)) {
            engine(s);
        }
    }
    drawSpan(pixels);
}

void StrokeRunWriter::takeColumnPiece(PixelSpans& pixels, const DeviceStroke& s, const int box[4],
                                      PixelSpans::Pen pen) {
    const int x = box[0], top = box[1], bottom = box[3];
    if (!span_.open) {
        span_ = ColumnSpan{true, x, top, bottom, s.colour};
        return;
    }
    const bool sameColumn = x == span_.x;
    if (sameColumn && s.colour == span_.colour && top <= span_.bottom + 1 && bottom + 1 >= span_.top) {
        span_.top = std::min(span_.top, top);
        span_.bottom = std::max(span_.bottom, bottom);
        return;
    }
    const bool apart = !sameColumn || bottom < span_.top || top > span_.bottom;
    if (apart && s.colour != span_.colour) {
        if (beside_.open && beside_.x == x && beside_.top == top && beside_.bottom == bottom &&
            beside_.colour == s.colour)
            return;
        // Pixels of their own, which the span's later pieces would set again anyway.
        pixels.stroke(s, pen);
        beside_ = ColumnSpan{true, x, top, bottom, s.colour};
        return;
    }
    drawSpan(pixels);
    span_ = ColumnSpan{true, x, top, bottom, s.colour};
}

void StrokeRunWriter::drawSpan(PixelSpans& pixels) {
    beside_.open = false;
    if (!span_.open) return;
    span_.open = false;
    pixels.fill(span_.x, span_.top, 1, span_.bottom - span_.top + 1, PixelSpans::pixelOf(span_.colour));
}

}  // namespace vg
