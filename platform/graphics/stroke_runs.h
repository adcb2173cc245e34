// A run of gathered strokes set in an image's own pixels with one copy pen, drawn faster than
// stroke by stroke where the picture stays the same. A long chart puts dozens of points on each
// pixel column: the pieces of its data line and its ticks down one column, in runs or handed
// over one by one as column lines, are set as the spans their pixels make up, and a filled box
// (a symbol) that the filled boxes after it over the same columns cover whole is left out, with
// its outline; so is a framed box.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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
        return widensASpan(column, rows[0], rows[1], colour) ||
               takeColumnPiece(pixels, column, rows[0], rows[1], colour);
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
    // spans, setting first those that it must come after; true.
    bool takeColumnPiece(PixelSpans& pixels, int x, int top, int bottom, Long colour);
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

    // Rows of the image that boxes over one column range cover, one bit a row.
    class CoveredRows {
    public:
        // No row covered, in an image of the height.
        void clear(int height);
        // Whether the rows top to bottom that lie in the image are all covered (false when none
        // does).
        bool covers(int top, int bottom) const {
            if (!clip(top, bottom)) return false;
            const int first = top >> 6, last = bottom >> 6;
            if (first == last) {
                // A symbol's rows, nearly always within one word.
                const std::uint64_t mask = (~std::uint64_t{0} >> (63 - (bottom - top))) << (top & 63);
                return (bits_[first] & mask) == mask;
            }
            for (int w = first; w <= last; ++w) {
                const std::uint64_t mask = wordMask(w, first, last, top, bottom);
                if ((bits_[w] & mask) != mask) return false;
            }
            return true;
        }
        void add(int top, int bottom) {
            if (!clip(top, bottom)) return;
            const int first = top >> 6, last = bottom >> 6;
            for (int w = first; w <= last; ++w) bits_[w] |= wordMask(w, first, last, top, bottom);
            touchedFirst_ = std::min(touchedFirst_, first);
            touchedLast_ = std::max(touchedLast_, last);
        }

    private:
        bool clip(int& top, int& bottom) const {
            top = std::max(top, 0);
            bottom = std::min(bottom, height_ - 1);
            return top <= bottom;
        }
        // The bits of word w that rows top to bottom take, the words first to last holding them.
        static std::uint64_t wordMask(int w, int first, int last, int top, int bottom) {
            const std::uint64_t from = w == first ? ~std::uint64_t{0} << (top & 63) : ~std::uint64_t{0};
            const std::uint64_t to = w == last ? ~std::uint64_t{0} >> (63 - (bottom & 63)) : ~std::uint64_t{0};
            return from & to;
        }
        std::vector<std::uint64_t> bits_;
        int height_ = 0;
        // The words that may hold a bit, so that clearing touches only them.
        int touchedFirst_ = 0, touchedLast_ = -1;
    };

    // What markCovered found of each stroke of a run: nothing, that it is left out, or that it is
    // a framed box on whole pixels inside the image, whose corners boxes_ holds.
    static constexpr char kHidden = 1, kFramedInside = 2;
    std::vector<char> hidden_;
    std::vector<std::array<int, 4>> boxes_;
    CoveredRows covered_;
    // Two spans, so that a column's ticks and its data line, apart from each other, are each
    // gathered whole; the one taken into last.
    ColumnSpan spans_[2];
    int latest_ = 0;
};

}  // namespace vg
