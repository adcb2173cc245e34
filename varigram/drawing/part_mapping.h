// Where the steps after the layout put a chart part's points and values on the target: the x of
// a point and the y of a value, as whole 16-bit target coordinates relative to the chart's area.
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
};

// The mapping of the chart part now drawn; error 11 when its scale has no range.
PartMapping MappingOfPart(const DrawChartCall& call);

}  // namespace vg
