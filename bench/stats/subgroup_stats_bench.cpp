// Sub-group statistics of a full 6,400 x 5 chart (32,000 values), as every
// recalculation of a sub-group chart runs them; the target is well under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/settings/user_settings.h"
#include "varigram/model/chart_arrays.h"
#include "varigram/model/point_values.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/subgroup_stats.h"

namespace {

vg::WorkingChart fullChart(bool medians, bool trend, vg::Integer splits) {
    vg::WorkingChart c;
    c.CType = -3;
    c.NSam = 6399;
    c.TNVal = 31999;
    c.MedFlag = medians ? -1 : 0;
    vg::ResizeChartArrays(c);
    for (vg::Long i = 0; i <= c.TNVal; ++i) {
        // Values run from 0.0 to 99.9 in a scattered order that repeats after 1000 steps; i = 1
        // gives 919 / 10 = 91.9.
        c.XData[i] = static_cast<vg::Single>((i * 7919) % 1000) / 10.0f;
        // Every 37th value questioned, every 101st missing: some sub-groups are incomplete.
        c.XDataI[i] = i % 101 == 0 ? vg::kFalse : (i % 37 == 0 ? vg::Integer{1} : vg::kTrue);
    }
    for (vg::Integer g = 0; g <= c.NSam; ++g) vg::DerivePointValues(c, g);
    c.GVMax = c.NSam;
    c.SplitP = splits;
    // The boundaries are first points, with the end one past the last: ten splits give 0, 640,
    // 1280 and so on to 6400.
    for (vg::Integer s = 0; s <= splits; ++s) c.Split[s] = static_cast<vg::Integer>(s * 6400 / splits);
    for (vg::Integer s = 1; s <= splits; ++s) c.blnTrend[s] = trend;
    return c;
}

void run(benchmark::State& state, bool medians, bool trend, vg::Integer splits) {
    auto previous = vg::installUserSettings(std::make_shared<vg::MemoryUserSettings>());
    // Written only after the store in memory is installed, so the setting stays out of the store
    // that was there before, which is put back at the end.
    vg::SaveSetting("Varigram", "Graphs", "OnlyUseSubgroupIfAllValuesGood", "0");
    const vg::WorkingChart start = fullChart(medians, trend, splits);
    vg::WorkingChart c = start;
    for (auto _ : state) {
        // Each pass works on the same chart in place, so passes after the first start with the
        // earlier results already in it.
        vg::CalculateSubgroupStats(c);
        benchmark::DoNotOptimize(c.mx[1]);
    }
    vg::installUserSettings(previous);
}

void MeansOneSplit(benchmark::State& state) { run(state, false, false, 1); }
void MediansAndTrendsTenSplits(benchmark::State& state) { run(state, true, true, 10); }
// Differs from MeansOneSplit only in the median flag, so the two times set beside each other show
// what medians cost.
void MediansOneSplit(benchmark::State& state) { run(state, true, false, 1); }

}  // namespace

BENCHMARK(MeansOneSplit)->Unit(benchmark::kMicrosecond);
BENCHMARK(MediansAndTrendsTenSplits)->Unit(benchmark::kMicrosecond);
BENCHMARK(MediansOneSplit)->Unit(benchmark::kMicrosecond);
