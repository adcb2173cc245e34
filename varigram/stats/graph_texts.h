// How a graph text's pointer line is tied, and where it ends on the screen.
#pragma once

#include <functional>
#include <optional>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// Graph texts keep their line breaks as this character.
inline constexpr char kGraphTextLineBreak = '\x7f';
// The most graph texts a chart holds.
inline constexpr Integer kMostGraphTexts = 50;

// The kind of text n's pointer line (ToLineX): 1 a line to a position, -1 a line to a
// data point that the chart has, 0 no usable line.
Integer GraphTextApplies(const WorkingChart& chart, Integer n);

// The data point of a line to a data point: -2 - ToLineX(n), rounded half to even.
Integer GraphTextPosition(const WorkingChart& chart, Integer n);

// Whether text n's place lies among the points first to last: from the first (inclusive) up to,
// not beyond, the whole last one. A place left of the chart's first point, where no point could
// show it, counts as the first point's, so that such a text is shown and listed somewhere.
bool GraphTextPlacedWithin(const WorkingChart& chart, Integer n, Integer firstPoint, Integer lastPoint);

// The screen frame of the chart part, in pixels and in scale units.
struct GraphTextFrame {
    Single leftX = 0;       // pixel x of the horizontal axis's left end (GraphLAxis)
    Single rightX = 0;      // and of its right end (AxisE)
    Single firstPoint = 0;  // the point shown at the left end
    Single pointSteps = 0;  // point steps between the two ends
    Single bottomY = 0;     // pixel y of the scale minimum
    Single scaleMinimum = 0;
    Single pixelHeight = 0;  // pixel height of the scale
    Single scaleRange = 0;   // scale maximum minus minimum
    Single anchorX = 0;      // the text's pixel anchor
    Single anchorY = 0;
    Integer part = 0;  // chart part (GType)
    Single gap = 0;    // gap unit in pixels
};

// The value plotted at a point of a chart part when it has one between lower and upper
// (the drawing's HasPlottedValue with bounds, then GetPlottedValue); nothing otherwise.
using PlottedValueWithinScale =
    std::function<std::optional<double>(Integer point, Integer part, Single upper, Single lower)>;

// Pixel x and y of the end of text n's pointer line; 0 for a text without a usable line.
// A line to a data point stops a few gap units short of it.
Single GraphTextFitX(const WorkingChart& chart, Integer n, const GraphTextFrame& frame,
                     const PlottedValueWithinScale& plotted);
Single GraphTextFitY(const WorkingChart& chart, Integer n, const GraphTextFrame& frame,
                     const PlottedValueWithinScale& plotted);

}  // namespace vg
