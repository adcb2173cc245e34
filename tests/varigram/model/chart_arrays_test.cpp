// Sizing the working chart's arrays.
#include "varigram/model/chart_arrays.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

// Sets the counts of a working chart, lets ResizeChartArrays size its arrays from them, and
// compares the resulting upper bounds with a table. Later tests call it again on the same chart,
// to show which entries survive a change of counts and that a repeat with unchanged counts alters
// nothing. The counts hold the last index, not the number of items, so SubGroupSize is checked as
// (TNVal + 1) / (NSam + 1).
struct ResizeCase {
    const char* what;
    Integer CType, TNVal, NSam, ParetoNumber;
    // N is the expected last index of the arrays kept per point, M that of the arrays kept per
    // value.
    Long N, M;
};

TEST(ResizeChartArrays, BoundsFollowTheCounts) {
    // A run chart expects N = TNVal + 1, a sub-group chart N = NSam + 1, both with M = TNVal. The
    // small Pareto charts expect 500 and 5000 instead; at TNVal 600 both bounds are TNVal itself.
    const std::vector<ResizeCase> cases = {
        {"run chart, TNVal 24", 0, 24, 0, 0, 25, 24},
        {"sub-group chart, five sub-groups of five", -3, 24, 4, 0, 5, 24},
        {"sub-group chart, five sub-groups of four", -3, 19, 4, 0, 5, 19},
        {"Pareto, TNVal 20", 0, 20, 0, 3, 500, 5000},
        {"Pareto with TNVal 24 and 5 categories", 0, 24, 0, 5, 500, 5000},
        {"Pareto, TNVal 600", 0, 600, 0, 3, 600, 600},
        {"run chart of 32000 values", 0, 31999, 0, 0, 32000, 31999},
    };
    for (const ResizeCase& c : cases) {
        WorkingChart w;
        w.CType = c.CType;
        w.TNVal = c.TNVal;
        w.NSam = c.NSam;
        w.ParetoNumber = c.ParetoNumber;
        ResizeChartArrays(w);
        for (Long u : {w.HAxL.upper(), w.RDataI.upper(), w.GR.upper(), w.GV.upper(), w.PGVI.upper(), w.Symbol.upper(),
                       w.PointColour.upper(), w.PointStatsUcl.upper1(), w.PointStatsLcl.upper1(),
                       w.PointStatsCentre.upper1(), w.PointStatsblnUclVisible.upper1(),
                       w.PointStatsblnLclVisible.upper1(), w.PointStatsblnCentreVisible.upper1()})
            EXPECT_EQ(u, c.N) << c.what;
        // Two places for each point 0..N. With N = 32000 the bound is 64001, beyond a 16-bit
        // Integer.
        EXPECT_EQ(w.RData.upper(), 2 * c.N + 1) << c.what;
        EXPECT_EQ(w.XData.upper(), c.M) << c.what;
        EXPECT_EQ(w.XDataI.upper(), c.M) << c.what;
        EXPECT_EQ(w.Comments.upper(), c.M) << c.what;
        EXPECT_EQ(w.PointStatsUcl.upper2(), 1) << c.what;
        // Other chart types leave LogNos at its earlier size, so its bound says nothing there.
        if (c.CType == -3) {
            EXPECT_EQ(w.LogNos.upper(), c.M) << c.what;
        }
    }
}

TEST(ResizeChartArrays, ParetoCategoryCountFitsAtItsIndex) {
    // Category 2 of row 4 of a 3-category chart sits at 500 + 4 * 3 + 1.
    WorkingChart w;
    w.TNVal = 10;
    w.ParetoNumber = 3;
    ResizeChartArrays(w);
    w.XData[513] = 7;
    EXPECT_EQ(w.XData.upper(), 5000);
    EXPECT_EQ(w.XData[513], 7.0f);
}

TEST(ResizeChartArrays, KeepsEntriesByPointAndLeavesLogNosOfOtherCharts) {
    WorkingChart w;
    w.CType = -3;
    w.TNVal = 39;
    w.NSam = 9;
    ResizeChartArrays(w);
    w.LogNos[39] = "L39";
    w.TNVal = 10;
    // LogNos shrinks to 0..10 here, dropping "L39"; NSam + 1 = 10 keeps the point arrays' bound.
    ResizeChartArrays(w);  // still a sub-group chart: point arrays 0..10
    for (Long i = 0; i <= 10; ++i) {
        w.PointStatsCentre(i, 1) = static_cast<Single>(i);
        w.PointStatsblnUclVisible(i, 0) = true;
    }
    w.HAxL[3] = "Mar";

    w.CType = 0;  // a run chart of 31 values: points 0..31
    w.TNVal = 30;
    ResizeChartArrays(w);
    EXPECT_EQ(w.LogNos.upper(), 10);  // a run chart leaves LogNos alone
    EXPECT_EQ(w.PointStatsCentre(10, 1), 10.0f);
    EXPECT_TRUE(w.PointStatsblnUclVisible(10, 0));
    // Point 11 is the first one added by growing from 10 to 31, so it must hold the default.
    EXPECT_FALSE(w.PointStatsblnUclVisible(11, 0));
    EXPECT_EQ(w.PointStatsCentre(31, 1), 0.0f);
    EXPECT_EQ(w.HAxL[3], "Mar");
    EXPECT_EQ(w.HAxL[31], "");

    const WorkingChart before = w;
    ResizeChartArrays(w);  // unchanged counts change nothing
    EXPECT_EQ(w, before);
}

TEST(SubGroupSize, RoundsHalvesToEven) {
    EXPECT_EQ(SubGroupSize(24, 4), 5);
    EXPECT_EQ(SubGroupSize(4, 1), 2);  // 5 / 2 = 2.5 -> 2
    EXPECT_EQ(SubGroupSize(6, 1), 4);  // 7 / 2 = 3.5 -> 4
}

// Regression: a sub-group chart with NSam -1 (a damaged chart file) converted an infinite
// quotient into a 16-bit sub-group size, which is undefined.
TEST(SubGroupSize, NoSubGroupsDividesByZero) {
    EXPECT_EQ(testing::errorNumberOf([] { (void)SubGroupSize(9, -1); }), errnum::kDivisionByZero);
    // 32767 / -1 = -32767 still fits a 16-bit Integer.
    EXPECT_EQ(SubGroupSize(32766, -2), -32767);  // every other count gives a whole number
}

}  // namespace
}  // namespace vg
