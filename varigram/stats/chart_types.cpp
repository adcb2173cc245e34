#include "varigram/stats/chart_types.h"

namespace vg {

std::string ChartTypeDisplayName(Integer intChartType, Integer intMedFlag, Integer intSubGpSd) {
    const bool median = intMedFlag != 0;
    if (intChartType >= 1) return "Defectives (n=" + std::to_string(intChartType) + ")";
    switch (intChartType) {
        case chart_type::kRun:
            return median ? "Run Chart (Median)" : "Run Chart";
        case chart_type::kSingleMeasurements:
            return median ? "Single Measurements (Median)" : "Single Measurements";
        case chart_type::kC:
            return "c Chart";
        case chart_type::kSubgroup:
            if (median) return "Sub-group (Median)";
            return intSubGpSd != 0 ? "Sub-group (S.D.)" : "Sub-group";
        case chart_type::kP:
            return "p Chart ";
        case chart_type::kU:
            return "u Chart ";
        case chart_type::kLinearTrend:
            return "Linear Trend";
        case chart_type::kCusum:
            return "Cusum";
        default:
            return "";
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

}  // namespace vg
