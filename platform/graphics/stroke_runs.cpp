#include "platform/graphics/stroke_runs.h"

#include <algorithm>

namespace vg {

void StrokeRunWriter::write(PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count, PixelSpans::Pen pen,
                            int penWidth, const std::function<void(const DeviceStroke&)>& engine) {
    markCovered(pixels, strokes, count);
    for (std::size_t k = 0; k < count; ++k) {
        if (hidden_[k] != 0) continue;
        const DeviceStroke& s = strokes[k];
        int box[4];
        if (pixels.columnBox(s, pen, box)) {
            takeColumnPiece(pixels, s, box, pen);
            continue;
        }
        if (span_.open && PixelSpans::mayReach(s, penWidth, span_.x, span_.top, span_.bottom)) drawSpan(pixels);
        beside_.open = false;
        // An open symbol's white box and its outline are set in one pass.
        if (k + 1 < count && s.shape == LineShape::FilledBox && hidden_[k + 1] == 0 &&
            pixels.framedBox(s, strokes[k + 1], pen)) {
            ++k;
        } else if (!pixels.stroke(s, pen)) {
            engine(s);
        }
    }
    drawSpan(pixels);
}

namespace {

bool isFilledBox(const DeviceStroke& s) { return !s.point && s.shape == LineShape::FilledBox; }

// Whether the stroke after a filled box is its outline at whole pixels, which lies on the box's
// own pixels.
bool isOutlineOf(const DeviceStroke& next, const DeviceStroke& inside) {
    const auto whole = [](double v) { return v == static_cast<double>(static_cast<long long>(v)); };
    return !next.point && next.shape == LineShape::Box && next.x1 == inside.x1 && next.y1 == inside.y1 &&
           next.x2 == inside.x2 && next.y2 == inside.y2 && whole(next.x1) && whole(next.y1) && whole(next.x2) &&
           whole(next.y2);
}

}  // namespace

// From the last stroke back, the rows that the filled boxes seen so far over the same columns
// cover, as one run: a box within them is set again by those after it. A box over other
// columns, or one that neither touches nor lies within the run, starts it anew (what it leaves
// out is only drawn).
void StrokeRunWriter::markCovered(const PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count) {
    hidden_.assign(count, 0);
    bool covering = false;
    int left = 0, right = 0, top = 0, bottom = 0;
    for (std::size_t k = count; k-- > 0;) {
        const DeviceStroke& s = strokes[k];
        int box[4];
        if (!isFilledBox(s) || !pixels.filledBox(s, box)) continue;
        const bool sameColumns = covering && box[0] == left && box[2] == right;
        if (sameColumns && box[1] >= top && box[3] <= bottom) {
            hidden_[k] = 1;
            if (k + 1 < count && isOutlineOf(strokes[k + 1], s)) hidden_[k + 1] = 1;
        } else if (sameColumns && box[1] <= bottom + 1 && box[3] + 1 >= top) {
            top = std::min(top, box[1]);
            bottom = std::max(bottom, box[3]);
        } else {
            covering = true;
            left = box[0];
            right = box[2];
            top = box[1];
            bottom = box[3];
        }
    }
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
        const bool besideHere = beside_.open && beside_.x == x && beside_.colour == s.colour;
        if (besideHere && top >= beside_.top && bottom <= beside_.bottom) return;
        // Pixels of their own, which the span's later pieces would set again anyway.
        pixels.stroke(s, pen);
        if (besideHere && top <= beside_.bottom + 1 && bottom + 1 >= beside_.top) {
            beside_.top = std::min(beside_.top, top);
            beside_.bottom = std::max(beside_.bottom, bottom);
        } else {
            beside_ = ColumnSpan{true, x, top, bottom, s.colour};
        }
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
