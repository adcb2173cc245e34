// A run of gathered strokes set in an image's own pixels with one copy pen, drawn faster than
// stroke by stroke where the picture stays the same. A long chart puts dozens of points on each
// pixel column: the pieces of its data line and its ticks down one column, in runs or handed
// over one by one as column lines, are set as the spans their pixels make up, and a filled box
// (a symbol) that the filled boxes after it over the same columns cover whole is left out, with
// its outline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/graphics/logic/drawing_target.h"
#include "platform/graphics/pixel_spans.h"

namespace vg {

class StrokeRunWriter {
public:
    // Sets the strokes in the pixels, drawn with the pen (a copy pen penWidth pixels wide); the
    // strokes the pixels cannot take go to engine, in their place in the run.
    void write(PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count, PixelSpans::Pen pen, int penWidth,
               const std::function<void(const DeviceStroke&)>& engine);
    // A line down one column from (x, y1) to (x, y2) and the point at its end, drawn with the pen
    // after the runs written before: true when both are pixels of the column, taken into the
    // column's spans; false, with nothing taken, otherwise. The spans stay open for the pieces
    // after it until a run is written or finish is called.
    bool columnLine(PixelSpans& pixels, double x, double y1, double y2, Long colour, PixelSpans::Pen pen) {
        int column = 0, rows[2];
        if (!pen.thinSolid || !pixels.columnLineRows(x, y1, y2, column, rows)) return false;
        if (!widensASpan(column, rows[0], rows[1], colour)) takeColumnPiece(pixels, column, rows[0], rows[1], colour);
        return true;
    }
    // Sets the spans still open: before anything but a run or another column line draws.
    void finish(PixelSpans& pixels) {
        for (ColumnSpan& span : spans_) drawSpan(pixels, span);
    }

private:
    // The pixels of a column that pieces of one colour set, gathered until something else may be
    // drawn there.
    struct ColumnSpan {
        bool open = false;
        int x = 0, top = 0, bottom = 0;
        Long colour = 0;
    };
    // Takes a piece that sets the rows top to bottom of column x in the colour into the column's
    // spans, setting first those that it must come after.
    void takeColumnPiece(PixelSpans& pixels, int x, int top, int bottom, Long colour);
    static void drawSpan(PixelSpans& pixels, ColumnSpan& span);
    // The common piece: one that touches a span of its colour in its column and shares no row
    // with the other span; taken into that span.
    bool widensASpan(int x, int top, int bottom, Long colour) {
        return widens(spans_[0], spans_[1], x, top, bottom, colour) ||
               widens(spans_[1], spans_[0], x, top, bottom, colour);
    }
    static bool widens(ColumnSpan& span, const ColumnSpan& other, int x, int top, int bottom, Long colour) {
        if (!span.open || span.x != x || span.colour != colour) return false;
        if (top > span.bottom + 1 || bottom + 1 < span.top) return false;
        if (other.open && (other.x != x || (top <= other.bottom && bottom >= other.top))) return false;
        span.top = std::min(span.top, top);
        span.bottom = std::max(span.bottom, bottom);
        return true;
    }
    // Marks the filled boxes that the filled boxes after them in the run cover, with the outline
    // of the same box that follows one.
    void markCovered(const PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count);

    // Rows of one column range covered by boxes, as runs that neither overlap nor touch, in order.
    class CoveredRows {
    public:
        void clear() { runs_.clear(); }
        bool covers(int top, int bottom) const;
        void add(int top, int bottom);

    private:
        struct Rows {
            int top = 0, bottom = 0;
        };
        std::vector<Rows> runs_, merged_;
    };

    std::vector<char> hidden_;
    CoveredRows covered_;
    // Two spans, so that a column's ticks and its data line, apart from each other, are each
    // gathered whole; the one taken into last.
    ColumnSpan spans_[2];
    int latest_ = 0;
};

}  // namespace vg
