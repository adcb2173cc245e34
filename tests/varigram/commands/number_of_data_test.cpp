// SetNumberOfData: the counts, the new points' defaults, what a shorter chart drops, the undo step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/commands/command_test_support.h"
#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/commands/chart_commands.h"
#include "varigram/model/axis_labels.h"
#include "varigram/model/core_state.h"
#include "varigram/model/model_services.h"
#include "varigram/model/working_chart.h"
#include "varigram/stats/chart_types.h"
#include "varigram/undo/undo_payloads.h"
#include "varigram/undo/undo_restore.h"

namespace vg {
namespace {

using testing::makeChart;
using testing::setSplits;

class SetNumberOfDataTest : public testing::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        modelServices().maximumNumberOfPoints = [this] { return maximum; };
    }

    // Puts a chart of `points` values 1, 2, 3, ... into the working chart, numbered labels
    // from 1 and the symbol pattern "ABC".
    WorkingChart& useChart(Integer type, Integer points, Integer nsam = 0) {
        std::vector<Single> values;
        for (Integer i = 0; i < points; ++i) values.push_back(static_cast<Single>(i + 1));
        WorkingChart& c = workingChart();
        c = makeChart(type, values, nsam);
        c.HAxLT = kLabelNumbers;
        c.HAxlD[1] = "1";
        c.HAxlD[2] = "1";
        MakeHAxisLabels(c, 0, false);
        c.Symb = "ABC";
        ApplySymbolSequence(c, 0, c.GVMax, false);
        return c;
    }

    Integer maximum = 32000;
};

TEST_F(SetNumberOfDataTest, CountsBelowTwoGiveTwoPoints) {
    for (Integer count : {1, 0, -7}) {
        useChart(chart_type::kSingleMeasurements, 10);
        EXPECT_TRUE(SetNumberOfData(count, false)) << count;
        EXPECT_EQ(workingChart().TNVal, 1) << count;
        EXPECT_EQ(workingChart().GVMax, 1) << count;
        EXPECT_EQ(workingChart().Split[workingChart().SplitP], 2) << count;
    }
}

TEST_F(SetNumberOfDataTest, RefusalsAndNoChangeLeaveTheChartAlone) {
    // Locked data: False even for the present number; too many points: False; the present
    // number: True. None of them records a step or raises a flag.
    struct Case {
        const char* what;
        bool locked;
        Integer count;
        bool result;
    };
    const Case cases[] = {
        {"locked, other count", true, 20, false},
        {"locked, same count", true, 10, false},
        {"past the maximum", false, 32001, false},
        {"same count", false, 10, true},
    };
    for (const Case& k : cases) {
        WorkingChart& c = useChart(chart_type::kRun, 10);
        c.blnDataLocked = k.locked;
        const WorkingChart before = c;
        EXPECT_EQ(SetNumberOfData(k.count, true), k.result) << k.what;
        EXPECT_TRUE(workingChart() == before) << k.what;
        EXPECT_TRUE(undoSteps().empty()) << k.what;
        EXPECT_EQ(coreState().blnNeedsRedraw, 0) << k.what;
    }
}

TEST_F(SetNumberOfDataTest, TheMaximumLimitsGrowingOnly) {
    maximum = 12;
    useChart(chart_type::kRun, 10);
    EXPECT_FALSE(SetNumberOfData(13, false));
    EXPECT_EQ(workingChart().TNVal, 9);
    EXPECT_TRUE(SetNumberOfData(12, false));
    EXPECT_EQ(workingChart().TNVal, 11);
    maximum = 5;
    EXPECT_TRUE(SetNumberOfData(8, false));  // shrinking never meets the maximum
    EXPECT_EQ(workingChart().TNVal, 7);
}

TEST_F(SetNumberOfDataTest, UndoStepHoldsTheChartAsItWas) {
    WorkingChart& c = useChart(chart_type::kRun, 10);
    const WorkingChart before = c;
    ASSERT_TRUE(SetNumberOfData(4, true));
    const std::vector<testing::RecordedStep> steps = undoSteps();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].description, "Number of data");
    EXPECT_EQ(steps[0].kind, 0);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_TRUE(workingChart().blnChartChanged);

    ASSERT_TRUE(SetNumberOfData(6, false));
    EXPECT_EQ(undoSteps().size(), 1u);  // no step without blnUndo

    // The step holds the chart as it was: undoing it gives back the ten points, all that a
    // whole-chart step holds of them (the undo marks the chart changed).
    UndoActions(1);
    WorkingChart back = workingChart();
    back.blnChartChanged = before.blnChartChanged;
    RecordWriter undone, original;
    WritePayload(undone, back, kUndoWholeChart);
    WritePayload(original, before, kUndoWholeChart);
    EXPECT_EQ(workingChart().TNVal, 9);
    EXPECT_TRUE(undone.bytes() == original.bytes());
}

TEST_F(SetNumberOfDataTest, SplitsPastTheNewEndAreDropped) {
    struct Case {
        Integer count;
        Integer splitP;
        std::vector<Integer> starts;  // Split(0) .. Split(SplitP)
    };
    const Case cases[] = {
        {50, 2, {0, 30, 50}},
        {80, 2, {0, 30, 80}},        // a split would start at the end: dropped
        {81, 3, {0, 30, 80, 81}},    // a split of one point at the new last point stays
        {150, 3, {0, 30, 80, 150}},  // growing keeps every split
    };
    for (const Case& k : cases) {
        WorkingChart& c = useChart(chart_type::kSingleMeasurements, 100);
        setSplits(c, {0, 30, 80});
        ASSERT_TRUE(SetNumberOfData(k.count, false));
        EXPECT_EQ(workingChart().SplitP, k.splitP) << k.count;
        for (std::size_t s = 0; s < k.starts.size(); ++s)
            EXPECT_EQ(workingChart().Split[static_cast<Long>(s)], k.starts[s]) << k.count << " split " << s;
    }
}

TEST_F(SetNumberOfDataTest, SubgroupChartKeepsItsSubgroupSize) {
    WorkingChart& c = useChart(chart_type::kSubgroup, 20, 4);  // five sub-groups of four values
    c.blnLogNosUsed = true;
    c.RDataI[5] = kTrue;  // the spare entry after the last point holds old contents
    c.PointColour[5] = 77;
    c.Comments[19] = "last";
    ASSERT_TRUE(SetNumberOfData(8, false));

    const WorkingChart& w = workingChart();
    EXPECT_EQ(w.NSam, 7);
    EXPECT_EQ(w.TNVal, 31);
    EXPECT_EQ(w.GVMax, 7);
    EXPECT_EQ(w.Split[w.SplitP], 8);
    EXPECT_EQ(w.XData[19], 20);
    EXPECT_EQ(w.Comments[19], "last");
    for (Long v = 20; v <= 31; ++v) {
        EXPECT_EQ(w.XDataI[v], 0) << v;
        EXPECT_EQ(w.Comments[v], "") << v;
        EXPECT_EQ(w.LogNos[v], "") << v;
    }
    const char pattern[] = "ABC";
    for (Long k = 5; k <= 7; ++k) {
        EXPECT_EQ(w.RDataI[k], 0) << k;
        EXPECT_EQ(w.PointColour[k], -1) << k;
        EXPECT_EQ(w.HAxL[k], std::to_string(k + 1)) << k;
        EXPECT_EQ(w.Symbol[k], SymbolFromPatternCode(pattern[k % 3])) << k;
    }
}

TEST_F(SetNumberOfDataTest, NewProportionAndRatePointsGetTheirDefaults) {
    for (Integer type : {chart_type::kP, chart_type::kU}) {
        WorkingChart& c = useChart(type, 6);
        c.PGVI[6] = kTrue;  // spare entry
        c.RDataI[6] = kTrue;
        c.RData[6] = 9;
        ASSERT_TRUE(SetNumberOfData(8, false));
        const WorkingChart& w = workingChart();
        for (Long v = 6; v <= 7; ++v) {
            EXPECT_EQ(w.XDataI[v], 0) << type << " " << v;
            EXPECT_EQ(w.RDataI[v], 0) << type << " " << v;
            EXPECT_EQ(w.PGVI[v], 0) << type << " " << v;
            if (type == chart_type::kP) {
                EXPECT_EQ(w.XData[v], 1) << "sample size of point " << v;
            } else {
                EXPECT_EQ(w.RData[v], 1) << "units of point " << v;
            }
        }
    }
}

TEST_F(SetNumberOfDataTest, NewParetoPointsHaveNoCategoryCounts) {
    WorkingChart& c = useChart(chart_type::kRun, 10);
    c.ParetoNumber = 4;
    ResizeChartArrays(c);
    for (Long i = 500; i <= 560; ++i) c.XData[i] = 9;
    ASSERT_TRUE(SetNumberOfData(12, false));
    const WorkingChart& w = workingChart();
    for (Long i = 540; i <= 547; ++i) EXPECT_EQ(w.XData[i], 0) << i;
    EXPECT_EQ(w.XData[539], 9);
    EXPECT_EQ(w.XData[548], 9);
}

TEST_F(SetNumberOfDataTest, GraphTextsPastTheNewEndAreDeleted) {
    WorkingChart& c = useChart(chart_type::kRun, 100);
    const std::vector<Single> xs{10, 49.5f, 60, 49, 70};
    c.NumGraphText = static_cast<Integer>(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const Long g = static_cast<Long>(i + 1);
        c.GTextX[g] = xs[i];
        c.GraphText[g] = "text " + std::to_string(g);
        c.GraphTextIndividual_Col[g] = g * 100;
        c.GTextY[g] = static_cast<Single>(g);
    }
    WorkingChart grown = c;

    ASSERT_TRUE(SetNumberOfData(50, false));
    const WorkingChart& w = workingChart();
    ASSERT_EQ(w.NumGraphText, 2);  // 49.5 and 60 (adjacent) and 70 go; 10 and 49 stay
    EXPECT_EQ(w.GTextX[1], 10);
    EXPECT_EQ(w.GraphText[1], "text 1");
    EXPECT_EQ(w.GTextX[2], 49);
    EXPECT_EQ(w.GraphText[2], "text 4");
    EXPECT_EQ(w.GraphTextIndividual_Col[2], 400);
    EXPECT_EQ(w.GTextY[2], 4);

    workingChart() = grown;
    ASSERT_TRUE(SetNumberOfData(200, false));
    EXPECT_EQ(workingChart().NumGraphText, 5);
}

TEST_F(SetNumberOfDataTest, LogNumbersOfAnotherChartTypeDoNotFail) {
    // A run chart with log numbers switched on keeps what its array holds and grows without error.
    WorkingChart& c = useChart(chart_type::kRun, 3);
    c.blnLogNosUsed = true;
    c.LogNos.redim(0, 2);
    c.LogNos[1] = "L1";
    ASSERT_TRUE(SetNumberOfData(10, false));
    EXPECT_EQ(workingChart().LogNos[1], "L1");
    EXPECT_EQ(workingChart().TNVal, 9);
}

// A Pareto chart keeps its value arrays, log numbers included, at their full size when it gets
// shorter, so the values that come back when it grows again must lose their old log numbers.
TEST_F(SetNumberOfDataTest, LogNumbersOfNewValuesAreEmptyOnAnyChartThatUsesThem) {
    WorkingChart& c = useChart(chart_type::kRun, 10);
    c.ParetoNumber = 4;
    c.blnLogNosUsed = true;
    ResizeChartArrays(c);
    for (Long v = 0; v <= 9; ++v) c.LogNos[v] = "L" + std::to_string(v);
    ASSERT_TRUE(SetNumberOfData(8, false));
    ASSERT_TRUE(SetNumberOfData(10, false));
    const WorkingChart& w = workingChart();
    for (Long v = 0; v <= 7; ++v) EXPECT_EQ(w.LogNos[v], "L" + std::to_string(v)) << v;
    for (Long v = 8; v <= 9; ++v) EXPECT_EQ(w.LogNos[v], "") << v;
}

}  // namespace
}  // namespace vg
