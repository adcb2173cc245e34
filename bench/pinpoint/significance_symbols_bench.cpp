// The symbols add-on's own work on a chart of 32000 points, which a chart drawn with the add-on
// naming its symbols pays on every drawing of each chart part.
#include <benchmark/benchmark.h>

#include "pinpoint/logic/significance_symbols.h"
#include "platform/components/value_array.h"
#include "shared/addon_contract/addon_data_object.h"

namespace {

using namespace vg;

constexpr Long kLast = 31999;

// A single-measurements chart in 50 splits whose points wander about a centre of 50 within
// limits of 40 and 60, so that runs of every length and a few limit points occur.
AddOnDataObject fullChart() {
    AddOnDataObject d({"Bench", "", "", {}});
    d.CType = -1;
    d.IsDataIn = true;
    d.GVMax = Integer(kLast);
    ValueArray x(ValueType::vbSingle, 0, kLast), xi(ValueType::vbInteger, 0, kLast);
    ValueArray symbols(ValueType::vbInteger, 0, kLast), colours(ValueType::vbLong, 0, kLast);
    for (Long i = 0; i <= kLast; ++i) {
        x.set(i, Value(Single(50 + (i * 7919 % 23) - 11 + (i % 500 == 0 ? 15 : 0))));
        xi.set(i, Value(Integer(-1)));
        symbols.set(i, Value(Integer(-1)));
        colours.set(i, Value(Long(-1)));
    }
    d.XData = Value(x);
    d.XDataI = Value(xi);
    d.RData = Value(ValueArray(ValueType::vbSingle, 0, kLast));
    d.RDataI = Value(ValueArray(ValueType::vbInteger, 0, kLast));
    d.Symbol = Value(symbols);
    d.PointColour = Value(colours);
    ValueArray centre(ValueType::vbSingle, 0, kLast, 0, 1), upper = centre, lower = centre;
    ValueArray shown(ValueType::vbBoolean, 0, kLast, 0, 1);
    for (Long i = 0; i <= kLast; ++i)
        for (Long part = 0; part <= 1; ++part) {
            centre.set(i, part, Value(Single(part == 0 ? 50 : 8)));
            upper.set(i, part, Value(Single(part == 0 ? 60 : 26)));
            lower.set(i, part, Value(Single(part == 0 ? 40 : 0)));
            shown.set(i, part, Value(true));
        }
    d.PointStatsCentre = Value(centre);
    d.PointStatsUcl = Value(upper);
    d.PointStatsLcl = Value(lower);
    d.PointStatsblnCentreVisible = Value(shown);
    d.PointStatsblnUclVisible = Value(shown);
    d.PointStatsblnLclVisible = Value(shown);
    d.Splitp = 50;
    for (Long k = 0; k <= 50; ++k) d.Split[k] = Integer(k * 640);
    return d;
}

void BM_SymbolsOfAFullChart(benchmark::State& state) {
    AddOnDataObject chart = fullChart();
    const bool codes = state.range(0) != 0;
    for (auto _ : state) {
        const pinpoint::SymbolsResult r = pinpoint::SetSymbolsFromSignificance(chart, {}, 0, -1, codes);
        benchmark::DoNotOptimize(r.changed);
    }
}
// 0: symbols and colours; 1: the codes.
BENCHMARK(BM_SymbolsOfAFullChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
