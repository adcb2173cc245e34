// Which split holds a point, interpolation, and the reach and texts of tolerance pairs
// and reference-line segments.
#pragma once

#include <string>

#include "runtime/basic_types.h"
#include "varigram/model/working_chart.h"

namespace vg {

// The chart's last point: NSam for a sub-group chart, TNVal otherwise.
Integer LastChartPoint(const WorkingChart& chart);

// The first split holding point p; 1 when none does.
Integer GetSplitOfPoint(const WorkingChart& chart, Integer p);

// y at x on the line through (x1, y1) and (x2, y2); y1 when x1 = x2.
Single InterpolateLinear(Single x, Single x1, Single y1, Single x2, Single y2);

bool HasTolerancesOrTarget(const WorkingChart& chart);

// Whether tolerance pair k (1 to 10), or segment k of reference line g, reaches into the
// points first to last (inclusive). An until point of -1 stands for the chart's last point.
bool ToleranceAppliesToRange(const WorkingChart& chart, Integer k, Integer first, Integer last);
bool RefLineSegmentAppliesToRange(const WorkingChart& chart, Integer g, Integer k, Integer first, Integer last);

// "UT=12.5" and "LT=..." with the general text of the tolerance.
std::string UpperToleranceText(const WorkingChart& chart, Integer k);
std::string LowerToleranceText(const WorkingChart& chart, Integer k);

// For a segment in use whose ends are equal: the line's text, "=" and the value in the
// working chart's general number format ("Target=3"); empty for any other segment.
std::string RefLineSegmentLabel(Integer g, Integer k);

}  // namespace vg
