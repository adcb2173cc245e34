// A run of gathered strokes set in an image's own pixels with one copy pen, drawn faster than
// stroke by stroke where the picture stays the same. A long chart puts dozens of points on each
// pixel column: the pieces of its data line down one column are set as the one span their pixels
// make up, and a filled box (a symbol) that the filled boxes after it over the same columns
// cover whole is left out, with its outline.
#pragma once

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

private:
    // The pixels of a column that strokes of one colour set, gathered until something else may
    // be drawn there.
    struct ColumnSpan {
        bool open = false;
        int x = 0, top = 0, bottom = 0;
        Long colour = 0;
    };
    // Takes a stroke whose pixels are the rows box[1] to box[3] of column box[0] into the span,
    // or draws it at once.
    void takeColumnPiece(PixelSpans& pixels, const DeviceStroke& s, const int box[4], PixelSpans::Pen pen);
    void drawSpan(PixelSpans& pixels);
    // Marks the filled boxes that the filled boxes after them in the run cover, with the outline
    // of the same box that follows one.
    void markCovered(const PixelSpans& pixels, const DeviceStroke* strokes, std::size_t count);

    std::vector<char> hidden_;
    ColumnSpan span_;
    // The rows of a column that the last pieces of another colour set beside the open span, while
    // nothing drawn since can have touched them: a piece within them again (a chart's tick at
    // every point of a column) sets nothing new.
    ColumnSpan beside_;
};

}  // namespace vg
