#include "platform/graphics/stroke_runs.h"

#include <algorithm>

namespace vg {

void StrokeRunWriter::write(PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count, PixelSpans::Pen pen,
                            int penWidth, const std::function<void(const DeviceStroke&)>& engine) {
    markCovered(pixels, strokes, count);
    for (std::size_t k = 0; k < count; ++k) {
        if (hidden_[k] == kHidden) continue;
        const DeviceStroke& s = strokes[k];
        int box[4];
        if (pixels.columnBox(s, pen, box)) {
            takeColumnPiece(pixels, box[0], box[1], box[3], s.colour);
            continue;
        }
        for (ColumnSpan& span : spans_) {
            if (span.open && PixelSpans::mayReach(s, penWidth, span.x, span.top, span.bottom)) drawSpan(pixels, span);
        }
        if (hidden_[k] == kFramedInside && pen.thinSolid) {
            const int* c = boxes_[k].data();
            pixels.setFramedBox(c[0], c[1], c[2], c[3], PixelSpans::pixelOf(s.colour), PixelSpans::pixelOf(s.fill));
            continue;
        }
        // An open symbol's white box and its outline are set in one pass.
        if (k + 1 < count && s.shape == LineShape::FilledBox && hidden_[k + 1] != kHidden &&
            pixels.framedBox(s, strokes[k + 1], pen)) {
            ++k;
        } else if (!pixels.stroke(s, pen)) {
            engine(s);
        }
    }
    finish(pixels);
}

namespace {

// Whether the stroke after a filled box is its outline at whole pixels, which lies on the box's
// own pixels.
bool isOutlineOf(const DeviceStroke& next, const DeviceStroke& inside) {
    int corners[4];
    return !next.point && !next.framed && next.shape == LineShape::Box && next.x1 == inside.x1 &&
           next.y1 == inside.y1 && next.x2 == inside.x2 && next.y2 == inside.y2 && PixelSpans::wholeBox(next, corners);
}

}  // namespace

void StrokeRunWriter::CoveredRows::clear(int height) {
    if (height != height_) {
        height_ = std::max(height, 0);
        bits_.assign((static_cast<std::size_t>(height_) + 63) / 64, 0);
    } else {
        for (int w = touchedFirst_; w <= touchedLast_; ++w) bits_[w] = 0;
    }
    touchedFirst_ = static_cast<int>(bits_.size());
    touchedLast_ = -1;
}

// From the last stroke back, the rows that the filled boxes seen so far over the same columns
// cover: a box within them is set again by those after it. A box over other columns starts
// them anew (what it leaves out is only drawn). A framed box covers its box as a filled box
// does, and is left out itself only with whole corners: a fractional outline may lie beside the
// box's pixels, where the later boxes over the same pixels need not reach.
void StrokeRunWriter::markCovered(const PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count) {
    hidden_.assign(count, 0);
    boxes_.resize(count);
    bool covering = false;
    int left = 0, right = 0;
    // The ends across of the framed box with whole corners that started the columns covered.
    bool wholeStart = false;
    double startX1 = 0, startX2 = 0;
    for (std::size_t k = count; k-- > 0;) {
        const DeviceStroke& s = strokes[k];
        if (s.point) continue;
        const bool filled = s.shape == LineShape::FilledBox;
        // Whether the stroke sets just the pixels of its box.
        bool onItsBox = filled;
        int box[4];
        if (s.framed) {
            if (wholeStart && s.x1 == startX1 && s.x2 == startX2) {
                // Over the same columns as the boxes after it (a long chart's symbols down a
                // column): only its rows are worked out.
                box[0] = left;
                box[2] = right;
                onItsBox = PixelSpans::wholeRows(s, box);
            } else {
                onItsBox = PixelSpans::wholeBox(s, box);
            }
            if (!onItsBox && !pixels.filledBox(s, box)) continue;
        } else if (!filled || !pixels.filledBox(s, box)) {
            continue;
        }
        if (!covering || box[0] != left || box[2] != right) {
            covering = true;
            left = box[0];
            right = box[2];
            wholeStart = s.framed && onItsBox;
            startX1 = s.x1;
            startX2 = s.x2;
            covered_.clear(pixels.height());
        } else if (onItsBox && covered_.covers(box[1], box[3])) {
            hidden_[k] = kHidden;
            if (filled && k + 1 < count && isOutlineOf(strokes[k + 1], s)) hidden_[k + 1] = kHidden;
            continue;
        }
        covered_.add(box[1], box[3]);
        // A framed box drawn is set from the corners worked out here.
        if (s.framed && onItsBox && box[0] >= 0 && box[1] >= 0 && box[2] < pixels.width() && box[3] < pixels.height() &&
            box[2] > box[0] && box[3] > box[1]) {
            hidden_[k] = kFramedInside;
            std::copy(box, box + 4, boxes_[k].begin());
        }
    }
}

// The open spans lie in one column and share no row: the order in which they are set does not
// matter, and a piece that shares rows with a span of another colour comes after it.
bool StrokeRunWriter::takeColumnPiece(PixelSpans& pixels, int x, int top, int bottom, Long colour) {
    ColumnSpan* into = nullptr;
    for (ColumnSpan& span : spans_) {
        if (!span.open) continue;
        if (span.x != x) {
            drawSpan(pixels, span);
        } else if (span.colour == colour && top <= span.bottom + 1 && bottom + 1 >= span.top) {
            if (into == nullptr) {
                into = &span;
                continue;
            }
            // The piece joins the two spans of its colour into one.
            into->top = std::min(into->top, span.top);
            into->bottom = std::max(into->bottom, span.bottom);
            span.open = false;
        } else if (top <= span.bottom && bottom >= span.top) {
            drawSpan(pixels, span);
        }
    }
    if (into != nullptr) {
        into->top = std::min(into->top, top);
        into->bottom = std::max(into->bottom, bottom);
        latest_ = into == &spans_[0] ? 0 : 1;
        return true;
    }
    int free = !spans_[0].open ? 0 : !spans_[1].open ? 1 : -1;
    if (free < 0) {
        // Both spans stay apart from the piece: the one not taken into last is set now.
        free = 1 - latest_;
        drawSpan(pixels, spans_[free]);
    }
    spans_[free] = ColumnSpan{true, x, top, bottom, colour};
    latest_ = free;
    return true;
}

void StrokeRunWriter::drawSpan(PixelSpans& pixels, ColumnSpan& span) {
    if (!span.open) return;
    span.open = false;
    pixels.fill(span.x, span.top, 1, span.bottom - span.top + 1, PixelSpans::pixelOf(span.colour));
}

}  // namespace vg
