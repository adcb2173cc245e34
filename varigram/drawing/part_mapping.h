// Where the steps after the layout put a chart part's points and values on the target: the x of
// a point and the y of a value, as whole 16-bit target coordinates relative to the chart's area,
// and back. Graph texts, and the preview of the graph text dialog, are placed by the same mapping.
#pragma once

#include "runtime/basic_types.h"
#include "varigram/drawing/draw_chart_call.h"

namespace vg {

struct PartMapping {
    // Vertical: the y of the scale's bottom value, the signed height of the plot (negative with
    // a reversed scale), the bottom value and the range of the scale.
    double originY = 0;
    double plotHeight = 0;
    double bottomValue = 0;
    double range = 1;
    // Horizontal: the x of the first and of the last shown point, the first point's index and
    // the number of intervals between the shown points (0: one point, standing at singleX).
    double firstX = 0;
    double lastX = 0;
    Integer firstPoint = 0;
    Integer span = 0;
    double singleX = 0;

    // The y of a value as the drawing works it out, before rounding.
    double exactY(double value) const { return originY - (value - bottomValue) * plotHeight / range; }
    // Int(y + 0.5), held to +-32000 so that a value far off the scale stays far off.
    Integer Y(double value) const;
    // A y held between the y of the scale's bottom value and that of its top value: inside the plot.
    double heldToPlot(double y) const;
    // Int(x + 0.5) of point p (fractions allowed).
    Integer X(double p) const;
    double exactX(double p) const;

    // The point and the value at a position: the inverses of exactX and exactY. A point span of
    // none gives the first point.
    double pointAt(double x) const;
    double valueAt(double y) const;
    // The plot's edges: its left and right ends, and the y of the scale's top and bottom.
    double plotLeft() const { return firstX; }
    double plotRight() const { return lastX; }
    double plotTop() const;
    double plotBottom() const;
    // Whether positions map back to points and values: the points spread across a plot of some
    // width and the scale has height.
    bool mapsBack() const { return span > 0 && lastX != firstX && plotHeight != 0 && range != 0; }
};

// The mapping of the chart part now drawn; error 11 when its scale has no range.
PartMapping MappingOfPart(const DrawChartCall& call);
// The mapping of the chart part GType as the last drawing of it left it, its points from
// firstPoint on: the plot's ends, and the scale as its axis was drawn (which is not always the
// scale the chart holds: the drawing recalculates the scale and puts the chart's back at its end).
// A scale of no range gives range 0.
PartMapping MappingOfLastDrawing(Integer firstPoint);

}  // namespace vg
