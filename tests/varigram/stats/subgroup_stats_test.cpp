#include "varigram/stats/subgroup_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/settings/user_settings.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/point_values.h"

namespace vg {
namespace {

using testing::kNoValue;
using testing::makeChart;
using testing::setSplits;

constexpr Integer kQ = 1;  // flag of a questioned value

// A sub-group chart of sub-groups of n over the values (NaN: no value); questioned lists
// the values whose flag is 1. Statuses, means and ranges as data entry derives them.
WorkingChart subgroupChart(const std::vector<Single>& values, Integer n, const std::vector<Long>& questioned = {}) {
    WorkingChart c = makeChart(-3, values, static_cast<Integer>(values.size() / n - 1));
    for (Long i : questioned) c.XDataI[i] = kQ;
    for (Integer g = 0; g <= c.NSam; ++g) DerivePointValues(c, g);
    return c;
}

class SubgroupStats : public ::testing::Test {
protected:
    void SetUp() override { previous_ = installUserSettings(std::make_shared<MemoryUserSettings>()); }
    void TearDown() override { installUserSettings(previous_); }
    void onlyCompleteSubgroups(bool on) {
        SaveSetting("Varigram", "Graphs", "OnlyUseSubgroupIfAllValuesGood", on ? "-1" : "0");
    }

private:
    std::shared_ptr<UserSettings> previous_;
};

TEST_F(SubgroupStats, IncompleteSubgroupIsUsedOnlyWhenTheSettingIsOff) {
    // Sub-groups of 5: two complete ones and one with in use, questioned, in use, empty, in use.
    const std::vector<Single> values{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 100, 200, 110, kNoValue, 120};
    WorkingChart on = subgroupChart(values, 5, {11});
    ASSERT_EQ(on.RDataI[2], 1);
    CalculateSubgroupStats(on);  // default: only complete sub-groups
    EXPECT_EQ(on.RDataI[2], 1);
    EXPECT_FLOAT_EQ(on.mx[1], 19);
    EXPECT_FLOAT_EQ(on.Mr[1], 8);

    onlyCompleteSubgroups(false);
    WorkingChart off = subgroupChart(values, 5, {11});
    CalculateSubgroupStats(off);
    // Only the three values in use of the incomplete sub-group enter the grand mean.
    EXPECT_FLOAT_EQ(off.mx[1], (190 + 100 + 110 + 120) / 13.0f);
    EXPECT_FLOAT_EQ(off.Mr[1], (8 + 8 + 20) / 3.0f);

    // A stored setting that is no number falls back to the default (only complete ones).
    SaveSetting("Varigram", "Graphs", "OnlyUseSubgroupIfAllValuesGood", "yes please");
    WorkingChart odd = subgroupChart(values, 5, {11});
    CalculateSubgroupStats(odd);
    EXPECT_FLOAT_EQ(odd.mx[1], 19);
}

TEST_F(SubgroupStats, TooFewValuesInUseIsLeftOutAndRestoredAfterwards) {
    onlyCompleteSubgroups(false);
    // Standard deviations need two values in use; sub-group 2 has one in use and one questioned.
    WorkingChart c = subgroupChart({1, 3, 5, 7, 9, 11, 50, 60, kNoValue}, 3, {7});
    c.SubGpSd = -1;
    for (Integer g = 0; g <= c.NSam; ++g) DerivePointValues(c, g);
    ASSERT_EQ(c.RDataI[2], 1);
    CalculateSubgroupStats(c);
    EXPECT_FLOAT_EQ(c.mx[1], 6);  // 1..11 only
    EXPECT_FLOAT_EQ(c.Mr[1], 2);  // both standard deviations are 2
    EXPECT_EQ(c.RDataI[2], 1);    // status 1 again afterwards
}

// A sub-group that no split covered kept the calculation's own status 2 afterwards.
TEST_F(SubgroupStats, RegressionSubgroupOutsideTheSplitsGetsItsStatusBack) {
    WorkingChart c = subgroupChart({1, 3, 5, 7, 9, 11, 50, 60, kNoValue}, 3, {7});
    c.SubGpSd = -1;
    for (Integer g = 0; g <= c.NSam; ++g) DerivePointValues(c, g);
    c.Split[1] = 2;  // split 1 holds sub-groups 0 and 1 only
    ASSERT_EQ(c.RDataI[2], 1);
    CalculateSubgroupStats(c);
    EXPECT_FLOAT_EQ(c.mx[1], 6);
    EXPECT_EQ(c.RDataI[2], 1);
}

TEST_F(SubgroupStats, SplitsWithoutStatisticsOfTheirOwnStayAtZero) {
    std::vector<Single> values;
    for (int i = 0; i < 16; ++i) values.push_back(static_cast<Single>(i));
    WorkingChart c = subgroupChart(values, 2);  // 8 sub-groups
    setSplits(c, {0, 4});
    c.ManualLim = -1;
    c.NewXV[1] = kTrue;
    c.mx[1] = c.Mr[1] = c.mx[2] = c.Mr[2] = 99;
    CalculateSubgroupStats(c);
    EXPECT_EQ(c.mx[1], 0);
    EXPECT_EQ(c.Mr[1], 0);
    EXPECT_EQ(c.mx[2], 0);
    EXPECT_EQ(c.Mr[2], 0);

    c.ManualLim = 0;
    c.NewXV[1] = kFalse;
    c.SplitNone[1] = kTrue;
    CalculateSubgroupStats(c);
    EXPECT_FLOAT_EQ(c.mx[1], 3.5f);
    EXPECT_EQ(c.mx[2], 0);
}

TEST_F(SubgroupStats, MedianOfTheRanges) {
    struct Case {
        std::vector<Single> values;
        Single median;
    };
    const Case cases[] = {
        {{0, 3, 0, 1, 0, 2, 0, 5}, 2.5f},  // ranges 3, 1, 2, 5
        {{0, 3, 0, 1, 0, 2}, 2},           // ranges 3, 1, 2
    };
    for (const Case& k : cases) {
        WorkingChart c = subgroupChart(k.values, 2);
        c.MedFlag = -1;
        CalculateSubgroupStats(c);
        EXPECT_FLOAT_EQ(c.Mr[1], k.median);
    }
    WorkingChart mean = subgroupChart(cases[0].values, 2);
    CalculateSubgroupStats(mean);
    EXPECT_FLOAT_EQ(mean.Mr[1], 2.75f);
}

TEST_F(SubgroupStats, TrendSlopeAgainstTheSubgroupNumber) {
    WorkingChart c = subgroupChart({1, 3, 5, 7}, 2);
    c.blnTrend[1] = true;
    CalculateSubgroupStats(c);
    EXPECT_FLOAT_EQ(c.mx[1], 4);
    EXPECT_FLOAT_EQ(c.hBar[1], 0.5f);
    EXPECT_FLOAT_EQ(c.LTGrad[1], 4);
}

TEST_F(SubgroupStats, SplitWithoutUsedSubgroupsKeepsZeros) {
    // Split 2's sub-groups have status 1 only, and only complete ones are used.
    WorkingChart c = subgroupChart({1, 2, 3, 4, 5, kNoValue, 7, kNoValue}, 2);
    setSplits(c, {0, 2});
    c.blnTrend[2] = true;
    CalculateSubgroupStats(c);
    EXPECT_FLOAT_EQ(c.mx[1], 2.5f);
    EXPECT_EQ(c.mx[2], 0);
    EXPECT_EQ(c.Mr[2], 0);
    EXPECT_EQ(c.hBar[2], 0);
    EXPECT_EQ(c.LTGrad[2], 0);
}

// A trend split whose used values all lie in one sub-group divided 0 by 0 for its slope.
TEST_F(SubgroupStats, RegressionTrendWithinOneSubgroupHasSlopeZero) {
    WorkingChart c = subgroupChart({1, 3, 5, 7, 9, kNoValue, 11, kNoValue}, 2);
    setSplits(c, {0, 2});
    c.blnTrend[1] = true;
    CalculateSubgroupStats(c);
    EXPECT_EQ(c.LTGrad[1], 4);
    WorkingChart one = subgroupChart({1, 3, 5, kNoValue}, 2);
    one.blnTrend[1] = true;
    // Split check: sub-group 1 is usable (status 1), but only sub-group 0 is used.
    CalculateSubgroupStats(one);
    EXPECT_EQ(one.LTGrad[1], 0);
    EXPECT_FLOAT_EQ(one.hBar[1], 0);
}

TEST_F(SubgroupStats, FailedSplitCheckChangesNothing) {
    WorkingChart c = subgroupChart({1, 2, kNoValue, kNoValue}, 2);
    c.mx[1] = 42;
    const WorkingChart before = c;
    CalculateSubgroupStats(c);
    EXPECT_EQ(c, before);
}

TEST(SplitStandardDeviation, SampleDeviationAboutTheSplitsCentre) {
    WorkingChart c = makeChart(-1, {2, 4, 6, 100});
    setSplits(c, {0, 3});
    c.mx[1] = 4;
    EXPECT_FLOAT_EQ(SplitStandardDeviation(c, 1), 2);
    c.mx[2] = 100;
    EXPECT_EQ(SplitStandardDeviation(c, 2), 0);
    c.mx[2] = 98;
    EXPECT_EQ(SplitStandardDeviation(c, 2), 4);  // one value: the sum of squares itself
    c.XDataI[3] = kQ;
    EXPECT_EQ(SplitStandardDeviation(c, 2), 0);
}

TEST(MaximumNumberOfPoints, ByChartType) {
    WorkingChart run = makeChart(0, {1, 2});
    EXPECT_EQ(MaximumNumberOfPoints(run), 32000);
    WorkingChart sub = makeChart(-3, std::vector<Single>(14, 1), 1);  // sub-groups of 7
    EXPECT_EQ(MaximumNumberOfPoints(sub), 4571);
    run.ParetoNumber = 8;
    EXPECT_EQ(MaximumNumberOfPoints(run), 500);
    run.ParetoNumber = 12;
    EXPECT_EQ(MaximumNumberOfPoints(run), 375);
}

}  // namespace
}  // namespace vg
