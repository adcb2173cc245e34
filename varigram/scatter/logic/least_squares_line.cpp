// The least-squares line of a scatter plot between the plot's edges, cut to the plot.
#include <algorithm>

#include "varigram/drawing/primitives.h"
#include "varigram/scatter/logic/scatter_plot.h"

namespace vg {

namespace {

struct Point {
    double x = 0, y = 0;
};

// Cuts the segment to the rectangle (Liang and Barsky): false when none of it lies inside.
bool clipToFrame(const PlotFrame& f, Point& a, Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double enter = 0, leave = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - f.left, f.right - a.x, a.y - f.top, f.bottom - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave) return false;
    }
    const Point start = a;
    a = {start.x + enter * dx, start.y + enter * dy};
    b = {start.x + leave * dx, start.y + leave * dy};
    return true;
}

}  // namespace

bool LeastSquaresLineEnds(const PlotFrame& f, Single slope, Single intercept, std::array<Integer, 4>& ends) {
    const double width = f.right - f.left;
    const double height = f.bottom - f.top;
    const auto xAt = [&](double value) { return f.left + (value - f.xMin) * width / f.xRange; };
    const auto yAt = [&](double value) { return f.bottom - (value - f.yMin) * height / f.yRange; };
    const Single b = slope, a = intercept;

    Point start, end;
    // Below the plot at its left edge: the line comes in through the bottom edge.
    if (static_cast<Single>(f.yMin - b * f.xMin - a) > 0 && b != 0) {
        start = {xAt((f.yMin - a) / b), f.bottom};
    } else {
        start = {f.left, yAt(b * f.xMin + a)};
    }
    // Above the plot at its right edge: the line goes out through the top edge.
    if (static_cast<Single>(f.yMax - b * f.xMax - a) < 0 && b != 0) {
        end = {xAt((f.yMax - a) / b), f.top};
    } else {
        end = {f.right, yAt(b * f.xMax + a)};
    }
    // A falling line can still leave the plot above its left edge or below its right edge.
    if (!clipToFrame(f, start, end)) return false;
    ends = {FloorCoordinate(start.x + 0.5), FloorCoordinate(start.y + 0.5), FloorCoordinate(end.x + 0.5),
            FloorCoordinate(end.y + 0.5)};
    return true;
}

}  // namespace vg
