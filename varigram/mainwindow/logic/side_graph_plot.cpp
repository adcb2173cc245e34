// What the side graph draws: its scale, the centre and limit lines of the segments, the point
// numbers with their ticks and the data line, the split lines and the symbols.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "varigram/drawing/plot_symbols.h"
#include "varigram/drawing/plotted_values.h"
#include "varigram/drawing/primitives.h"
#include "varigram/mainwindow/logic/side_graph.h"
#include "varigram/mainwindow/logic/side_graph_frame.h"
#include "varigram/model/chart_services.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/scale.h"
#include "varigram/stats/scale_text.h"

namespace vg {

namespace {

// Lies inside the 16-bit limit of 32767, which leaves room for the few pixels that drawing code
// adds to a coordinate afterwards.
constexpr double kCoordinateLimit = 32000;

}  // namespace

namespace side_graph {

Integer Nearest(double value) {
    // Clamped before the conversion, because converting a double that does not fit the integer
    // type is undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return Integer(std::nearbyint(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}
Integer Floor(double value) { return Integer(std::floor(std::clamp(value, -kCoordinateLimit, kCoordinateLimit))); }

Integer Frame::pointY(double value) const {
    // Adding 0.5 and taking the floor rounds halves upwards, unlike Nearest: 10.5 gives 11 here
    // and 10 there.
    return Floor(std::clamp(y(value), -kCoordinateLimit, kCoordinateLimit) + 0.5);
}
Integer Frame::lineY(double value) const { return Floor(y(value) + 0.5); }

Integer Frame::hasValue(Long point, bool withinScale) const {
    return HasPlottedValue(Integer(point), part, withinScale, kDrawnScaleBounds, kDrawnScaleBounds);
}

Integer Frame::valueY(Long point) const { return pointY(GetPlottedValue(Integer(point), part)); }

void DrawAxisLine(Frame& f) {
    // The line starts half a symbol and 5 pixels before the first point, so a symbol drawn there
    // does not overhang its end.
    DrawLineOrPoint(f.t, Integer(f.left() - 5 - f.symbolHalfWidth), f.axisY(), Integer(f.usableWidth() + f.left() + 2),
                    f.axisY(), f.c.AxesCol);
}

// Must run before the other drawing steps: it clears the picture and sets intSideGraphLeft, from
// which Frame::x places every point. The frame's part, background, half and scale values have to
// be filled in beforehand.
void DrawScale(Frame& f) {
    WorkingChart& c = f.c;
    const Integer g = f.part;
    f.t.SetBackColor(f.background);
    f.t.Cls();
    c.blnSideGraphMarkPoint = false;

    const Integer ticks = Nearest(c.Rtim[g]);
    // A labelled tick every so many ticks; a count below one would never move on.
    const Integer every = std::max<Integer>(Nearest(c.Rtim1[g]), 1);
    const auto label = [&](Integer i) {
        return FormatNumberShort(c, c.sngMinScaleValue[g], Single(double(i) * c.Rstp[g] * c.Pr[g]), c.pt[g]);
    };
    Integer left = 0;
    // Measures just the ticks that get a label, the same multiples of every that the drawing loop
    // prints.
    for (Integer i = 0; i <= ticks; i = Integer(i + every)) {
        const Single width = f.t.TextWidth(label(i));
        if (width > left) left = Nearest(width);
    }
    // With a widest label of 30 and half 6, left becomes 44 and the axis stands at 38. Labels then
    // end at 32 and the widest starts at 2, while labelled ticks run from 34 to 38.
    left = Integer(left + 8 + f.half);
    c.intSideGraphLeft = left;
    const Integer axisX = Integer(left - f.half);
    DrawLineOrPoint(f.t, axisX, Integer(f.top() - 2), axisX, Integer(f.axisY() + 2), c.AxesCol);

    // Brings tick values to the unit of f.scaleMin and f.scaleMax, with which they are compared
    // and placed below.
    const double power = DecimalPower(int(std::lround(c.pt[g])));
    for (Integer i = 0; i <= ticks; ++i) {
        const double v = (double(i) * c.Rstp[g] * c.Pr[g] + c.sngMinScaleValue[g]) * power;
        // The tolerance keeps a top tick that rounding has pushed slightly over the maximum: with
        // scaleMax 100, values up to about 100.001 are drawn. A maximum of 0 cannot serve as
        // divisor, so the minimum sets the tolerance; if both are 0, no tick counts as above.
        const bool above = f.scaleMax != 0 ? (v - f.scaleMax) / std::abs(f.scaleMax) > 0.00001
                                           : f.scaleMin != 0 && v / std::abs(f.scaleMin) > 0.00001;
        if (above) break;
        // With the axis at 200, a plot height of 180 and a scale from 0 to 100, the value 50 gives
        // 110.5 and so pixel 110.
        const Integer y = Floor(f.axisY() + 0.5 - (v - f.scaleMin) * f.plotHeight() / f.range);
        if (i % every != 0) {
            DrawLineOrPoint(f.t, Integer(axisX - 2), y, axisX, y, c.AxesCol);
            continue;
        }
        DrawLineOrPoint(f.t, Integer(axisX - 4), y, axisX, y, c.AxesCol);
        const std::string text = label(i);
        PrintTextAt(f.t, Nearest(left - 6 - f.half - f.t.TextWidth(text)), Integer(y - 7), text, c.LAxisCol);
    }
}

void DrawLimitLines(Frame& f, Integer from, Integer to, bool controlLimits) {
    WorkingChart& c = f.c;
    for (Integer k = 1; k <= c.SplitP; ++k) {
        // A segment of extra values is drawn with the centre, limits and trend of the one before.
        const Integer j = Integer(c.NewXV[k - 1] != 0 && k > 1 ? k - 1 : k);
        // Split[k - 1] is the segment's first point and Split[k] the first of the next, so the
        // entry after the last segment must be filled too. Clamping needs from to be no greater
        // than to.
        const Integer ps = std::clamp<Integer>(c.Split[k - 1], from, to);
        const Integer pe = std::clamp<Integer>(Integer(c.Split[k] - 1), from, to);
        const Integer xs = f.x(ps);
        const Integer xe = f.x(pe);
        // Skips segments of one point and those outside the range: points 10 to 19 clamped to 30
        // to 40 become 30 at both ends.
        if (xs == xe) continue;
        double ts = 0, te = 0;
        // The trend tilts lines in part 0 alone, and its offset is zero at hBar. With hBar 4 and
        // gradient 0.5, a segment from point 0 to 8 gets -2 at its start and +2 at its end. For
        // extra values, j keeps the earlier segment's hBar, so its trend simply runs on.
        if (f.part == 0) {
            ts = (ps - double(c.hBar[j])) * c.LTGrad[j];
            te = (pe - double(c.hBar[j])) * c.LTGrad[j];
        }
        const auto line = [&](double value, Long colour) {
            DrawLineOrPoint(f.t, xs, f.lineY(value + ts), xe, f.lineY(value + te), colour);
        };
        if (!controlLimits) {
            if (c.SplitNone[j - 1] == 0 && SplitHasFlaggedPoint(j, f.part)) line(f.centre[j], c.MxCol);
            continue;
        }
        // Limits need a flagged pair of points where the centre line needs one point, and a run
        // segment keeps its centre line but gets no limits.
        if (c.SplitRun[j - 1] != 0 || c.SplitNone[j - 1] != 0 || !SplitHasFlaggedPointPair(j, f.part)) continue;
        line(c.Ucl(j, f.part), c.UclCol);
        line(c.Lcl(j, f.part), c.LclCol);
    }
}

void DrawPointsAndDataLine(Frame& f, Integer from, Integer to, bool numbers) {
    const WorkingChart& c = f.c;
    for (Integer p = from; p <= to; ++p) {
        const Integer x = f.x(p);
        if (numbers) {
            const std::string text = std::to_string(p + 1);
            PrintTextAt(f.t, Integer(x - Floor(f.t.TextWidth(text) / 2 + 0.5)), Integer(f.axisY() + 5), text,
                        c.HAxLCol);
        }
        DrawLineOrPoint(f.t, x, Integer(f.axisY() - 3), x, Integer(f.axisY() + 3), c.AxesCol);
        // A missing value on either side leaves a gap in the line. The scale is not asked about
        // here, so a point outside it still has its line drawn, with the plot's top and bottom
        // passed along.
        if (p == from || f.hasValue(p, false) == 0 || f.hasValue(p - 1, false) == 0) continue;
        DrawLineOrPoint(f.t, f.x(p - 1), f.valueY(p - 1), x, f.valueY(p), c.LineCol, Single(f.top()),
                        Single(f.axisY()));
    }
}

void DrawSplitLines(Frame& f, Integer from, Integer to) {
    const WorkingChart& c = f.c;
    // Starts at 1 because Split[0] opens the first segment, which has no segment before it to be
    // divided from.
    for (Integer s = 1; s < c.SplitP; ++s) {
        if (c.Split[s] < from || c.Split[s] > to) continue;
        f.t.SetDrawStyle(c.NewXV[s] != 0 ? kDrawDashDot : kDrawDot);
        // Halfway between the segment's first point and the point before it.
        const Integer x = Nearest((c.Split[s] - f.first() - 0.5) * f.spacing() + f.left());
        DrawLineOrPoint(f.t, x, f.axisY(), x, Integer(f.axisY() - f.plotHeight()), kBlack);
    }
    // Put back so that whatever is drawn next on this target is not dotted.
    f.t.SetDrawStyle(kDrawSolid);
}

void DrawSymbols(Frame& f, Integer from, Integer to) {
    const WorkingChart& c = f.c;
    const SymbolSettings settings = ReadSymbolSettings();
    for (Integer p = from; p <= to; ++p) {
        // Unlike the data line, symbols are limited to points inside the scale.
        const Integer flag = f.hasValue(p, true);
        if (flag != -1 && flag != 1) continue;
        // A questioned point shows the question mark at its own size.
        const bool ownSymbol = flag == -1;
        const Integer code = ownSymbol ? c.Symbol[p] : kQuestionMarkSymbol;
        // The point is passed negative and counted from 1, so point 0 goes as -1 rather than 0.
        DrawSymbol(f.t, code, f.x(p), f.valueY(p), Long(-(p + 1)), f.symbolHalfWidth, f.symbolHalfHeight, false,
                   ownSymbol, &settings);
    }
}

}  // namespace side_graph
}  // namespace vg
