// The chart files that the whole-run benchmarks hand the program: single measurements of the
// given number of points, labels 1 to n, in one split.
#pragma once

#include <string>

#include "varigram/chartfile/chart_file_writer.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"

namespace vg::bench {

// Writes the chart to path and returns path; seed varies its values and title.
inline std::string MakeBenchChart(const std::string& path, int seed, int points = 1000) {
    WorkingChart chart;
    SetNewChartDefaults(chart);
    chart.CType = -1;
    chart.TNVal = points - 1;
    ResizeChartArrays(chart);
    chart.Split[1] = chart.TNVal + 1;
    for (int i = 0; i < points; ++i) {
        chart.XData[i] = static_cast<float>(50 + ((i + seed) * 37 % 23) - 11);
        chart.XDataI[i] = -1;
        chart.HAxL[i] = std::to_string(i + 1);
    }
    chart.Title[0] = "Fill weight " + std::to_string(seed);
    WriteChartFile(path, chart);
    return path;
}

}  // namespace vg::bench
