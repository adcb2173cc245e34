// The histogram or frequency diagram of the working chart's current part, drawn onto a drawing
// target (the chart window's picture, a cell of a picture holding several charts, a copy or the
// printer): frame, titles, value scale, bars with counts and hatching, the mean, zero, level
// reference lines, tolerances and mean plus and minus three standard deviations, the fitted
// normal curve, and up to three lines of statistics under the scale.
#pragma once

#include <optional>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "varigram/panels/histogram/histogram_data.h"

namespace vg {

// intPlace: -1 draws into the current cell of the grid of several charts, 0 over the whole
// target (on the printer into the current cell as well). sngFactor above 0 is the font factor.
struct HistogramRequest {
    HistogramMode mode;
    Integer intPlace = 0;
    Single sngFactor = 0;
};

// What one drawing worked out, for the callers and the tests.
struct HistogramDrawing {
    std::optional<HistogramData> data;  // none: nothing was there to draw
    HistogramStatsLines lines;
};

// Draws it. A failing step shows "Error in Graph:" with the error and the step it is in: OK goes
// on, Cancel ends the drawing with what is drawn so far; while printing, a cancelled print job
// ends it without a word. Only a whole picture on screen is cleared first. The chart's scale
// arrays and its changed flag are the same afterwards; the drawing layout holds the frame, the
// plot and the axis ends, and says that no points were placed (the mouse handling stays off).
HistogramDrawing DrawHistogram(DrawingTarget& target, const HistogramRequest& request);

// The error box's text for an error of the step.
std::string HistogramErrorText(const std::string& description, const std::string& step);

}  // namespace vg
