// The comment markers in the row under the labels: a small page under every point that carries
// a comment (on the printer drawn with lines, on the screen painted as a picture); and the
// superimposed view's legend, which closes the chart with them.
#include <algorithm>
#include <string>

#include "runtime/conversions.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/superimposed_charts.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr Integer kMarkerWidthPixels = 9;
constexpr Integer kMarkerFold = 3;

// Whether point i (a sub-group chart: any value of sub-group i) carries a comment.
bool hasComment(const WorkingChart& c, Integer i) {
    // A sub-group is marked as soon as one of its values has a comment. With TNVal 19 and NSam 3
    // there are 5 values each, so sub-group 1 looks at values 5 to 9.
    if (c.CType != chart_type::kSubgroup) return HasPointComment(c, i);
    const Long g = CInt((c.TNVal + 1.0) / (c.NSam + 1.0));
    for (Long j = i * g; j <= (i + 1) * g - 1; ++j) {
        if (HasPointComment(c, j)) return true;
    }
    return false;
}

// The page with a folded corner that the printer draws with lines.
void drawPrintedMarker(DrawingTarget& t, Integer x, Integer rowTop, Long colour) {
    const ChartGeometry& g = chartGeometry();
    const double hh = g.intHalfCharHeight;
    // The page keeps a quarter of the half character height free above and below. With hh 8, a row
    // of 22 at 300 and x 100, it runs from y 302 to 320, is 12 wide from x 94, and its fold
    // measures 8.
    const Integer y0 = CInt(0.25 * hh + rowTop);
    const Integer h = CInt(g.intCommentRowHeight - 0.5 * hh);
    const Integer a = CInt(2.0 * h / 3);
    const Integer x0 = CInt(x - a / 2.0);
    const Integer c = CInt(2.0 * a / 3);
    auto line = [&](double x1, double y1, double x2, double y2) {
        t.Line(static_cast<Single>(x1), static_cast<Single>(y1), static_cast<Single>(x2), static_cast<Single>(y2),
               colour);
    };
    // The first five lines go round the outline, cutting the lower right corner with a slanted
    // line; the last two draw the folded flap.
    line(x0, y0, x0, y0 + h);
    line(x0, y0 + h, x0 + a - c, y0 + h);
    line(x0 + a - c, y0 + h, x0 + a, y0 + h - c);
    line(x0 + a, y0 + h - c, x0 + a, y0);
    line(x0 + a, y0, x0, y0);
    line(x0 + a - c, y0 + h, x0 + a - c, y0 + h - c);
    line(x0 + a - c, y0 + h - c, x0 + a, y0 + h - c);
}

}  // namespace

Picture CommentMarkerPicture(Long background) {
    // The height has a floor of 5 pixels, so there is room for the fold and the border whatever
    // the state holds.
    const Long height = std::max<Integer>(drawingState().intCommentMarkerHeightPixels, kMarkerFold + 2);
    const Long width = kMarkerWidthPixels;
    Picture page(width, height, kWhite);
    const Long right = width - 1, bottom = height - 1;
    for (Long y = 0; y <= bottom; ++y) {
        for (Long x = 0; x <= right; ++x) {
            // Measures how far a pixel lies into the lower right corner. On a page 9 by 12 the
            // fold's square starts at (5, 8): a sum of 3 is the slanted edge, from (8, 8) to (5,
            // 11), and more lies beyond it. Outside that square the sum stays below 3.
            const Long intoCorner = (x - (right - kMarkerFold)) + (y - (bottom - kMarkerFold));
            if (intoCorner > kMarkerFold) {
                page.set(x, y, background);  // the cut corner shows the chart behind it
            } else if (x == 0 || y == 0 || x == right || y == bottom || intoCorner == kMarkerFold ||
                       (x == right - kMarkerFold && y >= bottom - kMarkerFold) ||
                       (y == bottom - kMarkerFold && x >= right - kMarkerFold)) {
                page.set(x, y, kBlack);
            }
        }
    }
    return page;
}

void DrawCommentMarkers(DrawingTarget& t, Integer firstPoint, Integer lastPoint, Long background) {
    const WorkingChart& c = workingChart();
    const ChartGeometry& g = chartGeometry();
    const DrawingState& s = drawingState();
    // This colour reaches only the printed marker; the screen picture is painted in its own black
    // and white.
    const Long colour = s.blackAndWhiteRule() ? kBlack : c.HAxLCol;
    const Integer span = g.intPointSpan;
    // The row starts right under the labels, whose height is ELen when they are vertical.
    const Integer rowTop = static_cast<Integer>(CInt(Int(4.0 * g.intHalfCharHeight / 3) + g.sngChartBottom) +
                                                (c.HAxlV != 0 ? c.ELen : g.intLabelHeight));
    // The picture is the same for every point, so it is made once before the loop; the printer
    // needs none.
    const Picture marker = s.printing() ? Picture() : CommentMarkerPicture(background);
    for (Integer i = firstPoint; i <= lastPoint; ++i) {
        if (!hasComment(c, i)) continue;
        const double x0 =
            span > 0 ? Int(static_cast<double>(i - firstPoint) * (c.AxisE - c.GraphLAxis) / span + c.GraphLAxis + 0.5)
                     : Int(g.sngFirstPointX + 0.5);
        const Integer x = CInt(x0 + s.sngGraphLeft);
        if (s.printing()) {
            drawPrintedMarker(t, x, rowTop, colour);
        } else {
            // Centres the picture on the point: a width of 9 starts 4 to the left.
            t.PaintPicture(marker, static_cast<Single>(x - Int(marker.width / 2.0)), static_cast<Single>(rowTop + 2));
        }
    }
}

void DrawCommentsAndLegend(DrawChartCall& call) {
    DrawingTarget& t = call.target();
    call.attempt([&] {
        if (chartGeometry().intCommentRowHeight > 0)
            DrawCommentMarkers(t, call.startPoint, call.endPoint, call.backgroundColour);
    });
    SuperimposeChartsView& view = superimposeCharts();
    if (!view.blnInUse) return;
    call.attempt([&] { DrawSuperimposedLegend(t, false, call.legendTop); });
    // The points are dropped once the legend step is over, so whatever reads them has to run
    // earlier, and the table must be filled again before the next drawing.
    view.vGeneralArray.erase();
}

}  // namespace vg
