/*
 * Answers questions about the last drawing from one shared ChartGeometry, which the drawing steps
 * fill through chartGeometry(); until then its positions are zeros. One group of functions turns
 * point indexes and values into coordinates and back by linear interpolation. Another finds the
 * region, chart part or legend entry under a position by comparing it with the stored band edges.
 * The sub-group functions at the end use the working chart's counts instead, so they do not depend
 * on a drawing.
 */
#include "varigram/drawing/chart_geometry.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "varigram/drawing/chart_views.h"
#include "varigram/model/comment_options.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

ChartGeometry theGeometry;

constexpr Integer kSubGroupChart = -3;

// x inside the columns of the points: from half a spacing left of the first point to the right
// end of the data area, and right of the vertical axis.
bool inDataColumns(const ChartGeometry& g, double x) {
    // The axis test is strict because x on the axis itself counts as scale column. With the first
    // point at 60, spacing 10 and the axis at 57, the columns begin just right of 57, not at 55.
    return x >= g.sngFirstPointX - g.sngPointSpacing / 2.0 && x <= g.sngDataRight && g.sngAxisX < x;
}

// TNVal and NSam are last indexes, hence the added ones: 19 and 3 mean 20 values in 4 sub-groups,
// 5 each. The quotient is rounded and can come out as 0.
Integer valuesPerSubgroup() {
    const WorkingChart& chart = workingChart();
    return CInt((chart.TNVal + 1.0) / (chart.NSam + 1.0));
}

}  // namespace

ChartGeometry& chartGeometry() { return theGeometry; }
// Assigns over the same object, so references handed out earlier stay valid and see the defaults.
void resetChartGeometry() { theGeometry = ChartGeometry(); }

// Takes fractions, for places between points, and does not check the range. With the first shown
// point 5 at x 60 and spacing 10, point 7 lies at 80 and 6.5 at 75.
Single PointIndexToPosition(double i) {
    const ChartGeometry& g = theGeometry;
    return static_cast<Single>(g.sngFirstPointX + (i - g.intFirstPointShown) * g.sngPointSpacing);
}

// Inverse of PointIndexToPosition, rounded to the nearest point. With point 5 at x 60 and spacing
// 10, x 76 gives 7, x 55 still gives 5 and x 54 gives -1.
Integer PositionToPointIndex(double x) {
    const ChartGeometry& g = theGeometry;
    const double x0 = g.sngFirstPointX;
    const double d = g.sngPointSpacing;
    if (x < x0 - d / 2.0 || x > g.sngDataRight) return -1;
    // With one point shown there is no spacing: that point is the nearest.
    const double n = d != 0 ? Int((x - x0) / d + g.intFirstPointShown + 0.5) : g.intFirstPointShown;
    return static_cast<Integer>(std::clamp<double>(n, 0, workingChart().GVMax));
}

// Interpolates between the two ends of the band without clipping, so a value off the scale gives a
// y outside the band. For a band from y 20 down to 120 and a scale of 0 to 50, value 10 lies at y
// 100.
Single ValueToY(Single value, Integer part) {
    const ChartGeometry& g = theGeometry;
    const double bottom = g.sngPartBottom.at(part), top = g.sngPartTop.at(part);
    const double atBottom = g.sngScaleValueAtBottom.at(part), atTop = g.sngScaleValueAtTop.at(part);
    if (atTop == atBottom) raiseError(errnum::kDivisionByZero);
    return static_cast<Single>(bottom + (top - bottom) * (value - atBottom) / (atTop - atBottom));
}

// The same line solved for the value: in that band y 100 gives 10 again. Here the height of the
// band is the divisor, so that is what must not be zero.
Single YToValue(Single y, Integer part) {
    const ChartGeometry& g = theGeometry;
    const double bottom = g.sngPartBottom.at(part), top = g.sngPartTop.at(part);
    const double atBottom = g.sngScaleValueAtBottom.at(part), atTop = g.sngScaleValueAtTop.at(part);
    if (top == bottom) raiseError(errnum::kDivisionByZero);
    return static_cast<Single>(atBottom + (atTop - atBottom) * (y - bottom) / (top - bottom));
}

Integer ChartPartAtY(Single y) {
    const ChartGeometry& g = theGeometry;
    // The upper part is tried first, so a y on an edge shared by both bands counts as upper.
    for (Integer part = kUpperChart; part <= kLowerChart; ++part) {
        if (g.sngPartTop[part] <= y && y <= g.sngPartBottom[part]) return part;
    }
    return kNoChartPart;
}

Integer FindPointAtPosition(Single x, Single y) {
    const ChartGeometry& g = theGeometry;
    const SuperimposeChartsView& superimposed = superimposeCharts();
    const double h = g.intHalfCharHeight;
    const Integer part = ChartPartAtY(y);
    // Picks the code for the part under y; between the two bands it gives kRegionNone.
    auto byPart = [part](Integer upper, Integer lower) {
        return part == kUpperChart ? upper : (part == kLowerChart ? lower : kRegionNone);
    };
    const bool columns = inDataColumns(g, x);

    // The first test that holds decides, so the order counts. Inside the columns and the chart's
    // height the answer is final, even when it is kRegionNone.
    if (columns && g.sngChartTop <= y && y <= g.sngChartBottom) return byPart(kRegionUpperData, kRegionLowerData);
    if (g.sngFrameTop < y && y < g.sngChartTop - h) return kRegionTitle;
    // Each band below excludes its upper edge and includes its lower one, so an edge shared by two
    // bands has one owner: with the comment row at 320, y 320 is still axis labels and 321 the
    // comment row.
    if (columns && g.sngChartBottom < y && y <= g.sngCommentRowTop) return kRegionAxisLabels;
    if (columns && g.sngCommentRowTop < y && y <= g.sngHAxisTitleTop) return kRegionCommentRow;
    if (columns && g.sngHAxisTitleTop < y && y <= g.sngBelowHAxisTitle) return kRegionHAxisTitle;
    if (g.sngBelowHAxisTitle < y && y <= g.sngFooterTop) return kRegionStatsText;
    // With superimposed charts the footer ends where the legend begins; otherwise it runs to the
    // frame.
    const double footerEnd = superimposed.blnInUse ? superimposed.sngTopOfLegendOnGraph : g.sngFrameBottom;
    if (g.sngFooterTop < y && y < footerEnd) return kRegionFooter;
    if (superimposed.blnInUse && superimposed.sngTopOfLegendOnGraph <= y && y < g.sngFrameBottom) {
        return kRegionLegend;
    }
    if (g.sngChartTop - h <= y && y < g.sngChartBottom) {
        if (g.sngFrameLeft < x && x <= g.sngScaleColumnLeft)
            return byPart(kRegionUpperVAxisTitle, kRegionLowerVAxisTitle);
        if (g.sngScaleColumnLeft < x && x <= g.sngAxisX) return byPart(kRegionUpperScale, kRegionLowerScale);
        if (g.sngDataRight < x && x < g.sngFrameRight) return byPart(kRegionUpperDotPlot, kRegionLowerDotPlot);
    }
    return kRegionNone;
}

void GetPlotLayoutValue(Integer code, Single& cx, Single& cy) {
    const ChartGeometry& g = theGeometry;
    const double a = g.sngAxisX, r = g.sngDataRight, h = g.intHalfCharHeight;
    const double frameX = (g.sngFrameLeft + g.sngFrameRight) / 2.0;
    const double frameY = (g.sngFrameTop + g.sngFrameBottom) / 2.0;
    // The centre of the frame is the starting value, so bands as wide as the frame, such as the
    // title, need to set only y.
    double x = frameX, y = frameY;
    const Integer part = (code >= kRegionLowerData) ? kLowerChart : kUpperChart;
    // The side columns reach half a character height above their part: with a part from 50 to 150
    // and h 6 the centre is 97, not 100.
    const double sideY = (g.sngPartTop[part] - h + g.sngPartBottom[part]) / 2.0;
    switch (code) {
        case kRegionUpperData:
        case kRegionLowerData:
            x = (a + r) / 2.0;
            y = (g.sngPartTop[part] + g.sngPartBottom[part]) / 2.0;
            break;
        case kRegionTitle: y = (g.sngChartTop - h + g.sngFrameTop) / 2.0; break;
        case kRegionAxisLabels:
            x = (a + r) / 2.0;
            y = (g.sngChartBottom + g.sngCommentRowTop) / 2.0;
            break;
        case kRegionCommentRow:
            x = (a + r) / 2.0;
            y = (g.sngCommentRowTop + g.sngHAxisTitleTop) / 2.0;
            break;
        case kRegionHAxisTitle:
            x = (a + r) / 2.0;
            y = (g.sngHAxisTitleTop + g.sngBelowHAxisTitle) / 2.0;
            break;
        case kRegionStatsText: y = (g.sngBelowHAxisTitle + g.sngFooterTop) / 2.0; break;
        case kRegionFooter: y = (g.sngFooterTop + g.sngFrameBottom) / 2.0; break;
        case kRegionUpperVAxisTitle:
        case kRegionLowerVAxisTitle:
            x = (g.sngFrameLeft + g.sngScaleColumnLeft) / 2.0;
            y = sideY;
            break;
        case kRegionUpperScale:
        case kRegionLowerScale:
            x = (g.sngScaleColumnLeft + a) / 2.0;
            y = sideY;
            break;
        case kRegionUpperDotPlot:
        case kRegionLowerDotPlot:
            x = (r + g.sngFrameRight) / 2.0;
            y = sideY;
            break;
        default:
            x = 0;
            y = 0;
            break;
    }
    cx = static_cast<Single>(x);
    cy = static_cast<Single>(y);
}

Integer FindSuperimposedChartAt(Single x, Single y) {
    const SuperimposeChartsView& view = superimposeCharts();
    const BoundedArray2<Single>& boxes = view.vLegendCoordsArray;
    if (!view.blnInUse || boxes.empty()) return -1;
    if (!(view.sngTopOfLegendOnGraph <= y && y < theGeometry.sngFrameBottom)) return -1;
    for (Integer k = 0; k <= view.intNumCharts; ++k) {
        // The boxes may cover fewer charts than the view counts; the search stops at the first
        // chart without one.
        if (!boxes.contains(k, 3)) break;
        const Single top = boxes(k, 0), right = boxes(k, 1), bottom = boxes(k, 2), left = boxes(k, 3);
        if (left <= x && x <= right && top <= y && y <= bottom) return k;
    }
    return -1;
}

// An ordinary point gives 0 or 1. Sub-group i counts over its own values, so with 5 per sub-group,
// number 2 covers values 10 to 14. An index out of range gives 0.
Integer HasPointLabel(Integer i) {
    const WorkingChart& chart = workingChart();
    if (chart.CType != kSubGroupChart) {
        if (i < 0 || i > chart.TNVal) return 0;
        return HasPointComment(chart, i) ? 1 : 0;
    }
    if (i < 0 || i > chart.NSam) return 0;
    const Long g = valuesPerSubgroup();
    Integer count = 0;
    for (Long j = Long(i) * g; j <= (Long(i) + 1) * g - 1; ++j) {
        if (HasPointComment(chart, j)) ++count;
    }
    return count;
}

// Despite its name, takes a sub-group and returns its first value: sub-group 2 of 5 values each
// gives 10.
Integer PointToSubgroup(Integer s) { return CInt(static_cast<double>(s) * valuesPerSubgroup()); }

// Returns the last value of the sub-group, not the first: sub-group 2 of 5 values each gives 14.
Integer SubgroupFirstPoint(Integer s) { return CInt((static_cast<double>(s) + 1) * valuesPerSubgroup() - 1); }

Integer SubgroupOfPosition(Integer j) {
    const Integer g = valuesPerSubgroup();
    // Dividing doubles by zero would not raise an error by itself, so it is raised here. With 5
    // per sub-group, value 14 belongs to sub-group 2 and 15 to 3.
    if (g == 0) raiseError(errnum::kDivisionByZero);
    return CInt(Int(static_cast<double>(j) / g));
}

}  // namespace vg
