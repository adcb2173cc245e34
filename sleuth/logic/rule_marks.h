// What the window-marking tests share: the first record they look at, their arrays of flags and
// marks over the records they scan, and the listing of the marked groups.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "runtime/errors.h"
#include "sleuth/logic/diagnosis_chart.h"

namespace vg::sleuth {

// Record k; error 9 outside the records.
inline const DiagnosisPoint& RecordAt(const DiagnosisPoints& points, Long k) {
    if (k < 0 || std::size_t(k) >= points.size()) raiseError(errnum::kSubscriptOutOfRange);
    return points[std::size_t(k)];
}

// kStart moved back by lookBack, but not below 0 nor below the split's first record.
inline Long ScanFirst(Long kStart, Long lookBack, Long kSplitFirst) {
    return std::max<Long>({kStart - lookBack, Long(0), kSplitFirst});
}

// Flags or marks of the records first to kEnd, all 0 at first.
inline BoundedArray<Integer> RecordFlags(Long first, Long kEnd) {
    return BoundedArray<Integer>(first, std::max(kEnd, first - 1));
}

// One line of a group from its first to its last record.
using GroupLine = std::function<std::string(Long firstRecord, Long lastRecord)>;

// The groups of marks from first on, one line each, and one more line break after the last.
inline std::string ListMarkedGroups(const BoundedArray<Integer>& marks, Long first, Long minCount, Long window,
                                    const GroupLine& line) {
    std::string text;
    Long position = first, runStart = -1, runEnd = -1;
    for (;;) {
        FindNextRun(position, marks, runStart, runEnd, minCount, window);
        if (runStart < 0) break;
        text += line(runStart, runEnd);
    }
    return text + kCrLf;
}

// "label (n) to label (n)" of two records.
inline std::string FromTo(const DiagnosisChart& data, const DiagnosisPoints& points, Long from, Long to) {
    return PointName(data, RecordAt(points, from)) + " to " + PointName(data, RecordAt(points, to));
}

}  // namespace vg::sleuth
