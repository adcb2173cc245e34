/*
 * Converts between a chart part's points and values and target coordinates by straight-line
 * interpolation. MappingOfPart fills the struct from the drawing call in progress,
 * MappingOfLastDrawing from the axis ends that an earlier drawing left in the chart geometry. The
 * methods then read only the struct, so a mapping is a snapshot that later changes to the chart do
 * not reach.
 */
#include "varigram/drawing/part_mapping.h"

#include <algorithm>

#include "runtime/errors.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/working_chart.h"

namespace vg {

Integer PartMapping::Y(double value) const { return FloorCoordinate(exactY(value) + 0.5); }

// With a reversed scale the top value lies below originY, so the two ends are sorted first:
// std::clamp needs its lower bound first.
double PartMapping::heldToPlot(double y) const {
    const double top = originY - plotHeight;
    return std::clamp(y, std::min(originY, top), std::max(originY, top));
}

double PartMapping::exactX(double p) const {
    if (span <= 0) return singleX;
    // With x from 100 to 500, first point 10 and a span of 20, point 15 gives 200. Points outside
    // the range are extrapolated.
    return firstX + (p - firstPoint) / span * (lastX - firstX);
}

Integer PartMapping::X(double p) const { return FloorCoordinate(exactX(p) + 0.5); }

double PartMapping::pointAt(double x) const {
    if (span <= 0 || lastX == firstX) return firstPoint;
    return firstPoint + (x - firstX) * span / (lastX - firstX);
}

double PartMapping::valueAt(double y) const { return bottomValue + (originY - y) * range / plotHeight; }

double PartMapping::plotTop() const { return std::min(originY, originY - plotHeight); }
double PartMapping::plotBottom() const { return std::max(originY, originY - plotHeight); }

PartMapping MappingOfPart(const DrawChartCall& call) {
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    // exactY divides by the range, so a zero range is refused before a mapping exists.
    if (call.scaleRange == 0) raiseError(errnum::kDivisionByZero);
    PartMapping m;
    m.originY = call.scaleOriginY;
    m.plotHeight = call.plotHeight;
    m.bottomValue = call.scaleBottomValue;
    m.range = call.scaleRange;
    m.firstX = c.GraphLAxis;
    m.lastX = c.AxisE;
    m.firstPoint = call.startPoint;
    m.span = g.intPointSpan;
    m.singleX = g.sngFirstPointX;
    return m;
}

PartMapping MappingOfLastDrawing(Integer firstPoint) {
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    const Integer part = c.GType;
    // The drawing keeps the values at the ends of the axis it drew, the least one at the top of a
    // reversed scale.
    const double atTop = g.sngScaleValueAtTop.at(part), atBottom = g.sngScaleValueAtBottom.at(part);
    PartMapping m;
    m.originY = c.blnScaleReversed ? c.GraphTop : c.GraphBot;
    // The sign carries the direction: with the plot from 50 to 450, a reversed scale gets origin
    // 50 and height -400, so larger values lie further down.
    m.plotHeight = c.blnScaleReversed ? c.GraphTop - c.GraphBot : c.GraphBot - c.GraphTop;
    m.bottomValue = c.blnScaleReversed ? atTop : atBottom;
    m.range = c.blnScaleReversed ? atBottom - atTop : atTop - atBottom;
    m.firstX = c.GraphLAxis;
    m.lastX = c.AxisE;
    m.firstPoint = firstPoint;
    m.span = g.intPointSpan;
    m.singleX = g.sngFirstPointX;
    return m;
}

}  // namespace vg
