// The split-table editor: availability at a point, toggling kinds, inserting and removing
// segments with their trends, the 50-segment limit, and the texts that name a segment.
#include "varigram/dataentry/split_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/varigram/stats/chart_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

using testing::makeChart;
using testing::setSplits;

class SplitTableTest : public ::testing::Test {
protected:
    SplitTableTest() : chart(makeChart(chart_type::kRun, std::vector<Single>(40, 1.0f))) {}
    std::vector<Long> starts() const {
        std::vector<Long> s;
        for (Long k = 0; k <= chart.SplitP; ++k) s.push_back(chart.Split[k]);
        return s;
    }
    WorkingChart chart;
};

TEST_F(SplitTableTest, ASplitAtAPointIsAddedAndTakenAwayAgain) {
    EXPECT_TRUE(ToggleSplitAt(chart, 5, Integer(SplitKind::plain)));
    EXPECT_EQ(starts(), (std::vector<Long>{0, 5, 40}));
    EXPECT_EQ(SegmentCodeWord(chart, 1), "Split");
    EXPECT_TRUE(ToggleSplitAt(chart, 5, Integer(SplitKind::plain)));
    EXPECT_EQ(starts(), (std::vector<Long>{0, 40})) << "the end marker moves back";
    EXPECT_EQ(coreState().lngErrorCode, 0);
}

TEST_F(SplitTableTest, AnInsertedSegmentTakesTheTrendOfTheSegmentItIsCutFrom) {
    setSplits(chart, {0, 10, 20});
    SetSegmentTrend(chart, 1, true);
    ToggleSplitAt(chart, 15, Integer(SplitKind::plain));
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 15, 20, 40}));
    EXPECT_TRUE(SegmentTrend(chart, 2));
    EXPECT_FALSE(SegmentTrend(chart, 3));

    SetSegmentTrend(chart, 3, true);
    ToggleSplitAt(chart, 15, Integer(SplitKind::plain));
    EXPECT_EQ(starts(), (std::vector<Long>{0, 10, 20, 40}));
    EXPECT_TRUE(SegmentTrend(chart, 2)) << "the later segments' trends move down with them";
}

TEST_F(SplitTableTest, KindsAreExclusiveAndTheSameKindAgainRemoves) {
    ToggleSplitAt(chart, 8, Integer(SplitKind::run));
    EXPECT_EQ(SegmentKind(chart, 1), SplitKind::run);
    ToggleSplitAt(chart, 8, Integer(SplitKind::noLimits));
    EXPECT_EQ(SegmentKind(chart, 1), SplitKind::noLimits);
    EXPECT_EQ(chart.SplitRun[1], 0);
    EXPECT_EQ(SegmentCodeWord(chart, 1), "NoLim");
    EXPECT_EQ(SegmentKindText(chart, 1), "No Limits");
    ToggleSplitAt(chart, 8, Integer(SplitKind::noLimits));
    EXPECT_EQ(chart.SplitP, 1);
}

TEST_F(SplitTableTest, TrendAtAPointWithoutASegmentMakesAPlainSegmentWithATrend) {
    ToggleSplitAt(chart, 12, Integer(SplitKind::trend));
    ASSERT_EQ(chart.SplitP, 2);
    EXPECT_TRUE(SegmentTrend(chart, 1));
    EXPECT_EQ(SegmentKind(chart, 1), SplitKind::plain);
    ToggleSplitAt(chart, 12, Integer(SplitKind::trend));
    EXPECT_EQ(chart.SplitP, 2) << "the trend is switched, the segment stays";
    EXPECT_FALSE(SegmentTrend(chart, 1));
}

TEST_F(SplitTableTest, TheFirstPointTakesOnlyRunNoLimitsAndTrend) {
    EXPECT_TRUE(ToggleSplitAt(chart, 0, Integer(SplitKind::run)));
    EXPECT_NE(chart.SplitRun[0], 0);
    EXPECT_TRUE(ToggleSplitAt(chart, 0, Integer(SplitKind::run)));
    EXPECT_EQ(chart.SplitRun[0], 0) << "run split at point 0 twice switches it on and off";
    for (const SplitKind refused : {SplitKind::plain, SplitKind::manual, SplitKind::extraValues}) {
        EXPECT_FALSE(ToggleSplitAt(chart, 0, Integer(refused)));
        EXPECT_EQ(coreState().lngErrorCode, -1);
    }
    EXPECT_FALSE(ToggleSplitAt(chart, 4, Integer(SplitKind::manual)));
    EXPECT_FALSE(ToggleSplitAt(chart, 4, 6));
    EXPECT_EQ(chart.SplitP, 1);
}

TEST_F(SplitTableTest, The50thSegmentCanBeAddedAndThe51stIsRefused) {
    chart = makeChart(chart_type::kRun, std::vector<Single>(60, 1.0f));
    for (Long p = 1; p <= 49; ++p) ASSERT_TRUE(ToggleSplitAt(chart, p, Integer(SplitKind::plain)));
    EXPECT_EQ(chart.SplitP, 50);
    EXPECT_EQ(chart.Split[50], 60);
    const WorkingChart before = chart;
    EXPECT_FALSE(ToggleSplitAt(chart, 55, Integer(SplitKind::plain)));
    EXPECT_EQ(coreState().lngErrorCode, -1);
    EXPECT_TRUE(chart == before);
}

TEST_F(SplitTableTest, ExtraValuesSegmentsAreNeverNeighbours) {
    setSplits(chart, {0, 10, 20});
    chart.NewXV[1] = kTrue;
    EXPECT_FALSE(ExtraValuesAvailable(chart, 15)) << "inside an extra-values segment";
    EXPECT_FALSE(ExtraValuesAvailable(chart, 5)) << "the next segment holds extra values";
    EXPECT_TRUE(ExtraValuesAvailable(chart, 10)) << "its own start, to switch it off";
    EXPECT_FALSE(ExtraValuesAvailable(chart, 20)) << "the start of the segment after it";
    EXPECT_TRUE(ExtraValuesAvailable(chart, 25));
}

TEST_F(SplitTableTest, AvailabilityAtAPoint) {
    const SplitAvailability first = SplitKindsAvailable(chart, 0);
    EXPECT_TRUE(first.manual && first.run && first.noLimits && first.trend);
    EXPECT_FALSE(first.split || first.extraValues);
    const SplitAvailability later = SplitKindsAvailable(chart, 3);
    EXPECT_TRUE(later.split && later.run && later.noLimits && later.extraValues && later.trend);
    EXPECT_FALSE(later.manual);
    const SplitAvailability none = SplitKindsAvailable(chart, -1);
    EXPECT_TRUE(none.trend);
    EXPECT_FALSE(none.split || none.run);
    chart.blnDataLocked = true;
    EXPECT_FALSE(SplitKindsAvailable(chart, 3).trend);
}

TEST_F(SplitTableTest, DeletingSplitInformation) {
    setSplits(chart, {0, 10});
    chart.SplitRun[1] = kTrue;
    DeleteSplitInformation(chart, 11);
    EXPECT_EQ(chart.SplitP, 2) << "no segment starts at 11";
    DeleteSplitInformation(chart, 10);
    EXPECT_EQ(chart.SplitP, 1);

    chart.ManualLim = kTrue;
    SetSegmentTrend(chart, 0, true);
    EXPECT_EQ(SegmentCodeWord(chart, 0), "Manual");
    EXPECT_EQ(SegmentKindText(chart, 0), "Manual Limits");
    DeleteSplitInformation(chart, 0);
    EXPECT_EQ(chart.ManualLim, 0);
    EXPECT_FALSE(SegmentTrend(chart, 0)) << "no later segment keeps the first one's trend";
    EXPECT_EQ(SegmentCodeWord(chart, 0), "1");
}

}  // namespace
}  // namespace vg
