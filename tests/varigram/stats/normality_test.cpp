/*
 * Checks the Shell sort and the normality test that compares a sample's cumulative fractions with
 * a fitted normal curve. Samples are written as plain vectors and turned by fromOne into arrays
 * with a chosen lower bound, since both functions depend on index bounds. The normality test
 * returns its verdict and hands back the largest distance d and the critical value through
 * reference arguments. Where messages matter, a capture object is created before the call so that
 * it can record them.
 */
#include "varigram/stats/normality.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/varigram/stats/stats_message_capture.h"

namespace vg {
namespace {

using testing::StatsMessageCapture;

// The lower bound is 1 unless given; the upper bound follows from the number of values, so four
// values from 0 occupy elements 0 to 3.
BoundedArray<Single> fromOne(const std::vector<Single>& values, Long lower = 1) {
    BoundedArray<Single> a(lower, lower + static_cast<Long>(values.size()) - 1);
    for (std::size_t i = 0; i < values.size(); ++i) a[lower + static_cast<Long>(i)] = values[i];
    return a;
}

std::vector<Single> contents(const BoundedArray<Single>& a) { return a.items(); }

TEST(ShellSort, SortsOnlyTheLeadingCount) {
    StatsMessageCapture capture;
    auto all = fromOne({5, 1, 4, 1, 3});
    ShellSort(all, 5);
    EXPECT_EQ(contents(all), (std::vector<Single>{1, 1, 3, 4, 5}));

    // Only 5, 1, 4 are put in order; the trailing 1 and 3 stay where they were, although the 1 is
    // smaller than two of the sorted values.
    auto three = fromOne({5, 1, 4, 1, 3});
    ShellSort(three, 3);
    EXPECT_EQ(contents(three), (std::vector<Single>{1, 4, 5, 1, 3}));

    auto none = fromOne({2, 1});
    ShellSort(none, 1);
    ShellSort(none, 0);
    EXPECT_EQ(contents(none), (std::vector<Single>{2, 1}));

    auto longer = fromOne({9, -2, 7, 7, 0.5f, 3, -8, 1, 6, 2, 2, 11});
    ShellSort(longer, 12);
    EXPECT_EQ(contents(longer), (std::vector<Single>{-8, -2, 0.5f, 1, 2, 2, 3, 6, 7, 7, 9, 11}));
    EXPECT_TRUE(capture.messages.empty());
}

TEST(ShellSort, LowerBoundOtherThanOneIsReportedAndSortsFromOne) {
    StatsMessageCapture capture;
    auto a = fromOne({9, 3, 2, 1}, 0);  // elements 0..3
    ShellSort(a, 3);                    // sorts elements 1..3
    // The 9 in element 0 is outside the sorted range and stays first.
    EXPECT_EQ(contents(a), (std::vector<Single>{9, 1, 2, 3}));
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].first, "Please contact SELVO (quoting Shellsort<>1). Results may be inaccurate.");
    EXPECT_EQ(capture.messages[0].second, 48);
}

TEST(NormalityTest, OneTwoThreePassesWithTheSmallestSampleCriticalValue) {
    StatsMessageCapture capture;
    // Starting at -1, which neither result can be, shows that both are really written.
    Single d = -1, critical = -1;
    EXPECT_TRUE(NormalityTest(fromOne({3, 1, 2}), -1, d, critical));
    // Mean 2 and standard deviation 1 give normal probabilities 0.1587, 0.5 and 0.8413 against
    // fractions 1/3, 2/3 and 1. The largest gap is 1/3 - 0.1587 = 0.1747.
    EXPECT_NEAR(d, 0.17468, 2e-5);
    EXPECT_EQ(critical, 0.3758f);
    EXPECT_TRUE(capture.messages.empty());
}

TEST(NormalityTest, AcceptsAnyLowerBoundAndALastIndex) {
    Single d = 0, critical = 0;
    // Elements 5..7 hold 1, 2, 3; element 8 (99) is left out by last = 7.
    auto a = fromOne({1, 2, 3, 99}, 5);
    EXPECT_TRUE(NormalityTest(a, 7, d, critical));
    EXPECT_NEAR(d, 0.17468, 2e-5);
    // last = -1 takes the whole array: the outlier makes n = 4.
    NormalityTest(a, -1, d, critical);
    // The critical value tells which n was used: 0.3758 belongs to 3 data and 0.3753 to 4.
    EXPECT_EQ(critical, 0.3753f);
}

TEST(NormalityTest, TiesFormOneDistinctValue) {
    // 2, 2, 5: F = 2/3 at 2 and 1 at 5; mean 3, sd sqrt(3).
    Single d = 0, critical = 0;
    NormalityTest(fromOne({2, 5, 2}), -1, d, critical);
    const double z1 = (2 - 3) / std::sqrt(3.0);
    const double p1 = 0.5 * std::erfc(-z1 / std::sqrt(2.0));
    const double p2 = 0.5 * std::erfc(-((5 - 3) / std::sqrt(3.0)) / std::sqrt(2.0));
    // The curve is compared with the fraction reached at each distinct value and, at 5, also with
    // the fraction just before it. Here the gap at 2 decides: 0.6667 - 0.2819 = 0.3848.
    const double expected = std::max({std::fabs(2.0 / 3 - p1), std::fabs(1 - p2), std::fabs(2.0 / 3 - p2)});
    EXPECT_NEAR(d, expected, 1e-4);
}

TEST(NormalityTest, FewerThanThreeDataIsRefused) {
    StatsMessageCapture capture;
    Single d = 5, critical = 5;
    EXPECT_FALSE(NormalityTest(fromOne({1, 2}), -1, d, critical));
    // A refusal overwrites both results with 0, so the caller's earlier values of 5 do not
    // survive.
    EXPECT_EQ(d, 0);
    EXPECT_EQ(critical, 0);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].first, "You need at lest three data points for the normality test.");
    EXPECT_EQ(capture.messages[0].second, 48);
}

// Up to 30 data the value comes from a table, from 31 on from 0.8993 / sqrt(n). It rises at the
// change, from 0.1589 to 0.1615, so it does not fall steadily with n.
TEST(NormalityTest, CriticalValuesAtTheEndsOfTheTable) {
    struct Case {
        Long n;
        Single expected;
    };
    const Case cases[] = {
        {3, 0.3758f},
        {4, 0.3753f},
        {17, 0.2071f},
        {29, 0.1615f},
        {30, 0.1589f},
        {31, static_cast<Single>(0.8993 / std::sqrt(31.0))},
        {100, static_cast<Single>(0.8993 / 10.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NormalityCriticalValue(c.n), c.expected);
        std::vector<Single> sample;
        // These values repeat after 11, so the larger samples contain ties; the critical value
        // must still follow the number of data, not of distinct values.
        for (Long i = 0; i < c.n; ++i) sample.push_back(static_cast<Single>((i * 7) % 11));
        Single d = 0, critical = 0;
        NormalityTest(fromOne(sample), -1, d, critical);
        EXPECT_EQ(critical, c.expected);
    }
    EXPECT_NEAR(NormalityCriticalValue(31), 0.16152, 1e-5);
}

TEST(NormalityTest, ClearlySkewedSampleFails) {
    std::vector<Single> sample(40, 1.0f);
    for (int i = 0; i < 4; ++i) sample[static_cast<std::size_t>(i)] = 100.0f + static_cast<Single>(i);
    // At the top of this cluster 36 of 40 values are reached, a fraction of 0.9, while the four
    // large values pull the fitted curve to about 0.37 there. The gap of about 0.53 far exceeds
    // the critical 0.142.
    for (std::size_t i = 4; i < sample.size(); ++i) sample[i] = 1.0f + static_cast<Single>(i) * 0.001f;
    Single d = 0, critical = 0;
    EXPECT_FALSE(NormalityTest(fromOne(sample), -1, d, critical));
    EXPECT_GT(d, critical);
}

// Equal data gave a standard deviation of 0 and a division by it: the verdict must be
// defined (not normal) instead of coming from NaN comparisons.
TEST(NormalityTest, RegressionEqualDataGiveADefinedVerdict) {
    Single d = 0, critical = 0;
    EXPECT_FALSE(NormalityTest(fromOne({4, 4, 4, 4, 4}), -1, d, critical));
    // No distance between two cumulative fractions can exceed 1, so this d fails against the
    // critical value, which is still the one for five data.
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(critical, 0.3431f);
    // Values closer than the tie distance count as one value: the same road.
    EXPECT_FALSE(NormalityTest(fromOne({2, 2.00000001f, 2}), -1, d, critical));
    EXPECT_EQ(d, 1.0f);
}

// The variance was formed as sum(C U^2) - n mean^2 in Single sums: data far from zero lost
// every digit of their spread and got a verdict that meant nothing.
TEST(NormalityTest, RegressionDataFarFromZeroKeepTheirVerdict) {
    const std::vector<Single> z{-1.5f, -1.1f, -0.9f, -0.7f, -0.6f, -0.4f, -0.3f, -0.2f, -0.1f, 0,
                                0.05f, 0.1f,  0.2f,  0.35f, 0.5f,  0.7f,  0.9f,  1.0f,  1.2f,  1.6f};
    Single nearD = 0, nearCritical = 0;
    const bool nearVerdict = NormalityTest(fromOne(z), -1, nearD, nearCritical);
    // Without this, a sample that failed everywhere would satisfy the comparison of verdicts
    // below.
    ASSERT_TRUE(nearVerdict);
    struct Shift {
        Single centre, unit;
    };
    // Shifting and scaling a sample leaves its standardised values alone, so d should barely move.
    // At centre 1000 and unit 0.1 the squares add up to about 2e7, where neighbouring Singles are
    // 2 apart, but the squared deviations add up to only about 0.12.
    for (const Shift& k : {Shift{25.40f, 0.01f}, Shift{1000, 0.1f}, Shift{1000, 1}, Shift{-5000, 0.5f}}) {
        SCOPED_TRACE(k.centre);
        std::vector<Single> far;
        for (Single v : z) far.push_back(k.centre + v * k.unit);
        Single d = 0, critical = 0;
        EXPECT_EQ(NormalityTest(fromOne(far), -1, d, critical), nearVerdict);
        // The shifted values are themselves rounded to Single, so d is compared within a
        // tolerance; the critical value depends on n alone and must match exactly.
        EXPECT_NEAR(d, nearD, 0.01);
        EXPECT_EQ(critical, nearCritical);
    }
}

}  // namespace
}  // namespace vg
