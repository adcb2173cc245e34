// The points of one partition of a long chart, for the chart window, printing, web pages and the
// partition and graph-text dialogs.
#pragma once

#include "runtime/basic_types.h"

namespace vg {

struct PartitionRange {
    Integer startPoint = 0;
    Integer endPoint = 0;
};

// The first and last point index of partition (0-based) of the chart. A negative
// pointsPerPartition takes the chart's own (its miscellaneous values; 0 or 1 mean equal
// partitions), a negative partitionCount the chart's NumPartitions. A partition past the last
// is the last. A chart whose data do not make the partitions, or a partition below 0, is
// reported and gives the whole chart. Error 6 when the arithmetic leaves 16 bits.
PartitionRange GetPartitionStartEnd(Integer partition, Integer pointsPerPartition = -1, Integer partitionCount = -1);

// Whether the chart's data make partitionCount partitions of pointsPerPartition points each (0 or
// 1: equal partitions) in which every partition holds points: when they do not, asking
// GetPartitionStartEnd for the partitions reports it. Nothing is reported here, and counts of any
// size are taken.
bool PartitionsApply(double pointsPerPartition, Integer partitionCount);

}  // namespace vg
