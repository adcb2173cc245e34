// The horizontal guide lines of a chart part: the zero line, the reference-line segments with
// the joints that close the steps between them, and the tolerance lines of a single-measurement
// chart. Each is marked in the text placement grid; their texts come with the line-end labels.
#include <algorithm>

#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/drawing/draw_chart_steps.h"
#include "varigram/drawing/drawing_state.h"
#include "varigram/drawing/part_mapping.h"
#include "varigram/drawing/primitives.h"
#include "varigram/drawing/text_grid.h"
#include "varigram/model/reference_lines.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

constexpr Long kThumbnailReferenceGrey = 0x808080;
constexpr Integer kBeyondPoints = 2;  // how far the lines reach past their end points

// Draws the line and marks the same end points in the grid, so the two cannot drift apart.
void drawAndMark(DrawingTarget& t, Integer x1, Integer y1, Integer x2, Integer y2, Long colour, bool keepColour) {
    DrawLineOrPoint(t, x1, y1, x2, y2, colour, 0, 0, keepColour);
    MarkGridSegment(x1, y1, x2, y2, GridWeight::RefLine, true);
}

// Asked for reference segments and tolerance pairs, but not for the zero line, which stays when
// the superimposed view hides the others.
bool guideLinesHidden() {
    const SuperimposeChartsView& view = superimposeCharts();
    return view.blnInUse && !view.blnShowRefLines;
}

// The mapping is taken once at construction, so the part's scale and margins must be settled
// before the object is built. The chart is only read.
class GuideLines {
public:
    explicit GuideLines(DrawChartCall& call)
        : call_(call), t_(call.target()), c_(workingChart()), map_(MappingOfPart(call)) {}

    void drawZeroLine();
    void drawReferenceLines();
    void drawToleranceLines();

private:
    // Also asked about the segment before, to decide whether a joint has anything to connect to.
    bool segmentDrawn(Integer g, Integer s) const {
        return c_.blnSegmentUsed(g, s) && RefLineSegmentAppliesToRange(c_, g, s, call_.startPoint, call_.endPoint) &&
               !guideLinesHidden();
    }
    // An end of -1 stands for an open end and is taken as GVMax.
    Integer lastPointOf(Integer until) const { return until == -1 ? c_.GVMax : until; }

    DrawChartCall& call_;
    DrawingTarget& t_;
    const WorkingChart& c_;
    PartMapping map_;
};

void GuideLines::drawZeroLine() {
    // Both bounds count: a scale from 0 to 50 gets the line on its bottom edge, one from 5 to 50
    // gets none.
    if (!(call_.scaleBottomValue <= 0 && 0 <= call_.scaleTopValue) || !c_.ZeroLine) return;
    const Integer y = map_.Y(0);
    const Integer axisX = ToCoordinate(chartGeometry().sngAxisX);
    const Integer right = ToCoordinate(c_.AxisE + chartGeometry().intHalfCharWidth);
    DrawLineOrPoint(t_, axisX, y, right, y, c_.AxesCol);
    // On the bottom edge the line keeps no text away.
    if (call_.scaleBottomValue < 0) MarkGridSegment(axisX, y, right, y, GridWeight::RefLine, true);
}

void GuideLines::drawReferenceLines() {
    const bool grey = drawingState().blnThumbnail && drawingState().blnBlackAndWhite;
    for (Integer g = 1; g <= 4; ++g) {
        if (c_.intRefLineGroupGType[g] != c_.GType) continue;
        const Integer segments = std::min<Integer>(c_.intNumberSegments1Based[g], 10);
        for (Integer s = 1; s <= segments; ++s) {
            if (!segmentDrawn(g, s)) continue;
            // The segment runs from the point after the one before it ends; the part drawn keeps
            // its slope where the points shown cut it.
            const Integer a = s == 1 ? Integer{0} : static_cast<Integer>(c_.intRefLineSegmentUntilHaxL(g, s - 1) + 1);
            // The values belong to the whole segment from a to b, so they are interpolated at the
            // shown ends. With a segment from point 6 to 15 rising from 10 to 19 and points 8 to
            // 12 shown, the line runs from 12 to 16.
            const Integer b = lastPointOf(c_.intRefLineSegmentUntilHaxL(g, s));
            const Integer p1 = std::max(a, call_.startPoint);
            const Integer p2 = std::min(b, call_.endPoint);
            const Single startValue = c_.sngRefLineValueAtStartOfSegment(g, s);
            const Single endValue = c_.sngRefLineValueAtEndOfSegment(g, s);
            const Single value1 = InterpolateLinear(p1, a, startValue, b, endValue);
            const Single value2 = InterpolateLinear(p2, a, startValue, b, endValue);
            // Only x reaches past the points; the heights stay those at p1 and p2.
            const Integer x1 = static_cast<Integer>(map_.X(p1) - kBeyondPoints);
            const Integer x2 = static_cast<Integer>(map_.X(p2) + kBeyondPoints);
            const Integer y1 = map_.Y(value1);
            const Integer y2 = map_.Y(value2);
            // The grey replaces every segment's own colour in a black-and-white thumbnail.
            const Long colour = grey ? kThumbnailReferenceGrey : c_.lngRefLineColour(g, s);
            drawAndMark(t_, x1, y1, x2, y2, colour, true);

            // The joint closes the step from the end of the segment before.
            if (s == 1 || !segmentDrawn(g, s - 1)) continue;
            const Integer until = c_.intRefLineSegmentUntilHaxL(g, s - 1);
            // After an open-ended segment the joint is vertical at x1. Otherwise it goes back to
            // where the earlier line stopped: with point 5 at x = 100 and point 6 at x = 120, from
            // 118 to 102. The limit at the axis end keeps it from reaching further right than the
            // plot's lines do.
            Integer xj = x1;
            if (until != -1) {
                xj = std::min<Integer>(static_cast<Integer>(map_.X(until) + kBeyondPoints),
                                       static_cast<Integer>(c_.AxisE + kBeyondPoints));
            }
            const Integer yj = map_.Y(c_.sngRefLineValueAtEndOfSegment(g, s - 1));
            drawAndMark(t_, x1, y1, xj, yj, colour, true);
        }
    }
}

void GuideLines::drawToleranceLines() {
    // Tolerance lines belong to part 0 of a single-measurement chart, and are left out when
    // blnTargetWithin is set.
    if (!HasTolerancesOrTarget(c_) || c_.GType != 0 || c_.CType != chart_type::kSingleMeasurements ||
        c_.blnTargetWithin) {
        return;
    }
    const Integer pairs = std::min<Integer>(c_.intNumberTolerancePairs1Based, 10);
    const Integer rightEnd = static_cast<Integer>(c_.AxisE + kBeyondPoints);
    const Integer leftEnd = static_cast<Integer>(c_.GraphLAxis - kBeyondPoints);
    for (Integer p = 1; p <= pairs; ++p) {
        // A pair with neither side set draws nothing, yet its end point still fixes where the next
        // pair starts.
        if (!c_.blnUppTolSet[p] && !c_.blnLowTolSet[p]) continue;
        if (!ToleranceAppliesToRange(c_, p, call_.startPoint, call_.endPoint) || guideLinesHidden()) continue;
        const Integer until = c_.intTolUntilHaxL[p];
        // Each pair runs from the point after the previous pair's end to its own end, held within
        // the axis ends. With the axis from 100 to 500, point 5 at 200 and point 6 at 220, a first
        // pair ending at point 5 spans 98 to 202 and an open second one 218 to 502. The gap
        // between them stays open, unlike the steps of the reference lines.
        const Integer xE =
            until == -1 ? rightEnd : std::min(static_cast<Integer>(map_.X(until) + kBeyondPoints), rightEnd);
        const Integer xS =
            p == 1 ? leftEnd
                   : std::max(static_cast<Integer>(map_.X(c_.intTolUntilHaxL[p - 1] + 1) - kBeyondPoints), leftEnd);
        // The two sides are independent, so a pair with one limit gives one line.
        if (c_.blnUppTolSet[p]) {
            const Integer y = map_.Y(c_.sngUppTol[p]);
            drawAndMark(t_, xS, y, xE, y, c_.lngUppTolColour[p], false);
        }
        if (c_.blnLowTolSet[p]) {
            const Integer y = map_.Y(c_.sngLowTol[p]);
            drawAndMark(t_, xS, y, xE, y, c_.lngLowTolColour[p], false);
        }
    }
}

}  // namespace

// The three groups share one mapping but run as separate attempts, in this order, so later lines
// are painted over earlier ones. The print job is checked once, after all three.
void DrawZeroReferenceAndToleranceLines(DrawChartCall& call) {
    GuideLines lines(call);
    call.attempt([&] { lines.drawZeroLine(); });
    call.attempt([&] { lines.drawReferenceLines(); });
    call.attempt([&] { lines.drawToleranceLines(); });
    call.yieldAndCheckPrintJob();
}

}  // namespace vg
