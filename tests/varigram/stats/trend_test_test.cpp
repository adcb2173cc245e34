// The trend significance test: its verdicts at both levels and the ends of its table.
#include "varigram/stats/trend_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart_fixture.h"
#include "stats_message_capture.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

using testing::kNoValue;
using testing::makeChart;
using testing::setSplits;
using testing::StatsMessageCapture;

constexpr Single kUnset = -99;

struct Outcome {
    Integer result;
    Single t = kUnset;
    Single critical = kUnset;
};

Outcome run(const WorkingChart& c, Integer split, Integer level) {
    Outcome o{};
    o.t = kUnset;
    o.critical = kUnset;
    o.result = TestTrendSignificance(c, split, level, o.t, o.critical);
    return o;
}

// n values on the line 10 + slope * i with alternating deviations of +-noise around it.
std::vector<Single> noisyLine(int n, double slope, double noise) {
    std::vector<Single> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<Single>(10 + slope * i + (i % 2 == 0 ? noise : -noise)));
    return v;
}

// The t statistic of the slope worked out in double precision, for comparison.
double referenceT(const std::vector<Single>& y) {
    const double n = static_cast<double>(y.size());
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        mx += static_cast<double>(i);
        my += y[i];
    }
    mx /= n;
    my /= n;
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        sxx += (i - mx) * (i - mx);
        sxy += (i - mx) * (y[i] - my);
    }
    const double b = sxy / sxx, a = my - b * mx;
    double rss = 0;
    for (std::size_t i = 0; i < y.size(); ++i) rss += (y[i] - a - b * i) * (y[i] - a - b * i);
    return std::fabs(b) / (std::sqrt(rss / (n - 2)) / std::sqrt(sxx));
}

TEST(TrendSignificance, SixValuesGiveTheVerdictOfEachLevel) {
    // Six values in use (4 degrees of freedom): a strong trend passes the 1% value 4.604; a
    // weaker one fails at 1% and passes the 5% value 2.78 when asked again.
    const std::vector<Single> strong{1, 1, 1, 4, 4, 5};  // t 4.65
    const WorkingChart s = makeChart(chart_type::kSingleMeasurements, strong);
    const Outcome strong1 = run(s, 1, 1);
    EXPECT_EQ(strong1.result, kTrendSignificant);
    EXPECT_NEAR(strong1.t, referenceT(strong), 1e-4);
    EXPECT_GT(strong1.t, 4.604f);
    EXPECT_FLOAT_EQ(strong1.critical, 4.604f);

    const std::vector<Single> weak{1, 1, 1, 1, 2, 3};  // t 2.98
    const WorkingChart w = makeChart(chart_type::kSingleMeasurements, weak);
    const Outcome weak1 = run(w, 1, 1);
    EXPECT_NEAR(weak1.t, referenceT(weak), 1e-4);
    ASSERT_GT(weak1.t, 2.78f);
    ASSERT_LT(weak1.t, 4.604f);
    EXPECT_EQ(weak1.result, kTrendNotSignificant);
    const Outcome weak5 = run(w, 1, 5);
    EXPECT_EQ(weak5.result, kTrendSignificant);
    EXPECT_FLOAT_EQ(weak5.critical, 2.78f);
}

TEST(TrendSignificance, LevelsNinetyNineAndNinetyFiveActAsOneAndFive) {
    const WorkingChart c = makeChart(chart_type::kSingleMeasurements, noisyLine(10, 0.1, 0.3));
    for (auto [alias, level] : {std::pair<Integer, Integer>{99, 1}, {95, 5}}) {
        const Outcome a = run(c, 1, alias);
        const Outcome b = run(c, 1, level);
        EXPECT_EQ(a.result, b.result) << alias;
        EXPECT_EQ(a.t, b.t) << alias;
        EXPECT_EQ(a.critical, b.critical) << alias;
    }
}

TEST(TrendSignificance, CriticalValuesAtTheEndsOfTheTable) {
    // n values in use give n - 2 degrees of freedom.
    struct Row {
        int values;
        Single onePercent;
        Single fivePercent;
    };
    const Row rows[] = {
        {4, 9.925f, 4.30f},    // df 2, the first row
        {21, 2.861f, 2.09f},   // df 19, the last published 5% value
        {22, 2.845f, 2.00f},   // df 20, where the 5% column turns to 2.00
        {25, 2.807f, 2.00f},   // df 23
        {32, 2.750f, 2.00f},   // df 30, the last row of its own
        {33, 2.576f, 2.00f},   // df 31
        {500, 2.576f, 2.00f},  // far past the table
    };
    for (const Row& r : rows) {
        const WorkingChart c = makeChart(chart_type::kSingleMeasurements, noisyLine(r.values, 0.01, 1));
        const Outcome one = run(c, 1, 1);
        const Outcome five = run(c, 1, 5);
        EXPECT_FLOAT_EQ(one.critical, r.onePercent) << r.values << " values";
        EXPECT_FLOAT_EQ(five.critical, r.fivePercent) << r.values << " values";
        EXPECT_EQ(one.result, one.t >= one.critical ? kTrendSignificant : kTrendNotSignificant);
    }
}

TEST(TrendSignificance, VerdictsAtTheLastRows) {
    // 33 values (df 31): t between 2.00 and 2.576 is significant at 5% only.
    for (double noise : {0.5, 1.0, 2.0, 4.0}) {
        const std::vector<Single> v = noisyLine(33, 0.05, noise);
        const WorkingChart c = makeChart(chart_type::kSingleMeasurements, v);
        const Outcome one = run(c, 1, 1);
        const Outcome five = run(c, 1, 5);
        const double t = referenceT(v);
        EXPECT_NEAR(one.t, t, 1e-3 * t) << noise;
        EXPECT_EQ(one.result, t >= 2.576 ? kTrendSignificant : kTrendNotSignificant) << noise;
        EXPECT_EQ(five.result, t >= 2.00 ? kTrendSignificant : kTrendNotSignificant) << noise;
    }
}

// Values on x = 0, 1, 2, ... of a split, worked out by hand: b = Sxy / Sxx, a = my - b mx,
// se = sqrt(RSS / (n - 2)), t = b / (se / sqrt(Sxx)).
// - Four values (df 2, first row: 9.925 and 4.30), Sxx = 5:
//   0, 2, 2, 4: b 1.2, a 0.2, residuals -0.2, 0.6, -0.6, 0.2, RSS 0.8, t 4.243 (neither level);
//   0, 1, 2, 4: b 1.3, a -0.2, residuals 0.2, -0.1, -0.4, 0.3, RSS 0.3, t 7.506 (5% only);
//   0, 2, 3, 5: b 1.6, a 0.1, residuals -0.1, 0.3, -0.3, 0.1, RSS 0.2, t 11.314 (both).
// - y = x + d e(x), e = +1, -1, -1, +1 repeated: e has no mean and no slope over each run of
//   four, so b = 1, a = 0 and RSS = 32 d^2 whatever d is.
//   32 values (df 30, last row of its own: 2.750 and 2.00), Sxx = 32 x 1023 / 12 = 2728,
//   t = sqrt(2728) / (d sqrt(32 / 30)) = 50.571 / d: d 20 gives 2.529, d 10 5.057, d 100 0.506.
//   33 values (df 31 and on: 2.576 and 2.00), the last value on the line itself (e 0),
//   Sxx = 33 x 1088 / 12 = 2992, t = sqrt(2992) / (d sqrt(32 / 31)) = 53.838 / d:
//   d 25 gives 2.154, d 10 5.384, d 100 0.538.
struct HandWorkedTrend {
    const char* what;
    std::vector<Single> values;
    double t;
    Single onePercent, fivePercent;
    Integer atOnePercent, atFivePercent;
};

std::vector<Single> lineWithAlternatingDeviations(int n, double d) {
    const int pattern[] = {1, -1, -1, 1};
    std::vector<Single> v;
    for (int x = 0; x < n; ++x) v.push_back(static_cast<Single>(x + (x < 32 ? d * pattern[x % 4] : 0)));
    return v;
}

TEST(TrendSignificance, HandWorkedVerdictsAtTheEndsOfTheTable) {
    const HandWorkedTrend cases[] = {
        {"df 2, below both", {0, 2, 2, 4}, 4.2426, 9.925f, 4.30f, kTrendNotSignificant, kTrendNotSignificant},
        {"df 2, between", {0, 1, 2, 4}, 7.5056, 9.925f, 4.30f, kTrendNotSignificant, kTrendSignificant},
        {"df 2, above both", {0, 2, 3, 5}, 11.3137, 9.925f, 4.30f, kTrendSignificant, kTrendSignificant},
        {"df 30, below both", lineWithAlternatingDeviations(32, 100), 0.5057, 2.750f, 2.00f, kTrendNotSignificant,
         kTrendNotSignificant},
        {"df 30, between", lineWithAlternatingDeviations(32, 20), 2.5286, 2.750f, 2.00f, kTrendNotSignificant,
         kTrendSignificant},
        {"df 30, above both", lineWithAlternatingDeviations(32, 10), 5.0572, 2.750f, 2.00f, kTrendSignificant,
         kTrendSignificant},
        {"df 31, below both", lineWithAlternatingDeviations(33, 100), 0.5384, 2.576f, 2.00f, kTrendNotSignificant,
         kTrendNotSignificant},
        {"df 31, between", lineWithAlternatingDeviations(33, 25), 2.1535, 2.576f, 2.00f, kTrendNotSignificant,
         kTrendSignificant},
        {"df 31, above both", lineWithAlternatingDeviations(33, 10), 5.3838, 2.576f, 2.00f, kTrendSignificant,
         kTrendSignificant},
    };
    for (const HandWorkedTrend& k : cases) {
        const WorkingChart c = makeChart(chart_type::kSingleMeasurements, k.values);
        const Outcome one = run(c, 1, 1);
        const Outcome five = run(c, 1, 5);
        EXPECT_NEAR(one.t, k.t, 1e-3) << k.what;
        EXPECT_EQ(five.t, one.t) << k.what;
        EXPECT_FLOAT_EQ(one.critical, k.onePercent) << k.what;
        EXPECT_FLOAT_EQ(five.critical, k.fivePercent) << k.what;
        EXPECT_EQ(one.result, k.atOnePercent) << k.what;
        EXPECT_EQ(five.result, k.atFivePercent) << k.what;
    }
}

TEST(TrendSignificance, UndeterminedCasesLeaveTheOutputsAlone) {
    struct Case {
        const char* what;
        WorkingChart chart;
        Integer split;
    };
    WorkingChart withGaps = makeChart(chart_type::kSingleMeasurements, {1, kNoValue, 3, kNoValue, 7, kNoValue});
    withGaps.XDataI[1] = 1;  // a questioned value is not in use
    WorkingChart oneSubgroup = makeChart(chart_type::kSubgroup, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1);
    setSplits(oneSubgroup, {0, 1});
    const Case cases[] = {
        {"three values", makeChart(chart_type::kSingleMeasurements, {1, 2, 5}), 1},
        {"three values in use", withGaps, 1},
        {"no value in use", makeChart(chart_type::kSingleMeasurements, {kNoValue, kNoValue, kNoValue, kNoValue}), 1},
        {"a single sub-group", oneSubgroup, 1},
        {"run chart", makeChart(chart_type::kRun, {1, 2, 3, 4, 5, 6}), 1},
        {"p chart", makeChart(chart_type::kP, {1, 2, 3, 4, 5, 6}), 1},
        {"cusum chart", makeChart(chart_type::kCusum, {1, 2, 3, 4, 5, 6}), 1},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.chart, c.split, 1);
        EXPECT_EQ(o.result, kTrendUndetermined) << c.what;
        EXPECT_EQ(o.t, kUnset) << c.what;
        EXPECT_EQ(o.critical, kUnset) << c.what;
    }
}

TEST(TrendSignificance, InvalidLevelIsReported) {
    StatsMessageCapture capture;
    const WorkingChart c = makeChart(chart_type::kSingleMeasurements, noisyLine(8, 1, 0.1));
    const Outcome o = run(c, 1, 10);
    EXPECT_EQ(o.result, kTrendUndetermined);
    EXPECT_EQ(o.t, kUnset);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].first, "Invalid critical value setting for trend analysis: 10");
    EXPECT_EQ(capture.messages[0].second, 48);

    // A test that cannot be run at all ends before the level is looked at.
    run(makeChart(chart_type::kSingleMeasurements, {1, 2, 3}), 1, 10);
    EXPECT_EQ(capture.messages.size(), 1u);
}

TEST(TrendSignificance, SubgroupValuesShareTheirSubgroupsPosition) {
    // TNVal 24, NSam 4: five values per sub-group, 25 pairs at x = 0,0,0,0,0,1,1,...
    std::vector<Single> values;
    for (int g = 0; g < 5; ++g)
        for (int j = 0; j < 5; ++j) values.push_back(static_cast<Single>(g * 2 + (j - 2) * 0.7));
    const WorkingChart c = makeChart(chart_type::kSubgroup, values, 4);
    const Outcome o = run(c, 1, 5);
    EXPECT_FLOAT_EQ(o.critical, 2.00f);  // 25 pairs: df 23
    // Slope 2 with spread 0.7 * (-2..2) inside each sub-group: Sxx = 50, residual 5 * 5 * 2 * 0.49.
    const double se = std::sqrt(5 * 5 * 2 * 0.49 / 23);
    EXPECT_NEAR(o.t, 2 / (se / std::sqrt(50.0)), 1e-3);
    EXPECT_EQ(o.result, kTrendSignificant);

    // Only the sub-groups of the split take part, and values not in use drop out.
    WorkingChart split = c;
    setSplits(split, {0, 3});
    for (Long j = 15; j < 20; ++j) split.XDataI[j] = 0;  // sub-group 3 empty
    split.XDataI[20] = 1;                                // one questioned value of sub-group 4
    const Outcome second = run(split, 2, 1);
    EXPECT_EQ(second.result, kTrendUndetermined);  // only sub-group 4 has values in use: Sxx 0
    const Outcome first = run(split, 1, 1);
    EXPECT_FLOAT_EQ(first.critical, 3.012f);  // sub-groups 0 to 2: 15 pairs, df 13
}

TEST(TrendSignificance, ExactLinesGiveAVerdictWithoutFailing) {
    const Outcome flat = run(makeChart(chart_type::kSingleMeasurements, {4, 4, 4, 4, 4, 4}), 1, 1);
    EXPECT_EQ(flat.result, kTrendNotSignificant);
    EXPECT_EQ(flat.t, 0);
    const Outcome line = run(makeChart(chart_type::kSingleMeasurements, {1, 2, 3, 4, 5, 6}), 1, 1);
    EXPECT_EQ(line.result, kTrendSignificant);
    EXPECT_FALSE(std::isnan(line.t));
}

TEST(TrendSignificance, ValuesFarFromZeroKeepTheirDigits) {
    // Regression: the residual taken as sum(y^2) - a sum(y) - b sum(xy) in Singles lost every
    // digit for values such as 1000 +- 0.1, giving a negative sum and no t at all.
    for (double base : {25.4, 1000.0, 20000.0}) {
        std::vector<Single> v = noisyLine(25, 0.002, 0.05);
        for (Single& y : v) y = static_cast<Single>(y - 10 + base);
        const Outcome o = run(makeChart(chart_type::kSingleMeasurements, v), 1, 5);
        const double t = referenceT(v);
        EXPECT_NEAR(o.t, t, 0.05 * t + 0.05) << base;
        EXPECT_EQ(o.result, t >= 2.0 ? kTrendSignificant : kTrendNotSignificant) << base;
    }
}

}  // namespace
}  // namespace vg
