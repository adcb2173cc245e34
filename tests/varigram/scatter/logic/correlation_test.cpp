// The statistics under a scatter plot, against figures worked out by hand and in double precision.
#include "varigram/scatter/logic/correlation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vg {
namespace {

std::vector<PointPair> pairsOf(const std::vector<float>& x, const std::vector<float>& y) {
    std::vector<PointPair> pairs;
    for (std::size_t i = 0; i < x.size(); ++i) pairs.push_back({x[i], y[i], -1, -1});
    return pairs;
}

// One series against itself shifted by the lag, as the plot's points give it.
std::vector<PointPair> laggedSeries(const std::vector<float>& x, const std::vector<Integer>& flags, Integer lag) {
    const Integer last = static_cast<Integer>(x.size() - 1);
    std::vector<PointPair> pairs(x.size());
    for (Integer i = 0; i <= last; ++i) {
        pairs[i].x = x[i];
        pairs[i].xFlag = flags[i];
        if (i + lag <= last) {
            pairs[i].y = x[i + lag];
            pairs[i].yFlag = flags[i + lag];
        }
    }
    return pairs;
}

Correlation correlate(const std::vector<PointPair>& pairs, Integer lag = 0) {
    return Correlate(pairs, 0, static_cast<Integer>(pairs.size() - 1), lag);
}

TEST(CorrelationTest, TwoChartsGiveTheLineOfTheirCoefficientTheVerdictAndTheLeastSquaresLine) {
    const Correlation c = correlate(pairsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 4, 5, 4, 5, 7, 8, 9, 10, 12}));
    ASSERT_TRUE(c.computed);
    EXPECT_EQ(c.text,
              "Correlation=0.972     Probably Significant (1% chance of error)     1%Critical=0.765  5%Critical=0.632");
    EXPECT_NEAR(c.r, 83 / std::sqrt(82.5 * 88.4), 1e-6);
    ASSERT_TRUE(c.hasLine);
    EXPECT_NEAR(c.slope, 1.0061, 0.00005);
    EXPECT_NEAR(c.intercept, 1.0667, 0.00005);
    EXPECT_FLOAT_EQ(c.critical5, 0.632f);
    EXPECT_FLOAT_EQ(c.critical1, 0.765f);
}

TEST(CorrelationTest, EveryRowOfTheSignificanceTableAndTheRuleBeyondIt) {
    struct Row {
        Integer n;
        float c5, c1;
    };
    const Row rows[] = {
        {-1, 1, 1},
        {0, 1, 1},
        {2, 1, 1},
        {3, 0.997f, 0.9998766f},
        {4, 0.95f, 0.99f},
        {5, 0.878f, 0.959f},
        {6, 0.811f, 0.917f},
        {7, 0.754f, 0.875f},
        {8, 0.707f, 0.834f},
        {9, 0.666f, 0.798f},
        {10, 0.632f, 0.765f},
        {11, 0.602f, 0.735f},
        {12, 0.576f, 0.708f},
        {13, 0.553f, 0.684f},
        {14, 0.532f, 0.661f},
        {15, 0.514f, 0.641f},
        {16, 0.497f, 0.623f},
        {17, 0.482f, 0.606f},
        {18, 0.468f, 0.59f},
        {19, 0.456f, 0.575f},
        {20, 0.444f, 0.561f},
        {21, 0.433f, 0.549f},
        {22, 0.423f, 0.537f},
        {23, 0.413f, 0.526f},
        {24, 0.404f, 0.515f},
        {25, 0.396f, 0.505f},
        {26, 0.388f, 0.496f},
        {27, 0.381f, 0.487f},
        {28, 0.374f, 0.479f},
        {29, 0.367f, 0.471f},
        {30, 0.361f, 0.463f},
    };
    for (const Row& row : rows) {
        const CriticalValues v = GetCorrelationCriticalValues(row.n);
        EXPECT_FLOAT_EQ(v.critical5, row.c5) << "n = " << row.n;
        EXPECT_FLOAT_EQ(v.critical1, row.c1) << "n = " << row.n;
    }
    // From 31 on: the root of n itself, not of n - 2.
    for (const Integer n : {31, 50, 1000}) {
        const CriticalValues v = GetCorrelationCriticalValues(n);
        EXPECT_FLOAT_EQ(v.critical5, static_cast<float>(1.96 / std::sqrt(n))) << n;
        EXPECT_FLOAT_EQ(v.critical1, static_cast<float>(2.58 / std::sqrt(n))) << n;
    }
    EXPECT_NEAR(GetCorrelationCriticalValues(31).critical5, 0.352, 0.0005);
}

TEST(CorrelationTest, FewPairsSpreadlessSeriesAndFallingSeries) {
    // One usable pair (the others questioned or missing): nothing computed, the results stay 2.
    std::vector<PointPair> one = pairsOf({1, 2, 3}, {4, 5, 6});
    one[1].yFlag = 1;
    one[2].xFlag = 0;
    const Correlation none = correlate(one);
    EXPECT_FALSE(none.computed);
    EXPECT_EQ(none.r, 2);
    EXPECT_EQ(none.critical5, 2);
    EXPECT_EQ(none.critical1, 2);
    EXPECT_TRUE(none.text.empty());

    // Two pairs: r is 1, both critical values 1, and 1 >= 1 is significant; no line from two points.
    const Correlation two = correlate(pairsOf({1, 2}, {3, 7}));
    EXPECT_EQ(two.text,
              "Correlation=1.000     Probably Significant (1% chance of error)     1%Critical=1.000  "
              "5%Critical=1.000");
    EXPECT_FALSE(two.hasLine);

    // No spread of y: r is 0 and the line is flat; no spread of x: no line.
    const Correlation flat = correlate(pairsOf({1, 2, 3}, {5, 5, 5}));
    EXPECT_EQ(flat.text.substr(0, 37), "Correlation=0.000     Not Significant");
    ASSERT_TRUE(flat.hasLine);
    EXPECT_EQ(flat.slope, 0);
    EXPECT_EQ(flat.intercept, 5);
    EXPECT_FALSE(correlate(pairsOf({4, 4, 4}, {1, 2, 3})).hasLine);

    const Correlation falling = correlate(pairsOf({1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}));
    EXPECT_EQ(falling.text.substr(0, 18), "Correlation=-1.000");
    EXPECT_NEAR(falling.slope, -1, 1e-6);

    // 20 pairs of a weak relation: possibly significant, between the table's 5 % and 1 % values.
    std::vector<float> x, y;
    for (int i = 0; i < 20; ++i) {
        x.push_back(static_cast<float>(i));
        y.push_back(static_cast<float>((i * 3) % 13 + i / 3.0));
    }
    EXPECT_EQ(correlate(pairsOf(x, y)).text,
              "Correlation=0.513     Possibly Significant (5% chance of error)     1%Critical=0.561  5%Critical=0.444");
}

// The auto-correlation coefficient in double precision, as the formula reads: the mean of the
// pairs' first values, the spread over every plain value, the products of plain values lag apart.
double autoCorrelationByHand(const std::vector<float>& x, const std::vector<Integer>& flags, int lag) {
    const int n = static_cast<int>(x.size());
    double sum = 0;
    int pairs = 0;
    for (int i = 0; i + lag < n; ++i)
        if (flags[i] == -1 && flags[i + lag] == -1) {
            sum += x[i];
            ++pairs;
        }
    const double mean = sum / pairs;
    double den = 0, num = 0;
    for (int i = 0; i < n; ++i)
        if (flags[i] == -1) den += (x[i] - mean) * (x[i] - mean);
    for (int i = 0; i + lag < n; ++i)
        if (flags[i] == -1 && flags[i + lag] == -1) num += (x[i] - mean) * (x[i + lag] - mean);
    return num / den;
}

TEST(CorrelationTest, AutoCorrelationRunsOverTheWholeSeriesAndLooksUpAllItsPlainValues) {
    std::vector<float> x;
    for (int i = 0; i < 50; ++i) x.push_back(static_cast<float>(10 + 3 * std::sin(i / 4.0) + (i % 3)));
    std::vector<Integer> flags(50, -1);
    const Correlation c = correlate(laggedSeries(x, flags, 5), 5);
    ASSERT_TRUE(c.computed);
    EXPECT_NEAR(c.r, autoCorrelationByHand(x, flags, 5), 1e-5);
    EXPECT_EQ(c.text.substr(0, 16), "AutoCorrelation=");
    // 45 pairs, but the critical values are those of the 50 values.
    EXPECT_FLOAT_EQ(c.critical5, static_cast<float>(1.96 / std::sqrt(50.0)));

    // A questioned value in the middle leaves the mean, the spread, its products and the count.
    flags[20] = 1;
    const Correlation questioned = correlate(laggedSeries(x, flags, 5), 5);
    EXPECT_NEAR(questioned.r, autoCorrelationByHand(x, flags, 5), 1e-5);
    EXPECT_FLOAT_EQ(questioned.critical5, static_cast<float>(1.96 / std::sqrt(49.0)));
}

}  // namespace
}  // namespace vg
