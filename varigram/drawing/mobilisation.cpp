// The customer auto-chart: a chart whose title carries the auto-chart marker is split at the end
// of the first week of its date labels, and shows the share of points at or below its first
// reference line for the last and the current week.
#include <cstdio>
#include <string>

#include "runtime/conversions.h"
#include "runtime/locale.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_services.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

constexpr Long kPureBlue = RGBColour(0, 0, 255);

// Gives -1 when no date-label service is installed, which both callers take as having no first
// week.
Integer lastPointOfFirstWeek() {
    const ChartDrawingServices& services = chartDrawingServices();
    return services.checkDateLabels ? services.checkDateLabels() : Integer{-1};
}

// A percentage with two decimals in the user's decimal separator.
std::string percentText(double share) {
    // The share is a fraction of 1, so the text is short and fits the buffer. For 2 of 3 points it
    // becomes "66.67", then gets the user's separator and the percent sign.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", share * 100);
    std::string out = text;
    for (char& ch : out) {
        if (ch == '.') ch = userLocale().decimalSeparator;
    }
    return out + "%";
}

// Takes fractional indexes, so a position between two points can be asked for. With the axis from
// 100 to 500, startPoint 0 and a span of 20, index 6.5 gives Int(100.5 + 130) = 230.
double pointX(const DrawChartCall& call, double i) {
    const WorkingChart& c = workingChart();
    const Integer span = chartGeometry().intPointSpan;
    // A single shown point has no interval to divide by and stands at its own x.
    if (span <= 0) return Int(chartGeometry().sngFirstPointX + 0.5);
    return Int(c.GraphLAxis + 0.5 + ((i - call.startPoint) / span) * (c.AxisE - c.GraphLAxis));
}

// Both ends are included, and an empty range gives 0. A point without a plotted value is not
// counted here, though the callers' divisors still include it.
Integer pointsAtOrBelow(Integer first, Integer last, Single level) {
    Integer n = 0;
    for (Integer i = first; i <= last; ++i) {
        if (HasPlottedValue(i, 0, false, 0, 0) != 0 && GetPlottedValue(i, 0) <= level) ++n;
    }
    return n;
}

}  // namespace

// Rewrites the splits of the working chart in place. With a first week ending at point 6 and TNVal
// 13, the boundaries are 0, 7 and 14: points 0 to 6, then 7 to 13. If the week ends at point 0 or
// leaves no point after it, the splits stay as they were.
void SplitAutoChartByWeek() {
    if (!IsFenmoorAutoChart()) return;
    WorkingChart& c = workingChart();
    const Integer d = lastPointOfFirstWeek();
    if (d < 1 || d >= c.TNVal) return;
    c.SplitP = 2;
    c.Split[0] = 0;
    c.Split[1] = static_cast<Integer>(d + 1);
    c.Split[2] = static_cast<Integer>(c.TNVal + 1);
    // Cleared flags make both splits ordinary ones that show their own values.
    for (Long k = 0; k <= 1; ++k) c.SplitRun[k] = c.SplitNone[k] = c.NewXV[k] = 0;
}

void PrintMobilisation(DrawChartCall& call) {
    WorkingChart& c = workingChart();
    if (!IsFenmoorAutoChart() || c.GType != 0) return;
    const Integer w = lastPointOfFirstWeek();
    if (w < 0) return;
    DrawingTarget& t = call.target();
    call.attempt([&] {
        const Integer width = t.DrawWidth();
        t.SetDrawWidth(static_cast<Integer>(drawingState().intPrintBoldWidth + 1));
        // Half a point past the week's last point puts the line midway between the two weeks.
        const Integer x = ToCoordinate(pointX(call, w + 0.5));
        DrawLineOrPoint(t, x, c.GraphBot, x, c.GraphTop, kPureBlue, c.GraphBot, c.GraphTop);
        t.SetDrawWidth(width);
    });
    call.attempt([&] {
        // The percentages need a level to compare with; without the first segment of group 1 only
        // the dividing line is drawn.
        if (!c.blnSegmentUsed(1, 1)) return;
        ApplyGraphTextFont(t);
        const Single level = c.sngRefLineValueAtStartOfSegment(1, 1);
        const Integer y = CInt(c.GraphBot - 2 * t.TextHeight("Xg"));
        if (c.lngShiftedAlongTotal == 0) {
            // Points 0 to w are w + 1 points: with w = 6 and 3 of them at or below the level, the
            // share is 3 / 7, or 42.86%.
            const Integer lastWeek = pointsAtOrBelow(0, w, level);
            PrintTextAt(t, ToCoordinate(pointX(call, 0)), y,
                        "Last Week Mobilisation=" + percentText(lastWeek / (w + 1.0)), c.GTextCol);
        }
        // When the week reaches the last point there is nothing to count and the divisor TNVal - w
        // would be 0 or less, so "n/a" is shown.
        const std::string current = w >= c.TNVal
                                        ? std::string("n/a")
                                        : percentText(pointsAtOrBelow(static_cast<Integer>(w + 1), c.TNVal, level) /
                                                      static_cast<double>(c.TNVal - w));
        // The start is measured back from the last shown point by a fixed sample text, so it does
        // not shift with the percentage.
        const Integer x = CInt(pointX(call, call.endPoint) - t.TextWidth("Current Week Mobilisation=100%X"));
        PrintTextAt(t, x, y, "Current Week Mobilisation=" + current, c.GTextCol);
    });
}

}  // namespace vg
