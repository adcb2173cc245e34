/*
 * Turns the values of the chart part GType into the figures a histogram or frequency diagram is
 * drawn from, and into the text lines under it. The evaluation first picks values and flags, then
 * works out count, mean, extremes and standard deviation. The helper steps after that fill one
 * shared HistogramData and depend on their order: the scale needs mean, spread and extremes, the
 * classes need the scale ends and step count, the counting needs the class bounds, and the height
 * needs the counts. The text lines are built separately from the finished data.
 */
#include "varigram/panels/histogram/histogram_data.h"

#include <algorithm>
#include <cmath>

#include "runtime/conversions.h"
#include "varigram/model/chart_services.h"
#include "varigram/model/number_formats.h"
#include "varigram/model/part_scale.h"
#include "varigram/model/reference_lines.h"
#include "varigram/panels/logic/capability_indices.h"
#include "varigram/panels/logic/normal_cdf.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/chart_types.h"
#include "varigram/stats/normality.h"
#include "varigram/stats/scale.h"

namespace vg {

namespace {

constexpr Single kPi = 3.1415927f;

// Stricter than the "flag is 0" tests elsewhere: a flag that is neither 0 nor kTrue keeps its
// value out of count, mean, standard deviation and normality test, yet the value still widens
// sngMin and sngMax and is counted in a class.
bool good(Integer flag) { return flag == kTrue; }

// Value i of the mode and its flag.
void selectValue(const WorkingChart& c, const HistogramMode& mode, Integer i, Single& value, Integer& flag) {
    const Integer part = c.GType;
    switch (c.CType) {
        case chart_type::kSubgroup:
            if (mode.plottedValues) {
                // The two chart parts alternate in RData, so sub-group 3 has its part 0 value at
                // index 6 and its part 1 value at index 7. Both share the one flag at index 3.
                value = c.RData[2 * i + part];
                flag = c.RDataI[i];
            } else {
                value = c.XData[i];
                flag = c.XDataI[i];
            }
            return;
        case chart_type::kP:
        case chart_type::kU:
            value = c.GV[i];
            flag = c.PGVI[i];
            return;
        case chart_type::kCusum:
            value = c.GV[i];
            flag = c.XDataI[i];
            return;
        case chart_type::kSingleMeasurements:
            if (part == 0) {
                value = c.XData[i];
                flag = c.XDataI[i];
            } else if (i == 0) {
                value = 0;  // no moving range ends at the first value
                flag = 0;
            } else {
                // The range ending at value i is stored one place earlier: value 1 reads RData[0].
                // Index 0 was handled above, so the subtraction never reaches -1.
                value = c.RData[i - 1];
                flag = c.RDataI[i - 1];
            }
            return;
        default:
            value = c.XData[i];
            flag = c.XDataI[i];
            return;
    }
}

// The ranges and standard deviations of the lower part are no spread about a mean: neither
// the three-sigma lines nor the normal curve apply to them.
bool lowerPartOfSpreads(const WorkingChart& c, const HistogramMode& mode) {
    if (c.GType != 1) return false;
    // With plottedValues off, selectValue delivers a sub-group chart's individual data even for
    // part 1, so such a diagram keeps its three-sigma lines.
    return c.CType == chart_type::kSingleMeasurements || (c.CType == chart_type::kSubgroup && mode.plottedValues);
}

// The scale of one chart part, put back on every way out.
class BorrowedScale {
public:
    // Takes the copy before chooseScale overwrites anything. The destructor writes it back, also
    // when CalculateScale throws.
    BorrowedScale(WorkingChart& c, Integer part) : c_(c), part_(part), kept_(PartScale::Of(c, part)) {}
    ~BorrowedScale() { kept_.Into(c_, part_); }
    BorrowedScale(const BorrowedScale&) = delete;
    BorrowedScale& operator=(const BorrowedScale&) = delete;

private:
    WorkingChart& c_;
    Integer part_;
    PartScale kept_;
};

// CalculateScale works on the chart itself, so the wanted range is lent to the chart's arrays and
// the outcome is copied into d before the borrowed scale is put back. With mean 10, SD 1 and a
// largest value of 12, a histogram asks for an upper end of 13, a frequency diagram for 12.
void chooseScale(WorkingChart& c, const HistogramMode& mode, HistogramData& d) {
    const Integer p = c.GType;
    const BorrowedScale borrowed(c, p);
    c.sngMaxScaleValue[p] = d.sngMean + 3 * d.sngSD;
    c.sngMinScaleValue[p] = d.sngMean - 3 * d.sngSD;
    // A histogram's scale spans at least the mean plus and minus three standard deviations; a
    // frequency diagram's only the data.
    if (d.sngMax > c.sngMaxScaleValue[p] || !mode.histogram) c.sngMaxScaleValue[p] = d.sngMax;
    if (d.sngMin < c.sngMinScaleValue[p] || !mode.histogram) c.sngMinScaleValue[p] = d.sngMin;
    c.blnMaxScaleValueAuto[p] = true;
    c.blnMinScaleValueAuto[p] = true;
    CalculateScale(c);
    d.sngScaleMin = c.sngMinScaleValue[p];
    const Single scaleMax = c.sngMaxScaleValue[p];
    d.sngExponent = c.pt[p];
    d.sngStep = c.Rstp[p] * c.Pr[p];
    d.intSteps = CInt(c.Rtim[p]);
    d.intLabelEvery = CInt(c.Rtim1[p]);
    const double power = DecimalPower(static_cast<int>(d.sngExponent));
    // The ends are multiplied into data units because classes and values are compared in those;
    // sngScaleMin and sngStep stay in display units.
    d.sngUpper = static_cast<Single>(scaleMax * power);
    d.sngLower = static_cast<Single>(d.sngScaleMin * power);
}

void makeClasses(const HistogramMode& mode, HistogramData& d) {
    const Single range = d.sngUpper - d.sngLower;
    Single start = 0;
    if (!mode.histogram) {
        d.intLastClass = d.intSteps;
        d.sngClassWidth = range / static_cast<Single>(d.intSteps);
        // Starting half a width low centres each bar on its tick. A scale from 0 to 10 in 5 steps
        // gives width 2, bounds -1, 1, 3 up to 11, and six classes around 0, 2 up to 10.
        start = d.sngLower - d.sngClassWidth / 2;
    } else {
        // m columns for m x m - m + 1 to m x m + m good values.
        const Integer columns = static_cast<Integer>(Int(std::sqrt(static_cast<double>(d.intCount)) + 0.5));
        // Twelve values from 2 to 14 give 3 columns, so the last class is 2, the width 4 and the
        // bounds 2, 6, 10, 14.
        d.intLastClass = static_cast<Integer>(columns - 1);
        d.sngClassWidth = (d.sngMax - d.sngMin) / static_cast<Single>(columns);
        start = d.sngMin;
    }
    d.sngBounds.redim(-1, d.intLastClass);
    d.intClassCounts.redim(0, d.intLastClass);
    d.sngBounds[-1] = start;
    for (Integer j = 0; j <= d.intLastClass; ++j) {
        d.sngBounds[j] = d.sngBounds[j - 1] + d.sngClassWidth;
        d.intClassCounts[j] = 0;
    }
    // Adding the width repeatedly in Single can end just below the largest value, which would then
    // fall in no class; the last bound is raised to take it in.
    if (d.sngBounds[d.intLastClass] < d.sngMax) d.sngBounds[d.intLastClass] = d.sngMax;
    // The drawn range covers both scale and classes, since a frequency diagram's outer bars reach
    // half a width beyond the scale ends.
    d.sngLo = std::min(d.sngBounds[-1], d.sngLower);
    d.sngHi = std::max(d.sngBounds[d.intLastClass], d.sngUpper);
    d.sngSpan = d.sngHi - d.sngLo;
}

// Classes are open on the left and closed on the right; the lowest boundary belongs to the
// first class.
void countValues(HistogramData& d) {
    for (Integer i = d.intFirst; i <= d.intLast; ++i) {
        if (d.intFlags[i] == 0) continue;
        const Single v = d.sngValues[i];
        bool counted = false;
        for (Integer j = 0; j <= d.intLastClass; ++j) {
            // With bounds 2, 6, 10 a value of 6 goes to class 0, not class 1. If the values are
            // all equal, the histogram's width is 0 and only the second condition holds, so they
            // land in class 0.
            if ((d.sngBounds[j - 1] < v && v <= d.sngBounds[j]) || (j == 0 && v == d.sngBounds[-1])) {
                ++d.intClassCounts[j];
                counted = true;
            }
        }
        if (!counted) ShowMessageBox(TrimText(v) + " not included. Contact SLEVO.", kBoxOk);
    }
}

void workOutHeight(HistogramData& d) {
    d.intMaxCount = 0;
    Long total = 0;
    for (Integer j = 0; j <= d.intLastClass; ++j) {
        d.intMaxCount = std::max(d.intMaxCount, d.intClassCounts[j]);
        total += d.intClassCounts[j];
    }
    // Scaling the normal density by this area puts the curve on the same footing as the bars. For
    // 100 counted values, width 2 and SD 4 the area is 200 and the peak about 19.95, so a tallest
    // bar of 18 is overruled and the plot height stands for 20.
    d.sngArea = static_cast<Single>(total) * d.sngClassWidth;
    // Leaving here also avoids dividing by a zero standard deviation.
    if (!d.CurveDrawable()) return;
    d.sngPeakFactor = 1 / d.sngSD / std::sqrt(2 * kPi);
    const Single peak = d.sngPeakFactor * d.sngArea;
    if (peak > d.intMaxCount) d.intMaxCount = static_cast<Integer>(std::ceil(peak));
}

std::string numberText(Single value) { return FormatNumberForDisplay(kGeneralNumberFormat, value, false); }

std::string normalityLine(const HistogramData& d) {
    // NormalityTest gets the good values packed without gaps from index 1, with m as their number.
    BoundedArray<Single> values(1, std::max<Integer>(d.intCount, 1));
    Long m = 0;
    for (Integer i = d.intFirst; i <= d.intLast; ++i)
        if (good(d.intFlags[i])) values[++m] = d.sngValues[i];
    Single distance = 0;
    Single critical = 0;
    const bool normal = NormalityTest(values, m, distance, critical);
    const std::string verdict = normal ? "For practical purposes, data appears approximately NORMAL "
                                         "(no evidence of 'non-normality' with a 5% chance of error)"
                                       : "Data probably NOT normal  (with a 5% chance of error)";
    return verdict + "; Data size=" + std::to_string(m);
}

// Only the last tolerance pair counts, whatever stretch of points each pair covers.
std::string capabilityLine(const WorkingChart& c, const HistogramData& d) {
    if (!HasTolerancesOrTarget(c) || c.blnTargetWithin) return {};
    // Pairs are numbered from 1, so their count is also the index of the last one.
    const Integer k = c.intNumberTolerancePairs1Based;
    if (k < 1) return {};
    std::string line;
    if (c.blnLowTolSet[k]) line += "Low Tol=" + TrimText(c.sngLowTol[k]) + "   ";
    if (c.blnUppTolSet[k]) line += "Upp Tol=" + TrimText(c.sngUppTol[k]) + "   ";
    const std::optional<CapabilityIndices> indices = ComputeCapabilityIndices(c, k, d.sngMean, d.sngSD);
    if (!indices) return line + "   ";
    line += "(";
    // Cp is optional and left out when absent, while Cpk is printed whenever indices exist.
    if (indices->cp) line += "Cp=" + FormatTwoDecimals(static_cast<Single>(*indices->cp)) + " ";
    line += "Cpk=" + FormatTwoDecimals(static_cast<Single>(indices->cpk));
    if (c.blnZFactor) line += " Z-Factor=" + FormatTwoDecimals(static_cast<Single>(indices->zFactor));
    return line + "  [Based on Mean +/- 3SD]" + ")" + "   ";
}

}  // namespace

Integer HistogramLastIndex(const WorkingChart& c, const HistogramMode& mode) {
    // Must match the indexing in selectValue: sub-group statistics run by sub-group, the other
    // cases by single value. The index is inclusive.
    return c.CType == chart_type::kSubgroup && mode.plottedValues ? c.NSam : c.TNVal;
}

std::optional<HistogramData> EvaluateHistogramData(WorkingChart& c, const HistogramMode& mode) {
    HistogramData d;
    d.blnHistogram = mode.histogram;
    d.intFirst = 0;
    d.intLast = HistogramLastIndex(c, mode);
    d.sngValues.redim(d.intFirst, d.intLast);
    d.intFlags.redim(d.intFirst, d.intLast);
    for (Integer i = d.intFirst; i <= d.intLast; ++i) selectValue(c, mode, i, d.sngValues[i], d.intFlags[i]);

    double sum = 0;
    for (Integer i = d.intFirst; i <= d.intLast; ++i) {
        if (!good(d.intFlags[i])) continue;
        ++d.intCount;
        sum += d.sngValues[i];
    }
    // Two good values are also the least for which the divisor n - 1 below is not zero.
    if (d.intCount < 2) {
        ShowMessageBox(kInsufficientDataMessage, kBoxOk);
        return std::nullopt;
    }
    d.sngMean = static_cast<Single>(sum / d.intCount);

    bool first = true;
    for (Integer i = d.intFirst; i <= d.intLast; ++i) {
        if (d.intFlags[i] == 0) continue;
        const Single v = d.sngValues[i];
        // The first accepted value seeds both extremes; starting from the initial 0 would give
        // data from 5 to 9 a minimum of 0.
        if (first || v < d.sngMin) d.sngMin = v;
        if (first || v > d.sngMax) d.sngMax = v;
        first = false;
    }

    double squares = 0;
    for (Integer i = d.intFirst; i <= d.intLast; ++i) {
        if (!good(d.intFlags[i])) continue;
        const double deviation = static_cast<double>(d.sngValues[i]) - d.sngMean;
        squares += deviation * deviation;
    }
    // Sample standard deviation: 2, 4 and 6 have mean 4 and squares summing to 8, so 8 / 2 gives
    // an SD of 2.
    d.sngSD = static_cast<Single>(std::sqrt(squares / (d.intCount - 1)));

    if (mode.histogram) {
        d.blnSigmaLines = !lowerPartOfSpreads(c, mode);
        d.blnCurve = mode.normalCurve && d.blnSigmaLines;
    } else {
        d.blnSigmaLines = false;
        // A frequency diagram gets the curve whenever asked, even for ranges, where a histogram
        // suppresses it.
        d.blnCurve = mode.normalCurve;
    }

    chooseScale(c, mode, d);
    makeClasses(mode, d);
    countValues(d);
    workOutHeight(d);
    return d;
}

HistogramStatsLines BuildHistogramStatsLines(const WorkingChart& c, const HistogramData& d) {
    HistogramStatsLines lines;
    lines.statistics = "Mean=" + numberText(d.sngMean) + "   S.D.=" + numberText(d.sngSD);
    if (d.blnSigmaLines) {
        lines.statistics += "   => Mean-3SD=" + numberText(d.sngMean - 3 * d.sngSD) +
                            " , Mean+3SD=" + numberText(d.sngMean + 3 * d.sngSD);
    }
    if (d.blnHistogram) {
        lines.statistics += " , #Columns=" + std::to_string(d.intLastClass + 1) + " (Based on \"Sqr(n)\")";
    }
    // Tests the request rather than CurveDrawable, so the verdict is printed even when a zero
    // spread leaves no curve to draw.
    if (d.blnCurve) lines.normality = normalityLine(d);
    lines.capability = capabilityLine(c, d);
    return lines;
}

}  // namespace vg
