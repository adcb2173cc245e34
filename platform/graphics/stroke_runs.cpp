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
            takeColumnPiece(pixels, box[0], box[1], box[3], s.colour);
            continue;
        }
        for (ColumnSpan& span : spans_) {
            if (span.open && PixelSpans::mayReach(s, penWidth, span.x, span.top, span.bottom)) drawSpan(pixels, span);
        }
        // An open symbol's white box and its outline are set in one pass.
        if (k + 1 < count && s.shape == LineShape::FilledBox && hidden_[k + 1] == 0 &&
            pixels.framedBox(s, strokes[k + 1], pen)) {
            ++k;
        } else if (!pixels.stroke(s, pen)) {
            engine(s);
        }
    }
    finish(pixels);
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

bool StrokeRunWriter::CoveredRows::covers(int top, int bottom) const {
    for (const Rows& run : runs_) {
        if (run.top <= top && bottom <= run.bottom) return true;
    }
    return false;
}

void StrokeRunWriter::CoveredRows::add(int top, int bottom) {
    // Mostly the boxes down a column make one run: a box that touches the only run widens it.
    if (runs_.size() == 1 && top <= runs_[0].bottom + 1 && runs_[0].top <= bottom + 1) {
        runs_[0].top = std::min(runs_[0].top, top);
        runs_[0].bottom = std::max(runs_[0].bottom, bottom);
        return;
    }
    merged_.clear();
    bool placed = false;
    for (const Rows& run : runs_) {
        if (run.bottom + 1 < top) {
            merged_.push_back(run);
        } else if (bottom + 1 < run.top) {
            if (!placed) merged_.push_back(Rows{top, bottom});
            placed = true;
            merged_.push_back(run);
        } else {
            top = std::min(top, run.top);
            bottom = std::max(bottom, run.bottom);
        }
    }
    if (!placed) merged_.push_back(Rows{top, bottom});
    runs_.swap(merged_);
}

// From the last stroke back, the rows that the filled boxes seen so far over the same columns
// cover: a box within them is set again by those after it. A box over other columns starts
// them anew (what it leaves out is only drawn).
void StrokeRunWriter::markCovered(const PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count) {
    hidden_.assign(count, 0);
    bool covering = false;
    int left = 0, right = 0;
    for (std::size_t k = count; k-- > 0;) {
        const DeviceStroke& s = strokes[k];
        int box[4];
        if (!isFilledBox(s) || !pixels.filledBox(s, box)) continue;
        if (!covering || box[0] != left || box[2] != right) {
            covering = true;
            left = box[0];
            right = box[2];
            covered_.clear();
        } else if (covered_.covers(box[1], box[3])) {
            hidden_[k] = 1;
            if (k + 1 < count && isOutlineOf(strokes[k + 1], s)) hidden_[k + 1] = 1;
            continue;
        }
        covered_.add(box[1], box[3]);
    }
}

// The open spans lie in one column and share no row: the order in which they are set does not
// matter, and a piece that shares rows with a span of another colour comes after it.
void StrokeRunWriter::takeColumnPiece(PixelSpans& pixels, int x, int top, int bottom, Long colour) {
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
        return;
    }
    int free = !spans_[0].open ? 0 : !spans_[1].open ? 1 : -1;
    if (free < 0) {
        // Both spans stay apart from the piece: the one not taken into last is set now.
        free = 1 - latest_;
        drawSpan(pixels, spans_[free]);
    }
    spans_[free] = ColumnSpan{true, x, top, bottom, colour};
    latest_ = free;
}

void StrokeRunWriter::drawSpan(PixelSpans& pixels, ColumnSpan& span) {
    if (!span.open) return;
    span.open = false;
    pixels.fill(span.x, span.top, 1, span.bottom - span.top + 1, PixelSpans::pixelOf(span.colour));
}

}  // namespace vg
