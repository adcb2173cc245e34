// Charts for the recalculation and limit tests: p, u and sub-group charts with their derived
// point values, and a test base with its own settings store and message recorder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "tests/varigram/stats/stats_message_capture.h"
#include "varigram/model/point_values.h"
#include "varigram/stats/recalculate.h"

namespace vg::testing {

// A p chart over samples of the given sizes with the given numbers of defectives, or a u chart
// over numbers of defects with the given numbers of units; every point in use.
inline WorkingChart ratioChart(Integer type, const std::vector<Single>& xdata, const std::vector<Single>& rdata) {
    WorkingChart c = makeChart(type, xdata);
    for (std::size_t i = 0; i < rdata.size(); ++i) {
        const Long at = static_cast<Long>(i);
        c.RData[at] = rdata[i];
        c.PGVI[at] = kTrue;
        DerivePointValues(c, static_cast<Integer>(at));
    }
    return c;
}
inline WorkingChart pChart(const std::vector<Single>& sizes, const std::vector<Single>& defectives) {
    return ratioChart(-4, sizes, defectives);
}
inline WorkingChart uChart(const std::vector<Single>& defects, const std::vector<Single>& units) {
    return ratioChart(-5, defects, units);
}

// A sub-group chart of sub-groups of n over the values, as data entry derives them.
inline WorkingChart subgroupChart(const std::vector<Single>& values, Integer n) {
    WorkingChart c = makeChart(-3, values, static_cast<Integer>(values.size() / n - 1));
    for (Integer g = 0; g <= c.NSam; ++g) DerivePointValues(c, g);
    return c;
}

// A cusum chart about the target, its cumulative sums derived.
inline WorkingChart cusumChart(const std::vector<Single>& values, Single target) {
    WorkingChart c = makeChart(-7, values);
    c.CusumTarget = target;
    DerivePointValues(c, 0);
    return c;
}

// Automatic scale ends on both parts, then limits as drawing asks for them.
inline void recalculate(WorkingChart& c) {
    for (Integer g = 0; g <= 1; ++g) {
        c.blnMaxScaleValueAuto[g] = true;
        c.blnMinScaleValueAuto[g] = true;
    }
    RecalculateWithAutoScales(c, kRecalcLimits);
}

// Each test runs with a settings store of its own and records the messages shown.
class LimitsTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = installUserSettings(std::make_shared<MemoryUserSettings>()); }
    void TearDown() override { installUserSettings(previous_); }

    StatsMessageCapture shown;

private:
    std::shared_ptr<UserSettings> previous_;
};

}  // namespace vg::testing
