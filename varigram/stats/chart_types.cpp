/*
 * Turns a chart's type code and flags into the names shown for it and its two parts, and fills the
 * per-point symbols from the chart's pattern text. The naming functions work from their arguments
 * alone and change nothing. The symbol functions write to the chart: each point picks a pattern
 * character, whose code is then mapped to a symbol number.
 */
#include "varigram/stats/chart_types.h"

#include <cstdlib>

#include "varigram/model/symbols.h"

namespace vg {

std::string ChartTypeDisplayName(Integer intChartType, Integer intMedFlag, Integer intSubGpSd) {
    const bool median = intMedFlag != 0;
    // Tested before the switch because a positive code is itself the sample size, not one of the
    // named types.
    if (intChartType >= 1) return "Defectives (n=" + std::to_string(intChartType) + ")";
    switch (intChartType) {
        case chart_type::kRun: return median ? "Run Chart (Median)" : "Run Chart";
        case chart_type::kSingleMeasurements: return median ? "Single Measurements (Median)" : "Single Measurements";
        case chart_type::kC: return "c Chart";
        case chart_type::kSubgroup:
            // The median flag outranks the S.D. flag, so a sub-group chart with both set is named
            // as a median chart.
            if (median) return "Sub-group (Median)";
            return intSubGpSd != 0 ? "Sub-group (S.D.)" : "Sub-group";
        case chart_type::kP: return "p Chart ";
        case chart_type::kU: return "u Chart ";
        case chart_type::kLinearTrend: return "Linear Trend";
        case chart_type::kCusum: return "Cusum";
        default: return "";
    }
}

std::string GetChartPartName(Integer blnAccelerator, Integer intPart, Integer intChartType, Integer intMedFlag,
                             Integer intSubGpSd, Integer blnResiduals) {
    std::string name;
    if (intChartType == chart_type::kSubgroup) {
        if (intPart == 0)
            name = intMedFlag != 0 ? "Median Chart" : "Mean Chart";
        else
            name = intSubGpSd != 0 ? "S.D. Chart" : "Range Chart";
    } else if (intChartType == chart_type::kSingleMeasurements) {
        if (intPart == 0)
            name = "Measurements Chart";
        else
            name = blnResiduals != 0 ? "Residuals Chart" : "Moving Range Chart";
    }
    if (!name.empty() && blnAccelerator != 0) {
        const std::size_t at = name.find('C');
        if (at != std::string::npos) name.insert(at, "&");
    }
    return name;
}

std::string GetChartPartNameForCurrent(const WorkingChart& chart, Integer blnAccelerator, Integer intPart,
                                       bool cyclicLimitsInUse) {
    // With cyclic limits in force the lower chart of single measurements holds residuals instead
    // of moving ranges, hence the flag passed on here.
    return GetChartPartName(blnAccelerator, intPart, chart.CType, chart.MedFlag, chart.SubGpSd,
                            toFlag(cyclicLimitsInUse));
}

bool HasLowerChart(Integer chartType) {
    return chartType == chart_type::kSubgroup || chartType == chart_type::kSingleMeasurements;
}

bool IsCapabilityAllowed(const WorkingChart& chart) {
    return chart.MedFlag == 0 &&
           (chart.CType == chart_type::kSubgroup || chart.CType == chart_type::kSingleMeasurements);
}

bool IsCapabilityAllowed() { return IsCapabilityAllowed(workingChart()); }

Integer SymbolFromPatternCode(Integer code) {
    int c = code;
    if (c < 32) c = 131;
    if (c > 130) {
        c -= 130;
        // Codes above 230 fold back through a negative number: 232 gives 102, then -2, and the
        // absolute value below makes it 2.
        if (c > 100) c = 100 - c;
    }
    c = std::abs(c);
    // Results 13 to 32 fall back to 1, so a blank (32) and code 150 (20 after the subtraction)
    // both give 1.
    if (c == 0 || (c >= 13 && c <= 32)) c = 1;
    return static_cast<Integer>(c);
}

void ApplySymbolSequence(WorkingChart& chart, Integer intFirst, Integer intLast, bool blnRelative) {
    // Must come before the length is taken, since a zero length would make the remainder below a
    // division by zero.
    if (chart.Symb.empty()) chart.Symb = DefaultSymbolSequence();
    const Long length = Long(chart.Symb.size());
    // With a three-character pattern and intFirst 5, point 5 takes the first character when
    // relative, otherwise the third (5 Mod 3 + 1).
    const Long offset = blnRelative ? intFirst : 0;
    for (Long i = intFirst; i <= intLast; ++i) {
        // The remainder of a whole-number division, as Mod gives it (negative for i < offset).
        const Long position = (i - offset) % length + 1;
        chart.Symbol[i] = SymbolFromPatternCode(Integer(SymbolSequenceCode(chart.Symb, std::size_t(position - 1))));
    }
}

void ApplySymbolSequence(Integer intFirst, Integer intLast, bool blnRelative) {
    ApplySymbolSequence(workingChart(), intFirst, intLast, blnRelative);
}

}  // namespace vg
