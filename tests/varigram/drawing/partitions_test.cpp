/*
 * Checks how GetPartitionStartEnd cuts the points 0 to the chart's count into ranges, either of
 * equal size or with a fixed number of points each. A table of cases sets the count, passes the
 * rest as arguments and compares both ends and the message box. Where the cut cannot be made, the
 * whole range comes back with one exclamation box. A last test leaves the arguments out, so the
 * values come from the chart and the stored points per partition.
 */
#include "varigram/drawing/partitions.h"

#include <gtest/gtest.h>

#include "tests/varigram/drawing/drawing_fixture.h"
#include "varigram/stats/addon_data.h"

namespace vg::testing {
namespace {

constexpr const char* kInapplicable = "The number of data makes the partitions inapplicable.";
constexpr const char* kStartEndError = "There is an error in Varigram (startendpart).";

struct PartitionCase {
    const char* name;
    Integer n, partitions, pointsPer, partition;
    Integer start, end;
    const char* message;  // "" for none
};
void PrintTo(const PartitionCase& c, std::ostream* out) { *out << c.name; }

class Partitions : public DrawingTest, public ::testing::WithParamInterface<PartitionCase> {};

TEST_P(Partitions, StartAndEnd) {
    const PartitionCase& c = GetParam();
    chart().TNVal = c.n;
    // The arguments run partition, points per partition, number of partitions, which is not the
    // order of the fields in PartitionCase.
    const PartitionRange r = GetPartitionStartEnd(c.partition, c.pointsPer, c.partitions);
    EXPECT_EQ(r.startPoint, c.start);
    EXPECT_EQ(r.endPoint, c.end);
    if (std::string(c.message).empty()) {
        EXPECT_TRUE(windows.boxes.empty());
    } else {
        ASSERT_EQ(windows.boxes.size(), 1u);
        EXPECT_EQ(windows.boxes[0].prompt, c.message);
        EXPECT_EQ(windows.boxes[0].buttons, kBoxExclamation);
    }
}

// With 10 data and 3 equal partitions the ranges are 0-3, 4-7 and 8-10. With 4 points fixed they
// are counted from the end, 7-10 and 3-6, and the first keeps the remaining 0-2.
INSTANTIATE_TEST_SUITE_P(Cases, Partitions,
                         ::testing::Values(PartitionCase{"equal_first", 10, 3, 0, 0, 0, 3, ""},
                                           PartitionCase{"equal_second", 10, 3, 0, 1, 4, 7, ""},
                                           PartitionCase{"equal_last", 10, 3, 1, 2, 8, 10, ""},
                                           PartitionCase{"fixed_last", 10, 3, 4, 2, 7, 10, ""},
                                           PartitionCase{"fixed_middle", 10, 3, 4, 1, 3, 6, ""},
                                           PartitionCase{"fixed_first_takes_the_rest", 10, 3, 4, 0, 0, 2, ""},
                                           PartitionCase{"fixed_too_many", 10, 5, 4, 0, 0, 10, kInapplicable},
                                           PartitionCase{"one_partition", 10, 1, 0, 7, 0, 10, ""},
                                           PartitionCase{"past_the_last_is_the_last", 10, 3, 0, 9, 8, 10, ""},
                                           PartitionCase{"too_few_points", 4, 3, 0, 0, 0, 4, kInapplicable},
                                           PartitionCase{"no_partitions", 10, 0, 0, 0, 0, 10, kStartEndError},
                                           PartitionCase{"negative_index", 10, 3, 0, -2, 0, 10, kStartEndError}),
                         [](const ::testing::TestParamInfo<PartitionCase>& p) { return std::string(p.param.name); });

TEST_F(DrawingTest, PartitionsTakeTheChartsOwnCountsAndSubgroups) {
    WorkingChart& c = chart();
    // For this chart type the count is NSam, not TNVal. The middle of three partitions of 4 is
    // then 3-6, as in fixed_middle; counting back from 99 would give 92-95.
    c.CType = -3;
    c.TNVal = 99;
    c.NSam = 10;
    c.NumPartitions = 3;
    SetPointsPerPartition(4);
    const PartitionRange r = GetPartitionStartEnd(1);
    EXPECT_EQ(r.startPoint, 3);
    EXPECT_EQ(r.endPoint, 6);
    EXPECT_TRUE(windows.boxes.empty());
}

}  // namespace
}  // namespace vg::testing
