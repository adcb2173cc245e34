// The routines the run rules share: groups of flags, sigma at a point, level limits, part titles.
#include <gtest/gtest.h>

#include "sleuth/logic/diagnosis_chart.h"
#include "tests/sleuth/logic/sleuth_fixture.h"

namespace vg::sleuth {
namespace {

using testing::ChartObject;
using testing::FreshSettings;
using testing::Records;

// Collects the groups FindNextRun reports for one list of flags. position carries the search from
// call to call, so it is set once, before the loop. A negative start is the only way out. The
// array counts from 0, so the pairs are places in flags, both ends included.
std::vector<std::pair<Long, Long>> groups(const std::vector<Integer>& flags, Long minCount, Long window) {
    BoundedArray<Integer> array(0, Long(flags.size()) - 1);
    for (std::size_t i = 0; i < flags.size(); ++i) array[Long(i)] = flags[i];
    std::vector<std::pair<Long, Long>> found;
    Long position = 0, start = 0, end = 0;
    for (;;) {
        FindNextRun(position, array, start, end, minCount, window);
        if (start < 0) return found;
        found.emplace_back(start, end);
    }
}

// A group may hold as many gaps as window exceeds minCount. With a minimum of 3, the flags 1 1 0 1
// 1 1 give places 3 to 5 at window 3, but 0 to 5 at window 4, which forgives one zero. A flag need
// not be 1 to count: 5 and -1 do.
TEST(FindNextRunTest, GroupsAllowGapsOfWindowLessMinimum) {
    struct Case {
        std::vector<Integer> flags;
        Long minCount, window;
        std::vector<std::pair<Long, Long>> found;
    };
    const Case cases[] = {
        {{1, 1, 0, 1, 1, 1}, 3, 3, {{3, 5}}},
        {{1, 1, 0, 1, 1, 1}, 3, 4, {{0, 5}}},
        {{1, 0, 1, 0, 0, 1, 1}, 2, 3, {{0, 2}, {5, 6}}},
        {{0, 0, 0}, 2, 2, {}},
        {{1}, 1, 1, {{0, 0}}},
        {{1, 1, 0, 0}, 3, 4, {}},  // a trailing gap shorter than the end does not make it longer
        {{5, -1, 0, 1}, 2, 2, {{0, 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(groups(c.flags, c.minCount, c.window), c.found);
}

// Sigma is a third of the distance from the centre to a limit, the larger one where both are
// usable: 13 - 10 = 3 and 10 - 6 = 4 give 4/3. With no usable distance the result is -1. In the
// last case the LCL is usable but lies 0.3 beyond the centre, which gives 0.
TEST(SigmaAtPointTest, TakesTheLargerUsableDistance) {
    FreshSettings settings;
    ChartObject object({10, 10});
    struct Case {
        const char* name;
        Integer type;
        Single ucl, centre, lcl;
        bool uclShown, centreShown, lclShown;
        Single sigma;
    };
    const Case cases[] = {
        {"both limits, the wider below", -1, 13, 10, 6, true, true, true, Single(4) / 3},
        {"only the UCL shown", -1, 13, 10, 6, true, true, false, 1},
        {"centre hidden", -1, 13, 10, 7, true, false, true, -1},
        {"np chart UCL at the sample size: LCL alone", 20, 20, 10, 7, true, true, true, 1},
        {"np chart UCL at the sample size and LCL 0", 20, 20, 10, 0, true, true, true, -1},
        {"p chart UCL at 1 and LCL above the centre", -4, 1, 0.5f, 0.8f, true, true, true, 0},
    };
    for (const Case& c : cases) {
        object.object.CType = c.type;
        const DiagnosisChart chart(object.object);
        DiagnosisPoint p = Records({10}, {c.ucl, c.centre, c.lcl})[0];
        p.UclVisible = c.uclShown;
        p.CentreVisible = c.centreShown;
        p.LclVisible = c.lclShown;
        EXPECT_FLOAT_EQ(GetSigmaAtPoint(chart, 0, 0, p), c.sigma) << c.name;
    }
}

// With both limits forced in split 1, the data part has none left to measure. The range part
// ignores the flags and takes 60 - 0.5 = 59.5 over 100 - 60 = 40.
TEST(SigmaAtPointTest, ForcedLimitsAreUnusableOnLevelLimitsOfTheDataChart) {
    FreshSettings settings;
    ChartObject object({10, 10}, {100, 60, 0.5f});
    object.object.blnUCLForced100[1] = true;
    object.object.blnLCLForcedZero[1] = true;
    const DiagnosisChart chart(object.object);
    const DiagnosisPoint p = Records({10}, {100, 60, 0.5f})[0];
    EXPECT_EQ(GetSigmaAtPoint(chart, 0, 0, p), -1);
    EXPECT_FLOAT_EQ(GetSigmaAtPoint(chart, 1, 0, p), Single(59.5) / 3) << "the range chart keeps both";
}

TEST(LimitsHorizontalTest, ShownLinesMustAgreeWithinTheSplit) {
    FreshSettings settings;
    {
        ChartObject object({1, 2, 3, 4});
        // Both references reach into the object, so each set below changes what the next
        // DiagnosisChart reads. Column 0 is the data part.
        ValueArray& shown = object.object.PointStatsblnUclVisible.array();
        ValueArray& ucl = object.object.PointStatsUcl.array();
        for (Long i = 1; i < 4; i += 2) {
            shown.set(i, 0, Value(false));
            ucl.set(i, 0, Value(Single(99)));  // hidden, so it does not count
        }
        EXPECT_TRUE(AreLimitsHorizontal(DiagnosisChart(object.object), 0, 0));
        // Place 2 is shown, so its 14 against the 13 of place 0 breaks the line.
        ucl.set(2, 0, Value(Single(14)));
        EXPECT_FALSE(AreLimitsHorizontal(DiagnosisChart(object.object), 0, 0));
        EXPECT_TRUE(AreLimitsHorizontal(DiagnosisChart(object.object), 1, 0)) << "the range chart is always level";
    }
    ChartObject wavy({1, 2}, {13, 10, 7}, {5, 2, 0}, -4);
    // The lines are level at 13, 10 and 7, so only this flag can make the answer false.
    wavy.object.blnWavypuChart = true;
    EXPECT_FALSE(AreLimitsHorizontal(DiagnosisChart(wavy.object), 0, 0));
}

TEST(PartNameTest, NamesTheTwoPartsOfTheirCharts) {
    FreshSettings settings;
    ChartObject object({1, 2});
    AddOnDataObject& d = object.object;
    // One chart serves all cases although the loop changes d afterwards, so the names must follow
    // the object's current fields.
    const DiagnosisChart chart(d);
    struct Case {
        Integer type;
        bool median, trend, sd;
        std::string data, range;
    };
    const Case cases[] = {
        {-3, true, true, true, "Median Chart", "S.D. Chart"},
        {-3, false, true, false, "Mean Trend Chart", "Range Chart"},
        {-3, false, false, false, "Mean Chart", "Range Chart"},
        {-1, false, false, false, "Measurements Chart", "Moving Range Chart"},
        {-4, false, false, false, "", ""},
        {0, false, false, false, "", ""},
        {5, false, false, false, "", ""},
        {-7, false, false, false, "", ""},
    };
    for (const Case& c : cases) {
        d.CType = c.type;
        d.MedFlag = c.median;
        d.SubGpLinearTrend = c.trend;
        d.SubGpSd = c.sd;
        EXPECT_EQ(GetDiagnosedPartName(chart, 0), c.data) << c.type;
        EXPECT_EQ(GetDiagnosedPartName(chart, 1), c.range) << c.type;
    }
}

// The value 13 lies exactly on the UCL, and the last argument tells whether a point on the line
// counts as beyond it.
TEST(LineTest, AboveAndBelowOnlyAtShownLinesOfPresentPoints) {
    DiagnosisPoint p = Records({13})[0];
    EXPECT_TRUE(IsAboveLine(p, kUclLine, true));
    EXPECT_FALSE(IsAboveLine(p, kUclLine, false));
    EXPECT_TRUE(IsAboveLine(p, kCentreLine, false));
    EXPECT_FALSE(IsBelowLine(p, kLclLine, true));
    p.UclVisible = false;
    EXPECT_FALSE(IsAboveLine(p, kUclLine, true));
    // The centre line is still shown and 13 is above 10, so only the point's absence gives false.
    p.Present = 0;
    EXPECT_FALSE(IsAboveLine(p, kCentreLine, true));
}

}  // namespace
}  // namespace vg::sleuth
