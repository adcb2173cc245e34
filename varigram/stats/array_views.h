// Unchecked views on a stretch of a bounds-checked array, for the loops of the recalculation
// that walk every point of a chart (up to 32,000): both ends are checked once, so a stretch
// outside the array still raises error 9, and the elements between are reached directly.
#pragma once

#include "runtime/basic_types.h"
#include "runtime/bounded_array.h"
#include "varigram/model/working_chart.h"

namespace vg::limits {

// a(first) to a(last) of a one-dimensional array.
template <class T>
class Stretch {
public:
    Stretch(BoundedArray<T>& a, Long first, Long last) : first_(first) {
        if (last < first) return;
        (void)a[last];
        data_ = &a[first];
    }
    T& operator[](Long i) const { return data_[i - first_]; }

private:
    T* data_ = nullptr;
    Long first_;
};

// a(first, column) to a(last, column) of a two-dimensional array: one chart part of a
// (point, part) array.
template <class T>
class ColumnStretch {
public:
    ColumnStretch(BoundedArray2<T>& a, Long first, Long last, Long column)
        : first_(first), stride_(a.upper2() - a.lower2() + 1) {
        if (last < first) return;
        (void)a(last, column);
        data_ = &a(first, column);
    }
    T& operator[](Long i) const { return data_[(i - first_) * stride_]; }

private:
    T* data_ = nullptr;
    Long first_;
    Long stride_;
};

// The six point-line arrays of one chart part over the points first to last.
struct PartLines {
    PartLines(WorkingChart& c, Integer part, Long first, Long last)
        : ucl(c.PointStatsUcl, first, last, part),
          centre(c.PointStatsCentre, first, last, part),
          lcl(c.PointStatsLcl, first, last, part),
          uclShown(c.PointStatsblnUclVisible, first, last, part),
          centreShown(c.PointStatsblnCentreVisible, first, last, part),
          lclShown(c.PointStatsblnLclVisible, first, last, part) {}

    ColumnStretch<Single> ucl, centre, lcl;
    ColumnStretch<bool> uclShown, centreShown, lclShown;
};

}  // namespace vg::limits
