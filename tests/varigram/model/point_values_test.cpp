// Plotted values derived from the entered data.
#include "varigram/model/point_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "varigram/model/chart_arrays.h"

namespace vg {
namespace {

WorkingChart chartOf(Integer CType, Integer TNVal, Integer NSam = 0) {
    WorkingChart w;
    w.CType = CType;
    w.TNVal = TNVal;
    w.NSam = NSam;
    w.GVMax = CType == -3 ? NSam : TNVal;
    ResizeChartArrays(w);
    return w;
}

// One sub-group of five: 4 (in use), 6 (in use), 9 (questioned), 5 (in use), one empty.
WorkingChart subGroupOfFive() {
    WorkingChart w = chartOf(-3, 4, 0);
    const Single values[] = {4, 6, 9, 5, 0};
    const Integer flags[] = {kTrue, kTrue, 1, kTrue, 0};
    for (Long i = 0; i < 5; ++i) {
        w.XData[i] = values[i];
        w.XDataI[i] = flags[i];
    }
    return w;
}

TEST(DerivePointValuesSubGroup, MeanRangeAndStatus) {
    WorkingChart w = subGroupOfFive();
    DerivePointValues(w, 0);
    EXPECT_EQ(w.RDataI[0], 1);
    EXPECT_FLOAT_EQ(w.RData[0], 6.0f);
    EXPECT_FLOAT_EQ(w.RData[1], 5.0f);
    EXPECT_FLOAT_EQ(w.GR[0], 2.0f);

    w.XData[4] = 6;  // every value present and in use
    w.XDataI[2] = kTrue;
    w.XDataI[4] = kTrue;
    DerivePointValues(w, 0);
    EXPECT_EQ(w.RDataI[0], kTrue);
    EXPECT_FLOAT_EQ(w.RData[0], 6.0f);
    EXPECT_FLOAT_EQ(w.GR[0], 5.0f);
}

TEST(DerivePointValuesSubGroup, StandardDeviations) {
    WorkingChart w = subGroupOfFive();
    w.SubGpSd = kTrue;
    DerivePointValues(w, 0);
    EXPECT_EQ(w.RDataI[0], 1);
    EXPECT_FLOAT_EQ(w.RData[0], 6.0f);
    EXPECT_NEAR(w.RData[1], std::sqrt(14.0 / 3.0), 1e-6);  // 2.1602
    EXPECT_FLOAT_EQ(w.GR[0], 1.0f);                        // 4, 6, 5 about their mean 5
}

// Regression: the sums of squares were carried in Double from value to value, so a sub-group's
// standard deviation came out one step of a Single away from the one whose partial sums are
// stored as Singles (here 3.3645208 in place of 3.3645205).
TEST(DerivePointValuesSubGroup, StandardDeviationSumsAreStoredAsSingles) {
    WorkingChart w = chartOf(-3, 4, 0);
    const Single values[] = {1000.2f, 1008.4f, 1005.6f, 1006.4f, 1001.9f};
    for (Long i = 0; i < 5; ++i) {
        w.XData[i] = values[i];
        w.XDataI[i] = kTrue;
    }
    w.SubGpSd = kTrue;
    DerivePointValues(w, 0);
    EXPECT_EQ(w.RDataI[0], kTrue);
    EXPECT_EQ(w.RData[0], 1004.5f);
    EXPECT_EQ(w.RData[1], 3.36452054977417f);
    EXPECT_EQ(w.GR[0], 3.36452054977417f);
}

TEST(DerivePointValuesSubGroup, TooFewValuesKeepTheOldEntries) {
    struct Case {
        Integer SubGpSd;
        Integer status;
        bool kept;
    };
    for (const Case c : {Case{0, 1, false}, Case{kTrue, 0, true}}) {
        WorkingChart w = chartOf(-3, 9, 1);  // two sub-groups of five
        w.RData[2] = 77;
        w.RData[3] = 88;
        w.GR[1] = 99;
        w.XData[7] = 3;  // sub-group 1 holds one questioned value and nothing else
        w.XDataI[7] = 1;
        w.SubGpSd = c.SubGpSd;
        DerivePointValues(w, 1);
        EXPECT_EQ(w.RDataI[1], c.status);
        if (c.kept) {
            EXPECT_EQ(w.RData[2], 77.0f);
            EXPECT_EQ(w.RData[3], 88.0f);
            EXPECT_EQ(w.GR[1], 99.0f);
        } else {
            EXPECT_EQ(w.RData[2], 3.0f);
            EXPECT_EQ(w.RData[3], 0.0f);
            EXPECT_EQ(w.GR[1], 0.0f);
        }
    }
}

TEST(DerivePointValuesRatios, ProportionAndRate) {
    WorkingChart p = chartOf(-4, 2);
    p.XData[0] = 50;
    p.RData[0] = 3;
    p.PGVI[0] = kTrue;
    DerivePointValues(p, 0);
    EXPECT_FLOAT_EQ(p.GV[0], 0.06f);

    p.GV[1] = 0.5f;  // no flag: the point keeps what it had
    p.XData[1] = 10;
    p.RData[1] = 1;
    DerivePointValues(p, 1);
    EXPECT_EQ(p.GV[1], 0.5f);

    WorkingChart u = chartOf(-5, 2);
    u.XData[0] = 7;
    u.RData[0] = 2;
    u.PGVI[0] = kTrue;
    DerivePointValues(u, 0);
    EXPECT_FLOAT_EQ(u.GV[0], 3.5f);
}

// Regression: a u point with 0 units was plotted at 1E10 (and a p point with sample size 0
// divided by zero), which wrecked the chart's scale.
TEST(DerivePointValuesRatios, ZeroDivisorLeavesNoPlottedValue) {
    for (Integer type : {Integer(-4), Integer(-5)}) {
        WorkingChart w = chartOf(type, 2);
        w.XData[0] = type == -4 ? 0.0f : 7.0f;
        w.RData[0] = type == -4 ? 3.0f : 0.0f;
        w.PGVI[0] = kTrue;
        DerivePointValues(w, 0);
        EXPECT_EQ(w.PGVI[0], 0) << type;
        EXPECT_TRUE(std::isfinite(w.GV[0])) << type;
        EXPECT_LT(std::fabs(w.GV[0]), 1e9f) << type;
    }
}

TEST(DerivePointValuesCusum, RunningSumsAboutTheTarget) {
    struct Case {
        const char* what;
        Integer middleFlag;
        std::vector<Single> expected;
    };
    const std::vector<Case> cases = {
        {"all in use", kTrue, {2, 1, 2}},
        {"middle questioned", 1, {2, 1, 3}},
        {"middle empty", 0, {2, -5, 3}},
    };
    for (const Case& c : cases) {
        WorkingChart w = chartOf(-7, 2);
        w.CusumTarget = 10;
        const Single values[] = {12, 9, 11};
        for (Long i = 0; i < 3; ++i) {
            w.XData[i] = values[i];
            w.XDataI[i] = kTrue;
        }
        w.XDataI[1] = c.middleFlag;
        w.GV[1] = -5;  // an empty value keeps its old plotted value
        DerivePointValues(w, 0);
        for (Long i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(w.GV[i], c.expected[std::size_t(i)]) << c.what << " point " << i;
    }
}

TEST(DerivePointValuesCusum, UpdateFromAPointUsesTheSumBeforeIt) {
    WorkingChart w = chartOf(-7, 2);
    w.CusumTarget = 10;
    for (Long i = 0; i < 3; ++i) w.XDataI[i] = kTrue;
    w.XData[0] = 12;
    w.XData[1] = 9;
    w.XData[2] = 11;
    DerivePointValues(w, 0);
    w.XData[2] = 15;
    DerivePointValues(w, 2);
    EXPECT_FLOAT_EQ(w.GV[2], 6.0f);
}

TEST(DerivePointValuesOtherCharts, ChangeNothing) {
    for (Integer type : {Integer(0), Integer(-1), Integer(-2), Integer(-6), Integer(3)}) {
        WorkingChart w = chartOf(type, 3);
        w.XData[1] = 4;
        w.XDataI[1] = kTrue;
        const WorkingChart before = w;
        DerivePointValues(w, 1);
        EXPECT_EQ(w, before) << type;
    }
}

// Every point at once gives what each point in turn gives, for every chart type: the chart types
// that derive nothing are passed over whole, and a cusum chart is summed once from its first point.
TEST(DeriveEveryPointValue, GivesWhatEachPointInTurnGives) {
    for (Integer type : {Integer(-3), Integer(-4), Integer(-5), Integer(-7), Integer(0), Integer(-1), Integer(-2),
                         Integer(-6), Integer(3)}) {
        WorkingChart w = type == -3 ? chartOf(type, 11, 3) : chartOf(type, 7);
        for (Long i = 0; i <= w.TNVal; ++i) {
            w.XData[i] = static_cast<Single>(3 + (i * 5) % 7);
            w.XDataI[i] = i % 4 == 2 ? 0 : i % 5 == 3 ? 1 : kTrue;
        }
        for (Long i = 0; i <= w.GVMax; ++i) {
            w.RData[i] = static_cast<Single>(i % 3);
            w.PGVI[i] = i == 4 ? 0 : kTrue;
        }
        WorkingChart eachInTurn = w;
        for (Long i = 0; i <= eachInTurn.GVMax; ++i) DerivePointValues(eachInTurn, static_cast<Integer>(i));
        DeriveEveryPointValue(w);
        EXPECT_EQ(w, eachInTurn) << type;
    }
}

}  // namespace
}  // namespace vg
