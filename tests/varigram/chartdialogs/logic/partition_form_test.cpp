// The partitions dialog without its window: where the preview cuts, the entry rules for the
// number of partitions, and what OK and No Partitions store, with the data locked or not.
#include "varigram/chartdialogs/logic/partition_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varigram/dataentry/dataentry_fixture.h"
#include "varigram/model/core_state.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {
namespace {

namespace ct = chart_type;

const char* const kInapplicable = "The number of data makes the partitions inapplicable.";

class PartitionFormTest : public testing::DataEntryTest {
protected:
    WorkingChart& chartOf(int points) {
        WorkingChart& c = useChart(ct::kRun, std::vector<Single>(std::size_t(points), 1.0f));
        c.NumPartitions = 1;
        return c;
    }
};

struct CutCase {
    const char* name;
    int points;
    PartitionEntries entries;
    std::vector<Integer> cuts;  // in a preview 200 pixels wide
    int inapplicableBoxes;
};

TEST_F(PartitionFormTest, ThePreviewCutsAfterTheLastPointOfEachPartitionButTheLast) {
    const std::vector<CutCase> cases = {
        // 21 points (the last index 20): partitions end after points 5, 10 and 15.
        {"even", 21, {"4", false, ""}, {50, 100, 150}, 0},
        // Every 6 points counted back from the last: after 2, 8 and 14.
        {"every six", 21, {"4", true, "6"}, {20, 80, 140}, 0},
        {"six partitions", 21, {"6", false, ""}, {30, 70, 110, 140, 170}, 0},
        // Too few points: the whole chart stays one partition, cut nowhere, and the preview, which
        // follows every key, reports nothing.
        {"too few", 4, {"3", false, ""}, {}, 0},
        {"every 9999 points", 21, {"3", true, "9999"}, {}, 0},
        {"every 99999 points", 21, {"3", true, "99999"}, {}, 0},
        {"one partition", 21, {"1", false, ""}, {}, 0},
        {"empty count", 21, {"", false, ""}, {}, 0},
        {"points not a number", 21, {"3", true, "six"}, {}, 0},
        {"empty points", 21, {"3", true, ""}, {}, 0},
        // A single point leaves nothing to cut and nothing to divide the width by.
        {"a single point", 1, {"2", false, ""}, {}, 0},
    };
    for (const CutCase& k : cases) {
        chartOf(k.points);
        windows.boxes.clear();
        EXPECT_EQ(PartitionCutPositions(k.entries, 200), k.cuts) << k.name;
        EXPECT_EQ(windows.boxes.size(), std::size_t(k.inapplicableBoxes)) << k.name;
        for (const testing::RecordedBox& box : windows.boxes) EXPECT_EQ(box.prompt, kInapplicable) << k.name;
    }
}

TEST_F(PartitionFormTest, ThePreviewOfASubgroupChartCountsSubgroups) {
    useChart(ct::kSubgroup, std::vector<Single>(40, 2.0f), 9);  // ten sub-groups
    EXPECT_EQ(PartitionCutPositions({"2", false, ""}, 90), std::vector<Integer>{40});
}

TEST_F(PartitionFormTest, TheNumberOfPartitionsTakesOneDigitFromOneToSix) {
    EXPECT_EQ(PartitionCountKey('\b'), PartitionKey::passes);
    for (char digit = '1'; digit <= '6'; ++digit) EXPECT_EQ(PartitionCountKey(digit), PartitionKey::replacesText);
    for (const char other : {'0', '7', '9', 'a', ' ', '-'})
        EXPECT_EQ(PartitionCountKey(other), PartitionKey::swallowed) << other;

    EXPECT_EQ(CorrectedPartitionCount(""), std::nullopt) << "an empty text waits for a digit";
    EXPECT_EQ(CorrectedPartitionCount("4"), "4");
    for (const char* pasted : {"12", "7", "0", "x", "44"}) EXPECT_EQ(CorrectedPartitionCount(pasted), "1") << pasted;
}

TEST_F(PartitionFormTest, DataTooFewForThePartitionsAreToldOnceForTheSameEntries) {
    WorkingChart& c = chartOf(21);
    InapplicablePartitionsNotice notice;
    EXPECT_FALSE(notice.Check({"3", true, "6"}));
    EXPECT_FALSE(notice.Check({"3", true, "x"})) << "no number: nothing to tell";
    EXPECT_TRUE(windows.boxes.empty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(notice.Check({"3", true, "99999"}));
    EXPECT_EQ(windows.prompts(), std::vector<std::string>{kInapplicable});
    EXPECT_TRUE(notice.Check({"3", true, "11"})) << "20 less 2 times 11 leaves the first partition no point";
    EXPECT_EQ(windows.boxes.size(), 2u);

    // OK tells it unless it was just told, and stores the partitions, which then show the whole
    // chart.
    ASSERT_EQ(PartitionsOk({"3", true, "11"}, notice), DialogOk::confirmed);
    EXPECT_EQ(windows.boxes.size(), 2u);
    EXPECT_EQ(c.NumPartitions, 3);
    EXPECT_EQ(GetPointsPerPartition(), 11);
    ASSERT_EQ(PartitionsOk({"3", true, "12"}, notice), DialogOk::confirmed);
    EXPECT_EQ(windows.prompts().back(), kInapplicable);
    EXPECT_EQ(windows.boxes.size(), 3u);
}

TEST_F(PartitionFormTest, OkStoresThePartitionsUnderOneStep) {
    WorkingChart& c = chartOf(30);
    InapplicablePartitionsNotice notice;
    ASSERT_EQ(PartitionsOk({"3", true, "7.9", true}, notice), DialogOk::confirmed);
    EXPECT_EQ(c.NumPartitions, 3);
    EXPECT_TRUE(c.blnAddPartitionNumberToTitle);
    EXPECT_EQ(GetPointsPerPartition(), 7) << "the whole part of the count";
    EXPECT_TRUE(c.blnChartChanged);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Partitions"});

    // Even cutting stores no count; an empty number of partitions is one.
    ASSERT_EQ(PartitionsOk({"", false, "7", false}, notice), DialogOk::confirmed);
    EXPECT_EQ(c.NumPartitions, 1);
    EXPECT_EQ(GetPointsPerPartition(), 0);
    EXPECT_FALSE(c.blnAddPartitionNumberToTitle);
}

TEST_F(PartitionFormTest, CuttingEverySoManyPointsNeedsACountThatFits) {
    WorkingChart& c = chartOf(30);
    InapplicablePartitionsNotice notice;
    for (const char* bad : {"", "many", "40000"}) {
        windows.boxes.clear();
        EXPECT_EQ(PartitionsOk({"3", true, bad, false}, notice), DialogOk::stayOpen) << bad;
        EXPECT_EQ(windows.prompts(), std::vector<std::string>{"Please enter the number of points per partition."});
    }
    EXPECT_EQ(c.NumPartitions, 1);
    EXPECT_TRUE(undoDescriptions().empty());
}

TEST_F(PartitionFormTest, LockedDataTakeThePartitionsWithoutAStepOrAChange) {
    WorkingChart& c = chartOf(30);
    InapplicablePartitionsNotice notice;
    c.blnDataLocked = true;
    EXPECT_TRUE(PartitionsViewFor(c).locked);
    ASSERT_EQ(PartitionsOk({"2", false, "", false}, notice), DialogOk::confirmed);
    EXPECT_EQ(c.NumPartitions, 2);
    EXPECT_FALSE(c.blnChartChanged);
    EXPECT_EQ(coreState().blnNeedsRedraw, kTrue);
    NoPartitions();
    EXPECT_EQ(c.NumPartitions, 1);
    EXPECT_FALSE(c.blnChartChanged);
    EXPECT_TRUE(undoSteps().empty());
}

TEST_F(PartitionFormTest, NoPartitionsKeepsTheCountAndTheTitleFlagForLater) {
    WorkingChart& c = chartOf(30);
    c.NumPartitions = 4;
    c.blnAddPartitionNumberToTitle = true;
    SetPointsPerPartition(5);
    NoPartitions();
    EXPECT_EQ(c.NumPartitions, 1);
    EXPECT_EQ(GetPointsPerPartition(), 5);
    EXPECT_TRUE(c.blnAddPartitionNumberToTitle);
    EXPECT_EQ(undoDescriptions(), std::vector<std::string>{"Partitions"});
}

TEST_F(PartitionFormTest, TheDialogOpensOnTheChartsPartitions) {
    WorkingChart& c = chartOf(30);
    c.NumPartitions = 3;
    SetPointsPerPartition(8);
    PartitionsView view = PartitionsViewFor(c);
    EXPECT_EQ(view.partitions, "3");
    EXPECT_TRUE(view.everyPoints);
    EXPECT_EQ(view.pointsPerPartition, "8");
    EXPECT_FALSE(view.locked);

    // A count below 2 that OK stored means even cutting, and is kept as 0 from the opening on.
    SetPointsPerPartition(1);
    view = PartitionsViewFor(c);
    EXPECT_FALSE(view.everyPoints);
    EXPECT_EQ(view.pointsPerPartition, "");
    EXPECT_EQ(GetPointsPerPartition(), 0);
}

}  // namespace
}  // namespace vg
