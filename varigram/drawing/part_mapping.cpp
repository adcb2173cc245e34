#include "varigram/drawing/part_mapping.h"

#include <algorithm>

#include "runtime/errors.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/working_chart.h"

namespace vg {

Integer PartMapping::Y(double value) const { return FloorCoordinate(exactY(value) + 0.5); }

double PartMapping::heldToPlot(double y) const {
    const double top = originY - plotHeight;
    return std::clamp(y, std::min(originY, top), std::max(originY, top));
}

double PartMapping::exactX(double p) const {
    if (span <= 0) return singleX;
    return firstX + (p - firstPoint) / span * (lastX - firstX);
}

Integer PartMapping::X(double p) const { return FloorCoordinate(exactX(p) + 0.5); }

PartMapping MappingOfPart(const DrawChartCall& call) {
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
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

}  // namespace vg
