/*
 * Turns a chart hit into the pointer shape, status-bar text and information-box use for a mouse
 * move. TipForHit chooses by region: data regions go to pointTip, which also needs the pointer's
 * height, and regions that only offer a menu get a fixed pointer and text. Where a region depends
 * on a point, a negative index means that none was found, and infoPoint then stays -1. The current
 * chart is read through workingChart() and is not passed in, so the hit must belong to that chart.
 */
#include "varigram/chartwindow/logic/chart_tips.h"

#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "varigram/drawing/chart_geometry.h"
#include "varigram/drawing/point_info.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"

namespace vg {

namespace {

std::string pointWord() { return workingChart().CType == kSubGroupChartType ? "Subgroup" : "Run"; }

std::string pointLabel(Integer point) {
    const WorkingChart& c = workingChart();
    return c.HAxL.contains(point) ? c.HAxL[point] : std::string();
}

// Points count from 0 and the shown numbers from 1, so point 0 reads "Run Number=1", or "Subgroup
// Number=1" on a sub-group chart.
std::string numberText(Integer point) { return pointWord() + " Number=" + std::to_string(Long{point} + 1); }

// The cross hair is set first and becomes a hand only on a symbol. Beside a symbol the point's
// symbols are still framed, but the box stays hidden, although infoText is filled in both cases.
ChartTip pointTip(const ChartHit& hit, Single y) {
    ChartTip tip;
    tip.pointer = ChartPointer::crossHair;
    const PointUnderPointer& p = hit.point;
    if (p.point < 0) {
        tip.infoBox = InfoBoxUse::hide;
        return tip;
    }
    tip.infoBox = p.onSymbol ? InfoBoxUse::show : InfoBoxUse::framesOnly;
    tip.infoText = GetPointInfoText(p.point, p.part, false, true);
    tip.infoPoint = p.point;
    if (p.onSymbol) tip.pointer = ChartPointer::hand;
    // The value at the pointer's height, in the part of the region under the pointer.
    // A part without height has no value at any height; the tip then says 0.
    Single atPointer = 0;
    try {
        atPointer = YToValue(y, ChartPartOfRegion(hit.region));
    } catch (const BasicError&) {
    }
    tip.text = numberText(p.point) + "  " + GetPointInfoText(p.point, p.part, false, false) +
               "  (+ position=" + CStr(atPointer) + ")  ";
    return tip;
}

ChartTip fixedTip(ChartPointer pointer, const char* text) {
    ChartTip tip;
    tip.pointer = pointer;
    tip.text = text;
    return tip;
}

}  // namespace

// y matters only in the two data regions. In the label and comment rows a missing point returns
// early, leaving text empty and the box unused.
ChartTip TipForHit(const ChartHit& hit, Single y) {
    switch (hit.region) {
        case kRegionUpperData:
        case kRegionLowerData: return pointTip(hit, y);
        case kRegionTitle: return fixedTip(ChartPointer::pen, "Click for title menu");
        case kRegionAxisLabels: {
            ChartTip tip;
            tip.pointer = ChartPointer::upArrow;
            if (hit.point.point < 0) return tip;
            tip.text = numberText(hit.point.point) + "  Label=" + pointLabel(hit.point.point);
            tip.infoBox = InfoBoxUse::framesOnly;
            tip.infoPoint = hit.point.point;
            return tip;
        }
        case kRegionCommentRow: {
            ChartTip tip;
            if (hit.point.point < 0) return tip;
            tip.infoBox = InfoBoxUse::framesOnly;
            tip.infoPoint = hit.point.point;
            // A point without a comment keeps its frames but gets the standard pointer and no
            // text, so the eye appears only where there is a comment to view.
            if (HasPointLabel(hit.point.point) > 0) {
                tip.pointer = ChartPointer::eye;
                tip.text = "Click to view comment for " + pointLabel(hit.point.point);
            }
            return tip;
        }
        case kRegionHAxisTitle: return fixedTip(ChartPointer::pen, "Click for horizontal aixs title menu");
        case kRegionStatsText: return fixedTip(ChartPointer::arrow, "Click for statistics menu");
        case kRegionUpperVAxisTitle:
        case kRegionLowerVAxisTitle: return fixedTip(ChartPointer::pen, "Click for vertical aixs title menu");
        case kRegionUpperScale:
        case kRegionLowerScale: return fixedTip(ChartPointer::rightArrow, "Click for scale menu");
        case kRegionUpperDotPlot:
        case kRegionLowerDotPlot: return fixedTip(ChartPointer::arrow, "Click for dot plot menu");
        case kRegionLegend: return fixedTip(ChartPointer::arrow, "Click for legend menu");
        default: return fixedTip(ChartPointer::noDrop, "");  // none, and the footer
    }
}

// On a sub-group chart commentValue is the index of a single value, so it is turned into its
// sub-group before the comparison. The box thus stays open over the sub-group's point whichever of
// its values the comment belongs to.
bool CommentBoxStaysOpen(Integer commentValue, Integer pointUnderPointer) {
    const Integer point = workingChart().CType == kSubGroupChartType ? SubgroupOfPosition(commentValue) : commentValue;
    return point == pointUnderPointer;
}

// Data and label regions use the widths passed in for them; any other region, including none,
// falls through to barWidth.
Single StatusBarPlacingWidth(Integer region, Single longWidth, Single shortWidth, Single barWidth) {
    if (region == kRegionUpperData || region == kRegionLowerData) return longWidth;
    if (region == kRegionAxisLabels) return shortWidth;
    return barWidth;
}

}  // namespace vg
