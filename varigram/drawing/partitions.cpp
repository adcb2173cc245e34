#include "varigram/drawing/partitions.h"

#include "runtime/conversions.h"
#include "varigram/model/working_chart.h"
#include "varigram/ports/window_ports.h"
#include "varigram/stats/addon_data.h"
#include "varigram/stats/chart_types.h"

namespace vg {

namespace {

// 16-bit arithmetic: a result beyond it raises error 6 as the Integer sums do.
Integer checked(Long value) { return CInt(static_cast<double>(value)); }

PartitionRange wholeChart(Integer n) { return {0, n}; }

PartitionRange reportInapplicable(Integer n) {
    ShowMessageBox("The number of data makes the partitions inapplicable.", kBoxExclamation);
    return wholeChart(n);
}

}  // namespace

bool PartitionsApply(double pointsPerPartition, Integer partitionCount) {
    const WorkingChart& chart = workingChart();
    const double n = chart.CType == chart_type::kSubgroup ? chart.NSam : chart.TNVal;
    if (partitionCount <= 1) return true;
    // The first partition, which takes what is left of the fixed ones, is the one that may end
    // before the first point.
    if (pointsPerPartition > 1) return n - (partitionCount - 1) * pointsPerPartition >= 1;
    return n + 1 >= 2.0 * partitionCount;
}

PartitionRange GetPartitionStartEnd(Integer partition, Integer pointsPerPartition, Integer partitionCount) {
    const WorkingChart& chart = workingChart();
    const Integer n = chart.CType == chart_type::kSubgroup ? chart.NSam : chart.TNVal;
    if (partitionCount < 0) partitionCount = chart.NumPartitions;
    if (pointsPerPartition < 0) pointsPerPartition = GetPointsPerPartition();
    if (partition > partitionCount - 1) partition = checked(Long(partitionCount) - 1);
    if (partitionCount == 1) return wholeChart(n);
    if (partition < 0) {
        ShowMessageBox("There is an error in Varigram (startendpart).", kBoxExclamation);
        return wholeChart(n);
    }

    PartitionRange range;
    if (pointsPerPartition > 1) {
        // Partitions of a fixed size, counted back from the last point; the first takes the rest.
        range.endPoint = checked(n - Long(partitionCount - 1 - partition) * pointsPerPartition);
        range.startPoint = checked(Long(range.endPoint) - pointsPerPartition + 1);
        if (range.endPoint < 1) return reportInapplicable(n);
        if (range.startPoint < 0 || partition == 0) range.startPoint = 0;
        return range;
    }
    // Equal partitions: the first m Mod count partitions hold one point more than the others.
    const Long m = Long(n) + 1;
    if (m < 2 * Long(partitionCount)) return reportInapplicable(n);
    const Long r = m % partitionCount;
    const Long q = (m - r) / partitionCount;
    if (partition < r) {
        range.startPoint = checked(partition * (q + 1));
        range.endPoint = checked(range.startPoint + q);
    } else {
        range.startPoint = checked(partition * q + r);
        range.endPoint = checked(range.startPoint + q - 1);
    }
    return range;
}

}  // namespace vg
