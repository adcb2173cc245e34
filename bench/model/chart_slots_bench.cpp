// Storing the working chart into its slot and loading it back: every switch between charts
// (tabs, printing many charts, harmonising, batch runs) pays for this pair.
#include <benchmark/benchmark.h>

#include <string>

#include "varigram/model/chart_arrays.h"
#include "varigram/model/chart_slots.h"
#include "varigram/model/core_state.h"
#include "varigram/model/working_chart.h"

namespace {

using namespace vg;

// A full run chart of 32000 values with labels, comments, symbols and point-by-point limits.
void fillFullChart(Integer CType) {
    resetWorkingChart();
    resetCoreState();
    resetChartSlots();
    WorkingChart& w = workingChart();
    w.CType = CType;
    w.TNVal = 31999;
    w.GVMax = 31999;
    ResizeChartArrays(w);
    for (Long i = 0; i <= w.TNVal; ++i) {
        w.XData[i] = static_cast<Single>(i % 97) + 0.5f;
        w.XDataI[i] = kTrue;
        w.RData[i] = static_cast<Single>(i % 13);
        w.RDataI[i] = kTrue;
        w.HAxL[i] = std::to_string(i + 1);
        w.Comments[i] = i % 10 == 0 ? "checked by the night shift" : "";
        w.Symbol[i] = 1;
        w.PointColour[i] = -1;
        w.GV[i] = w.XData[i];
        w.PGVI[i] = kTrue;
        for (Long p = 0; p <= 1; ++p) {
            w.PointStatsUcl(i, p) = 60;
            w.PointStatsLcl(i, p) = 10;
            w.PointStatsCentre(i, p) = 35;
            w.PointStatsblnUclVisible(i, p) = true;
            w.PointStatsblnLclVisible(i, p) = true;
            w.PointStatsblnCentreVisible(i, p) = true;
        }
    }
    StoreChartInSlot(0);
}

void BM_StoreAndLoadFullChart(benchmark::State& state) {
    fillFullChart(static_cast<Integer>(state.range(0)));
    for (auto _ : state) {
        StoreChartInSlot(0);
        LoadChartFromSlot(0);
        benchmark::DoNotOptimize(workingChart().XData[31999]);
    }
}
// 0: run chart; -7: cusum chart, which also carries its plotted values.
BENCHMARK(BM_StoreAndLoadFullChart)->Arg(0)->Arg(-7)->Unit(benchmark::kMicrosecond);

// Switching between two full charts: each store and load resizes the arrays of the other.
void BM_SwitchBetweenTwoFullCharts(benchmark::State& state) {
    fillFullChart(0);
    ChartSlots().addSlot();
    workingChart().Title[0] = "second";
    StoreChartInSlot(1);
    Integer current = 1;
    for (auto _ : state) {
        StoreChartInSlot(current);
        current = static_cast<Integer>(1 - current);
        LoadChartFromSlot(current);
        benchmark::DoNotOptimize(workingChart().Title[0]);
    }
}
BENCHMARK(BM_SwitchBetweenTwoFullCharts)->Unit(benchmark::kMicrosecond);

}  // namespace
