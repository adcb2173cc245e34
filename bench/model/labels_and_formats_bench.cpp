// Labelling a chart of the largest size, and writing values in the number formats.
#include <benchmark/benchmark.h>

#include "varigram/model/axis_labels.h"
#include "varigram/model/number_formats.h"
#include "varigram/model/working_chart.h"

namespace vg {
namespace {

// Sets up points 0 to 31999 for the given label kind. Only the first two label settings depend on
// the kind; the rest are the same for both.
WorkingChart largestChart(Integer kind) {
    WorkingChart chart;
    chart.HAxLT = kind;
    chart.HAxlD[1] = kind == kLabelNumbers ? "1" : "5";
    chart.HAxlD[2] = kind == kLabelNumbers ? "0.5" : "3";
    chart.HAxlD[3] = "5";
    chart.HAxlD[4] = "3";
    chart.HAxlD[5] = "2004";
    chart.HAxlD[6] = "1";
    chart.GVMax = 31999;
    // The upper bound is inclusive, so this leaves one element beyond the last point, 31999.
    chart.HAxL.redim(0, 32000);
    return chart;
}

// Starts at point 0, so every pass writes all the labels again over those of the pass before. The
// chart is built once, outside the timing.
void BM_MakeHAxisLabels(benchmark::State& state) {
    WorkingChart chart = largestChart(static_cast<Integer>(state.range(0)));
    for (auto _ : state) {
        MakeHAxisLabels(chart, 0, false);
        benchmark::DoNotOptimize(chart.HAxL[31999]);
    }
    // Counts 32,000 labels a pass, so the report also gives labels per second.
    state.SetItemsProcessed(state.iterations() * 32000);
}
BENCHMARK(BM_MakeHAxisLabels)->Arg(kLabelNumbers)->Arg(kLabelWorkingDays)->Unit(benchmark::kMillisecond);

// Appending one point labels only that point, but runs the sequence from point 0.
void BM_AppendOnePointLabel(benchmark::State& state) {
    WorkingChart chart = largestChart(kLabelWorkingDays);
    for (auto _ : state) {
        // The start equals GVMax, which leaves a single point to label.
        MakeHAxisLabels(chart, 31999, false);
        benchmark::DoNotOptimize(chart.HAxL[31999]);
    }
}
BENCHMARK(BM_AppendOnePointLabel)->Unit(benchmark::kMicrosecond);

void BM_ConvertNumberToRequiredFormat(benchmark::State& state) {
    const Long type = static_cast<Long>(state.range(0));
    Single value = 0.1234f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertNumberToRequiredFormat(value, type, 2, false));
        // Moves the value on (0.1234, 1.6234, 3.1234) so that passes do not keep formatting the
        // same number.
        value += 1.5f;
    }
}
BENCHMARK(BM_ConvertNumberToRequiredFormat)
    ->Arg(kFormatDecimalPlaces)
    ->Arg(kFormatThousands)
    ->Arg(kFormatHoursMinutesSeconds);

}  // namespace
}  // namespace vg
