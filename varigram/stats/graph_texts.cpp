#include "varigram/stats/graph_texts.h"

#include <cmath>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/model/reference_lines.h"

namespace vg {

namespace {

struct PixelPoint {
    Single x = 0;
    Single y = 0;
};

// A position in point units as a whole pixel x, and one in scale units as a pixel y.
// Each uses only its own half of the frame: the graph-text dialog passes 0 for the other.
Single pixelX(const GraphTextFrame& f, double point) {
    if (f.pointSteps == 0) raiseError(errnum::kDivisionByZero);
    return static_cast<Single>(
        std::floor((point - f.firstPoint) / f.pointSteps * (static_cast<double>(f.rightX) - f.leftX) + f.leftX + 0.5));
}

Single pixelY(const GraphTextFrame& f, double value) {
    if (f.scaleRange == 0) raiseError(errnum::kDivisionByZero);
    return static_cast<Single>(std::floor(f.bottomY + 0.5 - (value - f.scaleMinimum) * f.pixelHeight / f.scaleRange));
}

enum class Axis { X, Y };

PixelPoint pointerEnd(const WorkingChart& chart, Integer n, const GraphTextFrame& f,
                      const PlottedValueWithinScale& plotted, Axis axis) {
    const Integer kind = GraphTextApplies(chart, n);
    if (kind == 0) return {};
    if (kind == 1) {
        if (axis == Axis::X) return {pixelX(f, chart.ToLineX[n]), 0};
        return {0, pixelY(f, chart.ToLineY[n])};
    }

    const PixelPoint anchor{f.anchorX, f.anchorY};
    const Integer p = GraphTextPosition(chart, n);
    const std::optional<double> value =
        plotted ? plotted(p, f.part, f.scaleMinimum + f.scaleRange, f.scaleMinimum) : std::nullopt;
    if (!value) return anchor;
    const PixelPoint target{pixelX(f, p), pixelY(f, *value)};
    const double dx = static_cast<double>(target.x) - anchor.x;
    const double dy = static_cast<double>(target.y) - anchor.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) return anchor;
    // The line stops short of the point: four gap units when there is room, else fewer.
    double r = d - 4 * f.gap;
    if (r < 0) r = d - 3 * f.gap;
    if (r < 0) r = d - 2 * f.gap;
    if (r < 0) r = d - f.gap;
    if (r < 0) r = 0;
    return {static_cast<Single>(anchor.x + r / d * dx), static_cast<Single>(anchor.y + r / d * dy)};
}

}  // namespace

Integer GraphTextApplies(const WorkingChart& chart, Integer n) {
    const Single v = chart.ToLineX[n];
    if (v >= 0) return 1;
    if (v == -1 || (v > -2 && v < 0) || v != std::floor(v)) return 0;
    // A point number beyond the 16-bit range lies past the end of any chart; it is not
    // converted, so that a pointer stored as -100000 leaves the text without a line
    // instead of stopping every recalculation with an overflow.
    if (-2.0 - static_cast<double>(v) > 32767.0) return 0;
    return GraphTextPosition(chart, n) <= LastChartPoint(chart) ? -1 : 0;
}

Integer GraphTextPosition(const WorkingChart& chart, Integer n) { return CInt(-2.0 - chart.ToLineX[n]); }

bool GraphTextPlacedWithin(const WorkingChart& chart, Integer n, Integer firstPoint, Integer lastPoint) {
    const double x = chart.GTextX[n] < 0 ? 0 : chart.GTextX[n];
    return x >= firstPoint && std::floor(x) <= lastPoint;
}

Single GraphTextFitX(const WorkingChart& chart, Integer n, const GraphTextFrame& frame,
                     const PlottedValueWithinScale& plotted) {
    return pointerEnd(chart, n, frame, plotted, Axis::X).x;
}

Single GraphTextFitY(const WorkingChart& chart, Integer n, const GraphTextFrame& frame,
                     const PlottedValueWithinScale& plotted) {
    return pointerEnd(chart, n, frame, plotted, Axis::Y).y;
}

}  // namespace vg
