// Recalculating a full single-measurement chart and a full sub-group chart, limits included.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/settings/user_settings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/point_values.h"
#include "varigram/stats/recalculate.h"

namespace {

using namespace vg;

// n values of a wavy process with some noise, all in use, in one split, automatic scales.
WorkingChart fullChart(Integer type, Long values, Integer nsam) {
    WorkingChart c;
    c.CType = type;
    // TNVal and NSam hold last indexes, not counts: 32000 values give 31999. Both are set before
    // the arrays are sized, since the chart is all that ResizeChartArrays is given.
    c.TNVal = static_cast<Integer>(values - 1);
    c.NSam = nsam;
    ResizeChartArrays(c);
    for (Long i = 0; i < values; ++i) {
        c.XData[i] = static_cast<Single>(50 + 5 * std::sin(i * 0.01) + ((i * 7919) % 13) * 0.3);
        c.XDataI[i] = kTrue;
    }
    c.GVMax = type == kSubGroupChartType ? nsam : c.TNVal;
    // The sub-group's point values come from its measurements, so this has to follow the loop that
    // fills XData and XDataI.
    if (type == kSubGroupChartType)
        for (Integer g = 0; g <= nsam; ++g) DerivePointValues(c, g);
    c.SplitP = 1;
    c.Split[0] = 0;
    // One past the last point: 32000 for the single measurements, 6400 for the sub-groups.
    c.Split[1] = static_cast<Integer>(c.GVMax + 1);
    for (Integer g = 0; g <= 1; ++g) {
        c.blnMaxScaleValueAuto[g] = true;
        c.blnMinScaleValueAuto[g] = true;
    }
    return c;
}

void recalculate(benchmark::State& state, WorkingChart c) {
    installUserSettings(std::make_shared<MemoryUserSettings>());
    ScaleEndModes upper(0, 1), lower(0, 1);
    for (auto _ : state) {
        // Set again before each call, so that every pass asks for the same scale ends whatever the
        // last one left here.
        upper[0] = upper[1] = lower[0] = lower[1] = kScaleEndFit;
        RecalculateChart(c, kRecalcLimits, upper, lower);
        benchmark::DoNotOptimize(c.Ucl(1, 0));
    }
}

void BM_RecalculateSingleMeasurements32000(benchmark::State& state) { recalculate(state, fullChart(-1, 32000, 0)); }
// The last sub-group index of 6399 makes 6400 sub-groups, and 32000 / 6400 gives 5 values in each.
void BM_RecalculateSubgroups6400x5(benchmark::State& state) { recalculate(state, fullChart(-3, 32000, 6399)); }

BENCHMARK(BM_RecalculateSingleMeasurements32000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecalculateSubgroups6400x5)->Unit(benchmark::kMicrosecond);

}  // namespace
