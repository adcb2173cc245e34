// What a histogram or frequency diagram of the working chart shows, worked out before anything
// is drawn: the values counted, their mean and spread, the horizontal scale, the classes with
// their counts, the height of the normal curve, and the three lines of statistics under it.
#pragma once

#include <optional>
#include <string>

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/working_chart.h"

namespace vg {

// What is drawn: of the values the chart plots (sub-group charts: the sub-group statistics) or
// of the individual data; a histogram (classes from the square root of the count) or a
// frequency diagram (one bar per scale tick); with the fitted normal curve or without.
struct HistogramMode {
    bool plottedValues = true;
    bool histogram = true;
    bool normalCurve = false;
};

struct HistogramData {
    Integer intFirst = 0;
    Integer intLast = 0;
    BoundedArray<Single> sngValues{0, 0};
    BoundedArray<Integer> intFlags{0, 0};
    Integer intCount = 0;  // good values (flag True)
    Single sngMean = 0;
    Single sngSD = 0;
    Single sngMin = 0;  // over every value with a flag other than 0
    Single sngMax = 0;
    bool blnHistogram = true;    // classes, not one bar per tick
    bool blnSigmaLines = false;  // the Mean+3SD and Mean-3SD lines and texts
    bool blnCurve = false;       // the normal curve and the normality verdict
    // The scale in display units, as the scale calculation chose it.
    Single sngScaleMin = 0;
    Single sngStep = 0;
    Integer intSteps = 0;
    Integer intLabelEvery = 1;
    Single sngExponent = 0;
    // Its ends in data units.
    Single sngLower = 0;
    Single sngUpper = 0;
    // Classes: class j covers sngBounds(j - 1) to sngBounds(j).
    Integer intLastClass = 0;
    Single sngClassWidth = 0;
    BoundedArray<Single> sngBounds{-1, 0};
    BoundedArray<Integer> intClassCounts{0, 0};
    // The range drawn across.
    Single sngLo = 0;
    Single sngHi = 0;
    Single sngSpan = 0;
    Integer intMaxCount = 0;   // the count the full plot height stands for
    Single sngArea = 0;        // sum of the class counts times the class width
    Single sngPeakFactor = 0;  // 1 / (SD x root of 2 pi), with the curve

    // The curve can be drawn only about a spread above 0.
    bool CurveDrawable() const { return blnCurve && sngSD > 0; }
};

inline constexpr const char* kInsufficientDataMessage = "Insufficient data";

// The figures of chart part GType of the working chart, over all its values whatever its splits
// and partitions. Fewer than two good values show "Insufficient data" and give none: nothing is
// to be drawn then. The chart's scale arrays are the same afterwards, also when the scale
// calculation fails (its error then reaches the caller).
std::optional<HistogramData> EvaluateHistogramData(WorkingChart& chart, const HistogramMode& mode);

// The lines printed under the diagram: the statistics line, the normality line (empty without
// the curve) and the tolerance and capability line (empty without tolerances).
struct HistogramStatsLines {
    std::string statistics;
    std::string normality;
    std::string capability;
};
HistogramStatsLines BuildHistogramStatsLines(const WorkingChart& chart, const HistogramData& data);

// The index of the last value the mode counts (the first is 0).
Integer HistogramLastIndex(const WorkingChart& chart, const HistogramMode& mode);

}  // namespace vg
