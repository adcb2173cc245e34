// The chart that the drawing and printing benchmarks draw: single measurements about 50 with a slow
// wave and noise, one missing value, labels 1 to n, in one partition as a new chart has; and
// window messages that run as on the desktop (a real round of Qt's event loop).
#pragma once

#include <QCoreApplication>
#include <cmath>
#include <string>

#include "varigram/model/chart_arrays.h"
#include "varigram/model/new_chart_defaults.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/recalculate.h"

namespace vg::bench {

class DesktopLikeWindows : public HeadlessWindows {
public:
    void ProcessEvents() override { QCoreApplication::processEvents(); }
};

inline void makeFillWeightChart(Integer points) {
    WorkingChart& c = workingChart();
    resetWorkingChart();
    SetDefaultColoursAndFonts(c);
    c.CType = -1;
    c.TNVal = static_cast<Integer>(points - 1);
    c.GVMax = c.TNVal;
    ResizeChartArrays(c);
    unsigned state = 12345;
    for (Long i = 0; i <= c.TNVal; ++i) {
        state = state * 1103515245u + 12345u;
        const double noise = static_cast<double>((state >> 8) % 1000) / 1000.0 - 0.5;
        c.XData[i] = static_cast<Single>(50 + 2 * std::sin(i / 500.0) + 3 * noise);
        c.XDataI[i] = -1;
        c.HAxL[i] = std::to_string(i + 1);
        c.Symbol[i] = -1;
        c.PointColour[i] = -1;
    }
    c.XDataI[points / 2] = 0;
    c.NumPartitions = 1;
    c.SplitP = 1;
    c.Split[0] = 0;
    c.Split[1] = static_cast<Integer>(c.GVMax + 1);
    c.Title[0] = "Fill weight";
    c.VAxis[0] = "Grams";
    c.VAxis[1] = "Moving range";
    for (Integer g = 0; g <= 1; ++g) c.blnMaxScaleValueAuto[g] = c.blnMinScaleValueAuto[g] = false;
    RecalculateWithAutoScales(c, kRecalcFreshScale + kRecalcLimits);
}

}  // namespace vg::bench
