// The values one drawing of the side graph works with, shared by its steps: the picture's pixel
// frame, the part shown and its scale, the points shown and how a value maps to a pixel.
#pragma once

#include <string>

#include "platform/graphics/logic/drawing_target.h"
#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/working_chart.h"

namespace vg::side_graph {

// Whole numbers as the side graph takes them: halves to the even neighbour, and floor.
Integer Nearest(double value);
Integer Floor(double value);

struct Frame {
    Frame(DrawingTarget& target, WorkingChart& chart) : t(target), c(chart) {}

    DrawingTarget& t;
    WorkingChart& c;
    std::string step = "start";  // the step under way, named by a failure
    Integer part = 0;
    Long background = 0;
    Integer half = 0;  // half the widest point number, plus one
    Integer symbolHalfWidth = 0;
    Integer symbolHalfHeight = 0;
    double scaleMin = 0, scaleMax = 0, range = 1;
    BoundedArray<Single> centre{1, 50};  // the centre value of each segment for the part shown

    Integer first() const { return c.intSideGraphFirstPoint; }
    Integer last() const { return c.intSideGraphLastPoint; }
    Integer spacing() const { return c.intSideGraphPointSpacing; }
    Integer left() const { return c.intSideGraphLeft; }
    Integer top() const { return c.intSideGraphTop; }
    Integer axisY() const { return c.intSideGraphBottom; }
    Integer usableWidth() const { return c.intSideGraphRight; }
    double plotHeight() const { return double(axisY()) - top(); }

    Integer x(Long point) const { return Integer((point - first()) * spacing() + left()); }
    double y(double value) const { return axisY() - (value - scaleMin) * plotHeight() / range; }
    // A point's pixel y, and the end of a centre or limit line, limited to 16 bits.
    Integer pointY(double value) const;
    Integer lineY(double value) const;
    // The value flag of the point in the part shown (0: none), inside the scale when asked.
    Integer hasValue(Long point, bool withinScale) const;
    Integer valueY(Long point) const;
};

// DrawSideGraphScale: the scale numbers and ticks, which also set the left edge of the plot.
void DrawScale(Frame& f);
// The parts of the full redraw from point from to point to.
// The centre lines, or the upper and lower control limits, of the segments.
void DrawLimitLines(Frame& f, Integer from, Integer to, bool controlLimits);
void DrawPointsAndDataLine(Frame& f, Integer from, Integer to, bool numbers);
void DrawSplitLines(Frame& f, Integer from, Integer to);
void DrawSymbols(Frame& f, Integer from, Integer to);
// The axis line under the points.
void DrawAxisLine(Frame& f);

}  // namespace vg::side_graph
