// What the histogram draws over its scale: the fitted normal curve, the labelled vertical lines
// (mean, zero, level reference lines, tolerances, mean plus and minus three standard
// deviations), and the bars with their counts and hatching.
#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "varigram/drawing/chart_fonts.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/primitives.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/reference_lines.h"
#include "varigram/model/working_chart.h"
#include "varigram/panels/histogram/histogram_call.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr Long kGrey = RGBColour(128, 128, 128);

bool withinRange(double v, const HistogramData& d) { return d.sngLo <= v && v <= d.sngLo + d.sngSpan; }

// The vertical lines run from the top of the plot to the axis line; their labels stack
// downwards from the top, one every two half heights.
class LineLabels {
public:
    LineLabels(HistogramCall& call) : call_(call), y_(workingChart().GraphTop) {}

    void line(Integer x, Long colour, bool styled) {
        DrawingTarget& t = call_.target();
        const Integer top = workingChart().GraphTop;
        if (styled)
            DrawStyledLine(t, x, top, x, call_.axisY, colour);
        else
            DrawLineOrPoint(t, x, top, x, call_.axisY, colour);
    }
    // The label with its left edge at x, or its right edge there.
    void label(Integer x, const std::string& text, Long colour, bool rightEdgeAtLine = false) {
        DrawingTarget& t = call_.target();
        const Integer left = rightEdgeAtLine ? CInt(x - t.TextWidth(text)) : x;
        PrintTextAt(t, left, y_, text, colour);
        y_ = static_cast<Integer>(y_ + 2 * call_.hh);
    }

private:
    HistogramCall& call_;
    Integer y_;
};

// Only the last segment of a group of this chart part counts, when it is level.
void drawReferenceLines(HistogramCall& call, LineLabels& labels) {
    const WorkingChart& c = workingChart();
    const HistogramData& d = *call.result.data;
    for (Integer g = 1; g <= 4; ++g) {
        if (c.intRefLineGroupGType[g] != c.GType) continue;
        const Integer k = c.intNumberSegments1Based[g];
        if (k < 1) continue;
        if (!c.blnSegmentUsed(g, k)) continue;
        const Single value = c.sngRefLineValueAtStartOfSegment(g, k);
        if (value != c.sngRefLineValueAtEndOfSegment(g, k) || !withinRange(value, d)) continue;
        const Long colour = c.lngRefLineColour(g, k);
        const Integer x = call.X(value);
        labels.line(x, colour, false);
        labels.label(x, RefLineSegmentLabel(g, k), colour);
    }
}

// Tolerances belong to individual measurements: the data of a single-measurement chart, or the
// data of a sub-group chart counted value by value.
bool showsIndividualValues(const WorkingChart& c, const HistogramMode& mode) {
    if (c.CType == chart_type::kSingleMeasurements) return c.GType == 0;
    return c.CType == chart_type::kSubgroup && !mode.plottedValues;
}

void drawTolerances(HistogramCall& call, LineLabels& labels) {
    const WorkingChart& c = workingChart();
    const HistogramData& d = *call.result.data;
    if (!HasTolerancesOrTarget(c) || c.blnTargetWithin || !showsIndividualValues(c, call.request.mode)) return;
    const Integer k = c.intNumberTolerancePairs1Based;
    if (k < 1) return;
    auto one = [&](bool set, Single value, Long colour, const std::string& text) {
        if (!set || !withinRange(value, d)) return;
        const Integer x = call.X(value);
        labels.line(x, colour, false);
        if (!text.empty()) labels.label(x, text, colour);
    };
    one(c.blnUppTolSet[k], c.sngUppTol[k], c.lngUppTolColour[k], UpperToleranceText(c, k));
    one(c.blnLowTolSet[k], c.sngLowTol[k], c.lngLowTolColour[k], LowerToleranceText(c, k));
}

// The point where the line from (x1, y1) to (x2, y2) reaches height y, as a whole x.
Integer xAtHeight(double x1, double y1, double x2, double y2, double y) {
    if (y2 == y1) return ToCoordinate(x1);
    return ToCoordinate(x1 + (y - y1) * (x2 - x1) / (y2 - y1));
}

void hatchBar(HistogramCall& call, Integer xl, Integer xr, Integer yt, Long colour) {
    DrawingTarget& t = call.target();
    const Integer hh = call.hh;
    const Integer axis = call.axisY;
    const Integer step = std::max<Integer>(hh, 1);
    const Integer rise = static_cast<Integer>(3 * hh);
    for (Integer hy = static_cast<Integer>(axis + 2 * hh); hy >= yt; hy = static_cast<Integer>(hy - step)) {
        double x1 = xl, y1 = hy, x2 = xr, y2 = hy - rise;
        // The hatching stays inside the bar: its start moves up the line to the axis, its end
        // down the line to the bar's top.
        if (y1 > axis) {
            x1 = xAtHeight(xl, hy, xr, hy - rise, axis);
            y1 = axis;
        }
        if (y2 < yt) {
            x2 = xAtHeight(xl, hy, xr, hy - rise, yt);
            y2 = yt;
        }
        DrawLineOrPoint(t, ToCoordinate(x1), ToCoordinate(y1), ToCoordinate(x2), ToCoordinate(y2), colour);
    }
}

Integer heightOf(const HistogramCall& call, double counts) {
    const Integer top = workingChart().GraphTop;
    const Integer maxCount = call.result.data->intMaxCount;
    return ToCoordinate(Int(call.axisY + 0.5 - counts * (call.axisY - top) / maxCount));
}

}  // namespace

void DrawNormalCurve(HistogramCall& call) {
    const HistogramData& d = *call.result.data;
    if (!d.CurveDrawable()) return;
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    call.attempt([&] {
        const Integer step = std::max<Integer>(call.hw, 1);
        Integer previousX = 0, previousY = 0;
        bool first = true;
        for (Integer x = c.GraphLAxis; x <= c.AxisE; x = static_cast<Integer>(x + step)) {
            const double v = static_cast<double>(x - c.GraphLAxis) * d.sngSpan / call.axisLength + d.sngLo;
            const double z = (v - d.sngMean) / d.sngSD;
            const double counts = d.sngPeakFactor * std::exp(-0.5 * z * z) * d.sngArea;
            const Integer y = heightOf(call, counts);
            if (!first && previousY >= 0) DrawLineOrPoint(t, previousX, previousY, x, y, c.AxesCol);
            previousX = x;
            previousY = y;
            first = false;
        }
    });
    windows().progress.ProcessEvents();
}

void DrawVerticalLines(HistogramCall& call) {
    call.at("DNE drawing zero, ref lines");
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    const HistogramData& d = *call.result.data;
    Integer oldWidth = 1;
    call.attempt([&] {
        t.SetFontTransparent(false);
        oldWidth = t.DrawWidth();
        t.SetDrawWidth(static_cast<Integer>(3 * oldWidth));
        ApplyDefaultFont(t);
    });
    LineLabels labels(call);
    // Each statement on its own, so that OK in the error box goes on with the next one.
    Integer x = 0;
    call.attempt([&] { t.SetDrawStyle(kDrawDash); });
    call.attempt([&] { x = call.X(d.sngMean); });
    call.attempt([&] { labels.line(x, kGrey, true); });
    call.attempt([&] { labels.label(x, "Mean", kGrey); });
    call.attempt([&] { t.SetDrawStyle(kDrawSolid); });
    call.attempt([&] {
        if (!withinRange(0, d)) return;
        const Integer zero = call.X(0);
        labels.line(zero, c.AxesCol, false);
        labels.label(zero, "Zero", c.AxesCol);
    });
    call.attempt([&] { drawReferenceLines(call, labels); });
    call.attempt([&] { drawTolerances(call, labels); });
    if (d.blnSigmaLines) {
        call.attempt([&] { t.SetDrawStyle(kDrawDot); });
        call.attempt([&] { x = call.X(d.sngMean + 3.0 * d.sngSD); });
        call.attempt([&] { labels.line(x, kGrey, true); });
        call.attempt([&] { labels.label(x, "Mean+3SD", kGrey, true); });
        call.attempt([&] { x = call.X(d.sngMean - 3.0 * d.sngSD); });
        call.attempt([&] { labels.line(x, kGrey, true); });
        call.attempt([&] { labels.label(x, "Mean-3SD", kGrey); });
    }
    call.attempt([&] { t.SetDrawStyle(kDrawSolid); });
    call.attempt([&] { t.SetDrawWidth(oldWidth); });
}

void DrawBars(HistogramCall& call) {
    DrawingTarget& t = call.target();
    const WorkingChart& c = workingChart();
    const HistogramData& d = *call.result.data;
    for (Integer j = 0; j <= d.intLastClass; ++j) {
        if (j % 3 == 0) windows().progress.ProcessEvents();
        const Integer count = d.intClassCounts[j];
        if (count <= 0) continue;
        call.attempt([&] {
            const Integer xl = call.X(d.sngBounds[j - 1]);
            const Integer xr = call.X(d.sngBounds[j]);
            const Integer yt = heightOf(call, count);
            DrawLineOrPoint(t, xl, call.axisY, xl, yt, c.LineCol);
            DrawLineOrPoint(t, xl, yt, xr, yt, c.LineCol);
            DrawLineOrPoint(t, xr, yt, xr, call.axisY, c.LineCol);
            // The count starts at the bar's centre, above its top.
            const std::string text = TrimText(static_cast<Long>(count));
            PrintTextAt(t, CInt((xl + xr) / 2.0), CInt(yt - t.TextHeight(text) - call.hh), text, c.LineCol);
            hatchBar(call, xl, xr, yt, c.LineCol);
        });
    }
}

}  // namespace vg
