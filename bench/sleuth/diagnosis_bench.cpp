// Every run rule over a 32,000-point single-measurements chart of 50 splits, both chart parts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/components/value_array.h"
#include "platform/settings/user_settings.h"
#include "sleuth/logic/diagnosis_report.h"
#include "sleuth/logic/diagnosis_settings.h"
#include "sleuth/logic/sleuth_show.h"

namespace {

using namespace vg;
using namespace vg::sleuth;

constexpr Long kPoints = 32000;
constexpr Integer kSplits = 50;

void fill(AddOnDataObject& o) {
    o.CType = kSingleMeasurements;
    o.TNVal = static_cast<Integer>(kPoints - 1);
    o.IsDataIn = true;
    o.Splitp = kSplits;
    // Split s covers the points from Split[s - 1] to Split[s] - 1. With 640 points in each,
    // Split[1] is 640 and Split[50] is 32000, one past the last point.
    for (Integer s = 0; s <= kSplits; ++s) o.Split[s] = static_cast<Integer>(s * kPoints / kSplits);
    // The arrays run from 0 to kPoints inclusive, one element beyond the last point in TNVal, and
    // the loop below fills that element too.
    ValueArray labels(ValueType::vbString, 0, kPoints), x(ValueType::vbSingle, 0, kPoints),
        xi(ValueType::vbInteger, 0, kPoints), r(ValueType::vbSingle, 0, kPoints), ri(ValueType::vbInteger, 0, kPoints);
    ValueArray ucl(ValueType::vbSingle, 0, kPoints, 0, 1), centre(ValueType::vbSingle, 0, kPoints, 0, 1),
        lcl(ValueType::vbSingle, 0, kPoints, 0, 1), shown(ValueType::vbBoolean, 0, kPoints, 0, 1);
    for (Long i = 0; i <= kPoints; ++i) {
        // The values lie between 7.5 and 14.9, so they can pass the limits of 8 and 14 set below.
        // At i = 1 the sum is 10 + 1.61 + 0.4, about 12.0.
        const Single v = Single(10 + 2.5 * std::sin(double(i) * 0.7) + ((i * 7919) % 13) * 0.2);
        labels.set(i, Value(std::to_string(i + 1)));
        x.set(i, Value(v));
        xi.set(i, Value(Integer(-1)));
        // These stay between 0 and 3, under their upper limit of 4.
        r.set(i, Value(Single(std::fabs(std::sin(double(i))) * 3)));
        ri.set(i, Value(Integer(-1)));
        ucl.set(i, 0, Value(Single(14)));
        centre.set(i, 0, Value(Single(11)));
        lcl.set(i, 0, Value(Single(8)));
        ucl.set(i, 1, Value(Single(4)));
        centre.set(i, 1, Value(Single(1.5)));
        lcl.set(i, 1, Value(Single(0)));
        shown.set(i, 0, Value(true));
        shown.set(i, 1, Value(true));
    }
    // The figures per split repeat those given per point above and have to change together with
    // them.
    for (Integer s = 1; s <= kSplits; ++s) {
        o.Mx[s] = 11;
        o.Mr[s] = 1.5f;
        o.Ucl(s, 0) = 14;
        o.Lcl(s, 0) = 8;
        o.Ucl(s, 1) = 4;
    }
    o.HAxL = Value(labels);
    o.XData = Value(x);
    o.XDataI = Value(xi);
    o.RData = Value(r);
    o.RDataI = Value(ri);
    o.PointStatsUcl = Value(ucl);
    o.PointStatsCentre = Value(centre);
    o.PointStatsLcl = Value(lcl);
    o.PointStatsblnUclVisible = Value(shown);
    o.PointStatsblnCentreVisible = Value(shown);
    o.PointStatsblnLclVisible = Value(shown);
}

void BM_EveryRuleOn32000PointsIn50Splits(benchmark::State& state) {
    // The store in memory has to be in place before the rules are switched on, or the selections
    // would go to whatever store was installed before.
    installUserSettings(std::make_shared<MemoryUserSettings>());
    for (const char* key : kCheckForKeys) SaveTestSelected(key, -1);
    SetDiagnosisClock([] { return std::string("now"); });
    AddOnDataObject object(SleuthContract({}));
    fill(object);
    DiagnosisChart chart(object);
    SizeWorkingArrays(chart);
    for (auto _ : state) {
        // Set back before each report, so that every pass starts from the same label position.
        object.NextHAxLToDiagnose = 0;
        benchmark::DoNotOptimize(MakeDiagnosisReport(chart));
    }
}
BENCHMARK(BM_EveryRuleOn32000PointsIn50Splits)->Unit(benchmark::kMillisecond);

}  // namespace
