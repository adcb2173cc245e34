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
        {4, 9.925f, 4.30f},   // df 2, the first row
        {21, 2.861f, 2.09f},  // df 19, the last published 5% value
        {22, 2.845f, 2.00f},  // df 20, where the 5% column turns to 2.00
        {25, 2.807f, 2.00f},  // df 23
        {32, 2.750f, 2.00f},  // df 30, the last row of its own
        {33, 2.576f, 2.00f},  // df 31
        {500, 2.576f, 2.00f}, // far past the table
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
