// Handing a whole chart to an add-on's data object and taking it back: every add-on call pays
// for this pair before and after the add-on's own work.
#include <benchmark/benchmark.h>

#include <string>

#include "shared/addon_contract/addon_data_object.h"
#include "varigram/addons/chart_transmission.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/working_chart.h"

namespace {

using namespace vg;

// A full chart of 32000 values with labels and comments.
WorkingChart fullChart(Integer type) {
    WorkingChart c;
    c.CType = type;
    c.TNVal = 31999;
    c.GVMax = 31999;
    c.NumGraphText = 3;
    ResizeChartArrays(c);
    for (Long i = 0; i <= c.TNVal; ++i) {
        c.XData[i] = static_cast<Single>(i % 97) + 0.5f;
        c.XDataI[i] = kTrue;
        c.RData[i] = static_cast<Single>(i % 13);
        c.RDataI[i] = kTrue;
        c.HAxL[i] = std::to_string(i + 1);
        c.Comments[i] = i % 10 == 0 ? "checked by the night shift" : "";
        c.GV[i] = c.XData[i];
        c.PGVI[i] = kTrue;
    }
    return c;
}

void BM_SendAndReadBackFullChart(benchmark::State& state) {
    WorkingChart chart = fullChart(static_cast<Integer>(state.range(0)));
    AddOnDataObject data({"Bench", "", "", {}});
    for (auto _ : state) {
        SendChartGroups(chart, data, {1, 32000});
        ReadChartGroups(chart, data);
        benchmark::DoNotOptimize(chart.XData[31999]);
    }
}
// 0: run chart; -1: single measurements (moving ranges derived on reading); -7: cusum chart,
// which also carries its plotted values.
BENCHMARK(BM_SendAndReadBackFullChart)->Arg(0)->Arg(-1)->Arg(-7)->Unit(benchmark::kMillisecond);

}  // namespace
