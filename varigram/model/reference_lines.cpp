/*
 * Works out which points a split, a tolerance pair or a reference-line segment covers, and builds
 * the texts for them. Pairs and segments store just their last point, so the two reach tests
 * derive the first point from the entry before and hand both bounds to one shared overlap test.
 * These functions read the chart passed in, except the segment label, which reads the working
 * chart itself.
 */
#include "varigram/model/reference_lines.h"

#include "runtime/number_text.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/number_formats.h"

namespace vg {

namespace {

// Whether [first, last] and [a, b] overlap, every bound inclusive.
bool overlaps(Long first, Long last, Long a, Long b) {
    return (a <= first && first <= b) || (a <= last && last <= b) || (first <= a && a <= last) ||
           (first <= b && b <= last);
}

}  // namespace

Integer LastChartPoint(const WorkingChart& chart) {
    return chart.CType == kSubGroupChartType ? chart.NSam : chart.TNVal;
}

Integer GetSplitOfPoint(const WorkingChart& chart, Integer p) {
    // Split s runs from Split[s - 1] up to the point before Split[s]: with bounds 0, 10 and 25,
    // point 9 is in split 1 and point 10 in split 2.
    for (Integer s = 1; s <= chart.SplitP; ++s)
        if (chart.Split[s - 1] <= p && p <= chart.Split[s] - 1) return s;
    return 1;
}

Single InterpolateLinear(Single x, Single x1, Single y1, Single x2, Single y2) {
    // Equal x values would make the division below one by zero.
    if (x1 == x2) return y1;
    return static_cast<Single>(y1 + (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1) *
                                        (static_cast<double>(x) - x1));
}

bool HasTolerancesOrTarget(const WorkingChart& chart) {
    return chart.intNumberTolerancePairs1Based >= 1 || chart.blnTargetWithin;
}

bool ToleranceAppliesToRange(const WorkingChart& chart, Integer k, Integer a, Integer b) {
    // Pair 1 starts at point 0, a later one just after the pair before it: if pair 1 ends at 9 and
    // pair 2 at 19, pair 2 covers 10 to 19.
    const Long first = k == 1 ? 0 : chart.intTolUntilHaxL[k - 1] + 1;
    const Integer until = chart.intTolUntilHaxL[k];
    const Long last = until == -1 ? LastChartPoint(chart) : until;
    return overlaps(first, last, a, b);
}

bool RefLineSegmentAppliesToRange(const WorkingChart& chart, Integer g, Integer k, Integer a, Integer b) {
    const Long first = k == 1 ? 0 : chart.intRefLineSegmentUntilHaxL(g, k - 1) + 1;
    const Integer until = chart.intRefLineSegmentUntilHaxL(g, k);
    const Long last = until == -1 ? LastChartPoint(chart) : until;
    return overlaps(first, last, a, b);
}

std::string UpperToleranceText(const WorkingChart& chart, Integer k) { return "UT=" + CStr(chart.sngUppTol[k]); }

std::string LowerToleranceText(const WorkingChart& chart, Integer k) { return "LT=" + CStr(chart.sngLowTol[k]); }

std::string RefLineSegmentLabel(Integer g, Integer k) {
    const WorkingChart& chart = workingChart();
    const Single start = chart.sngRefLineValueAtStartOfSegment(g, k);
    // A sloping segment has no single value to print, so the two ends must match exactly.
    if (!chart.blnSegmentUsed(g, k) || start != chart.sngRefLineValueAtEndOfSegment(g, k)) return "";
    return chart.strRefLineText[g] + "=" + FormatNumberForDisplay(kGeneralNumberFormat, start, false);
}

}  // namespace vg
